#pragma once

#include "calorix/thermo/BaseMeasure.h"

namespace calorix::thermo {

// Family F: a raw offset without drift term. rawOffset = word 21 / 10000 * x * x + word 22 / 1000
// * x + word 23 / 10 with x = max(word 10 - word 25, 0); temperatures are (curve - word 11) / 10.
class SeriesFMeasure : public baseMeasure {
public:
    void refreshParams() override;
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;

private:
    float convert(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp, CurveMode mode);
    int16_t toRaw(float temperature, float emissivity, float distance, int humidity, float reflectedTemp,
                  bool fromLowEnd);
};

} // namespace calorix::thermo
