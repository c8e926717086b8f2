#pragma once

#include "calorix/thermo/SeriesKMeasure.h"

namespace calorix::thermo {

// New-protocol family K2: family K with word 20 as the raw offset (in place of word 22) and word
// 135 as the window slope (in place of word 21), in both directions.
class SeriesK2Measure : public SeriesKMeasure {
public:
    SeriesK2Measure();
    ~SeriesK2Measure() override;
};

} // namespace calorix::thermo
