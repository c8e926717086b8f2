// Family L on the synthetic curve (-400 + i tenths): Dv = 1 (word 153), K = 1 (words 13 and 152),
// B = 1 (word 17), focal index 0, humidity 60 (factor 1), emissivity 1.00, so raw v reads curve
// entry v. The curve value is carried in tenths of a kelvin (2731.5) and truncated twice (toward
// zero), so curve value 600 comes out as 59.9 degrees and -400 as -40.0.

#include "FamilyFixtures.h"
#include "MeasureFixtures.h"

#include "calorix/thermo/SeriesLMeasure.h"
#include "calorix/thermo/TableSearch.h"

#include <gtest/gtest.h>

namespace calorix::thermo::absolutetemperature {
namespace {

using testing::familyLBlock;
using testing::WordChanges;

std::unique_ptr<SeriesLMeasure> loadFamilyL(const WordChanges& changes = {})
{
    return testing::loadedMeasure<SeriesLMeasure>(familyLBlock(changes));
}

struct FamilyLCase {
    const char* label;
    WordChanges words;
    int16_t raw;
    float expected;
};

TEST(AbsoluteTemperatureFamily, RawValuesToTemperatures)
{
    const FamilyLCase cases[] = {
        {"plain", {}, 1000, 59.9f},
        {"emissivity 99 skips the table", {{2, 99}}, 1000, 59.9f},
        {"output offset word 35", {{35, 15}}, 1000, 61.4f},
        // The output scale has a floor of 0.1: 599 / 0.1.
        {"output scale word 162 = 5", {{162, 5}}, 1000, 599.0f},
        {"output scale word 162 = 200", {{162, 200}}, 1000, 29.9f},
        // Word 154 not above 23.00 (word 155 / 100): Dv less word 145 / 100 = 0.5 doubles x.
        {"divisor switch", {{154, 0}, {145, 50}}, 1000, 159.9f},
        {"humidity 10 scales the index by 1.01", {{4, 10}}, 1000, 60.9f},
        // F = 10 * (25.00 - 23.00) = 20 raw steps.
        {"raw offset F", {{34, 10}, {156, 2500}}, 1000, 57.9f},
        // A = 1e-5: 3331 + 1e-6 * 3331^2 = 3342.
        {"quadratic distance term", {{15, 1000}}, 1000, 61.0f},
        // Focal temperature 0.0: the focal index is curve entry 400.
        {"focal index", {{158, 0}}, 600, 59.9f},
        {"index below the curve", {}, -3000, -40.0f},
        {"index beyond the curve", {}, 20000, 259.8f},
        {"stored distance 4", {{5, 4}}, 1000, -1.0f},
        {"stored distance 5001", {{5, 5001}}, 1000, -1.0f},
        {"stored emissivity 0", {{2, 0}}, 1000, -1.0f},
        {"stored emissivity 101", {{2, 101}}, 1000, -1.0f},
        {"stored humidity 101", {{4, 101}}, 1000, -1.0f},
        {"stored reflected temperature -40.1", {{6, -401}}, 1000, -1.0f},
        {"stored reflected temperature 2000.1", {{6, 20001}}, 1000, -1.0f},
    };
    for (const FamilyLCase& c : cases) {
        const auto measure = loadFamilyL(c.words);
        EXPECT_FLOAT_EQ(measure->y16ToTemperature(c.raw, 0.5f, 3.0f, 10, 80.0f), c.expected) << c.label;
    }
}

TEST(AbsoluteTemperatureFamily, EmissivityBelow99GoesThroughTheTable)
{
    const auto measure = loadFamilyL({{2, 95}});
    const int expected = tableBlendInverseFineSingle(599, static_cast<uint16_t>(tableIndex(200)), 95);
    EXPECT_FLOAT_EQ(measure->y16ToTemperature(1000, 1.0f, 0.0f, 70, 20.0f), static_cast<float>(expected) / 10.0f);
    EXPECT_GT(expected, 599);
}

TEST(AbsoluteTemperatureFamily, FailureValuesOfBothDirections)
{
    SeriesLMeasure empty;
    EXPECT_EQ(empty.y16ToTemperature(1000, 1.0f, 0.0f, 70, 20.0f), 0.0f);
    EXPECT_EQ(empty.temperatureToY16Low(60.0f, 1.0f, 0.0f, 70, 20.0f), 0);

    SeriesLMeasure withoutCurve;
    withoutCurve.setParams(familyLBlock());
    withoutCurve.refreshParams();
    EXPECT_EQ(withoutCurve.y16ToTemperature(1000, 1.0f, 0.0f, 70, 20.0f), 0.0f);

    const auto outOfRange = loadFamilyL({{5, 4}});
    EXPECT_EQ(outOfRange->temperatureToY16Low(60.0f, 1.0f, 0.0f, 70, 20.0f), -1);
    EXPECT_EQ(outOfRange->temperatureToY16High(60.0f, 1.0f, 0.0f, 70, 20.0f), -1);
    EXPECT_EQ(outOfRange->y16ToCurveTemperature(1000, 1.0f, 0.0f, 70, 20.0f), 0.0f);
}

TEST(AbsoluteTemperatureFamily, InverseScalesAsStored)
{
    // The inverse multiplies by word 162 / 100 with no floor: 59.9 at 0.05 is 2.9 at 1.
    EXPECT_EQ(loadFamilyL({{162, 5}})->temperatureToY16Low(59.9f, 1.0f, 0.0f, 70, 20.0f),
              loadFamilyL()->temperatureToY16Low(2.9f, 1.0f, 0.0f, 70, 20.0f));
    // No lower limit: the index offset word 159 pushes the first curve entry below raw 0.
    EXPECT_EQ(loadFamilyL({{159, 100}})->temperatureToY16Low(-40.0f, 1.0f, 0.0f, 70, 20.0f), -100);
}

TEST(AbsoluteTemperatureFamily, TemperaturesRoundTripWithinOneCurveStep)
{
    const struct {
        const char* label;
        WordChanges words;
        float allowance;
        bool addsTableStep;
    } cases[] = {
        {"plain", {}, 0.0f, false},
        // The inverse's fine blend cuts to tenths.
        {"emissivity 0.95", {{2, 95}}, 0.1f, true},
        // Output scale 0.8 cut to tenths in both directions, square distance term, offsets.
        {"scaled",
         {{15, 1000}, {34, 10}, {156, 2500}, {21, 50}, {22, 20}, {158, 3000}, {162, 80}, {35, 7}},
         0.3f,
         false},
        // The humidity factor 1.01 truncates the index both ways.
        {"divisor switch and humidity", {{154, 0}, {145, 50}, {4, 10}}, 0.1f, false},
    };
    for (const auto& c : cases) {
        const auto measure = loadFamilyL(c.words);
        EXPECT_EQ(testing::roundTripMiss(*measure, 0, 1500, 7, 1.0f, 0.0f, 20.0f, c.allowance, c.addsTableStep), "")
            << c.label;
    }
}

} // namespace
} // namespace calorix::thermo::absolutetemperature
