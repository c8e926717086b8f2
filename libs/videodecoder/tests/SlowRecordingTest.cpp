// Recordings at the slowest rates the recorder takes, with sound: a hundred seconds of it, thousands
// of sound packets, between two pictures. Reading waits for the next picture by the media's time,
// not by a count of packets.
#include "PlaybackHarness.h"
#include "TestRecording.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calorix::irvideo::testing {
namespace {

using calorix::testsupport::TempDir;

struct SlowCase {
    double frameRate;
    bool ir;
    int cores;
    int frames;
};

TestRecordingRecipe slowRecipe(const SlowCase& slow)
{
    TestRecordingRecipe recipe;
    recipe.frames = slow.frames;
    recipe.frameRate = slow.frameRate;
    recipe.ir = slow.ir;
    recipe.deviceName = "XT-900";
    // As a camera gives it: AAC at 44.1 kHz, 43 packets a second.
    recipe.audio = true;
    recipe.audioFormat = AudioFrameFormatAac;
    recipe.aacUnitRepeated = true;
    recipe.sampleRate = 44100;
    recipe.channels = 2;
    return recipe;
}

std::string caseName(const SlowCase& slow)
{
    return std::to_string(slow.frameRate) + " fps, " + (slow.ir ? "with" : "without") + " IR frames, " +
           std::to_string(slow.cores) + " cores";
}

std::vector<int64_t> eventValues(const std::vector<PlaybackEvent>& events)
{
    std::vector<int64_t> values;
    for (const PlaybackEvent& event : events)
        values.push_back(event.value);
    return values;
}

const SlowCase kSlowCases[] = {
    {0.01, true, 3, 4},
    {0.02, true, 3, 4},
    // Without IR frames only pictures show progress, and the decoder gives each late: six frame
    // threads give the first picture once the sixth has been read, 500 s on.
    {0.01, false, 6, 7},
};

// Played through, then each picture sought by a decoder that has read nothing yet, so the seek reads
// from the key frame before it through every picture gap on the way.
TEST(SlowRecording, EveryPictureOfASlowRecordingWithSoundPlaysAndIsSoughtTo)
{
    TempDir dir;
    for (const SlowCase& slow : kSlowCases) {
        SCOPED_TRACE(caseName(slow));
        const ForcedCoreCount cores(slow.cores);
        const std::string path = dir.filePath("slow.mp4");
        const TestRecording recording = writeTestRecording(path, slowRecipe(slow));
        ASSERT_TRUE(recording.ok);
        {
            Player player;
            ASSERT_TRUE(player.start(path));
            ASSERT_TRUE(player.log.waitForState(3));
            EXPECT_EQ(eventValues(player.log.eventsOf('V')), recording.pictureTimesUs);
            if (slow.ir) {
                EXPECT_EQ(eventValues(player.log.eventsOf('I')), std::vector<int64_t>({0, 1, 2, 3}));
            }
            // The sound between two pictures is skipped with their long gap; the sound after the
            // last one, as long as a picture lasts, plays whole.
            int64_t samplesAfterLast = 0;
            for (const PlaybackEvent& sound : player.log.eventsOf('A')) {
                if (sound.value >= recording.pictureTimesUs.back())
                    samplesAfterLast += sound.count;
            }
            EXPECT_NEAR(double(samplesAfterLast), 44100.0 / slow.frameRate, 2048.0);
            EXPECT_EQ(player.log.count('E'), 0u);
            player.decoder.stopVideoDecode();
        }
        for (size_t index = 0; index < recording.pictureTimesUs.size(); ++index) {
            SCOPED_TRACE("seek to picture " + std::to_string(index));
            const int64_t timeUs = recording.pictureTimesUs[index];
            Player player;
            player.log.onStarted = [&] { player.decoder.pause(); };
            ASSERT_TRUE(player.start(path));
            ASSERT_TRUE(player.settle([&] { player.decoder.seek(timeUs); }));
            EXPECT_EQ(eventValues(player.log.eventsOf('V')), std::vector<int64_t>({timeUs}));
            if (slow.ir) {
                EXPECT_EQ(eventValues(player.log.eventsOf('I')), std::vector<int64_t>({int64_t(index)}));
            }
            EXPECT_EQ(player.log.count('E'), 0u);
            player.decoder.stopVideoDecode();
        }
    }
}

} // namespace
} // namespace calorix::irvideo::testing
