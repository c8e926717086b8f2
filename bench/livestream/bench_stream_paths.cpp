// The camera session's per-frame work without the network: a decoded visual picture turned into
// the callbacks' unpadded planar and BGR records (640 x 512 and 1280 x 1024, rows padded as a
// decoder leaves them), the raw stream cut into frames, and raw frames written to a record file.

#include "PictureOutput.h"
#include "RawIrRecorder.h"
#include "Y16PacketAssembler.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/LiveBlocks.h"
#include "calorix/testsupport/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

using namespace calorix;
using namespace calorix::livestream;

void pictureRecords(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    AVFrame* picture = av_frame_alloc();
    picture->format = AV_PIX_FMT_YUV420P;
    // Rows 64 bytes longer than the picture, as a decoder may leave them: the planes are copied compact.
    picture->width = width + 64;
    picture->height = height;
    av_frame_get_buffer(picture, 64);
    picture->width = width;
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? height : height / 2;
        std::memset(picture->data[plane], plane == 0 ? 90 : 128, static_cast<size_t>(picture->linesize[plane]) * rows);
    }
    PictureOutput output;
    LiveVideoStreamYUVCallBack yuv{};
    LiveVideoStreamRGBCallBack rgb{};
    for (auto _ : state) {
        output.fillYuv(picture, yuv);
        output.fillRgb(picture, rgb);
        benchmark::DoNotOptimize(rgb.pixels);
    }
    av_frame_free(&picture);
}
BENCHMARK(pictureRecords)->Args({640, 512})->Args({1280, 1024})->Unit(benchmark::kMillisecond);

// A raw stream of 640 x 512 frames with their header row, in packets of 1400 bytes.
void rawCutting(benchmark::State& state)
{
    const size_t frameBytes = static_cast<size_t>(641) * 640 * 2;
    std::vector<uint8_t> stream(frameBytes * 8);
    for (size_t i = 0; i < stream.size(); ++i)
        stream[i] = static_cast<uint8_t>(i % 0x50);
    for (size_t frame = 0; frame < 8; ++frame) {
        stream[frame * frameBytes] = 0x55;
        stream[frame * frameBytes + 1] = 0xAA;
    }
    size_t frames = 0;
    Y16PacketAssembler assembler([&frames](std::vector<uint8_t>&) { ++frames; });
    for (auto _ : state) {
        for (size_t at = 0; at < stream.size(); at += 1400)
            assembler.addPacket(stream.data() + at, std::min<size_t>(1400, stream.size() - at));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(rawCutting);

void rawRecordFrames(benchmark::State& state)
{
    setDebugSink([](const std::string&) {});
    testsupport::TempDir folder;
    DeviceHeaderBlock header;
    const char* model = catalogue::models(ModelList::LiveHttp)[0];
    std::memcpy(header.bytes, model, std::strlen(model));
    header.setInt32At(20, 640);
    header.setInt32At(24, 512);
    thermo::MeasureParamBlock block{};
    block.words[BlockWord::Width] = 640;
    block.words[BlockWord::Height] = 512;
    const std::vector<int16_t> y16(640 * 512, 2000);
    RawIrRecorder recorder;
    recorder.open(folder.filePath("bench.irov"), header);
    for (auto _ : state) {
        recorder.writeFrame(nullptr, 0, y16.data(), static_cast<int>(y16.size()), nullptr, 0, block,
                            DetectorParamBlock(), ::RecordFrameGpsBlock());
    }
    recorder.finish();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(y16.size() * 2));
    setDebugSink({});
}
BENCHMARK(rawRecordFrames)->Unit(benchmark::kMillisecond);

} // namespace
