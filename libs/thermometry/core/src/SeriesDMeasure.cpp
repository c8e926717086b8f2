/*
 * Reuses the offset, drift and conversion steps of the Series C measure, but never lets the
 * offset's temperature difference go below zero and reads the curve in the LessOffsetA mode.
 * Reading and inverse must keep the same mode to stay consistent.
 */
#include "calorix/thermo/SeriesDMeasure.h"

#include <algorithm>

namespace calorix::thermo {

void SeriesDMeasure::refreshParams()
{
    refreshGainAndStart(word(BlockWord::CurveStartValue));
    // A current word of 250 against a calibration word of 300 gives 0 instead of -50, leaving just
    // the constant term of the offset.
    refreshOffsets(static_cast<float>(std::max<int64_t>(
        static_cast<int64_t>(word(BlockWord::CurrentTemperature)) - word(BlockWord::CalibrationTemperature), 0)));
}

float SeriesDMeasure::y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp)
{
    return convert(raw, emissivity, distance, humidity, reflectedTemp, CurveMode::LessOffsetA, 10000.0);
}

int16_t SeriesDMeasure::temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                            float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, humidity, reflectedTemp, true, CurveMode::LessOffsetA);
}

int16_t SeriesDMeasure::temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                             float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, humidity, reflectedTemp, false, CurveMode::LessOffsetA);
}

} // namespace calorix::thermo
