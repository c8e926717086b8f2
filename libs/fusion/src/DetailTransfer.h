#pragma once

#include "ColourConversion.h"

#include <cstdint>
#include <vector>

// Resampling the visible luminance into the infrared geometry and adding its fine detail.
namespace calorix::fusion {

// Infrared pixels xMin <= x < xMax, yMin <= y < yMax that the mapped visible picture covers.
struct WarpBox {
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;

    bool isEmpty() const { return xMin >= xMax || yMin >= yMax; }
    int width() const { return isEmpty() ? 0 : xMax - xMin; }
    int height() const { return isEmpty() ? 0 : yMax - yMin; }
};

// The visible source position of every infrared pixel in the box, row by row.
struct WarpMap {
    WarpBox box;
    std::vector<double> sourceX;
    std::vector<double> sourceY;
};

// The map of the affine matrix A (visible to infrared) for a visibleWidth x visibleHeight picture
// onto an infraredWidth x infraredHeight one. The translation of the inverse map is rounded to
// whole pixels (halves away from zero), its linear part is not. An all-zero A gives an empty box.
WarpMap buildWarpMap(const std::vector<std::vector<double>>& affine, int visibleWidth, int visibleHeight,
                     int infraredWidth, int infraredHeight);

// The visible luminance resampled bilinearly at the map's sources, infrared-sized; 0 outside the
// box and where a source falls outside the visible picture. Neighbours past the last column or
// row are taken from the edge. covered, when given, receives 1 for every pixel that was sampled
// and 0 for the others, infrared-sized.
std::vector<uint8_t> warpLuma(const WarpMap& map, const std::vector<uint8_t>& visibleLuma, int visibleWidth,
                              int visibleHeight, int infraredWidth, int infraredHeight,
                              std::vector<uint8_t>* covered = nullptr);

// Adds gain x (L - m) to the luminance of the inner pixels, m being the mean of L at the pixel and
// seven neighbours (all but the lower-right one), clamped to 16 .. 235. Colour and the outer rows
// and columns stay as they are. With covered (warpLuma's), only pixels whose eight pixels of the
// mean were all sampled get detail: where the visible picture ends inside the infrared one, L
// drops to 0 and the high pass would draw that edge as a bright line.
void transferDetail(YuvImage& infrared, const std::vector<uint8_t>& registeredLuma, int gain,
                    const std::vector<uint8_t>* covered = nullptr);

} // namespace calorix::fusion
