#pragma once

#include "calorix/thermo/CompactModuleMeasure.h"

namespace calorix::thermo {

// Compact module family J3: family J2's conversion over its own record layout (at block byte 192,
// see CompactModuleRecord.h), with a module temperature in the offset terms and no rounding
// switch. Unlike J and J2 it converts temperatures back to raw values (both slots): the curve
// value the blend needs is found as the first curve entry at or above it. A load whose offset
// product divides by zero makes both directions answer their failure values.
class SeriesJ3Measure : public CompactRecordMeasure {
public:
    SeriesJ3Measure();

    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;

protected:
    int64_t startSearchValue(int64_t start) const override;
    int64_t sharedFieldsTemperature(int64_t start) const override;
    void refreshFamilyFields(int64_t start) override;

private:
    int16_t toRaw(float temperature);

    bool m_hasZeroDivisor = false;
};

} // namespace calorix::thermo
