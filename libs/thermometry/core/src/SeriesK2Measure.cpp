#include "calorix/thermo/SeriesK2Measure.h"

namespace calorix::thermo {

SeriesK2Measure::SeriesK2Measure() : SeriesKMeasure(20, 135) {}

SeriesK2Measure::~SeriesK2Measure() = default;

} // namespace calorix::thermo
