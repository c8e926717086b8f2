#pragma once

#include "calorix/thermo/SeriesH3Measure.h"

namespace calorix::thermo {

// Module-line family Pellura: family H's offsets with the temperatures words 45..47 in
// hundredths and the start value word 10 / 10 (integer division). Its conversions index the curve
// without offsets or start index:
//   index = truncate(truncate(raw * gain) taken as 16 bits * humidityScale), clamped to the curve
// and add word 7 / 100 (hundredths). y16ToCurveTemperature is H3's, so it still uses the words
// 11 and 12 and the start index that refreshParams computes.
class PelluraMeasure : public SeriesH3Measure {
public:
    void refreshParams() override;

protected:
    int32_t curveIndexOf(int16_t raw) const override;
    int64_t indexShift() const override { return 0; }
    float resultOffset() const override;
};

} // namespace calorix::thermo
