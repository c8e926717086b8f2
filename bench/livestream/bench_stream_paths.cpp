// The camera session's per-frame work: a decoded visual picture turned into the callbacks'
// unpadded planar and BGR records (640 x 512 and 1280 x 1024, rows padded as a decoder leaves
// them), the raw stream cut into frames, the raw stream read from a loopback RTSP session (the
// demuxer's reads of every RTP packet), and raw frames written to a record file, as fast as they
// come and at the camera's pace.

#include "PictureOutput.h"
#include "RawIrRecorder.h"
#include "Y16PacketAssembler.h"
#include "Y16StreamReader.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/LiveBlocks.h"
#include "calorix/testsupport/TempDir.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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

// A raw-stream camera on 127.0.0.1: answers the RTSP requests, then sends 640 x 512 frames with
// their header row as the camera does, RTP packets of 1400 bytes interleaved on the TCP connection,
// as fast as the reader takes them.
class LoopbackRawCamera {
public:
    LoopbackRawCamera()
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_listener, 1);
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        buildStream();
        m_thread = std::thread([this] { serve(); });
    }
    ~LoopbackRawCamera()
    {
        m_stop = true;
        shutdown(m_listener, SHUT_RDWR);
        if (m_connection >= 0)
            shutdown(m_connection, SHUT_RDWR);
        m_thread.join();
        close(m_listener);
        if (m_connection >= 0)
            close(m_connection);
    }
    std::string url() const { return "rtsp://127.0.0.1:" + std::to_string(m_port) + "/streamid=3"; }

private:
    void buildStream()
    {
        const size_t frameBytes = static_cast<size_t>(641) * 640 * 2;
        std::vector<uint8_t> raw(frameBytes * 4);
        for (size_t i = 0; i < raw.size(); ++i)
            raw[i] = static_cast<uint8_t>(i % 0x50);
        for (size_t frame = 0; frame < 4; ++frame) {
            raw[frame * frameBytes] = 0x55;
            raw[frame * frameBytes + 1] = 0xAA;
            for (size_t at = 0; at < frameBytes; at += 1400) {
                const size_t size = std::min<size_t>(1400, frameBytes - at);
                const bool ends = at + size == frameBytes;
                const size_t length = 12 + size;
                const uint8_t header[16] = {'$',
                                            0,
                                            static_cast<uint8_t>(length >> 8),
                                            static_cast<uint8_t>(length),
                                            0x80,
                                            static_cast<uint8_t>(96 | (ends ? 0x80 : 0)),
                                            0,
                                            0,
                                            0,
                                            0,
                                            0,
                                            0,
                                            1,
                                            2,
                                            3,
                                            4};
                m_packetOffsets.push_back(m_stream.size());
                m_stream.insert(m_stream.end(), header, header + 16);
                m_stream.insert(m_stream.end(), raw.begin() + static_cast<long>(frameBytes * frame + at),
                                raw.begin() + static_cast<long>(frameBytes * frame + at + size));
            }
        }
    }
    bool sendAll(const char* data, size_t size)
    {
        while (size > 0) {
            const ssize_t sent = send(m_connection, data, size, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            data += sent;
            size -= static_cast<size_t>(sent);
        }
        return true;
    }
    void serve()
    {
        m_connection = accept(m_listener, nullptr, nullptr);
        if (m_connection < 0)
            return;
        std::string requests;
        char buffer[2048];
        bool playing = false;
        while (!playing && !m_stop) {
            const ssize_t got = recv(m_connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            requests.append(buffer, static_cast<size_t>(got));
            size_t end;
            while ((end = requests.find("\r\n\r\n")) != std::string::npos) {
                const std::string request = requests.substr(0, end);
                requests.erase(0, end + 4);
                const size_t at = request.find("CSeq:");
                const std::string cseq =
                    at == std::string::npos ? "0" : std::to_string(std::atoi(request.c_str() + at + 5));
                std::string reply = "RTSP/1.0 200 OK\r\nCSeq: " + cseq + "\r\nSession: 1234;timeout=60\r\n";
                if (request.rfind("DESCRIBE", 0) == 0) {
                    const std::string sdp =
                        "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=raw\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                        "a=control:*\r\nm=application 0 RTP/AVP 96\r\n"
                        "a=rtpmap:96 x-raw-frames/90000\r\na=control:track0\r\n";
                    reply += "Content-Base: " + url() +
                             "/\r\nContent-Type: application/sdp\r\nContent-Length: " + std::to_string(sdp.size()) +
                             "\r\n\r\n" + sdp;
                } else if (request.rfind("SETUP", 0) == 0) {
                    reply += "Transport: RTP/AVP/TCP;unicast;interleaved=0-1;ssrc=01020304\r\n\r\n";
                } else {
                    playing = request.rfind("PLAY", 0) == 0;
                    reply += "\r\n";
                }
                if (!sendAll(reply.data(), reply.size()))
                    return;
            }
        }
        // Every round numbers its packets on and stamps its frames later, as a camera would.
        uint16_t sequence = 0;
        uint32_t frame = 0;
        while (!m_stop) {
            for (const size_t offset : m_packetOffsets) {
                uint8_t* packet = m_stream.data() + offset;
                packet[6] = static_cast<uint8_t>(sequence >> 8);
                packet[7] = static_cast<uint8_t>(sequence);
                ++sequence;
                const uint32_t timestamp = frame * 3600;
                for (int i = 0; i < 4; ++i)
                    packet[8 + i] = static_cast<uint8_t>(timestamp >> (24 - 8 * i));
                if (packet[5] & 0x80)
                    ++frame;
            }
            if (!sendAll(reinterpret_cast<const char*>(m_stream.data()), m_stream.size()))
                break;
        }
    }

    int m_listener = -1;
    int m_connection = -1;
    uint16_t m_port = 0;
    std::vector<uint8_t> m_stream;
    std::vector<size_t> m_packetOffsets;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

double threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// The reader's thread (the demuxer's socket reads, the RTP unpacking, the cutting) per frame, from
// its own CPU clock: the camera's thread and the benchmark's waiting are not counted.
class TimedSink : public Y16CameraCallBack {
public:
    int onY16State(int event) override
    {
        if (event == -2)
            failed = true;
        return 1;
    }
    void onY16Frame() override
    {
        const double now = threadCpuNs();
        std::lock_guard<std::mutex> lock(mutex);
        if (frames == 0)
            firstCpuNs = now;
        lastCpuNs = now;
        ++frames;
        ready.notify_one();
    }
    std::mutex mutex;
    std::condition_variable ready;
    int64_t frames = 0;
    double firstCpuNs = 0;
    double lastCpuNs = 0;
    std::atomic<bool> failed{false};
};

void rtspRawReading(benchmark::State& state)
{
    setDebugSink([](const std::string&) {});
    LoopbackRawCamera camera;
    TimedSink sink;
    Y16StreamReader reader;
    reader.setAddress(camera.url());
    reader.start(&sink);
    std::vector<uint8_t> frame;
    int64_t seen = 0;
    for (auto _ : state) {
        std::unique_lock<std::mutex> lock(sink.mutex);
        if (!sink.ready.wait_for(lock, std::chrono::seconds(10), [&] { return sink.frames > seen || sink.failed; }) ||
            sink.failed) {
            state.SkipWithError("the reader delivered no frame");
            break;
        }
        seen = sink.frames;
        lock.unlock();
        reader.takeFrame(frame);
    }
    reader.requestStop();
    std::lock_guard<std::mutex> lock(sink.mutex);
    if (sink.frames > 1)
        state.counters["thread_cpu_ns_per_frame"] =
            (sink.lastCpuNs - sink.firstCpuNs) / static_cast<double>(sink.frames - 1);
    state.counters["frames"] = static_cast<double>(sink.frames);
    setDebugSink({});
}
BENCHMARK(rtspRawReading)->Unit(benchmark::kMillisecond);

// A 640 x 512 camera's record header, frame block and raw values.
struct RawRecordInput {
    RawRecordInput() : y16(640 * 512, 2000)
    {
        const char* model = catalogue::models(ModelList::LiveHttp)[0];
        std::memcpy(header.bytes, model, std::strlen(model));
        header.setInt32At(20, 640);
        header.setInt32At(24, 512);
        block.words[BlockWord::Width] = 640;
        block.words[BlockWord::Height] = 512;
    }
    int write(RawIrRecorder& recorder) const
    {
        return recorder.writeFrame(nullptr, 0, y16.data(), static_cast<int>(y16.size()), nullptr, 0, block,
                                   DetectorParamBlock(), ::RecordFrameGpsBlock());
    }

    DeviceHeaderBlock header;
    thermo::MeasureParamBlock block{};
    std::vector<int16_t> y16;
};

constexpr int kRecordedFramesPerSecond = 25;

// One second of 640 x 512 raw frames at 25 a second recorded whole: the file made, the frames
// written and the file finished (its frame count written and closed), waited for to the end.
void rawRecordFrames(benchmark::State& state)
{
    setDebugSink([](const std::string&) {});
    testsupport::TempDir folder;
    const RawRecordInput input;
    for (auto _ : state) {
        RawIrRecorder recorder;
        recorder.open(folder.filePath("bench.irov"), input.header);
        for (int frame = 0; frame < kRecordedFramesPerSecond; ++frame)
            input.write(recorder);
        if (recorder.finish() != 1)
            state.SkipWithError("the record was not finished whole");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kRecordedFramesPerSecond *
                            static_cast<int64_t>(input.y16.size() * 2));
    setDebugSink({});
}
BENCHMARK(rawRecordFrames)->Unit(benchmark::kMillisecond);

// What recording a 640 x 512 raw frame costs the stream thread that hands it over (the processing
// thread, which also measures the frame for the window): its writeFrame call alone.
void rawRecordFrameHandOver(benchmark::State& state)
{
    setDebugSink([](const std::string&) {});
    testsupport::TempDir folder;
    const RawRecordInput input;
    auto recorder = std::make_unique<RawIrRecorder>();
    recorder->open(folder.filePath("bench.irov"), input.header);
    int frames = 0;
    for (auto _ : state) {
        input.write(*recorder);
        if (++frames % kRecordedFramesPerSecond == 0) {
            // A new file, untimed, so that no disk falls behind the calls.
            state.PauseTiming();
            recorder->finish();
            recorder = std::make_unique<RawIrRecorder>();
            recorder->open(folder.filePath("bench.irov"), input.header);
            state.ResumeTiming();
        }
    }
    recorder->finish();
    setDebugSink({});
}
BENCHMARK(rawRecordFrameHandOver)->Unit(benchmark::kMicrosecond);

double processCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// The same hand-over at the camera's pace (the argument: frames a second) into one file, the time
// between frames untimed: the stream thread's call, its wall and CPU time, and beside it the
// process's CPU per frame over the whole run (the writing included, wherever it runs).
void rawRecordFrameAtCameraPace(benchmark::State& state)
{
    setDebugSink([](const std::string&) {});
    testsupport::TempDir folder;
    const RawRecordInput input;
    const auto period = std::chrono::microseconds(1000000 / state.range(0));
    auto recorder = std::make_unique<RawIrRecorder>();
    recorder->open(folder.filePath("bench.irov"), input.header);
    const double processStartNs = processCpuNs();
    auto next = std::chrono::steady_clock::now();
    for (auto _ : state) {
        state.PauseTiming();
        next += period;
        std::this_thread::sleep_until(next);
        state.ResumeTiming();
        input.write(*recorder);
    }
    if (recorder->finish() != 1)
        state.SkipWithError("the record was not finished whole");
    state.counters["process_cpu_us_per_frame"] =
        (processCpuNs() - processStartNs) / 1000.0 / static_cast<double>(state.iterations());
    setDebugSink({});
}
BENCHMARK(rawRecordFrameAtCameraPace)->Arg(25)->Arg(50)->Iterations(100)->Unit(benchmark::kMicrosecond);

} // namespace
