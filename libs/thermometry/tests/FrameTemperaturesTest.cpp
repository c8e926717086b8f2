/*
 * Checks that converting a frame through a raw-value lookup table gives the same temperatures as
 * converting each value alone. Each test loads a measure with setParams, setCurve and
 * refreshParams, in that order, then runs convertFrame with a table and again with nullptr, which
 * gives the reference result. The caller owns the table and keeps it between calls, so the tests
 * also hand it frames and parameters it was not built for.
 */
#include "MeasureFixtures.h"

#include "calorix/thermo/FrameTemperatures.h"
#include "calorix/thermo/MeasureFactory.h"
#include "calorix/thermo/NumericGuards.h"

#include "calorix/common/ModelCatalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <random>

namespace calorix::thermo {
namespace {

// Random raw values from lowest to highest, with the invalid marker -32768 in cell 3 and in the
// last cell, so count must be at least 4. The seed is fixed: two calls with the same arguments
// return the same frame.
std::vector<int16_t> sceneFrame(size_t count, int lowest, int highest)
{
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> value(lowest, highest);
    std::vector<int16_t> frame(count);
    for (int16_t& raw : frame)
        raw = static_cast<int16_t>(value(generator));
    frame[3] = -32768;
    frame[count - 1] = -32768;
    return frame;
}

// Takes the first catalogue row of the family, so the tests need no model names of their own. A
// family without a row gives an empty string.
const char* firstModelOf(MeasureFamily family)
{
    for (const FamilyRow& row : catalogue::familyRows(FamilyTable::Thermometry)) {
        if (row.family == family)
            return row.model;
    }
    return "";
}

// Compares the bytes because == would accept 0.0 for -0.0 and would reject two identical NaNs.
bool sameBits(float left, float right)
{
    return std::memcmp(&left, &right, sizeof left) == 0;
}

// The lookup table must give exactly what the value-by-value conversion gives, for every family
// in both emissivity modes, with stored (-1000) and given reflected temperatures.
TEST(FrameTemperatures, TableEqualsValueByValue)
{
    // 3072 pixels over at most 3001 different values: dense enough that a table is expected, which
    // the isValidFor check below confirms.
    const std::vector<int16_t> frame = sceneFrame(64 * 48, -300, 2700);
    const ConversionParams paramSets[] = {
        {0.95f, 2.0f, 70, -1000.0f}, {0.5f, 0.0f, 40, 35.5f}, {1.0f, 10.0f, 70, 20.0f}};
    for (MeasureFamily family :
         {MeasureFamily::SeriesA, MeasureFamily::SeriesA2, MeasureFamily::SeriesB, MeasureFamily::SeriesC,
          MeasureFamily::SeriesD, MeasureFamily::SeriesE, MeasureFamily::SeriesF}) {
        const char* model = firstModelOf(family);
        for (int32_t mode : {0, 1}) {
            // These words keep the raw correction busy. In family C, words 24 and 26 give a drift
            // of (260 - 200) / 10 = 6, and word 20 turns it into 40 / 10000 * 6 = 2.4 percent of
            // the raw value.
            MeasureParamBlock block = testing::neutralBlock({{BlockWord::EmissivityMode, mode},
                                                             {23, 37},
                                                             {20, 40},
                                                             {24, 260},
                                                             {26, 200},
                                                             {BlockWord::Reflected, 215}});
            testing::addDistanceCoefficients(block);
            const std::unique_ptr<baseMeasure> measure = createMeasure(model, 0);
            const std::vector<int16_t> curve = testing::linearCurve();
            measure->setParams(block);
            measure->setCurve(curve.data(), static_cast<int32_t>(curve.size()));
            measure->refreshParams();

            // Shared by all parameter sets on purpose: from the second set on it arrives holding
            // the previous set's temperatures, and convertFrame has to rebuild it for isValidFor
            // to hold.
            RawTemperatureTable table;
            for (const ConversionParams& params : paramSets) {
                std::vector<float> viaTable(frame.size());
                std::vector<float> valueByValue(frame.size());
                convertFrame(*measure, frame.data(), frame.size(), params, viaTable.data(), &table);
                EXPECT_TRUE(table.isValidFor(params));
                convertFrame(*measure, frame.data(), frame.size(), params, valueByValue.data(), nullptr);
                for (size_t i = 0; i < frame.size(); ++i)
                    ASSERT_TRUE(sameBits(viaTable[i], valueByValue[i])) << model << " mode " << mode << " cell " << i;
                EXPECT_EQ(viaTable[3], kInvalidTemperature);
            }
        }
    }
}

TEST(FrameTemperatures, TableOnlyWhereItPaysAndOnlyForItsFrame)
{
    const std::unique_ptr<baseMeasure> measure = createMeasure(firstModelOf(MeasureFamily::SeriesC), 0);
    const std::vector<int16_t> curve = testing::linearCurve();
    measure->setParams(testing::neutralBlock());
    measure->setCurve(curve.data(), static_cast<int32_t>(curve.size()));
    measure->refreshParams();
    const ConversionParams params{0.9f, 0.0f, 70, 20.0f};

    // Four pixels spanning thousands of values: converting them one by one is cheaper.
    RawTemperatureTable table;
    // A table from 0 to 3000 would need 3001 entries to serve four pixels, so build declines and
    // returns false.
    const std::vector<int16_t> sparse = {0, 1000, 2000, 3000};
    EXPECT_FALSE(table.build(*measure, sparse.data(), sparse.size(), params));

    // A table built for one frame still answers another frame of the same load correctly.
    const std::vector<int16_t> first = sceneFrame(400, 100, 200);
    // Overlaps the first frame's 100 to 200 only in part, so values on both sides of that table's
    // upper end occur.
    const std::vector<int16_t> second = sceneFrame(400, 150, 900);
    std::vector<float> out(400);
    std::vector<float> expected(400);
    // This call only fills the table; its output is overwritten by the next one.
    convertFrame(*measure, first.data(), first.size(), params, out.data(), &table);
    convertFrame(*measure, second.data(), second.size(), params, out.data(), &table);
    convertFrame(*measure, second.data(), second.size(), params, expected.data(), nullptr);
    EXPECT_EQ(out, expected);
}

// The lookup answers the invalid marker from the table and leaves values beyond the table's range
// to the family, down to the ends of the 16-bit range; every cell equals the value-by-value
// conversion, for families C and K in both emissivity modes.
TEST(FrameTemperatures, MarkerAndValuesBeyondTheTableMatchValueByValue)
{
    // A frame holding every 16-bit value (so its table spans the whole range) and a scene whose
    // table spans 1000..1400, then frames beyond that range.
    std::vector<int16_t> everyValue(65536 + 64);
    // 40503 is odd, so its multiples modulo 65536 visit each 16-bit value once before repeating: i
    // = 1 gives -25033, i = 2 gives 15470, and i = 65536 is back at 0. The 64 extra cells repeat
    // the first 64 values.
    for (size_t i = 0; i < everyValue.size(); ++i)
        everyValue[i] = static_cast<int16_t>(static_cast<uint16_t>(i * 40503u));
    const std::vector<int16_t> scene = sceneFrame(64 * 48, 1000, 1400);
    std::vector<int16_t> beyond = sceneFrame(64 * 48, 1000, 1400);
    const int16_t edges[] = {-32768, -32767, -1, 0, 999, 1000, 1400, 1401, 32766, 32767};
    // Every fifth cell takes the next edge value, so the ten edges come round every 50 cells. The
    // markers in cell 3 and in the last cell, 3071, are not touched.
    for (size_t i = 0; i < beyond.size(); i += 5)
        beyond[i] = edges[(i / 5) % std::size(edges)];
    // No cell holds a value to convert, so this frame has no lowest or highest value of its own.
    const std::vector<int16_t> onlyMarkers(50, -32768);
    // One value just outside each end (each alone, so neither end's check hides the other's).
    std::vector<int16_t> justBelow = scene;
    justBelow[10] = 999;
    std::vector<int16_t> justAbove = scene;
    justAbove[20] = 1401;

    const ConversionParams params{0.95f, 2.0f, 70, 21.5f};
    for (MeasureFamily family : {MeasureFamily::SeriesC, MeasureFamily::SeriesK}) {
        for (int32_t mode : {0, 1}) {
            MeasureParamBlock block = testing::neutralBlock(
                {{BlockWord::EmissivityMode, mode}, {22, 30}, {23, 37}, {20, 40}, {24, 260}, {26, 200}});
            testing::addDistanceCoefficients(block);
            const std::unique_ptr<baseMeasure> measure = createMeasure(firstModelOf(family), 0);
            const std::vector<int16_t> curve = testing::linearCurve();
            measure->setParams(block);
            measure->setCurve(curve.data(), static_cast<int32_t>(curve.size()));
            measure->refreshParams();
            // Converts the frame both ways and compares bit for bit. A failed ASSERT leaves only
            // this lambda, so the checks after the call still run.
            const auto expectSameAsValueByValue = [&](const std::vector<int16_t>& frame, RawTemperatureTable& table,
                                                      const char* what) {
                std::vector<float> viaTable(frame.size());
                std::vector<float> valueByValue(frame.size());
                convertFrame(*measure, frame.data(), frame.size(), params, viaTable.data(), &table);
                convertFrame(*measure, frame.data(), frame.size(), params, valueByValue.data(), nullptr);
                for (size_t i = 0; i < frame.size(); ++i) {
                    ASSERT_TRUE(sameBits(viaTable[i], valueByValue[i]))
                        << what << ", family " << static_cast<int>(family) << " mode " << mode << " raw " << frame[i]
                        << ": " << viaTable[i] << " != " << valueByValue[i];
                }
            };

            RawTemperatureTable whole;
            expectSameAsValueByValue(everyValue, whole, "whole range");
            // The marker stays outside the covered range although the frame contains it.
            EXPECT_TRUE(whole.covers(-32767) && whole.covers(32767) && !whole.covers(-32768));

            // The order matters from here: the scene must come first so that the table spans 1000
            // to 1400, and the later frames then meet that same table with unchanged parameters.
            RawTemperatureTable table;
            expectSameAsValueByValue(scene, table, "scene");
            // Without a table both conversions would go value by value and the comparisons below
            // would prove nothing, hence ASSERT.
            ASSERT_TRUE(table.isValidFor(params));
            EXPECT_FALSE(table.covers(999) || table.covers(1401));
            expectSameAsValueByValue(beyond, table, "beyond the scene's range");
            expectSameAsValueByValue(justBelow, table, "one value below the scene's range");
            expectSameAsValueByValue(justAbove, table, "one value above the scene's range");
            expectSameAsValueByValue(onlyMarkers, table, "markers only");
            // The table itself is still the scene's.
            EXPECT_FALSE(table.covers(1401));
            // Shows that the frames in between left the stored temperatures intact.
            expectSameAsValueByValue(scene, table, "the scene again");
        }
    }
}

} // namespace
} // namespace calorix::thermo
