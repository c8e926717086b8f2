// Recorder-made files of every picture width in steps of 8 play through the file source: whole
// pictures with packed rows and every raw frame. Widths that are not a multiple of 16 pixels once
// damaged the heap in the picture conversion.

#include "IRVideoMP4.h"
#include "OrvelVideoAnalysis.h"
#include "VideoTestSupport.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace picture_width_test {

using calorix::testsupport::TempDir;
using calorix::videoanalysis::IRVideoMP4;
using namespace calorix::videoanalysis::testing;
namespace irtesting = calorix::irvideo::testing;

irtesting::TestRecordingRecipe widthRecipe(int width, int height, int frames, int compressFormat)
{
    irtesting::TestRecordingRecipe recipe;
    recipe.width = recipe.irWidth = width;
    recipe.height = recipe.irHeight = height;
    recipe.frames = frames;
    recipe.ir = true;
    recipe.deviceName = kExtendedModel;
    recipe.compressFormat = compressFormat;
    // A parameter row as wide as the picture: the extended words it lacks read as 0.
    recipe.fillParameterRows = [width](int, int16_t* row) {
        std::memset(row, 0, sizeof(int16_t) * size_t(width));
        const uint8_t marker[2] = {0x55, 0xAA};
        std::memcpy(row, marker, 2);
    };
    return recipe;
}

void expectNear(const uint8_t* pixel, int red, int green)
{
    // H.264 at the recorder's quality and 4:2:0 chroma keep colours within this of the picture's.
    constexpr int kTolerance = 40;
    EXPECT_NEAR(pixel[0], red, kTolerance);
    EXPECT_NEAR(pixel[1], green, kTolerance);
}

TEST(PictureWidths, EveryWidthInStepsOfEightPlaysWithPackedPicturesAndItsRawFrames)
{
    constexpr int kFrames = 2;
    const int compressFormats[] = {IrCompressFormatNone, IrCompressFormatDelta, IrCompressFormatOffset};
    TempDir folder;
    int fileIndex = 0;
    for (const int height : {20, 36}) {
        for (int width = 8; width <= 656; width += 8, ++fileIndex) {
            SCOPED_TRACE(::testing::Message() << width << " x " << height);
            const std::string path = folder.filePath("width.mp4");
            const irtesting::TestRecording recording = irtesting::writeTestRecording(
                path, widthRecipe(width, height, kFrames, compressFormats[fileIndex % 3]));
            ASSERT_TRUE(recording.ok);

            // The open's stall limit runs on a clock that stands still: the local file is healthy,
            // and 164 opens on a loaded machine must not meet a pause of seconds as a stalled disk.
            calorix::ManualClock openClock;
            CallbackLog log;
            const VideoOpenCallbacks callbacks = log.callbacks();
            IRVideoMP4 source;
            source.setRecordingSource({}, openClock);
            source.setCallbacks(&callbacks);
            ASSERT_EQ(source.open(path.c_str()), VideoResultOk);
            source.setSpeed(8.0);
            EXPECT_TRUE(log.waitForEnd());
            source.close();

            EXPECT_EQ(log.pictures, kFrames);
            ASSERT_EQ(log.lastPictureWidth, width);
            ASSERT_EQ(log.lastPicture.size(), size_t(width) * size_t(height) * 3);
            // The test pictures run red across and green down: the last row is whole and in place.
            const uint8_t* lastRow = &log.lastPicture[size_t(height - 1) * size_t(width) * 3];
            expectNear(lastRow, 0, 255);
            expectNear(lastRow + size_t(width - 1) * 3, 255, 255);
            ASSERT_EQ(log.frames.size(), size_t(kFrames));
            for (size_t index = 0; index < log.frames.size(); ++index) {
                // The raw values follow the parameter row.
                const std::vector<int16_t>& written = recording.irFrames[index];
                EXPECT_EQ(log.frames[index], std::vector<int16_t>(written.begin() + width, written.end()))
                    << "frame " << index;
            }
        }
    }
}

} // namespace picture_width_test
