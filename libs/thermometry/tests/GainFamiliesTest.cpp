// Families A to F on the synthetic curve: each case's expected temperature is worked out by hand
// from the block words (gain 1.0028571 at humidity 70, offsets word 11 = 10 and word 12 = 20).

#include "MeasureFixtures.h"

#include "calorix/thermo/SeriesA2Measure.h"
#include "calorix/thermo/SeriesAMeasure.h"
#include "calorix/thermo/SeriesBMeasure.h"
#include "calorix/thermo/SeriesCMeasure.h"
#include "calorix/thermo/SeriesDMeasure.h"
#include "calorix/thermo/SeriesEMeasure.h"
#include "calorix/thermo/SeriesFMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace calorix::thermo {
namespace {

using testing::curveDegrees;
using testing::linearCurve;
using testing::neutralBlock;
using testing::WordChanges;

enum class Family { A, A2, B, C, D, E, F };

std::unique_ptr<baseMeasure> makeFamily(Family family)
{
    switch (family) {
    case Family::A:
        return std::make_unique<SeriesAMeasure>();
    case Family::A2:
        return std::make_unique<SeriesA2Measure>();
    case Family::B:
        return std::make_unique<SeriesBMeasure>();
    case Family::C:
        return std::make_unique<SeriesCMeasure>();
    case Family::D:
        return std::make_unique<SeriesDMeasure>();
    case Family::E:
        return std::make_unique<SeriesEMeasure>();
    case Family::F:
        return std::make_unique<SeriesFMeasure>();
    }
    return nullptr;
}

std::unique_ptr<baseMeasure> loadFamily(Family family, const MeasureParamBlock& block)
{
    auto measure = makeFamily(family);
    const std::vector<int16_t> curve = linearCurve();
    measure->setParams(block);
    measure->setCurve(curve.data(), static_cast<int32_t>(curve.size()));
    measure->refreshParams();
    return measure;
}

struct FamilyCase {
    const char* label;
    Family family;
    WordChanges words;
    int16_t raw;
    float temperature;      // y16ToTemperature at emissivity 1, no distance
    float curveTemperature; // y16ToCurveTemperature, the same
};

const FamilyCase kCases[] = {
    // C: f = raw - rawOffset - (word 20 / 10000 * driftDelta * f + 0.5), truncated; index = f * gain.
    {"C plain", Family::C, {}, 1000, curveDegrees(1001, 30), curveDegrees(1001, 0)},
    {"C raw offset", Family::C, {{23, 50}}, 1000, curveDegrees(996, 30), curveDegrees(996, 0)},
    {"C drift",
     Family::C,
     {{23, 50}, {20, 100}, {24, 250}, {25, 250}, {26, 200}},
     1000,
     curveDegrees(946, 30),
     curveDegrees(946, 0)},
    {"C polynomial",
     Family::C,
     {{21, 40}, {22, 100}, {23, 50}, {24, 300}, {25, 250}, {26, 300}},
     1000,
     curveDegrees(981, 30),
     curveDegrees(981, 0)},
    {"C negative x",
     Family::C,
     {{21, 40}, {22, 100}, {23, 50}, {24, 200}, {25, 250}},
     1000,
     curveDegrees(991, 30),
     curveDegrees(991, 0)},
    {"C word 28 saturates", Family::C, {{27, 1}, {28, 40000}}, 1000, curveDegrees(2999, 30), curveDegrees(2999, 0)},
    {"C word 28 added", Family::C, {{27, 1}, {28, -200}}, 1000, curveDegrees(801, 30), curveDegrees(801, 0)},
    {"C wraps to 16 bits", Family::C, {{23, -10000}}, 32767, curveDegrees(0, 30), curveDegrees(0, 0)},
    {"C start index", Family::C, {{10, 99}}, -100, curveDegrees(400, 30), curveDegrees(400, 0)},
    // A and A2: the raw value indexes the curve directly.
    {"A plain", Family::A, {}, 1000, curveDegrees(1002, 30), curveDegrees(1002, 0)},
    {"A start index", Family::A, {{10, 990}}, 100, curveDegrees(1491, 30), curveDegrees(1491, 0)},
    {"A2 start from word 10 / 10", Family::A2, {{10, 990}}, 100, curveDegrees(600, 30), curveDegrees(600, 0)},
    // B: shift (200 - word 26) * 2 / 100 whole degrees.
    {"B shift 0", Family::B, {{26, 200}}, 1000, curveDegrees(1002, 30), curveDegrees(1002, 0)},
    {"B shift 1", Family::B, {{26, 150}}, 1000, curveDegrees(1002, 30) + 1, curveDegrees(1002, 0) + 1},
    {"B shift -1", Family::B, {{26, 260}}, 1000, curveDegrees(1002, 30) - 1, curveDegrees(1002, 0) - 1},
    {"B shift 4", Family::B, {{26, 0}}, 1000, curveDegrees(1002, 30) + 4, curveDegrees(1002, 0) + 4},
    // D: C's raw correction with x floored at 0; only word 11 leaves the curve value.
    {"D plain", Family::D, {}, 1000, curveDegrees(1001, 10), curveDegrees(1001, 0)},
    {"D floors x",
     Family::D,
     {{21, 40}, {22, 100}, {23, 50}, {24, 200}, {25, 250}},
     1000,
     curveDegrees(996, 10),
     curveDegrees(996, 0)},
    // E: x = (word 24 - word 25) / 10, drift per mille, start above word 24.
    {"E raw offset",
     Family::E,
     {{24, -401}, {25, -401}, {26, -401}, {23, 500}},
     1000,
     curveDegrees(996, 10),
     curveDegrees(996, 0)},
    {"E drift per mille",
     Family::E,
     {{24, -401}, {25, -401}, {26, -451}, {23, 500}, {20, 10}},
     1000,
     curveDegrees(946, 10),
     curveDegrees(946, 0)},
    {"E polynomial",
     Family::E,
     {{24, 300}, {25, 200}, {26, 300}, {21, 1000}},
     1000,
     curveDegrees(1602, 10),
     curveDegrees(1602, 0)},
    {"E start above word 24",
     Family::E,
     {{24, 99}, {25, 99}, {26, 99}},
     100,
     curveDegrees(599, 10),
     curveDegrees(599, 0)},
    // F: raw offset from x = max(word 10 - word 25, 0), no drift term and no 0.5.
    {"F plain", Family::F, {}, 1000, curveDegrees(1002, 10), curveDegrees(1002, 0)},
    {"F raw offset", Family::F, {{25, -411}, {21, 10000}}, 1000, curveDegrees(902, 10), curveDegrees(902, 0)},
    {"F floors x, ignores drift",
     Family::F,
     {{25, 0}, {23, 50}, {20, 1000}, {24, 500}, {26, 0}},
     1000,
     curveDegrees(997, 10),
     curveDegrees(997, 0)},
};

TEST(GainFamilies, RawToTemperatureOnTheSyntheticCurve)
{
    for (const FamilyCase& c : kCases) {
        const auto measure = loadFamily(c.family, neutralBlock(c.words));
        EXPECT_EQ(measure->y16ToTemperature(c.raw, 1.0f, 0.0f, 70, 20.0f), c.temperature) << c.label;
        EXPECT_EQ(measure->y16ToCurveTemperature(c.raw, 1.0f, 0.0f, 70, 20.0f), c.curveTemperature) << c.label;
    }
}

struct RoundTripSetUp {
    Family family;
    WordChanges words;
};

// T -> raw from either end -> T, with every correction of each family switched on. The way back
// truncates (toward zero) at each step of the families' formulas: the curve target to tenths, the
// index to a raw value through the gain, and in C, D and E the raw correction's "- 0.5" once more.
// So the result lands within two (A, A2, B, F) or three (C, D, E) curve steps of T. One step is
// 0.1 apparent degrees, about 0.115 object degrees here.
TEST(GainFamilies, TemperatureToRawAndBack)
{
    const RoundTripSetUp setUps[] = {
        {Family::A, {}},
        {Family::A2, {{10, 990}}},
        {Family::B, {{26, 150}}},
        {Family::C, {{21, 40}, {22, 100}, {23, 50}, {24, 300}, {25, 250}, {26, 200}, {20, 100}}},
        {Family::C, {{27, 1}, {28, -200}}},
        {Family::D, {{21, 40}, {22, 100}, {23, 50}, {24, 200}, {25, 250}, {26, 100}, {20, 100}}},
        // E's inverse puts the drift back with word 20 / 10000, its forward takes it out with
        // / 1000, so only a drift-free set-up returns to where it started.
        {Family::E, {{24, 300}, {25, 200}, {26, 300}, {21, 1000}, {20, 100}}},
        {Family::F, {{25, -411}, {21, 10000}, {27, 1}, {28, 30}}},
    };
    const float step = 0.115f;
    for (const RoundTripSetUp& setUp : setUps) {
        MeasureParamBlock block = neutralBlock(setUp.words);
        testing::addDistanceCoefficients(block);
        const auto measure = loadFamily(setUp.family, block);
        const bool hasRawCorrection =
            setUp.family == Family::C || setUp.family == Family::D || setUp.family == Family::E;
        const float tolerance = (hasRawCorrection ? 3 : 2) * step;
        for (float temperature : {-10.0f, 25.5f, 80.0f, 150.0f}) {
            const int16_t low = measure->temperatureToY16Low(temperature, 0.9f, 10.0f, 70, 20.0f);
            const int16_t high = measure->temperatureToY16High(temperature, 0.9f, 10.0f, 70, 20.0f);
            const std::string where =
                "family " + std::to_string(static_cast<int>(setUp.family)) + " at " + std::to_string(temperature);
            for (int16_t raw : {low, high}) {
                const float back = measure->y16ToTemperature(raw, 0.9f, 10.0f, 70, 20.0f);
                EXPECT_NEAR(back, temperature, tolerance) << where;
            }
            EXPECT_LE(high, low + 1) << where;
        }
    }
}

TEST(GainFamilies, ReferenceDistanceSkipsTheDistanceCorrection)
{
    MeasureParamBlock block = neutralBlock();
    testing::addDistanceCoefficients(block);
    const auto familyA = loadFamily(Family::A, block);
    auto& seriesA = static_cast<SeriesAMeasure&>(*familyA);
    const float undistanced = seriesA.y16ToTemperature(1000, 1.0f, 0.0f, 70, 20.0f);

    EXPECT_EQ(seriesA.referenceDistance(), -1);
    EXPECT_EQ(seriesA.y16ToTemperature(1000, 1.0f, -1.0f, 70, 20.0f), undistanced);
    EXPECT_NE(seriesA.y16ToTemperature(1000, 1.0f, 5.0f, 70, 20.0f), undistanced);

    seriesA.setReferenceDistance(5);
    EXPECT_EQ(seriesA.y16ToTemperature(1000, 1.0f, 5.0f, 70, 20.0f), undistanced);
    EXPECT_EQ(seriesA.y16ToCurveTemperature(1000, 1.0f, 5.0f, 70, 20.0f),
              seriesA.y16ToCurveTemperature(1000, 1.0f, 0.0f, 70, 20.0f));
    EXPECT_NE(seriesA.y16ToTemperature(1000, 1.0f, 6.0f, 70, 20.0f), undistanced);
    EXPECT_EQ(seriesA.temperatureToY16Low(60.0f, 1.0f, 5.0f, 70, 20.0f),
              seriesA.temperatureToY16Low(60.0f, 1.0f, 0.0f, 70, 20.0f));

    // Family B applies the distance correction whatever the distance.
    const auto familyB = loadFamily(Family::B, block);
    static_cast<SeriesBMeasure&>(*familyB).setReferenceDistance(5);
    EXPECT_NE(familyB->y16ToTemperature(1000, 1.0f, 5.0f, 70, 20.0f),
              familyB->y16ToTemperature(1000, 1.0f, 0.0f, 70, 20.0f));
}

TEST(GainFamilies, FamilyEsDriftDiffersBetweenDirections)
{
    // driftDelta 5: forward takes out 0.01 * 5 * f, the inverse puts back only 0.001 * 5 * m.
    const auto measure = loadFamily(Family::E, neutralBlock({{24, -401}, {25, -401}, {26, -451}, {20, 10}}));
    EXPECT_FLOAT_EQ(measure->driftDelta(), 5.0f);
    const int16_t raw = measure->temperatureToY16Low(60.0f, 1.0f, 0.0f, 70, 20.0f);
    // The raw value of 60.0 degrees (curve index 1010) after the inverse: (m + 0.5) / (1 - 0.005)
    // with m = 1007, not the (m + 0.5) / (1 - 0.05) that the forward direction would need.
    EXPECT_EQ(raw, 1012);
    EXPECT_LT(measure->y16ToTemperature(raw, 1.0f, 0.0f, 70, 20.0f), 58.0f);
}

} // namespace
} // namespace calorix::thermo
