/*
 * Recomputes a temperature by undoing the settings it was stored with and applying the new ones.
 * correctedTemperature picks the path by model: one blends on a table, swaps the distance and
 * unblends, the other also peels off window, atmosphere and ambient drift and puts them back in
 * reverse order. Table steps work in whole tenths of a degree and hundredths of a fraction,
 * distance steps in floating point, so each pass through a table rounds the value. Nothing is kept
 * between calls.
 */
#include "TemperatureCorrection.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/TableSearch.h"
#include "calorix/thermo/TemperatureRecompute.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace calorix::modulemeasure {

using thermo::clampToInt16;
using thermo::truncateToInt;
using thermo::wrapToInt16;

namespace correction {

// Digits past the first decimal are cut, not rounded: 36.57 becomes 365.
int tenths(float temperature)
{
    return truncateToInt(temperature * 10.0f);
}

// Fractions that differ only in the third decimal become the same number: 0.951 and 0.957 both
// give 95.
int hundredths(float fraction)
{
    return truncateToInt(fraction * 100.0f);
}

// The inverse of the fixed distance model with its square root and quotient in single precision
// (the engine's recomputation takes the root of a single-precision argument instead).
float removeFixedDistanceModelSingle(float value, int32_t gear, float distance)
{
    // At a distance of 1.5 the value is left as it is, so this is the reference distance that the
    // model's inverse leads back to.
    if (distance == 1.5f)
        return value;
    const thermo::FixedDistanceCoefficients k = thermo::fixedDistanceCoefficients(distance, gear);
    if (k.c2 != 0.0f) {
        // Solves c2 x^2 + c1 x + c0 = value for x. The radicand is summed in double and narrowed
        // only for the root; changing either precision can shift the tenths cut from the result
        // later.
        const double radicand = 4.0 * k.c2 * value + static_cast<double>(k.c1) * k.c1 - 4.0 * k.c2 * k.c0;
        const float root = std::pow(static_cast<float>(radicand), 0.5f);
        return (root - k.c1) / k.c2 * 0.5f;
    }
    // Without a square term the model is a straight line; with neither term there is nothing to
    // invert and the value passes through.
    if (k.c1 != 0.0f)
        return (value - k.c0) / k.c1;
    return value;
}

// What a surface of this emissivity before a background at reflectedTemp shows (T1), and back.
float toApparentTemperature(float temperature, float emissivity, float reflectedTemp)
{
    const auto reflectedIndex = static_cast<uint16_t>(thermo::tableIndex(tenths(reflectedTemp)));
    // The input saturates at the 16-bit ends, -3276.8 and 3276.7 degrees, while the blended result
    // is wrapped to 16 bits below.
    const int apparent =
        thermo::tableBlendForwardFine(clampToInt16(tenths(temperature)), reflectedIndex, hundredths(emissivity));
    return static_cast<float>(wrapToInt16(apparent)) / 10.0f;
}

// Mirror of toApparentTemperature: same index and same units, but the inverse blend.
float toObjectTemperature(float temperature, float emissivity, float reflectedTemp)
{
    const auto reflectedIndex = static_cast<uint16_t>(thermo::tableIndex(tenths(reflectedTemp)));
    const int object =
        thermo::tableBlendInverseFine(clampToInt16(tenths(temperature)), reflectedIndex, hundredths(emissivity));
    return static_cast<float>(wrapToInt16(object)) / 10.0f;
}

// The distance model over kelvin + 0.5 with the picture's six coefficients, in double:
// m = a0/1e9 d + a1/1e9, r = a2/1e6 d + a3/1e6, l = a4/1000 d + a5/1000.
struct DistanceEffect {
    // Factors of m x^2 + r x + l, where x is the temperature + 273.5 and the sum is in tenths.
    double m;
    double r;
    double l;

    DistanceEffect(const int32_t* a, float distance)
    {
        const double d = distance;
        m = a[0] / 1e9 * d + a[1] / 1e9;
        r = a[2] / 1e6 * d + a[3] / 1e6;
        l = a[4] / 1000.0 * d + a[5] / 1000.0;
    }
};

// Solves the distance model for x. A distance of zero or less means no effect to remove.
float removeDistanceEffect(float temperature, float distance, const int32_t* coefficients)
{
    if (distance <= 0.0f)
        return temperature;
    const DistanceEffect k(coefficients, distance);
    // The observed value in the model's tenths: 26.5 degrees give 300 and then 3000.
    const double o = (static_cast<double>(temperature) + 273.5) * 10.0;
    if (k.m != 0.0)
        return static_cast<float>((std::sqrt(4.0 * k.m * o + k.r * k.r - 4.0 * k.m * k.l) - k.r) / k.m * 0.5 - 273.5);
    // Linear case: with r = 10 and l = 0, 3000 gives 300 and so 26.5 degrees again.
    if (k.r != 0.0)
        return static_cast<float>((o - k.l) / k.r - 273.5);
    return temperature;
}

float applyDistanceEffect(float temperature, float distance, const int32_t* coefficients)
{
    const DistanceEffect k(coefficients, distance);
    // Without m and r the formula would give the constant l for every temperature, so the value
    // passes through, as it does in removeDistanceEffect.
    if (k.m == 0.0 && k.r == 0.0)
        return temperature;
    const double x = static_cast<double>(temperature) + 273.5;
    return static_cast<float>((k.m * x * x + k.r * x + k.l) / 10.0 - 273.5);
}

// The ambient drift of gears 0 and 1 (references 3 and 23 degrees); other gears have none.
struct AmbientTerm {
    bool isOn;
    float delta;
    float offset;
    float gain;
};

AmbientTerm ambientTerm(const ModuleCorrectionParams& params)
{
    if (params.gear != 0 && params.gear != 1)
        return {false, 0.0f, 0.0f, 0.0f};
    // The drift grows with the distance from the reference: an ambient of 13 at gear 0 or 33 at
    // gear 1 gives a delta of 10. The coefficients are stored in ten-thousandths, so 25 means
    // 0.0025.
    const float reference = params.gear == 0 ? 3.0f : 23.0f;
    return {true, params.ambientTemp - reference, static_cast<float>(params.ambientOffsetCoef) / 10000.0f,
            static_cast<float>(params.ambientGainCoef) / 10000.0f};
}

bool hasNoDistanceCoefficients(const ModuleCorrectionParams& params)
{
    return std::all_of(std::begin(params.distanceCoefs), std::end(params.distanceCoefs),
                       [](int32_t a) { return a == 0; });
}

} // namespace correction

float correctOnT2(float temperature, const StoredParameters& before, const StoredParameters& after, int32_t gear)
{
    using namespace correction;
    // Returning early keeps the stored value exact; the table steps below would cut it to tenths.
    if (before.emissivity == after.emissivity && before.distance == after.distance)
        return temperature;
    const uint16_t reflectedIndex = thermo::t2ReflectedIndex(tenths(before.reflectedTemp));
    const int apparentTenths =
        thermo::emissivityBlendT2(tenths(temperature), reflectedIndex, hundredths(before.emissivity));
    const float apparent = static_cast<float>(wrapToInt16(apparentTenths)) / 10.0f;
    const float atReference = removeFixedDistanceModelSingle(apparent, gear, before.distance);
    const float atNewDistance = thermo::applyFixedDistanceModel(atReference, after.distance, gear);
    // The unblend takes the emissivity before the index, the blend above the index before the
    // emissivity. Both are integers, so swapped arguments would still compile.
    return thermo::emissivityUnblendT2(tenths(atNewDistance), hundredths(after.emissivity), reflectedIndex) / 10.0f;
}

float correctOnT1(float temperature, const StoredParameters& before, const StoredParameters& after,
                  const ModuleCorrectionParams& params)
{
    using namespace correction;
    // The gain is 1 at a stored 60 and falls by 0.01 for every 50 above it: 110 gives 0.99.
    const float atmosphere =
        1.0f - static_cast<float>(static_cast<int64_t>(params.atmosphericTransmittance) - 60) / 5000.0f;
    const AmbientTerm ambient = ambientTerm(params);
    // Behind the window, then before the atmosphere and the ambient drift.
    float value = toApparentTemperature(temperature, params.windowTransmittance, params.windowTemp);
    value *= 1.0f / atmosphere;
    // Solves the forward drift step below for its input. With gain 0.01, offset 0.5 and delta 10,
    // forward turns 40 into 40 - 9 = 31, and here (5 + 31) / 0.9 gives 40 again.
    if (ambient.isOn)
        value = (ambient.offset * ambient.delta + value) / (1.0f - ambient.gain * ambient.delta);
    // Must come before the next table step, which converts to integers and cannot carry infinity
    // or NaN.
    if (!std::isfinite(value))
        return temperature;
    value = toApparentTemperature(value, before.emissivity, before.reflectedTemp);
    value = removeDistanceEffect(value, before.distance, params.distanceCoefs);
    value = applyDistanceEffect(value, after.distance, params.distanceCoefs);
    // A negative radicand in removeDistanceEffect arrives here as NaN.
    if (!std::isfinite(value))
        return temperature;
    // And forward again with the new parameters.
    value = toObjectTemperature(value, after.emissivity, after.reflectedTemp);
    // The drift is taken from the value after the new emissivity step and before the atmosphere,
    // the exact reverse of the order above.
    const float drift = ambient.isOn ? (ambient.gain * value + ambient.offset) * ambient.delta : 0.0f;
    value = (value - drift) * atmosphere;
    if (!std::isfinite(value))
        return temperature;
    // The window has no old and new setting; the same two parameters serve both directions.
    return toObjectTemperature(value, params.windowTransmittance, params.windowTemp);
}

float correctedTemperature(const char* model, float temperature, const StoredParameters& before,
                           const StoredParameters& after, const ModuleCorrectionParams& params)
{
    // Group A is asked first, so a model in both lists would take the T2 path.
    if (catalogue::contains(ModelList::ModuleGroupA, model))
        return correctOnT2(temperature, before, after, params.gear);
    if (catalogue::contains(ModelList::ModuleGroupB, model)) {
        // With all coefficients zero both distance steps do nothing, so a changed distance alone
        // does not count. With any coefficient set, the full pass runs even for equal settings.
        const bool isUnchanged = correction::hasNoDistanceCoefficients(params) &&
                                 before.emissivity == after.emissivity && before.reflectedTemp == after.reflectedTemp;
        return isUnchanged ? temperature : correctOnT1(temperature, before, after, params);
    }
    return temperature;
}

} // namespace calorix::modulemeasure
