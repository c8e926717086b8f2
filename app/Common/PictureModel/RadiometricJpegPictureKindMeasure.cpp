// The radiometric JPEG kind's computations through the measurement file library, shared by its
// readers, the setters and the measures. Callers hold the still-file scope.
#include "Common/PictureModel/InfraredImage.h"

#include "Common/PictureModel/StillFileGuard.h"

#include "OvFileAnalysis.h"

#include <limits>

namespace infraredimagefilemeasure {

// What the library answers for a value it cannot measure. Inside a scope a file is always open,
// so its other answer, -1.0, is a real temperature.
constexpr float kLibraryNoValue = -1000.0f;

float toTemperature(float libraryValue)
{
    return libraryValue == kLibraryNoValue ? std::numeric_limits<float>::quiet_NaN() : libraryValue;
}

} // namespace infraredimagefilemeasure

float InfraredImage::fileRawTemperature(qint16 raw, const MeasureValues& values) const
{
    return infraredimagefilemeasure::toTemperature(getAdvancedTemperatureWithY16(
        raw, values.emissivity(), values.distanceMetres(), values.humidity(), values.reflectedDegrees()));
}

bool InfraredImage::readFileTemperatures()
{
    const qint64 pixelCount = qint64(m_parameters.base.width) * m_parameters.base.height;
    if (pixelCount <= 0 || m_temperatures.count() < pixelCount)
        return false;
    // The library writes its own width x height, which the held record keeps equal to the picture's.
    FileParamInfo info{};
    if (getFileParamInfo(&info) != FileResultOk || qint64(info.width) * info.height != pixelCount)
        return false;
    if (getImageTemperature(m_temperatures.data()) != FileResultOk)
        return false;
    float* temperatures = m_temperatures.data();
    for (qint64 index = 0; index < pixelCount; ++index)
        temperatures[index] = infraredimagefilemeasure::toTemperature(temperatures[index]);
    return true;
}

bool InfraredImage::mapFileY8()
{
    const qint64 pixelCount = qint64(m_parameters.base.width) * m_parameters.base.height;
    if (pixelCount <= 0 || m_y8.count() < pixelCount)
        return false;
    IMAGE_MAPPING_PARAM& mapping = m_parameters.mapping;
    if (mapping.manual)
        return mapManualY8();
    float upper = std::numeric_limits<float>::max();
    float lower = std::numeric_limits<float>::min();
    if (imageMapping(m_y8.data(), &upper, &lower, 1) != FileResultOk)
        return false;
    mapping.upperTemperature = upper;
    mapping.lowerTemperature = lower;
    return true;
}

bool InfraredImage::restartFileMeasure(StillFileScope& scope)
{
    if (!m_heldFileParamInfo)
        return false;
    // The held record first, so that a reopened file measures with it too.
    FileParamInfo& held = *m_heldFileParamInfo;
    const IMAGE_MEASURE_PARAM& measure = m_parameters.measure;
    held.distance = measure.distanceDecimetres;
    held.emissivity = measure.emissivityPercent;
    held.ambientTemperature = measure.ambientTenths;
    held.humidity = measure.humidityPercent;
    held.reflectedTemperature = measure.reflectedTenths;
    return useStillFile(scope) && setFileParamInfo(&held) == FileResultOk && startMeasure() == FileResultOk;
}
