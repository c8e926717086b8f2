// The whole infrared video decoder at top speed: a recorded 640 x 512 file (pictures, sound and
// offset-coded IR frames) decoded and delivered as fast as it goes. The decoder's private object
// runs on a manual clock, whose waits end at once, so nothing paces it; every picture, sound block
// and IR frame still goes through the callbacks as in playback. cpu_cores is the process's CPU time
// over the wall time of the decodes: how many cores the figure takes (the decoder's frame threads,
// and the threads that convert pictures and decode IR frames ahead, use more than one where they
// have them). first_ms and first_cpu_ms are the process's first decode, later_ms and later_cpu_ms
// the mean of the others. FfmpegDecodeFloor is the floor beside it: the same file
// read packet by packet and its pictures and sound decoded by FFmpeg alone on one thread, with no
// IR decoding, callbacks or pacing; its ir_frames_per_second counts the IR packets read.
#include "InfraredVideoDecoderPrivate.h"
#include "TestRecording.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/MediaFixtures.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>

#include <signal.h>
#include <unistd.h>

using namespace calorix::irvideo::testing;

namespace {

constexpr int kFrames = 250; // ten seconds at 25 pictures a second

// Recordings of runs that were killed before their remover ran (a time-out, ^C): each is 90 MB.
void removeRecordingsOfEndedRuns()
{
    const std::string prefix = "calorix-bench-top-speed-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || entry.path().extension() != ".mp4")
            continue;
        const std::string pid = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (::kill(pid_t(std::stol(pid)), 0) != 0 && errno == ESRCH)
            std::filesystem::remove(entry.path(), error);
    }
}

const std::string& recordingPath()
{
    // Never destroyed: the remover, a static made before it, reads it at exit.
    static const std::string& path = *new std::string([] {
        calorix::testsupport::quietMediaLogs();
        removeRecordingsOfEndedRuns();
        // The process's own file: another run of this bench on the machine writes and removes its own.
        std::string file =
            (std::filesystem::temp_directory_path() / ("calorix-bench-top-speed-" + std::to_string(getpid()) + ".mp4"))
                .string();
        writeTestRecording(file, cameraRecordingRecipe(kFrames));
        return file;
    }());
    return path;
}

struct RecordingRemover {
    ~RecordingRemover() { std::filesystem::remove(recordingPath()); }
};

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
    static RecordingRemover remover;
    const std::string& path = recordingPath();

    int64_t irFrames = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    // The first decode of a process pays once for what later ones reuse (frame memory, FFmpeg's
    // first allocations): shown apart, so a change to either shows.
    double firstSeconds = 0;
    double firstCpuSeconds = 0;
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
        const double cpu = processCpuSeconds() - cpuStart;
        if (seconds == 0) {
            firstSeconds = elapsed;
            firstCpuSeconds = cpu;
        }
        cpuSeconds += cpu;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        irFrames += counts.irFrames;
        lock.unlock();
        decoder.stopVideoDecode();
    }
    if (seconds > 0) {
        state.counters["ir_frames_per_second"] = double(irFrames) / seconds;
        state.counters["cpu_cores"] = cpuSeconds / seconds;
        state.counters["first_ms"] = firstSeconds * 1e3;
        state.counters["first_cpu_ms"] = firstCpuSeconds * 1e3;
        if (state.iterations() > 1) {
            const double later = double(state.iterations() - 1);
            state.counters["later_ms"] = (seconds - firstSeconds) * 1e3 / later;
            state.counters["later_cpu_ms"] = (cpuSeconds - firstCpuSeconds) * 1e3 / later;
        }
    }
    state.counters["ir_frames"] = double(irFrames) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(DecoderTopSpeed)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// Sends a packet (null: the end) to a decoder and takes every frame it gives; false on an error.
bool decodeAll(AVCodecContext* decoder, const AVPacket* packet, AVFrame* frame)
{
    if (avcodec_send_packet(decoder, packet) < 0)
        return false;
    for (;;) {
        const int received = avcodec_receive_frame(decoder, frame);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return true;
        if (received < 0)
            return false;
        av_frame_unref(frame);
    }
}

calorix::irvideo::CodecContextPtr openStreamDecoder(const AVStream* stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    calorix::irvideo::CodecContextPtr decoder(codec ? avcodec_alloc_context3(codec) : nullptr);
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0)
        return nullptr;
    decoder->thread_count = 1;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return nullptr;
    return decoder;
}

// The whole file with FFmpeg's own defaults: open, stream probe, every packet read, the pictures
// and the sound decoded; the IR packets only read.
int64_t decodeWithFfmpegAlone(const std::string& path)
{
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, path.c_str(), nullptr, nullptr) < 0)
        return -1;
    const calorix::irvideo::InputContextPtr input(context);
    if (avformat_find_stream_info(context, nullptr) < 0)
        return -1;
    int videoStream = -1, audioStream = -1, irStream = -1;
    for (unsigned index = 0; index < context->nb_streams; ++index) {
        const AVMediaType type = context->streams[index]->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_VIDEO && videoStream < 0)
            videoStream = int(index);
        else if (type == AVMEDIA_TYPE_AUDIO && audioStream < 0)
            audioStream = int(index);
        else if (type == AVMEDIA_TYPE_DATA && irStream < 0)
            irStream = int(index);
    }
    if (videoStream < 0 || audioStream < 0 || irStream < 0)
        return -1;
    const auto video = openStreamDecoder(context->streams[videoStream]);
    const auto audio = openStreamDecoder(context->streams[audioStream]);
    const auto packet = calorix::irvideo::makePacket();
    const auto frame = calorix::irvideo::makeFrame();
    if (!video || !audio || !packet || !frame)
        return -1;
    int64_t irPackets = 0;
    while (av_read_frame(context, packet.get()) >= 0) {
        bool decoded = true;
        if (packet->stream_index == videoStream)
            decoded = decodeAll(video.get(), packet.get(), frame.get());
        else if (packet->stream_index == audioStream)
            decoded = decodeAll(audio.get(), packet.get(), frame.get());
        else if (packet->stream_index == irStream)
            ++irPackets;
        av_packet_unref(packet.get());
        if (!decoded)
            return -1;
    }
    if (!decodeAll(video.get(), nullptr, frame.get()) || !decodeAll(audio.get(), nullptr, frame.get()))
        return -1;
    return irPackets;
}

void FfmpegDecodeFloor(benchmark::State& state)
{
    static RecordingRemover remover;
    const std::string& path = recordingPath();
    int64_t irFrames = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processCpuSeconds();
        const int64_t frames = decodeWithFfmpegAlone(path);
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (frames < 0) {
            state.SkipWithError("FFmpeg does not decode the recording");
            break;
        }
        cpuSeconds += processCpuSeconds() - cpuStart;
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        irFrames += frames;
    }
    if (seconds > 0) {
        state.counters["ir_frames_per_second"] = double(irFrames) / seconds;
        state.counters["cpu_cores"] = cpuSeconds / seconds;
    }
    state.counters["ir_frames"] = double(irFrames) / double(std::max<int64_t>(1, state.iterations()));
}
BENCHMARK(FfmpegDecodeFloor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

} // namespace
