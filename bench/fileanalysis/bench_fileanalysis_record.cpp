// Raw records through the library's functions: one replay step of a 640 x 512 record (step, 8-bit
// picture with an automatic range, 10 point temperatures), writing 640 x 512 frames, opening a
// record of 1000 small frames whose count was never written (the frames are found by walking them),
// and opening a 64 MB record of frames of nothing but their 4-byte size word (16 million frames to
// index; resident_mb is what the open record holds beyond the process before it). Replay and opens
// each run on a record opened plainly (argument 0) and opened with reads its caller can give up
// (argument 1), side by side.

#include "BenchFrames.h"
#include "FileAnalysisApi.h"

#include "calorix/common/DebugOutput.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace api = calorix::fileanalysis::api;

namespace {

// Opens path plainly or with reads that can be given up, as the benchmark's argument says.
int openAs(const benchmark::State& state, const std::string& path)
{
    if (state.range(0) == 0)
        return api::openRecord(path.c_str());
    return api::openRecordCancellable(
        path.c_str(), [](void*) { return 0; }, nullptr);
}

// A folder of its own under the temporary folder. The static that holds its name removes it when it
// is destroyed at exit: a handler of its own, registered before the name was made, would run after
// the name is gone.
struct BenchFolder {
    std::string path = (std::filesystem::temp_directory_path() / "calorix-bench-XXXXXX").string();

    BenchFolder()
    {
        if (::mkdtemp(path.data()) == nullptr)
            std::abort();
    }
    ~BenchFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

const std::string& benchFolder()
{
    static const BenchFolder folder;
    return folder.path;
}

struct Frame {
    std::vector<int16_t> curve;
    std::vector<int16_t> y16;
    MeasureParamInfo params{};
    RecordFrameOtherParamBlock other{};
    RecordFrameGpsData gps{};

    int write(bool withCurve) const
    {
        return api::recordOneFrame(curve.data(), withCurve ? static_cast<int>(curve.size()) : 0, y16.data(),
                                   static_cast<int>(y16.size()), nullptr, 0, &params, &other, &gps);
    }
};

Frame frameOf(int width, int height, int shift)
{
    Frame frame;
    frame.curve = calorix::fileanalysis::bench::risingCurve();
    frame.y16 = calorix::fileanalysis::bench::warmFrame(width, height, shift);
    calorix::fileanalysis::bench::setMeasureWords(frame.params.words, width, height);
    return frame;
}

RecordHeaderInfo headerOf(int width, int height)
{
    RecordHeaderInfo header{};
    std::memcpy(header.model, "QXa-01", 6);
    header.frameRate = 25;
    header.width = width;
    header.height = height;
    return header;
}

std::string writeRecord(const std::string& name, int width, int height, int frames)
{
    const std::string path = benchFolder() + "/" + name;
    const RecordHeaderInfo header = headerOf(width, height);
    api::startRecord(path.c_str(), &header);
    for (int f = 0; f < frames; ++f)
        frameOf(width, height, f).write(f == 0);
    api::stopRecord();
    return path;
}

void ReplayStep(benchmark::State& state)
{
    calorix::setDebugSink([](const std::string&) {});
    constexpr int kFrames = 8;
    const std::string path = writeRecord("replay.irov", 640, 512, kFrames);
    if (openAs(state, path) != 1) {
        state.SkipWithError("the record does not open");
        return;
    }
    std::vector<uint8_t> gray(640 * 512);
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    int index = 0;
    for (auto _ : state) {
        api::setRecordIndex(index++ % kFrames);
        api::getRecordCurrFrameY8Data(gray.data(), static_cast<int>(gray.size()), &maxTemp, &minTemp, 1);
        float sum = 0.0f;
        for (int p = 0; p < 10; ++p)
            sum += api::getRecordCurrFramePointTemperature(60 * p + 7, 50 * p + 3);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(gray.data());
    }
    api::closeRecord();
}
BENCHMARK(ReplayStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Throughput of the writer; the record starts afresh every 32 frames outside the timing.
void RecordOneFrame(benchmark::State& state)
{
    calorix::setDebugSink([](const std::string&) {});
    const std::string path = benchFolder() + "/written.irov";
    const RecordHeaderInfo header = headerOf(640, 512);
    const Frame frame = frameOf(640, 512, 0);
    int written = 0;
    int64_t bytes = 0;
    api::startRecord(path.c_str(), &header);
    for (auto _ : state) {
        const int size = frame.write(written % 32 == 0);
        bytes += size;
        if (++written % 32 == 0) {
            state.PauseTiming();
            api::stopRecord();
            api::startRecord(path.c_str(), &header);
            state.ResumeTiming();
        }
    }
    api::stopRecord();
    state.SetBytesProcessed(bytes);
}
BENCHMARK(RecordOneFrame)->Unit(benchmark::kMillisecond);

// A record cut off before it was stopped: 1000 frames of 160 x 120 and a count of 0.
void OpenUncountedRecord(benchmark::State& state)
{
    calorix::setDebugSink([](const std::string&) {});
    const std::string path = writeRecord("uncounted.irov", 160, 120, 1000);
    if (FILE* file = std::fopen(path.c_str(), "r+b")) {
        const int32_t zero = 0;
        std::fseek(file, 20, SEEK_SET);
        std::fwrite(&zero, sizeof zero, 1, file);
        std::fclose(file);
    }
    for (auto _ : state) {
        if (openAs(state, path) != 1) {
            state.SkipWithError("the record does not open");
            break;
        }
        RecordHeaderInfo info{};
        api::getRecordHeaderInfo(&info);
        if (info.frameCount != 1000) {
            state.SkipWithError("not every frame was found");
            break;
        }
        api::closeRecord();
    }
}
BENCHMARK(OpenUncountedRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / 1e6;
}

constexpr int32_t kTinyFrames = 16 << 20;

void OpenRecordOfTinyFrames(benchmark::State& state)
{
    calorix::setDebugSink([](const std::string&) {});
    static const std::string path = [] {
        const std::string file = benchFolder() + "/tiny.irov";
        RecordHeaderInfo header = headerOf(4, 3);
        api::startRecord(file.c_str(), &header);
        api::stopRecord();
        // The header as a stopped writer leaves it, with the count of the frames appended.
        if (FILE* record = std::fopen(file.c_str(), "r+b")) {
            std::fseek(record, 20, SEEK_SET);
            std::fwrite(&kTinyFrames, sizeof kTinyFrames, 1, record);
            std::fseek(record, 0, SEEK_END);
            const std::vector<int32_t> sizeWords(1 << 20, 4);
            for (int32_t written = 0; written < kTinyFrames; written += int32_t(sizeWords.size()))
                std::fwrite(sizeWords.data(), sizeof(int32_t), sizeWords.size(), record);
            std::fclose(record);
        }
        return file;
    }();
    double resident = 0;
    for (auto _ : state) {
        const double before = residentMegabytes();
        if (openAs(state, path) != 1) {
            state.SkipWithError("the record does not open");
            break;
        }
        resident = residentMegabytes() - before;
        RecordHeaderInfo info{};
        api::getRecordHeaderInfo(&info);
        if (info.frameCount != kTinyFrames) {
            state.SkipWithError("not every frame was found");
            break;
        }
        api::closeRecord();
    }
    state.counters["resident_mb"] = resident;
}
BENCHMARK(OpenRecordOfTinyFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
