/*
 * Recomputes a finished temperature for a new emissivity and distance without the raw reading.
 * moduleTemperatureForNewParams() blends the reflection back in with the old emissivity, undoes
 * the old distance model, applies the new one and unblends with the new emissivity. The blending
 * works on fractional indexes of table T2 in tenths of a degree, and the distance model is a
 * quadratic in degrees.
 */
#include "calorix/thermo/TemperatureRecompute.h"

#include "calorix/thermo/CurveTables.h"
#include "calorix/thermo/NumericGuards.h"

#include "SortedTableSearch.h"

#include <cmath>

namespace calorix::thermo {

namespace {

constexpr int kT2Top = 8500;
constexpr detail::SortedTable kT2Table{T2, kT2Size - 1, kT2Top, -450};

} // namespace

// Any non-zero set number selects the first set. Each coefficient is linear in the distance.
FixedDistanceCoefficients fixedDistanceCoefficients(float distance, int coefficientSet)
{
    if (coefficientSet != 0)
        return {2.3225373e-5f * distance - 4.6970283e-5f, 0.022720976f * distance + 0.96914107f,
                -0.034558285f * distance - 0.46497512f};
    return {6.193768e-5f - 2.3364457e-5f * distance, 0.030619258f * distance + 0.94785833f,
            -0.4832527f * distance + 0.77527165f};
}

uint16_t t2ReflectedIndex(int t)
{
    return static_cast<uint16_t>(detail::searchSortedTable(kT2Table, t).index);
}

float t2FractionalIndex(int t)
{
    return detail::fractionalIndexIn(kT2Table, t);
}

// With emissivity 80, object index 300 and reflected index 100 the mixed index is (2000 + 24000) /
// 100 = 260.
int emissivityBlendT2(int t, uint16_t r, int e100)
{
    const float x = t2FractionalIndex(t);
    // 64 bits: an emissivity word from a file can be far outside 0..100.
    const int64_t reflectedPart = (100 - static_cast<int64_t>(e100)) * r;
    const float mixed = (static_cast<float>(reflectedPart) + static_cast<float>(e100) * x) / 100.0f;
    return detail::interpolateSortedTable(kT2Table, mixed);
}

// Takes the emissivity before the reflected index, the reverse of emissivityBlendT2; swapped
// arguments would still compile.
float emissivityUnblendT2(int t, int e100, uint16_t r)
{
    if (e100 <= 0)
        return static_cast<float>(kT2Top);
    if (e100 > 98)
        return static_cast<float>(t);
    const double x = t2FractionalIndex(t);
    const auto unmixed = static_cast<float>((x * 100 - static_cast<double>(100 - e100) * r) / e100);
    return static_cast<float>(detail::interpolateSortedTable(kT2Table, unmixed));
}

float applyFixedDistanceModel(float temperature, float distance, int coefficientSet)
{
    // 1.5 is the reference distance and must leave the value unchanged. The formula would not do
    // so: the non-zero set gives a c1 of about 1.003 and a c0 of about -0.517 there.
    if (distance == 1.5f)
        return temperature;
    const FixedDistanceCoefficients k = fixedDistanceCoefficients(distance, coefficientSet);
    return k.c2 * temperature * temperature + k.c1 * temperature + k.c0;
}

// Solves the quadratic of applyFixedDistanceModel for its input, falling back to the linear case
// when c2 is 0. The set number and distance are in the opposite order to that function.
float removeFixedDistanceModel(float value, int coefficientSet, float distance)
{
    if (distance == 1.5f)
        return value;
    const FixedDistanceCoefficients k = fixedDistanceCoefficients(distance, coefficientSet);
    if (k.c2 != 0.0f)
        return (std::sqrt(4.0f * k.c2 * value + k.c1 * k.c1 - 4.0f * k.c2 * k.c0) - k.c1) / k.c2 * 0.5f;
    if (k.c1 != 0.0f)
        return (value - k.c0) / k.c1;
    return value;
}

float moduleTemperatureForNewParams(float temperature, float oldEmissivity, float newEmissivity, float oldDistance,
                                    float newDistance, float reflectedTemp, int coefficientSet)
{
    // Returning early keeps the input exact; the path below truncates to tenths and goes through
    // the table twice.
    if (oldEmissivity == newEmissivity && oldDistance == newDistance)
        return temperature;
    // One reflected index serves both the blend and the unblend, so the reflected temperature is
    // taken as unchanged between the old and new parameters.
    const uint16_t reflectedIndex = t2ReflectedIndex(truncateToInt(reflectedTemp * 10.0f));
    const int apparentTenths =
        emissivityBlendT2(truncateToInt(temperature * 10.0f), reflectedIndex, truncateToInt(oldEmissivity * 100.0f));
    const float apparent = static_cast<float>(wrapToInt16(apparentTenths)) / 10.0f;
    const float atReference = removeFixedDistanceModel(apparent, coefficientSet, oldDistance);
    const float atNewDistance = applyFixedDistanceModel(atReference, newDistance, coefficientSet);
    return emissivityUnblendT2(truncateToInt(atNewDistance * 10.0f), truncateToInt(newEmissivity * 100.0f),
                               reflectedIndex) /
           10.0f;
}

} // namespace calorix::thermo
