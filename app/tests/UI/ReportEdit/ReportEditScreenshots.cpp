// Takes screenshots of the report editor inside the main window: the page after a report request on
// two pictures, a second page added, the attribute panel with each kind of element selected, the
// close question of a modified report, and a saved report reopened. It works on a settings database
// and pictures made in a temporary home. Run by hand under a display, for a person to look at
// (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_report_edit_screenshots <folder>

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/SettingsDatabase.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/Common/CustomCloseBox.h"
#include "UI/Common/FileDialogs.h"
#include "UI/FileManage/MainWindow.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"

#include "ReportPanelScreenshots.h"
#include "ReportTestSupport.h"
#include "ScreenshotSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

bool shootWindow(QWidget& window, const QDir& folder, const char* fileName)
{
    QTest::qWait(300);
    return saveScreen(window.geometry(), folder.filePath(QLatin1String(fileName)));
}

} // namespace

int main(int argc, char** argv)
{
    const calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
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
    ReportPageTemplateManager::loadPageTemplates();
    ConfigInfo::instance().setGeometry(QSize(1440, 860));

    calorix::testsupport::TempDir pictures;
    QString objectPicture;
    QString plainPicture;
    reporttest::writeReportPictures(pictures, &objectPicture, &plainPicture, 4);
    const QStringList ids{ImageManagement::instance()->getImage(objectPicture)->getImageId(),
                          ImageManagement::instance()->getImage(plainPicture)->getImageId()};

    bool ok = true;
    MainWindow window;
    window.show();
    QTest::qWait(300);
    emit ImageManagement::instance()->sigImageReport(ids);
    auto* page = window.findChild<ReportEditPage*>();
    if (!page)
        return 1;
    ok &= shootWindow(window, folder, "report_page_two_reports.png");

    ReportDocumentsWidget* documents = page->documentsWidget();
    documents->currentDocument()->addEmptyReportPage();
    ok &= shootWindow(window, folder, "report_page_added_page.png");
    ok &= shootAttributePanels(window, *page, folder, objectPicture);

    // The close question over the page; dismissed with its own close button.
    QTimer::singleShot(600, [&] {
        auto* box = documents->findChild<CustomCloseBox*>();
        ok &= saveScreen(window.geometry(), folder.filePath(QStringLiteral("report_close_question.png")));
        if (box)
            box->onSelectReject();
    });
    ok &= !documents->saveDocumentsBeforeClose();

    const QString saved = QString::fromStdString(pictures.filePath("inspection.pdf"));
    {
        FileDialogAnswers files;
        files.answer(saved);
        QTimer::singleShot(600, [&] {
            ok &= saveScreen(window.geometry(), folder.filePath(QStringLiteral("report_saved_message.png")));
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && widget->objectName() == QLatin1String("CustomWarningBox"))
                    static_cast<QDialog*>(widget)->accept();
            }
        });
        documents->saveCurrentReport();
    }
    documents->openReportDocument(saved, reportCacheFileName(saved));
    ok &= shootWindow(window, folder, "report_page_reopened.png");
    window.hide();
    return ok ? 0 : 1;
}
