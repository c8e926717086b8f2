// Screenshots: the current frame written as a grid still through the still-image library.

#include "IRImageGrid.h"
#include "IRVideoBase.h"
#include "JpegSegments.h"
#include "OrvelImageAnalysis.h"
#include "OrvelVideoAnalysis.h"
#include "VideoTestSupport.h"
#include "calorix/common/LocalTime.h"
#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace screenshot_test {

using calorix::testsupport::TempDir;
using namespace calorix::videoanalysis::testing;
namespace irtesting = calorix::irvideo::testing;

// Checks the still a screenshot writes by reading it back, once from a source filled by hand and
// once through the exported calls on a played recording. This stub supplies the playback overrides
// and does nothing in them, so the first test needs no video file: it puts the parameter blocks,
// raw frame and temperature matrix into the base class and calls its screenshot directly. Both
// tests then open the written file with the still-image library, so writer and reader must agree
// on the format.
class FrameOnlySource : public calorix::videoanalysis::IRVideoBase {
public:
    int32_t open(const char*) override { return 0; }
    void close() override {}
    int32_t pause() override { return 0; }
    int32_t resume() override { return 0; }
};

TEST(Screenshot, WritesAGridStillWithTheFrameTheModelTheClockAndTheAnalysers)
{
    TempDir folder;
    const std::string jpeg = folder.writeFile("picture.jpg", calorix::testsupport::makeBaselineJpeg(16, 8));
    const std::string dest = folder.filePath("shot.jpg");
    FrameOnlySource source;
    // Width and height must match the 16 x 8 JPEG and the 128 values of each array below.
    source.changeBlocks([](calorix::InfraredVideoParam& blocks) {
        blocks.attribute.width = 16;
        blocks.attribute.height = 8;
        std::strcpy(blocks.attribute.deviceName, kPlainModel);
        blocks.mapping = {1, 400, 200}; // the camera's manual mapping is not kept
        blocks.palette.paletteIndex = 4;
        blocks.measure.emissivityHundredths = 93;
    });
    std::vector<int16_t> y16(16 * 8);
    std::vector<float> matrix(16 * 8);
    // Each cell gets its own value, raw 3000 to 3127 and 20.0 to 51.75 degrees, so a shifted or
    // reordered matrix cannot pass the comparison at the end.
    for (size_t index = 0; index < y16.size(); ++index) {
        y16[index] = int16_t(3000 + index);
        matrix[index] = 20.0f + 0.25f * float(index);
    }
    source.setRawFrame(y16.data(), int64_t(y16.size()));
    source.setTemperatureMatrix(matrix.data(), int64_t(matrix.size()));
    calorix::ImageAnalyserRecord analyser{};
    std::strcpy(analyser.name, "P1");
    analyser.type = 1;
    // Differs from the 93 set for the whole picture, so the checks below can tell the two
    // emissivities apart.
    analyser.emissivityHundredths = 95;

    calorix::setLocalTimeSource([] { return calorix::LocalDateTime{2026, 12, 14, 9, 30, 5}; });
    // The length in bytes; the byte of a second record that does not follow is not read.
    const int32_t result = source.screenshot(dest.c_str(), jpeg.c_str(), &analyser, int32_t(sizeof analyser) + 1);
    // Dropped before the first ASSERT, which returns from the test when it fails and would leave
    // the fixed time set for later tests.
    calorix::setLocalTimeSource({});
    ASSERT_EQ(result, 0);

    const std::string bytes = calorix::testsupport::readFileBytes(dest);
    EXPECT_EQ(calorix::imageanalysis::detectKind(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 2);
    // The open call gives a pointer while the getters take a 64-bit integer; a null pointer
    // becomes 0, which the next line rejects.
    const uint64_t image = uint64_t(reinterpret_cast<uintptr_t>(OpenInfraredImage(dest.c_str())));
    ASSERT_NE(image, 0u);
    calorix::ImageAttributeParam attribute{};
    ASSERT_EQ(GetImageAttributeParam(image, &attribute), ImageResultOk);
    EXPECT_STREQ(attribute.deviceName, kPlainModel);
    EXPECT_EQ(std::vector<int32_t>(
                  {attribute.year, attribute.month, attribute.day, attribute.hour, attribute.minute, attribute.second}),
              std::vector<int32_t>({2026, 12, 14, 9, 30, 5}));
    calorix::ImageMappingParam mapping{};
    ASSERT_EQ(GetImageMappingParam(image, &mapping), ImageResultOk);
    EXPECT_EQ(mapping.isManual, 0);
    calorix::ImagePaletteParam palette{};
    ASSERT_EQ(GetImagePaletteParam(image, &palette), ImageResultOk);
    EXPECT_EQ(palette.paletteIndex, 4);
    int count = 0;
    calorix::ImageAnalyserRecord* analysers = GetImageAnalyserArray(image, &count);
    // One record plus one byte was passed, and only the whole record may come back.
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(analysers[0].name, "P1");
    EXPECT_EQ(analysers[0].emissivityHundredths, 95);
    // The records are read before this point, as the array is gone afterwards.
    ReleaseImageAnalyserArray(analysers, count);
    CloseInfraredImage(image);

    // The stored matrix, read by the grid kind's own reader.
    calorix::imageanalysis::IRImageGrid grid;
    // Works on the bytes read earlier, so it does not depend on the image handle just closed.
    ASSERT_EQ(grid.openBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    const calorix::ImageMeasureData& data = grid.record().measureData;
    ASSERT_EQ(data.temperatureCount, int32_t(matrix.size()));
    // The tolerance of 0.01 is far below the 0.25 step between neighbours, so a value from the
    // next cell fails.
    for (size_t index = 0; index < matrix.size(); ++index)
        EXPECT_NEAR(data.temperatures[index], matrix[index], 0.01f) << index;
    EXPECT_EQ(grid.record().measure.emissivityHundredths, 93);
}

// Goes through the exported functions with a real handle: the recording is played to its end
// first, then the refused calls run before the one that succeeds, which shows that a refusal
// leaves the handle usable.
TEST(Screenshot, TheExportRefusesNullPathsAndReportsAFailedSave)
{
    TempDir folder;
    const std::string path = folder.filePath("clip.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, newestLineRecipe(kPlainModel, 2)).ok);
    const std::string jpeg = folder.writeFile("picture.jpg", calorix::testsupport::makeBaselineJpeg(kRowWidth, 64));
    CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
    ASSERT_NE(handle, 0u);
    SetInfraredVideoSpeed(handle, 8.0);
    ASSERT_TRUE(log.waitForEnd());

    const std::string dest = folder.filePath("shot.jpg");
    EXPECT_EQ(InfraredScreenshot(handle, nullptr, jpeg.c_str(), nullptr, 0), -1);
    EXPECT_EQ(InfraredScreenshot(handle, dest.c_str(), nullptr, nullptr, 0), -1);
    // The folder "missing" is never created, so the arguments are valid and only writing the file
    // can fail.
    EXPECT_EQ(InfraredScreenshot(handle, folder.filePath("missing/shot.jpg").c_str(), jpeg.c_str(), nullptr, 0),
              VideoResultScreenshotFailed);
    ASSERT_EQ(InfraredScreenshot(handle, dest.c_str(), jpeg.c_str(), nullptr, 0), 0);

    CloseInfraredVideo(handle);
    const uint64_t image = uint64_t(reinterpret_cast<uintptr_t>(OpenInfraredImage(dest.c_str())));
    ASSERT_NE(image, 0u);
    // The screenshot is a grid picture: its temperatures are stored as they are (see above), and the
    // engine, which converts raw frames, measures none of them and says so.
    std::vector<float> stored(size_t(kRowWidth) * 64, 7.5f);
    EXPECT_EQ(GetImageTemperature(image, stored.data()), ImageResultFailed);
    // The buffer was filled with 7.5 beforehand, so any value written by the failed call would
    // show.
    EXPECT_EQ(stored, std::vector<float>(stored.size(), 7.5f));
    CloseInfraredImage(image);
}

} // namespace screenshot_test
