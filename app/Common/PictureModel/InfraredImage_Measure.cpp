// The picture's conversions and object measures: one raw value or pixel under an object's
// parameters, an object's statistics and its pixel list, for every kind.
#include "Common/PictureModel/InfraredImage.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/AnalyseParam.h"
#include "Common/Measure/ShapeMaskCache.h"
#include "Common/PictureModel/PictureKind.h"
#include "Common/UnitFormat.h"

#include <cmath>
#include <limits>

namespace infraredimagemeasure {

// Returned where there is no temperature. It can't be found with ==, since NaN is unequal to
// itself.
constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

// The tenths an object stores for a temperature; false when it has none that an int can hold.
bool toStoredTenths(float temperature, qint32* tenths)
{
    // The finite test is needed beside the limit, because NaN compared with > is false and would
    // pass. At the limit of 2.0e8 degrees the tenths are 2.0e9, still below the 2147483647 a
    // qint32 can hold.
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
    // Only the names of the units change, not the numbers: a percentage is already hundredths (95
    // is 0.95) and decimetres are already tenths of a metre (15 is 1.5 m).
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
    const bool isSecondary = m_kind->measuresWithSecondaryParameters() && secondary.state == 2;
    Analyser_T resolved = analyser;
    // Zero or less means the object has no emissivity of its own. The type is replaced together
    // with the value, so the two come from the same set.
    if (resolved.emissivityPercent <= 0) {
        resolved.emissivityPercent = isSecondary ? secondary.emissivityPercent : measure.emissivityPercent;
        resolved.emissivityType = isSecondary ? secondary.emissivityType : measure.emissivityType;
    }
    if (resolved.distanceDecimetres <= 0)
        resolved.distanceDecimetres = isSecondary ? secondary.distanceDecimetres : measure.distanceDecimetres;
    // Zero is a possible humidity, so it is kept when the user set it and otherwise replaced. A
    // negative value is replaced in either case.
    if (resolved.humidityPercent < 0 || (resolved.humidityPercent == 0 && !resolved.humiditySetByUser))
        resolved.humidityPercent = isSecondary ? secondary.humidityPercent : measure.humidityPercent;
    // Negative reflected temperatures are valid, so only an unset zero is filled in: -50, meaning
    // -5.0 degrees, stays, and so does a 0 the user entered.
    if (resolved.reflectedTenths == 0 && !resolved.reflectedSetByUser)
        resolved.reflectedTenths = isSecondary ? secondary.reflectedTenths : measure.reflectedTenths;
    return resolved;
}

InfraredImage::MeasureValues InfraredImage::objectMeasureValues(const Analyser_T& analyser) const
{
    // Resolving comes first so that unset fields of the object never reach the conversion as zeros
    // in place of the picture's values.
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
    return m_kind->withRawConversion(object, use);
}

float InfraredImage::getY16Temperature(quint16 raw, const Analyser_T& analyser) const
{
    // Stays NaN if the conversion is never handed over, for example when the picture is not open;
    // that is why the result of withRawConversion can be ignored.
    float temperature = kNoValue;
    const MeasureValues values = objectMeasureValues(analyser);
    // The raw bits are read as signed: 65535 is converted as -1, while values up to 32767 are
    // unchanged.
    withRawConversion(&values, [&](const RawConversion& convert) { temperature = convert(qint16(raw)); });
    return temperature;
}

float InfraredImage::getPointTemperatureWithParam(int index, const Analyser_T& analyser) const
{
    // Widening the width first makes the multiplication run in 64 bits, so a large frame can't
    // overflow int.
    const qint64 pixelCount = qint64(m_parameters.base.width) * m_parameters.base.height;
    if (m_openState != kOpen || index < 0 || index >= pixelCount)
        return kNoValue;
    return m_kind->pointTemperature(index, analyser);
}

Analyser_T InfraredImage::analyserCopy(qint64 id) const
{
    std::lock_guard<std::mutex> lock(m_measureMutex);
    // An unknown id gives a default-built Analyser_T and adds nothing to the map. Working on a
    // copy lets callers measure without holding the mutex, which they take again to store results.
    return m_analysers.value(id);
}

bool InfraredImage::forEachObjectPixel(const Analyser_T& analyser,
                                       const std::function<void(const QPoint&, float)>& visit) const
{
    const int graphicsKind = analyserTypeToGraphicsType(analyser.analyserType);
    const int width = m_parameters.base.width;
    const int height = m_parameters.base.height;
    // A graphics kind of 0 means the object's type has no shape to measure.
    if (m_openState != kOpen || graphicsKind == 0 || width <= 0 || height <= 0)
        return false;
    // The shape's pixels as runs within its bounds, in raster order: the pixels the whole-frame
    // containment test accepts.
    const std::vector<PixelSpan> spans =
        buildShapeSpans(AnalyseParam::fromPoints(graphicsKind, analyser.points), QRect(0, 0, width, height));
    if (spans.empty())
        return false;
    // The object's values are resolved once for the whole shape. Callers collect pixels through
    // visit and discard them when this returns false.
    return m_kind->visitSpans(spans, objectMeasureValues(analyser), visit);
}

bool InfraredImage::getAnalyserTemperature(qint64 id, IMAGE_MEASURE_TEMP_PARAM& result)
{
    const Analyser_T analyser = analyserCopy(id);
    const int graphicsKind = analyserTypeToGraphicsType(analyser.analyserType);
    const int width = m_parameters.base.width;
    const int height = m_parameters.base.height;
    if (m_openState != kOpen || graphicsKind == 0 || width <= 0 || height <= 0)
        return false;
    const AnalyseParam shape = AnalyseParam::fromPoints(graphicsKind, analyser.points);

    // The scans leave positions as the caller had them until a pixel replaces them.
    IMAGE_MEASURE_TEMP_PARAM measured = result;
    // The scan writes to the local copy, so a failed measurement leaves the caller's result
    // unchanged.
    if (!m_kind->measureShape(shape, objectMeasureValues(analyser), &measured))
        return false;

    qint32 maxTenths = 0;
    qint32 minTenths = 0;
    qint32 avgTenths = 0;
    // All three values must convert before anything is stored. One NaN, say in the average,
    // rejects the whole measurement, so an object never gets a new maximum beside an old minimum.
    if (!infraredimagemeasure::toStoredTenths(measured.maxTemperature, &maxTenths) ||
        !infraredimagemeasure::toStoredTenths(measured.minTemperature, &minTenths) ||
        !infraredimagemeasure::toStoredTenths(measured.avgTemperature, &avgTenths))
        return false;
    result = measured;
    std::lock_guard<std::mutex> lock(m_measureMutex);
    // The object is looked up again because the mutex was free during the scan and it may have
    // been removed. The caller still gets the result then. Only the three tenths are written, so
    // other edits made meanwhile survive.
    const auto stored = m_analysers.find(id);
    if (stored != m_analysers.end()) {
        // getDiagram and histogramPoints read these stored tenths as their range, so an object
        // should be measured here before its charts are asked for.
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
    // Replaces the caller's list rather than adding to it, and only once the scan has succeeded.
    result = pixels;
    return true;
}
