#pragma once

// Searches of T1 and the emissivity blends over it. The index behaves like a radiance scale, so
// mixing the object's index with the reflected temperature's index by the emissivity separates
// the object's radiation from the reflected part.
//
// Temperatures are in tenths of a degree, emissivities in hundredths (e100), r is the T1 index of
// the reflected temperature (usually cached by the caller). "Forward" turns an object
// temperature into the apparent one; "inverse" the apparent temperature back into the object's.
// Every input maps to a table value; nothing fails.

#include <cstdint>

namespace calorix::thermo {

// The index of t in T1: 40959 at or above 21000, 0 at or below -450, otherwise the binary search
// (lo = 0, hi = 40959, mid rounded down) that stops on an equal entry or ends on its last probe.
// Inside a run of equal entries the probe sequence decides which index of the run results.
int tableIndex(int t);

// The index of t with linear interpolation towards the neighbour when the search ends between two
// entries (in double, stored as float).
float tableFractionalIndex(int t);

int16_t tableBlendForward(int16_t t, uint16_t r, int e100);
int16_t tableBlendInverse(int16_t t, uint16_t r, int e100);
int tableBlendForwardFine(int16_t t, uint16_t r, int e100);
int tableBlendInverseFine(int16_t t, uint16_t r, int e100);
// As tableBlendInverseFine with the mixed index computed in single precision.
int tableBlendInverseFineSingle(int16_t t, uint16_t r, int e100);

} // namespace calorix::thermo
