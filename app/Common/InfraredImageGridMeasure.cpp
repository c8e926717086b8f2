// The grid kind's computations: the working temperatures recalculated from the file's under the
// secondary measurement parameters, shared by its readers, the setters and the measures.
#include "Common/InfraredImage.h"

#include <cmath>
#include <cstring>
#include <limits>

float InfraredImage::correctGridTemperature(float, const MeasureValues&) const
{
    // The correction comes with the module measurement library; until then there is no value.
    return std::numeric_limits<float>::quiet_NaN();
}

void InfraredImage::recalcTemperatureMatrix()
{
    const qint64 pixelCount = qint64(m_parameters.base.width) * m_parameters.base.height;
    if (pixelCount <= 0 || m_fileTemperatures.count() < pixelCount || m_temperatures.count() < pixelCount)
        return;
    const float* file = m_fileTemperatures.data();
    float* working = m_temperatures.data();
    const SECONDARY_MEASURE_PARAM& secondary = m_parameters.secondary;
    if (secondary.state != 2) {
        std::memcpy(working, file, size_t(pixelCount) * sizeof(float));
        return;
    }
    MeasureValues values;
    values.emissivityPercent = secondary.emissivityPercent;
    values.distanceDecimetres = secondary.distanceDecimetres;
    values.humidityPercent = secondary.humidityPercent;
    values.reflectedTenths = secondary.reflectedTenths;
    for (qint64 index = 0; index < pixelCount; ++index)
        working[index] = std::isnan(file[index]) ? file[index] : correctGridTemperature(file[index], values);
}
