#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Planar YUV 4:2:0 in video range: the form in which luminance detail is exchanged.
namespace calorix::fusion {

struct YuvImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> luma;
    // One value for each started 2 x 2 block, so odd sizes keep their last column and row.
    std::vector<uint8_t> blueDifference;
    std::vector<uint8_t> redDifference;

    int chromaWidth() const { return (width + 1) / 2; }
    int chromaHeight() const { return (height + 1) / 2; }
};

// Video-range luminance 16 .. 235 of one pixel.
inline uint8_t lumaOf(int red, int green, int blue)
{
    return static_cast<uint8_t>(((66 * red + 129 * green + 25 * blue + 128) >> 8) + 16);
}

// Tightly packed red-green-blue rows to luminance only.
std::vector<uint8_t> rgbToLuma(const uint8_t* rgb, int width, int height);
// U comes from the top-left pixel of each block, V from its lower-left one (its top-left one when
// the block has a single row).
YuvImage rgbToYuv420(const uint8_t* rgb, int width, int height);
// Full-range formulas, so the video range of the luminance is not undone. Writes width x height x 3.
void yuv420ToRgb(const YuvImage& image, uint8_t* rgb);

} // namespace calorix::fusion
