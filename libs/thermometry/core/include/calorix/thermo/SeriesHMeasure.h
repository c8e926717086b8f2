#pragma once

#include "calorix/thermo/SeriesH3Measure.h"

namespace calorix::thermo {

// Module-line family H: family H3 with simpler offsets (one polynomial for word 11, a linear term
// for word 12):
//   x = word 45 / 10 - word 23 / 100;  word 11 = truncate(word 21 / 1e5 x^2 + word 22 / 1000 x + word 35)
//   word 12 = truncate((word 46 - word 47) / 10 * (word 34 / 100) + word 20 / 10)
class SeriesHMeasure : public SeriesH3Measure {
public:
    void refreshParams() override;
};

} // namespace calorix::thermo
