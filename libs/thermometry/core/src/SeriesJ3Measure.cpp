/*
 * Converts raw values of a second compact record type to temperatures and back.
 * refreshFamilyFields prepares an offset product and a temperature product and notes whether the
 * offset formula would divide by zero; both directions check that flag and return their invalid
 * value. The forward path adds the products to the raw value and passes the sum to resultOf. toRaw
 * undoes the offsets, the emissivity blend, the curve lookup, the scale and the gain, in that
 * order, using the fields of the record rather than its caller's emissivity.
 */
#include "calorix/thermo/SeriesJ3Measure.h"

#include "CorrectionSteps.h"

#include "calorix/thermo/NumericGuards.h"

#include <cmath>

namespace calorix::thermo {

namespace seriesj3 {

// Record offsets (bytes from block byte 192) besides the shared ones.
enum : int {
    CubicValue = 56,          // float, set
    ModuleTemperature = 60,   // int16, tenths
    TemperatureProduct = 64,  // int64, set
    ResultBeforeOffset = 152, // int32, set
    ResultOffset = 176,
    Result = 180, // int32, set
    FinalOffset = 184,
    RawOffset = 190,
    OffsetTemperatureInput = 192, // int16, block byte 384
};

// Positional like any aggregate, so an entry moved here would silently redirect another field.
// Offsets count from block byte 192.
constexpr compact::RecordLayout kLayout = {
    72,  // gainResult
    76,  // gainFactor
    78,  // gainFactorHundredths
    80,  // rawSum
    82,  // scaleNumerator
    84,  // scaleBase
    88,  // scaledRaw
    92,  // scaleDenominator
    94,  // denominatorInput
    96,  // curveIndex
    104, // curveValue
    108, // curveOffset
    110, // curveOffsetHundredths
    112, // offsetCurveValue
    116, // background
    120, // backgroundKelvin
    128, // backgroundPower
    136, // kelvin
    144, // kelvinPower
    160, // mixedPower
    168, // mixedRoot
    186, // emissivityLessOne
};

// This record lists no rounding switch, hence -1 in the last place.
constexpr CompactRecordMeasure::ResultLayout kResult = {ResultBeforeOffset, ResultOffset, Result, FinalOffset, -1};

// Keeps the low 32 bits and reads them as signed, so 4294967297 becomes 1. Both directions have to
// use it on the temperature product, or their offsets would differ for large values.
int64_t lowWord(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

} // namespace seriesj3

SeriesJ3Measure::SeriesJ3Measure() : CompactRecordMeasure(seriesj3::kLayout, seriesj3::kResult) {}

// The first entry at or above start / 10: above start / 10 - 1 in integers.
int64_t SeriesJ3Measure::startSearchValue(int64_t start) const
{
    // A start of 255 gives 24, so the first entry above it is 25 or more.
    return start / 10 - 1;
}

int64_t SeriesJ3Measure::sharedFieldsTemperature(int64_t) const
{
    return in16(seriesj3::ModuleTemperature);
}

// The difference between start and module temperature drives both the offset divisor and the
// temperature product.
void SeriesJ3Measure::refreshFamilyFields(int64_t start)
{
    using namespace compact;
    using namespace seriesj3;
    const MeasureParamBlock& block = params();
    MeasureParamBlock* out = writableParams();
    const int64_t module = in16(ModuleTemperature);
    // Cleared on each refresh, so that a zero divisor from an earlier load does not keep blocking
    // conversions.
    m_hasZeroDivisor = false;
    int64_t offsetProduct = 0;
    // Two zero coefficients mean no offset and are not an error; just a divisor that cancels to
    // zero with a coefficient set raises the flag. With Coefficient26 = 0 and Coefficient24 = 50
    // the divisor is 5, and an input 3 above start gives 1000 / 5 * 100 * 3 = 60000, or 600 after
    // the later division by 100.
    if (in16(Coefficient26) != 0 || in16(Coefficient24) != 0) {
        const double divisor =
            in16(Coefficient26) / 100.0 * static_cast<double>(start - module) + in16(Coefficient24) / 10.0;
        m_hasZeroDivisor = divisor == 0.0;
        if (!m_hasZeroDivisor) {
            offsetProduct = truncateSaturating<int64_t>(1000.0 / divisor * 100.0 *
                                                        static_cast<double>(in16(OffsetTemperatureInput) - start));
        }
    }
    write<int64_t>(out, OffsetProduct, offsetProduct);

    // The sum is formed in integers, including the division by 100, and converted to float once. A
    // cubic value of 500 and a difference of 20 give a temperature product of 10, which is used
    // without further division.
    const auto cubic = static_cast<float>(module * module * read<int32_t>(block, Coefficient44) / 100 +
                                          module * in16(Coefficient50) * 10 + in16(Coefficient48));
    write<float>(out, CubicValue, cubic);
    write<int64_t>(out, TemperatureProduct,
                   truncateSaturating<int64_t>(static_cast<float>(start - module) * cubic / 1000.0f));
}

float SeriesJ3Measure::y16ToTemperature(int16_t raw, float, float, int, float)
{
    using namespace compact;
    using namespace seriesj3;
    if (curveCount() <= 0 || m_hasZeroDivisor)
        return kInvalidTemperature;
    const MeasureParamBlock& block = params();
    const int64_t shifted = read<int64_t>(block, OffsetProduct) / 100 +
                            lowWord(read<int64_t>(block, TemperatureProduct)) + raw -
                            read<int64_t>(block, QuadraticTerm) / 100000 - in16(RawOffset);
    return resultOf(shifted);
}

int16_t SeriesJ3Measure::toRaw(float temperature)
{
    using namespace compact;
    using namespace seriesj3;
    const MeasureParamBlock& block = params();
    const auto inU16 = [&](int offset) { return static_cast<int64_t>(read<uint16_t>(block, offset)); };
    const double gainFactor = (static_cast<float>(inU16(kLayout.gainFactor)) / 10000.0f) *
                              (static_cast<float>(in16(kLayout.gainFactorHundredths)) / 100.0f);
    // The scale numerator and the gain factor are both divisors further down.
    if (curveCount() <= 0 || m_hasZeroDivisor || inU16(kLayout.scaleNumerator) == 0 || gainFactor == 0.0 ||
        !isFinite(temperature))
        return kInvalidRaw;

    // Undo the offsets and the emissivity blend: the curve value this temperature comes from.
    const int64_t tenths = truncateToInt(temperature * 10.0f);
    const double kelvin = static_cast<double>(tenths - in16(FinalOffset) - in16(ResultOffset)) * 0.1 + 273.5;
    const double backgroundPower = read<double>(block, kLayout.backgroundPower);
    // Works on fourth powers of kelvin temperatures. The stored field is one less than the
    // percentage used, so 99 gives a factor of 100 * 0.01 = 1 and the temperature passes through
    // unchanged.
    const double power = static_cast<double>(inU16(kLayout.emissivityLessOne) + 1) *
                             (kelvin * kelvin * kelvin * kelvin - backgroundPower) * 0.01 +
                         backgroundPower;
    const double root = std::pow(power, 0.25);
    // A negative power has no real fourth root and gives NaN, which must not reach the integer
    // conversion.
    if (!std::isfinite(root))
        return kInvalidRaw;
    // 2735 is the tenths form of the 273.5 added above; the two constants must stay equal for the
    // round trip to cancel.
    const int64_t target = truncateToInt(root * 10.0 - 2735.0) + in16(kLayout.curveOffset);
    const int32_t index = steps::firstIndexAtLeast(curveData(), curveCount(), target);

    // Undo the scale and the gain: the raw value of that index.
    const int64_t scaled =
        truncateToInt(static_cast<double>(index) * static_cast<double>(inU16(kLayout.scaleDenominator)) * 0.0001);
    const int64_t sum = wrapToInt16(scaled * 5000 / inU16(kLayout.scaleNumerator));
    // Holds the offsets minus the raw distance that the gain produced. With offsets of 300, a sum
    // 1000 above RawBase, gain 2 and RawOffset 50, this is 300 - 500 = -200 and the raw value is
    // 50 + 200 = 250. Forward, 250 + 300 - 50 gives 500 again.
    const double shifted = static_cast<double>(read<int64_t>(block, OffsetProduct) / 100 +
                                               lowWord(read<int64_t>(block, TemperatureProduct)) -
                                               read<int64_t>(block, QuadraticTerm) / 100000) -
                           static_cast<double>(sum - inU16(RawBase)) / gainFactor;
    // The casts keep the low 16 bits, so a result outside the range wraps instead of being
    // clamped.
    return static_cast<int16_t>(static_cast<uint16_t>(in16(RawOffset) - truncateToInt(shifted)));
}

int16_t SeriesJ3Measure::temperatureToY16Low(float temperature, float, float, int, float)
{
    return toRaw(temperature);
}

int16_t SeriesJ3Measure::temperatureToY16High(float temperature, float, float, int, float)
{
    return toRaw(temperature);
}

} // namespace calorix::thermo
