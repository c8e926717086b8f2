// Slow recordings (the recorder takes rates down to a picture every 100 s) played by the file source:
// each picture with its radiometric frame at its own time over the speed, the sound at its own
// time, and the end at the recording's end; a seek into the last picture's span shows that picture,
// with its sound from its time. Paced on a clock that jumps to every time the decoder waits for, so
// the times seen are the times waited for, however busy the machine.

#include "IRVideoMP4.h"
#include "OrvelVideoAnalysis.h"
#include "VideoTestSupport.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace slow_recording_pace_test {

using calorix::testsupport::TempDir;
using namespace calorix::videoanalysis::testing;
namespace irtesting = calorix::irvideo::testing;

constexpr int kWidth = 32;
constexpr int kHeight = 24;
constexpr int kSampleRate = 44100;
// Pictures at 0, 20, 40 and 60 s; the recording ends at 80 s.
constexpr double kRate = 0.05;
constexpr int kPictures = 4;
constexpr int64_t kEndUs = 80000000;

// What a callback handed over, and the playback clock's time then: 'V' picture (its time), 'I'
// radiometric frame (its index), 'A' sound (its time; count: samples), 'D' the end shown.
struct Seen {
    char kind = 0;
    int64_t value = 0;
    int64_t clockUs = 0;
    int64_t count = 0;
};

class PacedPlayer {
public:
    PacedPlayer()
    {
        m_source.setPlaybackClock(m_clock);
        VideoOpenCallbacks callbacks{};
        callbacks.userData = this;
        callbacks.onVideoStateChanged = [](int32_t code, void* user) {
            auto& player = *static_cast<PacedPlayer*>(user);
            if (code == 2) // started, from inside the open: the speed holds from the first picture on
                player.m_source.setSpeed(player.speed);
            if (code == 4) // the end shown
                player.add({'D', code, 0, 0});
        };
        callbacks.onVideoPicture = [](const uint8_t*, int32_t, int32_t, int64_t ptsUs, void* user) {
            static_cast<PacedPlayer*>(user)->add({'V', ptsUs, 0, 0});
        };
        // The test recordings' frames say their index in their first value.
        callbacks.onInfraredFrame = [](const FrameMeasureInfo*, const int16_t* y16, int32_t, void* user) {
            static_cast<PacedPlayer*>(user)->add({'I', (int64_t(y16[0]) - 2000) / 17, 0, 0});
        };
        // Signed 16-bit stereo.
        callbacks.onAudioSamples = [](const uint8_t*, int32_t length, int64_t ptsUs, void* user) {
            static_cast<PacedPlayer*>(user)->add({'A', ptsUs, 0, length / 4});
        };
        m_callbacks = callbacks;
        m_source.setCallbacks(&m_callbacks);
    }
    ~PacedPlayer() { m_source.close(); }

    bool open(const std::string& path) { return m_source.open(path.c_str()) == 0; }
    calorix::videoanalysis::IRVideoMP4& source() { return m_source; }

    // Waits (60 s at most: a margin spent only when it does not come) until the end was shown
    // `times` times, then stops the source.
    bool playToTheEnd(int times = 1)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool ended = m_changed.wait_for(lock, std::chrono::seconds(60), [&] {
            return std::count_if(m_seen.begin(), m_seen.end(), [](const Seen& s) { return s.kind == 'D'; }) >= times;
        });
        lock.unlock();
        m_source.close();
        return ended;
    }
    std::vector<Seen> seen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

    double speed = 1.0;
    // Runs on the source's thread after each callback was logged.
    std::function<void(const Seen&)> onSeen;

private:
    void add(Seen seen)
    {
        seen.clockUs = std::chrono::duration_cast<std::chrono::microseconds>(m_clock.now()).count();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_seen.push_back(seen);
        }
        m_changed.notify_all();
        if (onSeen)
            onSeen(seen);
    }

    calorix::ManualClock m_clock{std::chrono::seconds(1000)};
    calorix::videoanalysis::IRVideoMP4 m_source;
    VideoOpenCallbacks m_callbacks{};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Seen> m_seen;
};

std::string writeSlowRecording(const TempDir& folder, bool hasSound)
{
    irtesting::TestRecordingRecipe recipe = newestLineRecipe(
        kPlainModel, kPictures,
        [](int index) {
            return RowWords{{1, int16_t(index)}};
        },
        kWidth, kHeight);
    recipe.frameRate = kRate;
    // As a camera gives it: AAC at 44.1 kHz.
    recipe.audio = hasSound;
    recipe.audioFormat = AudioFrameFormatAac;
    recipe.aacUnitRepeated = true;
    recipe.sampleRate = kSampleRate;
    recipe.channels = 2;
    const std::string path = folder.filePath(hasSound ? "sound.mp4" : "silent.mp4");
    return irtesting::writeTestRecording(path, recipe).ok ? path : std::string();
}

// From the picture at seen[from] on, shown at its time or at a time in its span a seek asked for:
// every later picture with its frame at its distance from that time over the speed, the sound from
// that time to the end, each frame at its own time, and the end at the recording's end.
void expectPlayedOnFrom(const std::vector<Seen>& seen, size_t from, bool hasSound, double speed = 1.0)
{
    ASSERT_LT(from, seen.size());
    ASSERT_EQ(seen[from].kind, 'V');
    const int64_t positionUs = seen[from].value;
    const int64_t shownAt = seen[from].clockUs;
    const auto clockOf = [&](int64_t timeUs) { return shownAt + int64_t(double(timeUs - positionUs) / speed); };
    std::vector<std::pair<char, int64_t>> pictures;
    std::vector<Seen> sound;
    for (size_t index = from; index < seen.size(); ++index) {
        const Seen& event = seen[index];
        if (event.kind == 'V') {
            EXPECT_EQ(event.clockUs, clockOf(event.value)) << "picture at " << event.value;
            pictures.emplace_back('V', event.value);
        } else if (event.kind == 'I') {
            ASSERT_FALSE(pictures.empty());
            EXPECT_EQ(event.clockUs, clockOf(pictures.back().second)) << "with its picture";
            pictures.emplace_back('I', event.value);
        } else if (event.kind == 'A') {
            EXPECT_NEAR(double(event.clockUs), double(clockOf(std::max(event.value, positionUs))), 1.0)
                << "sound at " << event.value;
            sound.push_back(event);
        } else if (event.kind == 'D') {
            EXPECT_EQ(event.clockUs, clockOf(kEndUs)) << "the end at the recording's end";
            break;
        }
    }
    std::vector<std::pair<char, int64_t>> expected;
    for (int64_t index = positionUs / 20000000; index < kPictures; ++index) {
        expected.emplace_back('V', expected.empty() ? positionUs : index * 20000000);
        expected.emplace_back('I', index);
    }
    EXPECT_EQ(pictures, expected);
    if (!hasSound) {
        EXPECT_TRUE(sound.empty());
        return;
    }
    ASSERT_FALSE(sound.empty());
    EXPECT_LE(sound.front().value, positionUs) << "the sound from the position";
    EXPECT_GT(sound.front().value + sound.front().count * 1000000 / kSampleRate, positionUs);
    int64_t samples = 0;
    for (const Seen& frame : sound)
        samples += frame.count;
    EXPECT_NEAR(double(samples), double(kEndUs - positionUs) * kSampleRate / 1e6, 2048.0) << "all of it, once";
}

TEST(SlowRecordingPace, EachPictureAndItsSoundComeAtTheirTimeOverTheSpeed)
{
    TempDir folder;
    for (const bool hasSound : {false, true}) {
        const std::string path = writeSlowRecording(folder, hasSound);
        ASSERT_FALSE(path.empty());
        for (const double speed : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(hasSound ? "with" : "without") + " sound, speed " + std::to_string(speed));
            PacedPlayer player;
            player.speed = speed;
            ASSERT_TRUE(player.open(path));
            EXPECT_EQ(player.source().streamDescription().videoDurationUs, kEndUs);
            ASSERT_TRUE(player.playToTheEnd());
            const std::vector<Seen> seen = player.seen();
            const size_t first = size_t(
                std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.kind == 'V'; }) - seen.begin());
            expectPlayedOnFrom(seen, first, hasSound, speed);
        }
    }
}

// A seek to 76 s of the 80 s recording, while the first picture plays or after the end: the last
// picture (60 s) with its frame, shown at 76 s with the sound from 76 s, and the end 4 s later.
TEST(SlowRecordingPace, ASeekIntoTheLastPicturesSpanShowsItAtTheTimeAskedFor)
{
    TempDir folder;
    for (const bool hasSound : {false, true}) {
        const std::string path = writeSlowRecording(folder, hasSound);
        ASSERT_FALSE(path.empty());
        for (const bool afterTheEnd : {false, true}) {
            SCOPED_TRACE(std::string(hasSound ? "with" : "without") + " sound, " +
                         (afterTheEnd ? "after the end" : "while playing"));
            PacedPlayer player;
            std::atomic<bool> isSought{false};
            std::atomic<size_t> seenBeforeSeek{0};
            player.onSeen = [&](const Seen& event) {
                const bool isMoment = afterTheEnd ? event.kind == 'D' : event.kind == 'V';
                if (!isMoment || isSought.exchange(true))
                    return;
                seenBeforeSeek = player.seen().size();
                EXPECT_EQ(player.source().seek(76000000), 0);
            };
            ASSERT_TRUE(player.open(path));
            ASSERT_TRUE(player.playToTheEnd(afterTheEnd ? 2 : 1));
            const std::vector<Seen> seen = player.seen();
            const auto shown = std::find_if(seen.begin() + std::ptrdiff_t(seenBeforeSeek.load()), seen.end(),
                                            [](const Seen& s) { return s.kind == 'V'; });
            ASSERT_NE(shown, seen.end()) << "the seek showed nothing";
            EXPECT_EQ(shown->value, 76000000);
            ASSERT_LT(size_t(shown - seen.begin()) + 1, seen.size());
            EXPECT_EQ(shown[1].kind, 'I');
            EXPECT_EQ(shown[1].value, 3) << "the frame of the 60 s picture";
            expectPlayedOnFrom(seen, size_t(shown - seen.begin()), hasSound);
        }
    }
}

// Pictures at 0 s and 1000 s, 1001 s and 1002 s (a camera left recording overnight), with sound
// through the jump: every picture with its frame, each a second after the one before (the first for
// a picture's time at the file's rate, the jump not waited for), and the end after the last
// picture's second.
TEST(SlowRecordingPace, EveryPictureAfterAJumpInTheTimesIsShown)
{
    TempDir folder;
    irtesting::TestRecordingRecipe recipe = newestLineRecipe(
        kPlainModel, 4,
        [](int index) {
            return RowWords{{1, int16_t(index)}};
        },
        kWidth, kHeight);
    recipe.frameRate = 1.0;
    recipe.pictureTimesUs = {0, 1000000000, 1001000000, 1002000000};
    recipe.audio = true;
    recipe.audioFormat = AudioFrameFormatAac;
    recipe.aacUnitRepeated = true;
    recipe.sampleRate = 8000;
    recipe.channels = 1;
    const std::string path = folder.filePath("jump.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);
    PacedPlayer player;
    ASSERT_TRUE(player.open(path));
    ASSERT_TRUE(player.playToTheEnd());
    std::vector<std::pair<char, int64_t>> shown;
    std::vector<int64_t> pictureClocks;
    int64_t endClock = -1;
    for (const Seen& event : player.seen()) {
        if (event.kind == 'V')
            pictureClocks.push_back(event.clockUs);
        if (event.kind == 'V' || event.kind == 'I')
            shown.emplace_back(event.kind, event.value);
        if (event.kind == 'D' && endClock < 0)
            endClock = event.clockUs;
    }
    const std::vector<std::pair<char, int64_t>> expected = {{'V', 0},          {'I', 0}, {'V', 1000000000}, {'I', 1},
                                                            {'V', 1001000000}, {'I', 2}, {'V', 1002000000}, {'I', 3}};
    EXPECT_EQ(shown, expected);
    ASSERT_EQ(pictureClocks.size(), 4u);
    EXPECT_EQ(pictureClocks[1] - pictureClocks[0], 1000000) << "the jump is not waited for";
    EXPECT_EQ(pictureClocks[2] - pictureClocks[1], 1000000);
    EXPECT_EQ(pictureClocks[3] - pictureClocks[2], 1000000);
    EXPECT_GE(endClock - pictureClocks[3], 1000000) << "the end after the last picture's second";
    EXPECT_LE(endClock - pictureClocks[3], 2000000);
}

} // namespace slow_recording_pace_test
