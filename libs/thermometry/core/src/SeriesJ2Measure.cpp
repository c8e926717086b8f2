/*
 * Describes where one module's compact record keeps its fields and computes the two products that
 * depend on this family's formulas. refreshFamilyFields stores them as scaled 64-bit integers, and
 * y16ToTemperature divides them down, combines them with the raw value and hands the sum to
 * resultOf.
 */
#include "calorix/thermo/SeriesJ2Measure.h"

#include "calorix/thermo/NumericGuards.h"

namespace calorix::thermo {

namespace seriesj2 {

// Record offsets (bytes from block byte 192) besides the shared ones.
enum : int {
    OffsetTemperature = 4,    // int16
    CubicTerm = 56,           // int64, set
    CubicReference = 64,      // int16
    TemperatureProduct = 72,  // int64, set
    RoundingSwitch = 108,     // uint8
    ResultBeforeOffset = 160, // int32, set
    ResultOffset = 184,
    Result = 188, // int32, set
    FinalOffset = 192,
    OffsetTemperatureInput = 196, // int16, block byte 388
    RawOffset = 198,
};

// The initialisers are positional, so their order has to match the members named beside them.
// Offsets count from block byte 192, as in the enum above.
constexpr compact::RecordLayout kLayout = {
    80,  // gainResult
    84,  // gainFactor
    86,  // gainFactorHundredths
    88,  // rawSum
    90,  // scaleNumerator
    92,  // scaleBase
    96,  // scaledRaw
    100, // scaleDenominator
    102, // denominatorInput
    104, // curveIndex
    112, // curveValue
    116, // curveOffset
    118, // curveOffsetHundredths
    120, // offsetCurveValue
    124, // background
    128, // backgroundKelvin
    136, // backgroundPower
    144, // kelvin
    152, // kelvinPower
    168, // mixedPower
    176, // mixedRoot
    194, // emissivityLessOne
};

// Also positional; the last entry is the byte that holds the rounding switch.
constexpr CompactRecordMeasure::ResultLayout kResult = {ResultBeforeOffset, ResultOffset, Result, FinalOffset,
                                                        RoundingSwitch};

} // namespace seriesj2

SeriesJ2Measure::SeriesJ2Measure() : CompactRecordMeasure(seriesj2::kLayout, seriesj2::kResult) {}

int64_t SeriesJ2Measure::startSearchValue(int64_t start) const
{
    return start;
}

int64_t SeriesJ2Measure::sharedFieldsTemperature(int64_t start) const
{
    return start;
}

void SeriesJ2Measure::refreshFamilyFields(int64_t start)
{
    using namespace compact;
    using namespace seriesj2;
    const MeasureParamBlock& block = params();
    MeasureParamBlock* out = writableParams();
    // The input temperature is divided by 10 in integers first. With Coefficient24 = 30, an input
    // of 255, an offset temperature of 20 and Coefficient26 = 7, the product is 300 + 5 * 7 = 335,
    // which the conversion later cuts to 3.
    write<int64_t>(out, OffsetProduct,
                   in16(Coefficient24) * 10 +
                       (in16(OffsetTemperatureInput) / 10 - in16(OffsetTemperature)) * in16(Coefficient26));
    const int64_t cubicReference = in16(CubicReference);
    // A quadratic in the reference temperature, kept in integers by scaling the constant by
    // 1000000. With Coefficient48 = 2 and a reference of 0 it is 2000000; a start of 50 then gives
    // a product of 50 * 200000, and the division by 1000000 in y16ToTemperature brings that to 10.
    const int64_t cubic =
        in16(Coefficient48) * 1000000 +
        cubicReference * (in16(Coefficient50) * 100 + read<int32_t>(block, Coefficient44) * cubicReference);
    write<int64_t>(out, CubicTerm, cubic);
    write<int64_t>(out, TemperatureProduct, wrappingProduct(start - cubicReference, cubic / 10));
}

// Ignores the emissivity, distance and reflected arguments and works from the record.
float SeriesJ2Measure::y16ToTemperature(int16_t raw, float, float, int, float)
{
    using namespace compact;
    using namespace seriesj2;
    if (curveCount() <= 0)
        return kInvalidTemperature;
    const MeasureParamBlock& block = params();
    // Each product is divided on its own, and each division truncates toward zero. Merging the
    // terms over a common divisor would change the result by whole raw steps.
    const int64_t shifted = read<int64_t>(block, OffsetProduct) / 100 + raw +
                            read<int64_t>(block, TemperatureProduct) / 1000000 -
                            read<int64_t>(block, QuadraticTerm) / 100000 - in16(RawOffset);
    return resultOf(shifted);
}

} // namespace calorix::thermo
