/*
 * Provides arithmetic steps without state of their own: a linear window correction, a quadratic
 * distance correction built from coefficient words, and linear scans over a curve. The distance
 * factories only evaluate coefficients at one distance, so a model has to be built again when the
 * distance changes, and forward and inverse cancel only on the same model, up to rounding.
 */
#include "CorrectionSteps.h"

#include "calorix/thermo/NumericGuards.h"

#include <cmath>

namespace calorix::thermo::steps {

std::optional<float> windowReference(int32_t type, int32_t firstType)
{
    if (type == firstType)
        return 3.0f;
    // Widened so that adding 1 cannot overflow for the largest type.
    if (type == static_cast<int64_t>(firstType) + 1)
        return 23.0f;
    return std::nullopt;
}

float windowForward(float temperature, float slope, float constant, float offset)
{
    return temperature - offset * (slope * temperature + constant);
}

// Solves windowForward for its input. With slope 0.01, constant 0.5 and offset 10, 30 degrees goes
// forward to 22, and (5 + 22) / 0.9 gives 30 back.
std::optional<float> windowInverse(float temperature, float slope, float constant, float offset)
{
    const float divisor = 1.0f - slope * offset;
    if (divisor == 0.0f)
        return std::nullopt;
    return (constant * offset + temperature) / divisor;
}

DistanceModel DistanceModel::nineCoefficients(const MeasureParamBlock& block, double distance)
{
    const int32_t* a = &block.words[BlockWord::DistanceCoefficient0];
    // The last three words are not adjacent to the first six, hence the second pointer.
    const int32_t* b = &block.words[BlockWord::DistanceCoefficient6];
    const double d = distance;
    return {a[0] / 1e10 * d * d + a[1] / 1e9 * d + a[2] / 1e7, a[3] / 1e5 * d * d + a[4] / 1e5 * d + a[5] / 1e4,
            b[0] / 1000.0 * d * d + b[1] / 100.0 * d + b[2] / 100.0};
}

DistanceModel DistanceModel::sixCoefficients(const int32_t* coefficients, double distance)
{
    const int32_t* a = coefficients;
    const double d = distance;
    return {a[0] / 1e9 * d + a[1] / 1e9, a[2] / 1e6 * d + a[3] / 1e6, a[4] / 1000.0 * d + a[5] / 1000.0};
}

float DistanceModel::forward(float temperature) const
{
    if (isIdentity())
        return temperature;
    const double x = temperature + 273.5f;
    return narrowToFloat((x * q * x + x * l + c) / 10.0 - 273.5);
}

float DistanceModel::forwardRoundingPolynomial(float temperature) const
{
    if (isIdentity())
        return temperature;
    const double x = static_cast<double>(temperature) + 273.5;
    const float polynomial = narrowToFloat(x * q * x + x * l + c);
    return narrowToFloat(static_cast<double>(polynomial) / 10.0 - 273.5);
}

float DistanceModel::inverse(float temperature) const
{
    const double y = (static_cast<double>(temperature) + 273.5) * 10.0;
    // Takes the root with the positive square root; q is tested first because it is the divisor.
    if (q != 0.0)
        return narrowToFloat((std::sqrt(4.0 * q * y + l * l - 4.0 * q * c) - l) / q * 0.5 - 273.5);
    if (l != 0.0)
        return narrowToFloat((y - c) / l - 273.5);
    return temperature;
}

// On a curve 100, 200, 200, 300 with target 200 this gives 1 and lastIndexAtMost gives 2. An empty
// curve gives -1 here, so callers need an entry before using the index.
int32_t firstIndexAtLeast(const int16_t* curve, int32_t count, int64_t target)
{
    for (int32_t i = 0; i < count; ++i) {
        if (curve[i] >= target)
            return i;
    }
    return count - 1;
}

int32_t lastIndexAtMost(const int16_t* curve, int32_t count, int64_t target)
{
    for (int32_t i = count - 1; i >= 0; --i) {
        if (curve[i] <= target)
            return i;
    }
    return 0;
}

int16_t tableTenths(float temperature)
{
    return wrapToInt16(truncateToInt(temperature * 10.0f));
}

} // namespace calorix::thermo::steps
