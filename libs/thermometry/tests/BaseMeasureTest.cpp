// The base's shared conversions, exercised through family A (which adds nothing to them).

#include "MeasureFixtures.h"

#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/SeriesAMeasure.h"
#include "calorix/thermo/TableSearch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calorix::thermo {
namespace {

using testing::curveDegrees;
using testing::linearCurve;
using testing::loadedMeasure;
using testing::neutralBlock;

TEST(BaseMeasureGain, ComputedInDoubleAndCachedForWordFour)
{
    MeasureParamBlock block = neutralBlock({{BlockWord::GainCoefficient, 1000}});
    const std::vector<int16_t> curve = linearCurve();
    SeriesAMeasure measure;
    measure.bindParams(&block);
    measure.bindCurve(curve.data(), static_cast<int32_t>(curve.size()));
    measure.refreshParams();

    // ((h - 70) / 50 + 70) * 18 * word 13 / 0.98 / 100 / 1000, the humidity term not in integers.
    EXPECT_FLOAT_EQ(measure.gain(), 12.857143f);
    EXPECT_FLOAT_EQ(measure.gainFor(70), 12.857143f);
    EXPECT_FLOAT_EQ(measure.gainFor(120), 13.040816f);
    EXPECT_FLOAT_EQ(measure.gainFor(0), 12.6f);

    // The gain stored at load time answers word 4's humidity; any other humidity is computed anew.
    block.words[BlockWord::GainCoefficient] = 2000;
    EXPECT_FLOAT_EQ(measure.gainFor(70), 12.857143f);
    EXPECT_FLOAT_EQ(measure.gainFor(120), 26.081633f);
}

TEST(BaseMeasureCurve, LookupModesAndClamping)
{
    const auto measure = loadedMeasure<SeriesAMeasure>(neutralBlock());
    struct Case {
        int32_t raw;
        int humidity;
        CurveMode mode;
        float expected;
    };
    const Case cases[] = {
        {1000, 70, CurveMode::LessBothOffsets, curveDegrees(1002, 30)},
        {1000, 70, CurveMode::LessOffsetA, curveDegrees(1002, 10)},
        {1000, 70, CurveMode::Plain, curveDegrees(1002, 0)},
        {1000, 120, CurveMode::Plain, curveDegrees(1017, 0)}, // another humidity, another gain
        {-50, 70, CurveMode::Plain, curveDegrees(0, 0)},      // clamped to the first entry
        {5000, 70, CurveMode::Plain, curveDegrees(2999, 0)},  // and to the last
    };
    for (const Case& c : cases)
        EXPECT_EQ(measure->curveTemperature(c.raw, c.humidity, c.mode), c.expected) << c.raw << " " << c.humidity;

    SeriesAMeasure empty;
    empty.setParams(neutralBlock());
    empty.refreshParams();
    EXPECT_TRUE(std::isnan(empty.curveTemperature(1000, 70, CurveMode::Plain)));
}

TEST(BaseMeasureCurve, RawSearchFromEitherEnd)
{
    // Gain 0.99: indices below 99 come back unchanged.
    const std::vector<int16_t> plateau = {0, 10, 20, 20, 20, 30, 40};
    const auto measure = loadedMeasure<SeriesAMeasure>(neutralBlock({{BlockWord::GainCoefficient, 77}}), plateau);
    struct Case {
        float temperature;
        CurveMode mode;
        int16_t low;
        int16_t high;
    };
    const Case cases[] = {
        {2.0f, CurveMode::Plain, 2, 4}, // first entry >= 20, last entry <= 20
        {2.5f, CurveMode::Plain, 5, 4},
        {5.0f, CurveMode::Plain, 6, 6},           // above every entry: the last index from both ends
        {-1.0f, CurveMode::Plain, 0, 0},          // below every entry: the first
        {1.0f, CurveMode::LessOffsetA, 2, 4},     // target 10 + word 11
        {0.0f, CurveMode::LessBothOffsets, 5, 5}, // target word 11 + word 12
    };
    for (const Case& c : cases) {
        EXPECT_EQ(measure->rawFromTemperature(c.temperature, 70, true, c.mode), c.low) << c.temperature;
        EXPECT_EQ(measure->rawFromTemperature(c.temperature, 70, false, c.mode), c.high) << c.temperature;
    }

    // The start index shifts every raw value: start value 15 puts index 2 at raw 0.
    const auto shifted = loadedMeasure<SeriesAMeasure>(
        neutralBlock({{BlockWord::GainCoefficient, 77}, {BlockWord::CurveStartValue, 15}}), plateau);
    EXPECT_EQ(shifted->startIndex(), 2);
    EXPECT_EQ(shifted->rawFromTemperature(2.0f, 70, true, CurveMode::Plain), 0);
    EXPECT_EQ(shifted->rawFromTemperature(2.0f, 70, false, CurveMode::Plain), 2);
}

TEST(BaseMeasureCurve, StartIndexKeepsItsValueWhenNoEntryExceedsTheStartValue)
{
    SeriesAMeasure fresh;
    fresh.setParams(neutralBlock({{BlockWord::CurveStartValue, 5000}}));
    const std::vector<int16_t> curve = linearCurve();
    fresh.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
    fresh.refreshParams();
    EXPECT_EQ(fresh.startIndex(), 0);

    auto measure = loadedMeasure<SeriesAMeasure>(neutralBlock({{BlockWord::CurveStartValue, 99}}));
    EXPECT_EQ(measure->startIndex(), 500);
    measure->setParams(neutralBlock({{BlockWord::CurveStartValue, 5000}}));
    measure->refreshParams();
    EXPECT_EQ(measure->startIndex(), 500);
}

TEST(BaseMeasureDistance, CorrectionAndItsInverse)
{
    MeasureParamBlock block = neutralBlock();
    testing::addDistanceCoefficients(block);
    const auto measure = loadedMeasure<SeriesAMeasure>(block);

    // d = 10: a = 1.1e-5, b = 10, c = 1; X = 303.5; (a X^2 + b X + c) / 10 - 273.5.
    EXPECT_NEAR(measure->distanceCorrection(30.0f, 10.0f), 30.20132f, 1e-4);
    for (float distance : {0.0f, -3.0f, std::nanf("")}) {
        EXPECT_EQ(measure->distanceCorrection(30.0f, distance), 30.0f) << distance;
        EXPECT_EQ(measure->inverseDistanceCorrection(30.0f, distance), 30.0f) << distance;
    }
    for (float temperature : {-20.0f, 30.0f, 500.0f}) {
        const float corrected = measure->distanceCorrection(temperature, 10.0f);
        EXPECT_NEAR(measure->inverseDistanceCorrection(corrected, 10.0f), temperature, 1e-3) << temperature;
    }

    // Without a quadratic term the inverse is linear; with a = b = 0 both directions are no-ops.
    const auto linear = loadedMeasure<SeriesAMeasure>(neutralBlock({{17, 10000}, {18, 10}}));
    EXPECT_NEAR(linear->distanceCorrection(30.0f, 10.0f), 30.1f, 1e-4);
    EXPECT_NEAR(linear->inverseDistanceCorrection(30.1f, 10.0f), 30.0f, 1e-4);
    const auto flat = loadedMeasure<SeriesAMeasure>(neutralBlock({{18, 10}, {19, 10}}));
    EXPECT_EQ(flat->distanceCorrection(30.0f, 10.0f), 30.0f);
    EXPECT_EQ(flat->inverseDistanceCorrection(30.0f, 10.0f), 30.0f);

    // The index form has no distance test: at distance 0 it still inverts a = 1e-6, b = 10.
    EXPECT_EQ(measure->inverseDistanceOnIndex(1000, 0.0f), 999);
    EXPECT_EQ(linear->inverseDistanceOnIndex(1000, 0.0f), 1000);
    EXPECT_EQ(flat->inverseDistanceOnIndex(1000, 0.0f), 1000);
}

// ((T + 273)^4 - (1 - e) (Tr + 273)^4) / e)^(1/4) - 273, for comparison in double.
double objectFromApparent(double apparent, double emissivity, double reflected)
{
    const double radiance = std::pow(apparent + 273.0, 4) - (1.0 - emissivity) * std::pow(reflected + 273.0, 4);
    return std::pow(radiance / emissivity, 0.25) - 273.0;
}

TEST(BaseMeasureEmissivity, FormulaMode)
{
    const auto measure = loadedMeasure<SeriesAMeasure>(neutralBlock({{BlockWord::Ambient, 250}}));
    EXPECT_NEAR(measure->emissivityCorrection(50.0f, 0.95f, 60.0f), objectFromApparent(50, 0.95f, 60), 2e-3);
    EXPECT_NEAR(measure->emissivityCorrection(50.0f, 0.01f, 20.0f), objectFromApparent(50, 0.01f, 20), 0.05);

    // Outside [0.01, 0.98) the temperature passes unchanged, NaN included.
    for (float emissivity : {0.98f, 0.99f, 1.0f, 0.0099f, 0.0f, -0.5f, std::nanf("")})
        EXPECT_EQ(measure->emissivityCorrection(50.0f, emissivity, 60.0f), 50.0f) << emissivity;

    // -1000 and below stand for word 6 / 10 (20.0 degrees).
    const float atStored = measure->emissivityCorrection(50.0f, 0.9f, 20.0f);
    EXPECT_EQ(measure->emissivityCorrection(50.0f, 0.9f, -1000.0f), atStored);
    EXPECT_EQ(measure->emissivityCorrection(50.0f, 0.9f, -4000.0f), atStored);

    // Within 2.0 degrees of the reference temperature (25.0) the reference replaces it.
    const float atReference = measure->emissivityCorrection(50.0f, 0.9f, 25.0f);
    EXPECT_EQ(measure->emissivityCorrection(50.0f, 0.9f, 27.0f), atReference);
    EXPECT_EQ(measure->emissivityCorrection(50.0f, 0.9f, 23.0f), atReference);
    EXPECT_NE(measure->emissivityCorrection(50.0f, 0.9f, 27.1f), atReference);

    // A reflected part larger than the apparent radiance leaves the temperature as it is.
    EXPECT_EQ(measure->emissivityCorrection(-40.0f, 0.5f, 1000.0f), -40.0f);

    for (float temperature : {-20.0f, 36.6f, 300.0f}) {
        const float apparent = measure->inverseEmissivityCorrection(temperature, 0.9f, 60.0f);
        EXPECT_NEAR(measure->emissivityCorrection(apparent, 0.9f, 60.0f), temperature, 0.01f) << temperature;
    }
}

TEST(BaseMeasureEmissivity, TableMode)
{
    const auto measure =
        loadedMeasure<SeriesAMeasure>(neutralBlock({{BlockWord::EmissivityMode, 1}, {BlockWord::Ambient, 250}}));
    // An emissivity of 1.00 or more returns the temperature cut to tenths; 0 or less the top.
    EXPECT_EQ(measure->emissivityCorrection(36.57f, 1.0f, 20.0f), 36.5f);
    EXPECT_EQ(measure->emissivityCorrection(36.57f, 1.7f, 20.0f), 36.5f);
    EXPECT_EQ(measure->emissivityCorrection(36.57f, 0.0f, 20.0f), 2100.0f);
    EXPECT_EQ(measure->emissivityCorrection(36.57f, -0.2f, 20.0f), 2100.0f);
    EXPECT_EQ(measure->emissivityCorrection(36.57f, std::nanf(""), 20.0f), 2100.0f);

    // The reference snap belongs to the formula: 26.0 degrees stays 26.0 here.
    const uint16_t index = static_cast<uint16_t>(tableIndex(260));
    const float object = measure->emissivityCorrection(50.0f, 0.95f, 26.0f);
    EXPECT_EQ(object, tableBlendInverse(500, index, 95) / 10.0f);
    EXPECT_GT(object, 50.0f);
    EXPECT_EQ(measure->inverseEmissivityCorrection(object, 0.95f, 26.0f),
              tableBlendForward(static_cast<int16_t>(object * 10.0f), index, 95) / 10.0f);

    // -1000 stands for word 6 / 10 here too.
    EXPECT_EQ(measure->emissivityCorrection(50.0f, 0.95f, -1000.0f),
              measure->emissivityCorrection(50.0f, 0.95f, 20.0f));
}

TEST(BaseMeasureEmissivity, ReflectedCacheFollowsConversionsAndSurvivesLoads)
{
    auto measure = loadedMeasure<SeriesAMeasure>(neutralBlock({{BlockWord::EmissivityMode, 1}}));
    EXPECT_EQ(measure->cachedReflectedTenths(), -999999);
    EXPECT_EQ(measure->cachedReflectedIndex(), 0);
    measure->emissivityCorrection(50.0f, 0.95f, 31.4f);
    EXPECT_EQ(measure->cachedReflectedTenths(), 314);
    EXPECT_EQ(measure->cachedReflectedIndex(), tableIndex(314));

    measure->setParams(neutralBlock({{BlockWord::EmissivityMode, 1}, {BlockWord::Reflected, 100}}));
    measure->refreshParams();
    EXPECT_EQ(measure->cachedReflectedTenths(), 314);
    measure->emissivityCorrection(50.0f, 0.95f, -1000.0f);
    EXPECT_EQ(measure->cachedReflectedTenths(), 100);
}

} // namespace
} // namespace calorix::thermo
