// The picture's measures on a 640 x 512 frame: object statistics of a full-frame polygon and of a
// 200 x 150 rectangle, the histogram of a full-frame rectangle, and the isotherm of type 4, on a
// grid picture and on a radiometric JPEG (its conversions go through the file library); the
// recalculations of new measurement parameters: the protobuf kind's temperature matrix and the
// grid kind's correction under secondary parameters.

#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"
#include "MeasureTestSupport.h"
#include "RadiometricTestPicture.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/TempDir.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;

constexpr qint64 kPolygon = 1;
constexpr qint64 kRectangle = 2;
constexpr qint64 kFullRectangle = 3;

void addObjects(InfraredImage& image)
{
    using calorix::picturetest::addObject;
    using calorix::picturetest::makeObject;
    addObject(image, kPolygon,
              makeObject(5, {{0, 0}, {kWidth - 1, 0}, {kWidth - 1, kHeight - 1}, {0, kHeight - 1}, {0, 1}}));
    addObject(image, kRectangle, makeObject(2, {{220, 180}, {419, 329}}));
    Analyser_T full = makeObject(2, {{0, 0}, {kWidth - 1, kHeight - 1}});
    full.minTenths = 150;
    full.maxTenths = 450;
    addObject(image, kFullRectangle, full);
}

// A grid picture whose temperatures vary over 15..45 degrees.
InfraredImage* gridPicture()
{
    static std::unique_ptr<InfraredImage> image = [] {
        auto picture = std::make_unique<InfraredImage>();
        std::vector<float> temperatures(size_t(kWidth) * kHeight);
        for (size_t pixel = 0; pixel < temperatures.size(); ++pixel)
            temperatures[pixel] = 15.0f + float((pixel * 7 + pixel / kWidth * 13) % 3000) * 0.01f;
        calorix::picturetest::openGridPicture(*picture, kWidth, kHeight, temperatures);
        picture->calcTemperatureStatistics();
        addObjects(*picture);
        return picture;
    }();
    return image.get();
}

// A radiometric JPEG whose raw values take a few thousand distinct values.
InfraredImage* radiometricPicture()
{
    static calorix::testsupport::TempDir dir;
    static std::unique_ptr<InfraredImage> image = [] {
        auto picture = std::make_unique<InfraredImage>();
        calorix::picturetest::RadiometricPictureRecipe recipe;
        recipe.width = kWidth;
        recipe.height = kHeight;
        for (int pixel = 0; pixel < kWidth * kHeight; ++pixel)
            recipe.y16.push_back(int16_t(500 + (pixel * 7 + pixel / kWidth * 13) % 1500));
        if (!calorix::picturetest::openRadiometricPicture(
                *picture, calorix::picturetest::writeRadiometricPicture(dir, "IRI_bench.jpg", recipe)))
            return std::unique_ptr<InfraredImage>();
        picture->setMeasureParam(picture->getMeasureParam());
        addObjects(*picture);
        return picture;
    }();
    return image.get();
}

// The picture of the benchmark's kind argument; null (and the benchmark skipped) when it cannot be
// made.
InfraredImage* pictureOfKind(benchmark::State& state)
{
    InfraredImage* image = state.range(0) == 1 ? gridPicture() : radiometricPicture();
    if (!image)
        state.SkipWithError("the picture cannot be made");
    return image;
}

void objectStatistics(benchmark::State& state, qint64 id)
{
    InfraredImage* image = pictureOfKind(state);
    IMAGE_MEASURE_TEMP_PARAM result;
    for (auto _ : state) {
        if (!image || !image->getAnalyserTemperature(id, result))
            state.SkipWithError("no result");
        benchmark::DoNotOptimize(result);
    }
}

void AnalyserTemperatureFullPolygon(benchmark::State& state)
{
    objectStatistics(state, kPolygon);
}
BENCHMARK(AnalyserTemperatureFullPolygon)->ArgName("kind")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void AnalyserTemperatureRectangle(benchmark::State& state)
{
    objectStatistics(state, kRectangle);
}
BENCHMARK(AnalyserTemperatureRectangle)->ArgName("kind")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void HistogramFullRectangle(benchmark::State& state)
{
    InfraredImage* image = pictureOfKind(state);
    for (auto _ : state) {
        QList<QPointF> points;
        if (!image || !image->getHistogram(kFullRectangle, false, points))
            state.SkipWithError("no histogram");
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(HistogramFullRectangle)->ArgName("kind")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void IsothermType4(benchmark::State& state)
{
    InfraredImage* image = pictureOfKind(state);
    if (!image)
        return;
    const IMAGE_MEASURE_TEMP_PARAM statistics = image->getMeasureTempParam();
    IMAGE_ISO_PARAM iso;
    iso.isoType = 4;
    iso.upperTemperature = statistics.maxTemperature - 5.0f;
    iso.lowerTemperature = statistics.minTemperature + 5.0f;
    iso.red = 255;
    iso.secondBlue = 255;
    for (auto _ : state) {
        image->setIsoParam(iso);
        benchmark::DoNotOptimize(image->getIsoAvgValue1());
    }
}
BENCHMARK(IsothermType4)->ArgName("kind")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// A protobuf-kind picture with four 5000-entry curve segments and a few thousand distinct raw values.
void ModuleTemperatureMatrix(benchmark::State& state)
{
    InfraredImage image;
    InfraredImageTestAccess::open(image, 0, kWidth, kHeight);
    for (int pixel = 0; pixel < kWidth * kHeight; ++pixel)
        InfraredImageTestAccess::y16(image).data()[pixel] = qint16(300 + (pixel * 7 + pixel / kWidth * 13) % 4000);
    calorix::picturetest::installModuleState(image, 5000);
    const IMAGE_MEASURE_PARAM measure = image.getMeasureParam();
    for (auto _ : state)
        image.setMeasureParam(measure);
}
BENCHMARK(ModuleTemperatureMatrix)->Unit(benchmark::kMillisecond);

// A grid picture of a module the library corrects, with differing secondary parameters (state 2).
void GridRecalculation(benchmark::State& state)
{
    InfraredImage image;
    std::vector<float> temperatures(size_t(kWidth) * kHeight);
    for (size_t pixel = 0; pixel < temperatures.size(); ++pixel)
        temperatures[pixel] = 15.0f + float((pixel * 7 + pixel / kWidth * 13) % 30000) * 0.001f;
    calorix::picturetest::openGridPicture(image, kWidth, kHeight, temperatures);
    IMAGE_PARAMETERS& parameters = InfraredImageTestAccess::parameters(image);
    parameters.base.deviceTypeName = QString::fromUtf8(calorix::catalogue::models(calorix::ModelList::ModuleGroupA)[0]);
    parameters.secondary.state = 2;
    IMAGE_MEASURE_PARAM secondary = image.getMeasureParam();
    secondary.emissivityPercent = 80;
    secondary.distanceDecimetres = 50;
    for (auto _ : state)
        image.setMeasureParam(secondary);
}
BENCHMARK(GridRecalculation)->Unit(benchmark::kMillisecond);

} // namespace
