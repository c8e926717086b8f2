#pragma once

#include "calorix/thermo/SeriesDMeasure.h"

namespace calorix::thermo {

// Family E: its own offsets (x = (word 24 - word 25) / 10; rawOffset = word 21 / 1000 * x * x +
// word 22 / 1000 * x + word 23 / 100), the start index above word 24, and word 20 / 1000 in the
// forward drift term. The temperature-to-raw direction is family D's, which puts the drift back
// with word 20 / 10000; the cameras compute it so, and results must match theirs.
class SeriesEMeasure : public SeriesDMeasure {
public:
    void refreshParams() override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
};

} // namespace calorix::thermo
