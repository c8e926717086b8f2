/*
 * Turns raw readings into curve indices with a gain, an additive shift and a humidity scale, and
 * turns temperatures back into raw values by searching the curve. The refresh steps store the two
 * curve offsets in the parameter block, where indexShift reads them for both directions, and keep
 * the gain, humidity scale and start index in the object. A refresh must therefore come before a
 * conversion. Distance, emissivity and output corrections are applied to the curve temperature
 * afterwards, and the inverse path removes emissivity before distance.
 */
#include "calorix/thermo/SeriesH3Measure.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/NumericGuards.h"

namespace calorix::thermo {

void SeriesH3Measure::refreshParams()
{
    const float a = exactTenths(word(BlockWord::Ambient));
    const float b = exactTenths(word(BlockWord::LastShutterTemperature)) - a;
    const float a2 = a - quotient(word(BlockWord::SecondOffsetTemperature), 100.0);
    refreshOffsetA(b, a2);

    // The terms are summed in double and narrowed once, so the rounding happens at the end rather
    // than after each term. The result is then multiplied by the distance from the last shutter
    // temperature to the start value; when the two are equal, the second offset is zero.
    const float polynomial =
        narrowToFloat(word(BlockWord::OffsetBSquareTerm) / 1000.0 * b * b +
                      word(BlockWord::OffsetBLinearTerm) / 10.0 * b + word(BlockWord::DriftTerm) / 10.0);
    const float difference = narrowToFloat(tenthsInDouble(word(BlockWord::CurveStartValue)) -
                                           tenthsInDouble(word(BlockWord::LastShutterTemperature)));
    writeWord(BlockWord::CurveOffsetB,
              truncateToInt(static_cast<double>(polynomial) * (word(BlockWord::DriftFactor) / 1000.0) * difference));

    refreshScales(word(BlockWord::CurveStartValue));
}

// The humidity scale is 1 at a stored humidity of 70 and falls by 0.0002 per unit, so 100 gives
// 0.994.
void SeriesH3Measure::refreshScales(int64_t startValue)
{
    setGain(quotient(word(BlockWord::GainCoefficient), 100.0));
    // The subtraction in integers, as the module computes it.
    m_humidityScale = 1.0f - quotient(static_cast<int64_t>(word(BlockWord::Humidity)) - 70, 5000.0);
    refreshStartIndex(startValue);
}

// Evaluates a quadratic in x and, when a2 is given, adds a second one without a constant of its
// own. With x = 2, a square term of 5000, a linear term of 1500 and an output offset of 10, the
// sum is 0.2 + 3 + 10 = 13.2, stored as 13.
void SeriesH3Measure::refreshOffsetA(float x, std::optional<float> a2)
{
    float value = quotient(word(BlockWord::OffsetSquareTerm), 100000.0) * x * x +
                  quotient(word(BlockWord::OffsetLinearTerm), 1000.0) * x +
                  static_cast<float>(word(BlockWord::OutputOffset));
    if (a2)
        value = value + quotient(word(BlockWord::SecondOffsetSquareTerm), 100000.0) * *a2 * *a2 +
                quotient(word(BlockWord::SecondOffsetLinearTerm), 1000.0) * *a2;
    writeWord(BlockWord::CurveOffsetA, truncateToInt(value));
}

// The drift factor is in hundredths here, while refreshParams above reads the same word in
// thousandths. A difference of 1.5 with factor 200 and drift term 30 gives 3 + 3 = 6.
void SeriesH3Measure::refreshLinearOffsetB(float difference)
{
    writeWord(BlockWord::CurveOffsetB, truncateToInt(difference * quotient(word(BlockWord::DriftFactor), 100.0) +
                                                     quotient(word(BlockWord::DriftTerm), 10.0)));
}

// Without a writable block the value is dropped silently, so a caller that still needs it must
// keep its own copy.
void SeriesH3Measure::writeWord(int index, int32_t value)
{
    if (MeasureParamBlock* block = writableParams())
        block->words[index] = value;
}

int64_t SeriesH3Measure::indexShift() const
{
    return static_cast<int64_t>(word(BlockWord::CurveOffsetB)) + word(BlockWord::CurveOffsetA) + startIndex();
}

// Always H3's shift: Pellura's curve-index slot keeps the offsets its conversions drop.
int16_t SeriesH3Measure::shiftedRaw(int16_t raw) const
{
    // The qualified call bypasses any override of indexShift. A raw value of 1000 with gain 1.5
    // and shift 200 becomes 1700.
    return wrapToInt16(truncateToInt(static_cast<float>(raw) * gain()) + SeriesH3Measure::indexShift());
}

int32_t SeriesH3Measure::clampedIndex(int64_t index) const
{
    return static_cast<int32_t>(clampInt64(index, 0, curveCount() - 1));
}

// Truncates and wraps to 16 bits before clamping, so a product outside the 16-bit range wraps
// first and is then held to the curve.
int32_t SeriesH3Measure::curveIndexOf(int16_t raw) const
{
    return clampedIndex(wrapToInt16(truncateToInt(static_cast<float>(shiftedRaw(raw)) * m_humidityScale)));
}

float SeriesH3Measure::resultOffset() const
{
    return quotient(word(BlockWord::ResultOffset), 10.0);
}

float SeriesH3Measure::y16ToTemperature(int16_t raw, float emissivity, float distance, int, float reflectedTemp)
{
    if (curveCount() <= 0)
        return kInvalidTemperature;
    const float apparent = distanceCorrection(static_cast<float>(curveValue(curveIndexOf(raw))) / 10.0f, distance);
    const float object = objectTemperature(apparent, emissivity, reflectedTemp);
    // The marker has to be passed on before the offset is added, or it would turn into an ordinary
    // number.
    if (object == kInvalidTemperature)
        return kInvalidTemperature;
    return finiteOrInvalid(resultOffset() + outputCorrection(object));
}

// Returns the humidity-scaled index as a number, neither clamped to the curve nor looked up in it.
float SeriesH3Measure::y16ToCurveTemperature(int16_t raw, float, float, int, float)
{
    return static_cast<float>(truncateToInt(static_cast<float>(shiftedRaw(raw)) * m_humidityScale));
}

// Finds the curve entry for a temperature from either end. With the curve 100, 200, 200, 300 and a
// target of 200, the low search gives index 1 and the high search index 2; for 250 they give 3 and
// 2.
std::optional<int32_t> SeriesH3Measure::searchIndex(float temperature, float emissivity, float distance,
                                                    float reflectedTemp, bool fromLowEnd)
{
    // The result offset comes off first, so that the raw value converts back to the temperature.
    const float object = temperature - resultOffset();
    const float apparent =
        inverseDistanceCorrection(inverseEmissivityCorrection(object, emissivity, reflectedTemp), distance);
    if (curveCount() <= 0 || !isFinite(apparent))
        return std::nullopt;
    const float target = apparent * 10.0f;
    // The defaults cover targets off the curve: the last entry if the target is above every value,
    // the first if it is below every value.
    int32_t index = fromLowEnd ? curveCount() - 1 : 0;
    if (fromLowEnd) {
        for (int32_t i = 0; i < curveCount(); ++i) {
            if (target <= static_cast<float>(curveValue(i))) {
                index = i;
                break;
            }
        }
        return index;
    }
    for (int32_t i = curveCount() - 1; i >= 0; --i) {
        if (target >= static_cast<float>(curveValue(i))) {
            index = i;
            break;
        }
    }
    // Just the high search passes its index through this step; the low search has returned
    // already.
    return inverseDistanceOnIndex(index, distance);
}

// truncate((truncate(index / humidityScale) - shift) / gain) taken as 16 bits.
int16_t SeriesH3Measure::toRaw(float temperature, float emissivity, float distance, float reflectedTemp,
                               bool fromLowEnd)
{
    const std::optional<int32_t> index = searchIndex(temperature, emissivity, distance, reflectedTemp, fromLowEnd);
    // Both factors are divisors below, so a zero in either makes the inverse impossible.
    if (!index || m_humidityScale == 0.0f || gain() == 0.0f)
        return kInvalidRaw;
    // Truncating here and again at the end follows the forward path step by step. Index 1190 with
    // scale 0.994 gives 1197, and with shift 200 and gain 1.5 the raw value is 997 / 1.5, cut to
    // 664.
    const int64_t unscaled = truncateToInt(static_cast<float>(*index) / m_humidityScale);
    const float raw = static_cast<float>(unscaled - indexShift()) / gain();
    return isFinite(raw) ? wrapToInt16(truncateToInt(raw)) : kInvalidRaw;
}

int16_t SeriesH3Measure::temperatureToY16Low(float temperature, float emissivity, float distance, int,
                                             float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, reflectedTemp, true);
}

int16_t SeriesH3Measure::temperatureToY16High(float temperature, float emissivity, float distance, int,
                                              float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, reflectedTemp, false);
}

} // namespace calorix::thermo
