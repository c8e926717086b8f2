#pragma once

#include "calorix/thermo/SeriesCMeasure.h"

namespace calorix::thermo {

// Family D: family C with the offset polynomial's argument floored at 0 and only word 11
// subtracted from curve values (in both directions).
class SeriesDMeasure : public SeriesCMeasure {
public:
    void refreshParams() override;
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
};

} // namespace calorix::thermo
