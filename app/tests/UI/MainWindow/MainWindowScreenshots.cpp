// Takes screenshots of the main window as the program shows it: every page button clicked in turn
// in a normal window, the window maximised, and the menu bar logged out and signed in, with the
// program's fonts, style sheet and English texts. It works on a settings database made in a
// temporary data home. Run by hand under a display, for a person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_main_window_screenshots <folder>

#include "Common/ConfigInfo.h"
#include "Database/SettingsDatabase.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/MainWindow/MenuWindow.h"

#include "ScreenshotSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

bool shootWindow(MainWindow& window, const QDir& folder, const char* fileName)
{
    QTest::qWait(200);
    return saveScreen(window.geometry(), folder.filePath(QLatin1String(fileName)));
}

QPushButton* barButton(MainWindow& window, const char* name)
{
    return window.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

int main(int argc, char** argv)
{
    calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.path()));
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    setUpProgramLook();
    if (!SettingsDatabase::openDatabase() || !SettingsDatabase::initAllTables())
        return 1;
    ConfigInfo::instance().setGeometry(QSize(1440, 860));

    bool ok = true;
    {
        MainWindow window;
        window.show();
        ok &= shootWindow(window, folder, "main_window_normal.png");
        const struct {
            const char* button;
            const char* file;
        } pages[] = {
            {"btnImageAnalyse", "main_window_page1_image.png"},
            {"btnVideoAnalyse", "main_window_page2_video.png"},
            {"btnReportEdit", "main_window_page3_report.png"},
            {"btnImageAlgorithm", "main_window_page4_algorithm.png"},
            {"btnFileManager", "main_window_page0_files.png"},
        };
        for (const auto& page : pages) {
            QTest::mouseClick(barButton(window, page.button), Qt::LeftButton);
            ok &= shootWindow(window, folder, page.file);
        }
        // The bar under the pointer: a hovered page button and its tool tip.
        QTest::mouseMove(barButton(window, "btnReportEdit"));
        QTest::qWait(1200);
        ok &= saveScreen(QRect(window.geometry().topLeft(), QSize(window.width(), 80)),
                         folder.filePath(QStringLiteral("menu_bar_logged_out.png")));
        window.coreWindow()->menuWindow()->onLoginSuccess(QStringLiteral("user1"));
        ok &= saveScreen(QRect(window.geometry().topLeft(), QSize(window.width(), 40)),
                         folder.filePath(QStringLiteral("menu_bar_signed_in.png")));
        QTest::mouseClick(barButton(window, "btnMax"), Qt::LeftButton);
        ok &= shootWindow(window, folder, "main_window_maximised.png");
        QTest::mouseClick(barButton(window, "btnMax"), Qt::LeftButton);
        ok &= shootWindow(window, folder, "main_window_restored.png");
    }
    SettingsDatabase::removeAllConnections();
    return ok ? 0 : 1;
}
