#pragma once

#include "Contoura.h"
#include "CropRectangle.h"

#include <vector>

namespace calorix::contour {

struct ContourResult {
    std::vector<ContourStats> stats;
    std::vector<ContourPointList> contours;
};

// The whole outline search on a valid rectangle of a rows x cols picture. Throws on allocation
// failure (std::bad_alloc, cv::Exception).
ContourResult findWarmOutlines(const int16_t* values, int rows, int cols, const CropRectangle& rectangle);
ContourResult findWarmOutlines(const int32_t* values, int rows, int cols, const CropRectangle& rectangle);

} // namespace calorix::contour
