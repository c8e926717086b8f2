#include "calorix/thermo/SeriesA2Measure.h"

namespace calorix::thermo {

void SeriesA2Measure::refreshParams()
{
    refreshGainAndStart(word(BlockWord::CurveStartValue) / 10);
}

} // namespace calorix::thermo
