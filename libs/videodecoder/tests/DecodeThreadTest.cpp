// The decode thread on a manual clock: pacing, pause, steps and seeks.
#include "OrvelInfraredVideoRecorder.h"
#include "PlaybackHarness.h"
#include "TestRecording.h"
#include "calorix/testsupport/MediaFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iterator>

namespace calorix::irvideo::testing {
namespace {

using calorix::testsupport::TempDir;

// Plays small generated recordings through the decoder and compares the events its callbacks log,
// by kind, value and clock time, with the pictures and IR frames that were recorded. Many tests
// bring a Player to a known point, paused at its start or played to the end (state 3), clear the
// log, ask for a step or a seek and then read what came. Picture events carry a time and IR events
// a frame number, so this spacing in microseconds joins the two: frame 5 belongs to the picture at
// 5 * 40000 = 200000.
constexpr int64_t kFrameUs = 40000;

// The name is fixed, so a second call with the same directory writes to the same path. A failed
// write is recorded as a test failure, but the path is still returned and the test runs on.
std::string recordFile(const TempDir& dir, TestRecordingRecipe recipe)
{
    const std::string path = dir.filePath("playback.mp4");
    EXPECT_TRUE(writeTestRecording(path, recipe).ok);
    return path;
}

// Sound is off unless asked for, because tests that expect exactly two events for a step would
// otherwise have to allow for sound events too.
TestRecordingRecipe irRecipe(int frames, bool audio = false)
{
    TestRecordingRecipe recipe;
    recipe.frames = frames;
    recipe.ir = true;
    recipe.audio = audio;
    recipe.deviceName = "XT-900";
    return recipe;
}

// Works on a list of events rather than on the log, so it also serves inside waitFor predicates,
// which are handed such a list.
size_t countOf(const std::vector<PlaybackEvent>& events, char kind)
{
    return size_t(std::count_if(events.begin(), events.end(), [&](const PlaybackEvent& e) { return e.kind == kind; }));
}

// A played-to-the-end decoder that is now paused.
void playToTheEndAndPause(Player& player)
{
    // Waiting for the end first fixes where stepping starts: in a file of 30 frames the first step
    // back then shows frame 28. A failed ASSERT leaves this helper and not the test that called
    // it.
    ASSERT_TRUE(player.log.waitForState(3));
    ASSERT_TRUE(player.settle([&] { player.decoder.pause(); }));
}

// At the rates 1, 2 and 0.5 the pictures must be 40000, 20000 and 80000 us of the manual clock
// apart.
TEST(DecodeThread, PacesPicturesByTheSpeedRate)
{
    TempDir dir;
    const std::string path = recordFile(dir, irRecipe(12, true));
    for (double rate : {1.0, 2.0, 0.5}) {
        Player player;
        // The rate is set from the started callback because a start puts it back to 1.0; a rate
        // set before start() would be lost.
        player.log.onStarted = [&] { player.decoder.setSpeedRate(rate); };
        ASSERT_TRUE(player.start(path));
        ASSERT_TRUE(player.log.waitForState(3));
        const auto pictures = player.log.eventsOf('V');
        ASSERT_EQ(pictures.size(), 12u);
        // The gaps can be compared exactly, without a tolerance, because the times come from the
        // manual clock and not from the machine's.
        for (size_t i = 1; i < pictures.size(); ++i)
            EXPECT_EQ(pictures[i].clockUs - pictures[i - 1].clockUs, int64_t(kFrameUs / rate)) << rate << " " << i;
        // Each picture comes first, then its IR frame, then the sound up to it.
        const auto events = player.log.events();
        for (size_t i = 0; i + 1 < events.size(); ++i) {
            if (events[i].kind == 'V') {
                EXPECT_EQ(events[i + 1].kind, 'I') << i;
            }
            if (events[i].kind == 'A' && events[i + 1].kind == 'I')
                ADD_FAILURE() << "an IR frame after the sound of its picture at " << i;
        }
    }
}

// Pictures further apart than a picture is waited for (a jump in the times, a damaged file's
// timestamps) are not waited for: the earlier one is shown for as long as the one before it, then
// the later one comes, and the sound of the gap beyond that span is skipped.
TEST(DecodeThread, AGapLongerThanThePicturesWaitedForIsNotWaitedForAndItsSoundSkipped)
{
    TempDir dir;
    TestRecordingRecipe recipe = irRecipe(4, true);
    // 105 s: past a picture every 100 s, and within what reading allows between two pictures.
    recipe.pictureTimesUs = {0, 40000, 105040000, 105080000};
    // At 8000 samples a second and one channel the 105 s of sound are about 840000 samples,
    // against more than nine million at 44100 Hz in stereo.
    recipe.sampleRate = 8000;
    recipe.channels = 1;
    const std::string path = recordFile(dir, recipe);
    Player player;
    ASSERT_TRUE(player.start(path));
    ASSERT_TRUE(player.log.waitForState(3));
    const auto pictures = player.log.eventsOf('V');
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[1].clockUs - pictures[0].clockUs, 40000);
    // Waiting by the recorded times would give 105040000 - 40000 = 105000000 here.
    EXPECT_EQ(pictures[2].clockUs - pictures[1].clockUs, 40000) << "105 s is not waited for";
    EXPECT_EQ(pictures[3].clockUs - pictures[2].clockUs, 40000);
    // The picture at 40000 is shown for another 40000, so sound up to 80000 still belongs to it,
    // and sound belongs again from the picture at 105040000 on. Just the time an event carries is
    // checked, so a block that begins shortly before 80000 and runs past it is accepted.
    for (const PlaybackEvent& audio : player.log.eventsOf('A'))
        EXPECT_FALSE(audio.value >= 80000 && audio.value <= 105040000) << "sound of the gap at " << audio.value;
    // Keeps the loop above from passing merely because no sound came at all.
    EXPECT_GT(player.log.count('A'), 1u);
}

TEST(DecodeThread, StepsWhilePaused)
{
    TempDir dir;
    const std::string path = recordFile(dir, irRecipe(30));
    Player player;
    // Pausing from the started callback holds the decoder before its first picture, so the seek
    // below is what shows frame 0.
    player.log.onStarted = [&] { player.decoder.pause(); };
    ASSERT_TRUE(player.start(path));
    // The steps need a frame to start from, and this seek makes frame 0 the one shown.
    ASSERT_TRUE(player.settle([&] { player.decoder.seek(0); }));
    auto events = player.log.events();
    ASSERT_EQ(countOf(events, 'V'), 1u) << "a seek while paused shows its picture and stays paused";
    ASSERT_EQ(countOf(events, 'I'), 1u);
    // Read after the seek, so that the comparison at the end covers the steps alone, whatever the
    // seek itself needed.
    const int repositions = player.decoder.repositions();

    player.log.clearEvents();
    ASSERT_TRUE(player.settle([&] { player.decoder.prevIrFrame(); }));
    EXPECT_TRUE(player.log.events().empty()) << "nothing before the first frame of the file";

    // Frame 0 is already on show, so the steps run from 1 to 29, the last of the 30. The log is
    // cleared for each step, which makes its two events exactly what that step gave. Their order
    // is the reverse of playing, where the picture comes before its IR frame.
    for (int frame = 1; frame < 30; ++frame) {
        player.log.clearEvents();
        ASSERT_TRUE(player.settle([&] { player.decoder.nextIrFrame(); }));
        events = player.log.events();
        ASSERT_EQ(events.size(), 2u) << frame;
        EXPECT_EQ(events[0].kind, 'I') << "the IR frame first, then the picture at its time";
        EXPECT_EQ(events[0].value, frame);
        EXPECT_EQ(events[1].kind, 'V');
        EXPECT_EQ(events[1].value, frame * kFrameUs);
    }
    player.log.clearEvents();
    ASSERT_TRUE(player.settle([&] { player.decoder.nextIrFrame(); }));
    EXPECT_TRUE(player.log.events().empty()) << "nothing after the last frame";
    EXPECT_EQ(player.decoder.repositions(), repositions) << "every step forward came from the queues";
}

// A caller that steps again as soon as it sees the frame of a step (the program does, on the
// user's next press) gets every step: the request is taken before the frame goes out.
TEST(DecodeThread, AStepAskedForOnSeeingTheFrameOfTheStepBeforeIsServed)
{
    TempDir dir;
    const std::string path = recordFile(dir, irRecipe(30));
    for (const bool isBack : {true, false}) {
        SCOPED_TRACE(isBack ? "back" : "forward");
        // The callback asks for three steps on top of the one the test asks for, which gives the
        // four frames waited for below.
        std::atomic<int> stepsLeft{3};
        Player player;
        ASSERT_TRUE(player.start(path));
        playToTheEndAndPause(player);
        // Stepping forward needs frames ahead of the one shown. Eight steps back from frame 29
        // lead to frame 21, so the forward run begins with 22.
        if (!isBack) {
            for (int step = 0; step < 8; ++step)
                ASSERT_TRUE(player.settle([&] { player.decoder.prevIrFrame(); }));
        }
        player.log.clearEvents();
        const auto step = [&] { isBack ? player.decoder.prevIrFrame() : player.decoder.nextIrFrame(); };
        // Set after the player has settled, so that the IR frames of playing to the end and of the
        // eight steps back do not use up stepsLeft.
        player.log.onEvent = [&](const PlaybackEvent& event) {
            // fetch_sub returns the value before the subtraction: the first three IR frames see 3,
            // 2 and 1 and ask for another step, the fourth sees 0 and does not.
            if (event.kind == 'I' && stepsLeft.fetch_sub(1) > 0)
                step();
        };
        step();
        EXPECT_TRUE(player.log.waitFor([](const std::vector<PlaybackEvent>& events) {
            return countOf(events, 'I') >= 4;
        })) << "steps were lost";
        // Stopped before the log is read, so that the list compared below is final.
        player.decoder.stopVideoDecode();
        const std::vector<PlaybackEvent> frames = player.log.eventsOf('I');
        // Going back the frames are 28, 27, 26, 25; going forward they are 22, 23, 24, 25. A step
        // lost or served twice would shift the numbers after it.
        for (size_t index = 0; index < frames.size(); ++index)
            EXPECT_EQ(frames[index].value, isBack ? 28 - int(index) : 22 + int(index)) << index;
    }
}

// The same for seeks: each seek asked for on seeing the frame of the one before is served (a
// slider dragged over the pictures asks for one after another).
TEST(DecodeThread, ASeekAskedForOnSeeingTheFrameOfTheSeekBeforeIsServed)
{
    TempDir dir;
    const std::string path = recordFile(dir, irRecipe(30));
    Player player;
    ASSERT_TRUE(player.start(path));
    playToTheEndAndPause(player);
    player.log.clearEvents();
    // The targets jump both ways through the 30 frames, for example from 20 (800000 us) back to 12
    // (480000 us) and on to 25.
    const std::vector<int64_t> frames = {20, 12, 25, 3, 17};
    // Starts at 1 because the test itself asks for frames[0]. The fifth IR frame draws index 5,
    // which is past the list, and the chain ends there.
    std::atomic<size_t> asked{1};
    player.log.onEvent = [&](const PlaybackEvent& event) {
        // A seek shows a picture as well as an IR frame; reacting to one kind makes each seek
        // shown ask for one next seek instead of two.
        if (event.kind != 'I')
            return;
        const size_t index = asked.fetch_add(1);
        if (index < frames.size())
            player.decoder.seek(frames[index] * kFrameUs);
    };
    ASSERT_TRUE(player.decoder.seek(frames[0] * kFrameUs));
    EXPECT_TRUE(player.log.waitFor([&](const std::vector<PlaybackEvent>& events) {
        return countOf(events, 'I') >= frames.size();
    })) << "seeks were lost";
    player.decoder.stopVideoDecode();
    std::vector<int64_t> shown;
    for (const PlaybackEvent& frame : player.log.eventsOf('I'))
        shown.push_back(frame.value);
    // Comparing the whole list catches a frame shown twice or out of order, which the count waited
    // for above would let through.
    EXPECT_EQ(shown, frames);
}

TEST(DecodeThread, StepBackAcrossTheQueueHeadRepositions)
{
    TempDir dir;
    const std::string path = recordFile(dir, irRecipe(80));
    Player player;
    ASSERT_TRUE(player.start(path));
    playToTheEndAndPause(player);
    // Frame 79 is on show after the end, so these are 69 steps back. Each must give the IR frame
    // and then its picture, whether it comes from the queues or after the file was read again.
    for (int frame = 78; frame >= 10; --frame) {
        player.log.clearEvents();
        ASSERT_TRUE(player.settle([&] { player.decoder.prevIrFrame(); })) << frame;
        // Reading the file again from its start also brings its documents again.
        std::vector<PlaybackEvent> events = player.log.events();
        events.erase(std::remove_if(events.begin(), events.end(), [](const PlaybackEvent& e) { return e.kind == 'S'; }),
                     events.end());
        ASSERT_EQ(events.size(), 2u) << frame;
        EXPECT_EQ(events[0].kind, 'I');
        EXPECT_EQ(events[0].value, frame);
        EXPECT_EQ(events[1].kind, 'V');
        EXPECT_EQ(events[1].value, frame * kFrameUs) << frame;
    }
    EXPECT_GE(player.decoder.repositions(), 1) << "the history kept does not reach back 70 frames";
}

TEST(DecodeThread, SeekInsideTheQueueShowsThePictureWithoutRepositioning)
{
    TempDir dir;
    const std::string path = recordFile(dir, irRecipe(80));
    Player player;
    ASSERT_TRUE(player.start(path));
    playToTheEndAndPause(player);

    player.log.clearEvents();
    // The target of 2881000 us lies between picture 72 at 2880000 and picture 73 at 2920000, so
    // rounding to the nearest picture would show 72 and fail.
    ASSERT_TRUE(player.settle([&] { player.decoder.seek(72 * kFrameUs + 1000); }));
    auto events = player.log.events();
    ASSERT_EQ(countOf(events, 'V'), 1u);
    EXPECT_EQ(player.log.eventsOf('V')[0].value, 73 * kFrameUs) << "the picture at or after the target";
    EXPECT_EQ(player.log.eventsOf('I')[0].value, 73);
    // Having played to the end does not by itself call for a reopen: the frame sought is still
    // among those kept.
    EXPECT_EQ(player.decoder.repositions(), 0);
    EXPECT_EQ(player.decoder.reopens(), 0);

    player.log.clearEvents();
    // Picture 73 has been shown by the seek, so playing on gives 74 to 79, which are the six
    // pictures counted below.
    player.decoder.resume();
    ASSERT_TRUE(player.log.waitForState(3));
    const auto pictures = player.log.eventsOf('V');
    ASSERT_EQ(pictures.size(), 6u) << "plays on from there";
    EXPECT_EQ(pictures.back().value, 79 * kFrameUs);
}

TEST(DecodeThread, SeekAfterTheEndReopensAndPlaysOnWithSound)
{
    TempDir dir;
    const std::string path = recordFile(dir, irRecipe(80, true));
    Player player;
    ASSERT_TRUE(player.start(path));
    ASSERT_TRUE(player.log.waitForState(3));
    // Drops the first end from the log, so that the wait after the seek is for the second one.
    player.log.clearEvents();
    // Frame 5 has long left the queues.
    ASSERT_TRUE(player.decoder.seek(5 * kFrameUs));
    ASSERT_TRUE(player.log.waitForState(3));
    EXPECT_EQ(player.decoder.reopens(), 1);
    const auto pictures = player.log.eventsOf('V');
    // Pictures 5 to 79 of the 80, which is 75.
    ASSERT_EQ(pictures.size(), 75u);
    EXPECT_EQ(pictures.front().value, 5 * kFrameUs);
    EXPECT_EQ(player.log.count('I'), 75u);
    const auto sound = player.log.eventsOf('A');
    ASSERT_GT(sound.size(), 100u);
    // A sound block may begin before the picture and run across its time, so 30 ms of lead are
    // allowed: the first may start at 170000 for the picture at 200000.
    EXPECT_GE(sound.front().value, 5 * kFrameUs - 30000);
}

// The events from the first picture after the first `skipped` on: what a seek made then showed.
std::vector<PlaybackEvent> eventsFromNextPicture(const std::vector<PlaybackEvent>& events, size_t skipped)
{
    // The minimum keeps the iterator inside the list when `skipped` is larger than its size. If no
    // picture follows, the result is empty, so callers check that before they use front().
    auto picture = std::find_if(events.begin() + std::ptrdiff_t(std::min(skipped, events.size())), events.end(),
                                [](const PlaybackEvent& event) { return event.kind == 'V'; });
    return std::vector<PlaybackEvent>(picture, events.end());
}

// The sound goes on from the picture a seek shows, whether the seek is served from the pictures kept
// for stepping back, read anew from a key frame, or comes after the end: none of it is lost while
// the seek waits for its picture, and none from where playing had got to plays after it.
TEST(DecodeThread, TheSoundGoesOnFromTheSoughtPicture)
{
    struct SeekCase {
        const char* name;
        int seenPicture; // the seek comes as this picture is shown; -1: at the end
        int soughtPicture;
    };
    const SeekCase cases[] = {
        {"back into the pictures kept", 40, 25},
        {"ahead of the pictures read", 2, 60},
        {"after the end", -1, 5},
    };
    TempDir dir;
    const std::string path = recordFile(dir, irRecipe(80, true));
    for (const SeekCase& seekCase : cases) {
        SCOPED_TRACE(seekCase.name);
        Player player;
        std::atomic<bool> isSought{false};
        std::atomic<size_t> eventsBeforeSeek{0};
        const int64_t soughtUs = seekCase.soughtPicture * kFrameUs;
        player.log.onEvent = [&](const PlaybackEvent& event) {
            // A negative seenPicture stands for the end, which is logged as a state event with the
            // value 3; otherwise the moment is the picture with the time of that frame number.
            const bool isMoment = seekCase.seenPicture < 0
                                      ? event.kind == 'D' && event.value == 3
                                      : event.kind == 'V' && event.value == seekCase.seenPicture * kFrameUs;
            // The moment can come more than once: after seeking from picture 40 back to 25,
            // picture 40 is shown again, and without this exchange the seek would repeat without
            // end. The same holds for the second end in the last case.
            if (!isMoment || isSought.exchange(true))
                return;
            // Counted before the seek is asked for, so that what the seek brings lies behind this
            // position in the log.
            eventsBeforeSeek = player.log.events().size();
            player.decoder.seek(soughtUs);
        };
        ASSERT_TRUE(player.start(path));
        // In the last case the first end is what sets off the seek, so the playback to check is
        // over at the second one. The other two cases reach the end once.
        ASSERT_TRUE(player.log.waitForState(3, seekCase.seenPicture < 0 ? 2 : 1));
        player.decoder.stopVideoDecode();
        const std::vector<PlaybackEvent> after = eventsFromNextPicture(player.log.events(), eventsBeforeSeek.load());
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.front().value, soughtUs);
        std::vector<PlaybackEvent> sound;
        std::copy_if(after.begin(), after.end(), std::back_inserter(sound),
                     [](const PlaybackEvent& event) { return event.kind == 'A'; });
        ASSERT_FALSE(sound.empty());
        // The length of a sound block in microseconds, from its number of samples at 44100 a
        // second: 441 samples would give 10000.
        const int64_t frameUs = sound.front().count * 1000000 / 44100;
        // Together the two checks say that the first block holds the sought time: it begins at or
        // before the picture and ends after it.
        EXPECT_LE(sound.front().value, soughtUs) << "sound after the picture is lost";
        EXPECT_GT(sound.front().value + frameUs, soughtUs) << "sound before the picture plays";
        // Without a gap to the end.
        for (size_t i = 1; i < sound.size(); ++i)
            EXPECT_NEAR(double(sound[i].value - sound[i - 1].value), double(sound[i - 1].count) * 1e6 / 44100.0, 1000.0)
                << "at " << sound[i].value;
        // The last picture ends at 80 * 40000 = 3200000; the sound may fall short of that by at
        // most one block.
        EXPECT_GE(sound.back().value + frameUs, 80 * kFrameUs - frameUs);
    }
}

// A seek after the end reads the file that was opened again, not whatever its path names by now: a
// smaller recording renamed over it, or nothing at all.
TEST(DecodeThread, ASeekAfterTheEndPlaysOnTheFileThatWasOpened)
{
    TempDir dir;
    TestRecordingRecipe smaller = irRecipe(12);
    // A different size gives the wrong file away: its pictures would have 32 * 24 * 3 = 2304 bytes
    // instead of 64 * 48 * 3 = 9216. Its 12 frames could not give the 75 pictures expected either.
    smaller.width = smaller.irWidth = 32;
    smaller.height = smaller.irHeight = 24;
    const std::string smallerPath = dir.filePath("smaller.mp4");
    ASSERT_TRUE(writeTestRecording(smallerPath, smaller).ok);
    for (const bool isRemoved : {false, true}) {
        SCOPED_TRACE(isRemoved ? "removed" : "renamed over");
        // Written anew for each case, because the case before has left another recording under
        // this name.
        const std::string path = recordFile(dir, irRecipe(80, true));
        Player player;
        ASSERT_TRUE(player.start(path));
        ASSERT_TRUE(player.log.waitForState(3));
        // Kept from before the path changes, to compare with what the decoder reports after the
        // reopen.
        const VideoStreamParams opened = player.decoder.getVideoStreamParams();
        const int64_t duration = player.decoder.getVideoDuration();
        if (isRemoved) {
            // Removing a file takes away its name; the contents stay readable through a descriptor
            // that is still open.
            ASSERT_TRUE(std::filesystem::remove(path));
        } else {
            // The copy goes to a name of its own and is then renamed over the path. Copying
            // straight onto the path would overwrite the contents of the very file the decoder has
            // open, which is a different case from the name pointing elsewhere.
            const std::string moved = dir.filePath("moved.mp4");
            std::filesystem::copy_file(smallerPath, moved, std::filesystem::copy_options::overwrite_existing);
            std::filesystem::rename(moved, path);
        }
        player.log.clearEvents();
        // Frame 5 has long left the queues.
        ASSERT_TRUE(player.decoder.seek(5 * kFrameUs));
        ASSERT_TRUE(player.log.waitForState(3));
        EXPECT_EQ(player.decoder.reopens(), 1);
        EXPECT_EQ(player.log.count('E'), 0u);
        const std::vector<PlaybackEvent> pictures = player.log.eventsOf('V');
        ASSERT_EQ(pictures.size(), 75u);
        for (const PlaybackEvent& picture : pictures)
            EXPECT_EQ(picture.count, 64 * 48 * 3) << "a picture of the file opened at " << picture.value;
        const std::vector<PlaybackEvent> frames = player.log.eventsOf('I');
        ASSERT_EQ(frames.size(), 75u);
        for (size_t index = 0; index < frames.size(); ++index)
            EXPECT_EQ(frames[index].value, int64_t(index) + 5);
        EXPECT_EQ(player.decoder.getVideoStreamParams().width, opened.width);
        EXPECT_EQ(player.decoder.getVideoStreamParams().height, opened.height);
        EXPECT_EQ(player.decoder.getVideoDuration(), duration);
        player.decoder.stopVideoDecode();
    }
}
// Every picture is followed by its IR frame, and no sound comes between an IR frame and its picture.
void expectEachPictureBeforeItsIrFrame(const std::vector<PlaybackEvent>& events, int cores)
{
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind != 'V')
            continue;
        // Checked before the next event is read, since a picture at the very end of the list has
        // nothing after it.
        ASSERT_LT(i + 1, events.size()) << cores << " cores: the last picture without its IR frame";
        ASSERT_EQ(events[i + 1].kind, 'I') << cores << " cores: event " << i << " " << events[i + 1].value;
        EXPECT_EQ(events[i + 1].value * kFrameUs, events[i].value) << cores << " cores: event " << i;
    }
}

TEST(DecodeThread, PicturesMeetTheirIrFramesHoweverLateTheDecoderGivesThem)
{
    // One core: the decoder gives a picture as soon as its packet is read, before the IR packet
    // stored after it; more cores: a packet or two later.
    TempDir dir;
    const std::string path = recordFile(dir, irRecipe(80, true));
    for (int cores : {1, 2, 3}) {
        // Declared before the player, so the forced count is in place when the decoder starts and
        // stays until the player is gone.
        const ForcedCoreCount forced(cores);
        Player player;
        ASSERT_TRUE(player.start(path));
        ASSERT_TRUE(player.log.waitForState(3));
        EXPECT_EQ(player.log.count('V'), 80u) << cores;
        EXPECT_EQ(player.log.count('I'), 80u) << cores;
        expectEachPictureBeforeItsIrFrame(player.log.events(), cores);

        // After the end the input is reopened: the picture sought is shown with its own IR frame.
        player.log.clearEvents();
        ASSERT_TRUE(player.decoder.seek(5 * kFrameUs));
        ASSERT_TRUE(player.log.waitForState(3));
        EXPECT_EQ(player.log.count('V'), 75u) << cores;
        EXPECT_EQ(player.log.count('I'), 75u) << cores;
        expectEachPictureBeforeItsIrFrame(player.log.events(), cores);
    }
}

TEST(DecodeThread, SeekWithoutIrStream)
{
    TempDir dir;
    // Nothing here asks for IR data, so a seek that waited for an IR frame to go with its picture
    // would not finish. Pictures 8 to 19 are the 12 expected.
    TestRecordingRecipe recipe;
    recipe.frames = 20;
    const std::string path = recordFile(dir, recipe);
    Player player;
    ASSERT_TRUE(player.start(path));
    ASSERT_TRUE(player.log.waitForState(3));
    player.log.clearEvents();
    ASSERT_TRUE(player.decoder.seek(8 * kFrameUs));
    ASSERT_TRUE(player.log.waitForState(3));
    const auto pictures = player.log.eventsOf('V');
    ASSERT_EQ(pictures.size(), 12u);
    EXPECT_EQ(pictures.front().value, 8 * kFrameUs);
}

TEST(DecodeThread, RunsToTheEndWithoutCallbacks)
{
    TempDir dir;
    const std::string path = recordFile(dir, irRecipe(10, true));
    Player player;
    // Set up by hand instead of through player.start(), so that no callbacks are given. The log
    // stays empty, and the end has to be read from decoderState().
    player.decoder.setVideoFilePath(path.c_str());
    player.decoder.setDecodeOptions(playbackOptions());
    ASSERT_TRUE(player.decoder.startVideoDecode());
    EXPECT_TRUE(player.decoder.waitForLoop(
        [&](uint64_t, bool idle) { return idle && player.decoder.decoderState() == 3; }, std::chrono::seconds(20)));
    EXPECT_TRUE(player.decoder.stopVideoDecode());
    EXPECT_EQ(player.decoder.decoderState(), 0);
}

TEST(DecodeThread, NoLoopTurnWhilePaused)
{
    TempDir dir;
    const std::string path = recordFile(dir, irRecipe(10));
    Player player;
    player.log.onStarted = [&] { player.decoder.pause(); };
    ASSERT_TRUE(player.start(path));
    // The loop must have come to rest before its turns are counted, or a turn still belonging to
    // the start would look like one made while paused.
    ASSERT_TRUE(player.decoder.waitForLoop([](uint64_t, bool idle) { return idle; }, std::chrono::seconds(20)));
    const uint64_t turns = player.decoder.loopIterations();
    // One second is the time of 25 pictures, enough to wake a loop that was waiting for its next
    // picture to fall due.
    player.clock.advance(std::chrono::seconds(1));
    EXPECT_FALSE(
        player.decoder.waitForLoop([&](uint64_t now, bool) { return now > turns; }, std::chrono::milliseconds(200)))
        << "a paused decoder waits for a call, not for time";
    EXPECT_EQ(player.log.count('V'), 0u);
    player.decoder.resume();
    ASSERT_TRUE(player.log.waitForState(3));
    // All ten pictures still come, so the pause and the second that went by during it cost none.
    EXPECT_EQ(player.log.count('V'), 10u);
}

// Pictures that do not decode: the IR frames cannot follow them, and must not pile up either.
TEST(DecodeThread, UndecodablePicturesDoNotPileUpIrFrames)
{
    TempDir dir;
    const std::string path = dir.filePath("broken.mp4");
    {
        // The recorder lives in a block of its own, so it is finished and destroyed before the
        // player opens the file.
        OrvelInfraredVideoRecorder recorder;
        recorder.setVideoFilePath(path.c_str());
        OrvelVideoRecordOptions options;
        options.videoFormat = VideoFrameFormatH264;
        options.width = 64;
        options.height = 48;
        options.frameRate = 25;
        options.hasIrData = true;
        recorder.setRecordOptions(options);
        OrvelIrStreamAllParams params;
        params.stream_param.data_format = IrDataFormatRaw16;
        recorder.setIrStreamParams(params);
        ASSERT_TRUE(recorder.initRecorderContext());
        calorix::testsupport::H264UnitMaker maker(64, 48, 25);
        // Leaves out the picture data of a real key unit and keeps its parameter sets, so the file
        // describes a proper H.264 stream although none of its pictures can be decoded.
        const auto parameterSets = calorix::testsupport::H264UnitMaker::withoutNalTypes(maker.next(true), {5, 6});
        recorder.writeVideoH264Header(reinterpret_cast<const char*>(parameterSets.data()), int(parameterSets.size()));
        // The start code and the unit header make this pass as an H.264 unit, while the repeated
        // filler after them is no picture data.
        std::vector<uint8_t> garbage = {0, 0, 0, 1, 0x65};
        garbage.resize(200, 0x5a);
        const std::vector<int16_t> values(32, 7);
        // More IR frames than the 200 allowed in the queue at the end: with no picture to release
        // them, all 260 would pile up if nothing bounded the queue.
        for (int i = 0; i < 260; ++i) {
            OrvelVideoFrameData unit;
            unit.format = VideoFrameFormatH264;
            unit.pts = i * kFrameUs;
            unit.width = 64;
            unit.height = 48;
            unit.length = int32_t(garbage.size());
            unit.data = garbage.data();
            ASSERT_TRUE(recorder.writeVideoFrame(unit));
            OrvelIrFrameData frame;
            frame.count = uint32_t(values.size());
            frame.data = values.data();
            ASSERT_TRUE(recorder.writeIrDataFrame(frame));
        }
        recorder.finishRecord();
    }
    Player player;
    // Whether such a file opens at all is up to FFmpeg; if it does not, there is no queue to look
    // at, and the test is skipped rather than failed.
    if (!player.start(path))
        GTEST_SKIP() << "FFmpeg refuses the file outright";
    ASSERT_TRUE(player.log.waitForState(3));
    ASSERT_TRUE(player.decoder.waitForLoop([](uint64_t, bool idle) { return idle; }, std::chrono::seconds(20)));
    EXPECT_EQ(player.log.count('V'), 0u);
    EXPECT_LE(player.decoder.queuedIrFrames(), 200u);
}

} // namespace
} // namespace calorix::irvideo::testing
