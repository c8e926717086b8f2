/*
 * Checks the defaults that initImageParam and initVideoParam give to a record, including fields
 * whose default is not zero. Each record is first filled with a non-zero pattern, so a field that
 * the initialiser skips keeps the pattern and fails its check.
 */
#include "calorix/common/InfraredParams.h"

#include <gtest/gtest.h>

#include <cstring>

namespace calorix {
namespace {

TEST(InfraredParams, NewRecordsCarryTheirDefaults)
{
    InfraredImageParam image;
    // Without this fill, a zero expected below could come from memory that happened to be clear.
    std::memset(&image, 0x5a, sizeof image);
    initImageParam(image);
    EXPECT_EQ(image.attribute.year, 2000);
    EXPECT_EQ(image.attribute.second, 1);
    EXPECT_EQ(image.attribute.gridFormat, 256);
    EXPECT_EQ(image.attribute.deviceName[0], '\0');
    EXPECT_EQ(image.palette.paletteIndex, 2);
    EXPECT_EQ(image.palette.saturation, -1);
    EXPECT_EQ(image.iso.otherColour, -1);
    EXPECT_EQ(image.measure.emissivityHundredths, 0);
    EXPECT_EQ(image.measure.atmosphericTransmittance, -1);
    EXPECT_EQ(image.measure.opticalTransmittance, -1);
    EXPECT_EQ(image.measureData.y16Count, 0);
    // Pointers in packed records are read by value, never bound to a reference.
    EXPECT_EQ(static_cast<int16_t*>(image.measureData.y16), nullptr);
    EXPECT_EQ(static_cast<calorix::ImageAnalyserRecord*>(image.analysers), nullptr);

    const ImageExtraParam& extra = image.extra;
    // Both words of the pair are checked, since an initialiser could set the first and miss the
    // second.
    EXPECT_EQ(extra.calibrationWords7And8[0], -1);
    EXPECT_EQ(extra.calibrationWords7And8[1], -1);
    EXPECT_EQ(extra.currentShutterTempTenths, -1);
    EXPECT_EQ(extra.realTimeShutterTempTenths, 2300);
    EXPECT_EQ(extra.calibrationWord11, -1);
    EXPECT_EQ(extra.calibrationWord12, -2);
    EXPECT_EQ(extra.realTimeFocusTempTenths, 2300);
    EXPECT_EQ(extra.initHighLensCorrFactor, -200.0f);
    EXPECT_EQ(extra.lowLensCorrFactor, 20000.0f);
    EXPECT_EQ(extra.transmittanceHundredths, 100);
    // Words 48 to 125 are 78 entries, so index 77 is the last one and shows that the clearing
    // reaches the end of the array.
    EXPECT_EQ(extra.curveWords48To125[77], 0);

    InfraredVideoParam video;
    // The video record has its own initialiser, so it is filled and checked separately.
    std::memset(&video, 0x5a, sizeof video);
    initVideoParam(video);
    EXPECT_EQ(video.palette.paletteIndexBase, 2);
    EXPECT_EQ(video.measure.opticalTransmittance, -1);
    EXPECT_EQ(video.extra.realTimeShutterTempTenths, 2300);
    EXPECT_EQ(static_cast<void*>(video.calibrationRecords), nullptr);
}

} // namespace
} // namespace calorix
