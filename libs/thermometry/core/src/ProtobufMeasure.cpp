/*
 * Connects the module routines to the measure interface. A refresh picks the variant from the
 * model name, wraps the curve data and works out a lens slope for both gains; conversions then
 * reuse these. It must therefore run again after the model, the curves or the detector record
 * change.
 */
#include "calorix/thermo/ProtobufMeasure.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/NumericGuards.h"

namespace calorix::thermo {

// A model in both the first and second list gets Variant1. One found in none of them is handled
// like the second list, as Variant2.
ModuleVariant ProtobufMeasure::variantFor(const char* model)
{
    // First match wins.
    if (catalogue::contains(ModelList::ProtobufA, model))
        return ModuleVariant::Variant1;
    if (catalogue::contains(ModelList::ProtobufB, model))
        return ModuleVariant::Variant2;
    if (catalogue::contains(ModelList::ProtobufC, model))
        return ModuleVariant::Variant4;
    if (catalogue::contains(ModelList::ProtobufD, model))
        return ModuleVariant::Variant3;
    return ModuleVariant::Variant2;
}

void ProtobufMeasure::refreshParams()
{
    m_variant = variantFor(modelName().c_str());
    m_curves = ModuleCurveBlock(curveData(), curveCount());
    // Without a detector record the slopes keep their earlier values. The gain enumerators serve
    // as array indexes.
    if (const ModuleDetectorRecord* detector = moduleDetectorRecord()) {
        for (const ModuleGain gain : {ModuleGain::Low, ModuleGain::High})
            m_lensSlopes[static_cast<int>(gain)] = moduleLensSlope(m_variant, gain, *detector);
    }
}

ModuleCurveBlock ProtobufMeasure::currentCurves() const
{
    // The block borrows the curve data, so a different pointer or length means it is out of date.
    // The empty block makes callers report an invalid value instead of reading old memory.
    if (m_curves.values() != curveData() || m_curves.length() != curveCount() / 4)
        return {};
    return m_curves;
}

ModuleConversion ProtobufMeasure::conversion() const
{
    const ModuleGain gain = selector() != 0 ? ModuleGain::High : ModuleGain::Low;
    return {m_variant, gain, m_lensSlopes[static_cast<int>(gain)]};
}

float ProtobufMeasure::y16ToTemperature(int16_t raw, float, float, int, float)
{
    // Missing records answer 0, whereas unusable curves answer the invalid marker.
    if (!hasRecords())
        return 0.0f;
    const ModuleCurveBlock curves = currentCurves();
    if (!curves.isUsable())
        return kInvalidTemperature;
    return moduleForward(raw, curves, conversion(), *moduleDetectorRecord(), *moduleCurveSetRecord());
}

int16_t ProtobufMeasure::toRaw(float temperature)
{
    if (!hasRecords())
        return 0;
    const ModuleCurveBlock curves = currentCurves();
    if (!curves.isUsable())
        return kInvalidRaw;
    // The routine answers 32 bits; a raw value has 16.
    return clampToInt16(
        moduleInverse(temperature, curves, conversion(), *moduleDetectorRecord(), *moduleCurveSetRecord()));
}

// Low and high requests give the same result here, since the inverse has no search direction.
int16_t ProtobufMeasure::temperatureToY16Low(float temperature, float, float, int, float)
{
    return toRaw(temperature);
}

int16_t ProtobufMeasure::temperatureToY16High(float temperature, float, float, int, float)
{
    return toRaw(temperature);
}

float ProtobufMeasure::y16ToCurveTemperature(int16_t, float, float, int, float)
{
    return 0.0f;
}

} // namespace calorix::thermo
