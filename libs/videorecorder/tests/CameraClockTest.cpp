// Pictures whose camera clock starts below zero or steps back, written by the recorder and read
// back through the decoder.
#include "InfraredVideoDecoderPrivate.h"
#include "OrvelInfraredVideoRecorder.h"
#include "TestRecording.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/MediaFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <limits>
#include <mutex>

namespace calorix::irvideo::testing {
namespace {

const bool g_clockLogsQuiet = (calorix::testsupport::quietMediaLogs(), true);

// What the decoder delivers of a file, played to its end on a clock that moves by itself.
struct ReadBack {
    std::vector<int64_t> pictureTimesUs;
    std::vector<int> irFrameIndexes; // the index each test IR frame carries
    std::vector<int64_t> soundTimesUs;
    bool isEnded = false;
};

ReadBack readBack(const std::string& path)
{
    struct Log {
        std::mutex mutex;
        std::condition_variable changed;
        ReadBack seen;
    } log;
    OrvelDecoderCallbacks calls;
    calls.onDecodedVideo = [](const OrvelVideoFrameData* frame, void* user) {
        auto& l = *static_cast<Log*>(user);
        const std::lock_guard<std::mutex> lock(l.mutex);
        l.seen.pictureTimesUs.push_back(frame->timestamp);
    };
    calls.onDecodedAudio = [](const OrvelAudioFrameData* frame, void* user) {
        auto& l = *static_cast<Log*>(user);
        const std::lock_guard<std::mutex> lock(l.mutex);
        l.seen.soundTimesUs.push_back(frame->timestamp);
    };
    calls.onDecodedIr = [](const OrvelIrFrameData* frame, void* user) {
        auto& l = *static_cast<Log*>(user);
        const std::lock_guard<std::mutex> lock(l.mutex);
        l.seen.irFrameIndexes.push_back(frame->count > 1 ? frame->data[1] : -1);
    };
    calls.onDecodeState = [](int state, void* user) {
        auto& l = *static_cast<Log*>(user);
        const std::lock_guard<std::mutex> lock(l.mutex);
        if (state == 3)
            l.seen.isEnded = true;
        l.changed.notify_all();
    };
    ManualClock clock;
    InfraredVideoDecoderPrivate decoder(clock);
    decoder.setVideoFilePath(path.c_str());
    OrvelVideoDecodeOptions options;
    options.videoFormat = VideoFrameFormatRgb24;
    options.audioSampleFormat = AudioSampleFormatS16;
    options.audioSampleRate = 44100;
    options.audioChannels = 2;
    decoder.setDecodeOptions(options);
    decoder.setDecoderCallbacks(calls, &log);
    ReadBack seen;
    if (!decoder.startVideoDecode())
        return seen;
    {
        std::unique_lock<std::mutex> lock(log.mutex);
        log.changed.wait_for(lock, std::chrono::seconds(60), [&] { return log.seen.isEnded; });
        seen = log.seen;
    }
    decoder.stopVideoDecode();
    return seen;
}

// Pictures whose camera clock starts below zero are written from the first picture on (the sound,
// which starts with it, too); a picture whose time is not after the last one's is left out and
// answered false, and every other one answered true is in the file with its IR frame.
TEST(CameraClock, TimesBelowZeroAreShiftedAndTimesThatStepBackAreLeftOut)
{
    constexpr int64_t kSecond = 1000000;
    const struct {
        const char* what;
        std::vector<int64_t> timesUs;
        std::vector<bool> answers;
        std::vector<int64_t> readTimesUs;
    } cases[] = {
        {"from -1 s",
         {-kSecond, 0, kSecond, 2 * kSecond},
         {true, true, true, true},
         {0, kSecond, 2 * kSecond, 3 * kSecond}},
        {"back to 1.5 s",
         {0, kSecond, 2 * kSecond, 3 * kSecond / 2, 3 * kSecond},
         {true, true, true, false, true},
         {0, kSecond, 2 * kSecond, 3 * kSecond}},
        {"the same time twice",
         {0, kSecond, kSecond, 2 * kSecond},
         {true, true, false, true},
         {0, kSecond, 2 * kSecond}},
        {"from -2.5 s, then back below the first",
         {-5 * kSecond / 2, -3 * kSecond / 2, -3 * kSecond, 0},
         {true, true, false, true},
         {0, kSecond, 5 * kSecond / 2}},
    };
    for (const auto& c : cases) {
        // The documents and the curve go out at the file's start, before the first picture: with
        // them and without sound a picture below zero made the muxer abort the process.
        for (const bool audio : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.what << (audio ? ", with sound" : ", without sound"));
            calorix::testsupport::TempDir dir;
            TestRecordingRecipe recipe;
            recipe.frames = int(c.timesUs.size());
            recipe.pictureTimesUs = c.timesUs;
            recipe.ir = true;
            recipe.deviceName = "XT-900";
            recipe.curve = {11, -22, 33};
            recipe.compressFormat = IrCompressFormatDelta;
            recipe.audio = audio;
            const std::string path = dir.filePath("clock.mp4");
            const TestRecording recording = writeTestRecording(path, recipe);
            EXPECT_EQ(recording.pictureAnswers, c.answers);

            const ReadBack back = readBack(path);
            ASSERT_TRUE(back.isEnded);
            EXPECT_EQ(back.pictureTimesUs, c.readTimesUs);
            // Every IR frame, the one handed after a picture left out with the picture before it.
            std::vector<int> irFrames(c.timesUs.size());
            for (size_t i = 0; i < irFrames.size(); ++i)
                irFrames[i] = int(i);
            EXPECT_EQ(back.irFrameIndexes, irFrames);
            if (audio) {
                ASSERT_FALSE(back.soundTimesUs.empty());
                EXPECT_EQ(back.soundTimesUs.front(), 0) << "the sound starts with the first picture";
            }
        }
    }
}

// Pictures whose camera times lie closer than a tick of the file's 1/90000 s clock (11 us): each
// later one is written a tick after the one before and read back there, as near its own time as the
// file's clock goes; a time not after the last one's is still left out.
TEST(CameraClock, PicturesCloserThanATickAreWrittenATickApart)
{
    const std::vector<int64_t> timesUs = {0, 5, 10, 40000, 40003, 40003, 80000};
    calorix::testsupport::TempDir dir;
    TestRecordingRecipe recipe;
    recipe.frames = int(timesUs.size());
    recipe.pictureTimesUs = timesUs;
    recipe.ir = true;
    recipe.deviceName = "XT-900";
    const std::string path = dir.filePath("close.mp4");
    const TestRecording recording = writeTestRecording(path, recipe);
    EXPECT_EQ(recording.pictureAnswers, (std::vector<bool>{true, true, true, true, true, false, true}));

    const calorix::testsupport::ProbedFile file = calorix::testsupport::probeMediaFile(path);
    std::vector<int64_t> ticks;
    for (const auto* packet : file.packetsOf(file.firstStream("video")->index))
        ticks.push_back(packet->pts);
    EXPECT_EQ(ticks, (std::vector<int64_t>{0, 1, 2, 3600, 3601, 7200}));
    const ReadBack back = readBack(path);
    ASSERT_TRUE(back.isEnded);
    EXPECT_EQ(back.pictureTimesUs, (std::vector<int64_t>{0, 11, 22, 40000, 40011, 80000}));
    EXPECT_EQ(back.irFrameIndexes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

// An MP4 sample lasts at most 2^31 - 1 ticks of 1/90000 s (6.6 hours), and the muxer refused a
// longer distance between two pictures, or stopped the process: a first picture further from zero
// than six hours starts the file, and a picture further than that after the last one comes six
// hours after it (the ones after it keep their distances).
TEST(CameraClock, JumpsAnMp4SampleCannotHoldAreShortenedToSixHours)
{
    constexpr int64_t kSecond = 1000000;
    constexpr int64_t kHour = 3600 * kSecond;
    constexpr int64_t kSixHoursTicks = 6 * 3600 * 90000LL;
    const struct {
        const char* what;
        std::vector<int64_t> timesUs;
        std::vector<int64_t> fileTicks;
    } cases[] = {
        {"first at 7 h", {7 * kHour, 7 * kHour + kSecond}, {0, 90000}},
        {"7 h between",
         {0, kSecond, kSecond + 7 * kHour, 2 * kSecond + 7 * kHour},
         {0, 90000, 90000 + kSixHoursTicks, 180000 + kSixHoursTicks}},
        {"the clock's ends",
         {std::numeric_limits<int64_t>::min(), 0, std::numeric_limits<int64_t>::max()},
         {0, kSixHoursTicks, 2 * kSixHoursTicks}},
    };
    for (const auto& c : cases) {
        // A sound stream (given no sound: hours of it would take long to write) beside the IR stream.
        SCOPED_TRACE(c.what);
        calorix::testsupport::TempDir dir;
        TestRecordingRecipe recipe;
        recipe.frames = int(c.timesUs.size());
        recipe.pictureTimesUs = c.timesUs;
        recipe.ir = true;
        recipe.deviceName = "XT-900";
        recipe.audio = true;
        recipe.audioSilent = true;
        const std::string path = dir.filePath("jump.mp4");
        const TestRecording recording = writeTestRecording(path, recipe);
        EXPECT_EQ(recording.pictureAnswers, std::vector<bool>(c.timesUs.size(), true));
        const calorix::testsupport::ProbedFile file = calorix::testsupport::probeMediaFile(path);
        std::vector<int64_t> ticks;
        for (const auto* packet : file.packetsOf(file.firstStream("video")->index))
            ticks.push_back(packet->pts);
        EXPECT_EQ(ticks, c.fileTicks);
        EXPECT_EQ(calorix::testsupport::decodeMediaFile(path).pictures, int(c.timesUs.size()));
    }
}

// Units passed through whose clock steps back are written right after the unit before, so the units
// that refer to them still decode.
TEST(CameraClock, PassedThroughUnitsThatStepBackFollowTheUnitBefore)
{
    calorix::testsupport::TempDir dir;
    calorix::testsupport::H264UnitMaker maker(64, 48, 25);
    std::vector<calorix::testsupport::MediaBytes> units;
    units.push_back(maker.next(true));
    for (int i = 0; i < 4; ++i)
        units.push_back(maker.next());
    const std::string path = dir.filePath("units.mp4");
    OrvelInfraredVideoRecorder recorder;
    recorder.setVideoFilePath(path.c_str());
    OrvelVideoRecordOptions options;
    options.videoFormat = VideoFrameFormatH264;
    options.width = 64;
    options.height = 48;
    options.frameRate = 25.0;
    recorder.setRecordOptions(options);
    ASSERT_TRUE(recorder.initRecorderContext());
    const calorix::testsupport::MediaBytes parameterSets =
        calorix::testsupport::H264UnitMaker::withoutNalTypes(units[0], {5, 6});
    ASSERT_TRUE(
        recorder.writeVideoH264Header(reinterpret_cast<const char*>(parameterSets.data()), int(parameterSets.size())));
    // 0, 40, then 20 ms (back) and -40 ms (below the first), then 120 ms.
    const int64_t timesUs[] = {0, 40000, 20000, -40000, 120000};
    for (size_t i = 0; i < units.size(); ++i) {
        OrvelVideoFrameData frame;
        frame.format = VideoFrameFormatH264;
        frame.pts = timesUs[i];
        frame.width = 64;
        frame.height = 48;
        frame.length = int32_t(units[i].size());
        frame.data = units[i].data();
        EXPECT_TRUE(recorder.writeVideoFrame(frame)) << i;
    }
    recorder.finishRecord();

    const calorix::testsupport::ProbedFile file = calorix::testsupport::probeMediaFile(path);
    std::vector<int64_t> pts;
    for (const auto* packet : file.packetsOf(0))
        pts.push_back(packet->pts);
    EXPECT_EQ(pts, (std::vector<int64_t>{0, 3600, 3601, 3602, 10800}));
    EXPECT_EQ(readBack(path).pictureTimesUs.size(), units.size()) << "every unit decodes";
}

} // namespace
} // namespace calorix::irvideo::testing
