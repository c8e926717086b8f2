// Damaged recordings through the file source: each either fails to open or reports its end, so a
// page waiting for the end never waits for ever.

#include "IRVideoMP4.h"
#include "Mp4Boxes.h"
#include "OrvelVideoAnalysis.h"
#include "VideoTestSupport.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/FileOpenCounter.h"
#include "calorix/testsupport/MediaFixtures.h"
#include "calorix/testsupport/OddPaths.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <sys/resource.h>

// A damaged index once took gigabytes; AddressSanitizer's shadow and quarantine add a few hundred MB.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t kResidentLimitMb = 900;
#else
constexpr int64_t kResidentLimitMb = 300;
#endif

namespace damaged_file_test {

using calorix::testsupport::TempDir;
using namespace calorix::videoanalysis::testing;
namespace irtesting = calorix::irvideo::testing;

// A recording of the newest line with sound: path, or empty when the recorder failed.
std::string recordWithSound(const TempDir& folder, int frames)
{
    irtesting::TestRecordingRecipe recipe = newestLineRecipe(kPlainModel, frames);
    recipe.audio = true;
    const std::string path = folder.filePath("recorded.mp4");
    return irtesting::writeTestRecording(path, recipe).ok ? path : std::string();
}

TEST(DamagedFile, EveryDamagedSampleTableFailsToOpenOrReachesTheEnd)
{
    TempDir folder;
    const std::string recorded = recordWithSound(folder, 12);
    ASSERT_FALSE(recorded.empty());
    // The layout of recordings made before they were written in fragments.
    const std::string whole = folder.filePath("whole.mp4");
    ASSERT_TRUE(calorix::testsupport::remuxMediaFile(recorded, whole, "mp4", {{"movflags", "use_metadata_tags"}}));
    const std::vector<irtesting::Mp4Damage> damaged =
        irtesting::damagedBoxes(calorix::testsupport::readFileBytes(whole), irtesting::sampleTableTypes());
    ASSERT_GE(damaged.size(), 30u);
    int opened = 0;
    for (const irtesting::Mp4Damage& damage : damaged) {
        SCOPED_TRACE(damage.name);
        const std::string path = folder.writeFile("damaged.mp4", damage.bytes);
        CallbackLog log;
        const VideoOpenCallbacks callbacks = log.callbacks();
        const VideoHandle handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
        if (handle == 0)
            continue;
        ++opened;
        SetInfraredVideoSpeed(handle, 8.0);
        EXPECT_TRUE(log.waitForEnd()) << "no end reported";
        CloseInfraredVideo(handle);
    }
    EXPECT_GT(opened, 0) << "some damage leaves a file that still opens";
}

// A damaged index that holds FFmpeg's MP4 reader for seconds and takes it gigabytes: the open
// comes back within the 4 s the decoder's open once had in all and a margin, refused or with a file
// that plays to its end, in bounded memory. The open's time is the processor's, which a busy
// machine does not stretch. In a child with a time limit, so a slow open cannot hold the suite.
TEST(DamagedFile, ASlowIndexIsRefusedOrPlaysWithinTheDeadlineInBoundedMemory)
{
    TempDir folder;
    const std::string recorded = recordWithSound(folder, 12);
    ASSERT_FALSE(recorded.empty());
    const std::vector<irtesting::Mp4Damage> damaged =
        irtesting::slowIndexDamages(calorix::testsupport::readFileBytes(recorded), 3);
    ASSERT_EQ(damaged.size(), 9u);
    constexpr int64_t kOpenLimitMs = 4000 + 3000;
    for (const irtesting::Mp4Damage& damage : damaged) {
        SCOPED_TRACE(damage.name);
        const std::string path = folder.writeFile("damaged.mp4", damage.bytes);
        const std::optional<int64_t> packed = calorix::testsupport::callInChild(
            [&] {
                CallbackLog log;
                const VideoOpenCallbacks callbacks = log.callbacks();
                const auto before = calorix::testsupport::processorTimeUsed();
                const VideoHandle handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
                const int64_t openMs = (calorix::testsupport::processorTimeUsed() - before).count();
                int64_t outcome = 0; // refused
                if (handle != 0) {
                    SetInfraredVideoSpeed(handle, 8.0);
                    outcome = log.waitForEnd() ? 1 : 2;
                    CloseInfraredVideo(handle);
                }
                rusage usage{};
                ::getrusage(RUSAGE_SELF, &usage);
                return outcome | std::min<int64_t>(openMs, 0xFFFFF) << 2 | int64_t(usage.ru_maxrss / 1024) << 22;
            },
            std::chrono::milliseconds(kOpenLimitMs) + std::chrono::seconds(20));
        ASSERT_TRUE(packed.has_value()) << "the child did not come back";
        EXPECT_NE(*packed & 3, 2) << "opened, and no end reported";
        EXPECT_LE((*packed >> 2) & 0xFFFFF, kOpenLimitMs);
        EXPECT_LT(*packed >> 22, kResidentLimitMb) << "MB resident";
    }
}

// The device tag comes from the decoder's open: one open of the file for one open call.
TEST(DamagedFile, AnOpenOpensTheFileOnce)
{
    TempDir folder;
    const std::string recorded = recordWithSound(folder, 12);
    ASSERT_FALSE(recorded.empty());
    calorix::testsupport::FileOpenCounter counter(recorded);
    CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(recorded.c_str(), 0, &callbacks);
    ASSERT_NE(handle, 0u);
    SetInfraredVideoSpeed(handle, 8.0);
    EXPECT_TRUE(log.waitForEnd());
    CloseInfraredVideo(handle);
    EXPECT_EQ(counter.opens(), 1);
}

// A recording cut short (a full disk, a dying process) plays through the file source up to its last
// whole fragment, measured frames included, and ends.
TEST(DamagedFile, ACutRecordingPlaysUpToTheCutAndEnds)
{
    TempDir folder;
    const std::string recorded = recordWithSound(folder, 60);
    ASSERT_FALSE(recorded.empty());
    const std::string bytes = calorix::testsupport::readFileBytes(recorded);
    const std::string path = folder.writeFile("cut.mp4", bytes.substr(0, bytes.size() * 6 / 10));
    const int64_t whole = irtesting::samplesInWholeFragments(calorix::testsupport::readFileBytes(path), 1);
    ASSERT_GT(whole, 30);
    CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(GetInfraredStreamFormat(handle), VideoStreamKindRadiometricFile);
    SetInfraredVideoSpeed(handle, 8.0);
    EXPECT_TRUE(log.waitForEnd());
    CloseInfraredVideo(handle);
    EXPECT_GE(log.pictures, whole);
    EXPECT_GE(int64_t(log.frames.size()), whole - 1);
}

// A recording whose first fragment never reached the disk holds no picture: the file source refuses
// it at the open, whether the file ends where the fragment would begin or its index box claims a
// byte more than the file has.
TEST(DamagedFile, ARecordingCutAfterItsHeaderIsRefused)
{
    TempDir folder;
    irtesting::TestRecordingRecipe recipe = newestLineRecipe(kPlainModel, 7);
    const std::string recorded = folder.filePath("recorded.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(recorded, recipe).ok);
    const std::string bytes = calorix::testsupport::readFileBytes(recorded);
    const std::vector<irtesting::Mp4Box> index = irtesting::mp4BoxesOf(bytes, "moov");
    const std::vector<irtesting::Mp4Box> fragments = irtesting::mp4BoxesOf(bytes, "moof");
    ASSERT_EQ(index.size(), 1u);
    ASSERT_FALSE(fragments.empty());
    for (const std::string& cut :
         {bytes.substr(0, fragments[0].offset), irtesting::withBoxSize(bytes, index[0], uint32_t(index[0].size + 1))}) {
        const std::string path = folder.writeFile("cut.mp4", cut);
        CallbackLog log;
        const VideoOpenCallbacks callbacks = log.callbacks();
        EXPECT_EQ(OpenInfraredVideo(path.c_str(), 0, &callbacks), 0u) << cut.size() << " bytes";
        EXPECT_EQ(log.pictures, 0);
    }
}

// Power fails while the recorder writes a fragment's index: the file ends inside a "moof" box. The
// file source opens it and plays every whole fragment before the cut, measured frames included.
TEST(DamagedFile, ARecordingCutInsideAFragmentIndexPlaysEveryWholeFragment)
{
    TempDir folder;
    const std::string recorded = recordWithSound(folder, 14);
    ASSERT_FALSE(recorded.empty());
    const std::string bytes = calorix::testsupport::readFileBytes(recorded);
    const std::vector<irtesting::Mp4Box> fragments = irtesting::mp4BoxesOf(bytes, "moof");
    ASSERT_GE(fragments.size(), 3u);
    for (size_t last = fragments.size() - 3; last < fragments.size(); ++last) {
        for (const size_t into : {20, 44, 60, 100}) {
            SCOPED_TRACE("fragment " + std::to_string(last + 1) + ", " + std::to_string(into) + " bytes in");
            ASSERT_LT(into, fragments[last].size);
            const std::string cut = bytes.substr(0, fragments[last].offset + into);
            const int64_t whole = irtesting::samplesInWholeFragments(cut, 1);
            ASSERT_GE(whole, int64_t(last) - 1);
            const std::string path = folder.writeFile("cut.mp4", cut);
            CallbackLog log;
            const VideoOpenCallbacks callbacks = log.callbacks();
            const VideoHandle handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
            ASSERT_NE(handle, 0u);
            SetInfraredVideoSpeed(handle, 8.0);
            EXPECT_TRUE(log.waitForEnd());
            CloseInfraredVideo(handle);
            EXPECT_GE(log.pictures, whole);
            EXPECT_GE(int64_t(log.frames.size()), whole - 1);
        }
    }
}

// The playback clock's time at the last picture and at the end shown, as the callbacks saw them.
struct PacedEnd {
    calorix::ManualClock clock;
    std::mutex mutex;
    std::condition_variable changed;
    int pictures = 0;
    calorix::SteadyClock::Duration lastPicture{-1};
    calorix::SteadyClock::Duration end{-1};
};

// A sound track whose time scale is damaged (0xFFFFFFFF, which FFmpeg reads as 1) stamps its
// frames 1,024 s apart; the end is reported right after the last picture all the same. Paced on a
// clock that jumps to every time asked for, so the time measured is what playback waited, however
// late a busy machine runs its threads.
TEST(DamagedFile, ASoundTimeScaleOfDaysDoesNotHoldTheEndBack)
{
    TempDir folder;
    const std::string recorded = recordWithSound(folder, 12);
    ASSERT_FALSE(recorded.empty());
    const std::string bytes = calorix::testsupport::readFileBytes(recorded);
    const std::string damaged = irtesting::withSoundTimeScale(bytes, 0xFFFFFFFF);
    ASSERT_NE(damaged, bytes);
    const std::string path = folder.writeFile("timescale.mp4", damaged);
    PacedEnd paced;
    calorix::videoanalysis::IRVideoMP4 source;
    source.setPlaybackClock(paced.clock);
    VideoOpenCallbacks callbacks{};
    callbacks.userData = &paced;
    callbacks.onVideoPicture = [](const uint8_t*, int32_t, int32_t, int64_t, void* user) {
        auto& seen = *static_cast<PacedEnd*>(user);
        const std::lock_guard<std::mutex> lock(seen.mutex);
        ++seen.pictures;
        seen.lastPicture = seen.clock.now();
    };
    callbacks.onVideoStateChanged = [](int32_t code, void* user) {
        auto& seen = *static_cast<PacedEnd*>(user);
        const std::lock_guard<std::mutex> lock(seen.mutex);
        if (code == 4 && seen.end.count() < 0) { // the end shown
            seen.end = seen.clock.now();
            seen.changed.notify_all();
        }
    };
    source.setCallbacks(&callbacks);
    ASSERT_EQ(source.open(path.c_str()), 0);
    std::unique_lock<std::mutex> lock(paced.mutex);
    const bool hasEnded =
        paced.changed.wait_for(lock, std::chrono::seconds(60), [&] { return paced.end.count() >= 0; });
    lock.unlock();
    source.close();
    ASSERT_TRUE(hasEnded);
    EXPECT_EQ(paced.pictures, 12);
    EXPECT_LE(paced.end - paced.lastPicture, std::chrono::seconds(1)) << "on the playback clock";
}

} // namespace damaged_file_test
