// Recordings at the slowest rates the recorder takes, with sound: a hundred seconds of it, thousands
// of sound packets, between two pictures. Reading waits for the next picture by the media's time,
// not by a count of packets.
#include "PlaybackHarness.h"
#include "TestRecording.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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

// When the seek comes, and how the decoder stands then.
enum class SeekMoment {
    // Just after the first picture, while the file is still being read: the seek reads from the
    // key frame before its picture, and the sound after the last picture is read while it waits.
    WhileReading,
    // While the sound after the last picture plays.
    DuringTheLastSound,
    // After the end, everything played once.
    AfterTheEnd,
    // Paused at the first picture, sought, then played on.
    WhilePaused,
};

const char* momentName(SeekMoment moment)
{
    switch (moment) {
    case SeekMoment::WhileReading:
        return "while reading";
    case SeekMoment::DuringTheLastSound:
        return "during the last picture's sound";
    case SeekMoment::AfterTheEnd:
        return "after the end";
    case SeekMoment::WhilePaused:
        return "while paused";
    }
    return "";
}

// Pictures far apart are each waited for, and the sound between them plays; so after a seek to any
// picture the sound goes on from that picture's time, the sound after the last picture plays whole,
// and the end comes at the recording's end, as far after the seek as the recording's end lies after
// the picture. The sound does not go on from where playing had taken it, nor is it lost.
TEST(SlowRecording, ASeekToAnyPicturePlaysTheSoundAfterTheLastPictureWholeBeforeTheEnd)
{
    TempDir dir;
    const SlowCase slow{0.01, true, 3, 4};
    const ForcedCoreCount cores(slow.cores);
    const std::string path = dir.filePath("slow.mp4");
    const TestRecording recording = writeTestRecording(path, slowRecipe(slow));
    ASSERT_TRUE(recording.ok);
    const std::vector<int64_t>& times = recording.pictureTimesUs;
    const int64_t lastPictureUs = times.back();
    const int64_t lastSoundUs = int64_t(1000000 / slow.frameRate);
    // One sound frame of 1024 samples, and a little.
    const int64_t toleranceUs = 50000;
    for (const SeekMoment moment :
         {SeekMoment::WhileReading, SeekMoment::DuringTheLastSound, SeekMoment::AfterTheEnd, SeekMoment::WhilePaused}) {
        for (size_t index = 0; index < times.size(); ++index) {
            SCOPED_TRACE(std::string(momentName(moment)) + ", seek to picture " + std::to_string(index));
            Player player;
            std::atomic<bool> isTriggered{false};
            std::atomic<int> lastSoundFrames{0};
            std::atomic<size_t> eventsBeforeSeek{0};
            std::atomic<int64_t> playedOnUs{0}; // the clock when the sought picture plays on
            const auto seek = [&](const PlaybackEvent& event) {
                eventsBeforeSeek = player.log.events().size();
                playedOnUs = event.clockUs;
                player.decoder.seek(times[index]);
            };
            player.log.onEvent = [&](const PlaybackEvent& event) {
                if (isTriggered.load())
                    return;
                const bool isFirstPicture = event.kind == 'V' && event.value == times.front();
                switch (moment) {
                case SeekMoment::WhileReading:
                    if (!isFirstPicture)
                        return;
                    isTriggered = true;
                    seek(event);
                    return;
                case SeekMoment::DuringTheLastSound:
                    if (event.kind != 'A' || event.value < lastPictureUs || ++lastSoundFrames < 100)
                        return;
                    isTriggered = true;
                    seek(event);
                    return;
                case SeekMoment::AfterTheEnd:
                    if (event.kind != 'D' || event.value != 3)
                        return;
                    isTriggered = true;
                    seek(event);
                    return;
                case SeekMoment::WhilePaused:
                    if (!isFirstPicture)
                        return;
                    isTriggered = true;
                    player.decoder.pause();
                    return;
                }
            };
            ASSERT_TRUE(player.start(path));
            if (moment == SeekMoment::WhilePaused) {
                ASSERT_TRUE(player.log.waitFor([&](const std::vector<PlaybackEvent>&) { return isTriggered.load(); }));
                ASSERT_TRUE(
                    player.decoder.waitForLoop([](uint64_t, bool idle) { return idle; }, std::chrono::seconds(20)));
                eventsBeforeSeek = player.log.events().size();
                ASSERT_TRUE(player.settle([&] { player.decoder.seek(times[index]); }));
                const std::vector<PlaybackEvent> shown = player.log.events();
                ASSERT_FALSE(shown.empty());
                EXPECT_EQ(shown.back().kind, 'I') << "the sought picture and its IR frame, and no more";
                playedOnUs = shown.back().clockUs;
                player.decoder.resume();
            }
            const int endsBefore = moment == SeekMoment::AfterTheEnd ? 1 : 0;
            ASSERT_TRUE(player.log.waitForState(3, endsBefore + 1));
            player.decoder.stopVideoDecode();

            // From the picture the seek showed on.
            const std::vector<PlaybackEvent> events = player.log.events();
            const std::vector<PlaybackEvent> after(
                std::find_if(events.begin() + std::ptrdiff_t(eventsBeforeSeek.load()), events.end(),
                             [](const PlaybackEvent& event) { return event.kind == 'V'; }),
                events.end());
            std::vector<int64_t> pictures;
            int64_t firstSoundUs = -1;
            int64_t soughtSoundUs = -1;
            int64_t lastSamples = 0;
            int64_t endUs = -1;
            for (const PlaybackEvent& event : after) {
                if (event.kind == 'V') {
                    pictures.push_back(event.value);
                } else if (event.kind == 'A') {
                    EXPECT_GE(event.value, times[index] - toleranceUs) << "sound from before the sought picture";
                    if (soughtSoundUs < 0)
                        soughtSoundUs = event.value;
                    if (event.value >= lastPictureUs) {
                        if (firstSoundUs < 0)
                            firstSoundUs = event.value;
                        lastSamples += event.count;
                    }
                } else if (event.kind == 'D' && event.value == 3 && endUs < 0) {
                    endUs = event.clockUs;
                }
            }
            EXPECT_EQ(pictures, std::vector<int64_t>(times.begin() + std::ptrdiff_t(index), times.end()));
            EXPECT_NEAR(double(firstSoundUs), double(lastPictureUs), double(toleranceUs));
            EXPECT_NEAR(double(lastSamples), 44100.0 * double(lastSoundUs) / 1e6, 2048.0);
            EXPECT_NEAR(double(soughtSoundUs), double(times[index]), double(toleranceUs));
            EXPECT_NEAR(double(endUs - playedOnUs.load()), double(lastPictureUs + lastSoundUs - times[index]),
                        double(toleranceUs));
            EXPECT_EQ(player.log.count('E'), 0u);
        }
    }
}

} // namespace
} // namespace calorix::irvideo::testing
