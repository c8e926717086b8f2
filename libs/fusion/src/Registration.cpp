/*
 * Finds the affine map from visible to infrared positions by least squares. Both point sets are
 * first normalised, which keeps the numbers of the fit near 1, and tested for rank; the fit then
 * runs from infrared to visible and is inverted at the end. Each failure of solveAffine yields the
 * same zero matrix, so callers need no separate status.
 */
#include "Registration.h"

#include <cmath>

namespace calorix::fusion {

namespace registration {

// Rows (x, y, 1) of the first five normalised points, (0, 0, 1) past the last: points on one line
// through their mean leave it short of full rank.
bool hasFullRank(const NormalizedPoints& normalized)
{
    // Normalised points have mean 0, so for three or four points (0, 0, 1) is the mean of their
    // rows and the padding adds no rank.
    Matrix rows = zeroMatrix(5, 3);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i < normalized.points.size()) {
            rows[i][0] = normalized.points[i].x;
            rows[i][1] = normalized.points[i].y;
        }
        rows[i][2] = 1.0;
    }
    std::vector<double> singularValues;
    Matrix rightVectors;
    if (jacobiSvd(rows, singularValues, rightVectors) != 0 || singularValues.size() != 3)
        return false;
    // Values come in decreasing order, so the first and last decide.
    return singularValues[0] > 0.0 && singularValues[2] > kRankTolerance * singularValues[0];
}

} // namespace registration

bool normalizePoints(const FusionPointSet& set, NormalizedPoints& normalized)
{
    const int count = set.pointCount;
    if (count < 1 || count > FUSION_POINT_CAPACITY)
        return false;
    double meanX = 0.0;
    double meanY = 0.0;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(set.points[i].x) || !std::isfinite(set.points[i].y))
            return false;
        meanX += set.points[i].x;
        meanY += set.points[i].y;
    }
    meanX /= count;
    meanY /= count;
    double spread = 0.0;
    for (int i = 0; i < count; ++i) {
        const double dx = set.points[i].x - meanX;
        const double dy = set.points[i].y - meanY;
        spread += dx * dx + dy * dy;
    }
    // For (0, 0) and (2, 0) the mean is (1, 0), the spread 2 and the scale 1.414, which puts both
    // points 1.414 from the origin.
    const double scale = std::sqrt(2.0 * count) / std::sqrt(spread);
    // The negated test also catches NaN. A scale of 0 means the spread overflowed to infinity. The
    // output is still untouched at this point.
    if (!(spread > 0.0) || !std::isfinite(scale) || scale == 0.0)
        return false;

    normalized.points.clear();
    for (int i = 0; i < count; ++i)
        normalized.points.push_back(FusionPoint{(set.points[i].x - meanX) * scale, (set.points[i].y - meanY) * scale});
    normalized.denormalize = {{1.0 / scale, 0.0, 0.0}, {0.0, 1.0 / scale, 0.0}, {meanX, meanY, 1.0}};
    return true;
}

Matrix solveAffine(const FusionPointSet& visible, const FusionPointSet& infrared)
{
    const Matrix failed = zeroMatrix(3, 3);
    const int count = visible.pointCount;
    // The count is checked before it is used as a bound on the fixed-size point arrays.
    if (count < 3 || count > FUSION_POINT_CAPACITY || infrared.pointCount != count)
        return failed;
    NormalizedPoints normalizedVisible;
    NormalizedPoints normalizedInfrared;
    if (!normalizePoints(visible, normalizedVisible) || !normalizePoints(infrared, normalizedInfrared))
        return failed;
    if (!registration::hasFullRank(normalizedInfrared) || !registration::hasFullRank(normalizedVisible))
        return failed;

    // Least squares from normalised infrared to normalised visible positions.
    Matrix infraredRows = zeroMatrix(count, 3);
    for (int i = 0; i < count; ++i)
        infraredRows[i] = {normalizedInfrared.points[i].x, normalizedInfrared.points[i].y, 1.0};
    const Matrix inverse = pseudoInverse(infraredRows);
    if (inverse.empty())
        return failed;
    Matrix fit = zeroMatrix(3, 3);
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < count; ++i) {
            fit[r][0] += inverse[r][i] * normalizedVisible.points[i].x;
            fit[r][1] += inverse[r][i] * normalizedVisible.points[i].y;
        }
    }
    // Completes a last column of (0, 0, 1), the form invertAffine expects.
    fit[2][2] = 1.0;

    // Infrared pixels to visible pixels, in row-vector form; its inverse goes the other way.
    const Matrix infraredToVisible = multiplyMatrices(
        multiplyMatrices(invertAffine(normalizedInfrared.denormalize), fit), normalizedVisible.denormalize);
    // The transpose moves the translation from the last row to the last column.
    const Matrix affine = transposeMatrix(invertAffine(infraredToVisible));
    // Extreme coordinates can overflow in the products, and such a result counts as failure.
    for (const std::vector<double>& row : affine)
        for (double value : row)
            if (!std::isfinite(value))
                return failed;
    return affine;
}

} // namespace calorix::fusion
