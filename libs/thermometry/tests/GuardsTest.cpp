// Parameter words come from files: hostile blocks must give the failure values, never undefined
// behaviour (the fuzz target runs the same paths under the sanitizers).

#include "MeasureFixtures.h"

#include "calorix/thermo/MeasureFactory.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/SeriesCMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace calorix::thermo {
namespace {

using testing::linearCurve;
using testing::neutralBlock;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
const float kInfinity = std::numeric_limits<float>::infinity();
const float kNaN = std::nanf("");

TEST(NumericGuards, ConversionsSaturate)
{
    EXPECT_EQ(truncateToInt(1e20), kMax);
    EXPECT_EQ(truncateToInt(-1e20), kMin);
    EXPECT_EQ(truncateToInt(std::nan("")), kMin);
    EXPECT_EQ(truncateToInt(-2.9), -2);
    EXPECT_EQ(truncateSaturating<int16_t>(40000.0), 32767);
    EXPECT_EQ(truncateSaturating<int16_t>(std::nan("")), -32768);
    EXPECT_EQ(wrapToInt16(40000), -25536);
    EXPECT_EQ(clampToInt16(-40000), -32768);
    EXPECT_EQ(narrowToFloat(1e300), kInfinity);
}

struct HostileCase {
    const char* label;
    testing::WordChanges words;
    float emissivity;
    float distance;
    float temperature; // input of the temperature-to-raw direction
    bool isCurveEmpty;
    std::optional<float> expectedTemperature; // y16ToTemperature(1000, ...) where it matters
    int16_t expectedRaw;                      // temperatureToY16Low(temperature, ...)
};

TEST(Guards, HostileBlocksGiveTheStatedValues)
{
    const HostileCase cases[] = {
        // Gain 0: every raw value lands on the start index; no raw value reaches a temperature.
        {"gain word 0", {{13, 0}}, 1.0f, 0.0f, 60.0f, false, -43.0f, kInvalidRaw},
        {"empty curve", {}, 0.9f, 0.0f, 60.0f, true, kInvalidTemperature, kInvalidRaw},
        // A NaN emissivity is outside the formula's range, so it changes nothing.
        {"NaN emissivity", {}, kNaN, 0.0f, 60.0f, false, 57.1f, 1027},
        // In table mode it truncates to the lowest integer: the table's top one way, its bottom
        // (-45.0 degrees, raw 0) the other.
        {"NaN emissivity in table mode", {{130, 1}}, kNaN, 0.0f, 60.0f, false, 2100.0f, 0},
        {"NaN temperature", {}, 0.9f, 0.0f, kNaN, false, std::nullopt, kInvalidRaw},
        {"infinite distance",
         {{14, 1000}, {17, 10000}},
         1.0f,
         kInfinity,
         60.0f,
         false,
         kInvalidTemperature,
         kInvalidRaw},
        {"huge temperature", {}, 0.9f, 0.0f, 1e30f, false, std::nullopt, kInvalidRaw},
        // The offset polynomial and the drift overflow float: no temperature; the inverse saturates.
        {"overflowing drift",
         {{20, kMax}, {21, kMax}, {22, kMax}, {23, kMax}, {24, kMax}, {25, kMin}, {26, kMin}},
         1.0f,
         0.0f,
         60.0f,
         false,
         kInvalidTemperature,
         32767},
        // Sums of words are taken in 64 bits; the word 28 step wraps as it should.
        {"extreme offset words",
         {{11, kMax}, {12, kMax}, {27, 1}, {28, kMin}},
         1.0f,
         0.0f,
         60.0f,
         false,
         static_cast<float>(-400 - int64_t{kMax} * 2) / 10.0f,
         2990},
    };
    for (const HostileCase& c : cases) {
        SeriesCMeasure measure;
        measure.setParams(neutralBlock(c.words));
        const std::vector<int16_t> curve = c.isCurveEmpty ? std::vector<int16_t>{} : linearCurve();
        measure.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
        measure.refreshParams();
        if (c.expectedTemperature) {
            EXPECT_EQ(measure.y16ToTemperature(1000, c.emissivity, c.distance, 70, 20.0f), *c.expectedTemperature)
                << c.label;
        }
        EXPECT_EQ(measure.temperatureToY16Low(c.temperature, c.emissivity, c.distance, 70, 20.0f), c.expectedRaw)
            << c.label;
    }
}

TEST(Guards, LoadsTreatBadCountsAsEmpty)
{
    SeriesCMeasure measure;
    const std::vector<int16_t> curve = linearCurve(10);
    measure.setCurve(curve.data(), -5);
    EXPECT_EQ(measure.curveCount(), 0);
    measure.setCurve(nullptr, 10);
    EXPECT_EQ(measure.curveCount(), 0);
    measure.setRawFrame(nullptr, 100);
    EXPECT_EQ(measure.rawFrameCount(), 0);
    EXPECT_EQ(measure.rawFrame(), nullptr);
}

} // namespace
} // namespace calorix::thermo
