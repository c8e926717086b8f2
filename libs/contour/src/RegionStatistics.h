#pragma once

#include "Contoura.h"
#include "CropRectangle.h"

#include <opencv2/core.hpp>

#include <cstdint>

namespace calorix::contour {

// Statistics of the caller's values in the rectangle, split by the crop-sized mask (255 inside).
// 32-bit values are measured in 32 bits and saturated into the record.
ContourStats regionStatistics(const int16_t* values, int64_t cols, const CropRectangle& rectangle,
                              const cv::Mat1b& mask);
ContourStats regionStatistics(const int32_t* values, int64_t cols, const CropRectangle& rectangle,
                              const cv::Mat1b& mask);

} // namespace calorix::contour
