// Damaged files: a decoder that opens one reports its end like at the end of a whole file, so a
// caller waiting for the end never waits for ever.
#include "Mp4Boxes.h"
#include "PlaybackHarness.h"
#include "TestRecording.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/testsupport/LoopbackTcpServer.h"
#include "calorix/testsupport/MediaFixtures.h"
#include "calorix/testsupport/OddPaths.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>

#include <sys/resource.h>

// A damaged index once took gigabytes; AddressSanitizer's shadow and quarantine add a few hundred MB.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t kResidentLimitMb = 900;
#else
constexpr int64_t kResidentLimitMb = 300;
#endif

namespace calorix::irvideo::testing {
namespace {

using calorix::testsupport::TempDir;

TestRecordingRecipe damageRecipe()
{
    return everyStreamRecipe(30);
}

void expectEachOpensAndEndsOrFails(const TempDir& dir, const std::vector<Mp4Damage>& damaged)
{
    for (const Mp4Damage& damage : damaged) {
        SCOPED_TRACE(damage.name);
        const std::string path = dir.writeFile("damaged.mp4", damage.bytes);
        Player player;
        if (!player.start(path))
            continue;
        EXPECT_TRUE(player.log.waitForState(3)) << "no end reported";
        player.decoder.stopVideoDecode();
    }
}

TEST(DamagedVideo, EveryDamagedSampleTableFailsToOpenOrReachesTheEnd)
{
    TempDir dir;
    const std::string recorded = dir.filePath("recorded.mp4");
    ASSERT_TRUE(writeTestRecording(recorded, damageRecipe()).ok);
    // The layout of recordings made before they were written in fragments, which users still have.
    const std::string whole = dir.filePath("whole.mp4");
    ASSERT_TRUE(calorix::testsupport::remuxMediaFile(recorded, whole, "mp4", {{"movflags", "use_metadata_tags"}}));
    const std::vector<Mp4Damage> damaged = damagedBoxes(calorix::testsupport::readFileBytes(whole), sampleTableTypes());
    ASSERT_GE(damaged.size(), 30u) << "three tracks, six tables, two kinds of damage";
    expectEachOpensAndEndsOrFails(dir, damaged);
}

TEST(DamagedVideo, EveryDamagedFragmentBoxFailsToOpenOrReachesTheEnd)
{
    TempDir dir;
    const std::string recorded = dir.filePath("recorded.mp4");
    ASSERT_TRUE(writeTestRecording(recorded, damageRecipe()).ok);
    // The recorder's own layout: the first fragments of each track and the index at the end.
    const std::vector<Mp4Damage> damaged =
        damagedBoxes(calorix::testsupport::readFileBytes(recorded), fragmentTypes(), 6);
    ASSERT_GE(damaged.size(), 50u);
    expectEachOpensAndEndsOrFails(dir, damaged);
}

// What a child that opened a file reports: how the open went, the processor time it took, the most
// memory the child held.
struct ChildOpen {
    enum Outcome { Refused = 0, Ended = 1, NotEnded = 2 };
    Outcome outcome = NotEnded;
    int64_t openMs = 0;
    int64_t residentMb = 0;
};

int64_t packChildOpen(ChildOpen::Outcome outcome, std::chrono::milliseconds open)
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const int64_t openMs = std::chrono::duration_cast<std::chrono::milliseconds>(open).count();
    return int64_t(outcome) | std::min<int64_t>(openMs, 0xFFFFF) << 2 | int64_t(usage.ru_maxrss / 1024) << 22;
}

ChildOpen unpackChildOpen(int64_t packed)
{
    return {ChildOpen::Outcome(packed & 3), (packed >> 2) & 0xFFFFF, packed >> 22};
}

// A damaged index that holds FFmpeg's MP4 reader for seconds and takes it gigabytes (a track
// header that names no track of the fragments, a track header or a track run whose size cannot
// be): the open comes back within the 4 s the open once had in all, refused or with a file that
// plays to its end, in bounded memory. The open's time is the processor's, which a busy machine
// does not stretch. In a child with a time limit, so a slow open cannot hold the suite.
TEST(DamagedVideo, ASlowIndexIsRefusedOrPlaysWithinTheDeadlineInBoundedMemory)
{
    const auto formerDeadline = std::chrono::seconds(4);
    TempDir dir;
    const std::string recorded = dir.filePath("recorded.mp4");
    ASSERT_TRUE(writeTestRecording(recorded, everyStreamRecipe(12)).ok);
    const std::vector<Mp4Damage> damaged = slowIndexDamages(calorix::testsupport::readFileBytes(recorded), 3);
    ASSERT_EQ(damaged.size(), 9u) << "three tracks: two kinds of header damage each, three runs";
    const auto margin = std::chrono::seconds(3);
    for (const Mp4Damage& damage : damaged) {
        SCOPED_TRACE(damage.name);
        const std::string path = dir.writeFile("damaged.mp4", damage.bytes);
        const std::optional<int64_t> packed = calorix::testsupport::callInChild(
            [&] {
                Player player;
                const auto before = calorix::testsupport::processorTimeUsed();
                const bool started = player.start(path);
                const auto open = calorix::testsupport::processorTimeUsed() - before;
                if (!started)
                    return packChildOpen(ChildOpen::Refused, open);
                const bool ended = player.log.waitForState(3);
                player.decoder.stopVideoDecode();
                return packChildOpen(ended ? ChildOpen::Ended : ChildOpen::NotEnded, open);
            },
            formerDeadline + margin + std::chrono::seconds(20));
        ASSERT_TRUE(packed.has_value()) << "the child did not come back";
        const ChildOpen child = unpackChildOpen(*packed);
        EXPECT_NE(child.outcome, ChildOpen::NotEnded);
        EXPECT_LE(child.openMs, std::chrono::milliseconds(formerDeadline + margin).count());
        EXPECT_LT(child.residentMb, kResidentLimitMb);
    }
}

// A video of fragments whose first picture is dated 2^32 ticks (13 hours) on: FFmpeg reports a
// duration of more pictures than the file has bytes, which the open refuses rather than reports.
TEST(DamagedVideo, ADurationTheFileCannotHoldIsRefused)
{
    TempDir dir;
    const std::string recorded = dir.filePath("recorded.mp4");
    ASSERT_TRUE(writeTestRecording(recorded, everyStreamRecipe(12)).ok);
    const std::string bytes = calorix::testsupport::readFileBytes(recorded);
    const std::vector<Mp4Box> times = mp4BoxesOf(bytes, "tfdt");
    ASSERT_FALSE(times.empty());
    ASSERT_EQ(bytes[times[0].offset + times[0].headerSize], 1) << "64-bit decode times";
    const std::string path = dir.writeFile("long.mp4", withBoxWord(bytes, times[0], 4, 1));
    Player player;
    EXPECT_FALSE(player.start(path));
    EXPECT_EQ(player.decoder.getVideoDuration(), -1);

    const struct {
        int64_t durationUs;
        double frameRate;
        int64_t fileBytes;
        bool plausible;
    } cases[] = {
        {4800000, 25.0, 227000, true}, // a recording of 120 pictures
        {4800000, 25.0, 119, false},   // 120 pictures cannot fit in 119 bytes
        {4800000, 25.0, -1, true},     // a stream of unknown size
        {-1, 25.0, 100, true},         // no duration: nothing reported
        {kLongestPlausibleDurationUs, 1.0, int64_t(1) << 40, true},
        {kLongestPlausibleDurationUs + 1, 1.0, int64_t(1) << 40, false},
        {int64_t(15.5 * 86400e6), 25.0, 43000, false}, // the 15.5 days of a 43 KB file
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPlausibleDuration(c.durationUs, c.frameRate, c.fileBytes), c.plausible) << c.durationUs;
}

// A recording that pauses for 50 minutes averages less than the slowest rate, so the file gives no
// rate to weigh its duration by; its pictures' own times do. Moved 2^32 ticks (13 hours) on, its
// first picture, or the pictures after the pause, lie further from the time before them than the
// recorder ever writes (six hours): refused rather than reported as 13 hours long.
TEST(DamagedVideo, ASlowRecordingWhosePicturesLieFurtherApartThanTheRecorderWritesIsRefused)
{
    TempDir dir;
    TestRecordingRecipe recipe = everyStreamRecipe(4);
    recipe.audio = false;
    recipe.pictureTimesUs = {0, 40000, 3000000000, 3000040000};
    const std::string recorded = dir.filePath("paused.mp4");
    ASSERT_TRUE(writeTestRecording(recorded, recipe).ok);
    Player whole;
    ASSERT_TRUE(whole.start(recorded));
    EXPECT_EQ(whole.decoder.getVideoDuration(), 3000080000);
    whole.decoder.stopVideoDecode();

    const std::string bytes = calorix::testsupport::readFileBytes(recorded);
    const std::vector<Mp4Box> times = mp4BoxesOf(bytes, "tfdt");
    ASSERT_FALSE(times.empty());
    // The 64-bit decoding time of each track fragment, big-endian after the version and flags.
    const auto decodeTimeOf = [&](const Mp4Box& box) {
        uint64_t time = 0;
        for (size_t byte = 0; byte < 8; ++byte)
            time = time << 8 | uint8_t(bytes[box.offset + box.headerSize + 4 + byte]);
        return time;
    };
    std::string pauseMoved = bytes;
    for (const Mp4Box& box : times) {
        ASSERT_EQ(bytes[box.offset + box.headerSize], 1) << "64-bit decode times";
        if (decodeTimeOf(box) >= 3000 * uint64_t(90000))
            pauseMoved = withBoxWord(pauseMoved, box, 4, 1);
    }
    ASSERT_NE(pauseMoved, bytes);
    const struct {
        const char* name;
        std::string bytes;
    } damaged[] = {
        {"the pictures after the pause", pauseMoved},
        {"the first picture", withBoxWord(bytes, times[0], 4, 1)},
    };
    for (const auto& damage : damaged) {
        SCOPED_TRACE(damage.name);
        Player player;
        EXPECT_FALSE(player.start(dir.writeFile("moved.mp4", damage.bytes)));
        EXPECT_EQ(player.decoder.getVideoDuration(), -1);
    }
}

// A source that stops sending in the middle of its index: the open gives up once it has gone the
// stall limit without a byte.
TEST(DamagedVideo, AnIndexThatStopsComingIsRefusedAtTheStallLimit)
{
    TempDir dir;
    const std::string recorded = dir.filePath("recorded.mp4");
    ASSERT_TRUE(writeTestRecording(recorded, everyStreamRecipe(12)).ok);
    const std::string bytes = calorix::testsupport::readFileBytes(recorded);
    calorix::testsupport::LoopbackTcpServer server([&](int connection, calorix::testsupport::LoopbackTcpServer& self) {
        calorix::testsupport::LoopbackTcpServer::sendAll(connection, bytes.substr(0, 200));
        self.waitUntilStopped();
    });
    Player player;
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(player.start("tcp://" + server.address() + ":" + std::to_string(server.port())));
    const auto waited = std::chrono::steady_clock::now() - before;
    EXPECT_GE(waited, kOpenStallLimit);
    EXPECT_LT(waited, kOpenStallLimit + std::chrono::seconds(3));
}

// A connection reset in the middle: every further read fails. Reading gives up after a bounded
// number of failures instead of trying each remaining packet, and the input ends like a file.
// A sound track whose time scale is damaged (0xFFFFFFFF, which FFmpeg reads as 1) stamps its
// frames 1,024 s apart: none of them is waited for past the pictures' end, so the end comes right
// after the last picture. Each picture is shown, and the file as written keeps its sound.
TEST(DamagedVideo, ASoundTimeScaleOfDaysDoesNotHoldTheEndBack)
{
    TempDir dir;
    const std::string whole = dir.filePath("whole.mp4");
    ASSERT_TRUE(writeTestRecording(whole, everyStreamRecipe(12)).ok);
    const std::string bytes = calorix::testsupport::readFileBytes(whole);
    const std::string damaged = withSoundTimeScale(bytes, 0xFFFFFFFF);
    ASSERT_NE(damaged, bytes);
    for (const auto& [name, file] : {std::pair{"as written", bytes}, std::pair{"time scale 0xFFFFFFFF", damaged}}) {
        SCOPED_TRACE(name);
        Player player;
        ASSERT_TRUE(player.start(dir.writeFile("played.mp4", file)));
        ASSERT_TRUE(player.log.waitForState(3));
        const std::vector<PlaybackEvent> pictures = player.log.eventsOf('V');
        ASSERT_EQ(pictures.size(), 12u);
        const std::vector<PlaybackEvent> states = player.log.eventsOf('D');
        const auto end =
            std::find_if(states.begin(), states.end(), [](const PlaybackEvent& e) { return e.value == 3; });
        ASSERT_NE(end, states.end());
        EXPECT_LE(end->clockUs - pictures.back().clockUs, 1000000) << "on the playback clock";
        EXPECT_GE(player.log.count('A'), 1u);
        if (file == bytes) {
            EXPECT_GE(player.log.count('A'), 12u) << "every sound frame of a whole file is played";
        }
        player.decoder.stopVideoDecode();
    }
}

TEST(DamagedVideo, ReadsThatKeepFailingEndTheInput)
{
    TempDir dir;
    const std::string recorded = dir.filePath("recorded.mp4");
    TestRecordingRecipe recipe = damageRecipe();
    recipe.frames = 200;
    ASSERT_TRUE(writeTestRecording(recorded, recipe).ok);
    const std::string streamed = dir.filePath("streamed.mp4");
    ASSERT_TRUE(calorix::testsupport::remuxMediaFile(recorded, streamed, "mp4", {{"movflags", "faststart"}}));
    const std::string bytes = calorix::testsupport::readFileBytes(streamed);
    // The reset waits until the player has opened: a reset that arrives first can throw away data
    // the player has not read yet, and the open itself fails.
    std::promise<void> opened;
    std::shared_future<void> openedSeen = opened.get_future().share();
    calorix::testsupport::LoopbackTcpServer server([&](int connection, calorix::testsupport::LoopbackTcpServer&) {
        calorix::testsupport::LoopbackTcpServer::sendAll(connection, bytes.substr(0, bytes.size() / 4));
        openedSeen.wait_for(std::chrono::seconds(10));
        calorix::testsupport::LoopbackTcpServer::resetConnection(connection);
    });
    std::atomic<int> failedReads{0};
    calorix::setDebugSink([&](const std::string& line) { failedReads += line.rfind("decode error:", 0) == 0; });
    Player player;
    const bool started = player.start("tcp://" + server.address() + ":" + std::to_string(server.port()));
    opened.set_value();
    ASSERT_TRUE(started);
    EXPECT_TRUE(player.log.waitForState(3));
    player.decoder.stopVideoDecode();
    calorix::setDebugSink({});
    EXPECT_GT(failedReads.load(), 0);
    EXPECT_LE(failedReads.load(), 17) << "16 failed reads and the line that ends the input";
}

} // namespace
} // namespace calorix::irvideo::testing
