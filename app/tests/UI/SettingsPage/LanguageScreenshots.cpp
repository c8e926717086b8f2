// Takes screenshots of the main window in several languages, to look for clipped or overlapping
// texts: the file manager with six pictures whose names differ only at their end, the image page
// with a picture and a line, the video page, the report editor with its
// attribute panel (page, picture and table selected), the algorithm page, and the settings
// dialog's three pages.
// The window starts in the first language; every further language is chosen at run time as the
// settings dialog does, so a text that does not follow a language change shows in the pictures too.
// It works on a settings database and pictures made in a temporary home. Run by hand under a display,
// for a person to look at (nothing compares them); the window is 1280 x 720 (the program's default
// and smallest size) unless a size is given, the languages german, russian, japanese and schinese
// unless named:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_language_screenshots <folder> [WxH [language...]]

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/Translator.h"
#include "Database/SettingsDatabase.h"
#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "Startup/StartupSteps.h"
#include "UI/Common/FileDialogs.h"
#include "UI/FileManage/FileManager.h"
#include "UI/FileManage/FileManagerPage.h"
#include "UI/FileManage/FolderManager.h"
#include "UI/FileManage/ImageListWidget.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ReportEdit/ReportAttributesWidget.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"
#include "UI/ReportEdit/ReportElementBaseWidget.h"
#include "UI/ReportEdit/ReportFrameRenderer.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/SettingsPage/SettingPage.h"

#include "AnalyseScenes.h"
#include "ScreenshotSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>

namespace {

QDir g_folder;
bool g_ok = true;

void say(const QString& line)
{
    std::fprintf(stderr, "languages: %s\n", qPrintable(line));
}

void shoot(const QRect& area, const QString& name)
{
    QTest::qWait(300);
    g_ok &= saveScreen(area, g_folder.filePath(name));
}

void click(QWidget* root, const char* objectName)
{
    if (auto* button = root->findChild<QAbstractButton*>(QString::fromLatin1(objectName)))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        say(QStringLiteral("no button %1").arg(QLatin1String(objectName)));
    QTest::qWait(150);
}

void doubleClickRow(ImageListWidget* list, int row)
{
    list->setCurrentRow(row);
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::qWait(400);
}

// Clicking the menu bar's settings button opens the dialog modally: it is shot page by page from
// inside its own loop and closed again.
void shootSettings(MainWindow& window, const QString& prefix)
{
    QTimer::singleShot(500, [&window, prefix] {
        auto* dialog = qobject_cast<SettingPage*>(QApplication::activeModalWidget());
        if (!dialog) {
            say(QStringLiteral("no settings dialog"));
            g_ok = false;
            return;
        }
        const QRect area = window.geometry().united(dialog->frameGeometry());
        for (const char* page : {"btnCustomSetting", "btnReportSetting", "btnHotkeySetting"}) {
            click(dialog, page);
            shoot(area, prefix + QStringLiteral("settings_%1.png").arg(QLatin1String(page + 3)));
        }
        click(dialog, "btnCancelSetting");
        if (dialog->isVisible())
            dialog->reject();
    });
    click(&window, "btnSettings");
}

// Puts a picture and a table on a new page of the open report and shoots the attribute panel with
// the page, the picture and the table selected.
void shootReportPanel(MainWindow& window, ReportEditPage* page, const QString& picturePath, const QString& prefix)
{
    ReportDocumentWidget* document = page->documentsWidget()->currentDocument();
    if (!document) {
        say(QStringLiteral("no report open"));
        g_ok = false;
        return;
    }
    ReportPageWidget* canvas = document->currentPage();
    ReportPage* reportPage = canvas->getReportPage();
    ReportElementImage* picture = nullptr;
    ReportElementBase* table = nullptr;
    for (ReportElementBase* element : reportPage->getElements()) {
        if (element->getElementType() == ReportElementType::IrImage && !picture)
            picture = static_cast<ReportElementImage*>(element);
        if (element->getElementType() == ReportElementType::ObjectCompare && !table)
            table = element;
    }
    if (!picture || !table) {
        document->addEmptyReportPage();
        canvas = document->currentPage();
        reportPage = canvas->getReportPage();
        picture = static_cast<ReportElementImage*>(reportPage->addReportElement(ReportElementType::IrImage));
        picture->setGeometry(QRectF(60, 60, 300, 225));
        picture->setImagePath(picturePath);
        table = reportPage->addReportElement(ReportElementType::ObjectCompare);
        table->setGeometry(QRectF(60, 310, 470, 130));
        table->setRelatedKeyElementId(picture->getElementId());
        canvas->setReportPage(nullptr);
        canvas->setReportPage(reportPage);
        canvas->onRefreshPageContents();
    }
    auto* panel = page->findChild<ReportAttributesWidget*>();
    shoot(window.geometry(), prefix + QStringLiteral("report_page.png"));
    if (auto* area = panel ? panel->findChild<QScrollArea*>() : nullptr)
        area->verticalScrollBar()->setValue(0);
    if (panel)
        g_ok &= panel->grab().save(g_folder.filePath(prefix + QStringLiteral("report_panel_page.png")));
    for (const auto& [element, kind] :
         {std::make_pair(static_cast<ReportElementBase*>(picture), "picture"), std::make_pair(table, "table")}) {
        for (ReportElementBaseWidget* widget : canvas->getElementWidgets()) {
            if (widget->getReportElement() == element)
                canvas->onElementSelected(widget);
        }
        QTest::qWait(300);
        if (auto* area = panel ? panel->findChild<QScrollArea*>() : nullptr)
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        shoot(window.geometry(), prefix + QStringLiteral("report_%1.png").arg(QLatin1String(kind)));
    }
}

QSize windowSize(int argc, char** argv)
{
    const QStringList parts = argc > 2 ? QString::fromLatin1(argv[2]).split(QLatin1Char('x')) : QStringList();
    return parts.size() == 2 ? QSize(parts.at(0).toInt(), parts.at(1).toInt()) : QSize(1280, 720);
}

} // namespace

int main(int argc, char** argv)
{
    const calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [WxH [language...]]\n", argv[0]);
        return 2;
    }
    g_folder = QDir(QString::fromLocal8Bit(argv[1]));
    g_folder.mkpath(QStringLiteral("."));
    QStringList languages;
    for (int i = 3; i < argc; ++i)
        languages << QString::fromLatin1(argv[i]);
    if (languages.isEmpty())
        languages = QStringList{"german", "russian", "japanese", "schinese"};
    setUpProgramLook();
    if (!SettingsDatabase::openDatabase() || !SettingsDatabase::initAllTables())
        return 1;
    StartupSteps steps;
    steps.loadPageTemplates();
    steps.loadPalettes();
    registerReportFrameRenderer();
    ConfigInfo::instance().setGeometry(windowSize(argc, argv));
    ConfigInfo::instance().setLanguage(languages.first());
    Translator::instance().loadLanguage(languages.first());

    // Six pictures a second apart: their names differ only in the last digits.
    const calorix::testsupport::TempDir pictures;
    QDir().mkpath(QString::fromStdString(pictures.filePath("site")));
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "site/IRI_20240305_10071" + std::to_string(i) + ".jpg";
        paths << (i % 2 ? analysescenes::writeGridScene(pictures, name, 0)
                        : analysescenes::writeRadiometricScene(pictures, name));
    }

    MainWindow window;
    window.move(0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        say(QStringLiteral("window not exposed in time"));
    window.activateWindow();
    say(QStringLiteral("window %1 x %2").arg(window.width()).arg(window.height()));

    auto* filesPage = window.findChild<FileManagerPage*>();
    {
        FileDialogAnswers answers;
        answers.answer(QString::fromStdString(pictures.filePath("site")));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btn_import")), Qt::LeftButton);
    }
    FileManager* files = filesPage->fileManager();
    QSignalSpy filled(files, &FileManager::sigFillCompleted);
    QTreeWidget* tree = filesPage->folderManager()->tree();
    tree->setCurrentItem(tree->topLevelItem(0));
    filesPage->folderManager()->onItemClicked(tree->topLevelItem(0), 0);
    g_ok &= filled.count() > 0 || filled.wait(20000);
    ImageListWidget* list = files->listWidget();
    say(QStringLiteral("file manager rows: %1").arg(list->count()));

    // A picture on the image page with a line, so the profile and histogram show.
    auto* imagePage = window.findChild<ImageAnalysePage*>();
    ImageAnalyseWidget* single = imagePage->singleWidget();
    doubleClickRow(list, 1);
    click(imagePage, "btnToolSLine");
    analysescenes::dragOnCanvas(single->infraredView(), QPoint(40, 200), QPoint(280, 180));
    click(imagePage, "btnToolSelect");

    // A report of two pictures.
    QStringList ids;
    for (const QString& path : paths.mid(0, 2))
        ids << analysescenes::registeredUid(path);
    emit ImageManagement::instance()->sigImageReport(ids);
    QTest::qWait(500);
    auto* reportPage = window.findChild<ReportEditPage*>();

    for (int index = 0; index < languages.size(); ++index) {
        const QString& language = languages.at(index);
        if (index > 0) {
            // As the settings dialog's confirm does.
            ConfigInfo::instance().setLanguage(language);
            Translator::instance().changeLanguage(language);
            QTest::qWait(300);
        }
        const QString prefix = QStringLiteral("%1_%2x%3_").arg(language).arg(window.width()).arg(window.height());
        click(&window, "btnFileManager");
        list->setCurrentRow(1);
        files->onListWidgetItemSignalClicked();
        shoot(window.geometry(), prefix + QStringLiteral("page0_files.png"));
        click(&window, "btnImageAnalyse");
        shoot(window.geometry(), prefix + QStringLiteral("page1_image.png"));
        // The attribute panel scrolls: its whole content, as far down as it goes.
        if (auto* area = imagePage->findChild<QScrollArea*>(QStringLiteral("attributeArea")); area && area->widget())
            g_ok &=
                area->widget()->grab().save(g_folder.filePath(prefix + QStringLiteral("page1_image_attributes.png")));
        click(&window, "btnVideoAnalyse");
        shoot(window.geometry(), prefix + QStringLiteral("page2_video.png"));
        click(&window, "btnReportEdit");
        if (reportPage)
            shootReportPanel(window, reportPage, paths.first(), prefix);
        click(&window, "btnImageAlgorithm");
        shoot(window.geometry(), prefix + QStringLiteral("page4_algorithm.png"));
        shootSettings(window, prefix);
    }
    return g_ok ? 0 : 1;
}
