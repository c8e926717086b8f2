// Shows the report picture frames and the header and footer fields on a plain page, for a person
// to look at (nothing compares them): an infrared picture in its frame, a picture and a visible
// picture in the simple frame, both placeholders, and the frame the export draws; and the report
// history dialog and the quick-report wizard. Run by hand:
//   xvfb-run -a build/bin/calorix_app_report_frame_screenshots <folder>

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableRecentRecord.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "ReportDocument/ReportRecords.h"
#include "UI/FileManage/ReportWizardDlg.h"
#include "UI/ReportEdit/ReportFooterWidget.h"
#include "UI/ReportEdit/ReportFrameRenderer.h"
#include "UI/ReportEdit/ReportHeaderWidget.h"
#include "UI/ReportEdit/ReportHistoryManageWidget.h"
#include "UI/ReportEdit/ReportImageSimpleWidgetBar.h"
#include "UI/ReportEdit/ReportImageWidgetBar.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "ReportTestSupport.h"
#include "ScreenshotSupport.h"
#include "Startup/ProgramFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdio>

namespace {

// The page becomes the frame's Qt parent and deletes it, so callers may ignore the returned
// pointer. The fixed size pins minimum and maximum to the geometry, so the contents cannot resize
// the frame. Scale and element are set before updateContents(), and a null element is allowed.
template <typename Frame>
Frame* placeFrame(QWidget* page, const QRect& geometry, const ReportElementImage* element, float scale)
{
    auto* frame = new Frame(page);
    frame->setGeometry(geometry);
    frame->setFixedSize(geometry.size());
    frame->setScale(scale);
    frame->setReportElement(element);
    frame->updateContents();
    return frame;
}

} // namespace

// Shows three windows in turn and grabs each, with the export frame rendered between the first and
// the second. The exit code is 0 when all four pictures were saved, otherwise the number that
// failed; a window that is never exposed ends the run at once with 1.
int main(int argc, char** argv)
{
    // The XDG variables must be set before the application and anything that looks up a standard
    // path, so that data, settings and cache land in this temporary folder and not in the user's
    // own. Declared before the application, the folder also outlives it.
    const calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home.filePath("cache")));
    QApplication application(argc, argv);
    setUpProgramLook();
    registerReportWidgetDrawer();
    registerOpenableFiles();
    reporttest::prepareReportEnvironment();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    // Creates the output folder itself with any missing parents; an existing one is fine.
    folder.mkpath(QStringLiteral("."));

    calorix::testsupport::TempDir pictures;
    QString objectPicture;
    QString plainPicture;
    reporttest::writeReportPictures(pictures, &objectPicture, &plainPicture, 4);

    ReportPage page;
    auto* infrared = static_cast<ReportElementImage*>(page.addReportElement(ReportElementType::IrImage));
    infrared->setImagePath(objectPicture);
    auto* photo = static_cast<ReportElementImage*>(page.addReportElement(ReportElementType::Image));
    QImage picture(640, 360, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill is needed.
    picture.fill(QColor(90, 140, 90));
    photo->setImage(picture);
    photo->setImageTitle(QStringLiteral("Switchgear, front view"));
    // Gets neither a path nor an image, so its frame has only the placeholder to show.
    auto* empty = static_cast<ReportElementImage*>(page.addReportElement(ReportElementType::Image));

    // Owns the header, footer and frames created with new below. It is declared after the report
    // page, so it is destroyed first and its frames never outlast the elements given to them.
    QWidget sheet;
    sheet.setStyleSheet(QStringLiteral("background-color:rgb(255,255,255);"));
    sheet.setFixedSize(795, 760);
    auto* header = new ReportHeaderWidget(&sheet);
    header->setGeometry(116, 20, 563, 18);
    header->setText(QStringLiteral("Substation North - thermal inspection"));
    placeFrame<ReportImageWidgetBar>(&sheet, QRect(60, 60, 440, 330), infrared, 1.0f);
    placeFrame<ReportImageSimpleWidgetBar>(&sheet, QRect(520, 60, 240, 200), photo, 1.0f);
    placeFrame<ReportImageWidgetBar>(&sheet, QRect(60, 410, 300, 260), nullptr, 1.0f);
    placeFrame<ReportImageSimpleWidgetBar>(&sheet, QRect(380, 410, 200, 150), empty, 1.0f);
    // The same infrared element a second time, in a tall, narrow frame at three quarters scale.
    placeFrame<ReportImageWidgetBar>(&sheet, QRect(600, 300, 180, 400), infrared, 0.75f);
    auto* footer = new ReportFooterWidget(&sheet);
    footer->setGeometry(96, 720, 604, 18);
    sheet.move(0, 0);
    sheet.show();
    if (!QTest::qWaitForWindowExposed(&sheet))
        return 1;
    // Exposed only means the window is on screen; the wait runs the event loop so that pending
    // layout and paint events are handled before the grab.
    QTest::qWait(100);

    int failures = 0;
    const QString pagePath = folder.filePath(QStringLiteral("frames_on_page.png"));
    failures += sheet.grab().save(pagePath) ? 0 : 1;
    std::printf("wrote %s\n", pagePath.toLocal8Bit().constData());

    // The output has the element's proportions: 440 / 330 and 320 / 240 are both 4/3, so nothing
    // is stretched. The geometry changes only after the grab, because two frames on the sheet use
    // this element.
    infrared->setGeometry(QRectF(0, 0, 330, 240));
    ReportFrameRenderer renderer;
    const QString exportPath = folder.filePath(QStringLiteral("frame_export.png"));
    failures += renderer.render(*infrared, QSize(440, 320)).save(exportPath) ? 0 : 1;
    std::printf("wrote %s\n", exportPath.toLocal8Bit().constData());

    // The history dialog over three saved reports.
    TableRecentRecord::initTable();
    const QStringList names = {QStringLiteral("substation-north.docx"), QStringLiteral("pump-house.pdf"),
                               QStringLiteral("boiler-room.docx")};
    for (int i = 0; i < names.size(); ++i) {
        ReportRecentData record;
        // The three names give 0, 1, 0: only the PDF gets 1.
        record.report_format = names[i].endsWith(QLatin1String(".pdf")) ? 1 : 0;
        record.local_path = QString::fromStdString(pictures.filePath(names[i].toStdString()));
        record.actual_path = record.local_path + QStringLiteral(".ovc");
        // A fixed start instead of the clock keeps the times equal on every run; each record is
        // 60000 later than the one before.
        record.save_time = 1700000000000 + i * 60000;
        // Opening for writing creates each file, empty, so both paths of a record exist before it
        // is stored.
        for (const QString& path : {record.local_path, record.actual_path}) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
        }
        TableRecentRecord::addReportRecent(record);
    }
    ReportHistoryManageWidget history;
    history.move(0, 0);
    history.show();
    if (!QTest::qWaitForWindowExposed(&history))
        return 1;
    QTest::qWait(100);
    const QString historyPath = folder.filePath(QStringLiteral("history_dialog.png"));
    failures += history.grab().save(historyPath) ? 0 : 1;
    std::printf("wrote %s\n", historyPath.toLocal8Bit().constData());

    // The quick-report wizard over the built-in templates and the two fixture pictures.
    ReportPageTemplateManager::loadPageTemplates();
    const QString first = ImageManagement::instance()->getImage(objectPicture)->getImageId();
    const QString second = ImageManagement::instance()->getImage(plainPicture)->getImageId();
    // The wizard takes image ids, not paths; repeating the first makes three entries from two
    // pictures.
    ReportWizardDlg wizard({first, second, first}, QString(), QString());
    wizard.move(0, 0);
    wizard.show();
    if (!QTest::qWaitForWindowExposed(&wizard))
        return 1;
    QTest::qWait(100);
    const QString wizardPath = folder.filePath(QStringLiteral("report_wizard.png"));
    failures += wizard.grab().save(wizardPath) ? 0 : 1;
    std::printf("wrote %s\n", wizardPath.toLocal8Bit().constData());

    // The image manager is shared and outlives this function's locals, so its entries for the
    // temporary pictures are removed while their folder still exists.
    ImageManagement::instance()->removeImagesUnderPath(QString::fromStdString(pictures.path()));
    return failures;
}
