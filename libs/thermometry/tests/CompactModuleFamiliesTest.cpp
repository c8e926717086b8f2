// Families J, J2 and J3 on the synthetic curve (-400 + i tenths). Their parameters are set so that
// every scale is 1 and raw 1000 lands on curve index 1000 (60.0 degrees); each case changes a few
// words and its expected value is worked out by hand.

#include "FamilyFixtures.h"
#include "MeasureFixtures.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/thermo/CompactModuleRecord.h"
#include "calorix/thermo/FrameTemperatures.h"
#include "calorix/thermo/SeriesJ2Measure.h"
#include "calorix/thermo/SeriesJ3Measure.h"
#include "calorix/thermo/SeriesJMeasure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calorix::thermo::compactmodule {
namespace {

using testing::curveDegrees;
using testing::familyJBlock;
using testing::WordChanges;

// Collects the debug-output lines while it lives.
class DebugLines {
public:
    // The sink holds a pointer to this object, so the object must not change its address. Deleting
    // the copy operations also rules out moves.
    DebugLines()
    {
        setDebugSink([this](const std::string& line) { m_lines.push_back(line); });
    }
    // Installs an empty sink instead of restoring an earlier one, so two of these must not be
    // alive at once: the end of either would stop the other from collecting.
    ~DebugLines() { setDebugSink({}); }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

// Each change is a pair of block word index and new value, applied on top of the neutral family J
// parameters.
std::unique_ptr<SeriesJMeasure> loadFamilyJ(const WordChanges& changes = {})
{
    return testing::loadedMeasure<SeriesJMeasure>(familyJBlock(changes));
}

// One conversion: the words that differ from the neutral block, the raw value fed in, and the
// expected degrees.
struct FamilyJCase {
    const char* label;
    WordChanges words;
    int16_t raw;
    float expected;
};

// Each case moves one stage of the conversion away from neutral, so a failing label points at that
// stage. On this curve index i reads (i - 400) / 10 degrees: the distance case halves raw 1000 to
// index 500, hence 10.0 degrees.
TEST(CompactModuleFamilies, FamilyJRawValuesToTemperatures)
{
    // The switch cases start from focal index 400. Raw -100 with the switch set keeps gain 1 and
    // lands on 300; with it clear the gain of 2 takes it to 200. Raw 100 is doubled whatever the
    // switch says and lands on 600.
    const FamilyJCase cases[] = {
        {"plain", {}, 1000, curveDegrees(1000, 0)},
        {"emissivity 98 skips the emissivity step", {{2, 98}}, 1000, curveDegrees(1000, 0)},
        // 10 * ((333.5^4 - 293.5^4) * 100 / 96 + 293.5^4)^(1/4) = 3348.8 tenths of a kelvin.
        {"emissivity 95", {{2, 95}}, 1000, 61.3f},
        // 600 * 150 / 100 + 250 / 100 = 902.
        {"modify factor and output offset", {{54, 150}, {55, 250}}, 1000, 90.2f},
        {"raw offset P53", {{53, 100}}, 1000, curveDegrees(900, 0)},
        // dd = 15 - 5 = 10: k = (10 * 100 - 0) * 10 + 10000 = 20000 halves the raw value.
        {"distance factor", {{5, 150}, {14, 100}}, 1000, curveDegrees(500, 0)},
        // (240 - 230) * 10 / 10 = 10 index steps down.
        {"module temperature", {{10, 240}, {51, 10}}, 1000, curveDegrees(990, 0)},
        {"humidity 10 scales by 1.01", {{4, 10}}, 1000, curveDegrees(1010, 0)},
        {"curve offset C35 in hundredths", {{35, 1000}}, 1000, curveDegrees(990, 0)},
        // S = 0 puts the focal index at 400; P48 doubles positive values; bit 0 of P50 keeps the
        // plain gain K13 / 100 for negative ones.
        {"negative value, switch set", {{45, 0}, {48, 20000}, {50, 1}}, -100, curveDegrees(300, 0)},
        {"negative value, switch clear", {{45, 0}, {48, 20000}}, -100, curveDegrees(200, 0)},
        {"positive value, switch set", {{45, 0}, {48, 20000}, {50, 1}}, 100, curveDegrees(600, 0)},
        {"below the curve", {}, -5000, curveDegrees(0, 0)},
    };
    for (const FamilyJCase& c : cases) {
        const auto measure = loadFamilyJ(c.words);
        // For emissivity 95 the root is 334.88 K; less 273.5 that is 61.38, which is cut to 61.3
        // and not rounded.
        EXPECT_FLOAT_EQ(measure->y16ToTemperature(c.raw, 1.0f, 0.0f, 70, 20.0f), c.expected) << c.label;
        // The conversion's own arguments never enter.
        EXPECT_EQ(measure->y16ToTemperature(c.raw, 0.5f, 12.0f, 10, -5.0f),
                  measure->y16ToTemperature(c.raw, 1.0f, 0.0f, 70, 20.0f))
            << c.label;
    }
}

// A parameter outside its range makes the conversion return -1.0 and write one message naming that
// parameter. Most rows sit one step beyond a limit; the last three break two checks at once to fix
// which of them is reported.
TEST(CompactModuleFamilies, FamilyJChecksRangesInOrder)
{
    const char* emissivity = "Error!!! convertGray2Temper: emiss out of reign!!!";
    const char* humidity = "Error!!! Y16ValueToTemp: relHum out of reign!!!";
    const char* distance = "Error!!! convertGray2Temper: distance out of reign!!!";
    const char* reflected = "Error!!! Y16ValueToTemp: reflectedTemper out of reign!!!";
    const char* atmospheric = "Error!!! Y16ValueToTemp: atmosphericTemper out of reign!!!";
    const char* modify = "Error!!! Y16ValueToTemp: modifyK out of reign!!!";
    const struct {
        WordChanges words;
        const char* message;
    } cases[] = {
        {{{2, 0}}, emissivity},
        {{{2, 101}}, emissivity},
        {{{4, 101}}, humidity},
        {{{5, 4}}, distance},
        {{{5, 5001}}, distance},
        {{{6, -401}}, reflected},
        {{{6, 5501}}, reflected},
        {{{46, -401}}, atmospheric},
        {{{46, 1001}}, atmospheric},
        {{{54, 0}}, modify},
        {{{54, 201}}, modify},
        // The first failing check decides.
        {{{2, 0}, {5, 4}}, emissivity},
        {{{5, 4}, {54, 0}}, distance},
        {{{6, 6000}, {46, 2000}}, reflected},
    };
    // The collector is created before the load, so a message is caught whether it comes from
    // loading or from converting.
    for (const auto& c : cases) {
        const DebugLines debug;
        const auto measure = loadFamilyJ(c.words);
        EXPECT_EQ(measure->y16ToTemperature(1000, 1.0f, 0.0f, 70, 20.0f), -1.0f) << c.message;
        // The second conversion must fail as well but add no further line.
        EXPECT_EQ(measure->y16ToTemperature(2000, 1.0f, 0.0f, 70, 20.0f), -1.0f) << c.message;
        // Comparing the whole list demands exactly one message, so a repeated report or a second
        // failing check would show up here.
        EXPECT_EQ(debug.lines(), std::vector<std::string>{c.message});
    }
    // The limits themselves pass.
    const DebugLines debug;
    // Each checked word sits exactly on one of its limits, so a comparison that wrongly excludes
    // the limit fails here. The converted value itself does not matter, only that it is not the
    // failure value -1.0.
    const auto limits = loadFamilyJ({{2, 100}, {4, 100}, {5, 5000}, {6, -400}, {46, 1000}, {54, 200}});
    EXPECT_NE(limits->y16ToTemperature(1000, 1.0f, 0.0f, 70, 20.0f), -1.0f);
    EXPECT_TRUE(debug.lines().empty());
}

// A frame holds thousands of values that all fail for the same reason, so the report has to be
// tied to the load and not to the conversion.
TEST(CompactModuleFamilies, FamilyJReportsOncePerLoad)
{
    const DebugLines debug;
    // Word 54 = 0 fails the last of the range checks, so every conversion of this load gives -1.0.
    const auto measure = loadFamilyJ({{54, 0}});
    // A whole frame, value by value and through a temperature table: one line.
    std::vector<int16_t> frame(640 * 8);
    // The 5120 values run through 0 to 2999 and then start again, so the frame has both many
    // distinct values and repeated ones.
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<int16_t>(i % 3000);
    std::vector<float> out(frame.size());
    const ConversionParams params{1.0f, 0.0f, 70, 20.0f};
    // Without a table first, then with one, so both ways through convertFrame are held to the same
    // single report.
    convertFrame(*measure, frame.data(), frame.size(), params, out.data(), nullptr);
    RawTemperatureTable table;
    convertFrame(*measure, frame.data(), frame.size(), params, out.data(), &table);
    EXPECT_EQ(out, std::vector<float>(frame.size(), -1.0f));
    EXPECT_EQ(debug.lines().size(), 1u);
    // The next load may report again.
    measure->refreshParams();
    measure->y16ToTemperature(0, 1.0f, 0.0f, 70, 20.0f);
    EXPECT_EQ(debug.lines().size(), 2u);
}

TEST(CompactModuleFamilies, FamilyJBackgroundIsTheAtmosphereWithinTwoDegrees)
{
    // Emissivity 95 makes the background count; at 98, as an earlier case shows, the emissivity
    // step is skipped and all these results would be equal.
    const auto at = [](int32_t reflected, int32_t atmospheric) {
        return loadFamilyJ({{2, 95}, {6, reflected}, {46, atmospheric}})->y16ToTemperature(1000, 1.0f, 0.0f, 70, 0.0f);
    };
    // |21.5 - 20.0| <= 2.0: the atmosphere; |40.0 - 20.0| > 2.0: the reflected temperature.
    EXPECT_EQ(at(215, 200), at(200, 200));
    // A difference of exactly 2.0 degrees still selects the atmosphere.
    EXPECT_EQ(at(220, 200), at(200, 200));
    // With both values at 40.0 the choice makes no difference, so this reference result is known
    // to use a background of 40.0.
    EXPECT_EQ(at(400, 200), at(400, 400));
    // Shows that the two backgrounds really give different temperatures; without this the
    // equalities above would hold even if the background were ignored.
    EXPECT_NE(at(400, 200), at(200, 200));
}

// Both objects are loaded before either converts. If the parameters were shared, the second load
// would overwrite the first and it would read index 700 instead of 900.
TEST(CompactModuleFamilies, FamilyJObjectsKeepTheirOwnParameters)
{
    const auto first = loadFamilyJ({{53, 100}});
    const auto second = loadFamilyJ({{53, 300}});
    EXPECT_FLOAT_EQ(first->y16ToTemperature(1000, 1.0f, 0.0f, 70, 20.0f), curveDegrees(900, 0));
    EXPECT_FLOAT_EQ(second->y16ToTemperature(1000, 1.0f, 0.0f, 70, 20.0f), curveDegrees(700, 0));
    EXPECT_EQ(first->parameters().rawOffset, 100);
}

// --- J2 and J3: packed records at block byte 192 ---------------------------------------------

using testing::kJ2Record;
using testing::kJ3Record;
using testing::recordBlock;
using testing::RecordField;
using testing::withFields;

enum class Family { J2, J3 };

// A RecordField is a byte offset inside the packed record, a width in bytes and a value; `words`
// changes ordinary block words outside that notation. Thus {44, 4, 1} writes a four-byte 1 at
// record byte 44.
std::unique_ptr<baseMeasure> loadRecordFamily(Family family, const std::vector<RecordField>& changes,
                                              const WordChanges& words = {})
{
    if (family == Family::J2)
        return testing::loadedMeasure<SeriesJ2Measure>(recordBlock(withFields(kJ2Record, changes), words));
    return testing::loadedMeasure<SeriesJ3Measure>(recordBlock(withFields(kJ3Record, changes), words));
}

// Like FamilyJCase, but with separate changes for record fields and block words, since distance
// and its coefficients sit in the block words.
struct RecordCase {
    const char* label;
    Family family;
    std::vector<RecordField> fields;
    WordChanges words;
    int16_t raw;
    float expected;
};

// The record stores emissivity one below its percentage, so 94 means 0.95. In the raw base case
// the start value 500 gives index 901, the first entry above it (-400 + 901 = 501), and raw 0 then
// reads that entry.
TEST(CompactModuleFamilies, RecordFamiliesRawValuesToTemperatures)
{
    // The J3 temperature product case moves index 1000 down by 411 to 589, whose curve value is
    // 189; the trip through kelvin and back truncates it to 188, hence 18.8 degrees.
    const RecordCase cases[] = {
        {"J2 plain", Family::J2, {}, {}, 1000, curveDegrees(1000, 0)},
        // ((333.5^4 - 293.5^4) * 100 / 95 + 293.5^4)^(1/4) = 335.242 K.
        {"J2 emissivity 0.95", Family::J2, {{194, 2, 94}}, {}, 1000, 61.7f},
        {"J2 final offset", Family::J2, {{192, 2, 7}}, {}, 1000, 60.7f},
        {"J2 rounding switch", Family::J2, {{192, 2, 7}, {108, 1, 1}}, {}, 1000, curveDegrees(1000, 0)},
        {"J2 result offset", Family::J2, {{184, 2, 5}}, {}, 1000, 60.5f},
        // (6 - 5) * (0 * 1 - 10000) + 10000 = 0.
        {"J2 zero scale denominator", Family::J2, {{102, 2, 6}, {36, 2, 10000}}, {}, 1000, curveDegrees(0, 0)},
        // 10060 * 1000 / 5000 = 2012.
        {"J2 scale numerator", Family::J2, {{92, 2, -5000}}, {}, 1000, curveDegrees(2012, 0)},
        {"J2 beyond the curve", Family::J2, {}, {}, 20000, curveDegrees(2999, 0)},
        // The start index 901 becomes the raw base.
        {"J2 raw base", Family::J2, {{0, 2, 500}}, {}, 0, curveDegrees(901, 0)},
        // 100 * 10 / 100 = 10 raw steps up; 1 * 100000 / 100000 = 1 down.
        {"J2 offset product", Family::J2, {{24, 2, 100}}, {}, 1000, curveDegrees(1010, 0)},
        // Curve value 599: the root 333.4 K less 273.5, times 10, truncates 598.99999 to 598.
        {"J2 quadratic term", Family::J2, {{52, 2, 1}}, {}, 1000, 59.8f},
        // 2 m: b = 10 (word 17), c = 1 (word 19): 0.1 degrees added.
        {"J2 distance", Family::J2, {}, {{5, 20}, {17, 10000}, {19, 10}}, 1000, 60.1f},
        {"J3 plain", Family::J3, {}, {}, 1000, curveDegrees(1000, 0)},
        {"J3 emissivity 0.95", Family::J3, {{186, 2, 94}}, {}, 1000, 61.7f},
        {"J3 offsets", Family::J3, {{176, 2, 3}, {184, 2, 2}}, {}, 1000, 60.5f},
        // Module temperature 10.0: cubic value 100 * 100 * 1 / 100 = 100, temperature product
        // (-4010 - 100) * 100 / 1000 = -411 raw steps: curve value 189, which truncates to 188.
        {"J3 temperature product", Family::J3, {{60, 2, 100}, {44, 4, 1}}, {}, 1000, 18.8f},
        {"J3 distance", Family::J3, {}, {{5, 20}, {17, 10000}, {19, 10}}, 1000, 60.1f},
    };
    for (const RecordCase& c : cases) {
        const auto measure = loadRecordFamily(c.family, c.fields, c.words);
        EXPECT_FLOAT_EQ(measure->y16ToTemperature(c.raw, 1.0f, 0.0f, 70, 20.0f), c.expected) << c.label;
        // As in family J, emissivity, distance, humidity and reflected temperature passed to the
        // call have no effect; the loaded parameters decide.
        EXPECT_EQ(measure->y16ToTemperature(c.raw, 0.3f, 9.0f, 10, 80.0f),
                  measure->y16ToTemperature(c.raw, 1.0f, 0.0f, 70, 20.0f))
            << c.label;
    }
}

// The first reads check what loading derives, the later ones what a conversion leaves behind.
// Field 118 = 300 is in hundredths and appears as the curve offset 3 in tenths.
TEST(CompactModuleFamilies, RecordFamiliesWriteTheirValuesBack)
{
    const auto j2 = loadRecordFamily(Family::J2, {{0, 2, 500}, {118, 2, 300}});
    // A reference to the measure's own block, so the reads after the conversion see the fields it
    // has just written.
    const MeasureParamBlock& block = j2->params();
    EXPECT_EQ(compact::read<uint16_t>(block, 2), 901);     // raw base
    EXPECT_EQ(compact::read<uint16_t>(block, 90), 5000);   // scale numerator
    EXPECT_EQ(compact::read<uint16_t>(block, 100), 10000); // scale denominator
    EXPECT_EQ(compact::read<int16_t>(block, 116), 3);      // curve offset
    EXPECT_EQ(compact::read<double>(block, 128), 293.5);   // background in kelvin
    // Raw 99 plus the raw base 901 gives index 1000, and from there the chain is 600, 597 after
    // the curve offset, and 596 after the cut to tenths.
    j2->y16ToTemperature(99, 1.0f, 0.0f, 70, 20.0f);
    EXPECT_EQ(compact::read<int32_t>(block, 104), 1000); // curve index
    EXPECT_EQ(compact::read<int32_t>(block, 112), 600);  // curve value
    EXPECT_EQ(compact::read<int32_t>(block, 120), 597);  // less the curve offset
    EXPECT_EQ(compact::read<int32_t>(block, 188), 596);  // result (59.69999 truncated)

    // A background of 21.0 to 25.0 degrees is taken as 296.5 K.
    EXPECT_EQ(compact::read<double>(loadRecordFamily(Family::J2, {{124, 2, 230}})->params(), 128), 296.5);
    // 25.1 degrees lies just outside the band, so the stored value itself is used: 25.1 + 273.5 =
    // 298.6.
    EXPECT_EQ(compact::read<double>(loadRecordFamily(Family::J3, {{116, 2, 251}})->params(), 120), 298.6);
}

// Zero is the plain answer of these families, not an error code: a caller cannot tell it from a
// genuine raw value or temperature of 0.
TEST(CompactModuleFamilies, FamiliesWithoutInverseAnswerZero)
{
    const std::unique_ptr<baseMeasure> measures[] = {loadFamilyJ(), loadRecordFamily(Family::J2, {})};
    for (const auto& measure : measures) {
        EXPECT_EQ(measure->temperatureToY16Low(60.0f, 1.0f, 0.0f, 70, 20.0f), 0);
        EXPECT_EQ(measure->temperatureToY16High(60.0f, 1.0f, 0.0f, 70, 20.0f), 0);
        EXPECT_EQ(measure->y16ToCurveTemperature(1000, 1.0f, 0.0f, 70, 20.0f), 0.0f);
        EXPECT_EQ(measure->temperatureWithNewParams(60.0f, 1.0f, 0.0f, 70, 20.0f), 0.0f);
    }
    // J3 does have an inverse to raw values, but it still answers zero for the curve temperature.
    EXPECT_EQ(loadRecordFamily(Family::J3, {})->y16ToCurveTemperature(1000, 1.0f, 0.0f, 70, 20.0f), 0.0f);
}

TEST(CompactModuleFamilies, FamilyJ3InverseTakesTheFirstEntryAtOrAboveItsTarget)
{
    const auto j3 = loadRecordFamily(Family::J3, {});
    // The curve rises by one at each entry, so 60.0 degrees matches index 1000 alone and the low
    // and high searches must agree.
    EXPECT_EQ(j3->temperatureToY16Low(60.0f, 1.0f, 0.0f, 70, 20.0f), 1000);
    EXPECT_EQ(j3->temperatureToY16High(60.0f, 1.0f, 0.0f, 70, 20.0f), 1000);
    // Not a curve value: the next entry up, not the last index of the curve.
    std::vector<int16_t> curve = testing::linearCurve();
    // Steps of two leave only even curve values, so a target of 601 has no exact match. The first
    // entry at or above it is 602, at index (602 + 400) / 2 = 501.
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = static_cast<int16_t>(-400 + 2 * static_cast<int>(i));
    const auto stepped = testing::loadedMeasure<SeriesJ3Measure>(recordBlock(kJ3Record), curve);
    EXPECT_EQ(stepped->temperatureToY16Low(60.1f, 1.0f, 0.0f, 70, 20.0f), 501);
}

// Checks the inverse against the forward conversion, with neutral fields, with emissivity and
// offsets, and with the gain and temperature terms active. Both directions have to change
// together, or a case here starts to miss.
TEST(CompactModuleFamilies, FamilyJ3TemperaturesRoundTripWithinOneCurveStep)
{
    const struct {
        std::vector<RecordField> fields;
        float allowance;
    } cases[] = {
        {{}, 0.0f},
        {{{186, 2, 94}, {176, 2, 3}, {184, 2, -2}}, 0.0f},
        // Gain 0.9 and offsets: the kelvin result's cut to tenths may lose one more.
        {{{60, 2, 100}, {44, 4, 1}, {24, 2, 10}, {26, 2, 50}, {52, 2, 1}, {78, 2, 90}}, 0.1f},
    };
    for (const auto& c : cases) {
        const auto j3 = loadRecordFamily(Family::J3, c.fields);
        // The helper returns a description of the miss, so comparing with an empty string prints
        // the offending value when the check fails.
        EXPECT_EQ(testing::roundTripMiss(*j3, 0, 2000, 7, 1.0f, 0.0f, 20.0f, c.allowance), "");
    }
}

} // namespace
} // namespace calorix::thermo::compactmodule
