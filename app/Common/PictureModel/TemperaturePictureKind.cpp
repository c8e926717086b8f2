// The measures of the kinds whose files store temperatures: the working temperatures recalculated
// from the file's under the secondary measurement parameters, the correction of object
// temperatures and the 8-bit mapping, and from them the statistics, a pixel, a shape and its
// pixels, and the buffers a transform moves.
#include "Common/PictureModel/TemperaturePictureKind.h"

#include "Common/Measure/PictureStatistics.h"
#include "Common/Measure/ShapeStatistics.h"
#include "Common/PictureModel/FloatConversionCache.h"
#include "Common/PictureModel/PictureTransformBuffers.h"

#include <cmath>
#include <cstring>
#include <limits>

// Compares whole hundredths, tenths and percents, so equality is exact and needs no tolerance.
// With secondary state 0 the file's temperatures stand, whatever the values are.
bool TemperaturePictureKind::needsCorrection(const MeasureValues& values) const
{
    const MeasureValues picture = pictureMeasureValues();
    return parameters().secondary.state != 0 &&
           (values.emissivityHundredths != picture.emissivityHundredths ||
            values.distanceTenths != picture.distanceTenths || values.reflectedTenths != picture.reflectedTenths ||
            values.humidityPercent != picture.humidityPercent);
}

float TemperaturePictureKind::correctedTemperature(float fileTemperature, const MeasureValues& values) const
{
    if (std::isnan(fileTemperature) || !needsCorrection(values))
        return fileTemperature;
    return correctionTo(values)(fileTemperature);
}

ModuleCorrectionParams TemperaturePictureKind::correctionParams() const
{
    const IMAGE_MEASURE_PARAM& measure = parameters().measure;
    // Zero-initialised, so a member not assigned below is passed on as 0.
    ModuleCorrectionParams params{};
    params.atmosphericTransmittance = measure.atmosphericTransmittance;
    params.windowTransmittance = calorix::fromHundredths(measure.opticalTransmittance);
    // The stored tenths become degrees: 235 gives 23.5.
    params.windowTemp = calorix::fromTenths(measure.windowTenths);
    params.ambientTemp = calorix::fromTenths(measure.ambientTenths);
    params.gear = measure.gears;
    params.ambientOffsetCoef = measure.b2;
    params.ambientGainCoef = measure.k3;
    params.distanceCoefs[0] = measure.distanceA0;
    params.distanceCoefs[1] = measure.distanceA1;
    params.distanceCoefs[2] = measure.distanceA2;
    params.distanceCoefs[3] = measure.distanceA3;
    params.distanceCoefs[4] = measure.distanceA4;
    params.distanceCoefs[5] = measure.distanceA5;
    return params;
}

// Builds the conversion from the picture's own values to the given ones. Everything is captured by
// value, including the bytes of the model name, so the returned function stays usable after this
// call and does not follow later parameter changes.
std::function<float(float)> TemperaturePictureKind::correctionTo(const MeasureValues& values) const
{
    const MeasureValues picture = pictureMeasureValues();
    const QByteArray model = parameters().base.deviceTypeName.toUtf8();
    const ModuleCorrectionParams params = correctionParams();
    const float oldEmissivity = picture.emissivity();
    const float newEmissivity = values.emissivity();
    const float oldDistance = picture.distanceMetres();
    const float newDistance = values.distanceMetres();
    const float oldReflected = picture.reflectedDegrees();
    const float newReflected = values.reflectedDegrees();
    return [=](float temperature) {
        // NaN marks a missing temperature and is passed through without calling the library.
        if (std::isnan(temperature))
            return temperature;
        // Models the library does not correct leave the value as it was.
        float corrected = temperature;
        getNewTemperature_dll(model.constData(), &corrected, temperature, oldEmissivity, newEmissivity, oldDistance,
                              newDistance, oldReflected, newReflected, params);
        return corrected;
    };
}

// Always starts from the file's temperatures, never from the working ones, so repeated parameter
// changes do not add up. If either buffer is shorter than the picture, the working matrix stays as
// it was.
void TemperaturePictureKind::recalcTemperatureMatrix()
{
    const qint64 pixelCount = qint64(parameters().base.width) * parameters().base.height;
    if (pixelCount <= 0 || m_fileTemperatures.count() < pixelCount || temperatures().count() < pixelCount)
        return;
    const float* file = m_fileTemperatures.data();
    float* working = temperatures().data();
    const SECONDARY_MEASURE_PARAM& secondary = parameters().secondary;
    // Only state 2, where the secondary values differ from the primary ones, needs a correction;
    // otherwise the working matrix is an exact copy of the file's.
    if (secondary.state != 2) {
        std::memcpy(working, file, size_t(pixelCount) * sizeof(float));
        return;
    }
    MeasureValues values;
    // The units agree without scaling: 95 percent is 95 hundredths, and 25 decimetres are 25
    // tenths of a metre.
    values.emissivityHundredths = secondary.emissivityPercent;
    values.distanceTenths = secondary.distanceDecimetres;
    values.humidityPercent = secondary.humidityPercent;
    values.reflectedTenths = secondary.reflectedTenths;
    const std::function<float(float)> correction = correctionTo(values);
    FloatConversionCache correct(correction);
    for (qint64 index = 0; index < pixelCount; ++index)
        working[index] = correct(file[index]);
}

bool TemperaturePictureKind::mapY8()
{
    const int width = parameters().base.width;
    const int height = parameters().base.height;
    const qint64 pixelCount = qint64(width) * height;
    if (pixelCount <= 0 || temperatures().count() < pixelCount || y8().count() < pixelCount)
        return false;
    const QByteArray model = parameters().base.deviceTypeName.toUtf8();
    IMAGE_MAPPING_PARAM& mapping = parameters().mapping;
    // Manual mapping branches off only after the size checks, and the automatic limits below are
    // then not written.
    if (mapping.manual)
        return mapManualY8();
    float upper = std::numeric_limits<float>::max();
    float lower = std::numeric_limits<float>::min();
    imageMapping_dll(model.constData(), parameters().base.rangeMaximum, temperatures().data(), y8().data(), width,
                     height, &upper, &lower, true);
    // The limits are stored back so that the mapping parameters match the 8-bit picture just made.
    mapping.upperTemperature = upper;
    mapping.lowerTemperature = lower;
    return true;
}

// With state 0 the whole primary set is replaced and nothing is recalculated. Otherwise the
// primary set stays untouched as the reference and only five values go into the secondary one.
bool TemperaturePictureKind::setMeasureParam(const IMAGE_MEASURE_PARAM& measure)
{
    SECONDARY_MEASURE_PARAM& secondary = parameters().secondary;
    if (secondary.state == 0) {
        parameters().measure = measure;
        return true;
    }
    secondary.emissivityPercent = measure.emissivityPercent;
    secondary.emissivityType = measure.emissivityType;
    secondary.distanceDecimetres = measure.distanceDecimetres;
    secondary.humidityPercent = measure.humidityPercent;
    secondary.reflectedTenths = measure.reflectedTenths;
    const IMAGE_MEASURE_PARAM& primary = parameters().measure;
    // The emissivity type is stored but not compared. With a primary emissivity of 95, setting 90
    // gives state 2; setting 95 again, the rest being equal, gives state 1 and brings the file's
    // temperatures back exactly.
    const bool isEqual = measure.emissivityPercent == primary.emissivityPercent &&
                         measure.distanceDecimetres == primary.distanceDecimetres &&
                         measure.reflectedTenths == primary.reflectedTenths &&
                         measure.humidityPercent == primary.humidityPercent;
    secondary.state = isEqual ? 1 : 2;
    // Must follow the new state, which decides between copying and correcting. The 8-bit picture
    // is not remapped here.
    recalcTemperatureMatrix();
    return true;
}

// Scans the working temperatures, which already carry the secondary parameters, so no correction
// is applied here.
bool TemperaturePictureKind::calcStatistics(int border, IMAGE_MEASURE_TEMP_PARAM* statistics) const
{
    const int width = parameters().base.width;
    const int height = parameters().base.height;
    if (width <= 0 || height <= 0 || temperatures().count() < qint64(width) * height)
        return false;
    *statistics =
        scanTemperatureStatistics(temperatures().data(), width, height, statisticsScanArea(width, height, border, 0));
    return true;
}

bool TemperaturePictureKind::measuresWithSecondaryParameters() const
{
    return true;
}

// Reads the file's temperature rather than the working one, because a working value may already be
// corrected and would be corrected twice. The index must lie within the picture.
float TemperaturePictureKind::pointTemperature(qint64 index, const Analyser_T& analyser) const
{
    const qint64 pixelCount = qint64(parameters().base.width) * parameters().base.height;
    if (m_fileTemperatures.count() < pixelCount)
        return std::numeric_limits<float>::quiet_NaN();
    return correctedTemperature(m_fileTemperatures.data()[index], objectMeasureValues(analyser));
}

bool TemperaturePictureKind::measureShape(const AnalyseParam& shape, const MeasureValues& values,
                                          IMAGE_MEASURE_TEMP_PARAM* measured) const
{
    const uint frameWidth = uint(parameters().base.width);
    const uint frameHeight = uint(parameters().base.height);
    // The shape is scanned on the file's temperatures, and only the collected results go through
    // the correction, not each pixel.
    ShapeTempStats stats = seededStatistics<ShapeTempStats>(*measured);
    if (m_fileTemperatures.count() < qint64(frameWidth) * frameHeight ||
        !calcShapeTemperatureStats(m_fileTemperatures.data(), &frameWidth, &frameHeight, &shape, &stats))
        return false;
    if (needsCorrection(values))
        takeStatistics(stats, correctionTo(values), measured);
    else
        takeStatistics(
            stats, [](float temperature) { return temperature; }, measured);
    return true;
}

bool TemperaturePictureKind::visitSpans(const std::vector<PixelSpan>& spans, const MeasureValues& values,
                                        const PixelVisitor& visit) const
{
    // The pixels of the working matrix, with the temperatures of the file's.
    const int width = parameters().base.width;
    const qint64 pixelCount = qint64(width) * parameters().base.height;
    // A short working matrix ends the visit with false, whereas a short file matrix still visits
    // the pixels, with NaN, and returns true.
    if (temperatures().count() < pixelCount)
        return false;
    const float* file = m_fileTemperatures.count() >= pixelCount ? m_fileTemperatures.data() : nullptr;
    if (!file) {
        visitEachPixel(spans, width, visit, [](qint64) { return std::numeric_limits<float>::quiet_NaN(); });
    } else if (!needsCorrection(values)) {
        visitEachPixel(spans, width, visit, [file](qint64 index) { return file[index]; });
    } else {
        // The correction is built once for all spans, since its inputs do not change from pixel to
        // pixel.
        const std::function<float(float)> correction = correctionTo(values);
        FloatConversionCache correct(correction);
        visitEachPixel(spans, width, visit, [&](qint64 index) { return correct(file[index]); });
    }
    return true;
}

// Both matrices must move together: later recalculations and measurements pair them by index, so
// moving one alone would mix up pixels.
bool TemperaturePictureKind::addTransformBuffers(PictureTransformBuffers& buffers)
{
    buffers.add(m_fileTemperatures);
    buffers.add(temperatures());
    return true;
}

bool TemperaturePictureKind::fillTemperatures(int width, int height,
                                              const std::function<void(float* temperatures)>& read)
{
    if (width < 1 || height < 1)
        return refuseRead(QStringLiteral("the picture has no size"));
    // The size is set before anything is derived, because the recalculation and the mapping take
    // it from the parameters.
    parameters().base.width = width;
    parameters().base.height = height;
    const qint64 pixelCount = qint64(width) * height;
    if (!m_fileTemperatures.allocate(pixelCount) || !temperatures().allocate(pixelCount) || !y8().allocate(pixelCount))
        return refuseRead(QStringLiteral("no memory for the frames"));
    // The callback must fill width times height floats. The order matters: the working matrix
    // comes from the file's, and the 8-bit picture from the working one.
    read(m_fileTemperatures.data());
    recalcTemperatureMatrix();
    mapY8();
    return true;
}

bool TemperaturePictureKind::openStaticParam(const QString& path)
{
    const bool isRecognised = recognise(path);
    // Runs whether or not the file was recognised, so the read is ended on both paths.
    endRead(false);
    return isRecognised;
}

void TemperaturePictureKind::releaseKindData()
{
    m_fileTemperatures.release();
}

// Refuses every request without touching the picture or writing a file.
bool TemperaturePictureKind::save(const SaveRequest&)
{
    return false;
}
