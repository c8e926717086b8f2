// The picture's conversions and object measures: one raw value or pixel under an object's
// parameters, an object's statistics and its pixel list, for every kind.
#include "Common/PictureModel/InfraredImage.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/AnalyseParam.h"
#include "Common/Measure/ShapeMaskCache.h"
#include "Common/Measure/ShapeStatistics.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/FloatConversionCache.h"
#include "Common/PictureModel/RawTemperatureTable.h"
#include "Common/PictureModel/StillFileGuard.h"
#include "Common/UnitFormat.h"

#include <cmath>
#include <limits>

namespace infraredimagemeasure {

constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

// The tenths an object stores for a temperature; false when it has none that an int can hold.
bool toStoredTenths(float temperature, qint32* tenths)
{
    if (!std::isfinite(temperature) || std::fabs(temperature) > 2.0e8f)
        return false;
    *tenths = temperatureToTenths(temperature);
    return true;
}

} // namespace infraredimagemeasure

using infraredimagemeasure::kNoValue;

InfraredImage::MeasureValues InfraredImage::pictureMeasureValues() const
{
    const IMAGE_MEASURE_PARAM& measure = m_parameters.measure;
    MeasureValues values;
    values.emissivityHundredths = measure.emissivityPercent;
    values.distanceTenths = measure.distanceDecimetres;
    values.humidityPercent = measure.humidityPercent;
    values.reflectedTenths = measure.reflectedTenths;
    return values;
}

Analyser_T InfraredImage::withPictureParameters(const Analyser_T& analyser) const
{
    // A grid picture whose parameters were edited measures with its second set.
    const IMAGE_MEASURE_PARAM& measure = m_parameters.measure;
    const SECONDARY_MEASURE_PARAM& secondary = m_parameters.secondary;
    const bool isSecondary = m_fileKind == PictureFileKindGrid && secondary.state == 2;
    Analyser_T resolved = analyser;
    if (resolved.emissivityPercent <= 0) {
        resolved.emissivityPercent = isSecondary ? secondary.emissivityPercent : measure.emissivityPercent;
        resolved.emissivityType = isSecondary ? secondary.emissivityType : measure.emissivityType;
    }
    if (resolved.distanceDecimetres <= 0)
        resolved.distanceDecimetres = isSecondary ? secondary.distanceDecimetres : measure.distanceDecimetres;
    if (resolved.humidityPercent <= 0)
        resolved.humidityPercent = isSecondary ? secondary.humidityPercent : measure.humidityPercent;
    if (resolved.reflectedTenths == 0)
        resolved.reflectedTenths = isSecondary ? secondary.reflectedTenths : measure.reflectedTenths;
    return resolved;
}

InfraredImage::MeasureValues InfraredImage::objectMeasureValues(const Analyser_T& analyser) const
{
    const Analyser_T resolved = withPictureParameters(analyser);
    MeasureValues values;
    values.emissivityHundredths = resolved.emissivityPercent;
    values.distanceTenths = resolved.distanceDecimetres;
    values.humidityPercent = resolved.humidityPercent;
    values.reflectedTenths = resolved.reflectedTenths;
    return values;
}

bool InfraredImage::withRawConversion(const MeasureValues* object,
                                      const std::function<void(const RawConversion&)>& use) const
{
    if (m_openState != kOpen)
        return false;
    switch (m_fileKind) {
    case PictureFileKindProtobuf:
        return withModuleConversion(object, use);
    case PictureFileKindRadiometricJpeg: {
        StillFileScope scope(m_imageId);
        if (!useStillFile(scope))
            return false;
        const MeasureValues values = object ? *object : pictureMeasureValues();
        use([this, &values](qint16 raw) { return fileRawTemperature(raw, values); });
        return true;
    }
    default:
        return false;
    }
}

bool InfraredImage::gridNeedsCorrection(const MeasureValues& values) const
{
    const MeasureValues picture = pictureMeasureValues();
    return m_parameters.secondary.state != 0 &&
           (values.emissivityHundredths != picture.emissivityHundredths ||
            values.distanceTenths != picture.distanceTenths || values.reflectedTenths != picture.reflectedTenths ||
            values.humidityPercent != picture.humidityPercent);
}

float InfraredImage::gridTemperature(float fileTemperature, const MeasureValues& values) const
{
    if (std::isnan(fileTemperature) || !gridNeedsCorrection(values))
        return fileTemperature;
    return gridCorrection(values)(fileTemperature);
}

float InfraredImage::getY16Temperature(quint16 raw, const Analyser_T& analyser) const
{
    float temperature = kNoValue;
    const MeasureValues values = objectMeasureValues(analyser);
    withRawConversion(&values, [&](const RawConversion& convert) { temperature = convert(qint16(raw)); });
    return temperature;
}

float InfraredImage::getPointTemperatureWithParam(int index, const Analyser_T& analyser) const
{
    const qint64 pixelCount = qint64(m_parameters.base.width) * m_parameters.base.height;
    if (m_openState != kOpen || index < 0 || index >= pixelCount)
        return kNoValue;
    switch (m_fileKind) {
    case PictureFileKindGrid:
        if (m_fileTemperatures.count() < pixelCount)
            return kNoValue;
        return gridTemperature(m_fileTemperatures.data()[index], objectMeasureValues(analyser));
    case PictureFileKindProtobuf:
    case PictureFileKindRadiometricJpeg:
        if (m_y16.count() < pixelCount)
            return kNoValue;
        return getY16Temperature(quint16(m_y16.data()[index]), analyser);
    default:
        return kNoValue;
    }
}

Analyser_T InfraredImage::analyserCopy(qint64 id) const
{
    std::lock_guard<std::mutex> lock(m_measureMutex);
    return m_analysers.value(id);
}

bool InfraredImage::forEachObjectPixel(const Analyser_T& analyser,
                                       const std::function<void(const QPoint&, float)>& visit) const
{
    const int graphicsKind = analyserTypeToGraphicsType(analyser.analyserType);
    const int width = m_parameters.base.width;
    const int height = m_parameters.base.height;
    if (m_openState != kOpen || graphicsKind == 0 || width <= 0 || height <= 0)
        return false;
    const qint64 pixelCount = qint64(width) * height;
    const bool isGrid = m_fileKind == PictureFileKindGrid;
    const bool isRaw = m_fileKind == PictureFileKindProtobuf || m_fileKind == PictureFileKindRadiometricJpeg;
    // The grid kind takes its pixels from the working matrix and their temperatures from the file's.
    if ((isGrid && m_temperatures.count() < pixelCount) || (isRaw && m_y16.count() < pixelCount) || (!isGrid && !isRaw))
        return false;
    // The shape's pixels as runs within its bounds, in raster order: the pixels the whole-frame
    // containment test accepts.
    const std::vector<PixelSpan> spans =
        buildShapeSpans(AnalyseParam::fromPoints(graphicsKind, analyser.points), QRect(0, 0, width, height));
    if (spans.empty())
        return false;
    const MeasureValues values = objectMeasureValues(analyser);
    auto visitSpans = [&](auto temperatureAt) {
        for (const PixelSpan& span : spans) {
            const qint64 rowStart = qint64(span.y) * width;
            for (int x = span.firstX; x <= span.lastX; ++x)
                visit(QPoint(x, span.y), temperatureAt(rowStart + x));
        }
    };
    if (isGrid) {
        const float* file = m_fileTemperatures.count() >= pixelCount ? m_fileTemperatures.data() : nullptr;
        if (!file) {
            visitSpans([](qint64) { return kNoValue; });
        } else if (!gridNeedsCorrection(values)) {
            visitSpans([file](qint64 index) { return file[index]; });
        } else {
            const std::function<float(float)> correction = gridCorrection(values);
            FloatConversionCache correct(correction);
            visitSpans([&](qint64 index) { return correct(file[index]); });
        }
        return true;
    }
    const qint16* raw = m_y16.data();
    const bool converted = withRawConversion(&values, [&](const RawConversion& convert) {
        RawTemperatureTable table(convert);
        visitSpans([&](qint64 index) { return table(raw[index]); });
    });
    if (!converted)
        visitSpans([](qint64) { return kNoValue; });
    return true;
}

bool InfraredImage::getAnalyserTemperature(qint64 id, IMAGE_MEASURE_TEMP_PARAM& result)
{
    const Analyser_T analyser = analyserCopy(id);
    const int graphicsKind = analyserTypeToGraphicsType(analyser.analyserType);
    const int width = m_parameters.base.width;
    const int height = m_parameters.base.height;
    if (m_openState != kOpen || graphicsKind == 0 || width <= 0 || height <= 0)
        return false;
    const qint64 pixelCount = qint64(width) * height;
    const AnalyseParam shape = AnalyseParam::fromPoints(graphicsKind, analyser.points);
    const uint frameWidth = uint(width);
    const uint frameHeight = uint(height);
    const MeasureValues values = objectMeasureValues(analyser);

    // The scans leave positions as the caller had them until a pixel replaces them.
    IMAGE_MEASURE_TEMP_PARAM measured = result;
    auto seeded = [&result](auto stats) {
        stats.maxPos = result.maxPosition;
        stats.minPos = result.minPosition;
        return stats;
    };
    auto take = [&measured](const auto& stats, const auto& convert) {
        measured.maxPosition = stats.maxPos;
        measured.minPosition = stats.minPos;
        measured.maxTemperature = convert(stats.max);
        measured.minTemperature = convert(stats.min);
        measured.avgTemperature = convert(stats.avg);
    };
    switch (m_fileKind) {
    case PictureFileKindGrid: {
        ShapeTempStats stats = seeded(ShapeTempStats());
        if (m_fileTemperatures.count() < pixelCount ||
            !calcShapeTemperatureStats(m_fileTemperatures.data(), &frameWidth, &frameHeight, &shape, &stats))
            return false;
        if (gridNeedsCorrection(values))
            take(stats, gridCorrection(values));
        else
            take(stats, [](float temperature) { return temperature; });
        break;
    }
    case PictureFileKindProtobuf:
    case PictureFileKindRadiometricJpeg: {
        ShapeRawStats stats = seeded(ShapeRawStats());
        if (m_y16.count() < pixelCount || !calcShapeRawStats(m_y16.data(), &frameWidth, &frameHeight, &shape, &stats) ||
            !withRawConversion(&values, [&](const RawConversion& convert) { take(stats, convert); }))
            return false;
        break;
    }
    default:
        return false;
    }

    qint32 maxTenths = 0;
    qint32 minTenths = 0;
    qint32 avgTenths = 0;
    if (!infraredimagemeasure::toStoredTenths(measured.maxTemperature, &maxTenths) ||
        !infraredimagemeasure::toStoredTenths(measured.minTemperature, &minTenths) ||
        !infraredimagemeasure::toStoredTenths(measured.avgTemperature, &avgTenths))
        return false;
    result = measured;
    std::lock_guard<std::mutex> lock(m_measureMutex);
    const auto stored = m_analysers.find(id);
    if (stored != m_analysers.end()) {
        stored->maxTenths = maxTenths;
        stored->avgTenths = avgTenths;
        stored->minTenths = minTenths;
    }
    return true;
}

bool InfraredImage::getAnalyserTempMatrix(qint64 id, QList<AnalysePointTemp>& result) const
{
    QList<AnalysePointTemp> pixels;
    const bool hasPixels = forEachObjectPixel(analyserCopy(id), [&pixels](const QPoint& pixel, float temperature) {
        pixels.append(AnalysePointTemp{pixel, temperature});
    });
    if (!hasPixels)
        return false;
    result = pixels;
    return true;
}
