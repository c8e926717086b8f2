/*
 * Recomputes a stored temperature for a new emissivity, distance and reflected temperature, in
 * degrees throughout. The model name picks the route: one catalogue list goes to a shared module
 * routine, another to a chain that undoes the stored corrections and applies them again with the
 * new values, and a model in neither list keeps its temperature. The chain's blends work on
 * integer tenths and hundredths, and any step without a result ends the chain in
 * kInvalidTemperature. The Y16 conversions ignore their arguments and return zero.
 */
#include "calorix/thermo/GridMeasure.h"

#include "CorrectionSteps.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/TableSearch.h"
#include "calorix/thermo/TemperatureRecompute.h"

#include <optional>

namespace calorix::thermo {

namespace grid {

enum class Blend { Forward, Inverse };

// A T1 blend of a temperature in degrees, with the reflected temperature in tenths and the
// emissivity in hundredths; empty for a non-finite temperature.
std::optional<float> blend(Blend direction, float temperature, int32_t reflectedTenths, int32_t emissivityHundredths)
{
    // Checked before the conversion to integer tenths, which has no way to carry a NaN or an
    // infinity. The chain relies on this to stop bad values left by its earlier steps.
    if (!isFinite(temperature))
        return std::nullopt;
    const auto reflectedIndex = static_cast<uint16_t>(tableIndex(reflectedTenths));
    const int16_t tenths = steps::tableTenths(temperature);
    const int blended = direction == Blend::Forward
                            ? tableBlendForwardFine(tenths, reflectedIndex, emissivityHundredths)
                            : tableBlendInverseFine(tenths, reflectedIndex, emissivityHundredths);
    // The table answers in tenths, so a blended 253 comes back as 25.3 degrees; the division must
    // be in float to keep the last digit.
    return static_cast<float>(blended) / 10.0f;
}

// Cuts off further digits instead of rounding: 20.57 degrees gives 205.
int32_t tenthsOf(float degrees)
{
    return truncateToInt(degrees * 10.0f);
}

int32_t hundredthsOf(float fraction)
{
    return truncateToInt(fraction * 100.0f);
}

} // namespace grid

// Nothing to refresh here: temperatureWithNewParams reads the record and the block words afresh on
// each call.
void GridMeasure::refreshParams() {}

int16_t GridMeasure::temperatureToY16Low(float, float, float, int, float)
{
    return 0;
}

int16_t GridMeasure::temperatureToY16High(float, float, float, int, float)
{
    return 0;
}

float GridMeasure::y16ToTemperature(int16_t, float, float, int, float)
{
    return 0.0f;
}

float GridMeasure::y16ToCurveTemperature(int16_t, float, float, int, float)
{
    return 0.0f;
}

float GridMeasure::temperatureWithNewParams(float temperature, float emissivity, float distance, int,
                                            float reflectedTemp)
{
    // A stored temperature that is no number has nothing to recompute.
    if (!isFinite(temperature))
        return kInvalidTemperature;
    // Without a record there are no stored parameters to undo, so the temperature goes back
    // unchanged, not as invalid.
    const RecomputeParamRecord* record = recomputeParamRecord();
    if (record == nullptr)
        return temperature;
    const std::string model = modelName();
    // This list is tested first, so a model present in both lists never reaches the chain.
    if (catalogue::contains(ModelList::GridRecompute, model.c_str())) {
        // The stored parameters as fractions, metres and degrees, as the routine takes them; the
        // reflected temperature stays the stored one.
        return finiteOrInvalid(moduleTemperatureForNewParams(temperature, exactHundredths(word(BlockWord::Emissivity)),
                                                             emissivity, exactTenths(word(BlockWord::Distance)),
                                                             distance, exactTenths(word(BlockWord::Reflected)),
                                                             record->windowType));
    }
    if (catalogue::contains(ModelList::GridChain, model.c_str()))
        return recomputeThroughChain(*record, temperature, emissivity, distance, reflectedTemp);
    return temperature;
}

// Works from the outside in and back out. The record's own reflected temperature and emissivity,
// the humidity scale and the window are undone, then the block's parameters and distance; the new
// values go in at the middle, and the outer steps return in reverse order. Only distance,
// reflected temperature and emissivity differ between the two halves, so a step changed on one
// side needs the same change on the other.
float GridMeasure::recomputeThroughChain(const RecomputeParamRecord& record, float temperature, float emissivity,
                                         float distance, float reflectedTemp) const
{
    // Unset transmittances (-1) mean no atmospheric term and no transmission step, not 2100.0.
    const int32_t storedHumidity = record.storedHumidity < 0 ? 60 : record.storedHumidity;
    // Zero, negative and NaN all fail this comparison and become 1.0, which the blends receive as
    // 100 hundredths.
    const float storedEmissivity = record.storedEmissivity > 0.0f ? record.storedEmissivity : 1.0f;
    // Humidity 60 is neutral and gives 1.0; 100 gives 1 - 40/5000 = 0.992.
    const float humidityScale = 1.0f - static_cast<float>(static_cast<int64_t>(storedHumidity) - 60) / 5000.0f;
    // An empty reference means no window step, and both the inverse and the forward step are then
    // skipped.
    const std::optional<float> windowReference = steps::windowReference(record.windowType, 0);
    const float windowOffset = windowReference ? record.windowTemperature - *windowReference : 0.0f;
    const float windowSlope = quotient(record.windowSlope, 10000.0);
    const float windowConstant = quotient(record.windowConstant, 10000.0);
    // The scale is a divisor below; a stored humidity of 5060 would make it exactly zero.
    if (humidityScale == 0.0f)
        return kInvalidTemperature;

    const int32_t storedReflectedTenths = grid::tenthsOf(record.storedReflected);
    const int32_t storedEmissivityHundredths = grid::hundredthsOf(storedEmissivity);
    std::optional<float> value =
        grid::blend(grid::Blend::Forward, temperature, storedReflectedTenths, storedEmissivityHundredths);
    if (!value)
        return kInvalidTemperature;
    float t = *value / humidityScale;
    if (windowReference) {
        value = steps::windowInverse(t, windowSlope, windowConstant, windowOffset);
        if (!value)
            return kInvalidTemperature;
        t = *value;
    }
    // The stored parameters: block words in tenths and hundredths.
    value = grid::blend(grid::Blend::Forward, t, word(BlockWord::Reflected), word(BlockWord::Emissivity));
    if (!value)
        return kInvalidTemperature;
    t = *value;
    // The block word is in tenths, so 15 stands for 1.5. At zero or below there is no stored
    // distance to undo, while the new distance is still applied.
    if (word(BlockWord::Distance) > 0) {
        const double storedDistance = tenthsInDouble(word(BlockWord::Distance));
        t = steps::DistanceModel::sixCoefficients(record.distanceCoefficients, storedDistance).inverse(t);
    }
    t = steps::DistanceModel::sixCoefficients(record.distanceCoefficients, distance).forward(t);

    // Also catches a non-finite result of the distance steps, which are not checked on their own.
    value = grid::blend(grid::Blend::Inverse, t, grid::tenthsOf(reflectedTemp), grid::hundredthsOf(emissivity));
    if (!value)
        return kInvalidTemperature;
    t = *value;
    if (windowReference)
        t = steps::windowForward(t, windowSlope, windowConstant, windowOffset);
    // Multiplies by the scale that was divided out earlier, and only after the window is back,
    // mirroring the first half.
    value = grid::blend(grid::Blend::Inverse, t * humidityScale, storedReflectedTenths, storedEmissivityHundredths);
    return value ? *value : kInvalidTemperature;
}

} // namespace calorix::thermo
