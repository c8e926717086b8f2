#include "calorix/thermo/SeriesHMeasure.h"

#include "calorix/thermo/NumericGuards.h"

namespace calorix::thermo {

void SeriesHMeasure::refreshParams()
{
    refreshOffsetA(quotient(word(45), 10.0) - quotient(word(23), 100.0), std::nullopt);
    refreshLinearOffsetB(quotient(static_cast<int64_t>(word(46)) - word(47), 10.0));
    refreshScales(word(BlockWord::CurveStartValue));
}

} // namespace calorix::thermo
