// Seeks show the picture at or after the position asked for, whatever the decoder read or showed
// before; where pictures lie more than a second apart, the picture whose span holds the position,
// shown at the time asked for. Positions are taken as asked: the file's 1/90000 s clock rounds none
// of them into the file's range or onto another time.
#include "PlaybackHarness.h"
#include "TestRecording.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace calorix::irvideo::testing {
namespace seek_position {

using calorix::testsupport::TempDir;

constexpr int64_t kPictureUs = 40000;
constexpr int kPictures = 20; // 800,000 us

TestRecordingRecipe seekRecipe(bool audio)
{
    TestRecordingRecipe recipe;
    recipe.frames = kPictures;
    recipe.ir = true;
    recipe.deviceName = "XT-900";
    recipe.audio = audio;
    recipe.sampleRate = 8000;
    recipe.channels = 1;
    return recipe;
}

struct History {
    const char* name;
    std::function<void(Player&)> before;
};

// What a seek showed: its one picture's time and the index its IR frame carries.
struct Shown {
    int64_t timeUs = -1;
    int64_t frame = -1;
    bool operator==(const Shown& other) const { return timeUs == other.timeUs && frame == other.frame; }
};

std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    return out << "picture " << shown.frame << " at " << shown.timeUs << " us";
}

TEST(SeekPosition, ASeekShowsThePictureAtOrAfterThePositionWhateverWasReadBefore)
{
    const History histories[] = {
        {"nothing read yet", [](Player&) {}},
        {"after a seek to 420,000 us",
         [](Player& player) { ASSERT_TRUE(player.settle([&] { player.decoder.seek(420000); })); }},
        {"after a seek into the last picture",
         [](Player& player) { ASSERT_TRUE(player.settle([&] { player.decoder.seek(790000); })); }},
        {"after two steps from the start",
         [](Player& player) {
             ASSERT_TRUE(player.settle([&] { player.decoder.seek(0); }));
             ASSERT_TRUE(player.settle([&] { player.decoder.nextIrFrame(); }));
             ASSERT_TRUE(player.settle([&] { player.decoder.nextIrFrame(); }));
         }},
        {"played to the end",
         [](Player& player) {
             player.decoder.resume();
             ASSERT_TRUE(player.log.waitForState(3));
             ASSERT_TRUE(player.settle([&] { player.decoder.pause(); }));
         }},
    };
    const struct {
        int64_t positionUs;
        Shown shown;
    } seeks[] = {
        {0, {0, 0}},
        {26207, {kPictureUs, 1}},
        {39999, {kPictureUs, 1}},
        {kPictureUs, {kPictureUs, 1}},
        {kPictureUs + 1, {2 * kPictureUs, 2}},
        {420000, {440000, 11}},
        {759999, {760000, 19}},
        // The last picture lasts to the file's end: shown at the time asked for.
        {790000, {790000, 19}},
        {799999, {799999, 19}},
        {800000, {800000, 19}},
    };
    TempDir dir;
    for (const bool audio : {false, true}) {
        const std::string path = dir.filePath("seek.mp4");
        ASSERT_TRUE(writeTestRecording(path, seekRecipe(audio)).ok);
        for (const History& history : histories) {
            // A decoder that has read nothing is a new one for each seek; the others go through their
            // history again before each.
            const bool isFresh = &history == &histories[0];
            std::unique_ptr<Player> kept;
            for (const auto& seek : seeks) {
                SCOPED_TRACE(std::string(audio ? "with sound, " : "without sound, ") + history.name + ", a seek to " +
                             std::to_string(seek.positionUs));
                if (isFresh || !kept) {
                    kept = std::make_unique<Player>();
                    Player& started = *kept;
                    started.log.onStarted = [&started] { started.decoder.pause(); };
                    ASSERT_TRUE(started.start(path));
                }
                Player& player = *kept;
                history.before(player);
                player.log.clearEvents();
                ASSERT_TRUE(player.settle([&] { EXPECT_TRUE(player.decoder.seek(seek.positionUs)); }));
                const std::vector<PlaybackEvent> pictures = player.log.eventsOf('V');
                const std::vector<PlaybackEvent> frames = player.log.eventsOf('I');
                ASSERT_EQ(pictures.size(), 1u);
                ASSERT_EQ(frames.size(), 1u);
                EXPECT_EQ((Shown{pictures[0].value, frames[0].value}), seek.shown);
            }
        }
    }
}

// Pictures two seconds apart each stand for their span: a seek into one shows it at the very time
// asked for, and playing goes on from there.
TEST(SeekPosition, ASeekIntoAPicturesSpanShowsItAtTheTimeAskedFor)
{
    TempDir dir;
    TestRecordingRecipe recipe = seekRecipe(false);
    recipe.frames = 4;
    recipe.frameRate = 0.5;
    const std::string path = dir.filePath("slow.mp4");
    ASSERT_TRUE(writeTestRecording(path, recipe).ok);
    for (const int64_t positionUs : {int64_t(2345678), int64_t(2000001), int64_t(3999999)}) {
        SCOPED_TRACE(positionUs);
        Player player;
        player.log.onStarted = [&] { player.decoder.pause(); };
        ASSERT_TRUE(player.start(path));
        ASSERT_TRUE(player.settle([&] { EXPECT_TRUE(player.decoder.seek(positionUs)); }));
        ASSERT_EQ(player.log.eventsOf('V').size(), 1u);
        EXPECT_EQ(player.log.eventsOf('V')[0].value, positionUs);
        EXPECT_EQ(player.log.eventsOf('I')[0].value, 1);
        player.log.clearEvents();
        const int64_t resumedUs = std::chrono::duration_cast<std::chrono::microseconds>(player.clock.now()).count();
        player.decoder.resume();
        ASSERT_TRUE(player.log.waitFor([](const std::vector<PlaybackEvent>& events) {
            return std::any_of(events.begin(), events.end(), [](const PlaybackEvent& e) { return e.kind == 'V'; });
        }));
        const std::vector<PlaybackEvent> next = player.log.eventsOf('V');
        EXPECT_EQ(next[0].value, 4000000);
        EXPECT_EQ(next[0].clockUs - resumedUs, 4000000 - positionUs) << "the rest of the span, from the time asked for";
    }
}

// A position is checked against the file's range as asked: one microsecond past the end is outside,
// though the file's clock rounds it onto the end.
TEST(SeekPosition, APositionOutsideTheFileIsRefusedAsAsked)
{
    TempDir dir;
    const std::string path = dir.filePath("range.mp4");
    ASSERT_TRUE(writeTestRecording(path, seekRecipe(false)).ok);
    Player player;
    player.log.onStarted = [&] { player.decoder.pause(); };
    ASSERT_TRUE(player.start(path));
    ASSERT_EQ(player.decoder.getVideoDuration(), kPictures * kPictureUs);
    EXPECT_FALSE(player.decoder.seek(kPictures * kPictureUs + 1));
    EXPECT_FALSE(player.decoder.seek(-1));
    EXPECT_TRUE(player.decoder.seek(kPictures * kPictureUs));
    EXPECT_TRUE(player.decoder.seek(0));
}

} // namespace seek_position
} // namespace calorix::irvideo::testing
