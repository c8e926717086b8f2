/*
 * Subtracts a temperature-dependent offset from the raw value and converts the rest through curve,
 * distance and emissivity, with no drift term in either direction. The offset is stored by the
 * refresh, which has to run before conversions. The temperature reading and both inverses share
 * the LessOffsetA mode, while the curve reading uses the plain one.
 */
#include "calorix/thermo/SeriesFMeasure.h"

#include "calorix/thermo/NumericGuards.h"

#include <algorithm>

namespace calorix::thermo {

void SeriesFMeasure::refreshParams()
{
    refreshGainAndStart(word(BlockWord::CurveStartValue));
    // Here x is measured from the curve start word, not the current temperature, and is held at 0
    // when the start lies below calibration.
    const float x = static_cast<float>(std::max<int64_t>(
        static_cast<int64_t>(word(BlockWord::CurveStartValue)) - word(BlockWord::CalibrationTemperature), 0));
    setRawOffset(quotient(word(BlockWord::OffsetSquareTerm), 10000.0) * x * x +
                 quotient(word(BlockWord::OffsetLinearTerm), 1000.0) * x +
                 quotient(word(BlockWord::OffsetConstantTerm), 10.0));
    setDriftDelta(quotient(
        static_cast<int64_t>(word(BlockWord::CurrentTemperature)) - word(BlockWord::DriftReferenceTemperature), 10.0));
}

float SeriesFMeasure::convert(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp,
                              CurveMode mode)
{
    // The offset switch can leave no value, and the reading is then reported as invalid without a
    // curve lookup.
    const std::optional<int32_t> corrected = applyRawOffsetSwitch(static_cast<float>(raw) - rawOffset());
    if (!corrected)
        return kInvalidTemperature;
    const float temperature = distanceCorrection(curveTemperature(*corrected, humidity, mode), distance);
    return objectTemperature(temperature, emissivity, reflectedTemp);
}

float SeriesFMeasure::y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp)
{
    return convert(raw, emissivity, distance, humidity, reflectedTemp, CurveMode::LessOffsetA);
}

float SeriesFMeasure::y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                            float reflectedTemp)
{
    return convert(raw, emissivity, distance, humidity, reflectedTemp, CurveMode::Plain);
}

int16_t SeriesFMeasure::toRaw(float temperature, float emissivity, float distance, int humidity, float reflectedTemp,
                              bool fromLowEnd)
{
    // Emissivity was applied last, so it is undone first, and distance follows.
    const float apparent =
        inverseDistanceCorrection(inverseEmissivityCorrection(temperature, emissivity, reflectedTemp), distance);
    const std::optional<int32_t> found = searchRaw(apparent, humidity, fromLowEnd, CurveMode::LessOffsetA);
    if (!found)
        return kInvalidRaw;
    // Adds back the offset that convert subtracts. If the switch step yields 4994 and the offset
    // is 5.5, the sum 4999.5 is truncated to 4999.
    const float raw = static_cast<float>(removeRawOffsetSwitch(*found)) + rawOffset();
    // Checked before the cast, so a NaN or infinite offset gives the invalid marker and not an
    // arbitrary number.
    if (!isFinite(raw))
        return kInvalidRaw;
    return truncateSaturating<int16_t>(raw);
}

int16_t SeriesFMeasure::temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                            float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, humidity, reflectedTemp, true);
}

int16_t SeriesFMeasure::temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                             float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, humidity, reflectedTemp, false);
}

} // namespace calorix::thermo
