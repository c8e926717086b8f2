/*
 * Turns raw picture values into the grey crop the outline search works on. greyStretch reads the
 * whole picture and fits a linear map, mapTo8Bit applies that map to the rectangle alone, and
 * sharpenCrop then raises local contrast. Because the map comes from the whole picture, a level
 * gets the same grey whichever rectangle is cut.
 */
#include "CropPreparation.h"

#include <algorithm>
#include <vector>

namespace calorix::contour {

namespace preparation {

constexpr int kHistogramBins = 16384;
constexpr float kSharpenAmount = 1.0f;

template <typename Value> GreyStretch greyStretchOf(const Value* values, int64_t count)
{
    // Unsaturated bins: a bin that stopped counting (a large uniform background) would leave the
    // walk short of the upper percentile and flatten the whole stretch.
    std::vector<uint64_t> histogram(kHistogramBins, 0);
    uint64_t sum = 0;
    for (int64_t i = 0; i < count; ++i) {
        const uint16_t level = offsetValue(values[i]);
        // Levels of 16383 and above share the last bin, but sum takes them uncapped.
        ++histogram[std::min<int>(level, kHistogramBins - 1)];
        sum += level;
    }

    const uint64_t pixels = static_cast<uint64_t>(count);
    const uint64_t lowCount = pixels / 100;
    const uint64_t highCount = pixels - pixels / 100;
    // Dividing first keeps the products small and loses nothing: 76800 pixels give 76 * 999 + 799
    // = 76723.
    const uint64_t stopCount = pixels / 1000 * 999 + pixels % 1000 * 999 / 1000; // pixels * 999 / 1000

    GreyStretch stretch;
    bool isLowSet = false;
    bool isHighSet = false;
    uint64_t running = 0;
    for (int bin = 0; bin < kHistogramBins; ++bin) {
        // Below 100 pixels lowCount is 0, which an empty bin would already satisfy; skipping those
        // makes low the first filled bin.
        if (histogram[bin] == 0)
            continue;
        running += histogram[bin];
        if (!isLowSet && running >= lowCount) {
            stretch.low = bin;
            isLowSet = true;
        }
        if (!isHighSet && running >= highCount) {
            stretch.high = bin;
            isHighSet = true;
        }
        if (running >= stopCount)
            break;
    }

    const int32_t range = stretch.high - stretch.low + 1;
    // The divisor never falls under 128, which limits the gain for narrow bands: a range of 100
    // gives 156 and a gain of 1024, a range of 312 a gain of 512.
    const int32_t divisor = range >= 128 ? range : 256 - range;
    stretch.gain = std::min(159744 / divisor, 4096);
    const int32_t mean = static_cast<int32_t>(sum / pixels);
    stretch.offset = 80 - mean * stretch.gain / 1024;
    return stretch;
}

template <typename Value>
cv::Mat1b mapCrop(const Value* values, int64_t cols, const CropRectangle& rectangle, const GreyStretch& stretch)
{
    cv::Mat1b crop(rectangle.height(), rectangle.width());
    for (int r = 0; r < crop.rows; ++r) {
        // Rows step by the picture's width, not the crop's; the row index is widened first so the
        // product cannot overflow int.
        const Value* source = values + (static_cast<int64_t>(rectangle.y0) + r) * cols + rectangle.x0;
        uint8_t* target = crop[r];
        for (int c = 0; c < crop.cols; ++c)
            target[c] = stretch.grey(offsetValue(source[c]));
    }
    return crop;
}

} // namespace preparation

GreyStretch greyStretch(const int16_t* values, int64_t count)
{
    return preparation::greyStretchOf(values, count);
}

GreyStretch greyStretch(const int32_t* values, int64_t count)
{
    return preparation::greyStretchOf(values, count);
}

cv::Mat1b mapTo8Bit(const int16_t* values, int64_t cols, const CropRectangle& rectangle, const GreyStretch& stretch)
{
    return preparation::mapCrop(values, cols, rectangle, stretch);
}

cv::Mat1b mapTo8Bit(const int32_t* values, int64_t cols, const CropRectangle& rectangle, const GreyStretch& stretch)
{
    return preparation::mapCrop(values, cols, rectangle, stretch);
}

cv::Mat1b sharpenCrop(const cv::Mat1b& crop)
{
    // Means are read from the untouched crop, never from pixels already sharpened. The clone also
    // supplies the border, so a crop under 3 pixels either way comes back as a plain copy.
    cv::Mat1b sharpened = crop.clone();
    for (int r = 1; r + 1 < crop.rows; ++r) {
        const uint8_t* above = crop[r - 1];
        const uint8_t* row = crop[r];
        const uint8_t* below = crop[r + 1];
        uint8_t* target = sharpened[r];
        for (int c = 1; c + 1 < crop.cols; ++c) {
            const int neighbours = above[c - 1] + above[c] + above[c + 1] + row[c - 1] + row[c + 1] + below[c - 1] +
                                   below[c] + below[c + 1];
            const int mean = neighbours >> 3;
            const float value =
                (1.0f + preparation::kSharpenAmount) * row[c] - preparation::kSharpenAmount * static_cast<float>(mean);
            const int truncated = static_cast<int>(value);
            // A pixel of 200 over a mean of 100 gives 300 and is held at 255.
            target[c] = static_cast<uint8_t>(std::clamp(truncated, 0, 255));
        }
    }
    return sharpened;
}

} // namespace calorix::contour
