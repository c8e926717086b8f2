/*
 * Chains the steps of the outline search for 16-bit and 32-bit values through one template. Each
 * step feeds the next: stretch, sharpened crop, front, mask, contours, and last the statistics,
 * which need the closed mask.
 */
#include "ContourPipeline.h"

#include "ContourTracing.h"
#include "CropPreparation.h"
#include "LevelSet.h"
#include "RegionStatistics.h"

namespace calorix::contour {

namespace pipeline {

template <typename Value> ContourResult run(const Value* values, int rows, int cols, const CropRectangle& rectangle)
{
    // The stretch is taken from the whole picture, not the crop. The product is formed in 64 bits,
    // since 50000 x 50000 would overflow an int.
    const GreyStretch stretch = greyStretch(values, static_cast<int64_t>(rows) * cols);
    const cv::Mat1b image = sharpenCrop(mapTo8Bit(values, cols, rectangle, stretch));

    cv::Mat1f phi = frontStart(rectangle.width(), rectangle.height());
    evolveFront(phi, image);
    cv::Mat1b mask = frontMask(phi);
    closeMask(mask);

    ContourResult result;
    result.contours = keepLongContours(traceOuterContours(mask), rectangle.x0, rectangle.y0);
    // One record is computed and copied per contour, which keeps both vectors equally long.
    if (!result.contours.empty())
        result.stats.assign(result.contours.size(), regionStatistics(values, cols, rectangle, mask));
    return result;
}

} // namespace pipeline

ContourResult findWarmOutlines(const int16_t* values, int rows, int cols, const CropRectangle& rectangle)
{
    return pipeline::run(values, rows, cols, rectangle);
}

ContourResult findWarmOutlines(const int32_t* values, int rows, int cols, const CropRectangle& rectangle)
{
    return pipeline::run(values, rows, cols, rectangle);
}

} // namespace calorix::contour
