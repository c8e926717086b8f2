// The decoder as the recorded-video source drives it: opening, frames in order, pause, seeks and
// steps, the end states and stopping.
#include "Decodrix.h"
#include "ByteSource.h"
#include "DecodrixFixtures.h"
#include "Mp4Boxes.h"
#include "TestRecording.h"

#include "calorix/testsupport/ClockWhileHeld.h"
#include "calorix/testsupport/MediaFixtures.h"
#include "calorix/testsupport/OddPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

namespace decodrix::testing {
namespace {

using calorix::testsupport::TempDir;
using namespace std::chrono_literals;

constexpr auto kWait = 10s;

DecoderSettingsBase fileSettings(const std::string& path)
{
    // As the program fills them: the boolean option cleared, a file source and mode 2.
    DecoderSettingsBase settings;
    settings.useHardwareDecoding = false;
    settings.sourceType = "file";
    settings.path = path;
    settings.mode = 2;
    return settings;
}

bool openAndStart(Decodrix& decoder, const std::string& path)
{
    DecoderSettingsBase settings = fileSettings(path);
    return decoder.initDecoder(settings) && decoder.start();
}

// Takes frames until none will come without a further call; their indices.
std::vector<int64_t> takeAll(Decodrix& decoder)
{
    std::vector<int64_t> indices;
    while (decoder.waitForNextFrame(kWait))
        indices.push_back(decoder.nextFrame()->index);
    return indices;
}

// The one frame a seek or step delivers while paused.
std::optional<int64_t> deliveredIndex(Decodrix& decoder)
{
    if (!decoder.waitForNextFrame(kWait))
        return std::nullopt;
    const int64_t index = decoder.nextFrame()->index;
    EXPECT_FALSE(decoder.waitForNextFrame(kWait)) << "a second frame came while paused";
    return index;
}

std::vector<int64_t> range(int64_t first, int64_t last)
{
    std::vector<int64_t> values;
    for (int64_t i = first; i <= last; ++i)
        values.push_back(i);
    return values;
}

// Mean absolute difference between a frame, read row by row with its own line size, and a packed
// RGB picture of the same size.
double meanDifference(const VideoFrame& frame, const std::vector<uint8_t>& expected)
{
    double sum = 0.0;
    const int rowBytes = frame.width() * 3;
    for (int y = 0; y < frame.height(); ++y) {
        const uint8_t* row = frame.rgbData() + size_t(y) * size_t(frame.lineSize());
        for (int x = 0; x < rowBytes; ++x)
            sum += std::abs(int(row[x]) - int(expected[size_t(y) * size_t(rowBytes) + size_t(x)]));
    }
    return sum / double(rowBytes * frame.height());
}

std::string writeInfraredMp4(const TempDir& dir, const std::string& name)
{
    calorix::irvideo::testing::TestRecordingRecipe recipe;
    recipe.frames = 12;
    recipe.frameRate = 30.0;
    recipe.ir = true;
    recipe.audio = true;
    recipe.deviceName = "XT-900";
    recipe.irWidth = 32;
    recipe.irHeight = 24;
    const std::string path = dir.filePath(name);
    if (!calorix::irvideo::testing::writeTestRecording(path, recipe).ok)
        ADD_FAILURE() << "the recorder did not write " << path;
    return path;
}

TEST(DecodrixOpen, PlainAndInfraredFilesOpenWithTheirPictureProperties)
{
    EXPECT_TRUE(Decodrix::globalInit());
    EXPECT_TRUE(Decodrix::globalInit());
    TempDir dir;
    const std::string plain = writePlainMp4(dir, "plain.mp4");
    // Other forms a user's ".mp4" may have; Matroska carries no frame count, so it comes from the
    // duration.
    const std::string fragmented = dir.filePath("fragmented.mp4");
    ASSERT_TRUE(calorix::testsupport::remuxMediaFile(plain, fragmented, "mp4",
                                                     {{"movflags", "frag_keyframe+empty_moov+default_base_moof"}}));
    const std::string matroska = dir.filePath("matroska.mp4");
    ASSERT_TRUE(calorix::testsupport::remuxMediaFile(plain, matroska, "matroska"));
    const struct {
        const char* name;
        std::string path;
        VideoProperty expected;
    } cases[] = {
        {"plain MP4", plain, {64, 48, 25.0, 10}},
        {"fragmented MP4", fragmented, {64, 48, 25.0, 10}},
        {"Matroska named .mp4", matroska, {64, 48, 25.0, 10}},
        // The recorder's file: pictures, sound and the IR stream; only the pictures count.
        {"infrared MP4 named .mp4", writeInfraredMp4(dir, "infrared.mp4"), {64, 48, 30.0, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Decodrix decoder;
        ASSERT_TRUE(openAndStart(decoder, c.path));
        const VideoProperty property = decoder.videoProperty();
        EXPECT_EQ(property.width, c.expected.width);
        EXPECT_EQ(property.height, c.expected.height);
        EXPECT_NEAR(property.frameRate, c.expected.frameRate, 1e-6);
        EXPECT_EQ(property.frameCount, c.expected.frameCount);
        EXPECT_EQ(takeAll(decoder), range(0, c.expected.frameCount - 1));
        EXPECT_EQ(decoder.state(), DecodeState::Ended);
    }
}

// Callers divide by the rate: one a picture every 512 seconds (the track's time scale patched from
// 12800 to 1 per second) is no rate to play at.
TEST(DecodrixOpen, ARateTooSlowToPlayCountsAsTwentyFive)
{
    TempDir dir;
    std::vector<uint8_t> bytes = fileBytes(writePlainMp4(dir, "plain.mp4"));
    const std::string text(bytes.begin(), bytes.end());
    const size_t header = text.find("mdhd");
    ASSERT_NE(header, std::string::npos);
    const size_t timeScale = header + 4 + 12;
    ASSERT_EQ(bytes[timeScale + 2] * 256 + bytes[timeScale + 3], 12800);
    std::fill_n(bytes.begin() + long(timeScale), 4, 0);
    bytes[timeScale + 3] = 1;
    Decodrix decoder;
    ASSERT_TRUE(openAndStart(decoder, dir.writeFile("slow.mp4", std::string(bytes.begin(), bytes.end()))));
    EXPECT_EQ(decoder.videoProperty().frameRate, 25.0);
    EXPECT_EQ(decoder.videoProperty().frameCount, 10);
}

// The plain file with its video sample entry renamed to a code no decoder knows.
std::string writeUnknownCodecMp4(const TempDir& dir)
{
    std::vector<uint8_t> bytes = fileBytes(writePlainMp4(dir, "known.mp4"));
    const std::string text(bytes.begin(), bytes.end());
    const size_t entry = text.find("avc1", text.find("stsd"));
    if (entry == std::string::npos)
        ADD_FAILURE() << "no sample entry";
    else
        std::copy_n("zzzz", 4, bytes.begin() + long(entry));
    return dir.writeFile("unknown-codec.mp4", std::string(bytes.begin(), bytes.end()));
}

// The file with the 32-bit sample count of its first box of the type (at offset after the type)
// raised to 50 million: more samples than the file has bytes.
std::string withHugeSampleCount(const TempDir& dir, const std::string& path, const char* type, size_t offset)
{
    std::vector<uint8_t> bytes = fileBytes(path);
    const std::string text(bytes.begin(), bytes.end());
    const size_t box = text.find(type);
    if (box == std::string::npos || box + 4 + offset + 4 > bytes.size()) {
        ADD_FAILURE() << "no " << type << " box";
        return path;
    }
    const uint32_t count = 50000000;
    for (int i = 0; i < 4; ++i)
        bytes[box + 4 + offset + size_t(i)] = uint8_t(count >> (24 - 8 * i));
    return dir.writeFile(std::string("huge-") + type + ".mp4", std::string(bytes.begin(), bytes.end()));
}

// Sound only: silence moved from a WAV file into an MP4-family container.
std::string writeSoundOnlyMp4(const TempDir& dir)
{
    const std::string path = dir.filePath("sound.mp4");
    const std::string wav = dir.writeFile("sound.wav", calorix::testsupport::makeSilentWav(8000, 800));
    if (!calorix::testsupport::remuxMediaFile(wav, path, "mov"))
        ADD_FAILURE() << "no sound file";
    return path;
}

TEST(DecodrixOpen, RefusesWhatItCannotPlay)
{
    TempDir dir;
    const std::string plain = writePlainMp4(dir, "plain.mp4");
    const std::vector<uint8_t> whole = fileBytes(plain);
    const std::string fragmented = dir.filePath("fragmented.mp4");
    ASSERT_TRUE(calorix::testsupport::remuxMediaFile(plain, fragmented, "mp4",
                                                     {{"movflags", "frag_keyframe+empty_moov+default_base_moof"}}));
    const struct {
        const char* name;
        DecoderSettingsBase settings;
    } cases[] = {
        {"empty path", fileSettings("")},
        {"missing file", fileSettings(dir.filePath("missing.mp4"))},
        {"folder", fileSettings(dir.path())},
        {"not a video", fileSettings(dir.writeFile("text.mp4", std::string(4000, 'x')))},
        {"index at the end, cut off",
         fileSettings(dir.writeFile("cut.mp4", std::string(whole.begin(), whole.begin() + 600)))},
        {"no video stream", fileSettings(writeSoundOnlyMp4(dir))},
        // What FFmpeg would build an index of gigabytes for before noticing the samples missing.
        {"more samples in the table than bytes", fileSettings(withHugeSampleCount(dir, plain, "stsz", 8))},
        {"more samples in a fragment than bytes", fileSettings(withHugeSampleCount(dir, fragmented, "trun", 4))},
        {"no decoder for the video", fileSettings(writeUnknownCodecMp4(dir))},
        {"pictures larger than allowed",
         [&] {
             DecoderSettingsBase settings = fileSettings(plain);
             settings.maxPixels = 64 * 48 - 1;
             return settings;
         }()},
        {"unknown source type",
         [&] {
             DecoderSettingsBase settings = fileSettings(plain);
             settings.sourceType = "rtsp";
             return settings;
         }()},
        {"empty memory",
         [] {
             DecoderSettingsBase settings;
             settings.sourceType = "memory";
             return settings;
         }()},
        {"an open given up",
         [&] {
             DecoderSettingsBase settings = fileSettings(plain);
             settings.openGivesUp = [] { return true; };
             return settings;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Decodrix decoder;
        DecoderSettingsBase settings = c.settings;
        EXPECT_FALSE(decoder.initDecoder(settings));
        EXPECT_FALSE(decoder.start());
        EXPECT_EQ(decoder.state(), DecodeState::Error);
        EXPECT_EQ(decoder.videoProperty().width, 0);
        EXPECT_EQ(decoder.videoProperty().frameCount, 0);
        EXPECT_FALSE(decoder.seek(0));
        EXPECT_FALSE(decoder.nextFrameReady());
        // The same decoder opens a good file afterwards.
        EXPECT_TRUE(openAndStart(decoder, plain));
        EXPECT_EQ(takeAll(decoder).size(), 10u);
    }
}

// The open's question is asked while it reads (so a read blocked in the kernel is given up at its
// answer) and while it opens only: answered yes later, it stops no playback.
TEST(DecodrixOpen, AnOpenIsGivenUpWhileItReadsAndOnlyWhileItOpens)
{
    TempDir dir;
    const std::string plain = writePlainMp4(dir, "plain.mp4");
    for (const int answeredNo : {1, 3, 10}) {
        SCOPED_TRACE(answeredNo);
        Decodrix decoder;
        DecoderSettingsBase settings = fileSettings(plain);
        auto asked = std::make_shared<std::atomic<int>>(0);
        settings.openGivesUp = [asked, answeredNo] { return ++*asked > answeredNo; };
        EXPECT_FALSE(decoder.initDecoder(settings));
        EXPECT_GT(*asked, answeredNo) << "asked until it said yes";
    }
    Decodrix decoder;
    DecoderSettingsBase settings = fileSettings(plain);
    std::atomic<bool> givesUp{false};
    settings.openGivesUp = [&givesUp] { return givesUp.load(); };
    ASSERT_TRUE(decoder.initDecoder(settings));
    givesUp = true;
    ASSERT_TRUE(decoder.start());
    EXPECT_EQ(takeAll(decoder).size(), 10u);
    decoder.stop();
}

// A disk that stops answering: from the third read of a file on, every read blocks in the kernel
// until the test ends. Installed for the files opened while it lives. The open's stall limit runs
// on a clock of its own that stands still, so healthy reads held back by the scheduler never count;
// with passesTheStallLimit, each read that blocks moves it on by the shipped limit.
class StalledDisk {
public:
    explicit StalledDisk(bool passesTheStallLimit = false)
    {
        decodrix::detail::setStallClockForTesting(m_clock);
        decodrix::detail::setPositionalReadForTesting(
            [state = m_state, clock = m_clock, passesTheStallLimit](int descriptor, uint8_t* buffer, size_t length,
                                                                    int64_t offset) -> int64_t {
                std::unique_lock<std::mutex> lock(state->mutex);
                if (++state->reads < 3) {
                    lock.unlock();
                    const ssize_t count = ::pread(descriptor, buffer, length, off_t(offset));
                    return count >= 0 ? int64_t(count) : int64_t(-errno);
                }
                ++state->blocked;
                if (passesTheStallLimit)
                    clock->advance(Decodrix::kOpenStallLimit);
                state->changed.notify_all();
                state->changed.wait(lock, [&] { return state->isReleased; });
                return -EIO;
            });
    }
    ~StalledDisk()
    {
        decodrix::detail::setPositionalReadForTesting({});
        decodrix::detail::setStallClockForTesting(nullptr);
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->isReleased = true;
        m_state->changed.notify_all();
    }
    bool isBlocked() const
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->blocked > 0;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int reads = 0;
        int blocked = 0;
        bool isReleased = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::shared_ptr<calorix::ManualClock> m_clock = std::make_shared<calorix::ManualClock>();
};

// An open whose reads stop delivering ends at the stall limit and says so; given up by its caller
// first, it ends then and is no stall. The same decoder opens a good file afterwards.
TEST(DecodrixOpen, AnOpenOnADiskThatStopsAnsweringEndsAtItsStallLimitOrWhenGivenUp)
{
    TempDir dir;
    const std::string plain = writePlainMp4(dir, "plain.mp4");
    Decodrix decoder;
    {
        StalledDisk disk(true);
        DecoderSettingsBase settings = fileSettings(plain);
        EXPECT_FALSE(decoder.initDecoder(settings));
        EXPECT_TRUE(disk.isBlocked());
        EXPECT_TRUE(decoder.hasOpenStalled());
    }
    {
        StalledDisk disk;
        DecoderSettingsBase settings = fileSettings(plain);
        settings.openGivesUp = [&disk] { return disk.isBlocked(); };
        EXPECT_FALSE(decoder.initDecoder(settings));
        EXPECT_FALSE(decoder.hasOpenStalled()) << "given up, not stalled";
    }
    DecoderSettingsBase settings = fileSettings(plain);
    ASSERT_TRUE(decoder.initDecoder(settings));
    EXPECT_FALSE(decoder.hasOpenStalled());
    ASSERT_TRUE(decoder.start());
    EXPECT_EQ(takeAll(decoder).size(), 10u);
    decoder.stop();
}

// A damaged index that holds FFmpeg's MP4 reader for minutes of CPU (a track header that names no
// track of the fragments, a track header or a track run whose size cannot be) is refused at once;
// in a child with a time limit and the memory it took, so a slow open cannot hold the suite.
TEST(DecodrixOpen, ADamagedIndexIsRefusedAtOnceInBoundedMemory)
{
    TempDir dir;
    const std::string recorded = dir.filePath("recorded.mp4");
    ASSERT_TRUE(
        calorix::irvideo::testing::writeTestRecording(recorded, calorix::irvideo::testing::everyStreamRecipe(12)).ok);
    const auto damaged = calorix::irvideo::testing::slowIndexDamages(calorix::testsupport::readFileBytes(recorded), 3);
    ASSERT_EQ(damaged.size(), 9u);
    for (const auto& damage : damaged) {
        SCOPED_TRACE(damage.name);
        const std::string path = dir.writeFile("damaged.mp4", damage.bytes);
        const std::optional<int64_t> packed = calorix::testsupport::callInChild(
            [&] {
                Decodrix decoder;
                DecoderSettingsBase settings = fileSettings(path);
                const bool opened = decoder.initDecoder(settings);
                rusage usage{};
                ::getrusage(RUSAGE_SELF, &usage);
                return int64_t(opened) | int64_t(usage.ru_maxrss / 1024) << 1;
            },
            10s);
        ASSERT_TRUE(packed.has_value()) << "the open did not come back within 10 s";
        EXPECT_EQ(*packed & 1, 0) << "opened";
        EXPECT_LT(*packed >> 1, 300) << "MB resident";
    }
}

TEST(DecodrixPlayback, FramesComeInOrderWithTheirIndicesTimesAndLineSize)
{
    const struct {
        int width;
        int height;
    } sizes[] = {{64, 48}, {62, 46}}; // 62 x 3 bytes is no multiple of 4: rows are padded
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        TempDir dir;
        PlainVideoRecipe recipe;
        recipe.width = size.width;
        recipe.height = size.height;
        Decodrix decoder;
        ASSERT_TRUE(openAndStart(decoder, writePlainMp4(dir, "plain.mp4", recipe)));
        // Nobody takes frames yet: the queue fills up to its bound and stays there.
        ASSERT_TRUE(decoder.waitUntilIdle(kWait));
        EXPECT_EQ(decoder.queuedFrames(), Decodrix::kQueueCapacity);
        EXPECT_EQ(decoder.state(), DecodeState::Running);
        for (int i = 0; i < recipe.frames; ++i) {
            ASSERT_TRUE(decoder.waitForNextFrame(kWait));
            const std::unique_ptr<VideoFrame> frame = decoder.nextFrame();
            EXPECT_EQ(frame->index, i);
            EXPECT_EQ(frame->timestampUs, i * 40000);
            const AVFrame* rgb = frame->getRgbImage();
            ASSERT_EQ(rgb->format, AV_PIX_FMT_RGB24);
            ASSERT_EQ(rgb->width, size.width);
            ASSERT_EQ(rgb->height, size.height);
            EXPECT_GE(rgb->linesize[0], size.width * 3);
            if (size.width == 62) {
                EXPECT_GT(rgb->linesize[0], size.width * 3);
            }
            // Read with its own line size the frame is its picture, and clearly not the next one.
            const double own = meanDifference(*frame, calorix::testsupport::makeRgbPicture(size.width, size.height, i));
            const double next =
                meanDifference(*frame, calorix::testsupport::makeRgbPicture(size.width, size.height, i + 1));
            EXPECT_LT(own, 6.0);
            EXPECT_LT(own * 2.0, next);
        }
        EXPECT_FALSE(decoder.waitForNextFrame(kWait));
        EXPECT_EQ(decoder.state(), DecodeState::Ended);
        EXPECT_EQ(decoder.nextFrame(), nullptr);
    }
}

TEST(DecodrixPause, PauseStopsFillingAndHoldsWhatIsQueued)
{
    TempDir dir;
    PlainVideoRecipe recipe;
    recipe.frames = 30;
    Decodrix decoder;
    ASSERT_TRUE(openAndStart(decoder, writePlainMp4(dir, "long.mp4", recipe)));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(decoder.waitForNextFrame(kWait));
        EXPECT_EQ(decoder.nextFrame()->index, i);
    }
    ASSERT_TRUE(decoder.waitUntilIdle(kWait));
    ASSERT_EQ(decoder.queuedFrames(), Decodrix::kQueueCapacity);

    EXPECT_TRUE(decoder.pause());
    EXPECT_EQ(decoder.state(), DecodeState::Paused);
    EXPECT_FALSE(decoder.nextFrameReady()) << "queued frames are held while paused";
    EXPECT_EQ(decoder.nextFrame(), nullptr);
    // Stepping takes from the queue; while paused it is not filled again.
    for (int64_t expected = 3; expected < 6; ++expected) {
        ASSERT_TRUE(decoder.getNextFrame());
        EXPECT_EQ(deliveredIndex(decoder), expected);
        ASSERT_TRUE(decoder.waitUntilIdle(kWait));
        EXPECT_EQ(decoder.queuedFrames(), Decodrix::kQueueCapacity - size_t(expected - 2));
    }
    EXPECT_TRUE(decoder.resume());
    EXPECT_EQ(decoder.state(), DecodeState::Running);
    ASSERT_TRUE(decoder.waitUntilIdle(kWait));
    EXPECT_EQ(decoder.queuedFrames(), Decodrix::kQueueCapacity);
    EXPECT_EQ(takeAll(decoder), range(6, 29));
    EXPECT_EQ(decoder.state(), DecodeState::Ended);
}

TEST(DecodrixSeek, DeliversTheFirstFrameAtOrAfterTheTarget)
{
    TempDir dir;
    PlainVideoRecipe recipe;
    recipe.frames = 30;
    const std::string path = writePlainMp4(dir, "long.mp4", recipe);
    const struct {
        int64_t positionUs;
        std::optional<int64_t> expected;
    } cases[] = {
        {0, 0},
        {int64_t(7 / 25.0 * 1000000.0), 7}, // how the program turns a frame into a position
        {279999, 7},
        {300000, 8}, // halfway between two frames: the later one
        {int64_t(13 / 25.0 * 1000000.0), 13},
        {1160000, 29},
        {1200000, std::nullopt}, // past the last frame
    };
    Decodrix decoder;
    ASSERT_TRUE(openAndStart(decoder, path));
    ASSERT_TRUE(decoder.pause());
    // Back and forth over key frames, always while paused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.positionUs);
        ASSERT_TRUE(decoder.seek(c.positionUs));
        EXPECT_EQ(deliveredIndex(decoder), c.expected);
        EXPECT_EQ(decoder.state(), DecodeState::Paused);
    }
    EXPECT_FALSE(decoder.seek(-1));

    // While running the seek delivers its frame and playback goes on from there.
    ASSERT_TRUE(decoder.resume());
    ASSERT_TRUE(decoder.seek(int64_t(20 / 25.0 * 1000000.0)));
    EXPECT_EQ(takeAll(decoder), range(20, 29));
    EXPECT_EQ(decoder.state(), DecodeState::Ended);
    // An ended decoder plays again after a seek back.
    ASSERT_TRUE(decoder.seek(1000000));
    EXPECT_EQ(takeAll(decoder), range(25, 29));
}

TEST(DecodrixStep, LastAndNextFrameWhilePaused)
{
    TempDir dir;
    PlainVideoRecipe recipe;
    recipe.frames = 20;
    Decodrix decoder;
    ASSERT_TRUE(openAndStart(decoder, writePlainMp4(dir, "steps.mp4", recipe)));
    EXPECT_FALSE(decoder.getNextFrame()) << "steps only while paused";
    EXPECT_FALSE(decoder.getLastFrame());
    ASSERT_TRUE(decoder.pause());
    EXPECT_FALSE(decoder.getLastFrame()) << "nothing before the first frame";
    ASSERT_TRUE(decoder.getNextFrame());
    EXPECT_EQ(deliveredIndex(decoder), 0);
    EXPECT_FALSE(decoder.getLastFrame());

    ASSERT_TRUE(decoder.resume());
    for (int i = 1; i <= 6; ++i) {
        ASSERT_TRUE(decoder.waitForNextFrame(kWait));
        EXPECT_EQ(decoder.nextFrame()->index, i);
    }
    ASSERT_TRUE(decoder.pause());
    // Back over the key frame at 4, forward again from the decoded position, then on into the
    // frames queued before the pause.
    const struct {
        bool back;
        int64_t expected;
    } steps[] = {{true, 5}, {true, 4}, {true, 3}, {false, 4}, {false, 5}, {false, 6}, {false, 7}, {false, 8}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.expected);
        ASSERT_TRUE(step.back ? decoder.getLastFrame() : decoder.getNextFrame());
        EXPECT_EQ(deliveredIndex(decoder), step.expected);
    }
    // At the last frame a step forward delivers nothing and leaves the decoder paused.
    ASSERT_TRUE(decoder.seek(int64_t(19 / 25.0 * 1000000.0)));
    EXPECT_EQ(deliveredIndex(decoder), 19);
    ASSERT_TRUE(decoder.getNextFrame());
    EXPECT_EQ(deliveredIndex(decoder), std::nullopt);
    EXPECT_EQ(decoder.state(), DecodeState::Paused);
    ASSERT_TRUE(decoder.getLastFrame());
    EXPECT_EQ(deliveredIndex(decoder), 18);
}

TEST(DecodrixEnd, ATruncatedFileEndsInErrorAWholeOneInEnded)
{
    TempDir dir;
    PlainVideoRecipe recipe;
    recipe.frames = 30;
    recipe.width = 160;
    recipe.height = 120;
    const std::string plain = writePlainMp4(dir, "plain.mp4", recipe);
    // Index in front, as streamed files have it, so a cut file still opens.
    const std::string streamed = dir.filePath("streamed.mp4");
    ASSERT_TRUE(calorix::testsupport::remuxMediaFile(plain, streamed, "mp4", {{"movflags", "faststart"}}));
    const std::vector<uint8_t> whole = fileBytes(streamed);
    const auto packets = calorix::testsupport::probeMediaFile(streamed).packets;
    ASSERT_EQ(packets.size(), 30u);
    const size_t endOfFrame12 = whole.size() - [&] {
        size_t after = 0;
        for (size_t i = 13; i < packets.size(); ++i)
            after += packets[i].data.size();
        return after;
    }();
    const struct {
        const char* name;
        size_t length;
        DecodeState expected;
    } cases[] = {
        {"whole", whole.size(), DecodeState::Ended},
        {"cut inside a frame", whole.size() * 3 / 4, DecodeState::Error},
        {"cut after a frame", endOfFrame12, DecodeState::Error},
        {"cut before the last byte", whole.size() - 1, DecodeState::Error},
    };
    for (const auto& c : cases) {
        for (const bool inMemory : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (inMemory ? " in memory" : " in a file"));
            const std::vector<uint8_t> bytes(whole.begin(), whole.begin() + long(c.length));
            DecoderSettingsBase settings =
                fileSettings(dir.writeFile("cut.mp4", std::string(bytes.begin(), bytes.end())));
            if (inMemory) {
                settings.sourceType = "memory";
                settings.memoryData = bytes.data();
                settings.memorySize = bytes.size();
            }
            Decodrix decoder;
            ASSERT_TRUE(decoder.initDecoder(settings));
            ASSERT_TRUE(decoder.start());
            const std::vector<int64_t> indices = takeAll(decoder);
            EXPECT_EQ(decoder.state(), c.expected);
            EXPECT_FALSE(decoder.hasReadStalled()) << "a cut file is no disk that stopped answering";
            // Every frame before the cut is still shown, in order.
            ASSERT_FALSE(indices.empty());
            EXPECT_EQ(indices, range(0, int64_t(indices.size()) - 1));
            if (c.expected == DecodeState::Ended) {
                EXPECT_EQ(indices.size(), 30u);
            } else {
                EXPECT_LT(indices.size(), 30u);
            }
            if (c.length == endOfFrame12) {
                EXPECT_EQ(indices.size(), 13u);
            }
        }
    }
}

// A disk that answers in small pieces until the test stops it; from then on every read blocks in the
// kernel until the test ends. Its stall limit's clock counts only while a read is held.
class DiskThatStops {
public:
    DiskThatStops()
    {
        decodrix::detail::setStallClockForTesting(m_clock);
        decodrix::detail::setPositionalReadForTesting(
            [state = m_state](int descriptor, uint8_t* buffer, size_t length, int64_t offset) -> int64_t {
                std::unique_lock<std::mutex> lock(state->mutex);
                if (!state->isStopped) {
                    lock.unlock();
                    // A few KB a read, so the decoder reads the disk as long as it plays.
                    const ssize_t count = ::pread(descriptor, buffer, std::min<size_t>(length, 4096), off_t(offset));
                    return count >= 0 ? int64_t(count) : int64_t(-errno);
                }
                ++state->blocked;
                state->changed.wait(lock, [&] { return state->isReleased; });
                return -EIO;
            });
    }
    ~DiskThatStops()
    {
        decodrix::detail::setPositionalReadForTesting({});
        decodrix::detail::setStallClockForTesting(nullptr);
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->isReleased = true;
        m_state->changed.notify_all();
    }
    void stop()
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->isStopped = true;
    }
    int blockedReads() const
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->blocked;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool isStopped = false;
        int blocked = 0;
        bool isReleased = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::shared_ptr<calorix::testsupport::ClockWhileHeld> m_clock =
        std::make_shared<calorix::testsupport::ClockWhileHeld>(
            [state = m_state] {
                const std::lock_guard<std::mutex> lock(state->mutex);
                return state->blocked > 0 && !state->isReleased;
            },
            Decodrix::kReadStallLimit);
};

// The disk of a file that plays stops answering: the read that waits on it ends at the stall limit,
// the frames decoded before it are still taken, then the decoder fails and says why, without
// waiting on the disk again; it stops at once. (A file cut short fails too, but is no stall.)
TEST(DecodrixEnd, AFileWhoseDiskStopsAnsweringWhileItPlaysFailsAtTheStallLimit)
{
    TempDir dir;
    PlainVideoRecipe recipe;
    recipe.frames = 60;
    recipe.width = 160;
    recipe.height = 120;
    const std::string plain = writePlainMp4(dir, "plain.mp4", recipe);
    const std::string streamed = dir.filePath("streamed.mp4");
    ASSERT_TRUE(calorix::testsupport::remuxMediaFile(plain, streamed, "mp4", {{"movflags", "faststart"}}));
    Decodrix decoder;
    {
        DiskThatStops disk;
        ASSERT_TRUE(openAndStart(decoder, streamed));
        ASSERT_TRUE(decoder.waitForNextFrame(kWait));
        EXPECT_EQ(decoder.nextFrame()->index, 0);
        disk.stop();
        const std::vector<int64_t> indices = takeAll(decoder);
        EXPECT_EQ(decoder.state(), DecodeState::Error);
        EXPECT_TRUE(decoder.hasReadStalled());
        EXPECT_EQ(indices, range(1, int64_t(indices.size()))) << "the frames decoded before the stall, in order";
        EXPECT_LT(indices.size(), size_t(recipe.frames - 1));
        EXPECT_EQ(disk.blockedReads(), 1) << "a disk that stopped answering is not waited on again";
        EXPECT_TRUE(decoder.stop());
    }

    // Opened again on a disk that answers, the file plays whole and nothing is said of a stall.
    ASSERT_TRUE(openAndStart(decoder, plain));
    EXPECT_EQ(takeAll(decoder).size(), size_t(recipe.frames));
    EXPECT_FALSE(decoder.hasReadStalled());
}

// Power fails while the recorder writes a fragment's index: the file ends inside a "moof" box.
// The fragments before it are whole and all of their pictures play, from a file and from memory.
TEST(DecodrixEnd, ARecordingCutInsideAFragmentIndexPlaysEveryWholeFragment)
{
    TempDir dir;
    const std::string recorded = dir.filePath("recorded.mp4");
    ASSERT_TRUE(
        calorix::irvideo::testing::writeTestRecording(recorded, calorix::irvideo::testing::everyStreamRecipe(14)).ok);
    const std::vector<uint8_t> whole = fileBytes(recorded);
    const std::string wholeText(whole.begin(), whole.end());
    const std::vector<calorix::irvideo::testing::Mp4Box> fragments =
        calorix::irvideo::testing::mp4BoxesOf(wholeText, "moof");
    ASSERT_GE(fragments.size(), 3u);
    for (size_t last = fragments.size() - 3; last < fragments.size(); ++last) {
        for (const size_t into : {20, 44, 60, 100}) {
            ASSERT_LT(into, fragments[last].size);
            const size_t length = fragments[last].offset + into;
            const int64_t wholePictures =
                calorix::irvideo::testing::samplesInWholeFragments(wholeText.substr(0, length), 1);
            ASSERT_GE(wholePictures, int64_t(last) - 1);
            for (const bool inMemory : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "fragment " << last + 1 << ", " << into << " bytes in"
                                                  << (inMemory ? ", in memory" : ", in a file"));
                const std::vector<uint8_t> bytes(whole.begin(), whole.begin() + long(length));
                DecoderSettingsBase settings = fileSettings(dir.writeFile("cut.mp4", wholeText.substr(0, length)));
                if (inMemory) {
                    settings.sourceType = "memory";
                    settings.memoryData = bytes.data();
                    settings.memorySize = bytes.size();
                }
                Decodrix decoder;
                ASSERT_TRUE(decoder.initDecoder(settings));
                ASSERT_TRUE(decoder.start());
                const std::vector<int64_t> indices = takeAll(decoder);
                EXPECT_EQ(indices, range(0, wholePictures - 1));
                EXPECT_NE(decoder.state(), DecodeState::Error);
            }
        }
    }
}

TEST(DecodrixLifecycle, StopJoinsAndDestructionIsSafeInEveryState)
{
    TempDir dir;
    PlainVideoRecipe recipe;
    recipe.frames = 30;
    const std::string path = writePlainMp4(dir, "long.mp4", recipe);
    const struct {
        const char* name;
        void (*reach)(Decodrix&, const std::string&);
    } states[] = {
        {"never opened", [](Decodrix&, const std::string&) {}},
        {"opened, not started",
         [](Decodrix& decoder, const std::string& file) {
             DecoderSettingsBase settings = fileSettings(file);
             ASSERT_TRUE(decoder.initDecoder(settings));
         }},
        {"just started", [](Decodrix& decoder, const std::string& file) { ASSERT_TRUE(openAndStart(decoder, file)); }},
        {"queue full",
         [](Decodrix& decoder, const std::string& file) {
             ASSERT_TRUE(openAndStart(decoder, file));
             ASSERT_TRUE(decoder.waitUntilIdle(kWait));
         }},
        {"paused",
         [](Decodrix& decoder, const std::string& file) {
             ASSERT_TRUE(openAndStart(decoder, file));
             ASSERT_TRUE(decoder.pause());
         }},
        {"seeking",
         [](Decodrix& decoder, const std::string& file) {
             ASSERT_TRUE(openAndStart(decoder, file));
             ASSERT_TRUE(decoder.seek(900000));
         }},
        {"ended",
         [](Decodrix& decoder, const std::string& file) {
             ASSERT_TRUE(openAndStart(decoder, file));
             takeAll(decoder);
             ASSERT_EQ(decoder.state(), DecodeState::Ended);
         }},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.name);
        {
            Decodrix destroyed;
            s.reach(destroyed, path);
        }
        Decodrix decoder;
        s.reach(decoder, path);
        EXPECT_TRUE(decoder.stop());
        EXPECT_TRUE(decoder.stop());
        EXPECT_EQ(decoder.state(), DecodeState::Ended);
        EXPECT_EQ(decoder.queuedFrames(), 0u);
        EXPECT_FALSE(decoder.nextFrameReady());
        EXPECT_FALSE(decoder.seek(0));
        EXPECT_FALSE(decoder.pause());
        EXPECT_FALSE(decoder.start()) << "a stopped decoder is opened again first";
        EXPECT_FALSE(decoder.waitForNextFrame(kWait));
        // Opened again it plays from the start.
        ASSERT_TRUE(openAndStart(decoder, path));
        EXPECT_EQ(takeAll(decoder), range(0, 29));
    }
}

// Taking frames, commands and stop from three threads at once: for the sanitizers, and for the
// promise that every frame taken belongs to the file.
TEST(DecodrixLifecycle, CallsFromSeveralThreadsAtOnce)
{
    TempDir dir;
    PlainVideoRecipe recipe;
    recipe.frames = 30;
    const std::string path = writePlainMp4(dir, "long.mp4", recipe);
    for (int round = 0; round < 3; ++round) {
        Decodrix decoder;
        ASSERT_TRUE(openAndStart(decoder, path));
        std::atomic<bool> done{false};
        std::atomic<bool> outside{false};
        std::thread consumer([&] {
            while (!done.load()) {
                decoder.waitForNextFrame(1ms);
                if (auto frame = decoder.nextFrame()) {
                    outside = outside.load() || frame->index < 0 || frame->index > 29;
                }
                decoder.state();
            }
        });
        std::thread commander([&] {
            for (int i = 0; i < 300; ++i) {
                switch ((i * 7 + round) % 6) {
                case 0:
                    decoder.pause();
                    break;
                case 1:
                    decoder.resume();
                    break;
                case 2:
                    decoder.seek(int64_t(i % 31) * 40000);
                    break;
                case 3:
                    decoder.getNextFrame();
                    break;
                case 4:
                    decoder.getLastFrame();
                    break;
                default:
                    decoder.waitUntilIdle(1ms);
                    break;
                }
            }
            if (round == 1)
                decoder.stop(); // while the consumer still calls
        });
        commander.join();
        done = true;
        consumer.join();
        EXPECT_FALSE(outside.load());
        if (round == 1)
            continue;
        // After all that it still plays from where it is told.
        ASSERT_TRUE(decoder.resume());
        ASSERT_TRUE(decoder.seek(int64_t(26 / 25.0 * 1000000.0)));
        EXPECT_EQ(takeAll(decoder), range(26, 29));
        // Round 2 leaves the decoder to its destructor.
        if (round == 0) {
            EXPECT_TRUE(decoder.stop());
        }
    }
}

} // namespace
} // namespace decodrix::testing
