#pragma once

// Contoura: the outline of the warm region inside a rectangle of a picture, found without user
// input, with statistics of the picture's values inside and outside it.
//
// The picture is stretched to 8 bits, the rectangle sharpened, a level-set front evolved on it
// (20 iterations), the front turned into a mask, the mask closed (5 dilations, 5 erosions) and its
// outer contours traced. Every contour of at least 30 points is appended, in tracing order.
//
// The program and this library exchange std::vector objects directly, so both are built against
// the same standard library and share one heap. The record and point types carry no export
// attribute on purpose: they are plain layouts, and marking them would export the vector code.

#include "contoura_export.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct ContourPoint {
    int32_t x; // column
    int32_t y; // row
};

// Statistics of the caller's values (not the stretched ones) within the rectangle: "inside" is
// the closed mask, "outside" the rest of the rectangle. Every contour of one call carries the same
// record: it describes the whole mask, not the single contour. Extremes keep the first pixel in
// row-by-row order on ties; means are truncated toward zero; a class without pixels leaves its
// fields 0. Positions are picture coordinates.
struct ContourStats {
    int16_t insideMax;
    int16_t insideMin;
    int16_t insideMean;
    int16_t outsideMin;
    int16_t outsideMax;
    int16_t outsideMean;
    ContourPoint insideMaxPos;
    ContourPoint insideMinPos;
    ContourPoint outsideMinPos;
    ContourPoint outsideMaxPos;
};
static_assert(sizeof(ContourPoint) == 8, "ContourPoint crosses the library boundary");
static_assert(sizeof(ContourStats) == 44, "ContourStats crosses the library boundary");
static_assert(offsetof(ContourStats, insideMaxPos) == 12, "ContourStats crosses the library boundary");

using ContourPointList = std::vector<ContourPoint>;

extern "C" {

// Finds the outlines in the rectangle of columns x0 .. x1 - 1 and rows y0 .. y1 - 1 of a picture of
// rows x cols values (row by row, top row first; read only). Appends one record to *stats and one
// contour (points in picture coordinates) to *contours per outline, so element i of one belongs to
// element i of the other; elements already there are kept. Nothing is appended when no outline of
// at least 30 points is found.
//
// Values are signed 16-bit; callers pass raw Y16 values (values of 32768 and above arrive
// negative and are handled as raw) or hundredths of a degree Celsius from
// contourHundredthsFromCelsius().
//
// A null pointer, rows or cols <= 0, or a rectangle that is empty once clipped to the picture leaves
// both vectors unchanged; a rectangle overhanging the picture is clipped. Nothing is thrown: a
// failure (out of memory) leaves both vectors unchanged and writes a line to the debug output.
// Keeps no state: any thread may call, concurrent calls are independent.
CONTOURA_EXPORT void GetContour(const int16_t* values, int rows, int cols, int x0, int y0, int x1, int y1,
                                std::vector<ContourStats>* stats, std::vector<ContourPointList>* contours);

// The same for 32-bit values in tenths of the unit of GetContour (they are divided by 10 before
// stretching). Statistics are of the 32-bit values, saturated to -32768 .. 32767 in the record.
CONTOURA_EXPORT void GetContourWithLongInput(const int32_t* values, int rows, int cols, int x0, int y0, int x1, int y1,
                                             std::vector<ContourStats>* stats, std::vector<ContourPointList>* contours);

} // extern "C"

// A temperature in degrees Celsius as GetContour's value: hundredths, truncated toward zero and
// saturated to -8192 .. 32767 (-81.92 .. 327.67 degrees), the range in which neither the 16 bits
// nor the library's internal offset of 8192 wrap around. NaN gives -8192.
inline int16_t contourHundredthsFromCelsius(float celsius)
{
    const float hundredths = celsius * 100.0f;
    if (!(hundredths > -8192.0f))
        return -8192;
    if (hundredths >= 32767.0f)
        return 32767;
    return static_cast<int16_t>(hundredths);
}
