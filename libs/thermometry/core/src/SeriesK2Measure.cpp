/*
 * Runs the SeriesKMeasure conversions with a raw offset word and a window slope word of its own.
 */
#include "calorix/thermo/SeriesK2Measure.h"

namespace calorix::thermo {

SeriesK2Measure::SeriesK2Measure() : SeriesKMeasure(BlockWord::SeriesK2RawOffset, BlockWord::SeriesK2WindowSlope) {}

SeriesK2Measure::~SeriesK2Measure() = default;

} // namespace calorix::thermo
