// The recorder at camera size: 640 x 512 pictures at 25 frames per second with sound and offset-coded
// IR frames. The real-time factor is seconds of video written per second of wall time.
#include "TestRecording.h"
#include "calorix/testsupport/MediaFixtures.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

using namespace calorix::irvideo::testing;

namespace {

void RecorderRealTimeFactor(benchmark::State& state)
{
    calorix::testsupport::quietMediaLogs();
    const std::string path = (std::filesystem::temp_directory_path() / "calorix-bench-recording.mp4").string();
    const TestRecordingRecipe recipe = cameraRecordingRecipe(50);
    double wallSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(writeTestRecording(path, recipe).ok);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::filesystem::remove(path);
    const double videoSeconds = double(state.iterations()) * recipe.frames / recipe.frameRate;
    state.counters["realtime_factor"] = videoSeconds / wallSeconds;
    state.SetItemsProcessed(int64_t(state.iterations()) * recipe.frames);
}
BENCHMARK(RecorderRealTimeFactor)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
