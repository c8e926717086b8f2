// Raw value to temperature: the segment step, the weights, the emissivity and transmittance steps
// and the lens slopes of the four families.

#include "ModuleFamilies.h"
#include "ModuleFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calorix::modulemeasure {
namespace {

using testing::configOf;
using testing::ConfigValues;
using testing::CurveFixture;
using testing::identityCurves;
using testing::plainEnv;

// A small block worked by hand: eight entries a segment, start 20.0, near gain 1 and offset 0,
// far gain 2 and offset 1.0; focus 32.5 between 30 and 40 (weights 0.25 upper, 0.75 lower),
// distance 1.5 between 1 and 3 (weights 0.75 near, 0.25 far). Raw 12.
struct HandWorked {
    CurveFixture curves{8, {100, 200, 300, 400}, {10, 10, 5, 5}};
    ModuleEnvParams env = plainEnv();
    ConfigValues values;

    HandWorked()
    {
        env.fFarKf = 2.0f;
        env.fFarB = 1.0f;
        env.ucFocusGear = 1;
        env.fRealTimeFocusTemp = 32.5f;
        env.fRealDistance = 1.5f;
        env.bDistanceCompensate = 1;
        env.fRealTimeShutterTemp = 20.5f; // reference entry 5 (families 0 and 3)
        env.fCurrentShutterTemp = 20.25f; // reference entry 2 (families 1 and 2)
        values.focusTemps = {30.0f, 40.0f};
        values.tableStartTemp = 20.0f;
    }

    float temperature(int family, MeasuringRange range = MeasuringRange::High) const
    {
        return moduleTemperature(12, curves.block(), env, configOf(values), family, range);
    }
};

TEST(ModuleTemperature, HandWorkedBlockForEachFamily)
{
    // Reference entry 5: segment values 162 -> entry 7, 274 -> beyond (8), 337 -> beyond, 449 ->
    // beyond: 20.7, 21.8, 20.8, 21.8. Near 0.25 x 20.8 + 0.75 x 20.7, far 21.8.
    const float realTimeReference = 0.25f * 21.8f + 0.75f * (0.25f * 20.8f + 0.75f * 20.7f);
    // Reference entry 2: 132 -> 4, 244 -> 5, 322 -> 5, 434 -> 7: 20.4, 21.5, 20.5, 21.7.
    const float currentReference = 0.25f * (0.25f * 21.7f + 0.75f * 21.5f) + 0.75f * (0.25f * 20.5f + 0.75f * 20.4f);
    const HandWorked fixture;
    EXPECT_NEAR(fixture.temperature(0), realTimeReference, 1e-5);
    EXPECT_NEAR(fixture.temperature(1), currentReference, 1e-5);
    EXPECT_NEAR(fixture.temperature(2), currentReference, 1e-5);
    EXPECT_NEAR(fixture.temperature(3), realTimeReference, 1e-5);
    EXPECT_NEAR(fixture.temperature(0, MeasuringRange::Low), realTimeReference, 1e-5);
}

TEST(ModuleTemperature, GearChoosesSegmentsAndWeights)
{
    // Family 0 segment temperatures of the hand-worked block: 20.7, 21.8, 20.8, 21.8.
    const struct Case {
        const char* name;
        int gear;
        std::vector<float> focus;
        int32_t compensation;
        float distance;
        float expected;
        int garbageSegment; // -1: none
    } cases[] = {
        {"gear 0 runs segments 2 and 3 only", 0, {30, 40}, 1, 1.5f, 0.25f * 21.8f + 0.75f * 20.8f, 0},
        {"gear 0 ignores segment 1", 0, {30, 40}, 1, 1.5f, 0.25f * 21.8f + 0.75f * 20.8f, 1},
        {"gear = count runs segments 0 and 1 only", 2, {30, 40}, 1, 1.5f, 0.25f * 21.8f + 0.75f * 20.7f, 2},
        {"gear above count counts as count", 7, {30, 40}, 1, 1.5f, 0.25f * 21.8f + 0.75f * 20.7f, 3},
        {"equal focus temperatures weigh both halves alike",
         1,
         {30, 30},
         1,
         1.5f,
         0.25f * 21.8f + 0.75f * (0.5f * 20.8f + 0.5f * 20.7f),
         -1},
        {"compensation off uses the near segments", 1, {30, 40}, 0, 1.5f, 0.25f * 20.8f + 0.75f * 20.7f, -1},
        {"compensation other than 1 uses the near segments", 1, {30, 40}, 2, 2.9f, 0.25f * 20.8f + 0.75f * 20.7f, -1},
        {"at the near distance", 1, {30, 40}, 1, 1.0f, 0.25f * 20.8f + 0.75f * 20.7f, -1},
        {"at the far distance", 1, {30, 40}, 1, 3.0f, 21.8f, -1},
        {"beyond the far distance", 1, {30, 40}, 1, 50.0f, 21.8f, -1},
    };
    for (const Case& c : cases) {
        HandWorked fixture;
        fixture.env.ucFocusGear = static_cast<uint8_t>(c.gear);
        fixture.values.focusTemps = c.focus;
        fixture.env.bDistanceCompensate = c.compensation;
        fixture.env.fRealDistance = c.distance;
        const float valid = fixture.temperature(0);
        EXPECT_NEAR(valid, c.expected, 1e-5) << c.name;
        if (c.garbageSegment >= 0) {
            uint16_t* segment = fixture.curves.segment(c.garbageSegment);
            for (int i = 0; i < 8; ++i)
                segment[i] = static_cast<uint16_t>(60000 - 7919 * i);
            EXPECT_EQ(fixture.temperature(0), valid) << c.name;
        }
    }
}

// A segment step answers (corrected raw + 1) / 10 on the identity curves.
struct IdentityFixture {
    CurveFixture curves = identityCurves();
    ModuleEnvParams env = plainEnv();
    ConfigValues values;

    float temperature(int16_t raw, int family, MeasuringRange range = MeasuringRange::High) const
    {
        return moduleTemperature(static_cast<uint16_t>(raw), curves.block(), env, configOf(values), family, range);
    }
};

TEST(ModuleTemperature, SegmentStepPositions)
{
    IdentityFixture fixture;
    EXPECT_FLOAT_EQ(fixture.temperature(599, 0), 60.0f);
    // Below the first entry: position 0; at or above the last: the segment's length.
    EXPECT_EQ(fixture.temperature(-5, 0), 0.0f);
    EXPECT_FLOAT_EQ(fixture.temperature(3999, 0), 400.0f);
    EXPECT_FLOAT_EQ(fixture.temperature(30000, 0), 400.0f);
    // Start and offset are added in double: 0.1 + 1234 / 10 + 0.2 rounds once.
    fixture.values.tableStartTemp = 0.1f;
    fixture.env.fNearB = 0.2f;
    EXPECT_EQ(fixture.temperature(1233, 0),
              static_cast<float>(static_cast<double>(0.1f) + 123.4 + static_cast<double>(0.2f)));
}

TEST(ModuleTemperature, ShutterCorrectionAndReferencePerFamily)
{
    // The shutter correction of every family moves the raw value by (real-time - calibration)
    // shutter temperature x coefficient; families 0 and 3 also take the real-time shutter
    // temperature as the curve reference (entry 300 here), families 1 and 2 the current one (0).
    IdentityFixture fixture;
    fixture.env.bShutterCorrection = 1;
    fixture.env.fRealTimeShutterTemp = 30.0f;
    fixture.env.fOrinalShutterTemp = 20.0f;
    fixture.env.fHighShutterCorrCoff = 5.0f;
    fixture.env.fLowShutterCorrCoff = 2.0f;
    EXPECT_FLOAT_EQ(fixture.temperature(1000, 0), (1000 + 50 + 300 + 1) / 10.0f);
    EXPECT_FLOAT_EQ(fixture.temperature(1000, 3), (1000 + 50 + 300 + 1) / 10.0f);
    EXPECT_FLOAT_EQ(fixture.temperature(1000, 1), (1000 + 50 + 1) / 10.0f);
    EXPECT_FLOAT_EQ(fixture.temperature(1000, 2), (1000 + 50 + 1) / 10.0f);
    EXPECT_FLOAT_EQ(fixture.temperature(1000, 1, MeasuringRange::Low), (1000 + 20 + 1) / 10.0f);
    // The lens-corrected value is taken as 16 bits before the gain: 32760 + 30 wraps below the curve.
    fixture.env.bShutterCorrection = 0;
    fixture.env.bLensCorrection = 1;
    fixture.env.fRealTimeLensTemp = -10.0f;
    fixture.env.fInitHighLensCorrK = 3.0f;
    EXPECT_EQ(fixture.temperature(32760, 0), 0.0f);
}

// Lens slope seen through the temperature: raw 1000 less 100 x slope (lens 100 degrees above the
// later shutter event), on the identity curves.
float temperatureForSlope(float slope)
{
    return (std::trunc(1000.0f - 100.0f * slope) + 1.0f) / 10.0f;
}

struct SlopeCase {
    const char* name;
    int family;
    int32_t nucShutter;
    int32_t status;
    int16_t shutterStep; // current - last shutter value over a lens change of 5
    float lastLens;      // 0: no estimate
    MeasuringRange range;
    int gear; // 1 of 2 with the focus at the upper temperature: segment 2 runs third
    float expectedSlope;
};

TEST(ModuleTemperature, LensSlopesOfTheFamilies)
{
    constexpr auto High = MeasuringRange::High;
    constexpr auto Low = MeasuringRange::Low;
    // Calibrated slopes 4 (high) and 2 (low), current ones 3 and 1; a shutter step of 30 over a lens
    // change of 5 estimates 6.
    const SlopeCase cases[] = {
        {"family 0 keeps the calibrated slope", 0, 0, 0, 30, 25, High, 0, 4.0f},
        {"family 1 takes the estimate", 1, 0, 0, 30, 25, High, 0, 6.0f},
        {"family 1 with NUC takes the calibrated slope", 1, 1, 0, 30, 25, High, 0, 4.0f},
        {"family 3 ignores NUC", 3, 1, 0, 30, 25, High, 0, 6.0f},
        {"family 1 clamps at twice the calibrated slope", 1, 0, 0, 60, 25, High, 0, 8.0f},
        {"family 3 clamps at half the calibrated slope", 3, 0, 0, 5, 25, High, 0, 2.0f},
        {"family 1 without an estimate keeps the current slope", 1, 0, 0, 30, 0, High, 0, 3.0f},
        {"family 1 low range", 1, 0, 0, 30, 25, Low, 0, 4.0f},
        {"family 2 without NUC takes the estimate", 2, 0, 0, 30, 25, High, 0, 6.0f},
        {"family 2 clamps at 1.5 times", 2, 0, 0, 60, 25, High, 0, 6.0f},
        {"family 2 smoothed status needs no smoothing", 2, 1, 1, 30, 25, High, 0, 6.0f},
        {"family 2 smooths a small step 0.2 / 0.8", 2, 1, 0, 30, 25, High, 0, 0.2f * 4.0f + 0.8f * 6.0f},
        {"family 2 smooths a large step 0.4 / 0.6", 2, 1, 0, 60, 25, High, 0, 0.4f * 4.0f + 0.6f * 6.0f},
        {"family 2 low range counts 60 as small", 2, 1, 0, 60, 25, Low, 0, 0.2f * 2.0f + 0.8f * 3.0f},
        {"family 2 smooths the current slope without an estimate", 2, 1, 0, 30, 0, High, 0, 0.2f * 4.0f + 0.8f * 3.0f},
        // Segment 2 runs after segments 0 and 1: the estimate again, not smoothed a second time.
        {"family 2 smooths in the first step only", 2, 1, 0, 30, 25, High, 1, 6.0f},
        {"family 2 later steps keep the smoothed slope", 2, 1, 0, 30, 0, High, 1, 0.2f * 4.0f + 0.8f * 3.0f},
    };
    for (const SlopeCase& c : cases) {
        IdentityFixture fixture;
        ModuleEnvParams& env = fixture.env;
        env.bLensCorrection = 1;
        env.fRealTimeLensTemp = 130.0f;
        env.fCurrentLensTemp = 30.0f;
        env.fLastLensTemp = c.lastLens;
        env.sLastShutterValue = 100;
        env.sCurrentShutterValue = static_cast<int16_t>(100 + c.shutterStep);
        env.bNUCShutter = c.nucShutter;
        env.nucshutter_status = c.status;
        env.fInitHighLensCorrK = 4.0f;
        env.fInitLowLensCorrK = 2.0f;
        env.fHighLensCorrK = 3.0f;
        env.fLowLensCorrK = 1.0f;
        env.ucFocusGear = static_cast<uint8_t>(c.gear);
        fixture.values.focusTemps = {30.0f, 40.0f};
        env.fRealTimeFocusTemp = 40.0f;
        EXPECT_NEAR(fixture.temperature(1000, c.family, c.range), temperatureForSlope(c.expectedSlope), 0.15) << c.name;
    }
}

TEST(ModuleTemperature, EmissivityStep)
{
    const auto polynomial = [](double t, float emissivity) {
        const double e = emissivity;
        return static_cast<float>((1.744737 - 0.750542 * e) * t + (0.0001988507 * e - 0.0001762534) * t * t +
                                  (4.750041 - 4.247635 * e));
    };
    IdentityFixture fixture; // raw 599: 60.0 before the step
    fixture.env.bEmissCorrection = 1;
    fixture.values.reflectedTemp = 20.0f;
    const auto at = [&](float emissivity, int family) {
        fixture.values.emissivity = emissivity;
        return fixture.temperature(599, family);
    };
    for (const int family : {0, 1, 2, 3}) {
        EXPECT_EQ(at(0.99f, family), 60.0f) << family;
        // Compared in double: 0.98 as a float lies above 0.98.
        EXPECT_EQ(at(0.98f, family), 60.0f) << family;
    }
    for (const int family : {0, 1, 3}) {
        EXPECT_EQ(at(0.95f, family), polynomial(60.0, 0.95f) - (1.0f - 0.95f) / 0.95f * 20.0f) << family;
        EXPECT_EQ(at(0.85f, family), polynomial(60.0, 0.85f)) << family;
    }
    // Family 2 unblends on T1: a colder background makes the object hotter than it appears, one at
    // the apparent temperature leaves it (up to the table's resolution); an emissivity that
    // truncates to 0 gives the table's top.
    EXPECT_GT(at(0.95f, 2), 60.5f);
    fixture.values.reflectedTemp = 60.0f;
    EXPECT_NEAR(at(0.95f, 2), 60.0f, 0.2f);
    EXPECT_EQ(at(0.005f, 2), 2100.0f);
    // The switch off: no step whatever the emissivity.
    fixture.env.bEmissCorrection = 0;
    EXPECT_EQ(at(0.5f, 0), 60.0f);
}

TEST(ModuleTemperature, TransmittanceStepOnlyStrictlyBetweenHalfAndOne)
{
    IdentityFixture fixture;
    fixture.env.bTranssCorrection = 1;
    const struct {
        float transmittance;
        float expected;
    } cases[] = {{0.5f, 60.0f}, {1.0f, 60.0f}, {0.8f, 60.0f / 0.8f}, {0.3f, 60.0f}};
    for (const auto& c : cases) {
        fixture.values.transmittance = c.transmittance;
        for (const int family : {0, 1, 2, 3})
            EXPECT_EQ(fixture.temperature(599, family), c.expected) << c.transmittance << " family " << family;
    }
    fixture.env.bTranssCorrection = 0;
    fixture.values.transmittance = 0.8f;
    EXPECT_EQ(fixture.temperature(599, 0), 60.0f);
}

TEST(ModuleTemperature, UnknownFamilyOrMissingCurveIsNoNumber)
{
    IdentityFixture fixture;
    EXPECT_TRUE(std::isnan(fixture.temperature(599, 4)));
    EXPECT_TRUE(std::isnan(fixture.temperature(599, -1)));
    const ModuleParamConfig config = configOf(fixture.values);
    EXPECT_TRUE(std::isnan(moduleTemperature(599, {nullptr, 10}, fixture.env, config, 0, MeasuringRange::High)));
    EXPECT_TRUE(std::isnan(
        moduleTemperature(599, {fixture.curves.values.data(), 0}, fixture.env, config, 0, MeasuringRange::High)));
}

} // namespace
} // namespace calorix::modulemeasure
