#pragma once

#include "calorix/thermo/CompactModuleMeasure.h"

namespace calorix::thermo {

// Compact module family J2. Its calibration lives in the packed record at block byte 192 (see
// CompactModuleRecord.h); refreshParams and every conversion write their intermediate values back
// into it. The conversion ignores its emissivity, distance, humidity and reflected-temperature
// arguments: in integers it shifts and scales the raw value into a curve index, then blends the
// curve temperature with the stored background by the stored emissivity in fourth powers of
// kelvin (273.5 offset), and applies the stored distance. It has no temperature-to-raw
// conversion (slots 1 and 2 answer 0) and no curve-temperature slot (0.0).
class SeriesJ2Measure : public CompactRecordMeasure {
public:
    SeriesJ2Measure();

    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;

protected:
    int64_t startSearchValue(int64_t start) const override;
    int64_t sharedFieldsTemperature(int64_t start) const override;
    void refreshFamilyFields(int64_t start) override;
};

} // namespace calorix::thermo
