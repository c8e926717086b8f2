// Recordings whose times jump far ahead (a camera left recording overnight, a clock set forward):
// the picture before the jump is shown for as long as the one before it, the pictures after the
// jump are read and shown, the first of them right after it, and the end comes after the last.
// Written by the recorder with the pictures' own times; paced on a manual clock.
#include "PlaybackHarness.h"
#include "TestRecording.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace calorix::irvideo::testing {
namespace {

using calorix::testsupport::TempDir;

constexpr int64_t kSecondUs = 1000000;
// 2^31 microseconds: past what 32 bits of microseconds hold.
constexpr int64_t k31BitsUs = int64_t(1) << 31;
// The longest jump the recorder writes.
constexpr int64_t k6HoursUs = int64_t(6) * 3600 * kSecondUs;

enum class Sound { None, UpToEachPicture, OnItsOwnClock };

const char* soundName(Sound sound)
{
    switch (sound) {
    case Sound::None:
        return "without sound";
    case Sound::UpToEachPicture:
        return "with sound through the jump";
    case Sound::OnItsOwnClock:
        return "with sound on its own clock";
    }
    return "";
}

// Pictures at 0, 1 and 2 s, then at jumpUs and a second and two after it, each with its IR frame; a
// picture a second declared, so the last picture's span is a second.
TestRecordingRecipe jumpRecipe(int64_t jumpUs, Sound sound)
{
    TestRecordingRecipe recipe;
    recipe.frames = 6;
    recipe.frameRate = 1.0;
    recipe.pictureTimesUs = {0, kSecondUs, 2 * kSecondUs, jumpUs, jumpUs + kSecondUs, jumpUs + 2 * kSecondUs};
    recipe.ir = true;
    recipe.deviceName = "XT-900";
    recipe.audio = sound != Sound::None;
    recipe.audioFormat = AudioFrameFormatAac;
    recipe.aacUnitRepeated = true;
    recipe.sampleRate = 8000;
    recipe.channels = 1;
    if (sound == Sound::OnItsOwnClock)
        recipe.soundPerPictureUs = kSecondUs;
    return recipe;
}

TEST(TimeJump, ThePictureBeforeAJumpAndEveryPictureAfterItAreShownAndTheEndComesAfterTheLast)
{
    TempDir dir;
    for (const int64_t jumpUs : {1000 * kSecondUs, 2146 * kSecondUs, k31BitsUs, k6HoursUs}) {
        for (const Sound sound : {Sound::None, Sound::UpToEachPicture, Sound::OnItsOwnClock}) {
            // Six hours of sound, read through to the pictures after it, would add seconds and nothing else.
            if (jumpUs == k6HoursUs && sound == Sound::UpToEachPicture)
                continue;
            SCOPED_TRACE("a jump of " + std::to_string(jumpUs) + " us, " + soundName(sound));
            const std::string path = dir.filePath("jump.mp4");
            const TestRecording recording = writeTestRecording(path, jumpRecipe(jumpUs, sound));
            ASSERT_TRUE(recording.ok);
            Player player;
            ASSERT_TRUE(player.start(path));
            ASSERT_TRUE(player.log.waitForState(3));
            player.decoder.stopVideoDecode();

            const std::vector<PlaybackEvent> events = player.log.events();
            std::vector<PlaybackEvent> pictures;
            std::vector<int64_t> framesWithPictures;
            for (size_t index = 0; index < events.size(); ++index) {
                if (events[index].kind != 'V')
                    continue;
                pictures.push_back(events[index]);
                if (index + 1 < events.size() && events[index + 1].kind == 'I')
                    framesWithPictures.push_back(events[index + 1].value);
            }
            ASSERT_EQ(pictures.size(), 6u);
            // The recorder's 90 kHz time base rounds 2^31 us to a tick.
            for (size_t index = 0; index < pictures.size(); ++index)
                EXPECT_NEAR(double(pictures[index].value), double(recording.pictureTimesUs[index]), 11.0);
            EXPECT_EQ(framesWithPictures, (std::vector<int64_t>{0, 1, 2, 3, 4, 5})) << "each picture with its IR frame";
            // A second each: the 2 s picture for as long as the one before it, then the jump's.
            for (size_t index = 1; index < pictures.size(); ++index)
                EXPECT_EQ(pictures[index].clockUs - pictures[index - 1].clockUs, kSecondUs) << index;

            const std::vector<PlaybackEvent> states = player.log.eventsOf('D');
            const auto end =
                std::find_if(states.begin(), states.end(), [](const PlaybackEvent& e) { return e.value == 3; });
            ASSERT_NE(end, states.end());
            // After the last picture's second, and its sound to the end of its last frame.
            EXPECT_GE(end->clockUs - pictures.back().clockUs, kSecondUs);
            EXPECT_LE(end->clockUs - pictures.back().clockUs, sound == Sound::None ? kSecondUs : 2 * kSecondUs);
            EXPECT_EQ(player.log.count('E'), 0u);
        }
    }
}

// A seek in a file with a 2^31 us jump, on a decoder that has read nothing yet: the picture whose
// span holds the target (a picture before the jump stands for the whole jump), or, among pictures a
// second apart, the first at or after it.
TEST(TimeJump, ASeekAcrossA31BitJumpShowsThePictureOfItsTime)
{
    struct Seek {
        int64_t targetUs;
        int picture;
    };
    const Seek seeks[] = {
        {500000, 1},
        {1000 * kSecondUs, 2},
        {2147480000, 2},
        {2148480000, 4},
        {k31BitsUs + 2 * kSecondUs + 500000, 5},
    };
    TempDir dir;
    for (const Sound sound : {Sound::None, Sound::UpToEachPicture}) {
        const std::string path = dir.filePath("jump.mp4");
        const TestRecording recording = writeTestRecording(path, jumpRecipe(k31BitsUs, sound));
        ASSERT_TRUE(recording.ok);
        for (const Seek& seek : seeks) {
            SCOPED_TRACE(std::string(soundName(sound)) + ", a seek to " + std::to_string(seek.targetUs));
            Player player;
            player.log.onStarted = [&] { player.decoder.pause(); };
            ASSERT_TRUE(player.start(path));
            ASSERT_TRUE(player.settle([&] { EXPECT_TRUE(player.decoder.seek(seek.targetUs)); }));
            const std::vector<PlaybackEvent> pictures = player.log.eventsOf('V');
            const std::vector<PlaybackEvent> frames = player.log.eventsOf('I');
            ASSERT_EQ(pictures.size(), 1u);
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_EQ(frames[0].value, seek.picture);
            const int64_t pictureUs = recording.pictureTimesUs[size_t(seek.picture)];
            EXPECT_NEAR(double(pictures[0].value), double(std::max(pictureUs, seek.targetUs)), 11.0)
                << "at the picture's time, or at the time asked for in its span";
        }
    }
}

} // namespace
} // namespace calorix::irvideo::testing
