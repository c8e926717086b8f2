// Recordings cut short, by a full disk or by a process that died: they play up to their last whole
// fragment, IR frames included, and end like any other file.
#include "Mp4Boxes.h"
#include "PlaybackHarness.h"
#include "TestRecording.h"
#include "calorix/testsupport/MediaFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace calorix::irvideo::testing {
namespace {

using calorix::testsupport::TempDir;

constexpr uint32_t kVideoTrack = 1;

TestRecordingRecipe cutRecipe()
{
    return everyStreamRecipe(120);
}

struct Played {
    bool ended = false;
    int64_t durationUs = -1;
    size_t pictures = 0;
    std::vector<int64_t> irFrames; // the frames' indexes, as the test recordings number them
};

Played playToTheEnd(const std::string& path)
{
    Played played;
    Player player;
    if (!player.start(path))
        return played;
    played.durationUs = player.decoder.getVideoDuration();
    played.ended = player.log.waitForState(3);
    player.decoder.stopVideoDecode();
    played.pictures = player.log.count('V');
    for (const PlaybackEvent& event : player.log.eventsOf('I'))
        played.irFrames.push_back(event.value);
    return played;
}

void expectPlaysItsWholeFragments(const std::string& path, int64_t atLeastPictures)
{
    const std::string bytes = calorix::testsupport::readFileBytes(path);
    const int64_t wholePictures = samplesInWholeFragments(bytes, kVideoTrack);
    EXPECT_GE(wholePictures, atLeastPictures);
    const Played played = playToTheEnd(path);
    EXPECT_TRUE(played.ended);
    EXPECT_GE(played.durationUs, (wholePictures - 1) * 40000) << "the duration of what is there, for seeking";
    // The fragment the cut went through still gives its picture when the picture's bytes made it.
    EXPECT_GE(int64_t(played.pictures), wholePictures);
    EXPECT_LE(int64_t(played.pictures), wholePictures + 1);
    // Each picture's IR frame is in its fragment; the frames come in order from the first.
    ASSERT_GE(int64_t(played.irFrames.size()), wholePictures - 1);
    for (size_t i = 0; i < played.irFrames.size(); ++i)
        EXPECT_EQ(played.irFrames[i], int64_t(i)) << i;
}

// The disk fills during the recording: the recorder refuses the pictures it cannot write, and the
// file left behind plays what reached it.
TEST(CutRecording, AFullDiskLeavesAFileThatPlaysUpToTheFailure)
{
    TempDir dir;
    const std::string whole = dir.filePath("whole.mp4");
    ASSERT_TRUE(writeTestRecording(whole, cutRecipe()).ok);
    const uint64_t wholeSize = calorix::testsupport::readFileBytes(whole).size();

    const std::string cut = dir.filePath("cut.mp4");
    TestRecordingRecipe recipe = cutRecipe();
    recipe.fileSizeLimit = wholeSize / 2;
    const TestRecording recording = writeTestRecording(cut, recipe);
    ASSERT_GT(recording.firstRefusedPicture, 20) << "the recorder reports the failure";
    ASSERT_LT(recording.firstRefusedPicture, recipe.frames - 20);
    expectPlaysItsWholeFragments(cut, recording.firstRefusedPicture - 5);
}

// The process dies: the file ends wherever its last write ended.
TEST(CutRecording, AFileCutAnywherePlaysItsWholeFragments)
{
    TempDir dir;
    const std::string whole = dir.filePath("whole.mp4");
    ASSERT_TRUE(writeTestRecording(whole, cutRecipe()).ok);
    const std::string bytes = calorix::testsupport::readFileBytes(whole);
    EXPECT_GE(fragmentCount(bytes), cutRecipe().frames) << "about one fragment a picture";
    for (const double share : {0.1, 0.37, 0.5, 0.83, 0.999}) {
        SCOPED_TRACE(share);
        const std::string path = dir.writeFile("cut.mp4", bytes.substr(0, size_t(double(bytes.size()) * share)));
        expectPlaysItsWholeFragments(path, int64_t(share * cutRecipe().frames) - 10);
    }
}

// Power fails while the recorder writes a fragment's index: the file ends inside a "moof" box (in a
// track fragment header's flags or track id, a track run's data offset or its sample entries).
// Every whole fragment before it still plays, and the file ends like any other.
TEST(CutRecording, AFileCutInsideAFragmentIndexPlaysTheFragmentsBeforeIt)
{
    TempDir dir;
    const std::string whole = dir.filePath("whole.mp4");
    ASSERT_TRUE(writeTestRecording(whole, everyStreamRecipe(14)).ok);
    const std::string bytes = calorix::testsupport::readFileBytes(whole);
    const std::vector<Mp4Box> fragments = mp4BoxesOf(bytes, "moof");
    ASSERT_GE(fragments.size(), 3u);
    for (size_t last = fragments.size() - 3; last < fragments.size(); ++last) {
        for (const size_t into : {20, 44, 60, 100}) {
            SCOPED_TRACE("fragment " + std::to_string(last + 1) + ", " + std::to_string(into) + " bytes in");
            ASSERT_LT(into, fragments[last].size) << "the cut lies inside the fragment's index";
            const std::string path = dir.writeFile("cut.mp4", bytes.substr(0, fragments[last].offset + into));
            ASSERT_EQ(fragmentCount(calorix::testsupport::readFileBytes(path)), int64_t(last));
            expectPlaysItsWholeFragments(path, int64_t(last) - 1);
        }
    }
    // Once ended, a seek to the start plays the same pictures again.
    const std::string path = dir.writeFile("cut.mp4", bytes.substr(0, fragments.back().offset + 44));
    Player player;
    ASSERT_TRUE(player.start(path));
    ASSERT_TRUE(player.log.waitForState(3));
    const size_t pictures = player.log.count('V');
    player.log.clearEvents();
    ASSERT_TRUE(player.decoder.seek(0));
    ASSERT_TRUE(player.log.waitForState(3));
    EXPECT_EQ(player.log.count('V'), pictures);
}

// A stream that never gets data (a camera with sound announced and never sent) does not hold the
// index back for the whole recording: a file cut late plays nearly all of it.
TEST(CutRecording, ASilentStreamDoesNotHoldTheIndexBack)
{
    TempDir dir;
    TestRecordingRecipe recipe = cutRecipe();
    recipe.audioSilent = true;
    const std::string whole = dir.filePath("whole.mp4");
    ASSERT_TRUE(writeTestRecording(whole, recipe).ok);
    const std::string bytes = calorix::testsupport::readFileBytes(whole);
    const std::string path = dir.writeFile("cut.mp4", bytes.substr(0, bytes.size() * 9 / 10));
    expectPlaysItsWholeFragments(path, recipe.frames * 8 / 10);
}

// The recorder's process is killed mid-recording, with a sound track that stays silent and a
// declared rate so slow that two seconds hold not one picture at it, or one past any camera's: the
// file plays every fragment that reached it whole.
TEST(CutRecording, AKilledRecorderLeavesEveryWholeFragmentPlayable)
{
    constexpr int kPictures = 150; // six seconds at the 25 a second the camera really gives
    TempDir dir;
    for (const double declared : {0.01, 1e6}) {
        SCOPED_TRACE(declared);
        const std::string path = dir.filePath("killed.mp4");
        TestRecordingRecipe recipe = everyStreamRecipe(kPictures);
        recipe.frameRate = declared;
        recipe.audioSilent = true;
        for (int i = 0; i < kPictures; ++i)
            recipe.pictureTimesUs.push_back(int64_t(i) * 40000);
        int reached[2];
        int held[2];
        ASSERT_EQ(::pipe(reached), 0);
        ASSERT_EQ(::pipe(held), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Says it has handed over the last picture, then waits to be killed.
            recipe.afterPicture = [&](int index) {
                if (index != kPictures - 1)
                    return;
                const char byte = 1;
                if (::write(reached[1], &byte, 1) == 1) {
                    char none = 0;
                    while (::read(held[0], &none, 1) != 0) {
                    }
                }
                ::_exit(1);
            };
            writeTestRecording(path, recipe);
            ::_exit(2);
        }
        ::close(reached[1]);
        ::close(held[0]);
        char byte = 0;
        // The child's end of the pipe closes if it dies first.
        const bool isMidRecording = ::read(reached[0], &byte, 1) == 1;
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(reached[0]);
        ::close(held[1]);
        ASSERT_TRUE(isMidRecording);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // The last second waits in the muxer for the silent sound, and the last picture for its successor.
        expectPlaysItsWholeFragments(path, kPictures - 25 - 5);
    }
}

// Where the first picture's bytes end in a whole recording: its offset and size in the index.
uint64_t firstPictureEnd(const std::string& path)
{
    AVFormatContext* input = nullptr;
    uint64_t end = 0;
    if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) < 0)
        return end;
    if (avformat_find_stream_info(input, nullptr) >= 0) {
        const int video = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const AVIndexEntry* first = video >= 0 ? avformat_index_get_entry(input->streams[video], 0) : nullptr;
        if (first)
            end = uint64_t(first->pos) + uint64_t(first->size);
    }
    avformat_close_input(&input);
    return end;
}

// A recording whose first fragment never reached the disk (the file ends where it begins, or its
// header box claims a byte more than it has) holds no picture: it is refused, as a file no player
// reads. One cut just after its first picture's bytes plays that picture and ends; cut a byte
// before, it holds none.
TEST(CutRecording, AFileCutBeforeItsFirstWholePictureIsRefusedAndOneAfterItPlaysIt)
{
    TempDir dir;
    const std::string whole = dir.filePath("whole.mp4");
    ASSERT_TRUE(writeTestRecording(whole, everyStreamRecipe(7)).ok);
    const std::string bytes = calorix::testsupport::readFileBytes(whole);
    const std::vector<Mp4Box> index = mp4BoxesOf(bytes, "moov");
    const std::vector<Mp4Box> fragments = mp4BoxesOf(bytes, "moof");
    ASSERT_EQ(index.size(), 1u);
    ASSERT_FALSE(fragments.empty());
    const uint64_t pictureEnd = firstPictureEnd(whole);
    ASSERT_GT(pictureEnd, fragments[0].offset);
    const struct {
        const char* name;
        std::string bytes;
        size_t pictures;
    } cuts[] = {
        {"cut where the first fragment begins", bytes.substr(0, fragments[0].offset), 0},
        {"the index box a byte longer", withBoxSize(bytes, index[0], uint32_t(index[0].size + 1)), 0},
        {"cut a byte before the first picture ends", bytes.substr(0, pictureEnd - 1), 0},
        {"cut where the first picture ends", bytes.substr(0, pictureEnd), 1},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        const std::string path = dir.writeFile("cut.mp4", cut.bytes);
        Player player;
        if (cut.pictures == 0) {
            EXPECT_FALSE(player.start(path));
            EXPECT_EQ(player.log.count('D'), 0u) << "no callback";
            continue;
        }
        ASSERT_TRUE(player.start(path));
        ASSERT_TRUE(player.log.waitForState(3));
        player.decoder.stopVideoDecode();
        const std::vector<PlaybackEvent> pictures = player.log.eventsOf('V');
        ASSERT_EQ(pictures.size(), cut.pictures);
        EXPECT_EQ(pictures[0].value, 0);
        EXPECT_GT(pictures[0].count, 0) << "the picture's bytes";
    }
}

TEST(CutRecording, AWholeRecordingPlaysFromStartToEndAndSeeks)
{
    TempDir dir;
    const std::string path = dir.filePath("whole.mp4");
    ASSERT_TRUE(writeTestRecording(path, cutRecipe()).ok);
    Player player;
    ASSERT_TRUE(player.start(path));
    EXPECT_EQ(player.decoder.getVideoDuration(), 120 * 40000);
    ASSERT_TRUE(player.log.waitForState(3));
    EXPECT_EQ(player.log.count('V'), 120u);
    EXPECT_EQ(player.log.count('I'), 120u);
    player.log.clearEvents();
    ASSERT_TRUE(player.decoder.seek(2000000));
    ASSERT_TRUE(player.log.waitForState(3));
    const auto pictures = player.log.eventsOf('V');
    ASSERT_FALSE(pictures.empty());
    EXPECT_EQ(pictures.front().value, 2000000);
    EXPECT_EQ(pictures.size(), 70u);
}

} // namespace
} // namespace calorix::irvideo::testing
