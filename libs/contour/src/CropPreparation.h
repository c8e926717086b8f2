#pragma once

#include "CropRectangle.h"

#include <opencv2/core.hpp>

#include <cstdint>

// The first stages of the outline search: the caller's values become unsigned levels, the whole
// picture fixes a grey stretch, and the rectangle is mapped to grey and sharpened.
namespace calorix::contour {

// The caller's value as an unsigned 16-bit level. The sum keeps only 16 bits on purpose: raw Y16
// values of 32768 and above arrive as negative int16 and wrap back to raw + 8192.
inline uint16_t offsetValue(int16_t value)
{
    return static_cast<uint16_t>(value + 8192);
}
// 32-bit input is in tenths of the 16-bit unit.
inline uint16_t offsetValue(int32_t value)
{
    return static_cast<uint16_t>(value / 10 + 8192);
}

// The linear map from levels to grey, fitted to the whole picture: the 1 % .. 99 % band of its
// histogram is spread over about 156 grey levels and the mean lands on grey 80.
struct GreyStretch {
    int32_t low = 16384; // histogram bin where 1 % of the pixels is reached; 16384 if never
    int32_t high = 0;    // bin where 99 % is reached; 0 if never
    int32_t gain = 0;    // in 1/1024
    int32_t offset = 0;

    uint8_t grey(uint16_t level) const
    {
        const int32_t value = static_cast<int32_t>(level) * gain / 1024 + offset;
        return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
    }
};

// The stretch of a picture of count values (count >= 1).
GreyStretch greyStretch(const int16_t* values, int64_t count);
GreyStretch greyStretch(const int32_t* values, int64_t count);

// The rectangle of a picture of `cols` values a row, in grey levels.
cv::Mat1b mapTo8Bit(const int16_t* values, int64_t cols, const CropRectangle& rectangle, const GreyStretch& stretch);
cv::Mat1b mapTo8Bit(const int32_t* values, int64_t cols, const CropRectangle& rectangle, const GreyStretch& stretch);

// Unsharp masking with amount 1 against the mean of the 8 neighbours; the outer rows and columns
// are kept as they are.
cv::Mat1b sharpenCrop(const cv::Mat1b& crop);

} // namespace calorix::contour
