/*
 * Checks how camera model names turn into measure objects, and how those objects convert raw
 * sensor values to temperatures and back. The family tests share Loaded, which fills a parameter
 * block, applies word overrides, builds an object through the factory under test, then binds block
 * and curve before refreshing. The lookup test stands apart: the part functions restate the index
 * and blend formulas over the T1 table, and the engine's functions must return the same integers.
 */
#include "LiveTestSupport.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/GatedEmissivity.h"
#include "calorix/livestream/LiveMeasureFactory.h"
#include "calorix/livestream/SeriesMMeasure.h"
#include "calorix/testsupport/MeasureWordsRecipe.h"
#include "calorix/thermo/CurveTables.h"
#include "calorix/thermo/SeriesAMeasure.h"
#include "calorix/thermo/SeriesBMeasure.h"
#include "calorix/thermo/SeriesCMeasure.h"
#include "calorix/thermo/SeriesDMeasure.h"
#include "calorix/thermo/SeriesFMeasure.h"
#include "calorix/thermo/SeriesGMeasure.h"
#include "calorix/thermo/SeriesK2Measure.h"
#include "calorix/thermo/SeriesKMeasure.h"
#include "calorix/thermo/SeriesLMeasure.h"
#include "calorix/thermo/TableSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <typeindex>
#include <vector>

namespace calorix::livestream {
namespace {

using test::DebugLines;
using test::modelOf;
using thermo::MeasureParamBlock;

// SeriesC has no case of its own and shares the default arm, so a family added to the enum without
// a case here is expected to be the gated SeriesC object.
std::type_index expectedClass(MeasureFamily family)
{
    switch (family) {
    case MeasureFamily::SeriesA:
        return typeid(GatedEmissivity<thermo::SeriesAMeasure>);
    case MeasureFamily::SeriesB:
        return typeid(GatedEmissivity<thermo::SeriesBMeasure>);
    case MeasureFamily::SeriesD:
        return typeid(GatedEmissivity<thermo::SeriesDMeasure>);
    case MeasureFamily::SeriesF:
        return typeid(GatedEmissivity<thermo::SeriesFMeasure>);
    case MeasureFamily::SeriesG:
        return typeid(thermo::SeriesGMeasure);
    case MeasureFamily::SeriesK:
        return typeid(thermo::SeriesKMeasure);
    case MeasureFamily::SeriesK2:
        return typeid(thermo::SeriesK2Measure);
    case MeasureFamily::SeriesL:
        return typeid(thermo::SeriesLMeasure);
    case MeasureFamily::SeriesM:
        return typeid(SeriesMMeasure);
    default:
        return typeid(GatedEmissivity<thermo::SeriesCMeasure>);
    }
}

TEST(LiveMeasureFactory, EveryRowGivesItsFamilyAndDebugLine)
{
    const auto rows = catalogue::familyRows(FamilyTable::LiveStream);
    // The counts further down add up to this 46. It is an ASSERT because rows[0], rows[7] and
    // rows[8] are read after the loop.
    ASSERT_EQ(rows.size(), 46u);
    std::map<MeasureFamily, int> perFamily;
    for (const FamilyRow& row : rows) {
        SCOPED_TRACE(row.model);
        ++perFamily[row.family];
        // The collector must exist before the factory runs, or the line written during creation
        // would be missed.
        DebugLines debug;
        const std::unique_ptr<thermo::baseMeasure> measure = createLiveMeasure(row.model);
        EXPECT_EQ(std::type_index(typeid(*measure)), expectedClass(row.family));
        EXPECT_EQ(debug.lines(), std::vector<std::string>{std::string("MeasureDevice:") + row.logText});
        EXPECT_EQ(liveFamilyOf(row.model), row.family);
    }
    EXPECT_EQ(perFamily, (std::map<MeasureFamily, int>{{MeasureFamily::SeriesA, 9},
                                                       {MeasureFamily::SeriesB, 1},
                                                       {MeasureFamily::SeriesC, 2},
                                                       {MeasureFamily::SeriesD, 5},
                                                       {MeasureFamily::SeriesF, 9},
                                                       {MeasureFamily::SeriesG, 1},
                                                       {MeasureFamily::SeriesK, 8},
                                                       {MeasureFamily::SeriesK2, 8},
                                                       {MeasureFamily::SeriesL, 2},
                                                       {MeasureFamily::SeriesM, 1}}));
    // The models of the eighth entry share one text.
    EXPECT_STREQ(rows[7].logText, rows[8].logText);

    const std::string first = rows[0].model;
    // A trailing space and a three-character prefix must fall back just like an unrelated or empty
    // name, so a lookup that trims or matches prefixes fails here.
    for (const std::string& model : {std::string("nothing like it"), first + " ", first.substr(0, 3), std::string()}) {
        DebugLines debug;
        const std::unique_ptr<thermo::baseMeasure> measure = createLiveMeasure(model.c_str());
        EXPECT_EQ(std::type_index(typeid(*measure)), typeid(GatedEmissivity<thermo::SeriesCMeasure>)) << model;
        EXPECT_EQ(debug.lines(), std::vector<std::string>{"MeasureDevice:UnknownDevice"});
    }
}

// A gain of about 12.8 over a rising curve of 4096 tenths; emissivity 0.95, 2.0 m, 25.0 degrees.
struct Loaded {
    // The measure is handed the addresses of block and curve, so both are declared before it and
    // destroyed after it. Moving a Loaded would leave the measure pointing at the old block.
    MeasureParamBlock block = MeasureParamBlock::withDefaults();
    std::vector<int16_t> curve;
    std::unique_ptr<thermo::baseMeasure> measure;

    explicit Loaded(MeasureFamily family, std::vector<std::pair<int, int32_t>> changes = {}, size_t curveEntries = 4096)
    {
        // Integer division cuts 4.25 tenths per entry to whole tenths: entry 1 is -196, entry 47
        // is -1, entry 48 is 4 and entry 4095 is 17203.
        for (size_t i = 0; i < curveEntries; ++i)
            curve.push_back(static_cast<int16_t>(-200 + static_cast<int>(i) * 17 / 4));
        testsupport::MeasureWordsRecipe recipe;
        recipe.humidityPercent = 60;
        recipe.reflectedTenths = 250;
        recipe.curveStartValue = -300;
        recipe.gainCoefficient = 1000;
        recipe.writeInto(block.words);
        // The overrides come after writeInto, so they win over the recipe's words, and before
        // refreshParams, which then sees the final block.
        for (const auto& [word, value] : changes)
            block.words[word] = value;
        measure = createLiveMeasure(modelOf(family));
        measure->bindParams(&block);
        measure->bindCurve(curve.data(), static_cast<int32_t>(curve.size()));
        measure->refreshParams();
    }
    float temperature(int16_t raw, float emissivity = 0.95f, float distance = 2.0f, float reflected = 25.0f)
    {
        return measure->y16ToTemperature(raw, emissivity, distance, block.words[BlockWord::Humidity], reflected);
    }
};

TEST(LiveFamilies, TheEmissivityGateFollowsWords7And8)
{
    struct Case {
        const char* name;
        float emissivity;
        int32_t word7;
        int32_t word8;
        bool isCorrected;
    };
    // Word 7 = 0 with word 8 = 5 is the open gate. An emissivity of 0.5 is corrected even with the
    // gate closed, while 0.99 needs it open.
    const Case cases[] = {
        {"inside the range", 0.5f, 0, 0, true},   {"0.99, word 8 = 0", 0.99f, 0, 0, false},
        {"0.99, word 7 = 1", 0.99f, 1, 5, false}, {"0.99, gate open", 0.99f, 0, 5, true},
        {"1.0, gate open", 1.0f, 0, 5, false}, // the formula with e = 1 gives the temperature back
        {"0.005, gate open", 0.005f, 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded a(MeasureFamily::SeriesA, {{7, c.word7}, {8, c.word8}});
        // 80 degrees against a reflected 20 is a wide gap, so even the weak correction at 0.99
        // shows. A change between 0.001 and 0.05 degrees fails either expectation.
        const float apparent = 80.0f;
        const float corrected = a.measure->emissivityCorrection(apparent, c.emissivity, 20.0f);
        if (c.isCorrected)
            EXPECT_GT(std::fabs(corrected - apparent), 0.05f) << corrected;
        else
            EXPECT_NEAR(corrected, apparent, 1e-3f);
    }
    // Past the open gate an emissivity of 0 divides by zero: the failure value, not infinity.
    Loaded open(MeasureFamily::SeriesC, {{7, 0}, {8, 5}});
    EXPECT_EQ(open.temperature(100, 0.0f), thermo::kInvalidTemperature);
}

TEST(LiveFamilies, TheReferenceSnapCutsTheDifferenceToWholeTenths)
{
    // Word 9 = 250: 23.0 degrees (20 tenths away) and 22.95 (20.5 tenths, cut to 20) snap to 25.0;
    // 22.8 does not.
    Loaded a(MeasureFamily::SeriesA, {{9, 250}});
    // 25.0 degrees is word 9 itself, so this is the baseline; a snapped value feeds the identical
    // number into the formula, hence the exact comparisons.
    const float snapped = a.measure->emissivityCorrection(80.0f, 0.9f, 25.0f);
    EXPECT_EQ(a.measure->emissivityCorrection(80.0f, 0.9f, 23.0f), snapped);
    EXPECT_EQ(a.measure->emissivityCorrection(80.0f, 0.9f, 22.95f), snapped);
    EXPECT_NE(a.measure->emissivityCorrection(80.0f, 0.9f, 22.8f), snapped);
}

TEST(LiveFamilies, FamilyACorrectsTheDistanceAtEveryDistance)
{
    // Distance coefficients that move temperatures; the engine's row with reference distance 5
    // would leave 5.0 m uncorrected.
    const std::vector<std::pair<int, int32_t>> distance = {{16, 100}, {17, 1000}, {19, 20}};
    Loaded a(MeasureFamily::SeriesA, distance);
    thermo::SeriesAMeasure engine;
    engine.setReferenceDistance(5);
    engine.bindParams(&a.block);
    engine.bindCurve(a.curve.data(), static_cast<int32_t>(a.curve.size()));
    engine.refreshParams();
    const float atFive = a.temperature(150, 0.95f, 5.0f);
    EXPECT_NE(atFive, engine.y16ToTemperature(150, 0.95f, 5.0f, 60, 25.0f));
    // Rebuilds the chain by hand: curve temperature, then distance, then emissivity. The equality
    // is exact, so the distance step must also have run at 5.0 m.
    EXPECT_EQ(atFive, a.measure->emissivityCorrection(
                          a.measure->distanceCorrection(
                              a.measure->curveTemperature(150, 60, thermo::CurveMode::LessBothOffsets), 5.0f),
                          0.95f, 25.0f));
}

TEST(LiveFamilies, InverseOfForwardStaysWithinOneCurveStep)
{
    for (MeasureFamily family :
         {MeasureFamily::SeriesA, MeasureFamily::SeriesB, MeasureFamily::SeriesC, MeasureFamily::SeriesD,
          MeasureFamily::SeriesF, MeasureFamily::SeriesK, MeasureFamily::SeriesK2}) {
        SCOPED_TRACE(catalogue::familyName(family));
        // Gain about 1: one raw step is one curve step (0.425 degrees). The families with a drift
        // term lose half a raw step each way (-0.5 forward, +0.5 back), so they may land a step
        // further; the table's emissivity blend adds its own rounding.
        Loaded loaded(family, {{130, 1}, {4, 70}, {13, 78}});
        for (int16_t raw : {200, 1000, 2500}) {
            const float t = loaded.temperature(raw);
            const int16_t back = loaded.measure->temperatureToY16Low(t, 0.95f, 2.0f, 70, 25.0f);
            EXPECT_NEAR(back, raw, 2) << t;
            // Two raw steps of 0.425 degrees make 0.85, so 1.0 degree allows what the line above
            // allows.
            EXPECT_NEAR(loaded.temperature(back), t, 1.0f) << raw << " -> " << t << " -> " << back;
        }
    }
}

// Family M: curve of 16384 tenths; a unit gain chain (u = 1, v = 1) so the index follows the raw
// value; a neutral distance polynomial (o = l) and the emissivity and reflected steps switched off.
std::vector<std::pair<int, int32_t>> neutralM(int32_t outputScale)
{
    return {{153, 100}, {155, 2300}, {154, 5000}, {152, 10000}, {13, 100}, {158, 0}, {17, 10000}, {162, outputScale}};
}

TEST(LiveFamilies, FamilyMFixedPoints)
{
    Loaded byOne(MeasureFamily::SeriesM, neutralM(100), 16384);
    Loaded byThousand(MeasureFamily::SeriesM, neutralM(0), 16384);
    // Raw 400 lands on index 400 + 48 (the first entry at or above 0.0 degrees): 170.4 degrees,
    // 4435.5 tenths of a kelvin cut to 4435, back to 1703.5 cut to 1703 tenths.
    EXPECT_FLOAT_EQ(byOne.temperature(400, 0.95f, 2.0f, 22.0f), 170.3f);
    // Raw 0: 0.4 degrees becomes 3 tenths; word 162 = 100 divides by 1.0, 0 multiplies by 1000.
    EXPECT_FLOAT_EQ(byOne.temperature(0, 0.95f, 2.0f, 22.0f), 0.3f);
    // Index 48 holds 4 tenths: 2735.5 tenths of a kelvin is cut to 2735, back to 3.5 and cut to 3.
    // Those 0.3 degrees times 1000 give 300.0.
    EXPECT_FLOAT_EQ(byThousand.temperature(0, 0.95f, 2.0f, 22.0f), 300.0f);
    EXPECT_EQ(byOne.measure->y16ToCurveTemperature(400, 0.95f, 2.0f, 60, 22.0f), 0.0f);
    EXPECT_EQ(byOne.measure->y16ToCurveTemperature(-7, 0.5f, 1.0f, 60, 0.0f), 0.0f);

    // u = 0: the failure value; no curve: 0.0.
    Loaded zeroDivisor(MeasureFamily::SeriesM, {{153, 0}, {154, 5000}, {155, 2300}}, 16384);
    EXPECT_EQ(zeroDivisor.temperature(400), thermo::kInvalidTemperature);
    SeriesMMeasure empty;
    EXPECT_EQ(empty.y16ToTemperature(400, 0.95f, 2.0f, 60, 25.0f), 0.0f);
    EXPECT_EQ(empty.temperatureToY16Low(40.0f, 0.95f, 2.0f, 60, 25.0f), 0);

    // The inverse uses the stored values and stays within a curve step.
    Loaded stored(MeasureFamily::SeriesM, neutralM(100), 16384);
    const float t = stored.measure->y16ToTemperature(800, 0.95f, 2.0f, 60, 25.0f);
    // The zeros are placeholders, since the inverse works from the block; the forward call above
    // therefore repeats the humidity and reflected temperature the recipe stored.
    const int16_t back = stored.measure->temperatureToY16Low(t, 0.0f, 0.0f, 0, 0.0f);
    EXPECT_NEAR(stored.measure->y16ToTemperature(back, 0.95f, 2.0f, 60, 25.0f), t, 0.5f);
    // Written straight into the bound block with no refreshParams afterwards, and the inverse must
    // still see it. The refusal shows as -1 in place of a raw value.
    stored.block.words[BlockWord::Distance] = 4; // 0.4 m is out of range
    EXPECT_EQ(stored.measure->temperatureToY16High(t, 0.0f, 0.0f, 0, 0.0f), -1);

    // A stored humidity word may hold any 32-bit value: the lowest scales the index up to the
    // curve's end as any humidity far below 0 does, and the highest down to its start.
    const auto at = [&stored](int32_t humidity) {
        return stored.measure->y16ToTemperature(400, 0.95f, 2.0f, humidity, 22.0f);
    };
    // Both humidities push the index past the same end of the curve, where it is clamped, so the
    // results are equal exactly; arithmetic that wrapped at the 32-bit limit could land elsewhere.
    EXPECT_EQ(at(std::numeric_limits<int32_t>::min()), at(-10000000));
    EXPECT_EQ(at(std::numeric_limits<int32_t>::max()), at(10000000));
    EXPECT_NE(at(std::numeric_limits<int32_t>::min()), at(std::numeric_limits<int32_t>::max()));
}

TEST(LiveFamilies, FamilyLTakesItsStoredValues)
{
    // temperature() passes a distance of 2.0 m, yet the answer is -1.0: the stored word 5 decides,
    // not the argument.
    Loaded l(MeasureFamily::SeriesL, {{5, 4}});
    EXPECT_EQ(l.temperature(100), -1.0f);
}

// The four T1 lookups as this library's documents state them, against the engine's.
int partIndex(int t10)
{
    using thermo::T1;
    if (t10 >= T1[40959])
        return 40959;
    if (t10 <= T1[0])
        return 0;
    // The order of the probes is part of the expected result. The first is (0 + 40959) >> 1 =
    // 20479, and where T1 repeats a value the search stops at the equal entry it meets first,
    // which need not be the lowest.
    int lo = 0;
    int hi = 40959;
    int mid = 0;
    while (lo <= hi) {
        mid = (lo + hi) >> 1;
        if (T1[mid] < t10)
            lo = mid + 1;
        else if (T1[mid] > t10)
            hi = mid - 1;
        else
            break;
    }
    // Without an exact hit this is the last entry probed, which may lie just below or just above
    // t10.
    return mid;
}

float partFractionalIndex(int t10)
{
    using thermo::T1;
    const int m = partIndex(t10);
    if (m < 1 || m > 40958 || T1[m] == t10 || t10 >= T1[40959] || t10 <= T1[0])
        return static_cast<float>(m);
    // The search may have ended on either side of t10, and both branches give the same position.
    // With 100 at m and 104 at m + 1, t10 = 101 gives m + 1/4 from below and (m + 1) - 3/4 from
    // above. On a miss t10 lies strictly between the two entries, so the divisor is not 0.
    if (T1[m] < t10)
        return static_cast<float>(m + static_cast<double>(t10 - T1[m]) / (T1[m + 1] - T1[m]));
    return static_cast<float>(m - static_cast<double>(T1[m] - t10) / (T1[m] - T1[m - 1]));
}

int partInterpolated(float y)
{
    using thermo::T1;
    // A float outside the int range must not be cast, so y is limited first. Only the index is
    // clamped, not y: above the table i and j are both 40959 and the slope is 0, while below it
    // the line through entries 0 and 1 is carried on.
    const int i = std::clamp(static_cast<int>(std::max(std::min(y, 1e9f), -1e9f)), 0, 40959);
    const int j = std::clamp(i + 1, 0, 40959);
    return static_cast<int>((T1[j] - T1[i]) * (y - static_cast<float>(i)) + T1[i]);
}

TEST(LiveLookups, EqualTheDocumentedFormulasOverT1)
{
    using thermo::T1;
    int compared = 0;
    for (int t10 = -600; t10 <= 21500; t10 += 37) {
        for (int reflected : {-300, 0, 250, 1200}) {
            const uint16_t r = static_cast<uint16_t>(partIndex(reflected));
            EXPECT_EQ(thermo::tableIndex(t10), partIndex(t10));
            for (int e100 : {-5, 0, 1, 37, 80, 95, 98, 99, 100, 120}) {
                const int m = partIndex(t10);
                // objectFromApparent
                int object = t10;
                // At 80 percent with m = 1000 and r = 500 the index is (100000 - 20 * 500) / 80 =
                // 1125. At 99 the index stays m, so the table's own entry comes back, and from 100
                // up t10 is returned without the table. Taking 0 and below first keeps the
                // division from meeting a zero.
                if (e100 <= 0)
                    object = T1[40959];
                else if (e100 < 100)
                    object = T1[std::clamp(e100 <= 98 ? (m * 100 - (100 - e100) * r) / e100 : m, 0, 40959)];
                EXPECT_EQ(thermo::tableBlendInverse(static_cast<int16_t>(t10), r, e100), object);
                // apparentFromObject
                const int c = (e100 * m + (100 - e100) * r) / 100;
                // Percentages outside 0 to 100 can leave the table: m = 40959 with r = 1000 gives
                // 48950 at 120 and -997 at -5, which take the last and the first entry. At 80, m =
                // 1125 and r = 500 give back index 1000.
                const int apparent = c < 0 ? T1[0] : (c >= 40960 ? T1[40959] : T1[c]);
                EXPECT_EQ(thermo::tableBlendForward(static_cast<int16_t>(t10), r, e100), apparent);
                // The smooth forms.
                const float x = partFractionalIndex(t10);
                if (e100 >= 1 && e100 <= 98) {
                    const float y =
                        static_cast<float>((static_cast<double>(x) * 100 - (100 - e100) * double(r)) / e100);
                    EXPECT_EQ(thermo::tableBlendInverseFine(static_cast<int16_t>(t10), r, e100), partInterpolated(y));
                }
                // This blend is computed in float, the inverse above in double and narrowed once.
                // The types matter because the result is cut to an integer, where a last-bit
                // difference can change it.
                const float y = (static_cast<float>(100 - e100) * r + static_cast<float>(e100) * x) / 100.0f;
                EXPECT_EQ(thermo::tableBlendForwardFine(static_cast<int16_t>(t10), r, e100), partInterpolated(y));
                ++compared;
            }
        }
    }
    // 598 temperatures, 4 reflected values and 10 percentages make 23920 comparisons.
    EXPECT_GT(compared, 20000);
    EXPECT_EQ(thermo::tableIndex(21000), 40959);
    EXPECT_EQ(thermo::tableIndex(-450), 0);
    const uint16_t r = static_cast<uint16_t>(partIndex(250));
    EXPECT_EQ(thermo::tableBlendInverse(800, r, 99), T1[partIndex(800)]);
    EXPECT_EQ(thermo::tableBlendInverse(800, r, 0), 21000);
}

} // namespace
} // namespace calorix::livestream
