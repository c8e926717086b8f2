#pragma once

#include <cstdint>
#include <optional>

namespace calorix::contour {

// Columns x0 .. x1 - 1 and rows y0 .. y1 - 1 of a picture; never empty once made by clipRectangle.
struct CropRectangle {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// The rectangle clipped to a rows x cols picture; nothing when the picture or the clipped
// rectangle is empty (callers may pass rectangles mapped from a canvas that overhang the picture).
inline std::optional<CropRectangle> clipRectangle(int rows, int cols, int x0, int y0, int x1, int y1)
{
    if (rows <= 0 || cols <= 0)
        return std::nullopt;
    CropRectangle clipped;
    clipped.x0 = x0 < 0 ? 0 : x0;
    clipped.y0 = y0 < 0 ? 0 : y0;
    clipped.x1 = x1 > cols ? cols : x1;
    clipped.y1 = y1 > rows ? rows : y1;
    if (clipped.x0 >= clipped.x1 || clipped.y0 >= clipped.y1)
        return std::nullopt;
    return clipped;
}

} // namespace calorix::contour
