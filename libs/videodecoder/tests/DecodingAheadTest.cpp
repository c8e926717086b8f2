// Pictures converted and IR frames decoded on threads of their own arrive as the decode thread would
// have made them: the same bytes, in the same order, whether played at top speed or stepped.
#include "IrPacketHandler.h"
#include "PictureConversionAhead.h"
#include "PlaybackHarness.h"
#include "TaskAhead.h"
#include "TestRecording.h"
#include "calorix/irvideo/CodeTables.h"
#include "calorix/irvideo/IrOffsetBlockCodec.h"
#include "calorix/irvideo/IrPacket.h"
#include "calorix/testsupport/TempDir.h"

extern "C" {
#include <libavutil/imgutils.h>
}

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace calorix::irvideo::testing {
namespace {

using Bytes = std::vector<uint8_t>;

// Every picture of the file decoded by FFmpeg alone on one thread and converted to format, rows
// padded to 4 bytes, by its own converter; keyed by timestamp in microseconds from the start.
std::map<int64_t, Bytes> picturesByFfmpeg(const std::string& path, AVPixelFormat format)
{
    std::map<int64_t, Bytes> pictures;
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, path.c_str(), nullptr, nullptr) < 0)
        return pictures;
    const InputContextPtr input(opened);
    if (avformat_find_stream_info(opened, nullptr) < 0)
        return pictures;
    const int index = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
        return pictures;
    const AVStream* stream = opened->streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    CodecContextPtr decoder(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(decoder.get(), stream->codecpar);
    decoder->thread_count = 1;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return pictures;
    const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    const auto packet = makePacket();
    const auto frame = makeFrame();
    const auto converted = makeFrame();
    SwsContext* converter = nullptr;
    const auto take = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            converter =
                sws_getCachedContext(converter, frame->width, frame->height, normalisedPixelFormat(frame->format),
                                     frame->width, frame->height, format, SWS_BICUBIC, nullptr, nullptr, nullptr);
            av_frame_unref(converted.get());
            converted->format = format;
            converted->width = frame->width;
            converted->height = frame->height;
            av_frame_get_buffer(converted.get(), 0);
            sws_scale(converter, frame->data, frame->linesize, 0, frame->height, converted->data, converted->linesize);
            Bytes bytes(size_t(av_image_get_buffer_size(format, frame->width, frame->height, 4)));
            av_image_copy_to_buffer(bytes.data(), int(bytes.size()), converted->data, converted->linesize, format,
                                    frame->width, frame->height, 4);
            pictures[av_rescale_q(frame->best_effort_timestamp - start, stream->time_base, {1, 1000000})] =
                std::move(bytes);
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(opened, packet.get()) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(decoder.get(), packet.get()) >= 0)
            take();
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(decoder.get(), nullptr);
    take();
    sws_freeContext(converter);
    return pictures;
}

// Keeps the bytes of every picture and the values of every IR frame delivered.
struct Delivered {
    std::mutex mutex;
    std::vector<std::pair<int64_t, Bytes>> pictures;
    std::vector<std::vector<int16_t>> irFrames;
    int endsShown = 0;
    std::condition_variable changed;

    OrvelDecoderCallbacks callbacks()
    {
        OrvelDecoderCallbacks calls;
        calls.onDecodedVideo = [](const OrvelVideoFrameData* frame, void* user) {
            auto* self = static_cast<Delivered*>(user);
            std::lock_guard<std::mutex> lock(self->mutex);
            self->pictures.emplace_back(frame->timestamp, Bytes(frame->data, frame->data + frame->length));
        };
        calls.onDecodedIr = [](const OrvelIrFrameData* frame, void* user) {
            auto* self = static_cast<Delivered*>(user);
            std::lock_guard<std::mutex> lock(self->mutex);
            self->irFrames.emplace_back(frame->data, frame->data + frame->count);
        };
        calls.onDecodeState = [](int state, void* user) {
            auto* self = static_cast<Delivered*>(user);
            std::lock_guard<std::mutex> lock(self->mutex);
            self->endsShown += state == 3;
            self->changed.notify_all();
        };
        return calls;
    }
};

TEST(DecodingAhead, PicturesAndIrFramesAreTheBytesOfTheirOwnDecoding)
{
    const struct {
        int width, height;
        int videoFormat;
    } cases[] = {
        {64, 48, VideoFrameFormatRgb24}, // rows exactly the packed layout
        {66, 48, VideoFrameFormatRgb24}, // rows padded: the packed copy
        {64, 48, 5},                     // BGRA
        // Pictures large enough to be converted into frame memory blocks; the second decoder of a
        // size writes into the blocks the first one let go.
        {256, 192, VideoFrameFormatRgb24},
        {256, 192, VideoFrameFormatRgb24},
        {258, 192, VideoFrameFormatRgb24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << ", format " << c.videoFormat);
        calorix::testsupport::TempDir dir;
        TestRecordingRecipe recipe;
        recipe.width = c.width;
        recipe.height = c.height;
        recipe.frames = 40;
        recipe.ir = true;
        recipe.audio = true;
        recipe.deviceName = "XT-900";
        recipe.compressFormat = IrCompressFormatOffset;
        recipe.headerType = 0;
        const std::string path = dir.filePath("ahead.mp4");
        const TestRecording recording = writeTestRecording(path, recipe);
        ASSERT_TRUE(recording.ok);
        const std::map<int64_t, Bytes> expected = picturesByFfmpeg(path, pixelFormatForCode(c.videoFormat));
        ASSERT_EQ(expected.size(), size_t(recipe.frames));

        ManualClock clock(std::chrono::seconds(1000));
        InfraredVideoDecoderPrivate decoder(clock);
        Delivered delivered;
        decoder.setDecoderCallbacks(delivered.callbacks(), &delivered);
        decoder.setVideoFilePath(path.c_str());
        OrvelVideoDecodeOptions options = playbackOptions();
        options.videoFormat = c.videoFormat;
        decoder.setDecodeOptions(options);
        ASSERT_TRUE(decoder.startVideoDecode());
        {
            std::unique_lock<std::mutex> lock(delivered.mutex);
            ASSERT_TRUE(
                delivered.changed.wait_for(lock, std::chrono::seconds(30), [&] { return delivered.endsShown; }));
        }
        // Played to the end, then stepped back and forth while paused: pictures at delivery.
        const auto settle = [&](const std::function<void()>& control) {
            const uint64_t before = decoder.loopIterations();
            control();
            return decoder.waitForLoop([&](uint64_t turns, bool idle) { return turns > before && idle; },
                                       std::chrono::seconds(20));
        };
        ASSERT_TRUE(settle([&] { decoder.pause(); }));
        for (int step = 0; step < 5; ++step)
            ASSERT_TRUE(settle([&] { decoder.prevIrFrame(); }));
        for (int step = 0; step < 3; ++step)
            ASSERT_TRUE(settle([&] { decoder.nextIrFrame(); }));
        decoder.stopVideoDecode();

        std::lock_guard<std::mutex> lock(delivered.mutex);
        ASSERT_EQ(delivered.pictures.size(), size_t(recipe.frames + 5 + 3));
        std::vector<int64_t> played;
        for (size_t i = 0; i < delivered.pictures.size(); ++i) {
            const auto& [timestamp, bytes] = delivered.pictures[i];
            if (i < size_t(recipe.frames))
                played.push_back(timestamp);
            const auto wanted = expected.find(timestamp);
            ASSERT_NE(wanted, expected.end()) << "picture " << i << " at " << timestamp;
            EXPECT_TRUE(bytes == wanted->second) << "picture " << i << " at " << timestamp;
        }
        EXPECT_EQ(played, recording.pictureTimesUs);
        ASSERT_EQ(delivered.irFrames.size(), size_t(recipe.frames + 5 + 3));
        for (size_t i = 0; i < size_t(recipe.frames); ++i)
            EXPECT_EQ(delivered.irFrames[i], recording.irFrames[i]) << "IR frame " << i;
        for (size_t step = 0; step < 5; ++step)
            EXPECT_EQ(delivered.irFrames[size_t(recipe.frames) + step],
                      recording.irFrames[size_t(recipe.frames) - 2 - step]);
    }
}

struct CollectedFrames : IrPacketHandler::Events {
    std::vector<IrFrameEntry> frames;
    void irFrameDecoded(IrFrameEntry entry) override { frames.push_back(std::move(entry)); }
    void analysisTextReplaced(std::string) override {}
    void streamInfoChanged(int) override {}
    void userDataReceived(const uint8_t*, int) override {}
};

// A frame handed to another thread is queued only when its values are taken, and dropped then
// when they do not decode, as a frame decoded at once is.
TEST(DecodingAhead, AFrameDecodedOnAnotherThreadIsQueuedOrDroppedWhenTaken)
{
    OrvelIrStreamAllParams params;
    params.stream_param.ir_video_width = 16;
    params.stream_param.ir_video_height = 8;
    params.stream_param.ir_data_header_length = 16;
    params.stream_param.data_format = IrDataFormatRaw16;
    params.stream_param.compress_format = IrCompressFormatOffset;
    std::vector<int16_t> values(16 * 9);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = int16_t(i * 7);
    const uint8_t* output = nullptr;
    const auto encoder = IrOffsetBlockEncoder::create(16, 8, 1, 1);
    const int64_t length = encoder->encode(values.data(), values.size(), output);
    const Bytes whole = makeIrPacket(IrPacketFrame, 2, int32_t(values.size() * 2), output, uint64_t(length));
    const Bytes cut = makeIrPacket(IrPacketFrame, 2, int32_t(values.size() * 2), output, uint64_t(length - 8));

    for (const bool complete : {true, false}) {
        IrPacketHandler handler;
        handler.setStreamParams(params);
        CollectedFrames events;
        PendingIrFrame pending;
        const Bytes& packet = complete ? whole : cut;
        ASSERT_EQ(handler.handlePacket(packet.data(), packet.size(), 5, events, &pending), IrPacketFrame);
        ASSERT_NE(pending.payload, nullptr) << complete;
        EXPECT_TRUE(events.frames.empty()) << "nothing before its values are taken";
        TaskAhead task("test-ahead");
        task.start([&] { return handler.decodePending(pending); });
        const bool decoded = task.finish();
        EXPECT_EQ(decoded, complete);
        handler.finishPending(pending, decoded, events);
        EXPECT_EQ(pending.payload, nullptr);
        if (complete) {
            ASSERT_EQ(events.frames.size(), 1u);
            EXPECT_EQ(events.frames[0].timestamp, 5);
            EXPECT_EQ(std::vector<int16_t>(events.frames[0].values.begin(), events.frames[0].values.end()), values);
        } else {
            EXPECT_TRUE(events.frames.empty());
        }
    }
}

// The task's answer comes whether its thread ran it or the caller did; a stopped one runs no more.
// Tasks run on a thread of their own, on a conversion thread they are posted to (stopped midway,
// which drops what was posted), or nowhere but in the caller. What was posted may run after the
// task's owner is gone (a conversion thread that outlives it): it then runs nothing.
TEST(DecodingAhead, ATaskAnswersOnceWhoeverRunsIt)
{
    PictureConversionAhead conversions(4);
    std::vector<std::function<void()>> keptPosts;
    const struct {
        const char* name;
        std::function<std::unique_ptr<TaskAhead>()> make;
    } cases[] = {
        {"own thread", [] { return std::make_unique<TaskAhead>("test-ahead"); }},
        {"posted",
         [&] {
             return std::make_unique<TaskAhead>([&](std::function<void()> task) { conversions.post(std::move(task)); });
         }},
        {"run where posted only once the task is gone",
         [&] {
             return std::make_unique<TaskAhead>(
                 [&](std::function<void()> task) { keptPosts.push_back(std::move(task)); });
         }},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TaskAhead> task = c.make();
        for (int round = 0; round < 50; ++round) {
            int runs = 0;
            task->start([&] {
                ++runs;
                return round % 2 == 0;
            });
            if (round % 3 == 0)
                std::this_thread::yield();
            if (round == 25)
                conversions.stop();
            EXPECT_EQ(task->finish(), round % 2 == 0) << c.name << " " << round;
            EXPECT_EQ(runs, 1) << c.name << " " << round;
        }
        int runs = 0;
        task->stop();
        task->start([&] { return ++runs > 0; });
        EXPECT_TRUE(task->finish()) << c.name << ": started again after a stop";
        EXPECT_EQ(runs, 1) << c.name;
        // Started and never finished: dropped with its owner, wherever its posts are still queued.
        int lateRuns = 0;
        task->start([&] { return ++lateRuns > 0; });
        task.reset();
        const bool runsOnlyLate = !keptPosts.empty();
        for (const std::function<void()>& posted : keptPosts)
            posted();
        keptPosts.clear();
        conversions.stop();
        // A thread may have run it before it was dropped.
        EXPECT_LE(lateRuns, runsOnlyLate ? 0 : 1) << c.name;
    }
}

} // namespace
} // namespace calorix::irvideo::testing
