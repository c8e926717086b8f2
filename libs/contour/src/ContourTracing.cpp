/*
 * Turns the evolved front into a mask, closes its gaps and traces its outer edges. Tracing works
 * in crop coordinates; the shift to picture coordinates comes last.
 */
#include "ContourTracing.h"

#include <opencv2/imgproc.hpp>

namespace calorix::contour {

constexpr int kClosingSteps = 5;

cv::Mat1b frontMask(const cv::Mat1f& phi)
{
    cv::Mat1b mask;
    // Gives 255 where phi is zero or above and 0 elsewhere, so the front line itself counts as
    // inside.
    cv::compare(phi, 0.0, mask, cv::CMP_GE);
    return mask;
}

void closeMask(cv::Mat1b& mask)
{
    // The default border value of morphology is neutral, so the crop edge does not act as an object.
    cv::dilate(mask, mask, cv::Mat(), cv::Point(-1, -1), kClosingSteps);
    // Must use as many steps as the dilation, or the region would stay swollen or shrink.
    cv::erode(mask, mask, cv::Mat(), cv::Point(-1, -1), kClosingSteps);
}

std::vector<std::vector<cv::Point>> traceOuterContours(const cv::Mat1b& mask)
{
    std::vector<std::vector<cv::Point>> traced;
    // Holes are ignored, and each border pixel is stored, so a contour's size measures its length.
    cv::findContours(mask, traced, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    return traced;
}

std::vector<ContourPointList> keepLongContours(const std::vector<std::vector<cv::Point>>& traced, int offsetX,
                                               int offsetY)
{
    std::vector<ContourPointList> kept;
    for (const std::vector<cv::Point>& contour : traced) {
        if (contour.size() < kMinimumContourPoints)
            continue;
        ContourPointList moved;
        moved.reserve(contour.size());
        // With offsets 100 and 50, crop point (3, 4) becomes (103, 54).
        for (const cv::Point& point : contour)
            moved.push_back(ContourPoint{point.x + offsetX, point.y + offsetY});
        kept.push_back(std::move(moved));
    }
    return kept;
}

} // namespace calorix::contour
