// The per-frame work of the video library on 640 x 512 frames: a point query on a new frame (the
// engine reloads) and on the same frame, the whole temperature matrix, the gray mapping, and the
// live stream's assembly, checksum, decoding and row of one frame.
#include "IRVideoBase.h"
#include "LiveInfraredFrames.h"
#include "OrvelThermometry.h"
#include "calorix/testsupport/NewestLineIrScript.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace calorix::videoanalysis;

namespace {

// Both sizes feed the source's attribute block, its frame buffer, the output buffers and the live
// script, 327,680 pixels in all; the queried point 320, 256 has to stay inside them.
constexpr int kWidth = 640;
constexpr int kHeight = 512;

// A video source held in memory: the constructor sets the description, blocks and curve and opens
// the engine once, and the benchmarks then reach that engine through withLoadedFrame. There is no
// stream behind it, so opening, pausing and resuming just return 0.
class BenchSource : public IRVideoBase {
public:
    BenchSource()
    {
        changeStreamDescription([](StreamDescription& stream) { stream.modelName = "QTN-01"; });
        changeBlocks([](calorix::InfraredVideoParam& blocks) {
            blocks.attribute.width = kWidth;
            blocks.attribute.height = kHeight;
            blocks.measure.emissivityHundredths = 95;
            blocks.measure.distanceTenths = 20;
        });
        // The curve rises by one every 8 entries, from -200 at index 0 to 1847 at index 16383
        // (16383 / 8 = 2047).
        std::vector<int16_t> curve(16384);
        for (size_t index = 0; index < curve.size(); ++index)
            curve[index] = int16_t(-200 + int(index) / 8);
        setCurve(curve.data(), int64_t(curve.size()));
        openThermometry();
        // A first frame is set here so that benchmarks which never call nextFrame still have one
        // to query. m_frame is already allocated, since member initialisers run before this body.
        nextFrame();
    }
    int32_t open(const char*) override { return 0; }
    void close() override {}
    int32_t pause() override { return 0; }
    int32_t resume() override { return 0; }
    void nextFrame() override
    {
        // Counting up first shifts every pixel by one from the frame before: position 0 holds 3001
        // in the first frame and 3002 in the second.
        ++m_index;
        for (size_t position = 0; position < m_frame.size(); ++position)
            m_frame[position] = int16_t(3000 + int(position % 1000) + m_index);
        setRawFrame(m_frame.data(), int64_t(m_frame.size()));
    }
    // The reference stays valid across frames, but nextFrame overwrites the values behind it in
    // place.
    const std::vector<int16_t>& frame() const { return m_frame; }

private:
    std::vector<int16_t> m_frame = std::vector<int16_t>(size_t(kWidth) * kHeight);
    int m_index = 0;
};

void pointQueryOnNewFrame(benchmark::State& state)
{
    BenchSource source;
    for (auto _ : state) {
        // Refilling the frame is kept off the clock, leaving the query and the reload it causes.
        state.PauseTiming();
        source.nextFrame();
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            source.withLoadedFrame([](uint64_t engine) { return GetTemperatureByPoint(engine, 320, 256); }));
    }
}
BENCHMARK(pointQueryOnNewFrame)->Unit(benchmark::kMillisecond);

void pointQueryOnSameFrame(benchmark::State& state)
{
    // Only the constructor's frame is used, so no pass after the first meets new pixels.
    BenchSource source;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            source.withLoadedFrame([](uint64_t engine) { return GetTemperatureByPoint(engine, 320, 256); }));
    }
}
BENCHMARK(pointQueryOnSameFrame)->Unit(benchmark::kMicrosecond);

void temperatureMatrix(benchmark::State& state)
{
    BenchSource source;
    std::vector<float> matrix(size_t(kWidth) * kHeight);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            source.withLoadedFrame([&](uint64_t engine) { return GetTemperatureMatrix(engine, matrix.data()); }));
    }
}
BENCHMARK(temperatureMatrix)->Unit(benchmark::kMillisecond);

void grayMapping(benchmark::State& state)
{
    BenchSource source;
    std::vector<uint8_t> gray(size_t(kWidth) * kHeight);
    for (auto _ : state) {
        // Reset in each pass, so no call starts from the range left by the one before.
        float maxTemp = 0;
        float minTemp = 0;
        benchmark::DoNotOptimize(source.withLoadedFrame([&](uint64_t engine) {
            return ImageMappingByY16(engine, source.frame().data(), gray.data(), &maxTemp, &minTemp, true);
        }));
    }
}
BENCHMARK(grayMapping)->Unit(benchmark::kMillisecond);

void liveFrameAssemblyAndDecoding(benchmark::State& state)
{
    calorix::testsupport::NewestLineIrScript script(kWidth, kHeight);
    script.addFrame(0, {{131, 95}, {21, 1}});
    // Packets are built once, outside the timing, and replayed in each pass through the same
    // assembler and decoder.
    const auto packets = script.script().packets();
    LiveFrameAssembler assembler;
    LiveFrameDecoder decoder;
    for (auto _ : state) {
        for (const auto& packet : packets) {
            // Decoding waits until feed reports true; packets before that add only assembly work.
            if (!assembler.feed(packet.bytes.data(), packet.bytes.size()))
                continue;
            const int64_t decoded = decoder.decode(assembler.payload());
            benchmark::DoNotOptimize(readLiveParameterRow(decoder.values(), decoded, int64_t(kWidth) * kHeight));
        }
    }
}
BENCHMARK(liveFrameAssemblyAndDecoding)->Unit(benchmark::kMillisecond);

} // namespace
