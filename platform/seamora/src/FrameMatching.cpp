/*
 * Turns raw frames into comparable forms and works out how one frame lies in another. prepareFrame
 * must come first; matching only reads its output, so one prepared frame can serve several pairs.
 * matchFrames tries features and turns to phase correlation only when they give no accepted match.
 * Both routes use overlapCorrelation to measure how well the fine structure agrees once b is
 * warped into a. A pair that does not match comes back with kind None.
 */
#include "FrameMatching.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <array>
#include <cmath>

namespace calorix::seamora {

namespace {

constexpr double kRatioTest = 0.75;
constexpr double kRansacThresholdPixels = 3.0;
constexpr double kPi = 3.14159265358979323846;
// Subtracting the sigma 6 blur from the sigma 1 blur keeps structure a few pixels wide and
// suppresses both pixel noise and broad gradients.
constexpr double kDetailFineSigma = 1.0;
constexpr double kDetailCoarseSigma = 6.0;

bool isMatchable(const cv::Mat& frame)
{
    return frame.rows >= kMinimumMatchSide && frame.cols >= kMinimumMatchSide;
}

FrameMatch matchByFeatures(const PreparedFrame& a, const PreparedFrame& b, const MatchLimits& limits)
{
    FrameMatch match;
    if (a.descriptors.rows < 2 || b.descriptors.rows < 2)
        return match;
    // b is the query set and a the train set, so queryIdx indexes b's keypoints and trainIdx a's.
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    std::vector<std::vector<cv::DMatch>> candidates;
    matcher.knnMatch(b.descriptors, a.descriptors, candidates, 2);
    std::vector<cv::Point2f> pointsB;
    std::vector<cv::Point2f> pointsA;
    for (const std::vector<cv::DMatch>& pair : candidates) {
        // A match must clearly beat the runner-up: with a second-best distance of 40, the best has
        // to be below 30.
        if (pair.size() < 2 || pair[0].distance >= kRatioTest * pair[1].distance)
            continue;
        pointsB.push_back(b.keypoints[static_cast<size_t>(pair[0].queryIdx)].pt);
        pointsA.push_back(a.keypoints[static_cast<size_t>(pair[0].trainIdx)].pt);
    }
    if (static_cast<int>(pointsA.size()) < limits.minimumInliers)
        return match;
    std::vector<uchar> inlierMask;
    // Points of b go in first, so the result maps b onto a. The model allows only rotation,
    // uniform scale and translation.
    const cv::Mat transform =
        cv::estimateAffinePartial2D(pointsB, pointsA, inlierMask, cv::RANSAC, kRansacThresholdPixels, 2000, 0.99, 10);
    if (transform.empty())
        return match;
    const int inliers = cv::countNonZero(inlierMask);
    if (inliers < limits.minimumInliers)
        return match;
    const cv::Matx23d affine = transform;
    // The first column holds scale times cosine and scale times sine. For (0.99, 0.10) the scale
    // is about 0.995 and the rotation about 5.8 degrees, within the default limits.
    const double scale = std::hypot(affine(0, 0), affine(1, 0));
    const double rotationDegrees = std::atan2(affine(1, 0), affine(0, 0)) * 180.0 / kPi;
    // The range tests are negated so that a NaN is rejected too.
    if (!(scale >= limits.minimumScale && scale <= limits.maximumScale) ||
        !(std::abs(rotationDegrees) < limits.maximumRotationDegrees) || !std::isfinite(affine(0, 2)) ||
        !std::isfinite(affine(1, 2)))
        return match;
    // The inlier count decides acceptance here; the correlation is only recorded, for strength().
    overlapCorrelation(a, b, affine, match.correlation, match.overlapFraction);
    if (match.overlapFraction <= 0.0)
        return match;
    match.kind = MatchKind::Features;
    match.transform = affine;
    match.inliers = inliers;
    return match;
}

FrameMatch matchByPhaseCorrelation(const PreparedFrame& a, const PreparedFrame& b, const MatchLimits& limits)
{
    FrameMatch match;
    double response = 0.0;
    // How far b's content lies from a's: b(p) = a(p - shift), so b's pixels map into a by -shift.
    const cv::Point2d shift = cv::phaseCorrelate(a.windowed, b.windowed, cv::noArray(), &response);
    if (!(response >= limits.minimumPeakResponse) || !std::isfinite(shift.x) || !std::isfinite(shift.y))
        return match;
    // The correlation is circular: a shift of s and one of s +- the frame size look alike, so every
    // alias that still overlaps is tried on the real overlap.
    const double width = a.windowed.cols;
    const double height = a.windowed.rows;
    // With a width of 640 and shift.x of -500, the candidates are 500, -140 and 1140: the first
    // two overlap by 140 and 500 columns, the third not at all.
    const std::array<double, 3> xAliases{-shift.x, -shift.x - width, -shift.x + width};
    const std::array<double, 3> yAliases{-shift.y, -shift.y - height, -shift.y + height};
    for (double dx : xAliases) {
        for (double dy : yAliases) {
            if (std::abs(dx) >= width || std::abs(dy) >= height)
                continue;
            // The overlap follows from the shift alone, so hopeless aliases are dropped before the
            // costly warp.
            const double overlap = (width - std::abs(dx)) * (height - std::abs(dy)) / (width * height);
            if (overlap < limits.minimumOverlapFraction)
                continue;
            const cv::Matx23d translation(1, 0, dx, 0, 1, dy);
            double correlation = 0.0;
            double overlapFraction = 0.0;
            overlapCorrelation(a, b, translation, correlation, overlapFraction);
            // match.correlation starts at 0, so the first alias needs only the minimum and later
            // ones must also beat the best so far.
            if (correlation >= limits.minimumCorrelation && correlation > match.correlation) {
                match.kind = MatchKind::PhaseCorrelation;
                match.transform = translation;
                match.correlation = correlation;
                match.overlapFraction = overlapFraction;
            }
        }
    }
    return match;
}

} // namespace

PreparedFrame prepareFrame(const int16_t* values, int height, int width, const ValueStretch& stretch,
                           const cv::Mat& window)
{
    PreparedFrame frame;
    frame.stretched.create(height, width, CV_8U);
    for (int row = 0; row < height; ++row) {
        const int16_t* source = values + static_cast<size_t>(row) * static_cast<size_t>(width);
        uint8_t* target = frame.stretched.ptr<uint8_t>(row);
        for (int column = 0; column < width; ++column)
            target[column] = stretch.toByte(static_cast<float>(source[column]));
    }
    // Smaller frames keep only the stretched copy; matchFrames turns them away before the empty
    // members are used.
    if (isMatchable(frame.stretched)) {
        // Few full-size buffers, each written in place once its input is used: every fresh one
        // costs page faults that outweigh the arithmetic done in it.
        cv::Mat stretchedFloat;
        frame.stretched.convertTo(stretchedFloat, CV_32F);
        cv::GaussianBlur(stretchedFloat, frame.detail, cv::Size(), kDetailFineSigma);
        cv::Mat coarse;
        cv::GaussianBlur(stretchedFloat, coarse, cv::Size(), kDetailCoarseSigma);
        cv::subtract(frame.detail, coarse, frame.detail);
        coarse.release();
        // Windowed here once: phaseCorrelate applies a window it is given in place, to its inputs.
        cv::Mat ownWindow;
        if (window.empty())
            cv::createHanningWindow(ownWindow, stretchedFloat.size(), CV_32F);
        // This overwrites the unwindowed pixels, so both blurs must be done before it. A window
        // passed in has to be CV_32F and of the frame's size.
        cv::multiply(stretchedFloat, window.empty() ? ownWindow : window, stretchedFloat);
        frame.windowed = stretchedFloat;
        // A low corner threshold: thermal pictures are smooth and low in contrast.
        cv::Ptr<cv::ORB> orb = cv::ORB::create(1500, 1.2f, 8, 15, 0, 2, cv::ORB::HARRIS_SCORE, 15, 8);
        orb->detectAndCompute(frame.stretched, cv::noArray(), frame.keypoints, frame.descriptors);
    }
    return frame;
}

FrameMatch matchFrames(const PreparedFrame& a, const PreparedFrame& b, const MatchLimits& limits)
{
    // Checking a alone is enough, because b must have the same size.
    if (!isMatchable(a.stretched) || a.stretched.size() != b.stretched.size())
        return FrameMatch();
    FrameMatch match = matchByFeatures(a, b, limits);
    if (match.accepted())
        return match;
    return matchByPhaseCorrelation(a, b, limits);
}

void overlapCorrelation(const PreparedFrame& a, const PreparedFrame& b, const cv::Matx23d& transform,
                        double& correlation, double& overlapFraction)
{
    correlation = 0.0;
    overlapFraction = 0.0;
    const cv::Size size = a.detail.size();
    cv::Mat moved;
    cv::Mat coverage;
    // Replicated borders keep black from bleeding into b's edge pixels during interpolation; the
    // coverage mask below excludes what lies outside b.
    cv::warpAffine(b.detail, moved, transform, size, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    cv::warpAffine(cv::Mat(b.stretched.size(), CV_8U, cv::Scalar(255)), coverage, transform, size, cv::INTER_NEAREST,
                   cv::BORDER_CONSTANT, cv::Scalar(0));
    const int covered = cv::countNonZero(coverage);
    overlapFraction = static_cast<double>(covered) / (static_cast<double>(size.width) * size.height);
    // Below 256 covered pixels the correlation stays 0, though overlapFraction is already set.
    if (covered < kMinimumMatchSide * kMinimumMatchSide)
        return;
    cv::Scalar meanA;
    cv::Scalar deviationA;
    cv::Scalar meanB;
    cv::Scalar deviationB;
    cv::meanStdDev(a.detail, meanA, deviationA, coverage);
    cv::meanStdDev(moved, meanB, deviationB, coverage);
    // A flat overlap confirms nothing.
    if (deviationA[0] < 1e-3 || deviationB[0] < 1e-3)
        return;
    cv::Mat centredA;
    cv::Mat centredB;
    cv::subtract(a.detail, meanA, centredA);
    cv::subtract(moved, meanB, centredB);
    // Means, deviations and covariance all use the same mask, so a constant offset or positive
    // gain between the frames cancels out.
    const double covariance = cv::mean(centredA.mul(centredB), coverage)[0];
    correlation = covariance / (deviationA[0] * deviationB[0]);
}

} // namespace calorix::seamora
