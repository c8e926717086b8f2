/*
 * Dense matrix arithmetic for the registration, built around a one-sided Jacobi decomposition.
 * Pairs of vectors are rotated until they are orthogonal; their lengths are then the singular
 * values, and the same rotations applied to an identity matrix give the right vectors. The
 * pseudo-inverse is put together from those two results, while affine matrices are inverted
 * directly by cofactors. Failure is reported by a return code, an empty matrix or a zero matrix,
 * depending on the function.
 */
#include "MatrixAlgebra.h"

#include "calorix/common/DebugOutput.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace calorix::fusion {

namespace algebra {

// Pairs whose cosine is at most this are taken as orthogonal.
const double kOrthogonalityThreshold = std::ldexp(1.0, -22);

// The length of a sets the loop, so b must be at least as long.
double dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0.0;
    for (size_t k = 0; k < a.size(); ++k)
        sum += a[k] * b[k];
    return sum;
}

// Both old values are read before either is written, since each new value needs both. With cosine
// 0.6 and sine 0.8 the pair (1, 0) becomes (0.6, 0.8), and its length stays 1.
void rotate(std::vector<double>& first, std::vector<double>& second, double cosine, double sine)
{
    for (size_t k = 0; k < first.size(); ++k) {
        const double a = first[k];
        const double b = second[k];
        first[k] = cosine * a - sine * b;
        second[k] = sine * a + cosine * b;
    }
}

} // namespace algebra

Matrix zeroMatrix(size_t rows, size_t columns)
{
    return Matrix(rows, std::vector<double>(columns, 0.0));
}

Matrix transposeMatrix(const Matrix& matrix)
{
    if (matrix.empty())
        return {};
    // The first row sets the size, so no later row may be longer.
    Matrix transposed = zeroMatrix(matrix[0].size(), matrix.size());
    for (size_t r = 0; r < matrix.size(); ++r)
        for (size_t c = 0; c < matrix[r].size(); ++c)
            transposed[c][r] = matrix[r][c];
    return transposed;
}

Matrix multiplyMatrices(const Matrix& a, const Matrix& b)
{
    const size_t columns = b.empty() ? 0 : b[0].size();
    Matrix product = zeroMatrix(a.size(), columns);
    for (size_t r = 0; r < a.size(); ++r)
        for (size_t c = 0; c < columns; ++c)
            for (size_t k = 0; k < b.size(); ++k)
                product[r][c] += a[r][k] * b[k][c];
    return product;
}

int jacobiSvd(const Matrix& matrix, std::vector<double>& singularValues, Matrix& rightVectors)
{
    // Cleared before the checks, so a refused matrix leaves none of the caller's earlier values
    // behind.
    singularValues.clear();
    rightVectors.clear();
    const size_t columns = matrix.empty() ? 0 : matrix[0].size();
    for (const std::vector<double>& row : matrix) {
        if (row.size() != columns) {
            debugOutput("matrix dimension dismatch");
            return -1;
        }
    }
    if (matrix.empty() || columns == 0)
        return 0;

    // Each row here is one vector to rotate. A 5 x 3 matrix gives three vectors of length 5; a 2 x
    // 3 matrix gives its two rows, and the right vectors then have length 2.
    Matrix vectors = matrix.size() >= columns ? transposeMatrix(matrix) : matrix;
    const size_t count = vectors.size();
    const size_t length = vectors[0].size();
    Matrix rotations = zeroMatrix(count, count);
    std::vector<double> squaredNorms(count);
    for (size_t i = 0; i < count; ++i) {
        rotations[i][i] = 1.0;
        squaredNorms[i] = algebra::dot(vectors[i], vectors[i]);
    }

    // The cap guarantees an end: with NaN in the input the orthogonality test below is false each
    // time, so the sweeps would never come to rest.
    const size_t maximumSweeps = std::max<size_t>(30, length);
    for (size_t sweep = 0; sweep < maximumSweeps; ++sweep) {
        bool isRotated = false;
        for (size_t i = 0; i + 1 < count; ++i) {
            for (size_t j = i + 1; j < count; ++j) {
                const double a = squaredNorms[i];
                const double b = squaredNorms[j];
                const double p = algebra::dot(vectors[i], vectors[j]);
                // A zero vector gives 0 <= 0 and is skipped, which also keeps p = 0 out of the
                // division below.
                if (std::fabs(p) <= algebra::kOrthogonalityThreshold * std::sqrt(a * b))
                    continue;
                // The smaller root of t^2 + 2 zeta t - 1 = 0 makes the pair orthogonal.
                const double zeta = (b - a) / (2.0 * p);
                // Zeta 0 must count as positive, or equal lengths would not be rotated. Columns
                // (1, 1, 0) and (1, 1, 0) have a = b = p = 2, so t = 1 and cosine = sine = 0.707;
                // the first becomes 0 and the second gets squared length 4, giving singular values
                // 2 and 0.
                const double t = (zeta >= 0.0 ? 1.0 : -1.0) / (std::fabs(zeta) + std::sqrt(1.0 + zeta * zeta));
                const double cosine = 1.0 / std::sqrt(1.0 + t * t);
                const double sine = cosine * t;
                algebra::rotate(vectors[i], vectors[j], cosine, sine);
                algebra::rotate(rotations[i], rotations[j], cosine, sine);
                // Measured afresh from the rotated vectors, so rounding errors do not build up
                // over the sweeps.
                squaredNorms[i] = algebra::dot(vectors[i], vectors[i]);
                squaredNorms[j] = algebra::dot(vectors[j], vectors[j]);
                isRotated = true;
            }
        }
        if (!isRotated)
            break;
    }

    // Indices are sorted instead of the values, so that each value stays with its vector.
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    // NaN (from non-finite input) sorts last, keeping the order strict.
    const auto sortKey = [&](size_t index) { return std::isnan(squaredNorms[index]) ? -1.0 : squaredNorms[index]; };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sortKey(a) > sortKey(b); });
    for (size_t index : order) {
        singularValues.push_back(std::sqrt(squaredNorms[index]));
        rightVectors.push_back(rotations[index]);
    }
    return 0;
}

Matrix pseudoInverse(const Matrix& matrix)
{
    std::vector<double> singularValues;
    Matrix rightVectors;
    // An empty matrix decomposes without error but has no singular values, so it ends here too.
    if (jacobiSvd(matrix, singularValues, rightVectors) != 0 || singularValues.empty())
        return {};
    // Sum of v v^T / sigma^2 over the singular values, then times the transpose.
    const size_t columns = matrix[0].size();
    Matrix inverseGram = zeroMatrix(columns, columns);
    for (size_t i = 0; i < singularValues.size(); ++i) {
        // Only an exact 0 is skipped. A tiny value gets an enormous weight, which is why
        // solveAffine tests the rank beforehand.
        if (singularValues[i] == 0.0)
            continue;
        const double weight = 1.0 / (singularValues[i] * singularValues[i]);
        for (size_t r = 0; r < columns; ++r)
            for (size_t c = 0; c < columns; ++c)
                inverseGram[r][c] += weight * rightVectors[i][r] * rightVectors[i][c];
    }
    return multiplyMatrices(inverseGram, transposeMatrix(matrix));
}

Matrix invertAffine(const Matrix& m)
{
    Matrix inverse = zeroMatrix(3, 3);
    const double determinant = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // The comparison is exact, so a nearly singular matrix still goes through and can give very
    // large entries.
    if (determinant == 0.0)
        return inverse;
    // Entry (r, c) uses the cofactor of (c, r). With finite entries and a last column of (0, 0,
    // 1), the inverse has that same last column.
    inverse[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / determinant;
    inverse[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / determinant;
    inverse[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / determinant;
    inverse[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / determinant;
    inverse[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / determinant;
    inverse[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / determinant;
    inverse[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / determinant;
    inverse[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / determinant;
    inverse[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / determinant;
    return inverse;
}

} // namespace calorix::fusion
