// 8-bit mapping of temperature frames: group A, group M and the kelvin method.

#include "TemperatureMapping.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/Y16Stages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace calorix::modulemeasure {
namespace {

struct Mapped {
    std::vector<uint8_t> gray;
    float maxTemp;
    float minTemp;
};

enum class Method { GroupA, GroupM, Kelvin };

Mapped mapWith(Method method, const std::vector<float>& temperatures, int width, bool isAutomatic, float maxTemp = 0.0f,
               float minTemp = 0.0f, float rangeMaxTemp = 250.0f)
{
    Mapped mapped{std::vector<uint8_t>(temperatures.size(), 0xEE), maxTemp, minTemp};
    const TemperatureFrame frame{temperatures.data(), width, static_cast<int32_t>(temperatures.size()) / width};
    const TemperatureLimits limits{&mapped.maxTemp, &mapped.minTemp, isAutomatic};
    switch (method) {
    case Method::GroupA:
        mapGroupA(frame, mapped.gray.data(), limits);
        break;
    case Method::GroupM:
        mapGroupM(rangeMaxTemp, frame, mapped.gray.data(), limits);
        break;
    case Method::Kelvin:
        mapByKelvin(frame, mapped.gray.data(), limits);
        break;
    }
    return mapped;
}

std::vector<float> flat(float temperature, size_t count = 256)
{
    return std::vector<float>(count, temperature);
}

std::vector<float> ramp(float from, float to, size_t count = 256)
{
    std::vector<float> values(count);
    for (size_t i = 0; i < count; ++i)
        values[i] = from + (to - from) * static_cast<float>(i) / static_cast<float>(count - 1);
    return values;
}

bool isAll(const std::vector<uint8_t>& gray, uint8_t value)
{
    return std::all_of(gray.begin(), gray.end(), [value](uint8_t g) { return g == value; });
}

TEST(GroupAMapping, ImpulsePinsTheGaussian)
{
    const std::vector<int32_t>& kernel = groupAGaussianKernel();
    EXPECT_EQ(kernel, (std::vector<int32_t>{49, 351, 49, 351, 2494, 351, 49, 351, 49}));
    // Convolving a centred impulse of 4096 in a 3 x 3 frame reproduces the kernel.
    const int16_t impulse[9] = {0, 0, 0, 0, 4096, 0, 0, 0, 0};
    int16_t out[9];
    thermo::y16::FrameBuffer<int16_t> widened;
    thermo::y16::convolve(impulse, 3, 3, kernel, 3, out, widened);
    EXPECT_EQ(std::vector<int32_t>(out, out + 9), kernel);
}

TEST(GroupAMapping, ScaleTenFromTwoHundredDegrees)
{
    // Manual limits 150.05 and 120.25 come back in tenths once the frame reaches 200 degrees, in
    // hundredths below.
    const Mapped atTwoHundred = mapWith(Method::GroupA, ramp(100.0f, 200.0f), 16, false, 150.05f, 120.25f);
    EXPECT_FLOAT_EQ(atTwoHundred.maxTemp, 150.0f);
    EXPECT_FLOAT_EQ(atTwoHundred.minTemp, 120.2f);
    const Mapped below = mapWith(Method::GroupA, ramp(100.0f, 199.9f), 16, false, 150.05f, 120.25f);
    EXPECT_NEAR(below.maxTemp, 150.05f, 1e-4);
    EXPECT_NEAR(below.minTemp, 120.25f, 1e-4);
    // A manual maximum of 200 switches to tenths whatever the frame holds; -24.93 truncates to -24.9.
    EXPECT_FLOAT_EQ(mapWith(Method::GroupA, ramp(20.0f, 30.0f), 16, false, 200.0f, 25.07f).minTemp, 25.1f);
    // The automatic limits of a flat frame: its working value through the Gaussian (whose weights
    // sum to 4094, so 1500 becomes 1499), in the same units.
    const Mapped flatHot = mapWith(Method::GroupA, flat(200.0f), 16, true);
    EXPECT_FLOAT_EQ(flatHot.maxTemp, 199.9f);
    EXPECT_FLOAT_EQ(flatHot.minTemp, 199.9f);
    EXPECT_NEAR(mapWith(Method::GroupA, flat(199.99f), 16, true).maxTemp, 199.91f, 1e-4);
}

TEST(GroupAMapping, ManualRangeIsLinear)
{
    // Hundredths less 50 degrees: limits 2000 and 3000 units, 130560 / 1000 = 130 per unit, >> 9.
    const std::vector<float> temperatures = {60.0f, 70.0f, 70.05f, 75.0f, 80.0f, 90.0f};
    const Mapped mapped = mapWith(Method::GroupA, temperatures, 6, false, 80.0f, 70.0f);
    EXPECT_EQ(mapped.gray, (std::vector<uint8_t>{0, 0, (5 * 130) >> 9, (500 * 130) >> 9, 253, 255}));
    // A maximum not above the minimum maps everything to 0.
    EXPECT_TRUE(isAll(mapWith(Method::GroupA, temperatures, 6, false, 70.0f, 70.0f).gray, 0));
    EXPECT_TRUE(isAll(mapWith(Method::GroupA, temperatures, 6, false, 60.0f, 80.0f).gray, 0));
}

TEST(GroupAMapping, AutomaticBlendOnFlatAndRisingFrames)
{
    // A flat frame: span 1, all weight on the linear part, which puts the mean at 110.
    EXPECT_TRUE(isAll(mapWith(Method::GroupA, flat(66.6f), 16, true).gray, 110));
    const Mapped rising = mapWith(Method::GroupA, ramp(20.0f, 40.0f, 64 * 64), 64, true);
    EXPECT_TRUE(std::is_sorted(rising.gray.begin(), rising.gray.end()));
    EXPECT_LT(rising.gray.front(), 10);
    EXPECT_GT(rising.gray.back(), 200);
    EXPECT_NEAR(rising.minTemp, 20.0f, 0.1f); // the Gaussian mixes in the next row
    EXPECT_NEAR(rising.maxTemp, 40.0f, 0.1f);
}

TEST(KelvinMapping, HundredthsUpToTwoHundredDegreesTenthsAbove)
{
    // A manual maximum of 180.255: kelvin x 10 with 273.1 once the frame exceeds 200 degrees.
    EXPECT_NEAR(mapWith(Method::Kelvin, ramp(20.0f, 250.0f), 16, false, 180.255f, 20.0f).maxTemp, 180.2f, 1e-4);
    EXPECT_NEAR(mapWith(Method::Kelvin, ramp(20.0f, 150.0f), 16, false, 180.255f, 20.0f).maxTemp, 180.25f, 1e-3);
    const Mapped hot = mapWith(Method::Kelvin, flat(250.0f, 400), 20, true);
    EXPECT_NEAR(hot.maxTemp, 250.0f, 0.1f);
    EXPECT_EQ(hot.maxTemp, hot.minTemp);
}

TEST(KelvinMapping, AutomaticCentresAtEightyManualAtOneHundredTwentyEight)
{
    EXPECT_TRUE(isAll(mapWith(Method::Kelvin, flat(36.6f, 400), 20, true).gray, 80));
    // The mean of the values strictly inside the manual range maps to 128.
    const Mapped manual = mapWith(Method::Kelvin, {100.0f, 110.0f, 120.0f}, 3, false, 130.0f, 90.0f);
    EXPECT_EQ(manual.gray[1], 128);
    EXPECT_LT(manual.gray[0], 128);
    EXPECT_GT(manual.gray[2], 128);
    // None inside: the range's middle maps to 128.
    const Mapped outside = mapWith(Method::Kelvin, {0.0f, 200.0f}, 2, false, 110.0f, 90.0f);
    EXPECT_EQ(outside.gray, (std::vector<uint8_t>{0, 255}));
}

TEST(GroupMMapping, LimitsComeBackInTwentiethsOfADegree)
{
    const Mapped manual = mapWith(Method::GroupM, ramp(10.0f, 40.0f), 16, false, 35.07f, 20.03f, 150.0f);
    EXPECT_FLOAT_EQ(manual.maxTemp, 35.05f);
    EXPECT_FLOAT_EQ(manual.minTemp, 20.0f);
    const Mapped automatic = mapWith(Method::GroupM, ramp(-3.33f, 41.27f), 16, true);
    EXPECT_FLOAT_EQ(automatic.maxTemp, 41.25f);
    EXPECT_FLOAT_EQ(automatic.minTemp, -3.3f);
}

TEST(GroupMMapping, FlatFramesMapToTheBlendOfBothCentres)
{
    // 0.8 x 60 + 0.2 x 60 at range 150 (no smoothing); 0.8 x 60 + 0.2 x 80 otherwise.
    EXPECT_TRUE(isAll(mapWith(Method::GroupM, flat(30.0f), 16, true, 0, 0, 150.0f).gray, 60));
    EXPECT_TRUE(isAll(mapWith(Method::GroupM, flat(30.0f), 16, true, 0, 0, 250.0f).gray, 64));
}

TEST(GroupMMapping, ManualModeSmoothsAndWidensSmallSpansExceptAtOneHundredFifty)
{
    // Limits 20..21 degrees: 400..420 units, span 21. Smoothing widens it to 21 + 43 x 16 = 709
    // (gain 736) and the Gaussian turns the flat 420 into 419; without it 21 + 107 x 8 = 877
    // (gain 595) on 420.
    EXPECT_TRUE(isAll(mapWith(Method::GroupM, flat(21.0f), 16, false, 21.0f, 20.0f, 250.0f).gray,
                      static_cast<uint8_t>(419 * 736 / 1024 - 400 * 736 / 1024)));
    EXPECT_TRUE(isAll(mapWith(Method::GroupM, flat(21.0f), 16, false, 21.0f, 20.0f, 150.0f).gray,
                      static_cast<uint8_t>(420 * 595 / 1024 - 400 * 595 / 1024)));
}

TEST(GroupMMapping, AutomaticLimitsLeaveNanOut)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // The lowest value first and the highest last, NaN around them.
    const Mapped mapped = mapWith(Method::GroupM, {nan, -7.5f, 12.34f, nan, 45.67f, nan}, 3, true);
    EXPECT_FLOAT_EQ(mapped.maxTemp, 45.65f);
    EXPECT_FLOAT_EQ(mapped.minTemp, -7.5f);
    // Infinities are values: they reach the ends of the working range.
    const Mapped endless = mapWith(Method::GroupM, {nan, infinity, 3.0f, -infinity}, 2, true);
    EXPECT_FLOAT_EQ(endless.maxTemp, 1638.35f);
    EXPECT_FLOAT_EQ(endless.minTemp, -1638.4f);
}

// The engine of one call is kept for the next of the same size; nothing of one frame, mode or range
// may reach the next call, in whatever order the calls come.
TEST(GroupMMapping, EachCallMapsAsIfAlone)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> scene = ramp(18.0f, 64.0f, 48 * 32);
    for (size_t i = 0; i < scene.size(); i += 7)
        scene[i] += static_cast<float>(i % 5) * 0.4f;
    scene[100] = nan;
    struct Call {
        const std::vector<float>* frame;
        int width;
        bool isAutomatic;
        float rangeMaxTemp;
    };
    const std::vector<float> small = ramp(30.0f, 31.0f, 12);
    const std::vector<Call> calls = {
        {&scene, 48, true, 250.0f}, {&scene, 48, false, 250.0f}, {&scene, 48, true, 150.0f},
        {&small, 4, true, 250.0f},  {&scene, 48, false, 150.0f}, {&scene, 32, true, 250.0f},
        {&small, 4, false, 150.0f}, {&scene, 48, true, 250.0f},
    };
    const auto run = [](const Call& call) {
        return mapWith(Method::GroupM, *call.frame, call.width, call.isAutomatic, 40.0f, 25.0f, call.rangeMaxTemp);
    };
    std::vector<Mapped> forward;
    for (const Call& call : calls)
        forward.push_back(run(call));
    for (size_t i = calls.size(); i-- > 0;) {
        const Mapped again = run(calls[i]);
        EXPECT_EQ(again.gray, forward[i].gray) << i;
        EXPECT_EQ(again.maxTemp, forward[i].maxTemp) << i;
        EXPECT_EQ(again.minTemp, forward[i].minTemp) << i;
    }
    EXPECT_EQ(forward.front().gray, forward.back().gray);
    EXPECT_NE(forward[0].gray, forward[1].gray);
}

TEST(TemperatureMapping, ModelChoosesTheMethod)
{
    const std::vector<float> temperatures = flat(66.6f);
    const auto grayOf = [&](const char* model) {
        std::vector<uint8_t> gray(temperatures.size());
        float maxTemp = 0.0f;
        float minTemp = 0.0f;
        mapTemperatureFrame(model, 250.0f, {temperatures.data(), 16, 16}, gray.data(), {&maxTemp, &minTemp, true});
        return gray.front();
    };
    EXPECT_EQ(grayOf(catalogue::models(ModelList::ModuleGroupA)[7]), 110);
    EXPECT_EQ(grayOf(catalogue::models(ModelList::ModuleGroupM)[1]), 64);
    EXPECT_EQ(grayOf(catalogue::models(ModelList::ModuleGroupB)[0]), 80);
    EXPECT_EQ(grayOf("not a module"), 80);
    EXPECT_EQ(grayOf(nullptr), 80);
}

TEST(TemperatureMapping, OutOfRangeInputsMapCleanly)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> withNan = {nan, 20.0f, 25.0f, nan, 5000.0f, -5000.0f};
    for (const Method method : {Method::GroupA, Method::GroupM, Method::Kelvin}) {
        for (const bool isAutomatic : {true, false}) {
            // Inverted manual limits, NaN and unrepresentable temperatures, a single pixel.
            const Mapped mapped = mapWith(method, withNan, 3, isAutomatic, 10.0f, 30.0f);
            EXPECT_FALSE(std::isnan(mapped.maxTemp));
            EXPECT_EQ(mapped.gray.size(), withNan.size());
            EXPECT_NE(mapped.gray[1], 0xEE);
            const Mapped single = mapWith(method, {nan}, 1, isAutomatic, nan, nan);
            EXPECT_NE(single.gray[0], 0xEE);
        }
    }
    // An all-NaN group-M frame reports the extremes of nothing, cut to the working range.
    const Mapped nothing = mapWith(Method::GroupM, {nan, nan}, 2, true);
    EXPECT_FLOAT_EQ(nothing.maxTemp, -1638.4f);
    EXPECT_FLOAT_EQ(nothing.minTemp, 1638.35f);
}

} // namespace
} // namespace calorix::modulemeasure
