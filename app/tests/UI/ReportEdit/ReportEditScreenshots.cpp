// Takes screenshots of the report editor inside the main window: the page after a report request on
// two pictures, a second page added, the attribute panel with each kind of element selected, pages
// added and one picked in the page column, the page zoomed out, a double-clicked infrared picture on
// the image page and the editor again, the close question of a modified report, and a saved report
// reopened. It works on a settings database and pictures made in a temporary home. Run by hand under
// a display, for a person to look at (nothing compares them):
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
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportImageWidgetBar.h"
#include "UI/ReportEdit/ReportPageManageWidget.h"
#include "UI/ReportEdit/ReportPageThumbWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "ReportPanelScreenshots.h"
#include "ReportTestSupport.h"
#include "ScreenshotSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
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
    ReportDocumentWidget* report = documents->currentDocument();
    report->addEmptyReportPage();
    ok &= shootWindow(window, folder, "report_page_added_page.png");
    ok &= shootAttributePanels(window, *page, folder, objectPicture);

    // Two more pages from the column's add button, then the first page picked in the column.
    ReportPageManageWidget* column = report->pageColumn();
    auto* addButton = column->findChild<QWidget*>(QStringLiteral("toolButtonNewReportPage"));
    QTest::mouseClick(addButton, Qt::LeftButton, Qt::NoModifier, QPoint(20, addButton->height() / 2));
    QTest::mouseClick(addButton, Qt::LeftButton, Qt::NoModifier, QPoint(20, addButton->height() / 2));
    ok &= shootWindow(window, folder, "report_page_column_added.png");
    QTest::mouseClick(column->getPageThumbs().at(0), Qt::LeftButton);
    ok &= shootWindow(window, folder, "report_page_column_picked.png");

    // Zoomed out to 70 % and back.
    column->findChild<QSlider*>(QStringLiteral("sliderPageSize"))->setValue(2);
    ok &= shootWindow(window, folder, "report_page_zoom70.png");
    column->findChild<QSlider*>(QStringLiteral("sliderPageSize"))->setValue(5);

    // A double click on the first infrared picture opens it on the image page; the report button
    // brings the editor back.
    const QList<ReportElementImageWidget*> frames = report->currentPage()->getImageElementWidgets(31);
    int handedOver = 0;
    QObject::connect(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis,
                     [&handedOver] { ++handedOver; });
    // The infrared frame's own picture label (the element's other pages have labels of that name).
    auto* frame = frames.isEmpty() ? nullptr : frames.first()->findChild<ReportImageWidgetBar*>();
    if (auto* picture = frame ? frame->findChild<QLabel*>(QStringLiteral("labelImage")) : nullptr)
        QTest::mouseDClick(picture, Qt::LeftButton);
    if (handedOver != 1) {
        std::fprintf(stderr, "the double click did not reach the image page\n");
        ok = false;
    }
    ok &= shootWindow(window, folder, "report_picture_on_image_page.png");
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnReportEdit")), Qt::LeftButton);
    ok &= shootWindow(window, folder, "report_page_after_analysis.png");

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
