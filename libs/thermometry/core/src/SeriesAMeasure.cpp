/*
 * Converts through the curve, then distance, then emissivity, and goes back in the opposite order.
 * The two readings share convert and differ in the curve mode, while both inverses use the mode of
 * the full temperature reading, so their results match y16ToTemperature and not the plain curve
 * reading.
 */
#include "calorix/thermo/SeriesAMeasure.h"

#include "calorix/thermo/NumericGuards.h"

namespace calorix::thermo {

void SeriesAMeasure::refreshParams()
{
    refreshGainAndStart(word(BlockWord::CurveStartValue));
}

float SeriesAMeasure::convert(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp,
                              CurveMode mode)
{
    float temperature = curveTemperature(raw, humidity, mode);
    // The correction is skipped at the reference distance. toRaw makes the same test, and the two
    // must agree or a round trip would undo a step that was never done.
    if (!isReferenceDistance(distance))
        temperature = distanceCorrection(temperature, distance);
    return objectTemperature(temperature, emissivity, reflectedTemp);
}

float SeriesAMeasure::y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp)
{
    return convert(raw, emissivity, distance, humidity, reflectedTemp, CurveMode::LessBothOffsets);
}

float SeriesAMeasure::y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                            float reflectedTemp)
{
    return convert(raw, emissivity, distance, humidity, reflectedTemp, CurveMode::Plain);
}

// The low and high entry points differ solely in fromLowEnd, which is passed on to the curve
// lookup.
int16_t SeriesAMeasure::toRaw(float temperature, float emissivity, float distance, int humidity, float reflectedTemp,
                              bool fromLowEnd)
{
    float apparent = inverseEmissivityCorrection(temperature, emissivity, reflectedTemp);
    if (!isReferenceDistance(distance))
        apparent = inverseDistanceCorrection(apparent, distance);
    return rawFromTemperature(apparent, humidity, fromLowEnd, CurveMode::LessBothOffsets);
}

int16_t SeriesAMeasure::temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                            float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, humidity, reflectedTemp, true);
}

int16_t SeriesAMeasure::temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                             float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, humidity, reflectedTemp, false);
}

} // namespace calorix::thermo
