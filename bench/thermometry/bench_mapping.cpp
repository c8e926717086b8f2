// The gray mappings of a 640 x 512 frame (the percent cut of ImageMapping and the frame engine of
// ImageMappingByY16, automatic and with manual ranges, and the centred curve of a model of neither
// list, automatic and with a manual range inside and around the frame's) and the temperature
// matrix of a 256 x 192 protobuf picture with module curves of 2000 entries, through the export and
// value by value.

#include "OrvelThermometry.h"
#include "ParamRepacking.h"

#include "calorix/common/InfraredParams.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/FrameTemperatures.h"
#include "calorix/thermo/MeasureFactory.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A warm gradient with a hot spot and a little noise; raw values span about 6000 steps.
std::vector<int16_t> sceneFrame(int width, int height)
{
    std::vector<int16_t> frame(static_cast<size_t>(width) * static_cast<size_t>(height));
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const double dx = x - width * 0.6;
            const double dy = y - height * 0.4;
            const double spot = 4000.0 * std::exp(-(dx * dx + dy * dy) / (width * 8.0));
            frame[static_cast<size_t>(y) * width + x] =
                static_cast<int16_t>(3000 + x * 3 + y + spot + static_cast<int>((noise >> 16) % 7));
        }
    }
    return frame;
}

struct Picture {
    std::vector<int16_t> frame;
    std::vector<int16_t> curve;
    calorix::InfraredImageParam param;

    Picture(int width, int height, std::vector<int16_t> curveValues)
        : frame(sceneFrame(width, height)), curve(std::move(curveValues))
    {
        calorix::initImageParam(param);
        param.attribute.width = width;
        param.attribute.height = height;
        param.measure.emissivityHundredths = 95;
        param.measure.distanceTenths = 20;
        param.measure.humidityPercent = 60;
        param.measure.reflectedTenths = 215;
        param.extra.calibrationWord13 = 78;
        param.extra.currentShutterTempTenths = -401;
        param.measureData.y16 = frame.data();
        param.measureData.y16Count = static_cast<int32_t>(frame.size());
        param.measureData.curve = curve.data();
        param.measureData.curveCount = static_cast<int32_t>(curve.size());
    }
};

std::vector<int16_t> rawCurve()
{
    std::vector<int16_t> curve(16384);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = static_cast<int16_t>(-400 + static_cast<int>(i) / 2);
    return curve;
}

// Four module curves of 2000 entries from 0.0 degrees; raw values of the scene fall inside.
std::vector<int16_t> moduleCurves()
{
    std::vector<int16_t> curves;
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 2000; ++i)
            curves.push_back(static_cast<int16_t>(2000 + 50 * k + 4 * i));
    }
    return curves;
}

void countPixels(benchmark::State& state, int width, int height)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * width * height);
}

const char* frameEngineModel()
{
    return calorix::catalogue::models(calorix::ModelList::MappingFrameEngine)[0];
}

// One automatic mapping of the picture's frame by the given export.
enum class Export { ImageMapping, ImageMappingByY16 };

void mapAutomatically(benchmark::State& state, Export which, uint64_t handle, Picture& picture,
                      std::vector<uint8_t>& gray)
{
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    const int result = which == Export::ImageMapping
                           ? ImageMapping(handle, gray.data(), &maxTemp, &minTemp, true)
                           : ImageMappingByY16(handle, picture.frame.data(), gray.data(), &maxTemp, &minTemp, true);
    if (result != 1)
        state.SkipWithError("the mapping export refused the frame");
    benchmark::DoNotOptimize(gray.data());
}

// Frame after frame on one handle.
void mapOnOneHandle(benchmark::State& state, const char* model, Export which)
{
    Picture picture(640, 512, rawCurve());
    const uint64_t handle = OpenThermometry(model, ImageFormatExif);
    SetThermometryInfo(handle, &picture.param);
    std::vector<uint8_t> gray(picture.frame.size());
    for (auto _ : state)
        mapAutomatically(state, which, handle, picture, gray);
    CloseThermometry(handle);
    countPixels(state, 640, 512);
}

void ImageMappingPercentCut(benchmark::State& state)
{
    mapOnOneHandle(state, "C-bench", Export::ImageMapping); // "C": the percent cut
}

void ImageMappingByY16FrameEngine(benchmark::State& state)
{
    mapOnOneHandle(state, frameEngineModel(), Export::ImageMappingByY16);
}

// A model of neither mapping list: the centred curve (as the newest video line's).
const char* centredModel()
{
    return "QTN-02";
}

// The centred curve frame after frame through ImageMappingByY16 on one handle; state.range(0) picks
// the range: 0 automatic, 1 a manual range inside the frame's, 2 a manual range around it, 3 a
// manual range whose low end lies below the calibration (-40 degrees); state.range(1) and (2) the
// frame's width and height.
void ImageMappingByY16Centred(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(1));
    const int height = static_cast<int>(state.range(2));
    Picture picture(width, height, rawCurve());
    const uint64_t handle = OpenThermometry(centredModel(), ImageFormatNone);
    SetThermometryInfo(handle, &picture.param);
    std::vector<uint8_t> gray(picture.frame.size());
    const bool isAutomatic = state.range(0) == 0;
    // The scene reads from about 113 degrees (raw 3000) up to 386 (640 x 512) or 334 (160 x 120).
    const float highest = state.range(0) == 1 ? 300.0f : 450.0f;
    const float lowest = state.range(0) == 1 ? 200.0f : (state.range(0) == 3 ? -100.0f : 50.0f);
    for (auto _ : state) {
        float maxTemp = highest;
        float minTemp = lowest;
        if (ImageMappingByY16(handle, picture.frame.data(), gray.data(), &maxTemp, &minTemp, isAutomatic) != 1)
            state.SkipWithError("the mapping export refused the frame");
        benchmark::DoNotOptimize(gray.data());
    }
    CloseThermometry(handle);
    countPixels(state, width, height);
}

// The linear curves with a manual range, frame after frame on one handle: the percent cut through
// ImageMapping and the frame engine through ImageMappingByY16, 640 x 512. state.range(0) picks the
// range: 0 inside the frame's, 1 around it, 2 of one temperature (equal ends), 3 reversed, 4 half a
// degree wide (a span the frame engine widens).
void ImageMappingLinearManual(benchmark::State& state, const char* model, Export which)
{
    Picture picture(640, 512, rawCurve());
    const uint64_t handle = OpenThermometry(model, ImageFormatExif);
    SetThermometryInfo(handle, &picture.param);
    std::vector<uint8_t> gray(picture.frame.size());
    const float ends[][2] = {
        {200.0f, 300.0f}, {50.0f, 450.0f}, {250.0f, 250.0f}, {300.0f, 200.0f}, {250.0f, 250.5f},
    };
    const float lowest = ends[state.range(0)][0];
    const float highest = ends[state.range(0)][1];
    for (auto _ : state) {
        float maxTemp = highest;
        float minTemp = lowest;
        const int result = which == Export::ImageMapping ? ImageMapping(handle, gray.data(), &maxTemp, &minTemp, false)
                                                         : ImageMappingByY16(handle, picture.frame.data(), gray.data(),
                                                                             &maxTemp, &minTemp, false);
        if (result != 1)
            state.SkipWithError("the mapping export refused the frame");
        benchmark::DoNotOptimize(gray.data());
    }
    CloseThermometry(handle);
    countPixels(state, 640, 512);
}

void ImageMappingPercentCutManual(benchmark::State& state)
{
    ImageMappingLinearManual(state, "C-bench", Export::ImageMapping);
}

void ImageMappingByY16FrameEngineManual(benchmark::State& state)
{
    ImageMappingLinearManual(state, frameEngineModel(), Export::ImageMappingByY16);
}

// A handle of its own per frame: the engine's buffers are set up for every call.
void ImageMappingByY16FirstFrame(benchmark::State& state)
{
    Picture picture(640, 512, rawCurve());
    std::vector<uint8_t> gray(picture.frame.size());
    for (auto _ : state) {
        const uint64_t handle = OpenThermometry(frameEngineModel(), ImageFormatNone);
        SetThermometryInfo(handle, &picture.param);
        mapAutomatically(state, Export::ImageMappingByY16, handle, picture, gray);
        CloseThermometry(handle);
    }
    countPixels(state, 640, 512);
}

Picture protobufPicture()
{
    Picture picture(256, 192, moduleCurves());
    picture.param.extra.nearGain = 1.0f;
    picture.param.extra.farGain = 1.0f;
    picture.param.extra.lensCorrection = 1;
    picture.param.extra.lowLensCorrFactor = -5.0f;
    picture.param.extra.realTimeLensTempTenths = 310;
    picture.param.extra.currentLensTempTenths = 300;
    return picture;
}

// Each iteration loads the picture again, so the matrix converts every distinct raw value anew.
void ProtobufMatrix(benchmark::State& state)
{
    Picture picture = protobufPicture();
    const uint64_t handle = OpenThermometry("", ImageFormatProtobuf);
    std::vector<float> out(picture.frame.size());
    for (auto _ : state) {
        SetThermometryInfo(handle, &picture.param);
        if (GetTemperatureMatrix(handle, out.data()) != 1 || out[0] <= 0.0f)
            state.SkipWithError("the protobuf matrix was not converted");
        benchmark::ClobberMemory();
    }
    CloseThermometry(handle);
    countPixels(state, 256, 192);
}

// The same matrix with the module routines run for every pixel (four curve searches each), as
// for a frame whose values scatter too widely for a lookup table.
void ProtobufMatrixValueByValue(benchmark::State& state)
{
    Picture picture = protobufPicture();
    std::unique_ptr<calorix::thermo::baseMeasure> measure = calorix::thermo::createMeasure("", ImageFormatProtobuf);
    calorix::thermometry::loadImageParams(*measure, picture.param);
    std::vector<float> out(picture.frame.size());
    for (auto _ : state) {
        calorix::thermo::convertFrame(*measure, picture.frame.data(), picture.frame.size(), {0.95f, 2.0f, 60, 21.5f},
                                      out.data(), nullptr);
        benchmark::ClobberMemory();
    }
    if (out[0] <= 0.0f)
        state.SkipWithError("the protobuf matrix was not converted");
    countPixels(state, 256, 192);
}

BENCHMARK(ImageMappingPercentCut)->Unit(benchmark::kMillisecond);
BENCHMARK(ImageMappingByY16FrameEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(ImageMappingByY16FirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(ImageMappingPercentCutManual)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(ImageMappingByY16FrameEngineManual)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(ImageMappingByY16Centred)
    ->ArgsProduct({{0, 1, 2, 3}, {640}, {512}})
    ->ArgsProduct({{0, 1, 2, 3}, {384}, {288}})
    ->ArgsProduct({{0, 1, 2, 3}, {160}, {120}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ProtobufMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(ProtobufMatrixValueByValue)->Unit(benchmark::kMillisecond);

} // namespace
