// The report editor's table panel bound to an object comparison table whose picture is 640 x 512
// with 30 analysis objects (six each of points, rectangles, ellipses, lines and polygons): the
// controls filled from the table and one check box made per object, the picture read through the
// registry. Once with the registry's picture closed (it is opened and closed again for the list),
// once with it open.

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/MyObjectCheckBox.h"
#include "UI/ReportEdit/ReportElementTableWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"
#include "UI/ReportEdit/TableAttributesWidget.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds one report page holding a picture and a table tied to it, then times how long the
// attributes panel takes to bind the table's widget. Both benchmarks go through bindRepeatedly(),
// which calls setup() first so that the application, the default rows, the palettes and the page
// exist before a widget is used. The set-up is made once per process and shared, so the second
// benchmark starts from what the first one left; bindRepeatedly() therefore puts the picture into
// the open or closed state itself.
constexpr int kWidth = 640;
constexpr int kHeight = 512;

// Members are destroyed in reverse order, so the panel would go before the canvas whose widget it
// edits, and the canvas before the document whose page it shows. Keep that order when adding
// fields.
struct PanelSetup {
    calorix::testsupport::TempDir folder;
    QString path;
    OrvelReportDocument document;
    std::unique_ptr<ReportPageWidget> canvas;
    // Points at one of the canvas's widgets and is not owned here. It stays null when no widget of
    // the right class belongs to the table element.
    ReportElementTableWidget* table = nullptr;
    std::unique_ptr<TableAttributesWidget> panel;
};

// Objects are added row by row, five to a row, so the record at index i belongs to row i / 5:
// index 10 is P3.
calorix::testsupport::RadiometricJpegRecipe thirtyObjectPicture()
{
    using calorix::testsupport::analyserRecord;
    calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(kWidth, kHeight);
    // A ramp stored row by row, from 700 at the top left to 700 + 159 + 63 = 922 at the bottom
    // right, so objects at different places cover different values.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            recipe.y16[size_t(y * kWidth + x)] = int16_t(700 + x / 4 + y / 8);
    for (int row = 0; row < 6; ++row) {
        // Tops run from 10 to 430 and shapes reach 70 further down, so the last row ends at 500,
        // inside the 512 lines, and rows do not overlap.
        const int top = 10 + row * 84;
        const std::string number = std::to_string(row + 1);
        recipe.analysers.push_back(analyserRecord("P" + number, 1, 1));
        // Each record is followed by its own point list, which keeps both vectors the same length
        // and in step. The number of points depends on the shape: one here, two for the next
        // three, four for the polygon.
        recipe.analyserPoints.push_back({{20, top + 30}});
        recipe.analysers.push_back(analyserRecord("R" + number, 2, 2));
        recipe.analyserPoints.push_back({{60, top}, {179, top + 70}});
        recipe.analysers.push_back(analyserRecord("E" + number, 3, 2));
        recipe.analyserPoints.push_back({{200, top}, {319, top + 70}});
        recipe.analysers.push_back(analyserRecord("L" + number, 4, 1));
        recipe.analyserPoints.push_back({{340, top}, {459, top + 70}});
        recipe.analysers.push_back(analyserRecord("G" + number, 5, 1));
        recipe.analyserPoints.push_back({{480, top}, {620, top + 10}, {600, top + 70}, {500, top + 60}});
    }
    return recipe;
}

PanelSetup& setup()
{
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "bench_report_panels";
    static char* argv[] = {name, nullptr};
    // Qt reads the platform when the application is constructed, so this has to come first. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed, like the set-up below: a QApplication destroyed at exit would outlive the GL
    // context's thread storage the panel's widgets made after it, and crash after the results.
    static QApplication* application = new QApplication(argc, argv);
    registerReportWidgetDrawer();
    (void)application;
    // The lambda runs on the first call only; later calls return the same object with whatever
    // state earlier benchmarks gave it.
    static PanelSetup* made = [] {
        auto* result = new PanelSetup;
        TableCommonSetting::loadDefaultRows();
        TableReportSetting::loadDefaultRows();
        LoadPaletteData::instance()->loadPalettes();
        result->path = calorix::testsupport::writeRadiometricJpeg(result->folder, "IRI_20240101_120000.jpg",
                                                                  thirtyObjectPicture());
        ReportPage* page = result->document.addEmptyReportPage();
        auto* infrared = static_cast<ReportElementImage*>(page->addReportElement(ReportElementType::IrImage));
        // 400 x 320 keeps the 5:4 shape of the 640 x 512 picture.
        infrared->setGeometry(QRectF(91, 80, 400, 320));
        infrared->setImagePath(result->path);
        auto* table = static_cast<ReportElementTable*>(page->addReportElement(ReportElementType::ObjectCompare));
        table->setGeometry(QRectF(91, 420, 400, 200));
        // The link is made by element id, so the picture element has to exist before the table can
        // refer to it.
        table->setRelatedKeyElementId(infrared->getElementId());
        // A set-up of its own, so that binding stores nothing.
        table->setCompareTemps(true, true, true);
        // Counted in the order thirtyObjectPicture() adds its records, these numbers fall on P1,
        // R1, P2 and P3.
        table->setComparedObjects({0, 1, 5, 10});
        result->canvas = std::make_unique<ReportPageWidget>();
        result->canvas->setReportPage(page);
        result->canvas->onRefreshPageContents();
        // The page holds two elements, so the table's widget is found by comparing element
        // pointers. The search comes after the canvas has been given the page and refreshed.
        for (ReportElementBaseWidget* widget : result->canvas->getElementWidgets()) {
            if (widget->getReportElement() == table)
                result->table = qobject_cast<ReportElementTableWidget*>(widget);
        }
        result->panel = std::make_unique<TableAttributesWidget>();
        result->panel->show();
        return result;
    }();
    return *made;
}

void bindRepeatedly(benchmark::State& state, bool pictureOpen)
{
    PanelSetup& panel = setup();
    // The picture is looked up by path in the shared registry, so its open state carries over from
    // one benchmark to the next.
    InfraredImage* picture = ImageManagement::instance()->getImage(panel.path);
    if (pictureOpen && !picture->isOpened() && !picture->openImage()) {
        state.SkipWithError("the picture does not open");
        return;
    }
    if (!pictureOpen && picture->isOpened())
        picture->closeImage();
    if (!panel.table) {
        state.SkipWithError("no table widget");
        return;
    }
    for (auto _ : state) {
        panel.panel->setEditElement(panel.table);
        state.PauseTiming();
        // Unbinding outside the timed part makes each measured bind start from a panel without an
        // element, rather than one that already shows this table.
        panel.panel->setEditElement(nullptr);
        state.ResumeTiming();
    }
    // The loop leaves the panel unbound, so the table is bound once more, untimed, to count its
    // check boxes. The counter shows in the results whether the bind really made them.
    panel.panel->setEditElement(panel.table);
    state.counters["boxes"] = double(panel.panel->findChildren<MyObjectCheckBox*>().size());
    panel.panel->setEditElement(nullptr);
}

void BM_BindCompareTableThirtyObjectsPictureClosed(benchmark::State& state)
{
    bindRepeatedly(state, false);
}
BENCHMARK(BM_BindCompareTableThirtyObjectsPictureClosed)->Unit(benchmark::kMillisecond);

void BM_BindCompareTableThirtyObjectsPictureOpen(benchmark::State& state)
{
    bindRepeatedly(state, true);
}
BENCHMARK(BM_BindCompareTableThirtyObjectsPictureOpen)->Unit(benchmark::kMillisecond);

} // namespace
