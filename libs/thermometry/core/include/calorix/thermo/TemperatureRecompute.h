#pragma once

// Recomputes a finished temperature under another emissivity and object distance. The work is
// done in the index space of the small table T2 (-45.0..850.0 degrees), where mixing two indices
// by the emissivity mixes the object's and the reflected radiation, with a quadratic distance
// model between the two emissivity steps. The grid-image measurement and the module library use
// it for temperatures that were stored, not measured as raw values.
//
// Units: temperatures t, r in tenths of a degree and emissivities e100 in hundredths where the
// arguments are integers; degrees, fractions and metres where they are floats. Arithmetic is in
// single precision except where a function says otherwise. Every input maps to a value inside the
// table's range; nothing fails (NaN inputs count as the table's lower end).
//
// Pure functions over constant data: any thread may call them at any time.

#include <cstdint>

namespace calorix::thermo {

// The T2 index of t: 16383 at or above 8500, 0 at or below -450, otherwise the halving search
// (lo 0, hi 16383) that stops on an equal entry or ends on its last probe.
uint16_t t2ReflectedIndex(int t);

// The T2 index of t with linear interpolation towards the neighbour when the search ends between
// two entries (inside 1..16382 only).
float t2FractionalIndex(int t);

// Object temperature t to the apparent one: mixes t's index with the reflected index r by e100
// (the integer product first, the rest in single precision) and interpolates T2 there.
int emissivityBlendT2(int t, uint16_t r, int e100);

// Apparent temperature t back to the object's: e100 <= 0 gives 8500, e100 > 98 gives t; the
// unmixed index is computed in double and rounded to single precision.
float emissivityUnblendT2(int t, int e100, uint16_t r);

// The coefficients of the distance model F(T) = c2 T^2 + c1 T + c0 for distance d in metres and a
// coefficient set (one set for a non-zero switch, the other for zero), in single precision.
struct FixedDistanceCoefficients {
    float c2;
    float c1;
    float c0;
};
FixedDistanceCoefficients fixedDistanceCoefficients(float distance, int coefficientSet);

// The distance model with those coefficients; the identity at exactly 1.5 m, the distance the
// curves were calibrated at.
float applyFixedDistanceModel(float temperature, float distance, int coefficientSet);

// The inverse of applyFixedDistanceModel (the root of the quadratic that lies on the model's
// rising branch); the identity at exactly 1.5 m.
float removeFixedDistanceModel(float value, int coefficientSet, float distance);

// The temperature T (degrees) measured with emissivity e0 at distance d0, recomputed for e1 and
// d1 with reflected temperature Tr. Equal emissivities and equal distances (exact comparison)
// return T unchanged whatever Tr is; otherwise the result lies in -45.0..850.0, and a new
// emissivity of 0 or below gives 850.0.
float moduleTemperatureForNewParams(float temperature, float oldEmissivity, float newEmissivity, float oldDistance,
                                    float newDistance, float reflectedTemp, int coefficientSet);

} // namespace calorix::thermo
