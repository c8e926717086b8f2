/*
 * Works like a curve, distance and emissivity chain with an extra whole-degree shift next to the
 * curve. The shift is computed afresh from the parameter block on every conversion, so it needs no
 * refresh.
 */
#include "calorix/thermo/SeriesBMeasure.h"

namespace calorix::thermo {

int64_t SeriesBMeasure::shift() const
{
    // Integer arithmetic truncates towards zero, and multiplying first keeps the half steps: a
    // word of 150 gives 100 / 100 = 1, 250 gives -1, and anything from 151 to 249 gives 0.
    return (200 - static_cast<int64_t>(word(BlockWord::DriftReferenceTemperature))) * 2 / 100;
}

float SeriesBMeasure::convert(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp,
                              CurveMode mode)
{
    // The shift belongs to the curve temperature, so it is added before the distance correction
    // sees the value.
    const float temperature = curveTemperature(raw, humidity, mode) + static_cast<float>(shift());
    return objectTemperature(distanceCorrection(temperature, distance), emissivity, reflectedTemp);
}

float SeriesBMeasure::y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp)
{
    return convert(raw, emissivity, distance, humidity, reflectedTemp, CurveMode::LessBothOffsets);
}

float SeriesBMeasure::y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                            float reflectedTemp)
{
    return convert(raw, emissivity, distance, humidity, reflectedTemp, CurveMode::Plain);
}

int16_t SeriesBMeasure::toRaw(float temperature, float emissivity, float distance, int humidity, float reflectedTemp,
                              bool fromLowEnd)
{
    // Undoes emissivity, then distance. The shift is subtracted last, just before the lookup,
    // mirroring convert.
    const float apparent =
        inverseDistanceCorrection(inverseEmissivityCorrection(temperature, emissivity, reflectedTemp), distance);
    return rawFromTemperature(apparent - static_cast<float>(shift()), humidity, fromLowEnd, CurveMode::LessBothOffsets);
}

int16_t SeriesBMeasure::temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                            float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, humidity, reflectedTemp, true);
}

int16_t SeriesBMeasure::temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                             float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, humidity, reflectedTemp, false);
}

} // namespace calorix::thermo
