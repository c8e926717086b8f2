// The camera library's per-frame work on a 640 x 512 camera: the temperatures of a whole frame
// (families K and A, through the store's raw -> temperature table rebuilt per refresh, and value
// by value), and the decoding of an HTTP frame without the network (every camera request fails
// at once), the snapshot block with its frame statistics; and the recolouring of a 1280 x 1024
// visual picture through a custom palette.

#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/CameraDevice.h"
#include "calorix/livestream/CustomPaletteMapper.h"
#include "calorix/livestream/MeasureParams.h"
#include "calorix/testsupport/CameraFrames.h"
#include "calorix/thermo/FrameTemperatures.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using namespace calorix;
using namespace calorix::livestream;

constexpr int kWidth = 640;
constexpr int kHeight = 512;

// The first row listed for the family supplies the model; a family with no row gives an empty
// text.
const char* modelOf(MeasureFamily family)
{
    for (const FamilyRow& row : catalogue::familyRows(FamilyTable::LiveStream)) {
        if (row.family == family)
            return row.model;
    }
    return "";
}

// A warm gradient with a hot spot: raw values spanning about 6000 steps.
std::vector<int16_t> scene()
{
    // The values run from 3000 in the top left corner to about 8400 at the spot, where 3000 + 1200
    // + 200 + 4000 meet at x 400, y 200. All of them lie below the 16384 entries of risingCurve.
    std::vector<int16_t> frame(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double spot = 4000.0 * std::exp(-((x - 400.0) * (x - 400.0) + (y - 200.0) * (y - 200.0)) / 5000.0);
            frame[static_cast<size_t>(y * kWidth + x)] = static_cast<int16_t>(3000 + x * 3 + y + spot);
        }
    }
    return frame;
}

// The integer division makes entries rise in pairs: 0 and 1 hold -400, 2 and 3 hold -399, and the
// last one holds 7791.
std::vector<int16_t> risingCurve()
{
    std::vector<int16_t> curve(16384);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = static_cast<int16_t>(-400 + static_cast<int>(i) / 2);
    return curve;
}

// Puts into the store what the temperature benchmarks need: header, measure block, curve and
// frame. The size stands in both the header and the block, and both have to agree with the 640 x
// 512 values of scene.
void loadStore(MeasureParams& params, MeasureFamily family)
{
    DeviceHeaderBlock header;
    // The model text must end before offset 20, where the width is stored next.
    std::memcpy(header.bytes, modelOf(family), std::strlen(modelOf(family)));
    header.setInt32At(20, kWidth);
    header.setInt32At(24, kHeight);
    params.setDeviceHeader(header);
    thermo::MeasureParamBlock block = thermo::MeasureParamBlock::withDefaults();
    block.words[BlockWord::Width] = kWidth;
    block.words[BlockWord::Height] = kHeight;
    // Whole numbers in scaled units: 95 is an emissivity of 0.95, 20 a distance of 2.0 and 250 a
    // reflected temperature of 25.0.
    block.words[BlockWord::Emissivity] = 95;
    block.words[BlockWord::Humidity] = 60;
    block.words[BlockWord::Distance] = 20;
    block.words[BlockWord::Reflected] = 250;
    block.words[BlockWord::GainCoefficient] = 78;
    block.words[BlockWord::EmissivityMode] = 1;
    params.setMeasureBlock(block);
    const std::vector<int16_t> curve = risingCurve();
    params.setCurve(curve.data(), static_cast<int>(curve.size()));
    const std::vector<int16_t> frame = scene();
    params.setY16(frame.data(), static_cast<int>(frame.size()));
}

// Argument: 0 family A, 1 family K, 2 family M (the live stream's own conversion).
MeasureFamily familyArgument(const benchmark::State& state)
{
    switch (state.range(0)) {
    case 1:
        return MeasureFamily::SeriesK;
    case 2:
        return MeasureFamily::SeriesM;
    default:
        return MeasureFamily::SeriesA;
    }
}

void FrameTemperaturesThroughTheTable(benchmark::State& state)
{
    setDebugSink([](const std::string&) {});
    MeasureParams params;
    loadStore(params, familyArgument(state));
    std::vector<float> out(static_cast<size_t>(kWidth) * kHeight);
    for (auto _ : state) {
        // A new frame: the parameters are refreshed and the table is built again.
        params.refreshMeasure();
        params.frameTemperature(out.data(), -1.0f, -1.0f, -1, -1000.0f);
        benchmark::DoNotOptimize(out.data());
    }
    // Takes the discarding sink out again, so that it does not outlast this benchmark.
    setDebugSink({});
}
BENCHMARK(FrameTemperaturesThroughTheTable)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The counterpart of FrameTemperaturesThroughTheTable on the same store and families. The refresh
// happens once before the loop and convertFrame is called directly, so the difference between the
// two shows what the table costs or saves.
void FrameTemperaturesValueByValue(benchmark::State& state)
{
    setDebugSink([](const std::string&) {});
    MeasureParams params;
    loadStore(params, familyArgument(state));
    params.refreshMeasure();
    std::vector<float> out(static_cast<size_t>(kWidth) * kHeight);
    // The same conditions loadStore put into the block, here in plain units: 0.95 for 95, 2.0 for
    // 20 and 60 for 60.
    const thermo::ConversionParams conversion{0.95f, 2.0f, 60, -1000.0f};
    for (auto _ : state) {
        thermo::convertFrame(*params.measure(), params.y16().data(), params.y16().size(), conversion, out.data(),
                             nullptr);
        benchmark::DoNotOptimize(out.data());
    }
    setDebugSink({});
}
BENCHMARK(FrameTemperaturesValueByValue)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void HttpFrameDecoding(benchmark::State& state)
{
    setDebugSink([](const std::string&) {});
    const char* model = catalogue::models(ModelList::LiveHttp)[0];
    CameraDevice device("no camera", nullptr, model);
    BaseMeasureHeader header;
    header.cameraName = model;
    header.videoFps = 25;
    header.videoWidth = kWidth;
    header.videoHeight = kHeight;
    // No camera answers, so the size and rate that describe its frames are supplied by hand before
    // the first frame is parsed.
    device.httpApi().setBaseMeasure(header, {}, {});
    const std::vector<uint8_t> frame =
        testsupport::CameraFrameBuilder().setRangeAndGear(0, 1).http(kWidth, kHeight, scene());
    std::vector<uint8_t> copy = frame;
    RawFrameLayout layout;
    // One parse ahead of the loop keeps any work done only for a first frame out of the time.
    device.parseFrame(copy.data(), copy.size(), layout);
    for (auto _ : state) {
        // parseFrame gets a writable buffer, so each pass starts from the untouched bytes. The
        // sizes are equal, so the assignment reuses the memory, but copying the frame does count
        // in the time.
        copy = frame;
        benchmark::DoNotOptimize(device.parseFrame(copy.data(), copy.size(), layout));
    }
    setDebugSink({});
}
BENCHMARK(HttpFrameDecoding)->Unit(benchmark::kMicrosecond);

void SnapshotStatistics(benchmark::State& state)
{
    setDebugSink([](const std::string&) {});
    const char* model = catalogue::models(ModelList::LiveHttp)[0];
    CameraDevice device("no camera", nullptr, model);
    device.httpApi().setBaseMeasure({model, 25, kWidth, kHeight}, {}, {});
    std::vector<uint8_t> frame = testsupport::CameraFrameBuilder().http(kWidth, kHeight, scene());
    RawFrameLayout layout;
    // The device receives its picture through parseFrame, as it would from a camera, and the curve
    // is added afterwards. Both must be in place before the loop, which times only
    // buildSnapshotParams.
    device.parseFrame(frame.data(), frame.size(), layout);
    const std::vector<int16_t> curve = risingCurve();
    device.measureParams().setCurve(curve.data(), static_cast<int>(curve.size()));
    for (auto _ : state)
        benchmark::DoNotOptimize(device.buildSnapshotParams());
    setDebugSink({});
}
BENCHMARK(SnapshotStatistics)->Unit(benchmark::kMillisecond);

void CustomPaletteMapping(benchmark::State& state)
{
    constexpr int width = 1280;
    constexpr int height = 1024;
    std::vector<uint8_t> luma(static_cast<size_t>(width) * height);
    // Neighbouring pixels differ by at most one level, 7 levels in 13 pixels, and the cast wraps
    // at 256, so every entry of the table is reached.
    for (size_t i = 0; i < luma.size(); ++i)
        luma[i] = static_cast<uint8_t>(i * 7 / 13);
    std::vector<uint8_t> table(256);
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint8_t>(255 - i);
    CustomPaletteMapper mapper;
    // One inverted table serves all three channels: level 0 maps to 255 and 255 to 0.
    mapper.setTables(table.data(), table.data(), table.data(), 256);
    for (auto _ : state) {
        // Set up afresh in each pass, so pointers that apply may have replaced do not carry over.
        // Only the luma plane is given; the other two are null.
        uint8_t* planes[3] = {luma.data(), nullptr, nullptr};
        mapper.apply(width, height, width, planes);
        benchmark::DoNotOptimize(planes[0]);
    }
}
BENCHMARK(CustomPaletteMapping)->Unit(benchmark::kMillisecond);

} // namespace
