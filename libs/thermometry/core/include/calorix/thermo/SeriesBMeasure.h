#pragma once

#include "calorix/thermo/SeriesAMeasure.h"

namespace calorix::thermo {

// Family B: family A's loading, with every curve temperature shifted by whole degrees derived
// from word 26 ((200 - word 26) * 2 / 100 in integers) and the distance correction always applied.
class SeriesBMeasure : public SeriesAMeasure {
public:
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;

    int64_t shift() const;

private:
    float convert(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp, CurveMode mode);
    int16_t toRaw(float temperature, float emissivity, float distance, int humidity, float reflectedTemp,
                  bool fromLowEnd);
};

} // namespace calorix::thermo
