#pragma once

#include "Contoura.h"

#include <opencv2/core.hpp>

#include <cstddef>
#include <vector>

// From the evolved front to the reported outlines.
namespace calorix::contour {

constexpr size_t kMinimumContourPoints = 30;

// 255 where phi >= 0, else 0.
cv::Mat1b frontMask(const cv::Mat1f& phi);
// Five dilations, then five erosions, 3 x 3 square; the outside of the crop neither grows nor eats.
void closeMask(cv::Mat1b& mask);
// The outer contours of the mask with every boundary pixel, in OpenCV's tracing order.
std::vector<std::vector<cv::Point>> traceOuterContours(const cv::Mat1b& mask);
// The contours of at least kMinimumContourPoints points, moved by the offset into picture coordinates.
std::vector<ContourPointList> keepLongContours(const std::vector<std::vector<cv::Point>>& traced, int offsetX,
                                               int offsetY);

} // namespace calorix::contour
