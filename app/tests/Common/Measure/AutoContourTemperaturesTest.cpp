/*
 * Checks how temperatures in degrees become the 16-bit hundredths used as contour input, and that
 * a cold frame, or one whose matrix does not fit its size, yields zero temperatures instead of a
 * region.
 */
#include "Common/Measure/AutoContourTemperatures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

TEST(AutoContourTemperaturesTest, TheContourInputIsHundredthsWithinTheLibrarysRange)
{
    const std::vector<float> celsius = {25.0f, 25.019f, -12.345f, 400.0f, -90.0f, kNoValue};
    // 25.019 becomes 2501.9 and is cut to 2501, -12.345 is cut toward zero to -1234, 400 stops at
    // 32767 and -90 at -8192.
    const std::vector<int16_t> values = contourInputFromTemperatures(celsius);
    EXPECT_EQ(values, (std::vector<int16_t>{2500, 2501, -1234, 32767, -8192, -8192}))
        << "truncated, saturated, and a cell without a value at the lowest temperature";

    const std::vector<int16_t> warm = contourInputFromTemperatures({kNoValue, 21.5f, 30.0f, kNoValue});
    EXPECT_EQ(warm, (std::vector<int16_t>{2150, 2150, 3000, 2150})) << "never a made-up -81.92 degrees";

    // With no valid cell there is no lowest temperature to borrow, so the fill value is 0.
    EXPECT_EQ(contourInputFromTemperatures({kNoValue, kNoValue}), (std::vector<int16_t>{0, 0}));
}

TEST(AutoContourTemperaturesTest, NoRegionAboveZeroOrNoFrameGivesZeros)
{
    TemperatureFrame frozen;
    frozen.width = 64;
    frozen.height = 48;
    frozen.celsius.assign(size_t(64) * 48, -5.0f);
    frozen.ambientCelsius = -2.0f;
    const FaultTemperatures cold = computeAutoContourTemperatures(frozen);
    EXPECT_EQ(cold.t0, 0.0f);
    EXPECT_EQ(cold.t1, 0.0f);
    EXPECT_EQ(cold.t2, 0.0f);
    EXPECT_FALSE(cold.hasRegion);

    TemperatureFrame broken = frozen;
    broken.celsius.resize(10);
    const FaultTemperatures none = computeAutoContourTemperatures(broken);
    EXPECT_EQ(none.t1, 0.0f) << "a matrix of the wrong size is not read";
}

} // namespace
