// Recordings far slower than moving pictures (the recorder takes down to a picture every 100 s): each
// picture comes at its own time over the speed rate, the sound between pictures at its own time,
// and the end once the last picture has had its span; a seek to a time in a picture's span shows
// that picture, with its sound from its time. Paced on a manual clock, which jumps to every time the
// decoder waits for, so the times seen are the times waited for, however busy the machine.
#include "PlaybackHarness.h"
#include "TestRecording.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace calorix::irvideo::testing {
namespace {

using calorix::testsupport::TempDir;

constexpr int kSampleRate = 44100;

// Pictures every 1 / rate seconds with IR frames, and the sound of a camera (AAC at 44.1 kHz) or
// none.
TestRecordingRecipe pacedRecipe(double rate, int pictures, bool hasSound)
{
    TestRecordingRecipe recipe;
    recipe.frames = pictures;
    recipe.frameRate = rate;
    recipe.ir = true;
    recipe.deviceName = "XT-900";
    recipe.audio = hasSound;
    recipe.audioFormat = AudioFrameFormatAac;
    recipe.aacUnitRepeated = true;
    recipe.sampleRate = kSampleRate;
    recipe.channels = 2;
    return recipe;
}

int64_t soundFrameUs(const PlaybackEvent& sound)
{
    return sound.count * 1000000 / kSampleRate;
}

std::vector<PlaybackEvent> ofKind(const std::vector<PlaybackEvent>& events, char kind)
{
    std::vector<PlaybackEvent> found;
    std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                 [&](const PlaybackEvent& event) { return event.kind == kind; });
    return found;
}

// The events from the first picture after the first `skipped` on.
std::vector<PlaybackEvent> fromNextPicture(const std::vector<PlaybackEvent>& events, size_t skipped)
{
    const auto picture = std::find_if(events.begin() + std::ptrdiff_t(std::min(skipped, events.size())), events.end(),
                                      [](const PlaybackEvent& event) { return event.kind == 'V'; });
    return std::vector<PlaybackEvent>(picture, events.end());
}

// What playing on from a picture shown at the clock time of events.front() brings: the picture
// whose span holds the position it was shown at (its own time, or the time a seek asked for in its
// span) with its IR frame, every later picture with its IR frame at its distance from the position
// over the speed rate, the sound from the position to the end without a gap, each frame at its own
// time, and the end at the recording's end.
void expectPlayedOnFrom(const std::vector<PlaybackEvent>& events, const TestRecording& recording, int64_t endUs,
                        bool hasSound, double rate = 1.0)
{
    ASSERT_FALSE(events.empty());
    ASSERT_EQ(events.front().kind, 'V');
    const int64_t positionUs = events.front().value;
    const int64_t shownAt = events.front().clockUs;
    const auto clockOf = [&](int64_t timeUs) { return shownAt + int64_t(double(timeUs - positionUs) / rate); };

    const std::vector<int64_t>& times = recording.pictureTimesUs;
    const size_t first = size_t(std::upper_bound(times.begin(), times.end(), positionUs) - times.begin()) - 1;
    ASSERT_LT(first, times.size()) << "a position in the recording";
    const std::vector<PlaybackEvent> pictures = ofKind(events, 'V');
    const std::vector<PlaybackEvent> frames = ofKind(events, 'I');
    ASSERT_EQ(pictures.size(), times.size() - first);
    ASSERT_EQ(frames.size(), pictures.size());
    for (size_t index = 0; index < pictures.size(); ++index) {
        const int64_t timeUs = index == 0 ? positionUs : times[first + index];
        EXPECT_EQ(pictures[index].value, timeUs);
        EXPECT_EQ(pictures[index].clockUs, clockOf(timeUs)) << "picture at " << pictures[index].value;
        EXPECT_EQ(frames[index].value, int64_t(first + index));
        EXPECT_EQ(frames[index].clockUs, pictures[index].clockUs) << "with its picture";
    }

    const std::vector<PlaybackEvent> sound = ofKind(events, 'A');
    if (hasSound) {
        ASSERT_FALSE(sound.empty());
        EXPECT_LE(sound.front().value, positionUs) << "the sound from the position";
        EXPECT_GT(sound.front().value + soundFrameUs(sound.front()), positionUs) << "no sound from before it";
        int64_t samples = 0;
        for (size_t index = 0; index < sound.size(); ++index) {
            samples += sound[index].count;
            // Each frame at its own time; one that began before the position, with the picture.
            EXPECT_NEAR(double(sound[index].clockUs), double(clockOf(std::max(sound[index].value, positionUs))), 1.0)
                << "sound at " << sound[index].value;
            if (index > 0) {
                EXPECT_NEAR(double(sound[index].value - sound[index - 1].value), double(soundFrameUs(sound[index - 1])),
                            1000.0)
                    << "a gap in the sound at " << sound[index].value;
            }
        }
        EXPECT_NEAR(double(samples), double(endUs - positionUs) * kSampleRate / 1e6, 2048.0);
    } else {
        EXPECT_TRUE(sound.empty());
    }

    const std::vector<PlaybackEvent> states = ofKind(events, 'D');
    const auto end = std::find_if(states.begin(), states.end(), [](const PlaybackEvent& e) { return e.value == 3; });
    ASSERT_NE(end, states.end());
    EXPECT_EQ(end->clockUs, clockOf(endUs)) << "the end once the last picture had its span";
    EXPECT_EQ(ofKind(events, 'E').size(), 0u);
}

TEST(SlowPacing, EachPictureAndItsSoundComeAtTheirTimeOverTheSpeed)
{
    TempDir dir;
    for (const bool hasSound : {false, true}) {
        const std::string path = dir.filePath(hasSound ? "sound.mp4" : "silent.mp4");
        // Pictures at 0, 20, 40 and 60 s; the recording ends at 80 s.
        const TestRecording recording = writeTestRecording(path, pacedRecipe(0.05, 4, hasSound));
        ASSERT_TRUE(recording.ok);
        for (const double rate : {1.0, 2.0, 0.5}) {
            SCOPED_TRACE(std::string(hasSound ? "with" : "without") + " sound, speed " + std::to_string(rate));
            Player player;
            player.log.onStarted = [&] { player.decoder.setSpeedRate(rate); };
            ASSERT_TRUE(player.start(path));
            EXPECT_EQ(player.decoder.getVideoDuration(), 80000000);
            ASSERT_TRUE(player.log.waitForState(3));
            player.decoder.stopVideoDecode();
            expectPlayedOnFrom(fromNextPicture(player.log.events(), 0), recording, 80000000, hasSound, rate);
        }
    }
}

// When a seek into a picture's span comes, and how the decoder stands then.
enum class SpanSeekMoment { PausedAtTheStart, WhilePlaying, AfterTheEnd };

const char* spanMomentName(SpanSeekMoment moment)
{
    switch (moment) {
    case SpanSeekMoment::PausedAtTheStart:
        return "paused at the start";
    case SpanSeekMoment::WhilePlaying:
        return "while the first picture plays";
    case SpanSeekMoment::AfterTheEnd:
        return "after the end";
    }
    return "";
}

// A target after a picture's start and before the next picture (or the recording's end) shows that
// picture, with its IR frame, at the time asked for, and plays on from there: the next picture
// after the rest of the span, the sound from the target. The last picture's span holds no packet
// duration in these files, and needs none.
TEST(SlowPacing, ASeekIntoAPicturesSpanShowsThatPictureAtTheTimeAskedFor)
{
    struct SpanSeek {
        const char* name;
        double rate;
        int pictures;
        bool hasSound;
        int64_t targetUs;
        int64_t pictureUs;
    };
    const SpanSeek seeks[] = {
        {"the last picture's span, with sound", 0.05, 4, true, 76000000, 60000000},
        {"the last picture's span, without sound", 0.05, 4, false, 76000000, 60000000},
        {"a picture's span before the next, with sound", 0.05, 4, true, 30000000, 20000000},
        {"the last picture's span at 0.01 fps, without sound", 0.01, 10, false, 950000000, 900000000},
    };
    TempDir dir;
    for (const SpanSeek& seek : seeks) {
        const std::string path = dir.filePath("span.mp4");
        const TestRecording recording = writeTestRecording(path, pacedRecipe(seek.rate, seek.pictures, seek.hasSound));
        ASSERT_TRUE(recording.ok);
        const int64_t endUs = int64_t(seek.pictures * 1000000 / seek.rate + 0.5);
        const int64_t pictureIndex =
            std::find(recording.pictureTimesUs.begin(), recording.pictureTimesUs.end(), seek.pictureUs) -
            recording.pictureTimesUs.begin();
        for (const SpanSeekMoment moment :
             {SpanSeekMoment::PausedAtTheStart, SpanSeekMoment::WhilePlaying, SpanSeekMoment::AfterTheEnd}) {
            SCOPED_TRACE(std::string(seek.name) + ", " + spanMomentName(moment));
            Player player;
            std::atomic<bool> isSought{false};
            std::atomic<size_t> eventsBeforeSeek{0};
            player.log.onEvent = [&](const PlaybackEvent& event) {
                const bool isMoment = moment == SpanSeekMoment::WhilePlaying  ? event.kind == 'V' && event.value == 0
                                      : moment == SpanSeekMoment::AfterTheEnd ? event.kind == 'D' && event.value == 3
                                                                              : false;
                if (!isMoment || isSought.exchange(true))
                    return;
                eventsBeforeSeek = player.log.events().size();
                EXPECT_TRUE(player.decoder.seek(seek.targetUs));
            };
            if (moment == SpanSeekMoment::PausedAtTheStart)
                player.log.onStarted = [&] { player.decoder.pause(); };
            ASSERT_TRUE(player.start(path));
            if (moment == SpanSeekMoment::PausedAtTheStart) {
                ASSERT_TRUE(player.settle([&] { EXPECT_TRUE(player.decoder.seek(seek.targetUs)); }));
                const std::vector<PlaybackEvent> shown = player.log.events();
                const std::vector<PlaybackEvent> pictures = ofKind(shown, 'V');
                ASSERT_EQ(pictures.size(), 1u) << "the seek brought nothing, or more than its picture";
                EXPECT_EQ(pictures[0].value, seek.targetUs);
                const std::vector<PlaybackEvent> frames = ofKind(shown, 'I');
                ASSERT_EQ(frames.size(), 1u);
                EXPECT_EQ(frames[0].value, pictureIndex);
                EXPECT_TRUE(ofKind(shown, 'A').empty()) << "a paused seek plays no sound";
                player.decoder.resume();
            }
            ASSERT_TRUE(player.log.waitForState(3, moment == SpanSeekMoment::AfterTheEnd ? 2 : 1));
            player.decoder.stopVideoDecode();
            expectPlayedOnFrom(fromNextPicture(player.log.events(), eventsBeforeSeek.load()), recording, endUs,
                               seek.hasSound);
        }
    }
}

// A seek into the last picture's span and then back into an earlier picture's span: the sound of
// each goes on from its own target, not from the first seek's.
TEST(SlowPacing, EachSeeksSoundStartsAtItsOwnTarget)
{
    TempDir dir;
    const std::string path = dir.filePath("seeks.mp4");
    const TestRecording recording = writeTestRecording(path, pacedRecipe(0.05, 4, true));
    ASSERT_TRUE(recording.ok);
    const int64_t targets[] = {76000000, 30000000};
    Player player;
    std::atomic<size_t> seeksAsked{0};
    std::atomic<size_t> eventsBeforeLastSeek{0};
    player.log.onEvent = [&](const PlaybackEvent& event) {
        // Playing, on the first picture and then on the picture the first seek showed.
        const bool isMoment = event.kind == 'V' && (seeksAsked.load() == 0 || event.value == targets[0]);
        if (!isMoment || seeksAsked.load() >= std::size(targets))
            return;
        eventsBeforeLastSeek = player.log.events().size();
        EXPECT_TRUE(player.decoder.seek(targets[seeksAsked.fetch_add(1)]));
    };
    ASSERT_TRUE(player.start(path));
    ASSERT_TRUE(player.log.waitForState(3));
    player.decoder.stopVideoDecode();
    EXPECT_EQ(seeksAsked.load(), std::size(targets));
    expectPlayedOnFrom(fromNextPicture(player.log.events(), eventsBeforeLastSeek.load()), recording, 80000000, true);
}

// Played to the end, then a seek back 190 s into an earlier picture's span: the picture is still
// queued, and so is its sound, compressed, though not decoded any more; the seek is served from them
// without reading the file again, with the sound from the time asked for to the end, once.
TEST(SlowPacing, ASeekBackIntoAnEarlierSpanPlaysTheSoundKeptWithoutReadingTheFileAgain)
{
    TempDir dir;
    const std::string path = dir.filePath("back.mp4");
    // Pictures at 0, 20, ... 220 s; the recording ends at 240 s.
    const TestRecording recording = writeTestRecording(path, pacedRecipe(0.05, 12, true));
    ASSERT_TRUE(recording.ok);
    Player player;
    ASSERT_TRUE(player.start(path));
    ASSERT_TRUE(player.log.waitForState(3));
    const int repositions = player.decoder.repositions();
    const int reopens = player.decoder.reopens();
    const size_t eventsBefore = player.log.events().size();
    ASSERT_TRUE(player.decoder.seek(47000000));
    ASSERT_TRUE(player.log.waitForState(3, 2));
    player.decoder.stopVideoDecode();
    EXPECT_EQ(player.decoder.repositions(), repositions);
    EXPECT_EQ(player.decoder.reopens(), reopens);
    const std::vector<PlaybackEvent> events = fromNextPicture(player.log.events(), eventsBefore);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().value, 47000000);
    expectPlayedOnFrom(events, recording, 240000000, true);
}

// A picture every 5 s (and every 20 s), paused, a seek to 14 s (58 s), the clock on 500 s, then
// playing at a speed: the 10 s picture (40 s) is shown at 14 s (58 s), and after resume() the 15 s
// picture (60 s) comes once the second (two seconds) left of the span has played at that speed, with
// the sound from 14 s (58 s).
TEST(SlowPacing, APausedSeekInsideASpanPlaysOnFromTheTimeAskedFor)
{
    struct SpanSeek {
        double rate;
        int64_t targetUs;
        int picture; // whose span holds the target
        double speed;
    };
    const SpanSeek seeks[] = {{0.2, 14000000, 2, 1.0}, {0.2, 14000000, 2, 2.0}, {0.05, 58000000, 2, 1.0}};
    TempDir dir;
    for (const SpanSeek& seek : seeks) {
        SCOPED_TRACE("a picture every " + std::to_string(1 / seek.rate) + " s, speed " + std::to_string(seek.speed));
        const std::string path = dir.filePath("span.mp4");
        const TestRecording recording = writeTestRecording(path, pacedRecipe(seek.rate, 4, true));
        ASSERT_TRUE(recording.ok);
        Player player;
        player.log.onStarted = [&] {
            player.decoder.setSpeedRate(seek.speed);
            player.decoder.pause();
        };
        ASSERT_TRUE(player.start(path));
        ASSERT_TRUE(player.settle([&] { EXPECT_TRUE(player.decoder.seek(seek.targetUs)); }));
        const std::vector<PlaybackEvent> shown = player.log.events();
        const std::vector<PlaybackEvent> pictures = ofKind(shown, 'V');
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].value, seek.targetUs) << "shown at the time asked for";
        const std::vector<PlaybackEvent> frames = ofKind(shown, 'I');
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].value, seek.picture) << "the picture whose span holds it";

        player.clock.advance(std::chrono::seconds(500));
        const int64_t resumedAt = std::chrono::duration_cast<std::chrono::microseconds>(player.clock.now()).count();
        player.decoder.resume();
        ASSERT_TRUE(player.log.waitFor(
            [&](const std::vector<PlaybackEvent>& events) { return ofKind(events, 'V').size() >= 2; }));
        player.decoder.stopVideoDecode();
        const std::vector<PlaybackEvent> events = player.log.events();
        const PlaybackEvent next = ofKind(events, 'V')[1];
        const int64_t nextUs = recording.pictureTimesUs[size_t(seek.picture) + 1];
        EXPECT_EQ(next.value, nextUs);
        EXPECT_EQ(next.clockUs, resumedAt + int64_t(double(nextUs - seek.targetUs) / seek.speed))
            << "after the rest of the span from the time asked for";
        const std::vector<PlaybackEvent> sound = ofKind(events, 'A');
        ASSERT_FALSE(sound.empty());
        EXPECT_LE(sound.front().value, seek.targetUs);
        EXPECT_GT(sound.front().value + soundFrameUs(sound.front()), seek.targetUs) << "the sound from there";
        EXPECT_EQ(sound.front().clockUs, resumedAt);
    }
}

// Paused halfway between two pictures and resumed much later: the next picture comes after the
// rest of the gap, and the sound goes on where it stopped.
TEST(SlowPacing, PlayingGoesOnWhereThePauseLeftIt)
{
    TempDir dir;
    const std::string path = dir.filePath("pause.mp4");
    const TestRecording recording = writeTestRecording(path, pacedRecipe(0.05, 4, true));
    ASSERT_TRUE(recording.ok);
    Player player;
    std::atomic<bool> isPaused{false};
    player.log.onEvent = [&](const PlaybackEvent& event) {
        if (event.kind == 'A' && event.value >= 10000000 && !isPaused.exchange(true))
            player.decoder.pause();
    };
    ASSERT_TRUE(player.start(path));
    // The pause comes from the callback of that sound frame, before the thread goes on: once it
    // waits for a call, it stands paused there.
    ASSERT_TRUE(player.log.waitFor([&](const std::vector<PlaybackEvent>& events) {
        return std::any_of(events.begin(), events.end(),
                           [](const PlaybackEvent& e) { return e.kind == 'A' && e.value >= 10000000; });
    }));
    ASSERT_TRUE(player.decoder.waitForLoop([](uint64_t, bool idle) { return idle; }, std::chrono::seconds(20)));
    ASSERT_TRUE(isPaused.load());
    const std::vector<PlaybackEvent> beforePause = player.log.events();
    const PlaybackEvent lastSound = ofKind(beforePause, 'A').back();
    EXPECT_LT(lastSound.value, 11000000) << "nothing played on while paused";
    EXPECT_EQ(ofKind(beforePause, 'V').size(), 1u);
    const int64_t playedUs = lastSound.clockUs - ofKind(beforePause, 'V').front().clockUs;

    player.clock.advance(std::chrono::seconds(500));
    const int64_t resumedAt = std::chrono::duration_cast<std::chrono::microseconds>(player.clock.now()).count();
    player.decoder.resume();
    ASSERT_TRUE(player.log.waitForState(3));
    player.decoder.stopVideoDecode();
    const std::vector<PlaybackEvent> events = player.log.events();
    const std::vector<PlaybackEvent> after(events.begin() + std::ptrdiff_t(beforePause.size()), events.end());
    const std::vector<PlaybackEvent> pictures = ofKind(after, 'V');
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].value, 20000000);
    EXPECT_EQ(pictures[0].clockUs, resumedAt + 20000000 - playedUs) << "after the rest of the gap";
    const std::vector<PlaybackEvent> sound = ofKind(after, 'A');
    ASSERT_FALSE(sound.empty());
    EXPECT_NEAR(double(sound.front().value - lastSound.value), double(soundFrameUs(lastSound)), 1000.0)
        << "the sound goes on where it stopped";
    EXPECT_NEAR(double(sound.front().clockUs), double(resumedAt + sound.front().value - lastSound.value), 1.0);
}

// The speed changed halfway between two pictures holds from the media time reached: the rest of
// the gap and everything after it come at the new speed.
TEST(SlowPacing, ASpeedChangedBetweenPicturesHoldsFromTheTimeReached)
{
    TempDir dir;
    const std::string path = dir.filePath("speed.mp4");
    const TestRecording recording = writeTestRecording(path, pacedRecipe(0.05, 4, true));
    ASSERT_TRUE(recording.ok);
    Player player;
    std::atomic<bool> isChanged{false};
    std::atomic<size_t> eventsBeforeChange{0};
    player.log.onEvent = [&](const PlaybackEvent& event) {
        if (event.kind == 'A' && event.value >= 10000000 && !isChanged.exchange(true)) {
            eventsBeforeChange = player.log.events().size();
            player.decoder.setSpeedRate(2.0);
        }
    };
    ASSERT_TRUE(player.start(path));
    ASSERT_TRUE(player.log.waitForState(3));
    player.decoder.stopVideoDecode();
    const std::vector<PlaybackEvent> events = player.log.events();
    ASSERT_TRUE(isChanged.load());
    const PlaybackEvent changedOn = events[eventsBeforeChange.load() - 1];
    // The clock where media time 0 would lie at the new speed.
    const int64_t firstShownAt = ofKind(events, 'V').front().clockUs;
    const int64_t changedAtUs = changedOn.clockUs - firstShownAt; // media time reached, at speed 1
    const auto clockOf = [&](int64_t timeUs) { return changedOn.clockUs + (timeUs - changedAtUs) / 2; };
    const std::vector<PlaybackEvent> after(events.begin() + std::ptrdiff_t(eventsBeforeChange.load()), events.end());
    const std::vector<PlaybackEvent> pictures = ofKind(after, 'V');
    ASSERT_EQ(pictures.size(), 3u);
    for (const PlaybackEvent& picture : pictures)
        EXPECT_NEAR(double(picture.clockUs), double(clockOf(picture.value)), 1.0) << "picture at " << picture.value;
    for (const PlaybackEvent& sound : ofKind(after, 'A'))
        EXPECT_NEAR(double(sound.clockUs), double(clockOf(sound.value)), 2.0) << "sound at " << sound.value;
    const std::vector<PlaybackEvent> states = ofKind(after, 'D');
    ASSERT_FALSE(states.empty());
    EXPECT_NEAR(double(states.back().clockUs), double(clockOf(80000000)), 1.0);
}

} // namespace
} // namespace calorix::irvideo::testing
