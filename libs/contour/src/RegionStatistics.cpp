/*
 * Measures the pixels of a rectangle of the caller's picture in two classes, chosen by a mask of
 * the rectangle's size. Both overloads pass through one template, which walks the rectangle in row
 * order and feeds one accumulator for the inside and one for the outside. Comparing and summing
 * happen at full width; saturation to 16 bits comes last, when the record is filled.
 */
#include "RegionStatistics.h"

#include <algorithm>
#include <limits>

namespace calorix::contour {

namespace statistics {

// Count, sum and extremes of one class of pixels. The extremes start from the class's first pixel
// rather than from sentinel values, so a class never reports a value or position it does not hold.
struct ClassAccumulator {
    int64_t count = 0;
    double sum = 0.0;
    int64_t maximum = 0;
    int64_t minimum = 0;
    ContourPoint maximumPosition{0, 0};
    ContourPoint minimumPosition{0, 0};

    void add(int64_t value, ContourPoint position)
    {
        // Strict comparisons leave a tie with the earlier pixel, so row order decides which
        // position is reported. The count must still be the old one here, since zero marks the
        // first pixel.
        if (count == 0 || value > maximum) {
            maximum = value;
            maximumPosition = position;
        }
        if (count == 0 || value < minimum) {
            minimum = value;
            minimumPosition = position;
        }
        ++count;
        sum += static_cast<double>(value);
    }

    // Needs a count above zero. The cast truncates toward zero: a sum of -3 over 2 pixels gives
    // -1.
    int64_t mean() const { return static_cast<int64_t>(sum / static_cast<double>(count)); }
};

int16_t saturateToInt16(int64_t value)
{
    return static_cast<int16_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

template <typename Value>
ContourStats measure(const Value* values, int64_t cols, const CropRectangle& rectangle, const cv::Mat1b& mask)
{
    ClassAccumulator inside;
    ClassAccumulator outside;
    for (int r = 0; r < rectangle.height(); ++r) {
        const int y = rectangle.y0 + r;
        const Value* row = values + static_cast<int64_t>(y) * cols;
        // The mask is indexed from the rectangle's corner, the values from the picture's.
        const uint8_t* maskRow = mask[r];
        for (int c = 0; c < rectangle.width(); ++c) {
            const int x = rectangle.x0 + c;
            ClassAccumulator& target = maskRow[c] == 255 ? inside : outside;
            target.add(row[x], ContourPoint{x, y});
        }
    }

    ContourStats stats{};
    // An empty class is skipped, which avoids a mean over zero pixels and leaves its fields at
    // zero.
    if (inside.count > 0) {
        stats.insideMax = saturateToInt16(inside.maximum);
        stats.insideMin = saturateToInt16(inside.minimum);
        stats.insideMean = saturateToInt16(inside.mean());
        stats.insideMaxPos = inside.maximumPosition;
        stats.insideMinPos = inside.minimumPosition;
    }
    if (outside.count > 0) {
        stats.outsideMax = saturateToInt16(outside.maximum);
        stats.outsideMin = saturateToInt16(outside.minimum);
        stats.outsideMean = saturateToInt16(outside.mean());
        stats.outsideMaxPos = outside.maximumPosition;
        stats.outsideMinPos = outside.minimumPosition;
    }
    return stats;
}

} // namespace statistics

ContourStats regionStatistics(const int16_t* values, int64_t cols, const CropRectangle& rectangle,
                              const cv::Mat1b& mask)
{
    return statistics::measure(values, cols, rectangle, mask);
}

ContourStats regionStatistics(const int32_t* values, int64_t cols, const CropRectangle& rectangle,
                              const cv::Mat1b& mask)
{
    return statistics::measure(values, cols, rectangle, mask);
}

} // namespace calorix::contour
