// Opening, closing and refusing handles through the exports.

#include "OrvelVideoAnalysis.h"
#include "VideoTestSupport.h"
#include "calorix/testsupport/OddPaths.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>

namespace video_opening_test {

using calorix::testsupport::TempDir;
using namespace calorix::videoanalysis::testing;
namespace irtesting = calorix::irvideo::testing;

// Uses EXPECT rather than ASSERT because a fatal assertion can only return from a void function. A
// failed write therefore marks the test failed but still returns the path, and the opening that
// follows fails as well.
std::string writeNewestLineFile(const TempDir& folder, const std::string& name, int frames = 3)
{
    const std::string path = folder.filePath(name);
    EXPECT_TRUE(irtesting::writeTestRecording(path, newestLineRecipe(kPlainModel, frames)).ok);
    return path;
}

TEST(VideoOpening, HandlesCountUpAndAFailedOpeningConsumesNoNumber)
{
    TempDir folder;
    const std::string path = writeNewestLineFile(folder, "clip.mp4");
    const VideoHandle first = OpenInfraredVideo(path.c_str(), 0, nullptr);
    ASSERT_NE(first, 0u);
    // The failed opening sits between two good ones on purpose. Had it used up a number, second
    // would come out as first + 2 and the step check below would catch it.
    EXPECT_EQ(OpenInfraredVideo(folder.filePath("missing.mp4").c_str(), 0, nullptr), 0u);
    const VideoHandle second = OpenInfraredVideo(path.c_str(), 0, nullptr);
    const VideoHandle third = OpenInfraredVideo(path.c_str(), 0, nullptr);
    // Handles of other tests in this process come before; only the steps are fixed.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);
    for (const VideoHandle handle : {first, second, third})
        CloseInfraredVideo(handle);
    // The middle handle is asked once all three are closed. Format 0 is the answer for a handle
    // that no longer names a source.
    EXPECT_EQ(GetInfraredStreamFormat(second), 0);
}

TEST(VideoOpening, ChoosesTheFileKindByTheLastDot)
{
    TempDir folder;
    const std::string recorded = writeNewestLineFile(folder, "source.mp4");
    // All cases are built from the bytes of one good recording, so a refusal comes from the name
    // or from the four replaced bytes, not from a different video.
    const std::string bytes = calorix::testsupport::readFileBytes(recorded);
    // Must exist before the loop, because the case take.mp4/clip is written inside it. Searching
    // the whole path for its last dot would find ".mp4/clip", while the file name itself has no
    // extension.
    ASSERT_EQ(mkdir(folder.filePath("take.mp4").c_str(), 0700), 0);

    struct Case {
        std::string name;
        std::string content;
        bool opens;
    };
    // camera.irov and record.irov have the same length and differ only in their first four bytes:
    // substr(4) drops those and OVIR takes their place. For this extension the content therefore
    // decides. RECORD.IROV holds the magic and nothing after it.
    const Case cases[] = {
        {"upper.MP4", bytes, true},
        {"clip.mp4.bak", bytes, false},
        {"take.mp4/clip", bytes, false}, // the only dot is in the folder name
        {"noextension", bytes, false},
        {"camera.irov", bytes, true},                     // not a raw record: played as MP4
        {"record.irov", "OVIR" + bytes.substr(4), false}, // the raw record magic
        {"RECORD.IROV", "OVIR", false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        const std::string path = folder.writeFile(entry.name, entry.content);
        const VideoHandle handle = OpenInfraredVideo(path.c_str(), 0, nullptr);
        EXPECT_EQ(handle != 0, entry.opens);
        if (handle) {
            EXPECT_EQ(GetInfraredStreamFormat(handle), VideoStreamKindRadiometricFile);
        }
        // Also reached with handle 0 in the refused cases, so the test relies on closing 0 doing
        // no harm.
        CloseInfraredVideo(handle);
    }
}

// Paths picked by accident are refused at once; in a child, so that a hang cannot block the suite.
TEST(VideoOpening, OddPathsAreRefusedAtOnce)
{
    TempDir folder;
    for (const char* extension : {"mp4", "irov"}) {
        for (const calorix::testsupport::OddPath& odd : calorix::testsupport::makeOddPaths(folder, extension)) {
            SCOPED_TRACE(odd.name + " ." + extension);
            // An empty optional means that no answer came back, which is kept apart from the
            // answer 0 of a refusal. The ASSERT below has to come before the dereference for that
            // reason.
            const std::optional<int64_t> handle = calorix::testsupport::callInChild(
                [&] { return int64_t(OpenInfraredVideo(odd.path.c_str(), 0, nullptr)); });
            ASSERT_TRUE(handle.has_value()) << "the open hung";
            EXPECT_EQ(*handle, 0);
        }
    }
}

TEST(VideoOpening, RefusesNullPathsAndUnknownModes)
{
    TempDir folder;
    const std::string path = writeNewestLineFile(folder, "clip.mp4");
    EXPECT_EQ(OpenInfraredVideo(nullptr, 0, nullptr), 0u);
    // The path is a good recording that opens with mode 0 in the other tests, so the mode alone
    // causes these two refusals.
    EXPECT_EQ(OpenInfraredVideo(path.c_str(), 2, nullptr), 0u);
    EXPECT_EQ(OpenInfraredVideo(path.c_str(), -1, nullptr), 0u);
    // A file without the device tag cannot be measured.
    const std::string untagged = folder.filePath("untagged.mp4");
    // The recipe turns the IR stream on by default, so an empty model name is not enough and ir is
    // cleared as well. The ASSERT on writing proves the file exists, so the 0 below is no
    // missing-file answer.
    irtesting::TestRecordingRecipe recipe = newestLineRecipe("", 3);
    recipe.ir = false;
    ASSERT_TRUE(irtesting::writeTestRecording(untagged, recipe).ok);
    EXPECT_EQ(OpenInfraredVideo(untagged.c_str(), 0, nullptr), 0u);
}

// Every export refuses a handle that was never handed out and one that is closed.
TEST(VideoOpening, EveryExportRefusesABadHandle)
{
    TempDir folder;
    // The temporary path string lives until the end of the full expression, so its c_str() stays
    // valid throughout the call.
    const VideoHandle closed = OpenInfraredVideo(writeNewestLineFile(folder, "clip.mp4").c_str(), 0, nullptr);
    ASSERT_NE(closed, 0u);
    CloseInfraredVideo(closed);
    CloseInfraredVideo(closed); // harmless

    // These buffers hold four values, while a frame of the test recording has 160 x 64 = 10240. An
    // export that filled them before checking the handle would write far past their ends.
    int16_t y16[4] = {};
    uint8_t gray[4] = {};
    uint32_t bgra[4] = {};
    float matrix[4] = {};
    float maxTemp = 0;
    float minTemp = 0;
    // A marker value: it must still be 7.0 at the end, which shows that the refused speed query
    // left its output alone.
    double rate = 7.0;
    const int analysers = 0;
    // The lambdas bring different signatures down to one that takes only the handle, so a single
    // loop can check them all. An export is covered only once it has an entry here.
    const std::function<int32_t(VideoHandle)> integerExports[] = {
        [](VideoHandle h) { return PauseInfraredVideo(h); },
        [](VideoHandle h) { return ResumeInfraredVideo(h); },
        [](VideoHandle h) { return SeekInfraredVideo(h, 0); },
        [](VideoHandle h) { return NextInfraredVideoFrame(h); },
        [](VideoHandle h) { return PrevInfraredVideoFrame(h); },
        [](VideoHandle h) { return SetInfraredVideoSpeed(h, 1.0); },
        [&](VideoHandle h) { return GetInfraredVideoSpeed(h, &rate); },
        [](VideoHandle h) { return AudioStreamEnabled(h); },
        [](VideoHandle h) { return InfraredMeasureEnabled(h); },
        [](VideoHandle h) { return InfraredVideoReadStalled(h); },
        [&](VideoHandle h) { return GetFrameGrayData(h, y16, gray, &maxTemp, &minTemp, 0); },
        [&](VideoHandle h) { return ConvertGrayToBGRAEx(h, bgra, gray, 0); },
        [&](VideoHandle h) { return GetVideoTemperature(h, matrix); },
        [&](VideoHandle h) { return GetAdvancedVideoTemperature(h, matrix, 0.95f, 1.0f, 50, 25.0f); },
        [](VideoHandle h) { return SetDeviceFocusing(h, 1); },
        [](VideoHandle h) { return SetDeviceShutter(h, 1); },
        [](VideoHandle h) { return ReopenVideoServer(h); },
        [&](VideoHandle h) { return InfraredScreenshot(h, "/tmp/a", "/tmp/b", &analysers, 0); },
        [](VideoHandle h) { return InfraredRecordStart(h, "/tmp/a.mp4"); },
        [](VideoHandle h) { return InfraredRecordStop(h); },
    };
    // Kept apart because these return float and report a bad handle with
    // kVideoBadHandleTemperature instead of -1.
    const std::function<float(VideoHandle)> temperatureExports[] = {
        [](VideoHandle h) { return GetTemperatureWithY16Ex(h, 100); },
        [](VideoHandle h) { return GetAdvancedTemperatureWithY16Ex(h, 100, 0.95f, 1.0f, 50, 25.0f); },
        [](VideoHandle h) { return GetPointTemperatureEx(h, 0, 0); },
        [](VideoHandle h) { return GetAdvancedPointTemperatureEx(h, 0, 0, 0.95f, 1.0f, 50, 25.0f); },
    };
    // Covers the value a failed opening returns, a handle that was once good, and a number far
    // above what handles counting up by one reach in a test run.
    for (const VideoHandle handle : {VideoHandle(0), closed, VideoHandle(0x7fffffff)}) {
        SCOPED_TRACE(handle);
        // The lambdas carry no names, so a failure prints the position in the array, counted from
        // 0: "export 6" is GetInfraredVideoSpeed.
        for (size_t index = 0; index < std::size(integerExports); ++index)
            EXPECT_EQ(integerExports[index](handle), -1) << "export " << index;
        for (size_t index = 0; index < std::size(temperatureExports); ++index)
            EXPECT_EQ(temperatureExports[index](handle), kVideoBadHandleTemperature) << "export " << index;
        // Checked outside the tables because its answer for a bad handle is 0, not -1.
        EXPECT_EQ(GetInfraredStreamFormat(handle), 0);
    }
    EXPECT_EQ(rate, 7.0);
}

TEST(VideoOpening, FileSourcesRefuseCameraCommandsAndRecordingAndSpeedsOutOfRange)
{
    TempDir folder;
    const VideoHandle handle = OpenInfraredVideo(writeNewestLineFile(folder, "clip.mp4").c_str(), 0, nullptr);
    // Needed for the checks below to mean anything: a bad handle also answers -1 to the camera
    // commands, so they would pass even if the opening had failed.
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(SetDeviceFocusing(handle, 1), -1);
    EXPECT_EQ(SetDeviceShutter(handle, 1), -1);
    EXPECT_EQ(ReopenVideoServer(handle), -1);
    EXPECT_EQ(InfraredRecordStart(handle, folder.filePath("again.mp4").c_str()), VideoResultRecordUnsupported);
    EXPECT_EQ(InfraredRecordStart(handle, nullptr), -1);
    EXPECT_EQ(SeekInfraredVideo(handle, -1), VideoResultSeekUnsupported);
    // The extreme positions would overflow in arithmetic done before the range check, for instance
    // when INT64_MAX is scaled or has something added.
    EXPECT_EQ(SeekInfraredVideo(handle, INT64_MIN), VideoResultSeekUnsupported);
    EXPECT_EQ(SeekInfraredVideo(handle, INT64_MAX), VideoResultSeekUnsupported);
    EXPECT_EQ(InfraredRecordStop(handle), VideoResultRecordUnsupported);
    EXPECT_EQ(SetInfraredVideoSpeed(handle, 0.0), -1);
    EXPECT_EQ(SetInfraredVideoSpeed(handle, -2.0), -1);
    EXPECT_EQ(SetInfraredVideoSpeed(handle, 2.0), 0);
    // Starts at 0 so that the 2.0 below can only come from the call. Exact comparison works
    // because 2.0 has an exact binary form.
    double rate = 0;
    EXPECT_EQ(GetInfraredVideoSpeed(handle, &rate), 0);
    EXPECT_EQ(rate, 2.0);
    // The handle is still open here, so -1 is the answer to the null output pointer.
    EXPECT_EQ(GetInfraredVideoSpeed(handle, nullptr), -1);
    CloseInfraredVideo(handle);
}

} // namespace video_opening_test
