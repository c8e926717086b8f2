// The report editor's surroundings: one fill and grab of the infrared picture frame at 400 x 300
// (the work the page and every export do per picture), the picture browser's 80 thumbnails of
// 640 x 480 JPEGs with visible partners from the refill until the rows are in, and opening the
// quick-report wizard with 100 pictures until it has painted.

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/Common/ImageListManager.h"
#include "UI/FileManage/ReportWizardDlg.h"
#include "UI/Common/MyDragFileWidget.h"
#include "UI/ReportEdit/ReportFileManager.h"
#include "UI/ReportEdit/ReportImageWidgetBar.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times three pieces of the report editor against one fixture that setup() builds on first use and
// then shares. The frame benchmark draws the fixture's image element, the browser benchmark scans
// a folder of picture pairs, and the wizard benchmark opens with the stored image ids. The
// browser's pairs have a folder of their own, so the other pictures never enter its list.
// Thumbnails arrive through the event loop, so that benchmark waits in runUntil(), which keeps
// events flowing until a condition holds.
struct Surroundings {
    calorix::testsupport::TempDir pictures;
    calorix::testsupport::TempDir browserFolder;
    QString picture;
    ReportPage page;
    ReportElementImage* element = nullptr;
    QStringList wizardIds;
};

Surroundings& setup()
{
    static int argc = 1;
    static char name[] = "bench_report_surroundings";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    registerReportWidgetDrawer();
    static Surroundings* made = [] {
        // Allocated once and not deleted, so the folders, the page and the element stay valid for
        // every benchmark.
        auto* result = new Surroundings;
        TableCommonSetting::loadDefaultRows();
        TableReportSetting::loadDefaultRows();
        LoadPaletteData::instance()->loadPalettes();
        ReportPageTemplateManager::loadPageTemplates();
        calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(640, 480);
        // The ramp runs from 700 at the top left to 700 + 159 + 59 = 918 at the bottom right.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                recipe.y16[size_t(y * 640 + x)] = int16_t(700 + x / 4 + y / 8);
        result->picture =
            calorix::testsupport::writeRadiometricJpeg(result->pictures, "IRI_20240101_120000.jpg", recipe);
        // The static_cast checks nothing: the number passed must be one for which the page makes a
        // ReportElementImage.
        result->element = static_cast<ReportElementImage*>(result->page.addReportElement(31));
        // 300 x 225 has the same 4:3 shape as the 640 x 480 picture.
        result->element->setGeometry(QRectF(90, 80, 300, 225));
        result->element->setImagePath(result->picture);

        // The browser's folder: 80 pictures and their partners, plain 640 x 480 JPEGs.
        QImage infrared(640, 480, QImage::Format_RGB32);
        QImage visible(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                // Each gradient runs from 0 to 254, as 639 * 255 / 640 rounds down to 254. The
                // partner puts its gradients in other channels, so the two pictures differ.
                infrared.setPixel(x, y, qRgb(x * 255 / 640, y * 255 / 480, 128));
                visible.setPixel(x, y, qRgb(60, x * 255 / 640, y * 255 / 480));
            }
        }
        for (int i = 0; i < ReportFileManager::kMaxThumbnails; ++i) {
            // Starting at 100000 keeps the number at six digits. Both files of a pair carry the
            // same stamp and differ only in the prefix.
            const std::string stamp = "_20240101_" + std::to_string(100000 + i) + ".jpg";
            infrared.save(QString::fromStdString(result->browserFolder.filePath("IRI" + stamp)), "JPEG", 90);
            visible.save(QString::fromStdString(result->browserFolder.filePath("VIS" + stamp)), "JPEG", 90);
        }

        // The wizard's pictures: one file registered 100 times under names of their own.
        for (int i = 0; i < ReportWizardDlg::kMaxPictures; ++i) {
            // The other date keeps these names apart from the source picture in the same folder,
            // which matters because QFile::copy does not overwrite an existing file.
            const QString path = QString::fromStdString(
                result->pictures.filePath("IRI_20240102_" + std::to_string(100000 + i) + ".jpg"));
            QFile::copy(result->picture, path);
            result->wizardIds << ImageManagement::instance()->getImage(path)->getImageId();
        }
        return result;
    }();
    return *made;
}

// Returns once done() is true, handling events meanwhile. There is no time limit, so a condition
// that never comes true blocks the benchmark for good.
void runUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    // The condition is polled about every millisecond, so a measured wait can include roughly that
    // much delay after the work has ended.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    // Checking first avoids entering the loop when nothing is left to wait for.
    if (!done())
        loop.exec();
}

void BM_InfraredFrameFillAndGrab(benchmark::State& state)
{
    Surroundings& surroundings = setup();
    // The frame is sized, scaled and bound once, outside the timing; the loop measures only the
    // refill and the grab.
    ReportImageWidgetBar frame;
    frame.resize(400, 300);
    frame.setScale(1.0f);
    frame.setReportElement(surroundings.element);
    for (auto _ : state) {
        frame.updateContents();
        benchmark::DoNotOptimize(frame.grab());
    }
}
BENCHMARK(BM_InfraredFrameFillAndGrab)->Unit(benchmark::kMillisecond);

void BM_BrowserEightyThumbnailsWithPartners(benchmark::State& state)
{
    Surroundings& surroundings = setup();
    ReportFileManager browser;
    bool scanned = false;
    // Connected before the folder is set, so the end of the scan cannot be missed. With the
    // browser as context, the connection ends with it and a later scan does not write to the dead
    // local flag.
    QObject::connect(ImageListManager::instance(), &ImageListManager::sigFinished, &browser, [&] { scanned = true; });
    ImageListManager::instance()->setFolderPath(QString::fromStdString(surroundings.browserFolder.path()));
    // Waits for both the scan and the first fill, so the timed refills start from an idle browser.
    runUntil([&] { return scanned && !browser.isLoadingThumbnails(); });
    for (auto _ : state) {
        browser.onThumbnailButtonClicked();
        // This measures the load only if the browser already reports loading when the click
        // handler returns; otherwise the wait ends at once.
        runUntil([&] { return !browser.isLoadingThumbnails(); });
    }
    // Checked after the loop so that a short list is reported as an error instead of a fast
    // result.
    if (browser.listWidget()->count() != ReportFileManager::kMaxThumbnails)
        state.SkipWithError("the thumbnails did not all arrive");
}
// Time spent waiting in the event loop uses little CPU on this thread, so wall-clock time is
// measured.
BENCHMARK(BM_BrowserEightyThumbnailsWithPartners)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WizardOpenWithHundredPictures(benchmark::State& state)
{
    Surroundings& surroundings = setup();
    for (auto _ : state) {
        // The dialog is made and destroyed in each iteration, so its destruction is part of the
        // measured time.
        ReportWizardDlg wizard(surroundings.wizardIds, QString(), QString());
        wizard.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(wizard.grab());
    }
}
BENCHMARK(BM_WizardOpenWithHundredPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
