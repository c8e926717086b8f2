// The decoder's calls: opening, refusals, speed, seek bounds, getters, the public class.
#include "OrvelInfraredVideoDecoder.h"
#include "PlaybackHarness.h"
#include "TestRecording.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/irvideo/RecordFields.h"
#include "calorix/testsupport/FileOpenCounter.h"
#include "calorix/testsupport/LoopbackTcpServer.h"
#include "calorix/testsupport/MediaFixtures.h"
#include "calorix/testsupport/OddPaths.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <unistd.h>

namespace calorix::irvideo::testing {
namespace {

using calorix::testsupport::TempDir;

// Collects the diagnostic lines while it lives.
class DebugLines {
public:
    // The sink holds a pointer to this object, so the object must not move while it is installed.
    // Lines can come from the decode thread as well as from the test, hence the mutex.
    DebugLines()
    {
        calorix::setDebugSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
    }
    // Takes the sink out before the members are destroyed; a line written later would otherwise go
    // to a list that no longer exists.
    ~DebugLines() { calorix::setDebugSink({}); }
    // Looks for a part of a line, because some messages end in text that varies, such as the
    // reason after "avformat_open_input error: ".
    bool contains(const std::string& text) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& line : m_lines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

// Without a recipe the recording has the default ten pictures of 40 ms, 400000 us in all, which
// several tests below count on.
std::string recordFile(const TempDir& dir, const std::string& name, TestRecordingRecipe recipe = {})
{
    const std::string path = dir.filePath(name);
    EXPECT_TRUE(writeTestRecording(path, recipe).ok);
    return path;
}

// A WAV file of a second of silence: a container FFmpeg reads, without video.
std::string writeWav(const TempDir& dir)
{
    return dir.writeFile("sound.wav", calorix::testsupport::makeSilentWav(8000, 8000));
}

TEST(DecoderOpen, RefusesWhatItCannotPlay)
{
    TempDir dir;
    calorix::testsupport::H264UnitMaker maker(64, 48, 25);
    // Ten H.264 units one after another with no container around them. FFmpeg recognises this as
    // video, so the refusal has to come from the decoder's own check of the format.
    std::string annexB;
    for (int i = 0; i < 10; ++i) {
        const auto unit = maker.next(i == 0);
        annexB.append(unit.begin(), unit.end());
    }
    const struct {
        const char* name;
        std::string path;
        const char* message;
    } cases[] = {
        {"empty path", "", "video file does not exist."},
        {"missing file", dir.filePath("missing.mp4"), "avformat_open_input error: "},
        {"H.264 without a container", dir.writeFile("video.h264", annexB), "unsupported file format: h264"},
        {"no video", writeWav(dir), "video stream not find"},
    };
    for (const auto& c : cases) {
        // New for each case, so a message of one case cannot satisfy the next, and declared before
        // the player, so it still collects while the player is destroyed.
        DebugLines lines;
        Player player;
        EXPECT_FALSE(player.start(c.path)) << c.name;
        EXPECT_TRUE(lines.contains(c.message)) << c.name;
        EXPECT_TRUE(player.log.events().empty()) << c.name << ": no callback on a failed open";
        // After a failed open the calls answer as they do with no file: a duration of -1, no
        // sound, and a seek refused even at 0.
        EXPECT_EQ(player.decoder.getVideoDuration(), -1) << c.name;
        EXPECT_FALSE(player.decoder.hasAudioStream()) << c.name;
        EXPECT_FALSE(player.decoder.seek(0)) << c.name;
    }
}

// The file is opened once for a start: what the open learned is what the decode thread uses.
TEST(DecoderOpen, AStartOpensTheFileOnce)
{
    TempDir dir;
    const std::string path = recordFile(dir, "a.mp4");
    // Set up after the recording is written and before the start, so the writer's own opening of
    // the file is not counted.
    calorix::testsupport::FileOpenCounter counter(path);
    Player player;
    ASSERT_TRUE(player.start(path));
    EXPECT_TRUE(player.log.waitForState(3));
    // Playing to the end and stopping first brings any open made by the decode thread into the
    // count as well.
    player.decoder.stopVideoDecode();
    EXPECT_EQ(counter.opens(), 1);
}

// Paths picked by accident are refused at once, before FFmpeg would wait on them; in a child, so
// that a hang cannot block the suite.
TEST(DecoderOpen, OddPathsAreRefusedAtOnce)
{
    TempDir dir;
    for (const calorix::testsupport::OddPath& odd : calorix::testsupport::makeOddPaths(dir, "mp4")) {
        SCOPED_TRACE(odd.name);
        // The result is empty if the child did not come back with an answer, which is told apart
        // from 0, a start that was refused.
        const std::optional<int64_t> started = calorix::testsupport::callInChild([&] {
            OrvelInfraredVideoDecoder decoder;
            decoder.setVideoFilePath(odd.path.c_str());
            return int64_t(decoder.startVideoDecode());
        });
        ASSERT_TRUE(started.has_value()) << "the start hung";
        EXPECT_EQ(*started, 0);
    }
    // The counterpart to the refusals: the check on paths must still let an ordinary file through
    // when it is written with the "file:" prefix.
    const std::string recorded = recordFile(dir, "a.mp4");
    Player player;
    EXPECT_TRUE(player.start("file:" + recorded)) << "a file named as a file address";
}

TEST(DecoderOpen, SecondStartIsRefusedAndChangesNothing)
{
    TempDir dir;
    const std::string path = recordFile(dir, "a.mp4");
    Player player;
    // Paused at its start, the first playback is certain to be still going when the second start
    // is tried.
    player.log.onStarted = [&] { player.decoder.pause(); };
    ASSERT_TRUE(player.start(path));
    // Accepted while playing, but it must not reach the running playback; the refused start has to
    // leave the file already open in use.
    player.decoder.setVideoFilePath("/elsewhere.mp4");
    EXPECT_FALSE(player.decoder.startVideoDecode());
    player.decoder.resume();
    ASSERT_TRUE(player.log.waitForState(3));
    EXPECT_EQ(player.log.count('V'), 10u) << "the first file plays on";
    const auto states = player.log.eventsOf('D');
    EXPECT_EQ(states.front().value, 1);
    // A second state event with the value 1 would mean that the refused start had been reported as
    // a start.
    EXPECT_EQ(std::count_if(states.begin(), states.end(), [](const PlaybackEvent& e) { return e.value == 1; }), 1);
}

TEST(DecoderOpen, SpeedRateBoundsAndReset)
{
    TempDir dir;
    const std::string path = recordFile(dir, "a.mp4");
    Player player;
    // The order matters, because all rates go to one player and a refused rate leaves the last
    // accepted one: 8.01 comes after 0.1 and so reads back 0.1, while 0.05 and 9.0 leave the
    // initial 1.0. The limits 0.1 and 8.0 themselves are accepted.
    const struct {
        double rate;
        double expected;
    } cases[] = {{0.05, 1.0}, {9.0, 1.0}, {8.0, 8.0}, {0.1, 0.1}, {8.01, 0.1}, {2.5, 2.5}};
    for (const auto& c : cases) {
        player.decoder.setSpeedRate(c.rate);
        EXPECT_EQ(player.decoder.speedRate(), c.expected) << c.rate;
    }
    // The last rate set above was 2.5, so reading 1.0 shows the reset.
    ASSERT_TRUE(player.start(path));
    EXPECT_EQ(player.decoder.speedRate(), 1.0) << "every start resets the rate";
}

TEST(DecoderOpen, SeekBoundsAreTheStream)
{
    TempDir dir;
    const std::string path = recordFile(dir, "a.mp4");
    Player player;
    // Keeps the decoder from playing to its end while the bounds are tried.
    player.log.onStarted = [&] { player.decoder.pause(); };
    ASSERT_TRUE(player.start(path));
    const int64_t duration = player.decoder.getVideoDuration();
    EXPECT_EQ(duration, 400000) << "ten pictures of 40 ms";
    EXPECT_TRUE(player.decoder.seek(duration)) << "exactly the duration";
    // One unit is 1000000 / 90000 = 11.1 us, so 12 is the smallest whole number of microseconds
    // that exceeds it.
    EXPECT_FALSE(player.decoder.seek(duration + 12)) << "one time-base unit (1/90000 s) more";
    EXPECT_TRUE(player.decoder.seek(0));
    EXPECT_FALSE(player.decoder.seek(-12));
    // -1 us is -0.09 of a unit and rounds to 0, so the sign has to be checked on the microseconds
    // given, before they are converted.
    EXPECT_FALSE(player.decoder.seek(-1)) << "a position that rounds to 0 in the stream's time base";
}

TEST(DecoderOpen, GettersAnswerAfterStopAndClear)
{
    TempDir dir;
    TestRecordingRecipe recipe;
    recipe.ir = true;
    recipe.audio = true;
    recipe.deviceName = "XT-900";
    recipe.frameRate = 30.0;
    const std::string path = recordFile(dir, "a.mp4", recipe);
    Player player;
    ASSERT_TRUE(player.start(path));
    ASSERT_TRUE(player.log.waitForState(3));
    EXPECT_GT(player.decoder.getVideoDuration(), 0);
    const AudioStreamParams audio = player.decoder.getAudioStreamParams();
    EXPECT_EQ(audio.sampleFormat, AudioSampleFormatFloatPlanar);
    EXPECT_EQ(audio.sampleRate, 44100);
    EXPECT_EQ(audio.channels, 2);
    player.decoder.stopVideoDecode();
    player.decoder.clear();

    // A clear splits the answers: the duration, the IR stream flag and the path are gone, while
    // the device, the IR parameters and the picture and sound formats of the last file can still
    // be read.
    EXPECT_EQ(player.decoder.getVideoDuration(), -1);
    EXPECT_EQ(player.decoder.getDeviceInfo().device_name, "XT-900");
    EXPECT_TRUE(sameDocumentFields(player.decoder.getIrStreamParams(), irParamsFor(recipe)));
    const VideoStreamParams video = player.decoder.getVideoStreamParams();
    EXPECT_EQ(video.width, 64);
    EXPECT_EQ(video.height, 48);
    EXPECT_EQ(video.frameRate, 30.0);
    EXPECT_EQ(player.decoder.getAudioStreamParams().sampleRate, 44100);
    EXPECT_FALSE(player.decoder.hasIrDataStream());
    EXPECT_FALSE(player.decoder.startVideoDecode()) << "the path went with the clear";
}

TEST(DecoderOpen, FrameRateFallbacks)
{
    // The average rate is tried first, then the base rate, then 25. A rate with a zero
    // denominator, one that is too small or negative, or one above 1000 is passed over.
    EXPECT_EQ(streamFrameRate({30000, 1001}, {25, 1}), 30000.0 / 1001);
    EXPECT_EQ(streamFrameRate({25, 0}, {50, 1}), 50.0);
    EXPECT_EQ(streamFrameRate({0, 0}, {0, 0}), 25.0);
    // An unknown average rate (0/1, as FFmpeg writes it) passes to the base rate.
    EXPECT_EQ(streamFrameRate({0, 1}, {30, 1}), 30.0);
    // 1/1000 is too low to be taken and -25 is negative, so neither is used.
    EXPECT_EQ(streamFrameRate({1, 1000}, {-25, 1}), 25.0);
    // Past a thousand a second no camera goes: a time base given as a rate, say.
    EXPECT_EQ(streamFrameRate({1000, 1}, {25, 1}), 1000.0);
    EXPECT_EQ(streamFrameRate({90000, 1}, {30, 1}), 30.0);
    // 2001/2 is 1000.5, just past the limit, and 90000 is far past it.
    EXPECT_EQ(streamFrameRate({2001, 2}, {90000, 1}), 25.0);
}

// The exported class with the real clock: a short file at eight times its pace.
TEST(DecoderClass, PlaysAFileThroughTheExportedInterface)
{
    TempDir dir;
    TestRecordingRecipe recipe;
    recipe.ir = true;
    recipe.audio = true;
    const std::string path = recordFile(dir, "a.mp4", recipe);
    OrvelInfraredVideoDecoder::GlobalInit();
    struct Context {
        OrvelInfraredVideoDecoder decoder;
        PlaybackLog log{calorix::SteadyClock::system()};
    } context;
    // Set on the started callback, since a start resets the rate. At this pace the 400 ms of the
    // file take about 50 ms of real time.
    context.log.onStarted = [&] { context.decoder.setSpeedRate(8.0); };
    context.decoder.setVideoFilePath(path.c_str());
    context.decoder.setDecodeOptions(playbackOptions());
    context.decoder.setDecoderCallbacks(context.log.callbacks(), &context.log);
    ASSERT_TRUE(context.decoder.startVideoDecode());
    // The rate is already in force when the start returns, so the started callback has run by
    // then.
    EXPECT_EQ(context.decoder.speedRate(), 8.0);
    ASSERT_TRUE(context.log.waitForState(3));
    EXPECT_EQ(context.log.count('V'), 10u);
    EXPECT_EQ(context.log.count('I'), 10u);
    // Reaching the end does not stop the decoder: pause and resume are still accepted until the
    // stop below.
    EXPECT_TRUE(context.decoder.pause());
    EXPECT_TRUE(context.decoder.resume());
    EXPECT_TRUE(context.decoder.stopVideoDecode());
    context.decoder.clear();
    EXPECT_EQ(context.decoder.getVideoDuration(), -1);
}

// Getters from another thread while the decode thread replaces what they read; run under
// ThreadSanitizer this shows the records are guarded.
TEST(DecoderClass, GettersDuringPlayback)
{
    TempDir dir;
    TestRecordingRecipe recipe;
    recipe.ir = true;
    recipe.audio = true;
    recipe.deviceName = "XT-900";
    recipe.frames = 40;
    recipe.curve = {1, 2, 3, 4};
    AnalysisObjectInfo object;
    object.name = "P1";
    recipe.objects = {object};
    const std::string path = recordFile(dir, "a.mp4", recipe);
    Player player;
    ASSERT_TRUE(player.start(path));
    std::atomic<bool> done{false};
    // Calls the getters over and over for as long as the decoder plays, seeks and plays again, so
    // that reads fall together with the changes made by the decode thread.
    std::thread reader([&] {
        while (!done.load()) {
            const OrvelIrStreamAllParams params = player.decoder.getIrStreamParams();
            if (params.curve_param.curve_data) {
                // Index 3 is the last of the recipe's four curve values, so a record cut short or
                // half replaced would show here.
                EXPECT_EQ(params.curve_param.curve_data[3], 4);
            }
            player.decoder.getDeviceInfo();
            player.decoder.getAnalysisObjects();
            player.decoder.getVideoStreamParams();
            player.decoder.getAudioStreamParams();
            player.decoder.getVideoDuration();
            player.decoder.hasAudioStream();
            player.decoder.hasIrDataStream();
            player.decoder.speedRate();
        }
    });
    // EXPECT and not ASSERT while the reader runs: an early return would destroy a thread that has
    // not been joined, and that ends the whole process.
    EXPECT_TRUE(player.log.waitForState(3));
    // The seek after the end makes the decode thread go through the file again under the reader.
    // The log is not cleared, so the wait below is for the second end.
    player.decoder.seek(0);
    EXPECT_TRUE(player.log.waitForState(3, 2));
    // The reader uses the player, so it is told to finish and joined before the player goes out of
    // scope.
    done = true;
    reader.join();
}

// A network input that stops sending: the decode thread blocks in its read until stopped.
TEST(DecoderClass, StopEndsABlockedRead)
{
    TempDir dir;
    TestRecordingRecipe recipe;
    recipe.ir = true;
    recipe.frames = 60;
    const std::string recorded = recordFile(dir, "a.mp4", recipe);
    const std::string streamed = dir.filePath("streamed.mp4");
    // With faststart the index stands ahead of the pictures, so a stream that cannot be searched
    // can be opened from its first part alone.
    ASSERT_TRUE(calorix::testsupport::remuxMediaFile(recorded, streamed, "mp4", {{"movflags", "faststart"}}));
    const std::string bytes = calorix::testsupport::readFileBytes(streamed);
    calorix::testsupport::LoopbackTcpServer server([&](int connection, calorix::testsupport::LoopbackTcpServer& self) {
        // The header and part of the pictures, then silence until the test ends.
        calorix::testsupport::LoopbackTcpServer::sendAll(connection, bytes.substr(0, bytes.size() * 2 / 3));
        // The connection has to stay open: closing it would give the reader an end of the input
        // instead of a read that blocks.
        self.waitUntilStopped();
        ::close(connection);
    });
    Player player;
    ASSERT_TRUE(player.start("tcp://" + server.address() + ":" + std::to_string(server.port())));
    // The manual clock moves only while the thread waits, so the first picture is all it shows
    // before its read runs dry and blocks.
    ASSERT_TRUE(player.log.waitFor([](const std::vector<PlaybackEvent>& events) {
        return std::any_of(events.begin(), events.end(), [](const PlaybackEvent& e) { return e.kind == 'V'; });
    }));
    // Stopping on another thread lets the test put a limit of five seconds on it.
    auto stopped = std::async(std::launch::async, [&] { return player.decoder.stopVideoDecode(); });
    ASSERT_EQ(stopped.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(stopped.get());
    // The last state reported is 0, so the stop is announced even though it had to break off a
    // read.
    EXPECT_EQ(player.log.eventsOf('D').back().value, 0);
}

} // namespace
} // namespace calorix::irvideo::testing
