/*
 * Times the stitching of overlapping 640 x 480 frames by Y16Seamora against the same task written
 * directly with OpenCV, then times Y8ImageCut on a stitched picture. Both stitchers get their
 * frames from gridShots with the same grid arguments, so their times and the reported canvas
 * widths can be compared. The direct version runs from a common grey stretch through features and
 * pairwise transforms to placement and blending, and gives back empty pictures when the frames do
 * not all connect.
 */
#include "Seamora.h"

#include "calorix/testsupport/SyntheticField.h"

#include <benchmark/benchmark.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Frames of 640 x 480 cut from one field on a grid of `columns` x `rows` with 40 % overlap, as a
// user shoots a wall in rows.
std::vector<std::vector<int16_t>> gridShots(int columns, int rows)
{
    // Steps of 384 and 288 pixels leave neighbours sharing 256 columns or 192 rows. A 3 x 1 grid
    // needs a field of 640 + 2 * 384 = 1408 by 480, a 3 x 3 grid one of 1408 by 1056.
    constexpr int kStepX = kWidth * 6 / 10;
    constexpr int kStepY = kHeight * 6 / 10;
    const int fieldWidth = kWidth + (columns - 1) * kStepX;
    const int fieldHeight = kHeight + (rows - 1) * kStepY;
    const std::vector<int16_t> field = calorix::testsupport::syntheticField(fieldWidth, fieldHeight, 1800, 4200);
    std::vector<std::vector<int16_t>> frames;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            frames.push_back(
                calorix::testsupport::cutWindow(field, fieldWidth, column * kStepX, row * kStepY, kWidth, kHeight));
    return frames;
}

// Arguments: columns, rows of the grid. Goal for 3 x 1: within 1.3 times DirectOpenCvStitch/3/1.
void StitchFrames(benchmark::State& state)
{
    std::vector<std::vector<int16_t>> frames =
        gridShots(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The pointers refer to the buffers inside frames, which therefore has to outlive them and
    // must not be resized.
    std::vector<int16_t*> pointers;
    for (std::vector<int16_t>& frame : frames)
        pointers.push_back(frame.data());
    int result = 0;
    int width = 0;
    for (auto _ : state) {
        // Made anew in each iteration, so allocating and freeing the result is part of the
        // measured time.
        SpliceResult stitched{};
        result = Y16Seamora(pointers, &stitched, kHeight, kWidth);
        width = stitched.width;
        benchmark::DoNotOptimize(stitched.y16.data());
    }
    if (result != SEAMORA_OK)
        state.SkipWithError("stitching failed");
    state.counters["width"] = width;
}
BENCHMARK(StitchFrames)->Args({3, 1})->Args({3, 3})->Unit(benchmark::kMillisecond)->UseRealTime();

// The library's steps written straight with OpenCV, as the measure of what they cost: one 8-bit
// stretch for all frames (1st to 99th percentile), ORB features, brute-force Hamming matching
// with the ratio test and a RANSAC similarity for every pair, placement along the pairs with the
// most inliers, bilinear warps onto the canvas and feather weights from the distance to each
// frame's edge. What the library adds is left out: the check of every match by the correlation of
// band-passed overlaps, and phase correlation for pairs without enough features.
struct DirectStitch {
    cv::Mat values;
    cv::Mat y8;
};

// Expects at least one frame, each of kWidth * kHeight values. Frame 0 sets the canvas's
// orientation and scale. If some frame has no usable link to the placed ones, both pictures come
// back empty, which the caller sees as a width of 0.
DirectStitch directOpenCvStitch(const std::vector<std::vector<int16_t>>& frames)
{
    const int count = static_cast<int>(frames.size());
    std::vector<cv::Mat> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        cv::Mat(kHeight, kWidth, CV_16S, const_cast<int16_t*>(frames[static_cast<size_t>(i)].data()))
            .convertTo(values[static_cast<size_t>(i)], CV_32F);

    // Percentiles of all values from one histogram over the 16-bit range.
    const auto percentiles = [](const std::vector<cv::Mat>& images, const cv::Mat& mask, float& low, float& high) {
        const int channels[] = {0};
        const int bins[] = {65536};
        // The upper bound is exclusive, so 32767 still counts. Each bin is one unit wide, hence
        // value = bin - 32768.
        const float range[] = {-32768.0f, 32768.0f};
        const float* ranges[] = {range};
        cv::Mat histogram;
        // The last argument, accumulate, is false for the first image and true afterwards, so the
        // counts of all images add up.
        for (const cv::Mat& image : images)
            cv::calcHist(&image, 1, channels, mask, histogram, 1, bins, ranges, true, !histogram.empty());
        const double total = cv::sum(histogram)[0];
        double seen = 0.0;
        low = high = 0.0f;
        bool isLowSet = false;
        // Walks up the cumulative count. Three frames hold 921600 values, so low is the bin of the
        // 9216th smallest value and high that of the 912384th.
        for (int bin = 0; bin < 65536; ++bin) {
            seen += histogram.at<float>(bin);
            if (!isLowSet && seen > std::floor(0.01 * (total - 1))) {
                low = static_cast<float>(bin - 32768);
                isLowSet = true;
            }
            if (seen > std::floor(0.99 * (total - 1))) {
                high = static_cast<float>(bin - 32768);
                break;
            }
        }
    };
    float low = 0.0f;
    float high = 0.0f;
    percentiles(values, cv::Mat(), low, high);
    // The floor of 1 avoids a division by zero on a flat scene. One stretch for all frames gives
    // the same value the same grey in each, which keeps descriptors comparable.
    const double scale = 255.0 / std::max(high - low, 1.0f);

    // Up to 1500 features per frame. The patch and edge margin of 15 pixels, below OpenCV's
    // default of 31, let features lie nearer the borders, and the lower FAST threshold of 8 admits
    // weaker corners.
    cv::Ptr<cv::ORB> orb = cv::ORB::create(1500, 1.2f, 8, 15, 0, 2, cv::ORB::HARRIS_SCORE, 15, 8);
    std::vector<std::vector<cv::KeyPoint>> keypoints(static_cast<size_t>(count));
    std::vector<cv::Mat> descriptors(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        cv::Mat stretched;
        values[static_cast<size_t>(i)].convertTo(stretched, CV_8U, scale, -low * scale);
        orb->detectAndCompute(stretched, cv::noArray(), keypoints[static_cast<size_t>(i)],
                              descriptors[static_cast<size_t>(i)]);
    }

    // transforms[i * count + j], i < j: frame j into frame i; inliers the strength.
    std::vector<cv::Matx33d> transforms(static_cast<size_t>(count * count), cv::Matx33d::eye());
    std::vector<int> inliers(static_cast<size_t>(count * count), 0);
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            std::vector<std::vector<cv::DMatch>> candidates;
            // Frame j is the query and frame i the train side, so queryIdx belongs to j and
            // trainIdx to i. Two neighbours are fetched for the ratio test.
            matcher.knnMatch(descriptors[static_cast<size_t>(j)], descriptors[static_cast<size_t>(i)], candidates, 2);
            std::vector<cv::Point2f> into;
            std::vector<cv::Point2f> from;
            for (const std::vector<cv::DMatch>& pair : candidates) {
                // Keeps only clear winners: distances 30 and 50 pass, as 30 < 37.5, while 40 and
                // 50 do not.
                if (pair.size() < 2 || pair[0].distance >= 0.75 * pair[1].distance)
                    continue;
                from.push_back(keypoints[static_cast<size_t>(j)][static_cast<size_t>(pair[0].queryIdx)].pt);
                into.push_back(keypoints[static_cast<size_t>(i)][static_cast<size_t>(pair[0].trainIdx)].pt);
            }
            // A pair skipped here or below keeps strength 0 and is never used for placement.
            if (from.size() < 12)
                continue;
            std::vector<uchar> mask;
            // Fits rotation, uniform scale and shift from j to i, counting matches within 3 pixels
            // as inliers.
            const cv::Mat affine = cv::estimateAffinePartial2D(from, into, mask, cv::RANSAC, 3.0, 2000, 0.99, 10);
            if (affine.empty())
                continue;
            const cv::Matx23d a = affine;
            // The added row 0 0 1 makes the transform square, so that it can be chained and
            // inverted.
            transforms[static_cast<size_t>(i * count + j)] =
                cv::Matx33d(a(0, 0), a(0, 1), a(0, 2), a(1, 0), a(1, 1), a(1, 2), 0, 0, 1);
            inliers[static_cast<size_t>(i * count + j)] = cv::countNonZero(mask);
        }
    }
    std::vector<cv::Matx33d> toCanvas(static_cast<size_t>(count), cv::Matx33d::eye());
    std::vector<bool> placed(static_cast<size_t>(count), false);
    placed[0] = true;
    // Each round places one more frame, over the strongest link between a placed and an unplaced
    // one, so every frame reaches frame 0 through the best links available.
    for (int round = 1; round < count; ++round) {
        int best = 0;
        int bestFrom = 0;
        int bestTo = 0;
        for (int from = 0; from < count; ++from)
            for (int to = 0; to < count; ++to)
                if (placed[static_cast<size_t>(from)] && !placed[static_cast<size_t>(to)]) {
                    // Only slots with the smaller index first are filled: with 3 frames, the link
                    // from 2 to 1 is read at 1 * 3 + 2 = 5.
                    const int strength = inliers[static_cast<size_t>(std::min(from, to) * count + std::max(from, to))];
                    if (strength > best) {
                        best = strength;
                        bestFrom = from;
                        bestTo = to;
                    }
                }
        if (best == 0)
            return {};
        const cv::Matx33d& step =
            transforms[static_cast<size_t>(std::min(bestFrom, bestTo) * count + std::max(bestFrom, bestTo))];
        // The stored step leads from the higher index to the lower. Placing 1 from 0 uses it as it
        // is; placing 1 from 2 needs the inverse.
        toCanvas[static_cast<size_t>(bestTo)] =
            toCanvas[static_cast<size_t>(bestFrom)] * (bestFrom < bestTo ? step : step.inv());
        placed[static_cast<size_t>(bestTo)] = true;
    }

    std::vector<cv::Point2d> corners;
    for (const cv::Matx33d& transform : toCanvas)
        for (const cv::Vec3d& corner : {cv::Vec3d(0, 0, 1), cv::Vec3d(kWidth - 1, 0, 1), cv::Vec3d(0, kHeight - 1, 1),
                                        cv::Vec3d(kWidth - 1, kHeight - 1, 1)}) {
            const cv::Vec3d moved = transform * corner;
            corners.emplace_back(moved[0], moved[1]);
        }
    double minimumX = HUGE_VAL;
    double minimumY = HUGE_VAL;
    double maximumX = -HUGE_VAL;
    double maximumY = -HUGE_VAL;
    for (const cv::Point2d& corner : corners) {
        minimumX = std::min(minimumX, corner.x);
        minimumY = std::min(minimumY, corner.y);
        maximumX = std::max(maximumX, corner.x);
        maximumY = std::max(maximumY, corner.y);
    }
    // Rounds to the nearest whole pixel. Corners are pixel positions, so the size needs the + 1:
    // from 0 to 1407 makes 1408 columns.
    const double originX = std::floor(minimumX + 0.5);
    const double originY = std::floor(minimumY + 0.5);
    const cv::Size canvas(static_cast<int>(std::floor(maximumX + 0.5) - originX + 1),
                          static_cast<int>(std::floor(maximumY + 0.5) - originY + 1));
    cv::Mat weightedSum(canvas, CV_32F, cv::Scalar(0));
    cv::Mat weightSum(canvas, CV_32F, cv::Scalar(0));
    const cv::Mat full(kHeight, kWidth, CV_8U, cv::Scalar(255));
    for (int i = 0; i < count; ++i) {
        // The shift is applied after the frame's own transform and moves the canvas's top left
        // corner to 0, 0.
        const cv::Matx33d transform =
            cv::Matx33d(1, 0, -originX, 0, 1, -originY, 0, 0, 1) * toCanvas[static_cast<size_t>(i)];
        const cv::Matx23d affine(transform(0, 0), transform(0, 1), transform(0, 2), transform(1, 0), transform(1, 1),
                                 transform(1, 2));
        cv::Mat moved;
        cv::Mat coverage;
        // Replicated borders keep the interpolation at a frame's edge from mixing in black. The
        // mask is warped with nearest neighbour instead, so it stays strictly 0 or 255.
        cv::warpAffine(values[static_cast<size_t>(i)], moved, affine, canvas, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        cv::warpAffine(full, coverage, affine, canvas, cv::INTER_NEAREST, cv::BORDER_CONSTANT, cv::Scalar(0));
        cv::Mat padded;
        // Distances are measured to the nearest zero pixel. The one-pixel frame of zeros supplies
        // them where a picture reaches the canvas edge; the Rect below cuts it off again.
        cv::copyMakeBorder(coverage, padded, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
        cv::Mat distance;
        cv::distanceTransform(padded, distance, cv::DIST_L2, cv::DIST_MASK_3, CV_32F);
        const cv::Mat weight = distance(cv::Rect(1, 1, canvas.width, canvas.height));
        // Sums value times weight, and the weights, where the frame covers. Values 3000 at weight
        // 10 and 3100 at weight 30 blend to 123000 / 40 = 3075.
        cv::accumulateProduct(moved, weight, weightedSum, coverage);
        cv::accumulate(weight, weightSum, coverage);
    }
    DirectStitch stitched;
    const cv::Mat covered = weightSum > 0;
    cv::Mat blended;
    cv::divide(weightedSum, weightSum, blended);
    // Where no frame reaches, the quotient was 0 by 0, so it is overwritten before the conversion
    // to 16 bits.
    blended.setTo(0, ~covered);
    blended.convertTo(stitched.values, CV_16S);
    // Masked, so that the zeros outside the frames do not pull the low percentile down.
    percentiles({blended}, covered, low, high);
    const double span = std::max(high - low, 1.0f);
    // Maps low to 1 and high to 255: with 2000 and 4000, a value of 3000 becomes 128. Values
    // beyond the percentiles saturate.
    stitched.values.convertTo(stitched.y8, CV_8U, 254.0 / span, 1.0 - low * 254.0 / span);
    stitched.y8.setTo(0, ~covered);
    return stitched;
}

void DirectOpenCvStitch(benchmark::State& state)
{
    const std::vector<std::vector<int16_t>> frames =
        gridShots(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int width = 0;
    for (auto _ : state) {
        const DirectStitch stitched = directOpenCvStitch(frames);
        width = stitched.values.cols;
        benchmark::DoNotOptimize(stitched.values.data);
    }
    if (width == 0)
        state.SkipWithError("stitching failed");
    state.counters["width"] = width;
}
BENCHMARK(DirectOpenCvStitch)->Args({3, 1})->Args({3, 3})->Unit(benchmark::kMillisecond)->UseRealTime();

void CutStitchedPicture(benchmark::State& state)
{
    std::vector<std::vector<int16_t>> frames = gridShots(3, 3);
    std::vector<int16_t*> pointers;
    for (std::vector<int16_t>& frame : frames)
        pointers.push_back(frame.data());
    SpliceResult stitched{};
    // Stitched once, before the loop, so that only the cutting is timed.
    if (Y16Seamora(pointers, &stitched, kHeight, kWidth) != SEAMORA_OK) {
        state.SkipWithError("stitching failed");
        return;
    }
    for (auto _ : state) {
        CutRect rect{};
        Y8ImageCut(stitched.y8.data(), &rect, stitched.height, stitched.width);
        benchmark::DoNotOptimize(rect);
    }
}
BENCHMARK(CutStitchedPicture)->Unit(benchmark::kMillisecond);

} // namespace
