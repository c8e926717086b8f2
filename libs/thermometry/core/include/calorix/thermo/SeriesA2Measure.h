#pragma once

#include "calorix/thermo/SeriesAMeasure.h"

namespace calorix::thermo {

// Family A2: family A with the curve start value taken as word 10 / 10 (integer division).
class SeriesA2Measure : public SeriesAMeasure {
public:
    void refreshParams() override;
};

} // namespace calorix::thermo
