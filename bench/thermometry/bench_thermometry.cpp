// Temperature matrices of a 640 x 512 frame, families C and K in both emissivity modes (K's
// emissivity always goes through the table): through the export (with its per-load lookup table,
// cached or rebuilt per frame) and value by value; beside them the floor, a plain loop reading
// each raw value through a float table of 65,536 entries. MatrixCachedOverFloor alternates the
// cached export and the floor frame by frame and reports their ratio, which a busy machine
// disturbs far less than the two times apart.

#include "OrvelThermometry.h"
#include "ParamRepacking.h"

#include "calorix/common/InfraredParams.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/FrameTemperatures.h"
#include "calorix/thermo/MeasureFactory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;

// Benchmark arguments: the emissivity mode (word 130) and the family, 0 for C, 1 for K.
const char* benchModel(const benchmark::State& state)
{
    const calorix::MeasureFamily family =
        state.range(1) != 0 ? calorix::MeasureFamily::SeriesK : calorix::MeasureFamily::SeriesC;
    for (const calorix::FamilyRow& row : calorix::catalogue::familyRows(calorix::FamilyTable::Thermometry)) {
        if (row.family == family)
            return row.model;
    }
    return "";
}

// A scene: a warm gradient with a hot spot, raw values spanning about 6000 steps.
struct Scene {
    std::vector<int16_t> frame;
    std::vector<int16_t> curve;
    calorix::InfraredImageParam param;

    explicit Scene(bool isTableMode)
    {
        frame.resize(static_cast<size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const double spot =
                    4000.0 * std::exp(-((x - 400.0) * (x - 400.0) + (y - 200.0) * (y - 200.0)) / 5000.0);
                frame[static_cast<size_t>(y * kWidth + x)] = static_cast<int16_t>(3000 + x * 3 + y + spot);
            }
        }
        curve.resize(16384);
        for (size_t i = 0; i < curve.size(); ++i)
            curve[i] = static_cast<int16_t>(-400 + static_cast<int>(i) / 2);
        calorix::initImageParam(param);
        param.attribute.width = kWidth;
        param.attribute.height = kHeight;
        param.measure.emissivityHundredths = 95;
        param.measure.curveMode = isTableMode ? 1 : 0;
        param.measure.distanceTenths = 20;
        param.measure.humidityPercent = 60;
        param.measure.reflectedTenths = 215;
        param.extra.calibrationWord13 = 78;
        param.extra.currentShutterTempTenths = -401;
        param.extra.calibrationWord20 = 40;
        param.extra.calibrationWords24To26[0] = 260;
        param.extra.calibrationWords24To26[2] = 200;
        param.extra.calibrationWord23 = 37;
        param.measureData.y16 = frame.data();
        param.measureData.y16Count = static_cast<int32_t>(frame.size());
        param.measureData.curve = curve.data();
        param.measureData.curveCount = static_cast<int32_t>(curve.size());
    }
};

void setLabels(benchmark::State& state)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kWidth * kHeight);
}

// Repeated matrices of one load: the table is built once and then only looked up.
void MatrixCachedTable(benchmark::State& state)
{
    Scene scene(state.range(0) != 0);
    const uint64_t handle = OpenThermometry(benchModel(state), ImageFormatExif);
    SetThermometryInfo(handle, &scene.param);
    std::vector<float> out(scene.frame.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetTemperatureMatrix(handle, out.data()));
        benchmark::ClobberMemory();
    }
    CloseThermometry(handle);
    setLabels(state);
}

// The floor of a whole-frame conversion: one plain lookup a pixel in a table of every 16-bit value
// (filled with the export's own answers, so both write the same matrix).
struct Floor {
    std::vector<float> table = std::vector<float>(65536, -1000.0f);
    std::vector<float> viaExport;

    Floor(uint64_t handle, const std::vector<int16_t>& frame) : viaExport(frame.size())
    {
        GetTemperatureMatrix(handle, viaExport.data());
        for (size_t i = 0; i < frame.size(); ++i)
            table[static_cast<uint16_t>(frame[i])] = viaExport[i];
    }

    void convert(const std::vector<int16_t>& frame, std::vector<float>& out) const
    {
        const int16_t* raw = frame.data();
        const float* temperatures = table.data();
        float* cells = out.data();
        for (size_t i = 0; i < frame.size(); ++i)
            cells[i] = temperatures[static_cast<uint16_t>(raw[i])];
        benchmark::DoNotOptimize(cells);
        benchmark::ClobberMemory();
    }
};

void MatrixFloorGather(benchmark::State& state)
{
    Scene scene(state.range(0) != 0);
    const uint64_t handle = OpenThermometry(benchModel(state), ImageFormatExif);
    SetThermometryInfo(handle, &scene.param);
    const Floor floor(handle, scene.frame);
    CloseThermometry(handle);
    std::vector<float> out(scene.frame.size());
    for (auto _ : state)
        floor.convert(scene.frame, out);
    if (out != floor.viaExport)
        state.SkipWithError("the floor and the export disagree");
    setLabels(state);
}

// The cached export and the floor in turns, each frame timed; counters: both means and their ratio.
void MatrixCachedOverFloor(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Scene scene(state.range(0) != 0);
    const uint64_t handle = OpenThermometry(benchModel(state), ImageFormatExif);
    SetThermometryInfo(handle, &scene.param);
    const Floor floor(handle, scene.frame);
    std::vector<float> viaEngine(scene.frame.size());
    std::vector<float> viaFloor(scene.frame.size());
    Clock::duration engineTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(GetTemperatureMatrix(handle, viaEngine.data()));
        benchmark::ClobberMemory();
        const Clock::time_point middle = Clock::now();
        floor.convert(scene.frame, viaFloor);
        floorTime += Clock::now() - middle;
        engineTime += middle - start;
    }
    CloseThermometry(handle);
    if (viaEngine != viaFloor)
        state.SkipWithError("the export and the floor disagree");
    const auto milliseconds = [&](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters["engine_ms"] = milliseconds(engineTime);
    state.counters["floor_ms"] = milliseconds(floorTime);
    state.counters["engine_over_floor"] = milliseconds(engineTime) / milliseconds(floorTime);
}

// A video's pace: every frame is a new load, so each matrix builds its table again.
void MatrixReloadEachFrame(benchmark::State& state)
{
    Scene scene(state.range(0) != 0);
    const uint64_t handle = OpenThermometry(benchModel(state), ImageFormatNone);
    std::vector<float> out(scene.frame.size());
    for (auto _ : state) {
        SetThermometryInfo(handle, &scene.param);
        benchmark::DoNotOptimize(GetTemperatureMatrix(handle, out.data()));
        benchmark::ClobberMemory();
    }
    CloseThermometry(handle);
    setLabels(state);
}

// The family's conversion value by value, as without a table.
void MatrixValueByValue(benchmark::State& state)
{
    Scene scene(state.range(0) != 0);
    std::unique_ptr<calorix::thermo::baseMeasure> measure = calorix::thermo::createMeasure(benchModel(state), 0);
    const uint64_t handle = OpenThermometry(benchModel(state), ImageFormatExif);
    SetThermometryInfo(handle, &scene.param);
    calorix::thermometry::loadImageParams(*measure, scene.param); // the export's own load
    const calorix::thermo::ConversionParams params{0.95f, 2.0f, 60, 21.5f};
    std::vector<float> out(scene.frame.size());
    for (auto _ : state) {
        calorix::thermo::convertFrame(*measure, scene.frame.data(), scene.frame.size(), params, out.data(), nullptr);
        benchmark::ClobberMemory();
    }
    // Both paths must agree, or the figures compare different work.
    std::vector<float> viaExport(scene.frame.size());
    GetTemperatureMatrix(handle, viaExport.data());
    if (viaExport != out)
        state.SkipWithError("the export and the value-by-value path disagree");
    CloseThermometry(handle);
    setLabels(state);
}

void familyArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"tableMode", "familyK"})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(MatrixCachedOverFloor)->Apply(familyArguments);
BENCHMARK(MatrixFloorGather)->Apply(familyArguments);
BENCHMARK(MatrixCachedTable)->Apply(familyArguments);
BENCHMARK(MatrixReloadEachFrame)->Apply(familyArguments);
BENCHMARK(MatrixValueByValue)->Apply(familyArguments);

} // namespace
