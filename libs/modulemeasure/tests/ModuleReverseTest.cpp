// Temperature to raw value.

#include "ModuleFamilies.h"
#include "ModuleFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace calorix::modulemeasure {
namespace {

using testing::configOf;
using testing::ConfigValues;
using testing::CurveFixture;
using testing::identityCurves;
using testing::plainEnv;

// An unknown family wins over a missing curve: the null block with family 7 still answers 7, while
// the same block with family 0 answers ModuleInvalidRaw.
TEST(ModuleReverse, UnknownFamilyReturnsItsTypeAndMissingInputsTheInvalidRaw)
{
    const CurveFixture curves = identityCurves(100);
    const ModuleEnvParams env = plainEnv();
    const ModuleParamConfig config = configOf({});
    const auto reverse = [&](float temperature, const CurveBlock& block, int family) {
        return moduleRawValue(temperature, block, MeasuringRange::High, env, config, family);
    };
    EXPECT_EQ(reverse(5.0f, curves.block(), 7), 7);
    EXPECT_EQ(reverse(5.0f, curves.block(), -3), -3);
    // The family goes back as a 16-bit value, so one that does not fit wraps: 70000 - 65536 =
    // 4464.
    EXPECT_EQ(reverse(5.0f, curves.block(), 70000), static_cast<int16_t>(70000 - 65536));
    EXPECT_EQ(reverse(5.0f, {nullptr, 100}, 7), 7);
    EXPECT_EQ(reverse(5.0f, {nullptr, 100}, 0), ModuleInvalidRaw);
    // A length of 0 counts as a missing curve even with a valid pointer.
    EXPECT_EQ(reverse(5.0f, {curves.values.data(), 0}, 1), ModuleInvalidRaw);
    EXPECT_EQ(reverse(std::numeric_limits<float>::quiet_NaN(), curves.block(), 2), ModuleInvalidRaw);
}

// With a table start of 0 and ten entries a degree, the segment covers entries 0 to 99. 10.0 asks
// for entry 100, one past the last, so it pins the boundary. -1.0 gives -10, which wraps to 65526
// and so lands beyond the end, not below the start.
TEST(ModuleReverse, TemperatureBeyondTheSegmentReads16383)
{
    const CurveFixture curves = identityCurves(100);
    const ModuleEnvParams env = plainEnv();
    const ModuleParamConfig config = configOf({});
    for (const float temperature : {10.0f, 1000.0f, -1.0f}) // entries 100, 10000 and 65526 (16 bits)
        EXPECT_EQ(moduleRawValue(temperature, curves.block(), MeasuringRange::High, env, config, 0),
                  ModuleBeyondSegmentRaw)
            << temperature;
    // Entry 50 lies inside the segment and holds 50; reference entry 0 and gain 1 leave it
    // unchanged.
    EXPECT_EQ(moduleRawValue(5.0f, curves.block(), MeasuringRange::High, env, config, 0), 50);
}

// Both switches stay on for the whole test, so equal answers in families 1 to 3 mean that
// emissivity is ignored there, not that its step is switched off.
TEST(ModuleReverse, OnlyFamilyZeroUndoesEmissivityAndTransmittance)
{
    const CurveFixture curves = identityCurves();
    ModuleEnvParams env = plainEnv();
    env.bEmissCorrection = 1;
    env.bTranssCorrection = 1;
    ConfigValues values;
    values.reflectedTemp = 20.0f;
    values.transmittance = 0.9f;
    // Writes to the shared values, so the emissivity of the last call stays behind; the round trip
    // below sets its own first.
    const auto reverse = [&](float emissivity, int family) {
        values.emissivity = emissivity;
        return moduleRawValue(80.0f, curves.block(), MeasuringRange::High, env, configOf(values), family);
    };
    for (const int family : {1, 2, 3})
        EXPECT_EQ(reverse(0.5f, family), reverse(1.0f, family)) << family;
    EXPECT_NE(reverse(0.5f, 0), reverse(1.0f, 0));
    // Family 0's reverse inverts its forward emissivity and transmittance steps.
    values.emissivity = 0.95f;
    // Raw 600 reads (600 + 1) / 10 = 60.1 before the corrections, so the way back may end one
    // count off, hence the tolerance of 1.
    const float forward = moduleTemperature(600, curves.block(), env, configOf(values), 0, MeasuringRange::High);
    EXPECT_NEAR(moduleRawValue(forward, curves.block(), MeasuringRange::High, env, configOf(values), 0), 600, 1);
}

// Family 0 expects 680 / 2 = 340 and the others 920 / 2 = 460. Dividing the entry by the gain
// first would give family 0 500 - 300 - 50 + 30 = 180, so a gain other than 1 is needed to show
// the order.
TEST(ModuleReverse, CorrectionsAreUndoneBeforeTheGain)
{
    // Raw = (entry - reference entry, less the shutter term, plus the lens term) / gain.
    const CurveFixture curves = identityCurves();
    ModuleEnvParams env = plainEnv();
    env.fNearKf = 2.0f;
    env.bShutterCorrection = 1;
    env.bLensCorrection = 1;
    env.fRealTimeShutterTemp = 30.0f; // family 0: reference entry 300
    env.fCurrentShutterTemp = 10.0f;  // families 1 to 3: reference entry 100
    env.fOrinalShutterTemp = 20.0f;
    env.fHighShutterCorrCoff = 5.0f;
    env.fRealTimeLensTemp = 40.0f;
    env.fCurrentLensTemp = 30.0f;
    env.fInitHighLensCorrK = 3.0f; // family 0
    env.fHighLensCorrK = 7.0f;     // families 1 to 3: the current slope, no estimate
    env.fLastLensTemp = 25.0f;
    // A shutter step of 800 over a lens change of 5 would estimate a slope far from 7, so the lens
    // term of 7 x 10 = 70 shows that the reverse leaves these values out.
    env.sLastShutterValue = 100;
    env.sCurrentShutterValue = 900;
    const ModuleParamConfig config = configOf({});
    EXPECT_EQ(moduleRawValue(100.0f, curves.block(), MeasuringRange::High, env, config, 0), (1000 - 300 - 50 + 30) / 2);
    for (const int family : {1, 2, 3})
        EXPECT_EQ(moduleRawValue(100.0f, curves.block(), MeasuringRange::High, env, config, family),
                  (1000 - 100 - 50 + 70) / 2)
            << family;
}

TEST(ModuleReverse, ForwardThenReverseStaysWithinOneCurveStep)
{
    // One random rising curve in all four segments, gain 1, exact weights: each family's reverse
    // lands within the curve step around the raw value.
    std::mt19937 random(97);
    const int32_t length = 3000;
    std::vector<uint16_t> curve(static_cast<size_t>(length));
    uint16_t value = 1000;
    for (uint16_t& entry : curve) {
        // Steps of 1 to 3 keep the curve strictly rising and within 16 bits: at most 1000 + 3 x
        // 3000 = 10000.
        value = static_cast<uint16_t>(value + 1 + random() % 3);
        entry = value;
    }
    std::vector<uint16_t> block;
    for (int s = 0; s < 4; ++s)
        block.insert(block.end(), curve.begin(), curve.end());

    struct Weighting {
        std::vector<float> focus;
        uint8_t gear;
        float focusTemp;
        float distance;
    };
    // The weights are multiples of 0.25, which binary floats hold exactly: 32.5 between 30 and 40
    // gives 0.25, as does 1.5 between 1 and 3.
    const Weighting weightings[] = {
        {{30, 40}, 1, 32.5f, 1.5f}, {{30, 40}, 0, 0.0f, 2.0f}, {{30, 40}, 2, 0.0f, 0.5f}, {{30, 40}, 1, 35.0f, 3.0f}};
    // The same remainder picks the weighting and the family, so each family keeps one weighting:
    // family 1, for example, runs with gear 0.
    for (int round = 0; round < 400; ++round) {
        const Weighting& w = weightings[round % 4];
        ModuleEnvParams env = plainEnv();
        env.bDistanceCompensate = 1;
        env.ucFocusGear = w.gear;
        env.fRealTimeFocusTemp = w.focusTemp;
        env.fRealDistance = w.distance;
        env.fNearB = env.fFarB = 1.5f;
        env.fRealTimeShutterTemp = env.fCurrentShutterTemp = -15.0f; // reference entry 50
        ConfigValues values;
        values.focusTemps = w.focus;
        values.tableStartTemp = -20.0f;
        const ModuleParamConfig config = configOf(values);
        const int family = round % 4;
        const auto raw = static_cast<int16_t>(random() % 5000);
        const int32_t shifted = raw + curve[50];
        // From the last entry upwards the forward step answers the segment's length whatever the
        // raw value, so there is nothing to recover.
        if (shifted >= curve.back())
            continue;
        const CurveBlock curves{block.data(), length};
        const float temperature =
            moduleTemperature(static_cast<uint16_t>(raw), curves, env, config, family, MeasuringRange::High);
        const int16_t back = moduleRawValue(temperature, curves, MeasuringRange::High, env, config, family);
        // First entry above the shifted value. The skip above guarantees that one exists, so
        // reading it is valid.
        const auto above = std::upper_bound(curve.begin(), curve.end(), static_cast<uint16_t>(shifted));
        const int step = above == curve.begin() ? 1 : *above - *(above - 1);
        EXPECT_LE(std::abs(back - raw), step) << "raw " << raw << " family " << family << " round " << round;
    }
}

} // namespace
} // namespace calorix::modulemeasure
