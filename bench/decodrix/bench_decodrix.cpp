// Decodrix playing a 640 x 480 H.264 MP4 as fast as its frames are taken, with the process held on
// one core: "realtime" is seconds of video decoded per second (4 or more is the goal).
#include "Decodrix.h"
#include "calorix/testsupport/MediaFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <benchmark/benchmark.h>

#include <sched.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFrameRate = 25;
constexpr int kFrames = 250;

void DecodrixPlays640x480OnOneCore(benchmark::State& state)
{
    calorix::testsupport::quietMediaLogs();
    // The decode thread inherits the affinity of the thread that starts it.
    cpu_set_t oneCore;
    CPU_ZERO(&oneCore);
    CPU_SET(sched_getcpu(), &oneCore);
    if (sched_setaffinity(0, sizeof(oneCore), &oneCore) != 0) {
        state.SkipWithError("cannot hold the benchmark on one core");
        return;
    }
    calorix::testsupport::TempDir dir;
    calorix::testsupport::H264UnitMaker maker(kWidth, kHeight, kFrameRate);
    std::vector<calorix::testsupport::MediaBytes> units;
    for (int i = 0; i < kFrames; ++i)
        units.push_back(maker.next(i % 50 == 0));
    const std::string path = dir.filePath("vga.mp4");
    if (!calorix::testsupport::writeH264File(path, "mp4", units, kWidth, kHeight, kFrameRate)) {
        state.SkipWithError("cannot write the video");
        return;
    }

    int64_t frames = 0;
    for (auto _ : state) {
        decodrix::Decodrix decoder;
        decodrix::DecoderSettingsBase settings;
        settings.path = path;
        if (!decoder.initDecoder(settings) || !decoder.start()) {
            state.SkipWithError("cannot open the video");
            return;
        }
        while (decoder.waitForNextFrame(std::chrono::seconds(30))) {
            benchmark::DoNotOptimize(decoder.nextFrame());
            ++frames;
        }
        if (decoder.state() != decodrix::DecodeState::Ended) {
            state.SkipWithError("playback did not end");
            return;
        }
    }
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["realtime"] = benchmark::Counter(double(frames) / kFrameRate, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(DecodrixPlays640x480OnOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();
