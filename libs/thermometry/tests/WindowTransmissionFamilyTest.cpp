// Family G on the synthetic curve: gain 1 (word 13 = 100), raw offset word 28 = 30 cancelling
// words 11 and 12, no window (type 2), transmission unset (word 137 = -1).

#include "MeasureFixtures.h"

#include "calorix/thermo/CurveTables.h"
#include "calorix/thermo/SeriesGMeasure.h"
#include "calorix/thermo/TableSearch.h"

#include <gtest/gtest.h>

namespace calorix::thermo::windowtransmission {
namespace {

using testing::curveDegrees;
using testing::WordChanges;

MeasureParamBlock familyGBlock(const WordChanges& changes = {})
{
    WordChanges words = {{13, 100}, {28, 30}, {27, 2}, {137, -1}};
    words.insert(words.end(), changes.begin(), changes.end());
    return testing::neutralBlock(words);
}

std::unique_ptr<SeriesGMeasure> loadFamilyG(const WordChanges& changes = {})
{
    return testing::loadedMeasure<SeriesGMeasure>(familyGBlock(changes));
}

// Slope 0.01, constant 0.1, window 10 degrees above the type's reference (word 9 in tenths).
constexpr float kWindowed = 60.0f - 10.0f * (0.01f * 60.0f + 0.1f);

struct FamilyGCase {
    const char* label;
    WordChanges words;
    int16_t raw;
    float distance;
    float expected;
};

TEST(WindowTransmissionFamily, RawValuesToTemperatures)
{
    const FamilyGCase cases[] = {
        {"plain", {}, 1000, 0.0f, curveDegrees(1000, 0)},
        {"curve offset word 35", {{35, 50}}, 1000, 0.0f, 60.5f},
        // The start index is the mean of 901 (first entry above 500) and 899 (last below it).
        {"start index from both ends", {{BlockWord::CurveStartValue, 500}}, 0, 0.0f, curveDegrees(900, 0)},
        {"start value above the curve", {{BlockWord::CurveStartValue, 3000}}, 0, 0.0f, curveDegrees(1499, 0)},
        // b = 10, c = d: the forward model adds d / 10 degrees, even for a negative distance.
        {"distance without a sign test", {{17, 10000000}, {18, 1000}}, 1000, -2.0f, 59.8f},
        {"distance", {{17, 10000000}, {18, 1000}}, 1000, 5.0f, 60.5f},
        {"window type 0", {{27, 0}, {9, 130}, {21, 100}, {23, 1000}}, 1000, 0.0f, kWindowed},
        {"window type 1", {{27, 1}, {9, 330}, {21, 100}, {23, 1000}}, 1000, 0.0f, kWindowed},
        {"window type 2: none", {{27, 2}, {9, 130}, {21, 100}, {23, 1000}}, 1000, 0.0f, curveDegrees(1000, 0)},
        // An unset or zero transmission skips the step rather than answering the table top.
        {"transmission 0", {{137, 0}}, 1000, 0.0f, curveDegrees(1000, 0)},
        {"transmission 1", {{137, 1}}, 1000, 0.0f, curveDegrees(1000, 0)},
        {"transmission 95", {{137, 95}}, 1000, 0.0f, curveDegrees(1000, 0)},
    };
    for (const FamilyGCase& c : cases) {
        const auto measure = loadFamilyG(c.words);
        EXPECT_FLOAT_EQ(measure->y16ToTemperature(c.raw, 1.0f, c.distance, 70, 20.0f), c.expected) << c.label;
        EXPECT_EQ(measure->y16ToCurveTemperature(c.raw, 1.0f, c.distance, 70, 20.0f),
                  measure->y16ToTemperature(c.raw, 1.0f, c.distance, 70, 20.0f))
            << c.label;
    }
}

TEST(WindowTransmissionFamily, EachSideOfTheStartIndexKeepsItsOwnFallback)
{
    auto measure = loadFamilyG({{BlockWord::CurveStartValue, 500}});
    ASSERT_EQ(measure->startIndex(), 900);
    // Below the curve: the low side finds none and takes 0, the high side keeps the previous 900.
    measure->setParams(familyGBlock({{BlockWord::CurveStartValue, -500}}));
    measure->refreshParams();
    EXPECT_EQ(measure->startIndex(), 450);
}

TEST(WindowTransmissionFamily, ReloadsGiveTheResultsOfAFreshObject)
{
    const WordChanges loads[] = {
        {{6, 200}, {22, 300}, {137, 1}},  {{6, 200}, {22, 300}, {137, 1}},  {{6, 350}, {22, 300}, {137, 1}},
        {{6, 350}, {22, -150}, {137, 1}}, {{6, -150}, {22, 800}, {137, 1}},
    };
    auto reloaded = loadFamilyG(loads[0]);
    for (const WordChanges& load : loads) {
        reloaded->setParams(familyGBlock(load));
        reloaded->refreshParams();
        const auto fresh = loadFamilyG(load);
        EXPECT_EQ(reloaded->reflectedWordIndex(), fresh->reflectedWordIndex());
        EXPECT_EQ(reloaded->windowWordIndex(), fresh->windowWordIndex());
        for (int16_t raw : {0, 700, 1500, 2900}) {
            EXPECT_EQ(reloaded->y16ToTemperature(raw, 0.9f, 0.0f, 70, -1000.0f),
                      fresh->y16ToTemperature(raw, 0.9f, 0.0f, 70, -1000.0f));
        }
        EXPECT_EQ(reloaded->temperatureToY16Low(80.0f, 0.9f, 0.0f, 70, -1000.0f),
                  fresh->temperatureToY16Low(80.0f, 0.9f, 0.0f, 70, -1000.0f));
    }
}

TEST(WindowTransmissionFamily, OtherReflectedTemperaturesLeaveTheCacheAlone)
{
    const auto measure = loadFamilyG({{6, 200}});
    const uint16_t cached = measure->reflectedWordIndex();
    ASSERT_EQ(cached, tableIndex(200));
    const float atThirty = measure->y16ToTemperature(1000, 0.9f, 0.0f, 70, 30.0f);
    EXPECT_EQ(measure->reflectedWordIndex(), cached);
    // The same as an object whose stored reflected temperature is 30.0.
    EXPECT_EQ(atThirty, loadFamilyG({{6, 300}})->y16ToTemperature(1000, 0.9f, 0.0f, 70, -1000.0f));
    EXPECT_NE(atThirty, measure->y16ToTemperature(1000, 0.9f, 0.0f, 70, -1000.0f));
}

TEST(WindowTransmissionFamily, BothInverseSlotsAnswerTheMeanOfTheirSearches)
{
    // A T1 entry (so the table steps keep it exactly) between curve entries 1000 and 1001.
    const int16_t target = T1[2150];
    std::vector<int16_t> curve(3000);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = static_cast<int16_t>(target - 1 + 2 * (static_cast<int>(i) - 1000));
    // Gain word 13 = 50: indices 1000 and 1001 are raw 2000 and 2002 (plus words 11 and 12, less
    // word 28).
    const auto measure =
        testing::loadedMeasure<SeriesGMeasure>(familyGBlock({{13, 50}, {BlockWord::CurveStartValue, -32768}}), curve);
    const float temperature = static_cast<float>(target) / 10.0f;
    EXPECT_EQ(measure->temperatureToY16Low(temperature, 1.0f, 0.0f, 70, 20.0f), 2001);
    EXPECT_EQ(measure->temperatureToY16High(temperature, 1.0f, 0.0f, 70, 20.0f), 2001);
}

TEST(WindowTransmissionFamily, TemperaturesRoundTripWithinOneCurveStep)
{
    for (int32_t transmission : {-1, 0, 1, 95}) {
        const auto measure = loadFamilyG({{137, transmission}, {22, 250}, {27, 0}, {9, 130}, {21, 100}, {23, 1000}});
        // Two fine blends each way, each cutting to tenths.
        EXPECT_EQ(testing::roundTripMiss(*measure, 0, 2000, 7, 0.95f, 0.0f, 20.0f, 0.2f), "")
            << "word 137 = " << transmission;
        EXPECT_EQ(testing::roundTripMiss(*measure, 0, 2000, 7, 1.0f, 0.0f, -1000.0f, 0.2f), "")
            << "word 137 = " << transmission;
    }
}

} // namespace
} // namespace calorix::thermo::windowtransmission
