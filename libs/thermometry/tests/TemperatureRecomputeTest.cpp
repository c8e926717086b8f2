#include "calorix/thermo/TemperatureRecompute.h"

#include "calorix/thermo/CurveTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace calorix::thermo {
namespace {

bool hasSameBits(float left, float right)
{
    return std::memcmp(&left, &right, sizeof left) == 0;
}

TEST(TemperatureRecompute, UnchangedParametersReturnTheTemperatureExactly)
{
    for (const float temperature : {36.65f, -60.0f, 1234.5f}) {
        for (const float reflected : {-40.0f, 20.0f, 300.0f}) {
            EXPECT_TRUE(hasSameBits(moduleTemperatureForNewParams(temperature, 0.93f, 0.93f, 2.5f, 2.5f, reflected, 1),
                                    temperature))
                << temperature << " " << reflected;
        }
    }
}

TEST(TemperatureRecompute, NewEmissivityZeroGivesTheTableTop)
{
    for (const int set : {0, 1})
        EXPECT_EQ(moduleTemperatureForNewParams(60.0f, 0.95f, 0.0f, 2.0f, 2.0f, 20.0f, set), 850.0f);
}

TEST(TemperatureRecompute, HighNewEmissivityKeepsTheDistanceResultToTenths)
{
    // e1 = 0.99 removes no reflected radiation: the result is the distance-corrected apparent
    // temperature cut to tenths. e0 = 0.99 mixes one per cent of reflected radiation in.
    for (const float oldEmissivity : {0.95f, 0.99f}) {
        const float temperature = 80.0f;
        const float reflected = 20.0f;
        const uint16_t r = t2ReflectedIndex(200);
        const float apparent =
            static_cast<float>(emissivityBlendT2(800, r, static_cast<int>(oldEmissivity * 100.0f))) / 10.0f;
        const float moved = applyFixedDistanceModel(removeFixedDistanceModel(apparent, 1, 1.0f), 6.0f, 1);
        const float result = moduleTemperatureForNewParams(temperature, oldEmissivity, 0.99f, 1.0f, 6.0f, reflected, 1);
        EXPECT_FLOAT_EQ(result, std::trunc(moved * 10.0f) / 10.0f) << oldEmissivity;
        if (oldEmissivity == 0.99f) {
            EXPECT_LT(apparent, temperature); // the reflected part pulls towards 20 degrees
        }
    }
}

TEST(TemperatureRecompute, LowerEmissivityRaisesAWarmObject)
{
    const float same = moduleTemperatureForNewParams(60.0f, 0.95f, 0.95f + 1e-7f, 2.0f, 2.0f, 20.0f, 1);
    const float lower = moduleTemperatureForNewParams(60.0f, 0.95f, 0.80f, 2.0f, 2.0f, 20.0f, 1);
    // Both blends round to the table, about two tenths a step here.
    EXPECT_NEAR(same, 60.0f, 0.5f);
    EXPECT_GT(lower, 63.0f);
    EXPECT_LT(lower, 75.0f);
}

TEST(TemperatureRecompute, DistanceModelOfBothSets)
{
    // Hand-computed at 5 m: set 1 c2 = 6.9156582e-5, c1 = 1.0827459, c0 = -0.6377665;
    // set 2 c2 = -5.4884605e-5, c1 = 1.1009546, c0 = -1.6409919.
    EXPECT_NEAR(applyFixedDistanceModel(100.0f, 5.0f, 1), 108.32839f, 1e-3f);
    EXPECT_NEAR(applyFixedDistanceModel(100.0f, 5.0f, 0), 107.90562f, 1e-3f);
    for (const int set : {0, 1}) {
        // The reference distance is the identity both ways.
        EXPECT_EQ(applyFixedDistanceModel(123.4f, 1.5f, set), 123.4f);
        EXPECT_EQ(removeFixedDistanceModel(123.4f, set, 1.5f), 123.4f);
        for (const float distance : {0.5f, 3.0f, 10.0f}) {
            for (const float temperature : {-20.0f, 36.6f, 400.0f}) {
                EXPECT_NEAR(
                    removeFixedDistanceModel(applyFixedDistanceModel(temperature, distance, set), set, distance),
                    temperature, 2e-3f * std::max(1.0f, std::fabs(temperature)))
                    << set << " " << distance << " " << temperature;
            }
        }
    }
}

TEST(TemperatureRecompute, T2SearchesAndBlends)
{
    EXPECT_EQ(t2ReflectedIndex(8500), 16383);
    EXPECT_EQ(t2ReflectedIndex(9000), 16383);
    EXPECT_EQ(t2ReflectedIndex(-450), 0);
    EXPECT_EQ(T2[t2ReflectedIndex(T2[5000])], T2[5000]);
    EXPECT_EQ(t2FractionalIndex(8500), 16383.0f);
    // Between two entries the fractional index lies between their indices.
    int gap = 1900;
    while (T2[gap + 1] - T2[gap] < 2)
        ++gap;
    const float between = t2FractionalIndex(T2[gap] + 1);
    EXPECT_GT(between, static_cast<float>(gap));
    EXPECT_LT(between, static_cast<float>(gap + 1));

    // Full emissivity: the blend only rounds to the table.
    EXPECT_NEAR(emissivityBlendT2(600, t2ReflectedIndex(200), 100), 600, 1);
    // The unblend's limits, then a round trip through both blends.
    EXPECT_EQ(emissivityUnblendT2(600, 0, 0), 8500.0f);
    EXPECT_EQ(emissivityUnblendT2(600, 99, 0), 600.0f);
    const uint16_t r = t2ReflectedIndex(250);
    for (const int t : {-300, 0, 600, 3000, 8000})
        EXPECT_NEAR(emissivityUnblendT2(emissivityBlendT2(t, r, 85), 85, r), t, 3) << t;
}

TEST(TemperatureRecompute, NanInputsStayInsideTheTable)
{
    const float nan = std::nanf("");
    const float results[] = {
        moduleTemperatureForNewParams(nan, 0.9f, 0.8f, 2.0f, 3.0f, 20.0f, 1),
        moduleTemperatureForNewParams(50.0f, nan, 0.8f, 2.0f, 3.0f, nan, 0),
        moduleTemperatureForNewParams(50.0f, 0.9f, 0.8f, nan, 3.0f, 20.0f, 1),
        moduleTemperatureForNewParams(1e30f, 1e30f, 0.5f, 1e30f, -1e30f, 1e30f, 0),
    };
    for (const float result : results) {
        EXPECT_GE(result, -45.0f);
        EXPECT_LE(result, 850.0f);
    }
}

} // namespace
} // namespace calorix::thermo
