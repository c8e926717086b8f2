// The radiometric JPEG kind's computations through the measurement file library, shared by its
// readers, the setters and the measures, and its part of those. The helpers run inside their
// caller's still-file scope; the kind's steps open their own.
#include "Common/PictureModel/RadiometricJpegPictureKind.h"

#include "Common/PictureModel/PictureTransformBuffers.h"
#include "Common/PictureModel/StillFileGuard.h"

#include "OvFileAnalysis.h"

#include <climits>
#include <limits>

namespace infraredimagefilemeasure {

// Radiometric JPEG pictures leave this many more pixels out of their statistics at the bottom and
// the right.
constexpr int kFileKindTrim = 10;

// What the library answers for a value it cannot measure. Inside a scope a file is always open,
// so its other answer, -1.0, is a real temperature.
constexpr float kLibraryNoValue = -1000.0f;

float toTemperature(float libraryValue)
{
    return libraryValue == kLibraryNoValue ? std::numeric_limits<float>::quiet_NaN() : libraryValue;
}

} // namespace infraredimagefilemeasure

float RadiometricJpegPictureKind::fileRawTemperature(qint16 raw, const MeasureValues& values) const
{
    return infraredimagefilemeasure::toTemperature(getAdvancedTemperatureWithY16(
        raw, values.emissivity(), values.distanceMetres(), values.humidity(), values.reflectedDegrees()));
}

bool RadiometricJpegPictureKind::readFileTemperatures()
{
    const qint64 pixelCount = qint64(parameters().base.width) * parameters().base.height;
    if (pixelCount <= 0 || temperatures().count() < pixelCount)
        return false;
    // The library writes its own width x height, which the held record keeps equal to the picture's.
    FileParamInfo info{};
    if (getFileParamInfo(&info) != FileResultOk || qint64(info.width) * info.height != pixelCount)
        return false;
    if (getImageTemperature(temperatures().data()) != FileResultOk)
        return false;
    float* temperatures = this->temperatures().data();
    for (qint64 index = 0; index < pixelCount; ++index)
        temperatures[index] = infraredimagefilemeasure::toTemperature(temperatures[index]);
    return true;
}

bool RadiometricJpegPictureKind::mapFileY8()
{
    const qint64 pixelCount = qint64(parameters().base.width) * parameters().base.height;
    if (pixelCount <= 0 || y8().count() < pixelCount)
        return false;
    IMAGE_MAPPING_PARAM& mapping = parameters().mapping;
    if (mapping.manual)
        return mapManualY8();
    float upper = std::numeric_limits<float>::max();
    float lower = std::numeric_limits<float>::min();
    if (imageMapping(y8().data(), &upper, &lower, 1) != FileResultOk)
        return false;
    mapping.upperTemperature = upper;
    mapping.lowerTemperature = lower;
    return true;
}

bool RadiometricJpegPictureKind::restartFileMeasure(StillFileScope& scope)
{
    if (!m_heldFileParamInfo)
        return false;
    // The held record first, so that a reopened file measures with it too.
    FileParamInfo& held = *m_heldFileParamInfo;
    const IMAGE_MEASURE_PARAM& measure = parameters().measure;
    held.distance = measure.distanceDecimetres;
    held.emissivity = measure.emissivityPercent;
    held.ambientTemperature = measure.ambientTenths;
    held.humidity = measure.humidityPercent;
    held.reflectedTemperature = measure.reflectedTenths;
    return useStillFile(scope) && setFileParamInfo(&held) == FileResultOk && startMeasure() == FileResultOk;
}

bool RadiometricJpegPictureKind::withRawConversion(const MeasureValues* object,
                                                   const std::function<void(const RawConversion&)>& use) const
{
    StillFileScope scope(imageId());
    if (!useStillFile(scope))
        return false;
    const MeasureValues values = object ? *object : pictureMeasureValues();
    use([this, &values](qint16 raw) { return fileRawTemperature(raw, values); });
    return true;
}

bool RadiometricJpegPictureKind::setMeasureParam(const IMAGE_MEASURE_PARAM& measure)
{
    parameters().measure = measure;
    // A library that cannot measure leaves the temperatures as they were.
    StillFileScope scope(imageId());
    if (restartFileMeasure(scope))
        readFileTemperatures();
    return true;
}

bool RadiometricJpegPictureKind::mapY8()
{
    StillFileScope scope(imageId());
    return restartFileMeasure(scope) && mapFileY8();
}

bool RadiometricJpegPictureKind::calcStatistics(int border, IMAGE_MEASURE_TEMP_PARAM* statistics) const
{
    return calcRawStatistics(border, infraredimagefilemeasure::kFileKindTrim, statistics);
}

bool RadiometricJpegPictureKind::addTransformBuffers(PictureTransformBuffers& buffers)
{
    buffers.add(y16());
    buffers.add(temperatures());
    return true;
}

void RadiometricJpegPictureKind::transformed()
{
    if (!m_heldFileParamInfo)
        return;
    // The held record first, so that a reopened file gets the new size too.
    m_heldFileParamInfo->width = parameters().base.width;
    m_heldFileParamInfo->height = parameters().base.height;
    StillFileScope scope(imageId());
    if (useStillFile(scope) && y16().count() <= INT_MAX) {
        setFileY16Info(y16().data(), int(y16().count()));
        setFileParamInfo(m_heldFileParamInfo.get());
    }
}
