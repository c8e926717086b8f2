/*
 * Corrects the raw value for a temperature-dependent offset and a proportional drift before the
 * curve lookup, then applies distance and emissivity. The inverse searches the curve for a
 * corrected value and solves the same correction backwards. Offset and drift delta are stored by
 * the refresh, so both directions depend on it having run with the current parameters.
 */
#include "calorix/thermo/SeriesCMeasure.h"

#include "calorix/thermo/NumericGuards.h"

namespace calorix::thermo {

void SeriesCMeasure::refreshParams()
{
    refreshGainAndStart(word(BlockWord::CurveStartValue));
    // Widened first, so the difference of the two words is taken in 64 bits. It may be negative
    // here.
    refreshOffsets(static_cast<float>(static_cast<int64_t>(word(BlockWord::CurrentTemperature)) -
                                      word(BlockWord::CalibrationTemperature)));
}

// The offset is a quadratic in x. Words 50, 200 and 30 with x = 10 give 0.5 + 2 + 3 = 5.5. The
// drift delta does not depend on x.
void SeriesCMeasure::refreshOffsets(float x)
{
    setRawOffset(quotient(word(BlockWord::OffsetSquareTerm), 10000.0) * x * x +
                 quotient(word(BlockWord::OffsetLinearTerm), 1000.0) * x +
                 quotient(word(BlockWord::OffsetConstantTerm), 10.0));
    setDriftDelta(quotient(
        static_cast<int64_t>(word(BlockWord::CurrentTemperature)) - word(BlockWord::DriftReferenceTemperature), 10.0));
}

std::optional<int32_t> SeriesCMeasure::correctedRaw(int16_t raw, double driftDivisor) const
{
    // With raw 5000, offset 100, a drift term of 20 / 10000 and a delta of 5, this gives 4900 -
    // (49 + 0.5) = 4850.5.
    float corrected = static_cast<float>(raw) - rawOffset();
    // The + 0.5 stays inside the drift term, as the camera computes it.
    corrected = corrected - (quotient(word(BlockWord::DriftTerm), driftDivisor) * driftDelta() * corrected + 0.5f);
    return applyRawOffsetSwitch(corrected);
}

float SeriesCMeasure::convert(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp,
                              CurveMode mode, double driftDivisor)
{
    const std::optional<int32_t> corrected = correctedRaw(raw, driftDivisor);
    if (!corrected)
        return kInvalidTemperature;
    const float temperature = distanceCorrection(curveTemperature(*corrected, humidity, mode), distance);
    return objectTemperature(temperature, emissivity, reflectedTemp);
}

float SeriesCMeasure::y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp)
{
    return convert(raw, emissivity, distance, humidity, reflectedTemp, CurveMode::LessBothOffsets, 10000.0);
}

float SeriesCMeasure::y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                            float reflectedTemp)
{
    return convert(raw, emissivity, distance, humidity, reflectedTemp, CurveMode::Plain, 10000.0);
}

int16_t SeriesCMeasure::toRaw(float temperature, float emissivity, float distance, int humidity, float reflectedTemp,
                              bool fromLowEnd, CurveMode mode)
{
    const float apparent =
        inverseDistanceCorrection(inverseEmissivityCorrection(temperature, emissivity, reflectedTemp), distance);
    const std::optional<int32_t> found = searchRaw(apparent, humidity, fromLowEnd, mode);
    if (!found)
        return kInvalidRaw;
    // Solves the correction for raw: (4850.5 + 0.5) / 0.99 + 100 = 5000. The divisor 10000 is the
    // one this class's own readings pass to correctedRaw.
    const float raw = (static_cast<float>(removeRawOffsetSwitch(*found)) + 0.5f) /
                          (1.0f - quotient(word(BlockWord::DriftTerm), 10000.0) * driftDelta()) +
                      rawOffset();
    // A drift product of exactly 1 makes the divisor 0, which ends here as an invalid raw value.
    if (!isFinite(raw))
        return kInvalidRaw;
    return truncateSaturating<int16_t>(raw);
}

int16_t SeriesCMeasure::temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                            float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, humidity, reflectedTemp, true, CurveMode::LessBothOffsets);
}

int16_t SeriesCMeasure::temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                             float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, humidity, reflectedTemp, false, CurveMode::LessBothOffsets);
}

} // namespace calorix::thermo
