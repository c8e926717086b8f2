// Both IR frame codecs on camera-like frames: a smooth scene with sensor noise that changes a
// little from frame to frame.
#include "calorix/irvideo/IrDeltaBlockCodec.h"
#include "calorix/irvideo/IrOffsetBlockCodec.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace calorix::irvideo;

namespace {

// The fixed seed gives the same frames on every run, so results can be compared. Each frame is one
// row-major block of width times height values.
std::vector<std::vector<int16_t>> cameraFrames(int width, int height, int count)
{
    std::mt19937 random(5);
    std::vector<std::vector<int16_t>> frames(size_t(count), std::vector<int16_t>(size_t(width) * size_t(height)));
    for (int index = 0; index < count; ++index) {
        for (int y = 0; y < height; ++y) {
            // Two ramps plus noise of -4 to 4: x 10, index 2 and y 8 give 7000 + 4 + 2, so 7002 to
            // 7010. Each step of index moves the horizontal ramp by one column, which raises one
            // column in three by one. Even at 1280 x 1025 the values stay below 7700, well inside
            // int16_t.
            for (int x = 0; x < width; ++x)
                frames[size_t(index)][size_t(y) * size_t(width) + size_t(x)] =
                    int16_t(7000 + (x + index) / 3 + y / 4 + int(random() % 9) - 4);
        }
    }
    return frames;
}

// state.range: width, height (parameter row included).
void DeltaEncode(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const auto frames = cameraFrames(width, height, 8);
    // Made once outside the timed loop, so only encoding is measured and the encoder carries its
    // state from frame to frame.
    auto encoder = IrDeltaBlockEncoder::create(width, height);
    size_t index = 0;
    for (auto _ : state) {
        const uint8_t* output = nullptr;
        DeltaFrameKind kind;
        // The eight frames are used in a ring: after frame 7 comes frame 0, where the ramp jumps
        // back by two or three.
        const auto& frame = frames[index++ % frames.size()];
        benchmark::DoNotOptimize(encoder->encode(frame.data(), frame.size(), false, output, kind));
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(DeltaEncode)->Args({640, 513})->Args({1280, 1025});

void DeltaDecode(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const auto frames = cameraFrames(width, height, 24);
    auto encoder = IrDeltaBlockEncoder::create(width, height);
    std::vector<std::vector<uint8_t>> payloads;
    for (const auto& frame : frames) {
        const uint8_t* output = nullptr;
        DeltaFrameKind kind;
        // One encoder takes the frames in order, and the timed loop below hands the payloads to
        // one decoder in that same order.
        const int64_t length = encoder->encode(frame.data(), frame.size(), false, output, kind);
        // Copied at once, since the encoder sets the pointer and is used again for the next frame.
        payloads.emplace_back(output, output + length);
    }
    IrDeltaBlockDecoder decoder;
    std::vector<int16_t> values(size_t(width) * size_t(height));
    size_t index = 0;
    for (auto _ : state) {
        const auto& payload = payloads[index++ % payloads.size()];
        benchmark::DoNotOptimize(decoder.decode(payload.data(), payload.size(), values.data(), values.size()));
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(DeltaDecode)->Args({640, 513})->Args({1280, 1025});

// state.range: width, picture height; one parameter row before the picture.
void OffsetEncode(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    // The extra row is the parameter row: 640 x 512 needs 513 rows, while the encoder is given the
    // picture height alone.
    const auto frames = cameraFrames(width, height + 1, 8);
    auto encoder = IrOffsetBlockEncoder::create(width, height, 1, 1);
    size_t index = 0;
    for (auto _ : state) {
        const uint8_t* output = nullptr;
        const auto& frame = frames[index++ % frames.size()];
        benchmark::DoNotOptimize(encoder->encode(frame.data(), frame.size(), output));
    }
    // One item is one frame, so the reported rate is frames per second.
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(OffsetEncode)->Args({640, 512})->Args({1280, 1024});

void OffsetDecode(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const auto frames = cameraFrames(width, height + 1, 8);
    auto encoder = IrOffsetBlockEncoder::create(width, height, 1, 1);
    std::vector<std::vector<uint8_t>> payloads;
    for (const auto& frame : frames) {
        const uint8_t* output = nullptr;
        const int64_t length = encoder->encode(frame.data(), frame.size(), output);
        payloads.emplace_back(output, output + length);
    }
    IrOffsetBlockDecoder decoder;
    // Room for the parameter row as well as the picture: 640 x 513 is 328320 values.
    std::vector<int16_t> values(size_t(width) * size_t(height + 1));
    size_t index = 0;
    for (auto _ : state) {
        const auto& payload = payloads[index++ % payloads.size()];
        // Called for every payload, inside the timing, because it yields the data length that
        // decode needs. The data itself starts kOffsetHeaderLength bytes into the payload.
        const int64_t dataLength = decoder.initialise(payload.data(), payload.size());
        benchmark::DoNotOptimize(
            decoder.decode(payload.data() + kOffsetHeaderLength, uint64_t(dataLength), values.data(), values.size()));
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(OffsetDecode)->Args({640, 512})->Args({1280, 1024});

} // namespace
