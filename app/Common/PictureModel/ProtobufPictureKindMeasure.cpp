// The protobuf kind's computations through the module measurement library, shared by its reader,
// the setters and the measures: the module configuration, raw conversions, the 8-bit mapping and
// the temperature matrix.
#include "Common/PictureModel/ProtobufPictureKind.h"

#include "Common/PictureModel/PictureTransformBuffers.h"
#include "Common/PictureModel/RawTemperatureTable.h"

#include <cmath>

namespace infraredimagemodulemeasure {

// The module library always reads four curve segments.
constexpr qint64 kCurveSegments = 4;

} // namespace infraredimagemodulemeasure

// Emissivity and reflected temperature come in as arguments rather than from the state, so that
// withModuleConversion can measure one object under its own values. Everything else, the family
// and calibration values included, is taken from the state readOrvelModuleState filled.
ModuleParamConfig ProtobufPictureKind::moduleConfig(float emissivity, float reflectedTemperature) const
{
    const PictureModuleState& state = m_moduleState;
    ModuleParamConfig config{};
    SetParaConfig_dll(&config, state.calibrationTemperatures, state.calibrationCount, state.farDistance,
                      state.nearDistance, state.tableStartTemperature, state.upperTemperature, emissivity,
                      reflectedTemperature, state.transmittance, state.family);
    return config;
}

// A segment length of 1200 needs at least 4800 entries. The constant is 64-bit, so the product
// cannot overflow, and a length of zero, as before any file is read, counts as no curves.
bool ProtobufPictureKind::hasModuleCurves() const
{
    const PictureModuleState& state = m_moduleState;
    return state.segmentLength > 0 &&
           state.curves.count() >= infraredimagemodulemeasure::kCurveSegments * state.segmentLength;
}

bool ProtobufPictureKind::withModuleConversion(const MeasureValues* object,
                                               const std::function<void(const RawConversion&)>& use) const
{
    if (!hasModuleCurves())
        return false;
    const PictureModuleState& state = m_moduleState;
    // A copy, because an object's distance replaces fRealDistance below; writing it into the
    // member would change the next measurement of the whole picture.
    ModuleEnvParams environment = state.environment;
    ModuleParamConfig config{};
    if (object) {
        config = moduleConfig(object->emissivity(), object->reflectedDegrees());
        environment.fRealDistance = object->distanceMetres();
    } else {
        config = moduleConfig(state.emissivity, state.reflectedTemperature);
    }
    // The range is chosen once per conversion; both functions take the same arguments, so the
    // lambda below need not test it again for each pixel.
    const auto temperature = state.highRange != 0 ? GetHighTemperature_dll : GetLowTemperature_dll;
    const quint16* curves = state.curves.data();
    // The lambda captures locals of this call by reference, so a conversion is valid only while
    // use runs and must not be kept by the caller.
    use([&](qint16 raw) {
        // The configuration goes twice: once as the library's scratch record.
        return temperature(quint16(raw), curves, state.segmentLength, state.curveCount, config, environment, config,
                           state.family);
    });
    return true;
}

bool ProtobufPictureKind::mapModuleY8()
{
    const int width = parameters().base.width;
    const int height = parameters().base.height;
    const qint64 pixelCount = qint64(width) * height;
    // Checked for manual mapping too, so both modes refuse a picture whose frames are smaller than
    // width times height before anything is written.
    if (pixelCount <= 0 || y16().count() < pixelCount || y8().count() < pixelCount || !hasModuleCurves())
        return false;
    const PictureModuleState& state = m_moduleState;
    IMAGE_MAPPING_PARAM& mapping = parameters().mapping;
    if (mapping.manual)
        return mapManualY8();
    // Both limits start at the ends of the qint16 range and are handed over by address; what they
    // hold after the call is what gets converted to temperatures below.
    qint16 upper = 32767;
    qint16 lower = -32768;
    Y16MappingAD_dll(y16().data(), y8().data(), state.contrast, state.brightness, width, height, &upper, &lower, 1);
    // The result needs no test, since hasModuleCurves already held above. Passing null converts
    // under the picture's own emissivity, reflected temperature and distance.
    withModuleConversion(nullptr, [&](const RawConversion& convert) {
        const float upperTemperature = convert(upper);
        const float lowerTemperature = convert(lower);
        if (!std::isnan(upperTemperature))
            mapping.upperTemperature = upperTemperature;
        if (!std::isnan(lowerTemperature))
            mapping.lowerTemperature = lowerTemperature;
    });
    return true;
}

bool ProtobufPictureKind::computeModuleTemperatures()
{
    const qint64 pixelCount = qint64(parameters().base.width) * parameters().base.height;
    if (pixelCount <= 0 || y16().count() < pixelCount || !hasModuleCurves())
        return false;
    // The matrix is allocated again only when its size differs from the picture's. The checks
    // above come first, so a refused call leaves the old temperatures in place.
    if (temperatures().count() != pixelCount && !temperatures().allocate(pixelCount))
        return false;
    const qint16* raw = y16().data();
    float* temperatures = this->temperatures().data();
    return withModuleConversion(nullptr, [&](const RawConversion& convert) {
        // Conversions are pure for fixed parameters: each distinct raw value once.
        RawTemperatureTable table(convert);
        // A 640 by 512 frame has 327680 pixels but a qint16 takes at most 65536 values, so the
        // table saves many library calls.
        for (qint64 index = 0; index < pixelCount; ++index)
            temperatures[index] = table(raw[index]);
    });
}

bool ProtobufPictureKind::withRawConversion(const MeasureValues* object,
                                            const std::function<void(const RawConversion&)>& use) const
{
    return withModuleConversion(object, use);
}

bool ProtobufPictureKind::mapY8()
{
    return mapModuleY8();
}

// Takes the record's integers into the units the module state uses: an emissivity of 95 becomes
// 0.95 and 235 tenths become 23.5. The state must be set before the matrix is computed, because
// computeModuleTemperatures reads it and takes no values of its own. The 8-bit frame is not mapped
// again here.
bool ProtobufPictureKind::setMeasureParam(const IMAGE_MEASURE_PARAM& measure)
{
    parameters().measure = measure;
    PictureModuleState& state = m_moduleState;
    state.environment.fRealDistance = calorix::fromTenths(measure.distanceDecimetres);
    state.emissivity = calorix::fromHundredths(measure.emissivityPercent);
    state.reflectedTemperature = calorix::fromTenths(measure.reflectedTenths);
    // A picture without a matrix gets none here; the new values simply wait in the state for the
    // next computation.
    if (!temperatures().isEmpty())
        computeModuleTemperatures();
    return true;
}

bool ProtobufPictureKind::calcStatistics(int border, IMAGE_MEASURE_TEMP_PARAM* statistics) const
{
    return calcRawStatistics(border, 0, statistics);
}

bool ProtobufPictureKind::addTransformBuffers(PictureTransformBuffers& buffers)
{
    buffers.add(y16());
    // The stored-size frame has to follow the transform as well, because the writer stores it
    // instead of the enlarged one. Its sides are a third of the picture's, so they are passed
    // explicitly: 768 by 576 goes with 256 by 192.
    if (m_moduleState.enlarged)
        buffers.add(m_storedSizeY16, parameters().base.height / 3, parameters().base.width / 3);
    buffers.add(temperatures());
    return true;
}
