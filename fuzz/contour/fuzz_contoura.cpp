// Feeds the outline search pictures, sizes and rectangles taken from the input, including sizes
// and rectangles that are empty, inverted or overhang the picture, in both value widths, and checks
// that what comes back is consistent.
#include "Contoura.h"

#include "calorix/common/ByteReader.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int kMaximumSide = 96;

int side(int8_t value)
{
    // Mostly small pictures, sometimes empty or negative ones.
    return value % (kMaximumSide + 1);
}

int coordinate(uint8_t value, int side)
{
    return value % ((side > 0 ? side : 0) + 9);
}

void check(const std::vector<ContourStats>& stats, const std::vector<ContourPointList>& contours, int rows, int cols,
           int x0, int y0, int x1, int y1)
{
    if (stats.size() != contours.size())
        __builtin_trap();
    const int left = x0 < 0 ? 0 : x0;
    const int top = y0 < 0 ? 0 : y0;
    const int right = x1 > cols ? cols : x1;
    const int bottom = y1 > rows ? rows : y1;
    for (const ContourPointList& contour : contours) {
        if (contour.size() < 30)
            __builtin_trap();
        for (const ContourPoint& point : contour)
            if (point.x < left || point.x >= right || point.y < top || point.y >= bottom)
                __builtin_trap();
    }
}

template <typename Value> void run(calorix::ByteReader& input, int rows, int cols, int x0, int y0, int x1, int y1)
{
    std::vector<Value> values(rows > 0 && cols > 0 ? static_cast<size_t>(rows) * cols : 1);
    for (Value& value : values)
        value = sizeof(Value) == 2 ? static_cast<Value>(input.i16()) : static_cast<Value>(input.i32());
    std::vector<ContourStats> stats;
    std::vector<ContourPointList> contours;
    if constexpr (sizeof(Value) == 2)
        GetContour(values.data(), rows, cols, x0, y0, x1, y1, &stats, &contours);
    else
        GetContourWithLongInput(values.data(), rows, cols, x0, y0, x1, y1, &stats, &contours);
    check(stats, contours, rows, cols, x0, y0, x1, y1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    calorix::ByteReader input(data, size);
    const bool isLongInput = input.u8() & 1;
    const int rows = side(static_cast<int8_t>(input.u8()));
    const int cols = side(static_cast<int8_t>(input.u8()));
    // Rectangles from a few pixels before the picture to a few beyond it, sometimes empty or inverted.
    const int x0 = coordinate(input.u8(), cols) - 4;
    const int y0 = coordinate(input.u8(), rows) - 4;
    const int x1 = x0 + coordinate(input.u8(), cols) - 2;
    const int y1 = y0 + coordinate(input.u8(), rows) - 2;
    if (isLongInput)
        run<int32_t>(input, rows, cols, x0, y0, x1, y1);
    else
        run<int16_t>(input, rows, cols, x0, y0, x1, y1);
    return 0;
}
