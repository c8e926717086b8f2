#include "StitchPipeline.h"

#include "FrameMatching.h"
#include "ValueStretch.h"

#include "calorix/common/ParallelFor.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace calorix::seamora {

namespace {

cv::Matx33d toHomogeneous(const cv::Matx23d& affine)
{
    return cv::Matx33d(affine(0, 0), affine(0, 1), affine(0, 2), affine(1, 0), affine(1, 1), affine(1, 2), 0, 0, 1);
}

cv::Matx23d toAffine(const cv::Matx33d& matrix)
{
    return cv::Matx23d(matrix(0, 0), matrix(0, 1), matrix(0, 2), matrix(1, 0), matrix(1, 1), matrix(1, 2));
}

// Places every frame relative to frame 0, always along the strongest accepted match from a placed
// frame to an unplaced one (a maximum spanning tree). False when some frame matches none.
bool placeFrames(const std::vector<PreparedFrame>& frames, std::vector<cv::Matx33d>& toCanvas)
{
    const size_t count = frames.size();
    // matches[i * count + j], i < j: how frame j lies in frame i. The pairs are independent, so
    // they are matched side by side in OpenCV's thread pool.
    std::vector<FrameMatch> matches(count * count);
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j)
            pairs.emplace_back(i, j);
    calorix::parallelFor(cv::Range(0, static_cast<int>(pairs.size())), [&](const cv::Range& range) {
        for (int k = range.start; k < range.end; ++k) {
            const auto [i, j] = pairs[static_cast<size_t>(k)];
            matches[i * count + j] = matchFrames(frames[i], frames[j]);
        }
    });

    toCanvas.assign(count, cv::Matx33d::eye());
    std::vector<bool> placed(count, false);
    placed[0] = true;
    for (size_t round = 1; round < count; ++round) {
        double bestStrength = 0.0;
        size_t bestFrom = 0;
        size_t bestTo = 0;
        for (size_t from = 0; from < count; ++from) {
            if (!placed[from])
                continue;
            for (size_t to = 0; to < count; ++to) {
                if (placed[to])
                    continue;
                const FrameMatch& match = from < to ? matches[from * count + to] : matches[to * count + from];
                if (match.accepted() && match.strength() > bestStrength) {
                    bestStrength = match.strength();
                    bestFrom = from;
                    bestTo = to;
                }
            }
        }
        if (bestStrength <= 0.0)
            return false;
        const bool forward = bestFrom < bestTo;
        const FrameMatch& match = forward ? matches[bestFrom * count + bestTo] : matches[bestTo * count + bestFrom];
        const cv::Matx33d step = forward ? toHomogeneous(match.transform) : toHomogeneous(match.transform).inv();
        toCanvas[bestTo] = toCanvas[bestFrom] * step;
        placed[bestTo] = true;
    }
    return true;
}

struct Bounds {
    double minimumX = 0.0;
    double minimumY = 0.0;
    double maximumX = 0.0;
    double maximumY = 0.0;
};

// The box of a frame's corner pixel centres once placed.
Bounds placedBounds(const cv::Matx33d& transform, int height, int width)
{
    const std::array<cv::Vec3d, 4> corners{cv::Vec3d(0, 0, 1), cv::Vec3d(width - 1, 0, 1), cv::Vec3d(0, height - 1, 1),
                                           cv::Vec3d(width - 1, height - 1, 1)};
    Bounds bounds{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const cv::Vec3d& corner : corners) {
        const cv::Vec3d moved = transform * corner;
        bounds.minimumX = std::min(bounds.minimumX, moved[0]);
        bounds.minimumY = std::min(bounds.minimumY, moved[1]);
        bounds.maximumX = std::max(bounds.maximumX, moved[0]);
        bounds.maximumY = std::max(bounds.maximumY, moved[1]);
    }
    return bounds;
}

// The pixel a placed pixel centre falls in. Rounding, not the outward floor and ceiling: a frame
// placed a fraction of a pixel off must not grow the canvas by a column that it barely touches.
double nearestPixel(double value)
{
    return std::floor(value + 0.5);
}

// Buffers of the frames' warps onto the canvas, made once for all frames at the largest region:
// fresh full-size buffers cost more page faults than the work done in them.
struct WarpBuffers {
    WarpBuffers(cv::Size frameSize, cv::Size largestRegion)
        : values(frameSize, CV_32F), full(frameSize, CV_8U, cv::Scalar(255)), moved(largestRegion, CV_32F),
          coverage(largestRegion, CV_8U), padded(largestRegion + cv::Size(2, 2), CV_8U),
          distance(largestRegion + cv::Size(2, 2), CV_32F)
    {
    }
    cv::Mat values;
    cv::Mat full;
    cv::Mat moved;
    cv::Mat coverage;
    cv::Mat padded;
    cv::Mat distance;
};

// The canvas pixels a placed frame can reach: its corner pixel centres' box and a pixel of margin,
// since coverage by nearest neighbour reaches half a pixel past them. Empty when off the canvas.
cv::Rect reachedRegion(const cv::Matx33d& toCanvas, cv::Size frameSize, cv::Size canvas)
{
    const Bounds bounds = placedBounds(toCanvas, frameSize.height, frameSize.width);
    const int left = std::max(0, static_cast<int>(std::floor(bounds.minimumX)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(bounds.minimumY)) - 1);
    const int right = std::min(canvas.width - 1, static_cast<int>(std::ceil(bounds.maximumX)) + 1);
    const int bottom = std::min(canvas.height - 1, static_cast<int>(std::ceil(bounds.maximumY)) + 1);
    if (right < left || bottom < top)
        return cv::Rect();
    return cv::Rect(left, top, right - left + 1, bottom - top + 1);
}

// Adds one frame, moved onto the canvas, to the weighted sums. Its weight is each pixel's distance
// to the frame's edge, so seams fade out and every blended value is a convex combination.
void accumulateFrame(const int16_t* values, cv::Size frameSize, const cv::Matx33d& toCanvas, cv::Mat& weightedSum,
                     cv::Mat& weightSum, WarpBuffers& buffers)
{
    const cv::Rect region = reachedRegion(toCanvas, frameSize, weightSum.size());
    if (region.empty())
        return;
    const cv::Matx33d toRegion = cv::Matx33d(1, 0, -region.x, 0, 1, -region.y, 0, 0, 1) * toCanvas;
    const cv::Matx23d affine = toAffine(toRegion);

    // Values bilinearly with the edge repeated, so that pixels along the border mix only real
    // values; coverage by nearest neighbour decides which of them count. The outputs are views of
    // the shared buffers at exactly the region's size, so nothing is allocated.
    cv::Mat(frameSize, CV_16S, const_cast<int16_t*>(values)).convertTo(buffers.values, CV_32F);
    cv::Mat moved = buffers.moved(cv::Rect(cv::Point(), region.size()));
    cv::warpAffine(buffers.values, moved, affine, region.size(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    cv::Mat coverage = buffers.coverage(cv::Rect(cv::Point(), region.size()));
    cv::warpAffine(buffers.full, coverage, affine, region.size(), cv::INTER_NEAREST, cv::BORDER_CONSTANT,
                   cv::Scalar(0));
    // A zero border, so the region's own edge counts as the frame's edge. Isolated: coverage is a
    // view, and the buffer's pixels around it are no border.
    cv::Mat padded = buffers.padded(cv::Rect(cv::Point(), region.size() + cv::Size(2, 2)));
    cv::copyMakeBorder(coverage, padded, 1, 1, 1, 1, cv::BORDER_CONSTANT | cv::BORDER_ISOLATED, cv::Scalar(0));
    cv::Mat distance = buffers.distance(cv::Rect(cv::Point(), padded.size()));
    cv::distanceTransform(padded, distance, cv::DIST_L2, cv::DIST_MASK_3, CV_32F);
    const cv::Mat weight = distance(cv::Rect(1, 1, region.width, region.height));

    cv::Mat sumRegion = weightedSum(region);
    cv::Mat weightRegion = weightSum(region);
    for (int row = 0; row < region.height; ++row) {
        const float* value = moved.ptr<float>(row);
        const float* pixelWeight = weight.ptr<float>(row);
        float* sum = sumRegion.ptr<float>(row);
        float* total = weightRegion.ptr<float>(row);
        for (int column = 0; column < region.width; ++column) {
            if (pixelWeight[column] > 0.0f) {
                sum[column] += pixelWeight[column] * value[column];
                total[column] += pixelWeight[column];
            }
        }
    }
}

// The covered values' 1st to 99th percentile spread linearly over 1 .. 255; 0 stays uncovered.
void stretchCovered(StitchedFrame& stitched, const std::vector<bool>& covered, const ValueHistogram& coveredValues)
{
    const double low = coveredValues.percentile(0.01);
    const double high = coveredValues.percentile(0.99);
    stitched.y8.assign(stitched.y16.size(), 0);
    for (size_t i = 0; i < stitched.y16.size(); ++i) {
        if (!covered[i])
            continue;
        const double value = stitched.y16[i];
        uint8_t level = 128; // a flat picture: mid grey
        if (high > low)
            level = static_cast<uint8_t>(std::lround(1.0 + std::clamp((value - low) / (high - low), 0.0, 1.0) * 254.0));
        else if (value < low)
            level = 1;
        else if (value > high)
            level = 255;
        stitched.y8[i] = level;
    }
}

} // namespace

StitchStatus stitchFrames(const std::vector<const int16_t*>& frames, int height, int width, int maximumSide,
                          StitchedFrame& stitched, std::vector<Placement>* placements)
{
    const size_t pixelCount = static_cast<size_t>(height) * static_cast<size_t>(width);
    ValueHistogram inputValues;
    for (const int16_t* frame : frames)
        inputValues.add(frame, pixelCount);
    const ValueStretch stretch = ValueStretch::fromPercentiles(inputValues);
    const float inputMinimum = inputValues.minimum();
    const float inputMaximum = inputValues.maximum();

    // The frames are prepared side by side in OpenCV's thread pool, all under one window (frames
    // too small to match get none).
    std::vector<PreparedFrame> prepared(frames.size());
    {
        cv::Mat window;
        if (width >= kMinimumMatchSide && height >= kMinimumMatchSide)
            cv::createHanningWindow(window, cv::Size(width, height), CV_32F);
        calorix::parallelFor(cv::Range(0, static_cast<int>(frames.size())), [&](const cv::Range& range) {
            for (int i = range.start; i < range.end; ++i)
                prepared[static_cast<size_t>(i)] =
                    prepareFrame(frames[static_cast<size_t>(i)], height, width, stretch, window);
        });
    }

    std::vector<cv::Matx33d> toCanvas;
    if (!placeFrames(prepared, toCanvas))
        return StitchStatus::Unplaced;

    Bounds canvas{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const cv::Matx33d& transform : toCanvas) {
        const Bounds bounds = placedBounds(transform, height, width);
        canvas.minimumX = std::min(canvas.minimumX, bounds.minimumX);
        canvas.minimumY = std::min(canvas.minimumY, bounds.minimumY);
        canvas.maximumX = std::max(canvas.maximumX, bounds.maximumX);
        canvas.maximumY = std::max(canvas.maximumY, bounds.maximumY);
    }
    if (!std::isfinite(canvas.minimumX) || !std::isfinite(canvas.minimumY) || !std::isfinite(canvas.maximumX) ||
        !std::isfinite(canvas.maximumY))
        return StitchStatus::Unplaced;
    const double originX = nearestPixel(canvas.minimumX);
    const double originY = nearestPixel(canvas.minimumY);
    const double canvasWidth = nearestPixel(canvas.maximumX) - originX + 1.0;
    const double canvasHeight = nearestPixel(canvas.maximumY) - originY + 1.0;
    if (canvasWidth > maximumSide || canvasHeight > maximumSide)
        return StitchStatus::TooLarge;

    const cv::Matx33d toOrigin(1, 0, -originX, 0, 1, -originY, 0, 0, 1);
    for (cv::Matx33d& transform : toCanvas)
        transform = toOrigin * transform;

    prepared.clear();
    cv::Mat weightedSum(static_cast<int>(canvasHeight), static_cast<int>(canvasWidth), CV_32F, cv::Scalar(0));
    cv::Mat weightSum(weightedSum.size(), CV_32F, cv::Scalar(0));
    const cv::Size frameSize(width, height);
    cv::Size largestRegion;
    for (const cv::Matx33d& transform : toCanvas) {
        const cv::Size region = reachedRegion(transform, frameSize, weightSum.size()).size();
        largestRegion =
            cv::Size(std::max(largestRegion.width, region.width), std::max(largestRegion.height, region.height));
    }
    WarpBuffers buffers(frameSize, largestRegion);
    for (size_t i = 0; i < frames.size(); ++i)
        accumulateFrame(frames[i], frameSize, toCanvas[i], weightedSum, weightSum, buffers);

    StitchedFrame result;
    result.height = weightedSum.rows;
    result.width = weightedSum.cols;
    result.y16.assign(static_cast<size_t>(result.height) * static_cast<size_t>(result.width), 0);
    std::vector<bool> covered(result.y16.size(), false);
    // The input's histogram is done with: its counts, already in memory, serve again.
    ValueHistogram& coveredValues = inputValues;
    coveredValues.clear();
    for (int row = 0; row < result.height; ++row) {
        const float* sum = weightedSum.ptr<float>(row);
        const float* total = weightSum.ptr<float>(row);
        for (int column = 0; column < result.width; ++column) {
            if (!(total[column] > 0.0f))
                continue;
            // Rounding in the sums must not carry a value past what the frames hold.
            const float value = std::clamp(sum[column] / total[column], inputMinimum, inputMaximum);
            const size_t index = static_cast<size_t>(row) * static_cast<size_t>(result.width) + column;
            result.y16[index] = static_cast<int16_t>(std::lround(value));
            covered[index] = true;
            coveredValues.add(result.y16[index]);
        }
    }
    stretchCovered(result, covered, coveredValues);

    if (placements != nullptr) {
        placements->clear();
        for (const cv::Matx33d& transform : toCanvas) {
            Placement placement;
            for (int i = 0; i < 6; ++i)
                placement.coefficients[i] = transform(i / 3, i % 3);
            placements->push_back(placement);
        }
    }
    stitched = std::move(result);
    return StitchStatus::Ok;
}

} // namespace calorix::seamora
