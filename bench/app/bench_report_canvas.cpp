// The report page canvas at zoom 2 with 20 elements, four of them infrared pictures in their frames
// (640 x 512): one relayout of the page (every element widget placed and filled again) and one
// thumbnail update (the page grabbed without its selection and scaled into the column).

#include "Common/Palette/LoadPaletteData.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ReportPageThumbWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;

// Members are destroyed in reverse order, so the thumbnail would go before the canvas it points
// to, and the canvas before the document whose page it shows. Keep that order when adding members.
struct CanvasSetup {
    calorix::testsupport::TempDir folder;
    OrvelReportDocument document;
    std::unique_ptr<ReportPageWidget> canvas;
    std::unique_ptr<ReportPageThumbWidget> thumb;
};

// The first call builds everything and later calls return the same object, so both benchmarks work
// on one canvas. The setup is never deleted, so no widget destructor runs after the static
// application has gone.
CanvasSetup& setup()
{
    static int argc = 1;
    static char name[] = "bench_report_canvas";
    static char* argv[] = {name, nullptr};
    // Qt picks its platform plugin while the application is constructed, so this must come first.
    // A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    registerReportWidgetDrawer();
    static CanvasSetup* made = [] {
        auto* result = new CanvasSetup;
        TableCommonSetting::loadDefaultRows();
        TableReportSetting::loadDefaultRows();
        LoadPaletteData::instance()->loadPalettes();
        calorix::testsupport::RadiometricJpegRecipe recipe =
            calorix::testsupport::radiometricJpegRecipe(kWidth, kHeight);
        // A slope stored row by row, from 700 at the top left to 700 + 159 + 63 = 922 at the
        // bottom right.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                recipe.y16[size_t(y * kWidth + x)] = int16_t(700 + x / 4 + y / 8);
        const QString path =
            calorix::testsupport::writeRadiometricJpeg(result->folder, "IRI_20240101_120000.jpg", recipe);

        ReportPage* page = result->document.addEmptyReportPage();
        // Four rows of five: an infrared picture, a parameter table, a text, a histogram, an arrow.
        for (int row = 0; row < 4; ++row) {
            // Rows start at 80, 250, 420 and 590. The lowest point of a row is the arrow's end at
            // top + 140, so 30 units stay free before the next.
            const double top = 80 + row * 170;
            // The cast is unchecked and relies on type 31 making an image element, as the one
            // below relies on 41 making an arrow.
            auto* infrared = static_cast<ReportElementImage*>(page->addReportElement(31));
            infrared->setGeometry(QRectF(91, top, 160, 128));
            infrared->setImagePath(path);
            ReportElementBase* table = page->addReportElement(21);
            table->setGeometry(QRectF(260, top, 120, 120));
            table->setRelatedKeyElementId(infrared->getElementId());
            page->addReportElement(10)->setGeometry(QRectF(390, top, 114, 50));
            page->addReportElement(33)->setGeometry(QRectF(390, top + 60, 114, 60));
            auto* arrow = static_cast<ReportElementArrow*>(page->addReportElement(41));
            arrow->setPositions(QPointF(300, top + 140), QPointF(200, top + 100));
        }
        result->canvas = std::make_unique<ReportPageWidget>();
        result->canvas->setPageSizeScale(2.0f);
        result->canvas->setReportPage(page);
        // Laid out once here, so the thumbnail benchmark has a filled canvas even when it is run
        // alone.
        result->canvas->onRefreshPageContents();
        result->thumb = std::make_unique<ReportPageThumbWidget>();
        result->thumb->setPageWidget(result->canvas.get());
        return result;
    }();
    return *made;
}

void BM_RelayoutTwentyElementsAtZoomTwo(benchmark::State& state)
{
    CanvasSetup& canvas = setup();
    for (auto _ : state)
        canvas.canvas->onRefreshPageContents();
}
BENCHMARK(BM_RelayoutTwentyElementsAtZoomTwo)->Unit(benchmark::kMillisecond);

void BM_ThumbnailUpdateAtZoomTwo(benchmark::State& state)
{
    CanvasSetup& canvas = setup();
    for (auto _ : state)
        canvas.thumb->updatePageThumbImage();
}
BENCHMARK(BM_ThumbnailUpdateAtZoomTwo)->Unit(benchmark::kMillisecond);

} // namespace
