// The 8-bit stages of the frame engine after the gray mapping.

#include "calorix/thermo/Y16Stages.h"

#include "calorix/thermo/NumericGuards.h"

#include "Y16Internal.h"

#include <algorithm>
#include <cstring>

namespace calorix::thermo::y16 {

// A byte can only address entries 0 to 255, so the table needs no range check.
void applyLookUpTable(uint8_t* image, size_t count, const std::array<uint8_t, 256>& table)
{
    for (size_t i = 0; i < count; ++i)
        image[i] = table[image[i]];
}

// Pushes each pixel away from the mean of its eight neighbours by strength. The outermost rows and
// columns lack neighbours and keep the values from the initial copy. The source and output must be
// separate buffers.
void sharpen(const uint8_t* image, int32_t width, int32_t height, float strength, uint8_t* out)
{
    std::memcpy(out, image, detail::pixelCount(width, height));
    for (int32_t y = 1; y + 1 < height; ++y) {
        for (int32_t x = 1; x + 1 < width; ++x) {
            const size_t index = static_cast<size_t>(y) * width + x;
            const uint8_t* above = image + index - width;
            const uint8_t* below = image + index + width;
            const int32_t neighbours =
                above[-1] + above[0] + above[1] + image[index - 1] + image[index + 1] + below[-1] + below[0] + below[1];
            const float mean = static_cast<float>(neighbours >> 3);
            // A pixel of 120 with mean 100 and strength 0.5 gives 180 - 50 = 130; where pixel and
            // mean are equal nothing changes.
            const float value = static_cast<float>(image[index]) * (1.0f + strength) - mean * strength;
            out[index] = static_cast<uint8_t>(detail::clampToByteRange(truncateSaturating<int64_t>(value)));
        }
    }
}

void adjustBrightnessContrast(uint8_t* image, size_t count, int32_t brightness, int32_t contrast)
{
    // An empty image has no mean, and the division below would be by zero.
    if (count == 0)
        return;
    int64_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += image[i];
    const auto mean = static_cast<int64_t>(static_cast<float>(sum) / static_cast<float>(count) + 0.5f);
    for (size_t i = 0; i < count; ++i) {
        // A setting of 128 is neutral for both values. With mean 100, brightness 128 and contrast
        // 192, a pixel of 140 becomes 100 + 128 + 60 - 128 = 160. The mean is taken beforehand, so
        // pixels already changed do not influence the rest.
        const int64_t value = mean + brightness + (image[i] - mean) * contrast / 128 - 128;
        image[i] = static_cast<uint8_t>(detail::clampToByteRange(value));
    }
}

// Walks the output and looks up each pixel's source position, aligned at the top-left corner. The
// scale must be positive and the two buffers separate.
void resizeGray(const uint8_t* image, int32_t width, int32_t height, float scale, ResizeMethod method, int32_t outWidth,
                int32_t outHeight, uint8_t* out)
{
    const float ratio = 1.0f / scale;
    // Rounding can put the last output row or column on the edge; stay inside the image.
    const auto source = [](float position, int32_t extent) {
        return std::min(static_cast<int32_t>(position), extent - 1);
    };
    for (int32_t i = 0; i < outHeight; ++i) {
        const float y = static_cast<float>(i) * ratio;
        const int32_t y0 = source(y, height);
        // The last row has no row below it and is blended with itself, which avoids reading past
        // the image.
        const int32_t y1 = std::min(y0 + 1, height - 1);
        const float fy = y - static_cast<float>(y0);
        for (int32_t j = 0; j < outWidth; ++j) {
            const float x = static_cast<float>(j) * ratio;
            const int32_t x0 = source(x, width);
            uint8_t& target = out[static_cast<size_t>(i) * outWidth + j];
            // The position is cut off, not rounded, so this method takes the pixel at or before
            // it.
            if (method == ResizeMethod::Nearest) {
                target = image[static_cast<size_t>(y0) * width + x0];
                continue;
            }
            const int32_t x1 = std::min(x0 + 1, width - 1);
            const float fx = x - static_cast<float>(x0);
            const auto at = [&](int32_t row, int32_t column) {
                return static_cast<float>(image[static_cast<size_t>(row) * width + column]);
            };
            // The four weights add up to 1: halfway between 100 and 200 in one row the result is
            // 150.
            const float value = (1.0f - fy) * (1.0f - fx) * at(y0, x0) + (1.0f - fy) * fx * at(y0, x1) +
                                fy * (1.0f - fx) * at(y1, x0) + fy * fx * at(y1, x1);
            target = static_cast<uint8_t>(detail::clampToByteRange(static_cast<int64_t>(value)));
        }
    }
}

} // namespace calorix::thermo::y16
