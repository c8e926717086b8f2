#pragma once

#include "Fusiq.h"
#include "MatrixAlgebra.h"

// The affine transform that takes visible positions onto infrared ones, from point pairs.
namespace calorix::fusion {

// A point set moved to its mean and scaled so that the mean distance from it is about sqrt(2).
struct NormalizedPoints {
    std::vector<FusionPoint> points;
    // Row-vector form: (x, y, 1) of a normalised point times this gives its pixel position.
    Matrix denormalize;
};

// False when a point is not finite or all points coincide.
bool normalizePoints(const FusionPointSet& set, NormalizedPoints& normalized);

// A singular value at most this fraction of the largest counts as zero: rounding keeps points on
// one line from giving an exactly zero value, and the smallest whole-pixel triangle in a large
// picture stays far above it.
constexpr double kRankTolerance = 1e-10;

// The 3 x 3 matrix A, last row (0, 0, 1), that maps a visible (x, y) to the infrared
// (a x + b y + c, d x + e y + f) with (a, b, c) its first row and (d, e, f) its second. All zero
// when registration fails: counts that differ or lie outside 3 .. FUSION_POINT_CAPACITY, points
// that are not finite, coincide or lie on one line in either set.
Matrix solveAffine(const FusionPointSet& visible, const FusionPointSet& infrared);

} // namespace calorix::fusion
