// The report model's costly steps on a camera-sized picture (640 x 512, 10 analysis objects):
// binding an IrImage element (the objects placed and labelled on the off-screen canvas, the
// figures taken) with the picture open already, as report creation binds it, and closed, as a
// dropped file binds it (opened and closed again); filling a parameter, an object and a comparison
// table from the open picture through one page refresh (and, for comparison, the picture model's
// measuring of the ten objects, which the fill needs); and the reading order of 200 elements.

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QJsonObject>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;

// The picture, written once into a folder that lives as long as the process.
QString picturePath()
{
    static int argc = 1;
    static char name[] = "bench_report_elements";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    registerReportWidgetDrawer();
    static calorix::testsupport::TempDir folder;
    static const QString path = [] {
        TableCommonSetting::loadDefaultRows();
        TableReportSetting::loadDefaultRows();
        LoadPaletteData::instance()->loadPalettes();
        calorix::testsupport::RadiometricJpegRecipe recipe =
            calorix::testsupport::radiometricJpegRecipe(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const double distance = std::hypot(x - 400.0, y - 250.0);
                recipe.y16[size_t(y * kWidth + x)] =
                    int16_t(700 + x / 4 + int(600.0 * std::exp(-distance * distance / 6000.0)));
            }
        }
        // Ten objects of five kinds spread over the picture.
        const int kinds[] = {2, 4, 1, 3, 5, 2, 4, 1, 3, 2};
        for (int index = 0; index < 10; ++index) {
            const int left = 20 + (index % 5) * 120;
            const int top = 30 + (index / 5) * 240;
            recipe.analysers.push_back(
                calorix::testsupport::analyserRecord("O" + std::to_string(index + 1), kinds[index], index % 5));
            switch (kinds[index]) {
            case 1:
                recipe.analyserPoints.push_back({{left + 50, top + 50}});
                break;
            case 4:
                recipe.analyserPoints.push_back({{left, top + 80}, {left + 100, top + 120}});
                break;
            case 5:
                recipe.analyserPoints.push_back({{left, top}, {left + 90, top + 20}, {left + 60, top + 150}});
                break;
            default:
                recipe.analyserPoints.push_back({{left, top}, {left + 100, top + 180}});
                break;
            }
        }
        return calorix::testsupport::writeRadiometricJpeg(folder, "IRI_20240101_120000.jpg", recipe);
    }();
    return path;
}

// The picture, open; null (and the benchmark skipped) when it does not open.
InfraredImage* openPicture(benchmark::State& state)
{
    InfraredImage* picture = ImageManagement::instance()->getImage(picturePath());
    if (!picture->isOpened() && !picture->openImage()) {
        state.SkipWithError("the picture does not open");
        return nullptr;
    }
    return picture;
}

void BindOpenPicture(benchmark::State& state)
{
    InfraredImage* picture = openPicture(state);
    if (picture == nullptr)
        return;
    ReportPage page;
    auto* element = static_cast<ReportElementImage*>(page.addReportElement(ReportElementType::IrImage));
    element->setGeometry(QRectF(91, 100, 413, 330));
    for (auto _ : state) {
        // Another id first, so every binding is a change.
        element->setImageId(QString());
        element->setImageId(picture->getImageId());
        benchmark::DoNotOptimize(element->getImage());
    }
    picture->closeImage();
}
BENCHMARK(BindOpenPicture)->Unit(benchmark::kMillisecond);

void BindClosedPicture(benchmark::State& state)
{
    const QString path = picturePath();
    ReportPage page;
    auto* element = static_cast<ReportElementImage*>(page.addReportElement(ReportElementType::IrImage));
    element->setGeometry(QRectF(91, 100, 413, 330));
    for (auto _ : state) {
        element->setImagePath(path);
        benchmark::DoNotOptimize(element->getImage());
    }
}
BENCHMARK(BindClosedPicture)->Unit(benchmark::kMillisecond);

void FillThreeTables(benchmark::State& state)
{
    InfraredImage* picture = openPicture(state);
    if (picture == nullptr)
        return;
    ReportPage page;
    auto* key = static_cast<ReportElementImage*>(page.addReportElement(ReportElementType::IrImage));
    QJsonObject stored = key->serialize(ReportJsonForm::Document);
    stored.insert(QStringLiteral("image_path"), picture->getFilePath());
    key->deserialize(stored);
    const int types[] = {ReportElementType::ImageArguments, ReportElementType::ObjectData,
                         ReportElementType::ObjectCompare};
    for (int type : types) {
        auto* table = static_cast<ReportElementTable*>(page.addReportElement(type));
        if (type == ReportElementType::ObjectData)
            table->setTableSize(11, 5);
        if (type == ReportElementType::ObjectCompare) {
            table->setTableSize(4, 4);
            table->setCompareTemps(true, true, true);
            table->setComparedObjects({0, 1, 2});
        }
        ReportBuilder::setupTableCells(table);
        table->setRelatedKeyElementId(key->getElementId());
    }
    for (auto _ : state)
        page.updateRelatedElement(key->getElementId());
    picture->closeImage();
}
BENCHMARK(FillThreeTables)->Unit(benchmark::kMillisecond);

// The picture model's part of a table fill: measuring the ten objects once each.
void MeasureTenObjects(benchmark::State& state)
{
    InfraredImage* picture = openPicture(state);
    if (picture == nullptr)
        return;
    const QList<qint64> ids = picture->getAnalysers().keys();
    for (auto _ : state) {
        for (qint64 id : ids) {
            IMAGE_MEASURE_TEMP_PARAM measured;
            benchmark::DoNotOptimize(picture->getAnalyserTemperature(id, measured));
        }
    }
    picture->closeImage();
}
BENCHMARK(MeasureTenObjects)->Unit(benchmark::kMillisecond);

void SortTwoHundredElements(benchmark::State& state)
{
    std::vector<std::unique_ptr<ReportElementText>> owned;
    QList<ReportElementBase*> elements;
    QRandomGenerator random(7);
    for (int index = 0; index < 200; ++index) {
        auto element = std::make_unique<ReportElementText>();
        element->setGeometry(
            QRectF(91 + random.bounded(380), 73 + random.bounded(650), 10 + random.bounded(120), random.bounded(80)));
        elements.append(element.get());
        owned.push_back(std::move(element));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportBuilder::sortInReadingOrder(elements));
}
BENCHMARK(SortTwoHundredElements)->Unit(benchmark::kMicrosecond);

} // namespace
