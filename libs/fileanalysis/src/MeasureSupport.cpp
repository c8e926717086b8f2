#include "MeasureSupport.h"

#include "ParamBlock.h"

#include <algorithm>

namespace calorix::fileanalysis {

thermo::ConversionParams substitutedParams(const thermo::MeasureParamBlock& block, float emissivity, float distance,
                                           int humidity, float reflected)
{
    thermo::ConversionParams params{emissivity, distance, humidity, reflected};
    if (emissivity < 0.0f)
        params.emissivity = static_cast<float>(block.words[MeasureWord::Emissivity]) / 100.0f;
    if (distance < 0.0f)
        params.distance = static_cast<float>(block.words[MeasureWord::Distance]) / 10.0f;
    if (humidity < 0)
        params.humidity = block.words[MeasureWord::Humidity];
    if (reflected < kNotMeasurable)
        params.reflectedTemp = kNotMeasurable;
    return params;
}

float measurePoint(thermo::baseMeasure& family, const MeasuredFrame& frame, int column, int row,
                   const thermo::ConversionParams& params)
{
    if (column < 0 || column >= frame.width || row < 0 || row >= frame.height || !frame.isComplete())
        return kNotMeasurable;
    const int16_t raw = frame.y16[int64_t{row} * frame.width + column];
    if (raw == kInvalidPixel)
        return kNotMeasurable;
    return family.y16ToTemperature(raw, params.emissivity, params.distance, params.humidity, params.reflectedTemp);
}

void measureFrame(thermo::baseMeasure& family, const MeasuredFrame& frame, const thermo::ConversionParams& params,
                  float* out)
{
    const auto cells = static_cast<size_t>(frame.cellCount());
    if (!frame.isComplete()) {
        std::fill(out, out + cells, kNotMeasurable);
        return;
    }
    thermo::RawTemperatureTable table;
    thermo::convertFrame(family, frame.y16, cells, params, out, &table);
}

} // namespace calorix::fileanalysis
