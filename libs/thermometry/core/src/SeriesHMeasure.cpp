/*
 * Refreshes the curve offsets from the shutter and lens temperatures and then the scales.
 */
#include "calorix/thermo/SeriesHMeasure.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/NumericGuards.h"

namespace calorix::thermo {

void SeriesHMeasure::refreshParams()
{
    // The empty second argument leaves out the second quadratic, so the first offset depends on
    // the shutter temperature alone, measured from the stored constant term.
    refreshOffsetA(exactTenths(word(BlockWord::LastShutterTemperature)) -
                       quotient(word(BlockWord::OffsetConstantTerm), 100.0),
                   std::nullopt);
    refreshLinearOffsetB(
        quotient(static_cast<int64_t>(word(BlockWord::LensTemperature)) - word(BlockWord::LastLensTemperature), 10.0));
    refreshScales(word(BlockWord::CurveStartValue));
}

} // namespace calorix::thermo
