// Families K and K2 on the synthetic curve: gain 1.0028571 (raw 1000 -> index 1002), offsets
// word 11 = 10 and word 12 = 20 cancelled by the raw offset word (22 in K, 20 in K2) of 30.

#include "MeasureFixtures.h"

#include "calorix/thermo/SeriesK2Measure.h"
#include "calorix/thermo/SeriesKMeasure.h"
#include "calorix/thermo/TableSearch.h"

#include <gtest/gtest.h>

namespace calorix::thermo::newprotocol {
namespace {

using testing::curveDegrees;
using testing::WordChanges;

enum class Family { K, K2 };

std::unique_ptr<SeriesKMeasure> loadFamily(Family family, const WordChanges& changes,
                                           const std::vector<int16_t>& curve = testing::linearCurve())
{
    WordChanges words = {{family == Family::K ? 22 : 20, 30}};
    words.insert(words.end(), changes.begin(), changes.end());
    if (family == Family::K)
        return testing::loadedMeasure<SeriesKMeasure>(testing::neutralBlock(words), curve);
    return testing::loadedMeasure<SeriesK2Measure>(testing::neutralBlock(words), curve);
}

// Slope 0.01, constant 0.1; the window 10 degrees above the type's reference.
const WordChanges kWindowType1 = {{33, 1}, {134, 130}, {21, 100}, {23, 1000}};
// b = 0.01 * 60.2 + 0.1 = 0.702, 10 degrees of it taken off.
constexpr float kWindowed = 60.2f - 10.0f * 0.702f;

struct NewProtocolCase {
    const char* label;
    Family family;
    WordChanges words;
    float emissivity;
    float distance;
    float expected;
};

TEST(NewProtocolFamilies, RawValuesToTemperatures)
{
    const float plain = curveDegrees(1002, 0);
    const NewProtocolCase cases[] = {
        {"K plain", Family::K, {}, 1.0f, 0.0f, plain},
        {"K2 plain", Family::K2, {}, 1.0f, 0.0f, plain},
        // 1000 + 100 -> index 1103.
        {"K raw offset word 22", Family::K, {{22, 130}}, 1.0f, 0.0f, curveDegrees(1103, 0)},
        {"K2 ignores word 22", Family::K2, {{22, 999}}, 1.0f, 0.0f, plain},
        {"curve offset word 35 in hundredths", Family::K, {{35, 50}}, 1.0f, 0.0f, plain - 0.5f},
        {"window type 0: none", Family::K, {{33, 0}, {134, 130}, {21, 100}, {23, 1000}}, 1.0f, 0.0f, plain},
        {"window type 1", Family::K, kWindowType1, 1.0f, 0.0f, kWindowed},
        {"window type 1 at 3.0 degrees vanishes",
         Family::K,
         {{33, 1}, {134, 30}, {21, 100}, {23, 1000}},
         1.0f,
         0.0f,
         plain},
        {"window type 2", Family::K, {{33, 2}, {134, 330}, {21, 100}, {23, 1000}}, 1.0f, 0.0f, kWindowed},
        {"window type 3: none", Family::K, {{33, 3}, {134, 130}, {21, 100}, {23, 1000}}, 1.0f, 0.0f, plain},
        {"K2 window slope word 135",
         Family::K2,
         {{33, 1}, {134, 130}, {135, 100}, {21, 999}, {23, 1000}},
         1.0f,
         0.0f,
         kWindowed},
        // Only the constant term C is set: Q = L = 0 leaves the temperature, whatever the distance.
        {"Q = L = 0", Family::K, {{131, 5000}, {132, 5000}, {133, 5000}}, 1.0f, 10.0f, plain},
        // L = word 18 / 1e5 d + word 19 / 1e4 = 11 at d = -1: 1.1 (60.2 + 273.5) - 273.5, cut to tenths.
        {"distance -1.0 is applied", Family::K, {{18, -100000}, {19, 100000}}, 1.0f, -1.0f, 93.5f},
        {"distance 1.0", Family::K, {{18, -100000}, {19, 100000}}, 1.0f, 1.0f, 26.8f},
        {"emissivity 0.99 leaves the temperature", Family::K, {}, 0.99f, 0.0f, plain},
        {"emissivity 0 gives the table top", Family::K, {}, 0.0f, 0.0f, 2100.0f},
        {"negative emissivity gives the table top", Family::K2, {}, -0.5f, 0.0f, 2100.0f},
    };
    for (const NewProtocolCase& c : cases) {
        const auto measure = loadFamily(c.family, c.words);
        EXPECT_FLOAT_EQ(measure->y16ToTemperature(1000, c.emissivity, c.distance, 70, 20.0f), c.expected) << c.label;
    }
}

TEST(NewProtocolFamilies, EmissivityAlwaysGoesThroughTheTable)
{
    // Word 130 is 0, yet the object temperature is the fine table blend against 20.0 degrees.
    const auto measure = loadFamily(Family::K, {});
    const float expected =
        static_cast<float>(tableBlendInverseFine(602, static_cast<uint16_t>(tableIndex(200)), 95)) / 10.0f;
    EXPECT_EQ(measure->y16ToTemperature(1000, 0.95f, 0.0f, 70, 20.0f), expected);
    EXPECT_GT(expected, curveDegrees(1002, 0));
    // -1000.0 stands for the stored reflected temperature (word 6 = 200).
    EXPECT_EQ(measure->y16ToTemperature(1000, 0.95f, 0.0f, 70, -1000.0f), expected);
}

TEST(NewProtocolFamilies, CurveSlotSkipsOffsetsAndCorrections)
{
    const auto measure = loadFamily(Family::K, {{22, 500}, {35, 50}, {33, 1}, {134, 130}, {21, 100}});
    EXPECT_FLOAT_EQ(measure->y16ToCurveTemperature(1000, 0.5f, 3.0f, 70, 20.0f), curveDegrees(1002, 0));
}

TEST(NewProtocolFamilies, InverseAddsTheOffsetsBack)
{
    // 100 more of the raw offset word moves every raw value 100 steps down, in both families.
    for (Family family : {Family::K, Family::K2}) {
        const int offsetWord = family == Family::K ? 22 : 20;
        const auto shifted = loadFamily(family, {{offsetWord, 130}});
        const auto plain = loadFamily(family, {});
        for (float temperature : {0.0f, 70.3f, 150.0f}) {
            EXPECT_EQ(shifted->temperatureToY16Low(temperature, 1.0f, 0.0f, 70, 20.0f),
                      plain->temperatureToY16Low(temperature, 1.0f, 0.0f, 70, 20.0f) - 100);
            EXPECT_EQ(shifted->temperatureToY16High(temperature, 1.0f, 0.0f, 70, 20.0f),
                      plain->temperatureToY16High(temperature, 1.0f, 0.0f, 70, 20.0f) - 100);
        }
    }
}

TEST(NewProtocolFamilies, TemperaturesRoundTripWithinOneCurveStep)
{
    // The inverse blends through T1 without interpolation, so the round trip is checked from
    // 300 to 1000 degrees, where T1 steps by a tenth or less, on a curve reaching 1598.3 degrees.
    const std::vector<int16_t> longCurve = testing::linearCurve(16384);
    const WordChanges distance = {{14, 20}, {15, 30}, {16, 40}, {17, 500}, {18, 3000}, {19, 90000}, {133, -10}};
    const struct {
        const char* label;
        Family family;
        WordChanges words;
        float distance;
    } cases[] = {
        {"K", Family::K, {}, 0.0f},
        {"K window type 1", Family::K, kWindowType1, 0.0f},
        {"K window type 2 and distance", Family::K, {{33, 2}, {134, 330}, {21, 100}, {23, 1000}}, 5.0f},
        {"K offsets", Family::K, {{22, 130}, {35, 50}}, 0.0f},
        {"K2", Family::K2, {{20, 130}, {33, 1}, {134, 130}, {135, 100}, {23, 1000}}, 0.0f},
    };
    for (const auto& c : cases) {
        WordChanges words = c.words;
        if (c.distance > 0.0f)
            words.insert(words.end(), distance.begin(), distance.end());
        const auto measure = loadFamily(c.family, words, longCurve);
        // Each of the chain's cuts to tenths (the search target, the forward blend; at 0.95 also the
        // inverse blend's index and the raw value's gain) may lose a tenth, scaled by window and
        // distance.
        EXPECT_EQ(testing::roundTripMiss(*measure, 3000, 10000, 7, 1.0f, c.distance, 20.0f, 0.2f), "") << c.label;
        EXPECT_EQ(testing::roundTripMiss(*measure, 3000, 10000, 7, 0.95f, c.distance, 20.0f, 0.45f), "") << c.label;
    }
}

} // namespace
} // namespace calorix::thermo::newprotocol
