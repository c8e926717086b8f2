// Takes screenshots of the report editor inside the main window: the page after a report request on
// two pictures, a second page added, the attribute panel with each kind of element selected, pages
// added and one picked in the page column, the page zoomed out, a double-clicked infrared picture on
// the image page and the editor again, the close question of a modified report, and a saved report
// reopened from the import dialog's history with its header, footer and page numbers, two pictures
// more imported than a new page has slots, and a click refused because the new element would overlap
// another. It works on a settings database and pictures made in a temporary home. Run by hand under a
// display, for a person to look at (nothing compares them); the window is 1440 x 860 unless a size is
// given (the program's default and smallest is 1280x720):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_report_edit_screenshots <folder> [WxH]

#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/SettingsDatabase.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/Common/CustomCloseBox.h"
#include "UI/Common/FileDialogs.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ReportEdit/ReportAttributesWidget.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportHistoryManageWidget.h"
#include "UI/ReportEdit/ReportImageWidgetBar.h"
#include "UI/ReportEdit/ReportPageManageWidget.h"
#include "UI/ReportEdit/ReportPageThumbWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "ReportPanelScreenshots.h"
#include "ReportTestSupport.h"
#include "ScreenshotSupport.h"

#include "Startup/ProgramFiles.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

bool shootWindow(QWidget& window, const QDir& folder, const char* fileName)
{
    QTest::qWait(300);
    return saveScreen(window.geometry(), folder.filePath(QLatin1String(fileName)));
}

// Shoots the window with the message box that comes up within two seconds and confirms the box; ok
// turns false when none came.
void shootNextMessage(QWidget& window, const QDir& folder, const char* fileName, bool& ok)
{
    auto* poll = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [&window, &ok, folder, fileName, poll, waited] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || widget->objectName() != QLatin1String("CustomWarningBox"))
                continue;
            poll->stop();
            QTest::qWait(200);
            ok &= saveScreen(window.geometry(), folder.filePath(QLatin1String(fileName)));
            QTest::mouseClick(widget->findChild<QPushButton*>(QStringLiteral("btnCWBConfirm")), Qt::LeftButton);
            poll->deleteLater();
            return;
        }
        if (++*waited > 40) {
            std::fprintf(stderr, "no message for %s\n", fileName);
            ok = false;
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(50);
}

QSize windowSize(int argc, char** argv)
{
    const QStringList parts = argc > 2 ? QString::fromLatin1(argv[2]).split(QLatin1Char('x')) : QStringList();
    return parts.size() == 2 ? QSize(parts.at(0).toInt(), parts.at(1).toInt()) : QSize(1440, 860);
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
    ConfigInfo::instance().setGeometry(windowSize(argc, argv));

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
    if (auto* panel = page->findChild<ReportAttributesWidget*>())
        ok &= panel->grab().save(folder.filePath(QStringLiteral("report_panel_page.png")));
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

    // The header, footer and page numbers the reopened report must show again.
    documents->currentDocument()->setPageHeaderText(QStringLiteral("Substation B"));
    documents->currentDocument()->setPageFooterText(QStringLiteral("June inspection"));
    documents->currentDocument()->setShowPageNumber(true);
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
    // Every report closed (changes given up), so the new empty report takes the reopened one; it comes
    // back through the import dialog's list of saved reports.
    while (!documents->documents().isEmpty() && !documents->documents().first()->isNewEmptyDocument()) {
        documents->documents().first()->reportDocument()->setModified(false);
        documents->closeReportDocument(0);
        QTest::qWait(100);
    }
    QTest::qWait(300);
    QTimer::singleShot(600, [&] {
        auto* history = page->findChild<ReportHistoryManageWidget*>();
        auto* list = history ? history->findChild<QListWidget*>() : nullptr;
        ok &= saveScreen(window.geometry(), folder.filePath(QStringLiteral("report_history_dialog.png")));
        if (!list || list->count() == 0) {
            std::fprintf(stderr, "the saved report is not listed\n");
            ok = false;
            if (history)
                history->hide();
            return;
        }
        // A double click as the pointer makes it: press, release, then the double click.
        const QPoint centre = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    });
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnFileInput")), Qt::LeftButton);
    ok &= shootWindow(window, folder, "report_page_reopened.png");
    if (auto* panel = page->findChild<ReportAttributesWidget*>())
        ok &= panel->grab().save(folder.filePath(QStringLiteral("report_panel_page_reopened.png")));

    // A new page; two pictures more than it has infrared slots chosen under "Local image".
    ReportDocumentWidget* reopened = documents->currentDocument();
    reopened->addDefaultTemplatePage();
    const QList<ReportElementImageWidget*> pictureSlots = reopened->currentPage()->getImageElementWidgets(31);
    {
        calorix::testsupport::TempDir chosen;
        QStringList paths;
        for (int i = 1; i <= pictureSlots.size() + 2; ++i) {
            const QString copy = QString::fromStdString(chosen.filePath("IRI_chosen_" + std::to_string(i) + ".jpg"));
            QFile::copy(objectPicture, copy);
            paths << copy;
        }
        FileDialogAnswers files;
        files.answer(paths);
        QTimer::singleShot(600, [&] {
            if (auto* history = page->findChild<ReportHistoryManageWidget*>())
                QTest::mouseClick(history->findChild<QPushButton*>(QStringLiteral("btnChoosePic")), Qt::LeftButton);
        });
        shootNextMessage(window, folder, "report_import_left_out.png", ok);
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnFileInput")), Qt::LeftButton);
        QTest::qWait(300);
    }
    ok &= shootWindow(window, folder, "report_import_placed.png");

    // A text to be placed over the infrared picture: the click is refused, and the user is told.
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnInsertText")), Qt::LeftButton);
    ReportPageWidget* canvas = reopened->currentPage();
    if (!pictureSlots.isEmpty() && canvas) {
        const QPoint onPicture = pictureSlots.first()->geometry().center();
        QTest::mouseMove(canvas, onPicture);
        QTest::qWait(200);
        QMouseEvent move(QEvent::MouseMove, onPicture, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &move);
        shootNextMessage(window, folder, "report_place_refused.png", ok);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, onPicture);
        QTest::qWait(2500);
    }
    window.hide();
    return ok ? 0 : 1;
}
