// Queries from several threads while a file plays, and closes racing them.

#include "OrvelVideoAnalysis.h"
#include "VideoTestSupport.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace concurrency_test {

using calorix::testsupport::TempDir;
using namespace calorix::videoanalysis::testing;
namespace irtesting = calorix::irvideo::testing;

// Runs every kind of query on handle until stop is set; counts the point queries answered.
void queryUntil(VideoHandle handle, const std::atomic<bool>& stop, std::atomic<int>& measured)
{
    // One value for each pixel of a 64-row picture. The calls below get bare pointers without a
    // length, so these buffers must not be smaller than the picture.
    std::vector<float> matrix(size_t(kRowWidth) * 64);
    std::vector<int16_t> y16(matrix.size(), 3000);
    std::vector<uint8_t> gray(matrix.size());
    std::vector<uint32_t> bgra(matrix.size());
    for (int round = 0; !stop; ++round) {
        float maxTemp = 0;
        float minTemp = 0;
        // The remainders keep the point inside the picture however long the loop runs. The
        // bad-handle value is the refusal, so only answered queries are counted.
        if (GetPointTemperatureEx(handle, round % kRowWidth, round % 64) != kVideoBadHandleTemperature)
            ++measured;
        GetAdvancedPointTemperatureEx(handle, 3, 4, 0.9f + 0.01f * float(round % 5), 1.0f, 50, 20.0f);
        GetVideoTemperature(handle, matrix.data());
        // Fills the gray buffer that the next call turns into colours, so the two stay in this
        // order.
        GetFrameGrayData(handle, y16.data(), gray.data(), &maxTemp, &minTemp, round % 3);
        ConvertGrayToBGRAEx(handle, bgra.data(), gray.data(), 1);
        InfraredMeasureEnabled(handle);
    }
}

TEST(Concurrency, QueriesFromTwoThreadsDuringPlayback)
{
    TempDir folder;
    const std::string path = folder.filePath("busy.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, newestLineRecipe(kPlainModel, 20)).ok);
    CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
    ASSERT_NE(handle, 0u);
    SetInfraredVideoSpeed(handle, 4.0);
    std::atomic<bool> stop{false};
    std::atomic<int> measured{0};
    std::thread first(queryUntil, handle, std::cref(stop), std::ref(measured));
    std::thread second(queryUntil, handle, std::cref(stop), std::ref(measured));
    // Not an ASSERT: returning from here with both threads still joinable would end the process in
    // their destructors.
    EXPECT_TRUE(log.waitForEnd());
    // The threads are stopped and joined before the close, so every query in this test runs on an
    // open handle.
    stop = true;
    first.join();
    second.join();
    CloseInfraredVideo(handle);
    EXPECT_GT(measured.load(), 0);
}

TEST(Concurrency, ACloseRacingQueriesLeavesThemRefused)
{
    TempDir folder;
    const std::string path = folder.filePath("racing.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, newestLineRecipe(kPlainModel, 20)).ok);
    CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
    ASSERT_NE(handle, 0u);
    // Two frames have arrived before the threads start, so the close comes while the source is in
    // use.
    ASSERT_TRUE(log.waitFor([](const CallbackLog& seen) { return seen.frames.size() >= 2; }));
    std::atomic<bool> stop{false};
    std::atomic<int> measured{0};
    std::thread first(queryUntil, handle, std::cref(stop), std::ref(measured));
    std::thread second(queryUntil, handle, std::cref(stop), std::ref(measured));
    // The threads are still querying here. Calls that already hold the source finish before it is
    // destroyed; those that come later find no handle and are refused.
    CloseInfraredVideo(handle);
    EXPECT_EQ(GetPointTemperatureEx(handle, 1, 1), kVideoBadHandleTemperature);
    stop = true;
    first.join();
    // The count is not checked: the close may come before either thread has had an answer.
    second.join();
}

TEST(Concurrency, ACloseFromInsideTheSourcesCallbackIsRefused)
{
    TempDir folder;
    const std::string path = folder.filePath("inside.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, newestLineRecipe(kPlainModel, 4)).ok);
    CallbackLog log;
    // Atomic because the callback reads it while this thread may still be storing it. A frame that
    // arrives before the open has returned sees 0, which is no handle.
    std::atomic<VideoHandle> handle{0};
    std::atomic<int> answeredInside{0};
    log.onFrame = [&] {
        // The close is refused, as it would wait for the very callback it is called from. The
        // query after it shows that the handle still answers.
        CloseInfraredVideo(handle);
        if (GetInfraredStreamFormat(handle) == VideoStreamKindRadiometricFile)
            ++answeredInside;
    };
    const VideoOpenCallbacks callbacks = log.callbacks();
    handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
    ASSERT_NE(handle.load(), 0u);
    SetInfraredVideoSpeed(handle, 8.0);
    EXPECT_TRUE(log.waitForEnd());
    // Still open after the closes tried from the callbacks; the same call below, made outside a
    // callback, does close it.
    EXPECT_EQ(GetInfraredStreamFormat(handle), VideoStreamKindRadiometricFile);
    CloseInfraredVideo(handle);
    // One answer is enough, since early frames may have seen handle 0.
    EXPECT_GE(answeredInside.load(), 1);
}

} // namespace concurrency_test
