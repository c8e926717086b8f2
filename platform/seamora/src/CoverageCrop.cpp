#include "CoverageCrop.h"

#include <opencv2/imgproc.hpp>

#include <vector>

namespace calorix::seamora {

namespace {

// The classic largest rectangle in a binary matrix: per row, the heights of covered columns
// above it, and for each height the widest run by a stack of increasing heights.
bool largestRectangleIn(const cv::Mat& covered, PixelRectangle& best)
{
    const int width = covered.cols;
    std::vector<int> heights(static_cast<size_t>(width) + 1, 0); // a 0 sentinel closes every run
    std::vector<int> stack;
    stack.reserve(static_cast<size_t>(width) + 1);
    int64_t bestArea = 0;
    for (int row = 0; row < covered.rows; ++row) {
        const uint8_t* line = covered.ptr<uint8_t>(row);
        for (int column = 0; column < width; ++column)
            heights[static_cast<size_t>(column)] = line[column] != 0 ? heights[static_cast<size_t>(column)] + 1 : 0;
        stack.clear();
        for (int column = 0; column <= width; ++column) {
            const int height = heights[static_cast<size_t>(column)];
            while (!stack.empty() && heights[static_cast<size_t>(stack.back())] >= height) {
                const int top = heights[static_cast<size_t>(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const int64_t area = static_cast<int64_t>(top) * (column - left);
                const int y = row - top + 1;
                // Strictly larger wins; on a tie, the one higher up, then further left.
                if (area > bestArea ||
                    (area == bestArea && area > 0 && (y < best.y || (y == best.y && left < best.x)))) {
                    bestArea = area;
                    best = PixelRectangle{left, y, column - left, top};
                }
            }
            stack.push_back(column);
        }
    }
    return bestArea > 0;
}

} // namespace

PixelRectangle largestCoveredRectangle(const uint8_t* pixels, int height, int width)
{
    const cv::Mat picture(height, width, CV_8U, const_cast<uint8_t*>(pixels));
    cv::Mat covered;
    cv::compare(picture, 0, covered, cv::CMP_NE);
    cv::Mat opened;
    cv::morphologyEx(covered, opened, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    PixelRectangle best;
    if (largestRectangleIn(opened, best) || largestRectangleIn(covered, best))
        return best;
    return PixelRectangle{0, 0, width, height};
}

} // namespace calorix::seamora
