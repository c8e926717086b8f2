// Takes screenshots of the whole program in one language and one edition, for a person to look for
// clipped and overlapping words: the program starts as a user starts it (its real start-up, in a
// fresh data home whose configuration file names the language), a folder of pictures is imported,
// and every page is shown: the file manager, the image page with a picture open, the video page,
// the report editor with its page panel and each element's panel, the image algorithm page with
// each of its tools, the task page where the edition has one, the help page and the three tabs of
// the settings dialog. Each is saved as <edition>_<language>_<page>.png in the folder. Run by hand
// under a display the size of the window (tools/language_screenshots.py runs it for every edition
// and language):
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bin/calorix_app_language_screenshots <folder> <edition> <language>

#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Startup/StartupSteps.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ReportEdit/ReportEditPage.h"

#include "AnalyseScenes.h"
#include "ReportPanelScreenshots.h"
#include "ScreenshotSupport.h"

#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

using calorix::testsupport::DialogAnswerer;

namespace {

QDir g_folder;
QString g_prefix;
bool g_ok = true;

void say(const QString& line)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(g_prefix), qPrintable(line));
}

void shoot(const QRect& area, const QString& page)
{
    QTest::qWait(400);
    g_ok &= saveScreen(area, g_folder.filePath(g_prefix + page + QStringLiteral(".png")));
}

// Clicks a visible button of that object name under root; false when there is none.
bool click(QWidget* root, const char* objectName)
{
    const QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>(QLatin1String(objectName));
    for (QAbstractButton* button : buttons) {
        if (button->isVisible() && button->isEnabled()) {
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::qWait(300);
            return true;
        }
    }
    say(QStringLiteral("no visible button %1").arg(QLatin1String(objectName)));
    return false;
}

// The pictures the pages show: a radiometric JPEG and two grid pictures of the same scene.
struct Pictures {
    calorix::testsupport::TempDir dir;
    QString folder;
    QString radiometric;

    Pictures()
    {
        folder = QString::fromStdString(dir.filePath("site"));
        QDir().mkpath(folder);
        radiometric = analysescenes::writeRadiometricScene(dir, "site/IRI_20240301_101700.jpg");
        analysescenes::writeGridScene(dir, "site/IRI_20240301_101500.jpg", 0);
        analysescenes::writeGridScene(dir, "site/IRI_20240301_101600.jpg", 3);
    }
};

void shootSettings(QWidget& window)
{
    DialogAnswerer answerer;
    answerer.act([&window](QDialog* dialog) {
        const struct {
            const char* button;
            const char* page;
        } tabs[] = {{"btnCustomSetting", "settings_general"},
                    {"btnReportSetting", "settings_report"},
                    {"btnHotkeySetting", "settings_hotkeys"}};
        for (const auto& tab : tabs) {
            click(dialog, tab.button);
            shoot(window.geometry().united(dialog->frameGeometry()), QLatin1String(tab.page));
        }
        dialog->reject();
    });
    click(&window, "btnSettings");
    if (answerer.seen().isEmpty())
        say(QStringLiteral("the settings dialog did not open"));
}

void shootHelp(QWidget& window)
{
    DialogAnswerer answerer;
    answerer.act([&window](QDialog* dialog) {
        shoot(window.geometry().united(dialog->frameGeometry()), QStringLiteral("help"));
        dialog->reject();
    });
    click(&window, "btnHelp");
}

void shootFiles(QWidget& window, const Pictures& pictures)
{
    shoot(window.geometry(), QStringLiteral("files_start"));
    {
        FileDialogAnswers answers;
        answers.answer(pictures.folder);
        if (!click(&window, "btn_import"))
            click(&window, "btnInputDir");
    }
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("FolderTreeWidget"));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("FileListWidget"));
    if (tree && tree->topLevelItemCount() > 0) {
        tree->setCurrentItem(tree->topLevelItem(0));
        const QRect row = tree->visualItemRect(tree->topLevelItem(0));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    }
    if (!list || !QTest::qWaitFor([list] { return list->count() >= 3; }, 20000)) {
        say(QStringLiteral("the imported pictures did not show"));
        return;
    }
    // The radiometric picture (the last by name) selected: the attribute panel shows it.
    const int row = list->count() - 1;
    const QRect item = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QTest::qWait(1000);
    shoot(window.geometry(), QStringLiteral("files"));
    // Opened on the image page by a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QTest::qWait(1500);
    shoot(window.geometry(), QStringLiteral("image"));
    // The attribute panel scrolls: its whole content, as far down as it goes.
    for (auto* area : window.findChildren<QScrollArea*>(QStringLiteral("attributeArea"))) {
        if (area->isVisible() && area->widget())
            g_ok &= area->widget()->grab().save(g_folder.filePath(g_prefix + QStringLiteral("image_attributes.png")));
    }
}

void shootReport(QWidget& window, const Pictures& pictures)
{
    click(&window, "btnReportEdit");
    QTest::qWait(800);
    shoot(window.geometry(), QStringLiteral("report"));
    auto* page = window.findChild<ReportEditPage*>();
    if (!page)
        return;
    // The element panels, each with its element selected: shot into a scratch folder, renamed.
    const calorix::testsupport::TempDir scratch;
    const QDir scratchFolder(QString::fromStdString(scratch.path()));
    g_ok &= shootAttributePanels(window, *page, scratchFolder, pictures.radiometric);
    for (const char* kind : {"table", "text", "picture", "chart"}) {
        const QString shot =
            scratchFolder.filePath(QStringLiteral("report_panel_%1_window.png").arg(QLatin1String(kind)));
        const QString target = g_folder.filePath(g_prefix + QStringLiteral("report_%1.png").arg(QLatin1String(kind)));
        QFile::remove(target);
        g_ok &= QFile::rename(shot, target) || QFile::copy(shot, target);
    }
}

void shootAlgorithms(QWidget& window)
{
    click(&window, "btnImageAlgorithm");
    QTest::qWait(600);
    shoot(window.geometry(), QStringLiteral("algorithm"));
    const struct {
        const char* button;
        const char* page;
    } tools[] = {{"btnImageSplicing", "algorithm_stitching"},
                 {"btnSuperRebuild", "algorithm_superresolution"},
                 {"btnTrendAnalyse", "algorithm_trend"}};
    for (const auto& tool : tools) {
        auto* button = window.findChild<QAbstractButton*>(QLatin1String(tool.button));
        if (!button || !button->isVisible())
            continue; // not shown in this edition
        QTest::mouseClick(button, Qt::LeftButton);
        shoot(window.geometry(), QLatin1String(tool.page));
    }
}

void shootEverything(QWidget& window, const Pictures& pictures)
{
    window.move(0, 0);
    window.resize(1280, 720);
    if (!QTest::qWaitForWindowExposed(&window))
        say(QStringLiteral("window not exposed in time"));
    window.activateWindow();
    QTest::qWait(1000);
    shootFiles(window, pictures);
    click(&window, "btnVideoAnalyse");
    shoot(window.geometry(), QStringLiteral("video"));
    shootReport(window, pictures);
    shootAlgorithms(window);
    if (auto* tasks = window.findChild<QAbstractButton*>(QStringLiteral("btnTaskAccount"));
        tasks && tasks->isVisible()) {
        QTest::mouseClick(tasks, Qt::LeftButton);
        shoot(window.geometry(), QStringLiteral("tasks"));
    }
    click(&window, "btnImageAnalyse");
    shoot(window.geometry(), QStringLiteral("image_again"));
    shootHelp(window);
    shootSettings(window);
}

// The program's own start-up, as the edition and language asked, with the walk in place of the
// event loop.
class ScreenshotSteps : public StartupSteps {
public:
    ScreenshotSteps(int edition, QString language, const Pictures& pictures)
        : m_edition(edition), m_language(std::move(language)), m_pictures(pictures)
    {
    }

    // Messages stay on standard error.
    void installMessageLogger() override {}
    void installExceptionFilter() override {}
    void loadVersionType() override
    {
        StartupSteps::loadVersionType();
        ConfigInfo::setVersionTypeForTesting(m_edition);
        ConfigInfo::instance().setLanguage(m_language);
        ConfigInfo::instance().setGeometry(QSize(1280, 720));
    }
    std::unique_ptr<QWidget> createMainWindow() override
    {
        std::unique_ptr<QWidget> window = StartupSteps::createMainWindow();
        m_window = window.get();
        return window;
    }
    int runEventLoop() override
    {
        shootEverything(*m_window, m_pictures);
        m_window->hide();
        return g_ok ? 0 : 1;
    }

private:
    int m_edition;
    QString m_language;
    const Pictures& m_pictures;
    QWidget* m_window = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    const calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
    QApplication application(argc, argv);
    const QStringList languages = languageTable().values();
    if (argc < 4 || !languages.contains(QString::fromLatin1(argv[3]))) {
        std::fprintf(stderr, "usage: %s <folder> <edition> <language>\nlanguages: %s\n", argv[0],
                     qPrintable(languages.join(QLatin1Char(' '))));
        return 2;
    }
    g_folder = QDir(QString::fromLocal8Bit(argv[1]));
    g_folder.mkpath(QStringLiteral("."));
    const int edition = QString::fromLatin1(argv[2]).toInt();
    const QString language = QString::fromLatin1(argv[3]);
    g_prefix = QStringLiteral("%1_%2_").arg(edition).arg(language);
    const Pictures pictures;
    ScreenshotSteps steps(edition, language, pictures);
    const int result = runStartup(steps, nullptr);
    say(g_ok ? QStringLiteral("done") : QStringLiteral("done with failures"));
    return result;
}
