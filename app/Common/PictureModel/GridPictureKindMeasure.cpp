// The grid kind's computations: the working temperatures recalculated from the file's under the
// secondary measurement parameters, the correction of object temperatures and the 8-bit mapping,
// shared by its readers, the setters and the measures.
#include "Common/PictureModel/InfraredImage.h"

#include "Common/PictureModel/FloatConversionCache.h"

#include <cmath>
#include <cstring>
#include <limits>

// Builds the module library's correction parameters from the picture's own measure parameters, not
// the secondary ones. The window and ambient values are stored as integers and scaled here, so an
// ambientTenths of 234 goes in as 23.4; the atmospheric transmittance and the coefficients pass
// unscaled.
ModuleCorrectionParams InfraredImage::gridCorrectionParams() const
{
    const IMAGE_MEASURE_PARAM& measure = m_parameters.measure;
    ModuleCorrectionParams params{};
    params.atmosphericTransmittance = measure.atmosphericTransmittance;
    params.windowTransmittance = calorix::fromHundredths(measure.opticalTransmittance);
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

// Returns a function that moves one temperature from the picture's own emissivity, distance and
// reflected temperature to those in values. Everything is captured by value, the model's bytes
// included, so the function stays usable after this method returns and does not follow later
// parameter changes.
std::function<float(float)> InfraredImage::gridCorrection(const MeasureValues& values) const
{
    const MeasureValues picture = pictureMeasureValues();
    const QByteArray model = m_parameters.base.deviceTypeName.toUtf8();
    const ModuleCorrectionParams params = gridCorrectionParams();
    const float oldEmissivity = picture.emissivity();
    const float newEmissivity = values.emissivity();
    const float oldDistance = picture.distanceMetres();
    const float newDistance = values.distanceMetres();
    const float oldReflected = picture.reflectedDegrees();
    const float newReflected = values.reflectedDegrees();
    return [=](float temperature) {
        if (std::isnan(temperature))
            return temperature;
        // Models the library does not correct leave the value as it was.
        float corrected = temperature;
        // corrected already holds the input, so a call that writes nothing hands the temperature
        // back unchanged.
        getNewTemperature_dll(model.constData(), &corrected, temperature, oldEmissivity, newEmissivity, oldDistance,
                              newDistance, oldReflected, newReflected, params);
        return corrected;
    };
}

// Rebuilds the working temperatures from the file's, never from the previous working ones, so
// repeated calls do not pile one correction on another. With an empty size or a buffer that is too
// short, nothing is touched.
void InfraredImage::recalcTemperatureMatrix()
{
    // Widened before multiplying, so the product cannot overflow int.
    const qint64 pixelCount = qint64(m_parameters.base.width) * m_parameters.base.height;
    if (pixelCount <= 0 || m_fileTemperatures.count() < pixelCount || m_temperatures.count() < pixelCount)
        return;
    const float* file = m_fileTemperatures.data();
    float* working = m_temperatures.data();
    const SECONDARY_MEASURE_PARAM& secondary = m_parameters.secondary;
    // Only state 2 applies the secondary parameters; any other state restores the file's
    // temperatures.
    if (secondary.state != 2) {
        std::memcpy(working, file, size_t(pixelCount) * sizeof(float));
        return;
    }
    MeasureValues values;
    values.emissivityHundredths = secondary.emissivityPercent;
    // A decimetre is a tenth of a metre, so the number passes unscaled: 15 means 1.5 m.
    values.distanceTenths = secondary.distanceDecimetres;
    values.humidityPercent = secondary.humidityPercent;
    values.reflectedTenths = secondary.reflectedTenths;
    const std::function<float(float)> correction = gridCorrection(values);
    // The cache keeps a reference to correction, which therefore has to be a named local that
    // outlives it.
    FloatConversionCache correct(correction);
    for (qint64 index = 0; index < pixelCount; ++index)
        working[index] = correct(file[index]);
}

// Fills m_y8 from the working temperatures, so it has to follow recalcTemperatureMatrix when those
// are to be current. Manual mapping is left to mapManualY8; otherwise the library's limits are
// stored in the mapping parameters. False when the size is empty or a buffer is too short.
bool InfraredImage::mapGridY8()
{
    const int width = m_parameters.base.width;
    const int height = m_parameters.base.height;
    const qint64 pixelCount = qint64(width) * height;
    if (pixelCount <= 0 || m_temperatures.count() < pixelCount || m_y8.count() < pixelCount)
        return false;
    const QByteArray model = m_parameters.base.deviceTypeName.toUtf8();
    IMAGE_MAPPING_PARAM& mapping = m_parameters.mapping;
    if (mapping.manual)
        return mapManualY8();
    float upper = std::numeric_limits<float>::max();
    float lower = std::numeric_limits<float>::min();
    imageMapping_dll(model.constData(), m_parameters.base.rangeMaximum, m_temperatures.data(), m_y8.data(), width,
                     height, &upper, &lower, true);
    mapping.upperTemperature = upper;
    mapping.lowerTemperature = lower;
    return true;
}
