// Recordings made by the recorder with the rate a camera declares, whatever pace its pictures really
// come at and whatever sound it has, open in the decoder and in the file source: every picture with
// its IR frame, and a duration the pictures' own times give.

#include "IRVideoMP4.h"
#include "InfraredVideoDecoderPrivate.h"
#include "OrvelVideoAnalysis.h"
#include "VideoTestSupport.h"
#include "calorix/common/FrameRate.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace recording_rates_test {

using calorix::testsupport::TempDir;
using namespace calorix::videoanalysis::testing;
namespace irtesting = calorix::irvideo::testing;

constexpr int kPictures = 4;
constexpr int kWidth = 32;
constexpr int kHeight = 24;

enum class Sound { None, Silent, Real };

// The test recordings' IR frames say their index in their first picture value.
int frameIndexOf(const int16_t* picture)
{
    return (int(picture[0]) - 2000) / 17;
}

// What one player saw, in order: picture times ('V', microseconds from the first) and IR frame
// indexes ('I').
struct Played {
    bool isOpened = false;
    int64_t durationUs = -1;
    std::vector<std::pair<char, int64_t>> events;
};

// Each picture followed by its own IR frame, at the times written.
std::vector<std::pair<char, int64_t>> expectedEvents(const std::vector<int64_t>& timesUs)
{
    std::vector<std::pair<char, int64_t>> events;
    for (size_t i = 0; i < timesUs.size(); ++i) {
        events.emplace_back('V', timesUs[i] - timesUs.front());
        events.emplace_back('I', int64_t(i));
    }
    return events;
}

// What a player hands over, from its own thread, until the end is shown.
class EventLog {
public:
    void add(char kind, int64_t value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (kind == 'V' && m_firstPictureUs < 0)
            m_firstPictureUs = value;
        m_events.emplace_back(kind, kind == 'V' ? value - m_firstPictureUs : value);
        m_changed.notify_all();
    }
    void end()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_isEnded = true;
        m_changed.notify_all();
    }
    bool waitForEnd()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(60), [this] { return m_isEnded; });
    }
    bool waitForEvents(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(60), [&] { return m_events.size() >= count; });
    }
    std::vector<std::pair<char, int64_t>> events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<char, int64_t>> m_events;
    int64_t m_firstPictureUs = -1;
    bool m_isEnded = false;
};

EventLog& logOf(void* user)
{
    return *static_cast<EventLog*>(user);
}

// Paced on a clock that jumps to every time asked for.
Played playWithDecoder(const std::string& path)
{
    calorix::ManualClock clock;
    InfraredVideoDecoderPrivate decoder(clock);
    EventLog log;
    OrvelDecoderCallbacks calls{};
    calls.onDecodedVideo = [](const OrvelVideoFrameData* frame, void* user) { logOf(user).add('V', frame->timestamp); };
    // One parameter row comes before the picture.
    calls.onDecodedIr = [](const OrvelIrFrameData* frame, void* user) {
        logOf(user).add('I', frameIndexOf(frame->data + kWidth));
    };
    calls.onDecodeState = [](int state, void* user) {
        if (state == 3)
            logOf(user).end();
    };
    decoder.setVideoFilePath(path.c_str());
    decoder.setDecoderCallbacks(calls, &log);
    OrvelVideoDecodeOptions options;
    options.videoFormat = VideoFrameFormatRgb24;
    options.audioSampleFormat = AudioSampleFormatS16;
    options.audioSampleRate = 8000;
    options.audioChannels = 1;
    decoder.setDecodeOptions(options);
    Played played;
    played.isOpened = decoder.startVideoDecode();
    if (!played.isOpened)
        return played;
    played.durationUs = decoder.getVideoDuration();
    EXPECT_TRUE(log.waitForEnd());
    decoder.stopVideoDecode();
    played.events = log.events();
    return played;
}

Played playWithFileSource(const std::string& path)
{
    calorix::ManualClock clock;
    calorix::videoanalysis::IRVideoMP4 source;
    source.setPlaybackClock(clock);
    EventLog log;
    VideoOpenCallbacks callbacks{};
    callbacks.userData = &log;
    callbacks.onVideoPicture = [](const uint8_t*, int32_t, int32_t, int64_t ptsUs, void* user) {
        logOf(user).add('V', ptsUs);
    };
    callbacks.onInfraredFrame = [](const FrameMeasureInfo*, const int16_t* y16, int32_t, void* user) {
        logOf(user).add('I', frameIndexOf(y16));
    };
    callbacks.onVideoStateChanged = [](int32_t code, void* user) {
        if (code == 4) // the end shown
            logOf(user).end();
    };
    source.setCallbacks(&callbacks);
    Played played;
    played.isOpened = source.open(path.c_str()) == 0;
    if (!played.isOpened)
        return played;
    played.durationUs = source.streamDescription().videoDurationUs;
    EXPECT_TRUE(log.waitForEnd());
    source.close();
    played.events = log.events();
    return played;
}

// Played to its end, then paused and each picture sought: what each seek showed.
std::vector<std::vector<std::pair<char, int64_t>>> seekEachWithFileSource(const std::string& path,
                                                                          const std::vector<int64_t>& timesUs)
{
    calorix::ManualClock clock;
    calorix::videoanalysis::IRVideoMP4 source;
    source.setPlaybackClock(clock);
    EventLog log;
    VideoOpenCallbacks callbacks{};
    callbacks.userData = &log;
    callbacks.onVideoPicture = [](const uint8_t*, int32_t, int32_t, int64_t ptsUs, void* user) {
        logOf(user).add('V', ptsUs);
    };
    callbacks.onInfraredFrame = [](const FrameMeasureInfo*, const int16_t* y16, int32_t, void* user) {
        logOf(user).add('I', frameIndexOf(y16));
    };
    callbacks.onVideoStateChanged = [](int32_t code, void* user) {
        if (code == 4)
            logOf(user).end();
    };
    source.setCallbacks(&callbacks);
    std::vector<std::vector<std::pair<char, int64_t>>> shown;
    if (source.open(path.c_str()) != 0 || !log.waitForEnd())
        return shown;
    EXPECT_EQ(source.pause(), 0);
    for (const int64_t timeUs : timesUs) {
        const size_t before = log.events().size();
        EXPECT_EQ(source.seek(timeUs), 0);
        EXPECT_TRUE(log.waitForEvents(before + 2)) << "nothing shown for " << timeUs;
        const std::vector<std::pair<char, int64_t>> events = log.events();
        shown.emplace_back(events.begin() + std::ptrdiff_t(std::min(before, events.size())), events.end());
    }
    source.close();
    return shown;
}

std::string soundName(Sound sound)
{
    return sound == Sound::None ? "none" : sound == Sound::Silent ? "silent" : "real";
}

// Declared rates from the slowest taken to past the fastest, pictures at the declared pace or at
// a second or two apart, without sound, with a sound track that gets none, and with sound.
TEST(RecordingRates, EveryRecordingOpensWithEveryPictureAndItsOwnDuration)
{
    const double rates[] = {
        0.01, 0.2, 0.3, 0.5, 1, 5, 9, 12.5, 25, 60, calorix::kFastestFrameRate, 2 * calorix::kFastestFrameRate};
    const int64_t spacingsUs[] = {0, 1000000, 2000000}; // 0: the declared one
    const Sound sounds[] = {Sound::None, Sound::Silent, Sound::Real};
    TempDir folder;
    const std::string path = folder.filePath("rate.mp4");
    for (const double rate : rates) {
        for (const int64_t spacingUs : spacingsUs) {
            for (const Sound sound : sounds) {
                SCOPED_TRACE("declared " + std::to_string(rate) + " fps, pictures " +
                             (spacingUs ? std::to_string(spacingUs) + " us" : std::string("as declared")) +
                             " apart, sound " + soundName(sound));
                irtesting::TestRecordingRecipe recipe = newestLineRecipe(
                    kPlainModel, kPictures,
                    [](int index) {
                        return RowWords{{1, int16_t(index)}};
                    },
                    kWidth, kHeight);
                recipe.frameRate = rate;
                for (int i = 0; spacingUs > 0 && i < kPictures; ++i)
                    recipe.pictureTimesUs.push_back(i * spacingUs);
                recipe.audio = sound != Sound::None;
                recipe.audioSilent = sound == Sound::Silent;
                // As a camera gives it: AAC units, mono.
                recipe.audioFormat = AudioFrameFormatAac;
                recipe.aacUnitRepeated = true;
                recipe.sampleRate = 8000;
                recipe.channels = 1;
                const irtesting::TestRecording recording = irtesting::writeTestRecording(path, recipe);
                ASSERT_TRUE(recording.ok);

                const std::vector<int64_t>& times = recording.pictureTimesUs;
                const int64_t pictureUs = times[1] - times[0];
                // Each picture lasts until the next, the last as long as the one before.
                const int64_t ownDurationUs = times.back() - times.front() + pictureUs;
                for (const auto& [player, played] : {std::make_pair("decoder", playWithDecoder(path)),
                                                     std::make_pair("file source", playWithFileSource(path))}) {
                    SCOPED_TRACE(player);
                    ASSERT_TRUE(played.isOpened);
                    EXPECT_NEAR(double(played.durationUs), double(ownDurationUs), double(pictureUs));
                    EXPECT_EQ(played.events, expectedEvents(times));
                }
            }
        }
    }
}

// At the slowest rates, with sound as cameras give it (AAC at 44.1 kHz, 43 packets a second), a
// hundred seconds and thousands of packets of sound lie between two pictures: every picture plays,
// and each is sought to.
TEST(RecordingRates, SlowRecordingsWithSoundPlayEveryPictureAndSeekToEach)
{
    TempDir folder;
    const std::string path = folder.filePath("slow.mp4");
    for (const double rate : {0.01, 0.02}) {
        SCOPED_TRACE(std::to_string(rate) + " fps");
        irtesting::TestRecordingRecipe recipe = newestLineRecipe(
            kPlainModel, kPictures,
            [](int index) {
                return RowWords{{1, int16_t(index)}};
            },
            kWidth, kHeight);
        recipe.frameRate = rate;
        recipe.audio = true;
        recipe.audioFormat = AudioFrameFormatAac;
        recipe.aacUnitRepeated = true;
        recipe.sampleRate = 44100;
        recipe.channels = 2;
        const irtesting::TestRecording recording = irtesting::writeTestRecording(path, recipe);
        ASSERT_TRUE(recording.ok);
        const std::vector<int64_t>& times = recording.pictureTimesUs;
        for (const auto& [player, played] : {std::make_pair("decoder", playWithDecoder(path)),
                                             std::make_pair("file source", playWithFileSource(path))}) {
            SCOPED_TRACE(player);
            ASSERT_TRUE(played.isOpened);
            EXPECT_EQ(played.events, expectedEvents(times));
        }
        const auto shown = seekEachWithFileSource(path, times);
        ASSERT_EQ(shown.size(), times.size());
        for (size_t index = 0; index < times.size(); ++index) {
            const std::vector<std::pair<char, int64_t>> expected = {{'V', times[index] - times.front()},
                                                                    {'I', int64_t(index)}};
            EXPECT_EQ(shown[index], expected) << "seek to picture " << index;
        }
    }
}

// A camera left recording through pauses of minutes or hours: fewer than a picture every 100 s on
// average, so the file gives no usable rate. Both players open it and play every picture with its
// frame at its time; the recorder shortens a jump past six hours to six hours.
TEST(RecordingRates, RecordingsThatPauseForLongOpenWithEveryPicture)
{
    constexpr int64_t kSecondUs = 1000000;
    constexpr int64_t kHourUs = 3600 * kSecondUs;
    const struct {
        const char* name;
        std::vector<int64_t> cameraUs;
        std::vector<int64_t> writtenUs;
    } recordings[] = {
        {"two pictures, 50 minutes, two more", {0, 40000, 3000 * kSecondUs, 3000 * kSecondUs + 40000}, {}},
        {"a picture every 20 minutes", {0, 1200 * kSecondUs, 2400 * kSecondUs, 3600 * kSecondUs}, {}},
        {"a six-hour pause", {0, kSecondUs, 2 * kSecondUs, 6 * kHourUs + 2 * kSecondUs}, {}},
        {"a ten-hour pause",
         {0, kSecondUs, 10 * kHourUs, 10 * kHourUs + kSecondUs},
         {0, kSecondUs, 6 * kHourUs + kSecondUs, 6 * kHourUs + 2 * kSecondUs}},
    };
    TempDir folder;
    const std::string path = folder.filePath("paused.mp4");
    for (const auto& recorded : recordings) {
        for (const bool withSound : {false, true}) {
            SCOPED_TRACE(std::string(recorded.name) + (withSound ? ", with sound" : ", without sound"));
            irtesting::TestRecordingRecipe recipe = newestLineRecipe(
                kPlainModel, int(recorded.cameraUs.size()),
                [](int index) {
                    return RowWords{{1, int16_t(index)}};
                },
                kWidth, kHeight);
            recipe.pictureTimesUs = recorded.cameraUs;
            recipe.audio = withSound;
            recipe.audioFormat = AudioFrameFormatAac;
            recipe.aacUnitRepeated = true;
            recipe.sampleRate = 8000;
            recipe.channels = 1;
            recipe.soundPerPictureUs = kSecondUs;
            ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);
            const std::vector<int64_t>& times = recorded.writtenUs.empty() ? recorded.cameraUs : recorded.writtenUs;
            // The last picture lasts as long as the one before it.
            const int64_t durationUs = 2 * times.back() - times[times.size() - 2];
            for (const auto& [player, played] : {std::make_pair("decoder", playWithDecoder(path)),
                                                 std::make_pair("file source", playWithFileSource(path))}) {
                SCOPED_TRACE(player);
                ASSERT_TRUE(played.isOpened);
                EXPECT_EQ(played.durationUs, durationUs);
                EXPECT_EQ(played.events, expectedEvents(times));
            }
        }
    }
}

} // namespace recording_rates_test
