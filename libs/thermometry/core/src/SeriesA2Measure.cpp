/*
 * Sets gain and curve start from the start word, passed through wholeDegrees first.
 */
#include "calorix/thermo/SeriesA2Measure.h"

#include "calorix/common/MeasureValues.h"

namespace calorix::thermo {

void SeriesA2Measure::refreshParams()
{
    refreshGainAndStart(wholeDegrees(word(BlockWord::CurveStartValue)));
}

} // namespace calorix::thermo
