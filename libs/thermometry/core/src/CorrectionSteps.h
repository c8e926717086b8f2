#pragma once

// Correction steps that several families share: the window correction, two polynomial distance
// models over coefficient words, and the curve searches of the temperature-to-raw conversions.
// Internal to thermo_core.

#include "calorix/thermo/MeasureParamBlock.h"

#include <cstdint>
#include <optional>

namespace calorix::thermo::steps {

// The window's reference temperature for a window type: 3 degrees for firstType, 23 for the next
// type, none (no window step) for every other type.
std::optional<float> windowReference(int32_t type, int32_t firstType);

// A window at `offset` degrees above its reference lowers the temperature by
// offset * (slope * t + constant).
float windowForward(float temperature, float slope, float constant, float offset);
// The inverse; empty for a zero divisor.
std::optional<float> windowInverse(float temperature, float slope, float constant, float offset);

// The quadratic distance model over kelvin + 0.5: F(X) = (q X^2 + l X + c) / 10 with
// X = t + 273.5, in double. The forward leaves t unchanged when q and l are both 0; the inverse
// solves the quadratic (linear when q is 0, unchanged when both are 0).
struct DistanceModel {
    double q = 0.0;
    double l = 0.0;
    double c = 0.0;

    // Nine coefficients, words 14..19 and 131..133 (families K, K2 and the inverse of G):
    // q = a0/1e10 d^2 + a1/1e9 d + a2/1e7, l = a3/1e5 d^2 + a4/1e5 d + a5/1e4,
    // c = a6/1000 d^2 + a7/100 d + a8/100.
    static DistanceModel nineCoefficients(const MeasureParamBlock& block, double distance);
    // Six coefficients (the forward of G and the grid chain):
    // q = a0/1e9 d + a1/1e9, l = a2/1e6 d + a3/1e6, c = a4/1000 d + a5/1000.
    static DistanceModel sixCoefficients(const int32_t* coefficients, double distance);

    bool isIdentity() const { return q == 0.0 && l == 0.0; }
    // The nine-coefficient forward: X in float, the result rounded to float once.
    float forward(float temperature) const;
    // The six-coefficient forward: the polynomial rounded to float before the division.
    float forwardRoundingPolynomial(float temperature) const;
    float inverse(float temperature) const;
};

// The first index whose curve value is >= target, or count - 1 when none is.
int32_t firstIndexAtLeast(const int16_t* curve, int32_t count, int64_t target);
// Scanning down, the first index whose curve value is <= target, or 0 when none is.
int32_t lastIndexAtMost(const int16_t* curve, int32_t count, int64_t target);

// The 16-bit tenths a table blend takes of a temperature in degrees.
int16_t tableTenths(float temperature);

} // namespace calorix::thermo::steps
