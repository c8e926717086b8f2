#pragma once

#include "calorix/thermo/BaseMeasure.h"

namespace calorix::thermo {

// The measurement of grid images, which store temperatures rather than raw values: it converts no
// raw values (slots 1 to 4 answer 0) and recomputes a stored temperature under a new emissivity,
// distance and reflected temperature (temperatureWithNewParams). The stored temperature was
// measured with the parameters in block words 2, 5 and 6 (hundredths, tenths of a metre, tenths of
// a degree); the arguments are the new ones. The model chooses the way: the catalogue's grid
// recompute models go through the module recomputation (moduleTemperatureForNewParams, with the
// stored reflected temperature and the record's field 4 as its coefficient set), its window-chain
// model through the chain over the still-image load's RecomputeParamRecord, every other model
// keeps the temperature. Without a still-image load the temperature is kept too; one that is no
// number gives kInvalidTemperature. The humidity argument is not used.
class GridMeasure : public baseMeasure {
public:
    void refreshParams() override;
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    float temperatureWithNewParams(float temperature, float emissivity, float distance, int humidity,
                                   float reflectedTemp) override;

private:
    // The window chain: take out the stored transmission, atmosphere and window, go back to the
    // apparent temperature under the stored emissivity, reflected temperature and distance, then
    // forward again under the new ones.
    float recomputeThroughChain(const RecomputeParamRecord& record, float temperature, float emissivity, float distance,
                                float reflectedTemp) const;
};

} // namespace calorix::thermo
