/*
 * Supplies the fixed zero answers of one measure class and the shared conversion of another that
 * works on a parameter record. For the latter, refreshParams derives fields in the record and the
 * distance state, and resultOf then turns a shifted raw value into degrees using them, so the
 * refresh must come first and again after a parameter change.
 */
#include "calorix/thermo/CompactModuleMeasure.h"

#include "calorix/thermo/NumericGuards.h"

#include <cmath>

namespace calorix::thermo {

int16_t CompactModuleMeasure::temperatureToY16Low(float, float, float, int, float)
{
    return 0;
}

int16_t CompactModuleMeasure::temperatureToY16High(float, float, float, int, float)
{
    return 0;
}

float CompactModuleMeasure::y16ToCurveTemperature(int16_t, float, float, int, float)
{
    return 0.0f;
}

CompactRecordMeasure::CompactRecordMeasure(const compact::RecordLayout& layout, const ResultLayout& result)
    : m_layout(layout), m_result(result)
{
}

int64_t CompactRecordMeasure::in16(int offset) const
{
    return compact::read<int16_t>(params(), offset);
}

void CompactRecordMeasure::refreshParams()
{
    const int64_t start = in16(compact::StartValue);
    const bool isStartFound = refreshStartIndex(startSearchValue(start));
    // Without a match the index passed is 0, which leaves RawBase in the record untouched.
    compact::refreshSharedFields(params(), writableParams(), m_layout, isStartFound ? startIndex() : 0,
                                 sharedFieldsTemperature(start));
    refreshFamilyFields(start);
    m_distance = compact::DistanceState::of(params());
}

float CompactRecordMeasure::resultOf(int64_t shifted)
{
    using compact::write;
    const MeasureParamBlock& block = params();
    MeasureParamBlock* out = writableParams();
    const double kelvin = compact::blendedKelvin(block, out, m_layout, shifted, curveData(), curveCount());
    if (!std::isfinite(kelvin))
        return kInvalidTemperature;

    int64_t result = truncateToInt((kelvin - 273.5) * 10.0) + in16(m_result.resultOffset);
    write<int32_t>(out, m_result.resultBeforeOffset, static_cast<int32_t>(result));
    // A negative roundingSwitch means the layout has no such byte, so it is tested before the
    // read. With 253 before a final offset of 4, the sum 257 becomes 250 when rounding is on and
    // stays 257 otherwise; the division cuts toward zero.
    if (m_result.roundingSwitch >= 0 && compact::read<uint8_t>(block, m_result.roundingSwitch) != 0)
        result = (result + in16(m_result.finalOffset)) / 10 * 10;
    else
        result += in16(m_result.finalOffset);
    write<int32_t>(out, m_result.result, static_cast<int32_t>(result));
    return finiteOrInvalid(m_distance.apply(static_cast<int32_t>(result)));
}

} // namespace calorix::thermo
