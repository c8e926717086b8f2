#pragma once

#include "calorix/thermo/BaseMeasure.h"

namespace calorix::thermo {

// Gain-curve family A: the raw value indexes the curve directly (no raw offset, no drift). The
// distance correction is skipped when the distance argument equals the reference distance
// (compared as floats), -1 unless the model's row sets another.
class SeriesAMeasure : public baseMeasure {
public:
    void refreshParams() override;
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;

    int32_t referenceDistance() const { return m_referenceDistance; }
    void setReferenceDistance(int32_t distance) { m_referenceDistance = distance; }

private:
    bool isReferenceDistance(float distance) const { return distance == static_cast<float>(m_referenceDistance); }
    float convert(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp, CurveMode mode);
    int16_t toRaw(float temperature, float emissivity, float distance, int humidity, float reflectedTemp,
                  bool fromLowEnd);

    int32_t m_referenceDistance = -1;
};

} // namespace calorix::thermo
