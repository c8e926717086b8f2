#pragma once

#include "calorix/thermo/SeriesH2Measure.h"

namespace calorix::thermo {

// Module-line family H4: family H2 with the reference temperature word 9 in hundredths, word 125
// in hundredths (0 written back as 100), the start value word 10 / 10 (integer division), its own
// coefficients, and the output polynomial applied in kelvin (273.15). Its emissivity correction is
// always the formula (word 130 is ignored), the reference snap comparing word 9 / 10 (integer
// division) with 10 Tr and substituting word 9 / 100; the temperature-to-raw conversions use the
// base's inverse correction (reference in tenths).
class SeriesH4Measure : public SeriesH2Measure {
public:
    SeriesH4Measure();
    void refreshParams() override;
    float emissivityCorrection(float temperature, float emissivity, float reflectedTemp) override;

protected:
    float outputCorrection(float temperature) const override;
};

} // namespace calorix::thermo
