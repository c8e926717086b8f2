// Families H, H2, H3, H4 and Pellura on the synthetic curve (-400 + i tenths): gain 1 (word 13 =
// 100), humidity 70 (scale 1), start value below the curve, emissivity 1 and no distance, so each
// expected temperature is the curve entry at the index worked out by hand from the block words.

#include "MeasureFixtures.h"

#include "calorix/thermo/PelluraMeasure.h"
#include "calorix/thermo/SeriesH2Measure.h"
#include "calorix/thermo/SeriesH3Measure.h"
#include "calorix/thermo/SeriesH4Measure.h"
#include "calorix/thermo/SeriesHMeasure.h"

#include <gtest/gtest.h>

namespace calorix::thermo::moduleline {
namespace {

using testing::curveDegrees;
using testing::WordChanges;

enum class Family { H, H2, H3, H4, Pellura };

std::unique_ptr<SeriesH3Measure> makeFamily(Family family)
{
    switch (family) {
    case Family::H:
        return std::make_unique<SeriesHMeasure>();
    case Family::H2:
        return std::make_unique<SeriesH2Measure>();
    case Family::H3:
        return std::make_unique<SeriesH3Measure>();
    case Family::H4:
        return std::make_unique<SeriesH4Measure>();
    case Family::Pellura:
        return std::make_unique<PelluraMeasure>();
    }
    return nullptr;
}

MeasureParamBlock moduleBlock(const WordChanges& changes = {})
{
    // Start value -4010: below the curve both as it stands and divided by 10 (H4, Pellura).
    WordChanges words = {{9, 0}, {11, 0}, {12, 0}, {13, 100}, {BlockWord::CurveStartValue, -4010}};
    words.insert(words.end(), changes.begin(), changes.end());
    return testing::neutralBlock(words);
}

std::unique_ptr<SeriesH3Measure> loadFamily(Family family, const WordChanges& changes = {})
{
    auto measure = makeFamily(family);
    const std::vector<int16_t> curve = testing::linearCurve();
    measure->setParams(moduleBlock(changes));
    measure->setCurve(curve.data(), static_cast<int32_t>(curve.size()));
    measure->refreshParams();
    return measure;
}

// H3's offsets: a = 20, b = 10, a2 = 10 give word 11 = 100 + 20 + 3 + 50 + 5 = 178; P = 112 and
// word 12 = 112 * 0.5 * (50 - 30) = 1120; the start value 500 puts the start index at 901.
const WordChanges kH3Offsets = {{9, 200},
                                {45, 300},
                                {58, 1000},
                                {21, 100000},
                                {22, 2000},
                                {35, 3},
                                {56, 50000},
                                {57, 500},
                                {59, 1000},
                                {60, 10},
                                {20, 20},
                                {34, 500},
                                {BlockWord::CurveStartValue, 500}};
// H's offsets: x = 25 - 5 = 20 gives word 11 = 400 + 20 + 5 = 425; word 12 = 20 * 0.5 + 3 = 13.
const WordChanges kHOffsets = {{45, 250}, {23, 500}, {21, 100000}, {22, 1000}, {35, 5},
                               {46, 300}, {47, 100}, {34, 50},     {20, 30}};
// The same offsets for Pellura, whose temperatures are in hundredths; start value 5000 / 10
// puts the start index at 901.
const WordChanges kPelluraOffsets = {
    {45, 2500}, {23, 500},  {21, 100000}, {22, 1000}, {35, 5},
    {46, 3000}, {47, 1000}, {34, 50},     {20, 30},   {BlockWord::CurveStartValue, 5000}};

struct ModuleCase {
    const char* label;
    Family family;
    WordChanges words;
    int16_t raw;
    float expected;
};

TEST(ModuleLineFamilies, RawValuesToTemperatures)
{
    const ModuleCase cases[] = {
        {"H3 plain", Family::H3, {}, 1000, curveDegrees(1000, 0)},
        {"H3 result offset word 7", Family::H3, {{7, 15}}, 1000, curveDegrees(1000, 0) + 1.5f},
        {"humidity 70 scales by exactly 1", Family::H3, {{4, 70}}, 2999, curveDegrees(2999, 0)},
        {"humidity 20 scales by 1.01", Family::H3, {{4, 20}}, 1000, curveDegrees(1010, 0)},
        {"H3 offsets", Family::H3, kH3Offsets, 0, curveDegrees(2199, 0)},
        {"H offsets", Family::H, kHOffsets, 1000, curveDegrees(1438, 0)},
        {"below the curve gives its first entry", Family::H3, {}, -5000, curveDegrees(0, 0)},
        {"beyond the curve gives its last entry", Family::H3, {}, 30000, curveDegrees(2999, 0)},
        // s = 32767 + 100 wraps to a negative index.
        {"s wraps to 16 bits", Family::H3, {{35, 100}}, 32767, curveDegrees(0, 0)},
        {"H2 word 125 = 0: no polynomial", Family::H2, {}, 1000, curveDegrees(1000, 0)},
        // c = 0.5: 60 A 60 + 60 B + C with the single-precision coefficients.
        {"H2 word 125 = 5000", Family::H2, {{125, 5000}}, 1000, 73.75689697265625f},
        {"H4 word 125 = 0: no polynomial", Family::H4, {}, 1000, curveDegrees(1000, 0)},
        // c = 0.5, in kelvin: h = 333.15, h A h + h B + C - 273.15.
        {"H4 word 125 = 50", Family::H4, {{125, 50}}, 1000, 63.873626708984375f},
        {"H4 polynomial at the curve start", Family::H4, {{125, 50}}, -100, -43.8067626953125f},
        // Words 11 and 12 and the start index are computed but not used; word 7 is in hundredths.
        {"Pellura ignores the offsets", Family::Pellura, kPelluraOffsets, 1000, curveDegrees(1000, 0)},
        {"Pellura result offset", Family::Pellura, {{7, 150}}, 1000, curveDegrees(1000, 0) + 1.5f},
    };
    for (const ModuleCase& c : cases) {
        const auto measure = loadFamily(c.family, c.words);
        EXPECT_FLOAT_EQ(measure->y16ToTemperature(c.raw, 1.0f, 0.0f, 70, 20.0f), c.expected) << c.label;
        // The humidity argument never enters.
        EXPECT_EQ(measure->y16ToTemperature(c.raw, 1.0f, 0.0f, 10, 20.0f),
                  measure->y16ToTemperature(c.raw, 1.0f, 0.0f, 70, 20.0f))
            << c.label;
    }
}

TEST(ModuleLineFamilies, RefreshWritesDerivedWordsIntoTheBlock)
{
    auto measure = loadFamily(Family::H3, kH3Offsets);
    EXPECT_EQ(measure->word(BlockWord::CurveOffsetA), 178);
    EXPECT_EQ(measure->word(BlockWord::CurveOffsetB), 1120);
    EXPECT_FLOAT_EQ(measure->gain(), 1.0f);
    EXPECT_EQ(measure->startIndex(), 901);

    // The next load brings the caller's words back before they are recomputed.
    MeasureParamBlock block = moduleBlock(kH3Offsets);
    block.words[BlockWord::CurveOffsetA] = 7;
    measure->setParams(block);
    EXPECT_EQ(measure->word(BlockWord::CurveOffsetA), 7);
    measure->refreshParams();
    EXPECT_EQ(measure->word(BlockWord::CurveOffsetA), 178);

    EXPECT_EQ(loadFamily(Family::H2)->word(BlockWord::OutputScaleH2), 10000);
    EXPECT_EQ(loadFamily(Family::H4)->word(BlockWord::OutputScaleH2), 100);
    EXPECT_EQ(loadFamily(Family::H4, {{125, 50}})->word(BlockWord::OutputScaleH2), 50);
    EXPECT_FLOAT_EQ(static_cast<SeriesH2Measure&>(*loadFamily(Family::H4, {{125, 50}})).outputScale(), 0.5f);
}

TEST(ModuleLineFamilies, CurveIndexSlotReturnsTheUnclampedIndex)
{
    // H3's slot 4 is an index, not a temperature: raw + words 11, 12 and start index, scaled.
    EXPECT_EQ(loadFamily(Family::H3)->y16ToCurveTemperature(30000, 1.0f, 0.0f, 70, 20.0f), 30000.0f);
    EXPECT_EQ(loadFamily(Family::H3, {{4, 20}})->y16ToCurveTemperature(1000, 1.0f, 0.0f, 70, 20.0f), 1010.0f);
    // Pellura's slot 4 is H3's, so it uses the offsets its temperatures ignore: 1000 + 13 + 425 + 901.
    EXPECT_EQ(loadFamily(Family::Pellura, kPelluraOffsets)->y16ToCurveTemperature(1000, 1.0f, 0.0f, 70, 20.0f),
              2339.0f);
}

TEST(ModuleLineFamilies, HighInverseShiftsItsIndexThroughTheDistanceInverse)
{
    // b = 10 and c = 100: the distance correction adds 10 degrees, and inverseDistanceOnIndex
    // moves an index down by 10, with no test of the distance.
    const WordChanges distanceWords = {{17, 10000}, {19, 1000}};
    for (Family family : {Family::H3, Family::Pellura}) {
        const auto measure = loadFamily(family, distanceWords);
        EXPECT_FLOAT_EQ(measure->y16ToTemperature(1000, 1.0f, 2.0f, 70, 20.0f), 70.0f);
        EXPECT_EQ(measure->temperatureToY16Low(70.0f, 1.0f, 2.0f, 70, 20.0f), 1000);
        EXPECT_EQ(measure->temperatureToY16High(70.0f, 1.0f, 2.0f, 70, 20.0f), 990);
        // Distance 0: no temperature correction, yet the high form still shifts its index.
        EXPECT_EQ(measure->temperatureToY16Low(60.0f, 1.0f, 0.0f, 70, 20.0f), 1000);
        EXPECT_EQ(measure->temperatureToY16High(60.0f, 1.0f, 0.0f, 70, 20.0f), 990);
    }
}

TEST(ModuleLineFamilies, InverseTakesTheResultOffsetOff)
{
    const auto h3 = loadFamily(Family::H3, {{7, 15}});
    EXPECT_EQ(h3->temperatureToY16Low(61.5f, 1.0f, 0.0f, 70, 20.0f), 1000);
    const auto pellura = loadFamily(Family::Pellura, {{7, 150}});
    EXPECT_EQ(pellura->temperatureToY16Low(61.5f, 1.0f, 0.0f, 70, 20.0f), 1000);
}

TEST(ModuleLineFamilies, H4SnapsTheReflectedTemperatureToWord9InHundredths)
{
    // Word 9 = 2500 is 25.00 degrees; word 130 = 1 would ask the others for the table correction.
    const auto h4 = loadFamily(Family::H4, {{9, 2500}, {130, 1}});
    const float snapped = h4->y16ToTemperature(1000, 0.9f, 0.0f, 70, 24.0f);
    EXPECT_EQ(snapped, h4->y16ToTemperature(1000, 0.9f, 0.0f, 70, 25.0f));
    EXPECT_NE(h4->y16ToTemperature(1000, 0.9f, 0.0f, 70, 22.0f), snapped);
    // The formula, not the table: the same object temperature as without word 130.
    EXPECT_EQ(loadFamily(Family::H4, {{9, 2500}})->y16ToTemperature(1000, 0.9f, 0.0f, 70, 24.0f), snapped);
    EXPECT_GT(snapped, curveDegrees(1000, 0));
}

TEST(ModuleLineFamilies, TemperaturesRoundTripWithinOneCurveStep)
{
    const struct {
        const char* label;
        Family family;
        WordChanges words;
        float allowance;
        bool addsTableStep;
    } cases[] = {
        {"H", Family::H, kHOffsets, 0.0f, false},
        {"H3", Family::H3, kH3Offsets, 0.0f, false},
        {"Pellura", Family::Pellura, kPelluraOffsets, 0.0f, false},
        {"Pellura result offset", Family::Pellura, {{7, 150}}, 0.0f, false},
        // The humidity scale truncates the index both ways: one more curve step.
        {"H3 humidity 20", Family::H3, {{4, 20}}, 0.1f, false},
        // The inverse blends through T1 without interpolation; the forward cuts to tenths.
        {"H3 table mode", Family::H3, {{130, 1}}, 0.1f, true},
    };
    for (const auto& c : cases) {
        const auto measure = loadFamily(c.family, c.words);
        // Inside the curve's span for every case (the H3 offsets start it at 14.3 degrees).
        for (float emissivity : {0.95f, 1.0f}) {
            EXPECT_EQ(
                testing::roundTripMiss(*measure, 1500, 2400, 7, emissivity, 0.0f, 20.0f, c.allowance, c.addsTableStep),
                "")
                << c.label;
        }
    }
}

} // namespace
} // namespace calorix::thermo::moduleline
