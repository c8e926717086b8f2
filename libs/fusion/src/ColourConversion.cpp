/*
 * Converts packed RGB to planar luminance and half-resolution colour differences in integer
 * arithmetic, and back in floating point. rgbToYuv420 takes its luminance from rgbToLuma and picks
 * single pixels, not averages, for the colour; yuv420ToRgb repeats each colour value over its
 * block. The round trip is therefore lossy: red (255, 0, 0) becomes Y 82, U 90, V 240 and returns
 * as (239, 15, 14).
 */
#include "ColourConversion.h"

namespace calorix::fusion {

namespace conversion {

// The weights sum to 0, so a grey pixel gives exactly 128; the extremes are 16 for yellow and 240
// for blue, both within a byte.
uint8_t blueDifferenceOf(const uint8_t* pixel)
{
    return static_cast<uint8_t>(((-38 * pixel[0] - 74 * pixel[1] + 112 * pixel[2] + 128) >> 8) + 128);
}

uint8_t redDifferenceOf(const uint8_t* pixel)
{
    return static_cast<uint8_t>(((112 * pixel[0] - 94 * pixel[1] - 18 * pixel[2] + 128) >> 8) + 128);
}

uint8_t toByte(double value)
{
    // The cast drops the fraction, so 239.02 becomes 239. The clamp has to precede the narrowing,
    // or 256 would wrap to 0.
    const int truncated = static_cast<int>(value);
    return static_cast<uint8_t>(truncated < 0 ? 0 : (truncated > 255 ? 255 : truncated));
}

} // namespace conversion

std::vector<uint8_t> rgbToLuma(const uint8_t* rgb, int width, int height)
{
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<uint8_t> luma(pixels);
    for (size_t i = 0; i < pixels; ++i)
        luma[i] = lumaOf(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    return luma;
}

YuvImage rgbToYuv420(const uint8_t* rgb, int width, int height)
{
    YuvImage image;
    image.width = width;
    image.height = height;
    image.luma = rgbToLuma(rgb, width, height);
    const size_t chromaWidth = static_cast<size_t>(image.chromaWidth());
    const size_t chromaHeight = static_cast<size_t>(image.chromaHeight());
    image.blueDifference.resize(chromaWidth * chromaHeight);
    image.redDifference.resize(chromaWidth * chromaHeight);
    const size_t stride = static_cast<size_t>(width) * 3;
    for (size_t blockRow = 0; blockRow < chromaHeight; ++blockRow) {
        const size_t top = 2 * blockRow;
        // An odd height leaves one row in the last block: at height 5, block row 2 has top 4, and
        // row 5 would lie past the buffer.
        const size_t lower = top + 1 < static_cast<size_t>(height) ? top + 1 : top;
        for (size_t blockColumn = 0; blockColumn < chromaWidth; ++blockColumn) {
            const size_t column = 2 * blockColumn * 3;
            const size_t index = blockRow * chromaWidth + blockColumn;
            image.blueDifference[index] = conversion::blueDifferenceOf(rgb + top * stride + column);
            image.redDifference[index] = conversion::redDifferenceOf(rgb + lower * stride + column);
        }
    }
    return image;
}

void yuv420ToRgb(const YuvImage& image, uint8_t* rgb)
{
    const size_t chromaWidth = static_cast<size_t>(image.chromaWidth());
    for (size_t y = 0; y < static_cast<size_t>(image.height); ++y) {
        const size_t chromaRow = (y / 2) * chromaWidth;
        for (size_t x = 0; x < static_cast<size_t>(image.width); ++x) {
            const size_t pixel = y * static_cast<size_t>(image.width) + x;
            const double luma = image.luma[pixel];
            // Removing the 128 offset gives signed differences, so a grey pixel gets its luminance
            // in all three channels.
            const double u = image.blueDifference[chromaRow + x / 2] - 128;
            const double v = image.redDifference[chromaRow + x / 2] - 128;
            uint8_t* target = rgb + 3 * pixel;
            target[0] = conversion::toByte(luma + 1.402 * v);
            target[1] = conversion::toByte(luma - 0.34413 * u - 0.71414 * v);
            target[2] = conversion::toByte(luma + 1.772 * u);
        }
    }
}

} // namespace calorix::fusion
