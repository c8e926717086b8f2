// Parameter words come from files: hostile blocks must give the failure values, never undefined
// behaviour (the fuzz target runs the same paths under the sanitizers).

#include "FamilyFixtures.h"
#include "MeasureFixtures.h"

#include "calorix/thermo/GridMeasure.h"
#include "calorix/thermo/MeasureFactory.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/PelluraMeasure.h"
#include "calorix/thermo/SeriesCMeasure.h"
#include "calorix/thermo/SeriesGMeasure.h"
#include "calorix/thermo/SeriesH3Measure.h"
#include "calorix/thermo/SeriesJ3Measure.h"
#include "calorix/thermo/SeriesJMeasure.h"
#include "calorix/thermo/SeriesK2Measure.h"
#include "calorix/thermo/SeriesKMeasure.h"
#include "calorix/thermo/SeriesLMeasure.h"

#include "calorix/common/ModelCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace calorix::thermo {
namespace {

using testing::linearCurve;
using testing::neutralBlock;

// Checks how conversions and measures answer extreme numbers, damaged parameter words, bad counts
// and zero divisors. The tests climb from the bare numeric conversions, through one
// SeriesCMeasure, to a table covering several measure families. Both table tests build a fresh
// measure for each row, so no state passes between rows, then run a conversion and compare the
// answer exactly. The row's label is added to a failed check, because all rows share the same few
// assertions.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
const float kInfinity = std::numeric_limits<float>::infinity();
// Serves only as an input: NaN is unequal even to itself, so EXPECT_EQ could never match it as an
// expected value.
const float kNaN = std::nanf("");

TEST(NumericGuards, ConversionsSaturate)
{
    EXPECT_EQ(truncateToInt(1e20), kMax);
    EXPECT_EQ(truncateToInt(-1e20), kMin);
    EXPECT_EQ(truncateToInt(std::nan("")), kMin);
    EXPECT_EQ(truncateToInt(-2.9), -2);
    EXPECT_EQ(truncateSaturating<int16_t>(40000.0), 32767);
    EXPECT_EQ(truncateSaturating<int16_t>(std::nan("")), -32768);
    // The one conversion here that wraps instead of saturating: it keeps the low 16 bits, so 40000
    // becomes 40000 - 65536 = -25536.
    EXPECT_EQ(wrapToInt16(40000), -25536);
    EXPECT_EQ(clampToInt16(-40000), -32768);
    EXPECT_EQ(narrowToFloat(1e300), kInfinity);
}

// One row is run in both directions with the same block, curve, emissivity and distance. The words
// are index and value pairs laid over the neutral block, so an empty list leaves that block as it
// is.
struct HostileCase {
    const char* label;
    testing::WordChanges words;
    float emissivity;
    float distance;
    float temperature; // input of the temperature-to-raw direction
    bool isCurveEmpty;
    // Left empty in the rows whose hostile input is the temperature, since the raw-to-temperature
    // direction never takes that field.
    std::optional<float> expectedTemperature; // y16ToTemperature(1000, ...) where it matters
    int16_t expectedRaw;                      // temperatureToY16Low(temperature, ...)
};

TEST(Guards, HostileBlocksGiveTheStatedValues)
{
    // In the last row the expected value is itself worked out in 64 bits: -400 - 2 x 2147483647 =
    // -4294967694, divided by 10 about -429496769.4. Doubling kMax as a 32-bit integer would
    // overflow inside the test.
    const HostileCase cases[] = {
        // Gain 0: every raw value lands on the start index; no raw value reaches a temperature.
        {"gain word 0", {{13, 0}}, 1.0f, 0.0f, 60.0f, false, -43.0f, kInvalidRaw},
        {"empty curve", {}, 0.9f, 0.0f, 60.0f, true, kInvalidTemperature, kInvalidRaw},
        // A NaN emissivity is outside the formula's range, so it changes nothing.
        {"NaN emissivity", {}, kNaN, 0.0f, 60.0f, false, 57.1f, 1027},
        // In table mode it truncates to the lowest integer: the table's top one way, its bottom
        // (-45.0 degrees, raw 0) the other.
        {"NaN emissivity in table mode", {{130, 1}}, kNaN, 0.0f, 60.0f, false, 2100.0f, 0},
        {"NaN temperature", {}, 0.9f, 0.0f, kNaN, false, std::nullopt, kInvalidRaw},
        {"infinite distance",
         {{14, 1000}, {17, 10000}},
         1.0f,
         kInfinity,
         60.0f,
         false,
         kInvalidTemperature,
         kInvalidRaw},
        {"huge temperature", {}, 0.9f, 0.0f, 1e30f, false, std::nullopt, kInvalidRaw},
        // The offset polynomial and the drift overflow float: no temperature; the inverse saturates.
        {"overflowing drift",
         {{20, kMax}, {21, kMax}, {22, kMax}, {23, kMax}, {24, kMax}, {25, kMin}, {26, kMin}},
         1.0f,
         0.0f,
         60.0f,
         false,
         kInvalidTemperature,
         32767},
        // Sums of words are taken in 64 bits; the word 28 step wraps as it should.
        {"extreme offset words",
         {{11, kMax}, {12, kMax}, {27, 1}, {28, kMin}},
         1.0f,
         0.0f,
         60.0f,
         false,
         static_cast<float>(-400 - int64_t{kMax} * 2) / 10.0f,
         2990},
    };
    for (const HostileCase& c : cases) {
        SeriesCMeasure measure;
        measure.setParams(neutralBlock(c.words));
        // The vector outlives both conversions below, so the pointer handed to setCurve stays
        // valid for as long as the measure is used. An empty vector has size 0, and its data() may
        // be null.
        const std::vector<int16_t> curve = c.isCurveEmpty ? std::vector<int16_t>{} : linearCurve();
        measure.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
        // Comes after both the block and the curve are set and before the first conversion, so the
        // refresh sees this row's complete input.
        measure.refreshParams();
        if (c.expectedTemperature) {
            // Exact equality also catches a NaN that leaks through, since it would match no
            // expected number.
            EXPECT_EQ(measure.y16ToTemperature(1000, c.emissivity, c.distance, 70, 20.0f), *c.expectedTemperature)
                << c.label;
        }
        EXPECT_EQ(measure.temperatureToY16Low(c.temperature, c.emissivity, c.distance, 70, 20.0f), c.expectedRaw)
            << c.label;
    }
}

// Gives a valid pointer with a negative count, then null pointers with positive counts. Either way
// the stored count must be 0, so that a later loop over the curve or frame has nothing to read.
TEST(Guards, LoadsTreatBadCountsAsEmpty)
{
    SeriesCMeasure measure;
    const std::vector<int16_t> curve = linearCurve(10);
    measure.setCurve(curve.data(), -5);
    EXPECT_EQ(measure.curveCount(), 0);
    measure.setCurve(nullptr, 10);
    EXPECT_EQ(measure.curveCount(), 0);
    measure.setRawFrame(nullptr, 100);
    EXPECT_EQ(measure.rawFrameCount(), 0);
    EXPECT_EQ(measure.rawFrame(), nullptr);
}

// Selects the conversion in which the row's divisor is zero; the loop runs only that direction.
enum class Direction { ToTemperature, ToRaw };

// Holds a factory instead of a finished measure, so one table can mix families behind baseMeasure
// and each is built only when the loop reaches its row.
struct ZeroDivisorCase {
    const char* label;
    std::function<std::unique_ptr<baseMeasure>()> make;
    Direction direction;
};

// Family appears only in the body, so callers must name it. The lambda captures the block by value
// because it runs in the loop, long after the argument built in the table row is gone.
template <typename Family> std::function<std::unique_ptr<baseMeasure>()> loading(MeasureParamBlock block)
{
    return [block] { return std::unique_ptr<baseMeasure>(testing::loadedMeasure<Family>(block)); };
}

// Grid measures need a model name and a recompute record besides the block, so they cannot go
// through loading().
std::function<std::unique_ptr<baseMeasure>()> gridWith(RecomputeParamRecord record)
{
    return [record] {
        auto measure = std::make_unique<GridMeasure>();
        measure->setModelName(catalogue::models(ModelList::GridChain)[0]);
        measure->setParams(neutralBlock({{BlockWord::Emissivity, 95}, {BlockWord::Distance, 20}}));
        // The measure takes ownership of the record. Each call therefore hands over a new copy,
        // and the captured one stays intact.
        measure->setStillImageRecords(nullptr, nullptr, std::make_unique<RecomputeParamRecord>(record), 0);
        return std::unique_ptr<baseMeasure>(std::move(measure));
    };
}

// Lets a row zero one divisor at a time. Slope 0 keeps the window term at 1 - 0 x 10 = 1, so the
// row with 5060 fails through the atmospheric factor alone; slope 1000 stands for 0.1 and brings
// the window term to 0.
RecomputeParamRecord recordWith(int32_t storedHumidity, int32_t windowSlope)
{
    RecomputeParamRecord record;
    record.storedHumidity = storedHumidity;
    record.storedEmissivity = 1.0f;
    record.windowTemperature = 13.0f; // type 0: 10 degrees above its reference
    record.windowSlope = windowSlope;
    return record;
}

// A zero divisor answers -1000.0 for a temperature and -32768 for a raw value.
TEST(Guards, ZeroDivisorsGiveTheFailureValues)
{
    using testing::familyJBlock;
    using testing::familyLBlock;
    using testing::kJ3Record;
    using testing::recordBlock;
    using testing::withFields;
    // Slope 0.1 and the window 10 degrees above its reference: 1 - 0.1 * 10 = 0.
    const ZeroDivisorCase cases[] = {
        {"H3 gain word 13", loading<SeriesH3Measure>(neutralBlock({{13, 0}})), Direction::ToRaw},
        {"H3 humidity scale (word 4 = 5070)", loading<SeriesH3Measure>(neutralBlock({{13, 100}, {4, 5070}})),
         Direction::ToRaw},
        {"Pellura gain word 13", loading<PelluraMeasure>(neutralBlock({{13, 0}})), Direction::ToRaw},
        {"K inverse window", loading<SeriesKMeasure>(neutralBlock({{33, 1}, {134, 130}, {21, 1000}})),
         Direction::ToRaw},
        {"K2 inverse window", loading<SeriesK2Measure>(neutralBlock({{33, 2}, {134, 330}, {135, 1000}})),
         Direction::ToRaw},
        {"G inverse window", loading<SeriesGMeasure>(neutralBlock({{13, 100}, {27, 0}, {9, 130}, {21, 1000}})),
         Direction::ToRaw},
        {"G gain word 13", loading<SeriesGMeasure>(neutralBlock({{13, 0}})), Direction::ToRaw},
        // dd = 10 m: k = (10 * 0 - 1000) * 10 + 10000 = 0.
        {"J distance factor", loading<SeriesJMeasure>(familyJBlock({{5, 150}, {15, 1000}})), Direction::ToTemperature},
        {"J3 scale numerator (value at 84 = 5060)",
         loading<SeriesJ3Measure>(recordBlock(withFields(kJ3Record, {{84, 2, 5060}}))), Direction::ToRaw},
        // 1.00 * (-4010 - -4009) + 10 / 10 = 0.
        {"J3 offset product divisor, forward",
         loading<SeriesJ3Measure>(recordBlock(withFields(kJ3Record, {{26, 2, 100}, {24, 2, 10}, {60, 2, -4009}}))),
         Direction::ToTemperature},
        {"J3 offset product divisor, inverse",
         loading<SeriesJ3Measure>(recordBlock(withFields(kJ3Record, {{26, 2, 100}, {24, 2, 10}, {60, 2, -4009}}))),
         Direction::ToRaw},
        {"L divisor Dv", loading<SeriesLMeasure>(familyLBlock({{153, 0}})), Direction::ToTemperature},
        {"L divisor Dv - word 145 / 100", loading<SeriesLMeasure>(familyLBlock({{154, 0}, {145, 100}})),
         Direction::ToTemperature},
        {"L gain word 13", loading<SeriesLMeasure>(familyLBlock({{13, 0}})), Direction::ToRaw},
        {"L gain factor word 152", loading<SeriesLMeasure>(familyLBlock({{152, 0}})), Direction::ToRaw},
        // A = 1, B = 1, C = 10000: no real root below 9997.5 tenths of a kelvin.
        {"L negative discriminant", loading<SeriesLMeasure>(familyLBlock({{15, 100000000}, {19, 100000}})),
         Direction::ToRaw},
        {"L no square or linear term", loading<SeriesLMeasure>(familyLBlock({{17, 0}})), Direction::ToRaw},
        {"grid atmospheric factor (field 0 = 5060)", gridWith(recordWith(5060, 0)), Direction::ToTemperature},
        {"grid inverse window", gridWith(recordWith(60, 1000)), Direction::ToTemperature},
    };
    for (const ZeroDivisorCase& c : cases) {
        const std::unique_ptr<baseMeasure> measure = c.make();
        // The direction is tested before the type, so a grid row marked ToRaw would take this
        // branch too. Both raw conversions must refuse, not just one.
        if (c.direction == Direction::ToRaw) {
            EXPECT_EQ(measure->temperatureToY16Low(60.0f, 1.0f, 0.0f, 70, 20.0f), kInvalidRaw) << c.label;
            EXPECT_EQ(measure->temperatureToY16High(60.0f, 1.0f, 0.0f, 70, 20.0f), kInvalidRaw) << c.label;
        } else if (dynamic_cast<GridMeasure*>(measure.get()) != nullptr) {
            // Grid rows start from a temperature of 60.0 and recompute it under new parameters,
            // where the other families start from raw 1000. A new measure type that needs this
            // route must be added to the cast above.
            EXPECT_EQ(measure->temperatureWithNewParams(60.0f, 0.9f, 3.0f, 70, 20.0f), kInvalidTemperature) << c.label;
        } else {
            EXPECT_EQ(measure->y16ToTemperature(1000, 1.0f, 0.0f, 70, 20.0f), kInvalidTemperature) << c.label;
        }
    }
}

} // namespace
} // namespace calorix::thermo
