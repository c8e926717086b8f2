// The decoder playing a 640 x 512 recording with sound and IR frames at its own pace on the real
// clock: the CPU time it takes per second of playback.
#include "OrvelInfraredVideoDecoder.h"
#include "TestRecording.h"
#include "calorix/testsupport/MediaFixtures.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

using namespace calorix::irvideo::testing;

namespace {

// Adds the user and system time of the whole process, so work on the decoder's own threads counts
// as well as the waiting benchmark thread. User 1 s 200000 µs and system 0 s 300000 µs give 1.5.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct EndWatch {
    std::mutex mutex;
    std::condition_variable ended;
    bool endShown = false;
};

void DecoderCpuAtNormalSpeed(benchmark::State& state)
{
    calorix::testsupport::quietMediaLogs();
    const std::string path = (std::filesystem::temp_directory_path() / "calorix-bench-playback.mp4").string();
    const TestRecordingRecipe recipe = cameraRecordingRecipe(100); // four seconds
    writeTestRecording(path, recipe);

    double cpuSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        // Declared before the decoder and so destroyed after it, because the callback keeps a raw
        // pointer to this object.
        EndWatch watch;
        OrvelInfraredVideoDecoder decoder;
        OrvelDecoderCallbacks callbacks;
        callbacks.onDecodeState = [](int decoderState, void* user) {
            auto* end = static_cast<EndWatch*>(user);
            std::lock_guard<std::mutex> lock(end->mutex);
            // Once set, the flag stays set: a later state other than 3 must not hide the end from
            // the waiting thread.
            end->endShown = end->endShown || decoderState == 3;
            end->ended.notify_all();
        };
        decoder.setDecoderCallbacks(callbacks, &watch);
        decoder.setVideoFilePath(path.c_str());
        OrvelVideoDecodeOptions options;
        options.audioSampleFormat = 1;
        options.audioChannels = 2;
        decoder.setDecodeOptions(options);
        const double cpuStart = processCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        decoder.startVideoDecode();
        std::unique_lock<std::mutex> lock(watch.mutex);
        // The predicate is tested under the mutex before sleeping, so an end reported before this
        // line is not missed.
        watch.ended.wait(lock, [&] { return watch.endShown; });
        cpuSeconds += processCpuSeconds() - cpuStart;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // Released before stopping, so that a state callback made meanwhile can still take the
        // mutex.
        lock.unlock();
        decoder.stopVideoDecode();
    }
    std::filesystem::remove(path);
    // Two CPU seconds over eight of playback give 25; work spread over several cores can pass 100.
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpuSeconds / wallSeconds;
    state.counters["playback_seconds"] = wallSeconds / double(state.iterations());
}
BENCHMARK(DecoderCpuAtNormalSpeed)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
