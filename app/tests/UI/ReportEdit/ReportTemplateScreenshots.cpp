// Takes screenshots of the report editor's template dialog and picture browser inside the main
// window: the page saved as a new content template (manage mode, its name open for editing), the
// same dialog choosing a template (select mode), the report with the page added from it, the
// browser's thumbnails and list of a scanned folder, and a picture dragged from it onto the page. It works on a
// settings database and pictures made in a temporary home. Run by hand under a display, for a person to look at
// (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_report_template_screenshots <folder>

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/SettingsDatabase.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/Common/DragStarter.h"
#include "UI/Common/ImageListManager.h"
#include "UI/Common/MyDragFileWidget.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportFileManager.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportTemplateManageDialog.h"
#include "UI/ReportEdit/ReportTemplatePageItem.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "ReportTestSupport.h"
#include "ScreenshotSupport.h"

#include "Startup/ProgramFiles.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

bool shootWindow(QWidget& window, const QDir& folder, const char* fileName)
{
    QTest::qWait(300);
    return saveScreen(window.geometry(), folder.filePath(QLatin1String(fileName)));
}

// Runs steps on the next template dialog once its modal loop runs.
void whenTemplateDialogShows(const std::function<void(ReportTemplateManageDialog*)>& steps)
{
    QTimer::singleShot(500, [steps] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<ReportTemplateManageDialog*>(widget); dialog && dialog->isVisible()) {
                steps(dialog);
                return;
            }
        }
    });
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
    registerReportWidgetDrawer();
    registerOpenableFiles();
    if (!SettingsDatabase::openDatabase() || !SettingsDatabase::initAllTables())
        return 1;
    ReportPageTemplateManager::loadPageTemplates();
    ConfigInfo::instance().setGeometry(QSize(1440, 860));

    calorix::testsupport::TempDir pictures;
    QString objectPicture;
    QString plainPicture;
    reporttest::writeReportPictures(pictures, &objectPicture, &plainPicture, 4);
    const QStringList ids{ImageManagement::instance()->getImage(objectPicture)->getImageId()};

    bool ok = true;
    MainWindow window;
    window.show();
    QTest::qWait(300);
    emit ImageManagement::instance()->sigImageReport(ids);
    auto* page = window.findChild<ReportEditPage*>();
    if (!page)
        return 1;
    QTest::qWait(300);
    ReportDocumentWidget* report = page->documentsWidget()->currentDocument();
    if (!report)
        return 1;

    // Manage mode: the shown page becomes a content template, its name open for editing.
    QString saved;
    whenTemplateDialogShows([&](ReportTemplateManageDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btn_add_content_template")), Qt::LeftButton);
        saved = dialog->selectedTemplateId();
        QTest::qWait(200);
        ok &= saveScreen(window.geometry(), folder.filePath(QStringLiteral("template_dialog_manage.png")));
        dialog->reject();
    });
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnAddTemplate")), Qt::LeftButton);
    ok &= !saved.isEmpty();

    // Select mode: the new template chosen and confirmed; the report gets a page made from it.
    whenTemplateDialogShows([&](ReportTemplateManageDialog* dialog) {
        for (ReportTemplatePageItem* item : dialog->contentItems()) {
            if (item->templateId() == saved)
                QTest::mouseClick(item, Qt::LeftButton);
        }
        QTest::qWait(200);
        ok &= saveScreen(window.geometry(), folder.filePath(QStringLiteral("template_dialog_select.png")));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btn_template_confirm")), Qt::LeftButton);
    });
    const int pages = report->pageCanvases().size();
    emit report->sigAddReportTemplatePage();
    ok &= report->pageCanvases().size() == pages + 1;
    ok &= shootWindow(window, folder, "report_page_from_template.png");

    // The browser over a scanned folder: thumbnails with their visible partner, then the list.
    for (int copy = 1; copy <= 5; ++copy) {
        const QString stamp = QStringLiteral("_20240102_12000%1.jpg").arg(copy);
        QFile::copy(objectPicture, QFileInfo(objectPicture).dir().filePath(QStringLiteral("IRI") + stamp));
        QFile::copy(QFileInfo(objectPicture).dir().filePath(QStringLiteral("VIS_20240101_120000.jpg")),
                    QFileInfo(objectPicture).dir().filePath(QStringLiteral("VIS") + stamp));
    }
    auto* browser = page->findChild<ReportFileManager*>();
    if (!browser)
        return 1;
    QSignalSpy thumbnails(browser, &ReportFileManager::sigSendItem);
    ImageListManager::instance()->setFolderPath(QFileInfo(objectPicture).path());
    ok &= thumbnails.wait(30000);
    ok &= shootWindow(window, folder, "report_browser_thumbnails.png");

    // A row dragged onto the new page's first infrared picture, delivered as the platform would.
    ReportElementImageWidget* target =
        report->currentPage()->getImageElementWidgets(ReportElementType::IrImage).value(0);
    if (!target)
        return 1;
    ScopedDragRunner runner([target](QDrag* drag, Qt::DropActions actions, Qt::DropAction) {
        QDragEnterEvent enter(QPoint(20, 20), actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(20, 20), actions, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    });
    MyDragFileWidget* list = browser->listWidget();
    const QPoint row = list->visualItemRect(list->item(1)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, row);
    QMouseEvent move(QEvent::MouseMove, row + QPoint(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, row + QPoint(10, 10));
    ok &= !target->getImagePath().isEmpty();
    ok &= shootWindow(window, folder, "report_browser_dropped.png");

    QTest::mouseClick(browser->findChild<QPushButton*>(QStringLiteral("btnList")), Qt::LeftButton);
    ok &= shootWindow(window, folder, "report_browser_list.png");
    window.hide();
    return ok ? 0 : 1;
}
