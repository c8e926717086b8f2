#pragma once

#include "calorix/thermo/BaseMeasure.h"

namespace calorix::thermo {

// Gain-curve family C, also the family of every model the catalogue does not name. Before the
// curve lookup the raw value loses a temperature-dependent raw offset and a drift term:
//   rawOffset  = word 21 / 10000 * x * x + word 22 / 1000 * x + word 23 / 10, x = word 24 - word 25
//   driftDelta = (word 24 - word 26) / 10
//   f = raw - rawOffset;  f = f - (word 20 / 10000 * driftDelta * f + 0.5)
// then word 27 = 1 adds word 28 (clamped to 16 bits). Temperatures are (curve - word 12 - word 11) / 10.
// Quotients of words are computed in double and rounded to float; products and sums are in float.
class SeriesCMeasure : public baseMeasure {
public:
    void refreshParams() override;
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;

protected:
    // rawOffset and driftDelta for the offset polynomial's argument x.
    void refreshOffsets(float x);
    // raw -> offset and drift removed -> word 27/28 step; driftDivisor scales word 20.
    std::optional<int32_t> correctedRaw(int16_t raw, double driftDivisor) const;
    // The whole raw-to-temperature conversion over a corrected raw value.
    float convert(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp, CurveMode mode,
                  double driftDivisor);
    // The temperature-to-raw conversion: inverse corrections, curve search, word 27/28 step, then
    // the drift and raw offset put back (word 20 / 10000 in every family that uses it).
    int16_t toRaw(float temperature, float emissivity, float distance, int humidity, float reflectedTemp,
                  bool fromLowEnd, CurveMode mode);
};

} // namespace calorix::thermo
