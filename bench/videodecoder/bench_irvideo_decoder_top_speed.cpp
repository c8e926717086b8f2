// The whole infrared video decoder at top speed: a recorded 640 x 512 file (pictures, sound and
// offset-coded IR frames) decoded and delivered as fast as it goes. The decoder's private object
// runs on a manual clock, whose waits end at once, so nothing paces it; every picture, sound block
// and IR frame still goes through the callbacks as in playback. cpu_cores is the process's CPU time
// over the wall time of the decodes: how many cores the figure takes (the decoder's frame threads
// use more than one where they have them).
#include "InfraredVideoDecoderPrivate.h"
#include "TestRecording.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/MediaFixtures.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <mutex>

using namespace calorix::irvideo::testing;

namespace {

constexpr int kFrames = 250; // ten seconds at 25 pictures a second

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Counts {
    std::mutex mutex;
    std::condition_variable changed;
    int64_t irFrames = 0;
    int64_t pictures = 0;
    bool endShown = false;
};

OrvelDecoderCallbacks countingCallbacks()
{
    OrvelDecoderCallbacks callbacks;
    callbacks.onDecodedVideo = [](const OrvelVideoFrameData*, void* user) {
        auto* counts = static_cast<Counts*>(user);
        std::lock_guard<std::mutex> lock(counts->mutex);
        ++counts->pictures;
    };
    callbacks.onDecodedIr = [](const OrvelIrFrameData*, void* user) {
        auto* counts = static_cast<Counts*>(user);
        std::lock_guard<std::mutex> lock(counts->mutex);
        ++counts->irFrames;
    };
    callbacks.onDecodeState = [](int decoderState, void* user) {
        auto* counts = static_cast<Counts*>(user);
        std::lock_guard<std::mutex> lock(counts->mutex);
        counts->endShown = counts->endShown || decoderState == 3;
        counts->changed.notify_all();
    };
    return callbacks;
}

void DecoderTopSpeed(benchmark::State& state)
{
    calorix::testsupport::quietMediaLogs();
    const std::string path = (std::filesystem::temp_directory_path() / "calorix-bench-top-speed.mp4").string();
    writeTestRecording(path, cameraRecordingRecipe(kFrames));

    int64_t irFrames = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        calorix::ManualClock clock(std::chrono::seconds(1000));
        InfraredVideoDecoderPrivate decoder(clock);
        Counts counts;
        decoder.setDecoderCallbacks(countingCallbacks(), &counts);
        decoder.setVideoFilePath(path.c_str());
        OrvelVideoDecodeOptions options;
        options.audioSampleFormat = 1;
        options.audioChannels = 2;
        decoder.setDecodeOptions(options);
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processCpuSeconds();
        if (!decoder.startVideoDecode()) {
            state.SkipWithError("the recording does not open");
            break;
        }
        std::unique_lock<std::mutex> lock(counts.mutex);
        if (!counts.changed.wait_for(lock, std::chrono::minutes(2), [&] { return counts.endShown; })) {
            state.SkipWithError("the end was not shown");
            break;
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds += processCpuSeconds() - cpuStart;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        irFrames += counts.irFrames;
        lock.unlock();
        decoder.stopVideoDecode();
    }
    std::filesystem::remove(path);
    if (seconds > 0) {
        state.counters["ir_frames_per_second"] = double(irFrames) / seconds;
        state.counters["cpu_cores"] = cpuSeconds / seconds;
    }
    state.counters["ir_frames"] = double(irFrames) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(DecoderTopSpeed)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

} // namespace
