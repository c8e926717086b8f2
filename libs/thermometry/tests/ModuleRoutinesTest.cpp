#include "ModuleFixtures.h"

#include "calorix/thermo/ModuleRoutines.h"
#include "calorix/thermo/NumericGuards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace calorix::thermo {
namespace {

using testing::curveTemperature;
using testing::ModuleSetup;

TEST(ModuleRoutines, RangeIndexChoosesTheCurves)
{
    struct Case {
        uint8_t count;
        uint8_t gear;
        int spoiled[2];    // curves that must take no part
        float upperWeight; // of curve 2 (curve 0 takes the rest)
        const char* what;
    };
    const Case cases[] = {
        {0, 0, {0, 1}, 1.0f, "index 0 with no ranges still uses curves 2 and 3"},
        {3, 0, {0, 1}, 1.0f, "index 0 uses only the upper end"},
        {3, 3, {2, 3}, 0.0f, "index = count uses only the lower end"},
        {12, 200, {2, 3}, 0.0f, "count and index clamp to the ten range slots"},
        {3, 1, {1, 3}, 0.25f, "between two ranges the near curves are weighted"},
    };
    for (const Case& c : cases) {
        ModuleSetup setup;
        setup.curveSet.rangeCount = c.count;
        setup.detector.focusGear = c.gear;
        // Range temperatures 1 and 2 at 20 and 40 degrees, focus at 25: a = 5, b = 15.
        setup.curveSet.rangeTemperatures[0] = 20.0f;
        setup.curveSet.rangeTemperatures[1] = 40.0f;
        setup.detector.realTimeFocusTemperature = 25.0f;
        // Far curves only count with distance compensation, so spoiling them must not matter.
        for (int curve : c.spoiled)
            setup.spoil(curve);
        const float expected =
            c.upperWeight * curveTemperature(2, 5000) + (1.0f - c.upperWeight) * curveTemperature(0, 5000);
        EXPECT_NEAR(setup.forward(5000), expected, 1e-4f) << c.what;
    }
}

TEST(ModuleRoutines, DistanceCompensationBlendsNearAndFarCurves)
{
    ModuleSetup setup;
    setup.detector.distanceCompensationSwitch = 1;
    setup.curveSet.nearThreshold = 2.0f;
    setup.curveSet.farThreshold = 6.0f;
    const float nearOnly = curveTemperature(2, 5000);
    const float farOnly = curveTemperature(3, 5000);
    const std::pair<float, float> cases[] = {{1.0f, nearOnly},
                                             {2.0f, nearOnly},
                                             {6.0f, farOnly},
                                             {9.0f, farOnly},
                                             {3.0f, 0.75f * nearOnly + 0.25f * farOnly}};
    for (const auto& [distance, expected] : cases) {
        setup.detector.realDistance = distance;
        EXPECT_NEAR(setup.forward(5000), expected, 1e-4f) << distance;
    }
    // Without the switch the far curves take no part.
    setup.detector.distanceCompensationSwitch = 0;
    EXPECT_FLOAT_EQ(setup.forward(5000), nearOnly);
}

TEST(ModuleRoutines, PositionsBelowOnAndAboveTheCurve)
{
    ModuleSetup setup;
    setup.detector.nearOffset = 1.5f;
    // Curve 2 runs from 200 to 10190.
    const std::pair<int16_t, float> cases[] = {
        {-5000, 20.0f + 1.5f},          // below the first entry: start + offset
        {200, 20.1f + 1.5f},            // equal to the first entry: the next one is the first above
        {10190, 20.0f + 100.0f + 1.5f}, // equal to the last entry: n / 10
        {20000, 20.0f + 100.0f + 1.5f}, // above the last entry: n / 10
    };
    for (const auto& [raw, expected] : cases)
        EXPECT_NEAR(setup.forward(raw), expected, 1e-4f) << raw;
}

TEST(ModuleRoutines, EmissivityStage)
{
    ModuleSetup setup;
    setup.detector.emissivityCorrectionSwitch = 1;
    const float apparent = setup.forward(5000);
    const auto polynomial = [&](double e) {
        const double t = apparent;
        return (1.744737 - 0.750542 * e) * t + (0.0001988507 * e - 0.0001762534) * t * t + (4.750041 - 4.247635 * e);
    };
    const auto at = [&](float emissivity, float reflected) {
        setup.curveSet.emissivity = emissivity;
        setup.curveSet.reflectedTemperature = reflected;
        return setup.forward(5000);
    };
    // 0.99: no stage; 0.95: the polynomial less the reflected part; 0.85: the polynomial alone.
    EXPECT_EQ(at(0.99f, 100.0f), apparent);
    EXPECT_NEAR(at(0.95f, 0.0f), polynomial(0.95f), 1e-4);
    EXPECT_NEAR(at(0.95f, 0.0f) - at(0.95f, 100.0f), (1.0 - 0.95f) / 0.95f * 100.0, 1e-3);
    EXPECT_NEAR(at(0.85f, 0.0f), polynomial(0.85f), 1e-4);
    EXPECT_EQ(at(0.85f, 0.0f), at(0.85f, 100.0f));

    // The switch off: no stage at any emissivity.
    setup.detector.emissivityCorrectionSwitch = 0;
    EXPECT_EQ(at(0.5f, 100.0f), apparent);
}

TEST(ModuleRoutines, TemperatureTableStageOfVariant4)
{
    ModuleSetup setup;
    const float apparent = setup.forward(5000);
    setup.detector.emissivityCorrectionSwitch = 1;
    setup.curveSet.emissivity = 0.9f;
    setup.curveSet.reflectedTemperature = 20.0f;
    ModuleConversion variant4;
    variant4.variant = ModuleVariant::Variant4;
    const float object = setup.forward(5000, variant4);
    // Above the reflected temperature, removing the reflected part raises the temperature.
    EXPECT_GT(object, apparent + 1.0f);
    EXPECT_LT(object, apparent + 10.0f);
}

TEST(ModuleRoutines, TransmittanceStage)
{
    ModuleSetup setup;
    setup.detector.transmittanceCorrectionSwitch = 1;
    const float plain = setup.forward(5000);
    const std::pair<float, float> cases[] = {{0.5f, plain}, {1.0f, plain}, {0.8f, plain / 0.8f}, {0.4f, plain}};
    for (const auto& [transmittance, expected] : cases) {
        setup.curveSet.transmittance = transmittance;
        EXPECT_FLOAT_EQ(setup.forward(5000), expected) << transmittance;
    }
}

TEST(ModuleRoutines, LensSlopeOfEachVariant)
{
    ModuleDetectorRecord estimating;
    estimating.initialHighLensCorrection = -200.0f;
    estimating.initialLowLensCorrection = -850.0f;
    estimating.highLensCorrection = 85000.0f;
    estimating.lowLensCorrection = 20000.0f;
    estimating.currentLensTemperature = 31.0f;
    estimating.lastLensTemperature = 30.0f;
    estimating.lastShutterValue = 1000;

    struct Case {
        ModuleVariant variant;
        ModuleGain gain;
        int16_t currentShutterValue; // the estimate is currentShutterValue - 1000 per degree
        int32_t nucSwitch;
        int32_t nucStatus;
        float expected;
        const char* what;
    };
    const Case cases[] = {
        {ModuleVariant::Variant1, ModuleGain::High, 700, 0, 0, -200.0f, "variant 1: nominal"},
        {ModuleVariant::Variant2, ModuleGain::High, 700, 0, 0, -300.0f, "estimate inside the bounds"},
        {ModuleVariant::Variant2, ModuleGain::High, 100, 0, 0, -400.0f, "clamped at twice the nominal"},
        {ModuleVariant::Variant2, ModuleGain::High, 980, 0, 0, -100.0f, "clamped at half the nominal"},
        {ModuleVariant::Variant2, ModuleGain::Low, 0, 1, 0, -850.0f, "switch on: nominal"},
        {ModuleVariant::Variant3, ModuleGain::High, 700, 1, 0, -300.0f, "variant 3 ignores the switch"},
        {ModuleVariant::Variant4, ModuleGain::High, 600, 0, 0, -300.0f, "variant 4 clamps at 1.5 times"},
        {ModuleVariant::Variant4, ModuleGain::High, 980, 1, 0, 0.2f * -200 + 0.8f * -100.0f, "small step smooths 0.2"},
        {ModuleVariant::Variant4, ModuleGain::High, 700, 1, 0, 0.4f * -200 + 0.6f * -300.0f, "large step smooths 0.4"},
        {ModuleVariant::Variant4, ModuleGain::Low, 900, 1, 0, 0.2f * -850 + 0.8f * -425.0f, "low gain: 100 is small"},
        {ModuleVariant::Variant4, ModuleGain::High, 700, 1, 1, -300.0f, "already smoothed"},
    };
    for (const Case& c : cases) {
        ModuleDetectorRecord detector = estimating;
        detector.currentShutterValue = c.currentShutterValue;
        detector.nucShutterSwitch = c.nucSwitch;
        detector.nucShutterStatus = c.nucStatus;
        EXPECT_FLOAT_EQ(moduleLensSlope(c.variant, c.gain, detector), c.expected) << c.what;
    }

    // No estimate (lens temperatures 0.05 apart, or no last shutter value): the loaded slope.
    ModuleDetectorRecord close = estimating;
    close.currentLensTemperature = 30.05f;
    EXPECT_EQ(moduleLensSlope(ModuleVariant::Variant3, ModuleGain::High, close), 85000.0f);
    ModuleDetectorRecord noReading = estimating;
    noReading.lastShutterValue = 0;
    EXPECT_EQ(moduleLensSlope(ModuleVariant::Variant2, ModuleGain::Low, noReading), 20000.0f);
}

// Lens and shutter corrections on, a reference entry inside the curve, unit gains. The loaded and
// nominal lens slopes differ, so every variant's slope shows.
ModuleSetup correctedSetup()
{
    ModuleSetup setup;
    setup.detector.lensCorrectionSwitch = 1;
    setup.detector.realTimeLensTemperature = 31.0f;
    setup.detector.currentLensTemperature = 30.0f;
    setup.detector.lowLensCorrection = -50.0f;
    setup.detector.initialLowLensCorrection = -30.0f;
    setup.detector.shutterCorrectionSwitch = 1;
    setup.detector.realTimeShutterTemperature = 40.0f;
    setup.detector.originalShutterTemperature = 35.0f;
    setup.detector.lowShutterCorrectionCoefficient = 12.0f;
    setup.detector.currentShutterTemperature = 30.0f;
    return setup;
}

TEST(ModuleRoutines, CorrectionsShiftTheRawValue)
{
    ModuleSetup setup = correctedSetup();
    ModuleConversion conversion;
    conversion.lensSlope = -50.0f;
    // raw + 50 (lens) + 60 (shutter) + curve entry 100 (reference 30 degrees) on curve 2.
    EXPECT_FLOAT_EQ(setup.forward(5000, conversion), curveTemperature(2, 5000 + 50 + 60 + 1200));
}

TEST(ModuleRoutines, ForwardThenInverseReturnsWithinOneCurveStep)
{
    ModuleSetup setup = correctedSetup();
    // Inverse 2 places the curves by the current shutter temperature, which variant 3's forward
    // does not; with both temperatures equal every variant returns.
    setup.detector.currentShutterTemperature = setup.detector.realTimeShutterTemperature;
    for (const ModuleVariant variant :
         {ModuleVariant::Variant1, ModuleVariant::Variant2, ModuleVariant::Variant3, ModuleVariant::Variant4}) {
        ModuleConversion conversion;
        conversion.variant = variant;
        conversion.lensSlope = moduleLensSlope(variant, conversion.gain, setup.detector);
        for (int16_t raw = 0; raw < 7500; raw += 97) { // inside the curve after the corrections
            const float temperature = setup.forward(raw, conversion);
            const int32_t back = setup.inverse(temperature, conversion);
            // One entry (0.1 degree) is 10 raw units.
            EXPECT_LE(std::abs(back - raw), 10) << static_cast<int>(variant) << " raw " << raw;
        }
    }
}

TEST(ModuleRoutines, InverseOutsideTheCurveReads16383)
{
    ModuleSetup setup;
    // 200 degrees lies beyond every curve: (16383 - 0) / 1 on curve 2.
    EXPECT_EQ(setup.inverse(200.0f), 16383);
    // Below the start the index wraps to 16 bits, beyond the curve too.
    EXPECT_EQ(setup.inverse(10.0f), 16383);
    EXPECT_EQ(setup.inverse(std::nanf("")), kInvalidRaw);
}

TEST(ModuleRoutines, Variant1InverseUndoesEmissivityAndTransmittance)
{
    ModuleSetup setup;
    setup.detector.emissivityCorrectionSwitch = 1;
    setup.detector.transmittanceCorrectionSwitch = 1;
    setup.curveSet.emissivity = 0.95f;
    setup.curveSet.reflectedTemperature = 25.0f;
    setup.curveSet.transmittance = 0.8f;
    ModuleConversion variant1;
    variant1.variant = ModuleVariant::Variant1;
    const float object = setup.forward(5000, variant1);
    EXPECT_LE(std::abs(setup.inverse(object, variant1) - 5000), 10);
    // Inverse 2 works on the curves alone, so it lands elsewhere.
    EXPECT_GT(std::abs(setup.inverse(object, ModuleConversion{}) - 5000), 100);
}

TEST(ModuleRoutines, BinarySearchEqualsTheWalkOnRandomCurves)
{
    std::mt19937 random(20240521);
    for (int round = 0; round < 200; ++round) {
        std::vector<uint16_t> values(1 + random() % 300);
        for (uint16_t& value : values)
            value = static_cast<uint16_t>(random() % 2000);
        std::sort(values.begin(), values.end());
        const auto length = static_cast<int32_t>(values.size());
        const ModuleCurve sorted{values.data(), length, true};
        const ModuleCurve walked{values.data(), length, false};
        for (int probe = 0; probe < 20; ++probe) {
            const int32_t t = static_cast<int32_t>(random() % 2100) - 50;
            ASSERT_EQ(firstEntryAbove(sorted, t), firstEntryAbove(walked, t)) << round << " " << t;
        }
    }
}

TEST(ModuleRoutines, CurveBlockChecksMonotonyPerCurve)
{
    ModuleSetup setup(50);
    setup.entry(1, 10) = 0; // curve 1 dips
    const ModuleCurveBlock block = setup.block();
    EXPECT_TRUE(block.curve(0).isNonDecreasing);
    EXPECT_FALSE(block.curve(1).isNonDecreasing);
    EXPECT_EQ(block.length(), 50);
    // Three values are not four curves.
    EXPECT_FALSE(ModuleCurveBlock(setup.curves.data(), 3).isUsable());
    EXPECT_FALSE(ModuleCurveBlock(nullptr, 400).isUsable());
}

TEST(ModuleRoutines, ZeroRangeSpanIsNoTemperature)
{
    ModuleSetup setup;
    setup.curveSet.rangeCount = 3;
    setup.detector.focusGear = 1;
    setup.curveSet.rangeTemperatures[0] = 30.0f;
    setup.curveSet.rangeTemperatures[1] = 30.0f;
    setup.detector.realTimeFocusTemperature = 30.0f;
    EXPECT_EQ(setup.forward(5000), kInvalidTemperature);
    EXPECT_EQ(setup.inverse(50.0f), kInvalidRaw);
}

} // namespace
} // namespace calorix::thermo
