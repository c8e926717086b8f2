/*
 * Feeds the shared raw-offset and drift conversion with its own scaling. Its offset polynomial has
 * different divisors, so it is computed here, and both readings pass a drift divisor of 1000.
 */
#include "calorix/thermo/SeriesEMeasure.h"

#include "calorix/thermo/NumericGuards.h"

namespace calorix::thermo {

void SeriesEMeasure::refreshParams()
{
    refreshGainAndStart(word(BlockWord::CurrentTemperature));
    // Words 305 and 250 give x = 5.5. There is no lower limit, so a current value below
    // calibration makes x negative and flips the linear term.
    const float x = quotient(
        static_cast<int64_t>(word(BlockWord::CurrentTemperature)) - word(BlockWord::CalibrationTemperature), 10.0);
    setRawOffset(quotient(word(BlockWord::OffsetSquareTerm), 1000.0) * x * x +
                 quotient(word(BlockWord::OffsetLinearTerm), 1000.0) * x +
                 quotient(word(BlockWord::OffsetConstantTerm), 100.0));
    setDriftDelta(quotient(
        static_cast<int64_t>(word(BlockWord::CurrentTemperature)) - word(BlockWord::DriftReferenceTemperature), 10.0));
}

float SeriesEMeasure::y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp)
{
    return convert(raw, emissivity, distance, humidity, reflectedTemp, CurveMode::LessOffsetA, 1000.0);
}

float SeriesEMeasure::y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                            float reflectedTemp)
{
    return convert(raw, emissivity, distance, humidity, reflectedTemp, CurveMode::Plain, 1000.0);
}

} // namespace calorix::thermo
