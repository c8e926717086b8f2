// Takes screenshots of the report editor's template dialog inside the main window: the page saved as
// a new content template (manage mode, its name open for editing), the same dialog choosing a
// template (select mode), and the report with the page added from it. It works on a settings
// database and pictures made in a temporary home. Run by hand under a display, for a person to look
// at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_report_template_screenshots <folder>

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/SettingsDatabase.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/FileManage/MainWindow.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"
#include "UI/ReportEdit/ReportTemplateManageDialog.h"
#include "UI/ReportEdit/ReportTemplatePageItem.h"

#include "ReportTestSupport.h"
#include "ScreenshotSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QPushButton>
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
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btn_add_content_template")),
                          Qt::LeftButton);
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
    window.hide();
    return ok ? 0 : 1;
}
