/*
 * Derives the offsets and scales of this measure from the parameter block, and maps a raw value to
 * a curve index by applying first the gain and then the humidity scale.
 */
#include "calorix/thermo/PelluraMeasure.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/NumericGuards.h"

namespace calorix::thermo {

void PelluraMeasure::refreshParams()
{
    refreshOffsetA(exactHundredths(word(BlockWord::LastShutterTemperature)) -
                       quotient(word(BlockWord::OffsetConstantTerm), 100.0),
                   std::nullopt);
    refreshLinearOffsetB(
        quotient(static_cast<int64_t>(word(BlockWord::LensTemperature)) - word(BlockWord::LastLensTemperature), 100.0));
    refreshScales(wholeDegrees(word(BlockWord::CurveStartValue)));
}

float PelluraMeasure::resultOffset() const
{
    return quotient(word(BlockWord::ResultOffset), 100.0);
}

int32_t PelluraMeasure::curveIndexOf(int16_t raw) const
{
    // Each product is truncated on its own. Raw 1001 with gain 1.5 and humidity scale 0.9 gives
    // 1501, then 1350; a single multiplication would give 1351.
    const int16_t scaled = wrapToInt16(truncateToInt(static_cast<float>(raw) * gain()));
    return clampedIndex(wrapToInt16(truncateToInt(static_cast<float>(scaled) * humidityScale())));
}

} // namespace calorix::thermo
