#pragma once

#include <cstddef>
#include <vector>

// Small dense matrices of the registration, row by row.
namespace calorix::fusion {

using Matrix = std::vector<std::vector<double>>;

Matrix zeroMatrix(size_t rows, size_t columns);
Matrix transposeMatrix(const Matrix& matrix);
// Rows of a times columns of b; the caller passes matching sizes.
Matrix multiplyMatrices(const Matrix& a, const Matrix& b);

// One-sided Jacobi decomposition. The vectors rotated are the columns of the matrix, or its rows
// when it has fewer rows than columns (then the result is that of its transpose). Gives the
// singular values in decreasing order and, in the same order, the unit right singular vectors.
// Returns 0, or -1 with empty results (and a line to the debug output) when the rows differ in
// length.
int jacobiSvd(const Matrix& matrix, std::vector<double>& singularValues, Matrix& rightVectors);

// Moore-Penrose pseudo-inverse of a matrix with at least as many rows as columns, from its
// decomposition; singular values of exactly 0 are left out. Empty when the decomposition fails.
Matrix pseudoInverse(const Matrix& matrix);

// Inverse of a 3 x 3 matrix whose last column is (0, 0, 1) (an affine map in row-vector form):
// its adjugate over the determinant of the upper-left 2 x 2 block; all zero when that is 0.
Matrix invertAffine(const Matrix& matrix);

} // namespace calorix::fusion
