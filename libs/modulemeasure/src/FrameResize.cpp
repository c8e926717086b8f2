/*
 * Enlarges a raw frame by bilinear interpolation in fixed-point arithmetic. The column places are
 * worked out once and reused for every output line, while each line finds its own pair of source
 * rows. Source pixels are read until the last line is written, so dst must not overlap src.
 */
#include "FrameResize.h"

#include "ArithmeticShift.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace calorix::modulemeasure {

namespace resize {

// Two such weights multiply to 2^22, so this value and the shift by 22 in resizeFrame() must
// change together.
constexpr int64_t kOne = 2048;

// One output line's source lines and the weight of the second, in 2048ths.
struct SourcePlace {
    int64_t first;
    int64_t second;
    int64_t weight;
};

SourcePlace sourcePlace(int64_t output, int64_t sourceSize, int64_t outputSize)
{
    const double position =
        static_cast<double>(output) * static_cast<double>(sourceSize) / static_cast<double>(outputSize);
    const auto first = static_cast<int64_t>(position);
    const auto weight = static_cast<int64_t>((position - static_cast<double>(first)) * kOne);
    return {first, first < sourceSize - 1 ? first + 1 : first, weight};
}

} // namespace resize

int resizeFrame(int16_t* dst, const int16_t* src, int rows, int cols, int scale)
{
    using namespace resize;
    const int64_t outRows = static_cast<int64_t>(rows) * scale;
    const int64_t outCols = static_cast<int64_t>(cols) * scale;
    // Callers ignore the result; it stays what it always was.
    const auto result = static_cast<int>(outRows - 1);
    if (dst == nullptr || src == nullptr || rows < 2 || cols < 2 || outRows < 2 || outCols < 2)
        return result;
    std::vector<SourcePlace> columns(static_cast<size_t>(outCols));
    for (int64_t j = 0; j < outCols; ++j)
        columns[static_cast<size_t>(j)] = sourcePlace(j, cols, outCols);
    for (int64_t i = 0; i < outRows; ++i) {
        const SourcePlace y = sourcePlace(i, rows, outRows);
        const int16_t* first = src + static_cast<ptrdiff_t>(y.first * cols);
        const int16_t* second = src + static_cast<ptrdiff_t>(y.second * cols);
        int16_t* line = dst + static_cast<ptrdiff_t>(i * outCols);
        for (int64_t j = 0; j < outCols; ++j) {
            const SourcePlace& x = columns[static_cast<size_t>(j)];
            // The 64-bit weights keep each product from overflowing, as one can reach 2^37.
            // Halfway between rows holding 100 and 200 the result is 150.
            const int64_t sum =
                second[x.second] * y.weight * x.weight + second[x.first] * y.weight * (kOne - x.weight) +
                first[x.first] * (kOne - y.weight) * (kOne - x.weight) + first[x.second] * (kOne - y.weight) * x.weight;
            line[j] = static_cast<int16_t>(std::max<int64_t>(shiftRightFloor(sum, 22), -32767));
        }
    }
    return result;
}

} // namespace calorix::modulemeasure
