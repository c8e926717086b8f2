#pragma once

#include "ValueStretch.h"

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include <cstdint>
#include <vector>

namespace calorix::seamora {

// One input frame in the forms matching needs: an 8-bit copy on the stretch all frames share, and
// that copy's ORB features.
struct PreparedFrame {
    cv::Mat stretched; // CV_8U, common stretch
    cv::Mat detail;    // CV_32F, the stretched copy band-passed: what overlaps are compared by
    cv::Mat windowed;  // CV_32F, the stretched copy under a Hanning window, for phase correlation
    std::vector<cv::KeyPoint> keypoints;
    cv::Mat descriptors;
};

enum class MatchKind { None, Features, PhaseCorrelation };

// How frame b lies in frame a: `transform` maps pixel coordinates of b onto those of a.
struct FrameMatch {
    MatchKind kind = MatchKind::None;
    cv::Matx23d transform = cv::Matx23d(1, 0, 0, 0, 1, 0);
    double correlation = 0.0;     // normalised correlation of the overlap, -1 .. 1
    double overlapFraction = 0.0; // share of frame a that b covers
    int inliers = 0;              // feature matches that agree with the transform

    bool accepted() const { return kind != MatchKind::None; }
    // Placement follows the strongest matches first: a good correlation over a large overlap.
    double strength() const { return accepted() ? correlation * overlapFraction : 0.0; }
};

// Acceptance limits of a match.
struct MatchLimits {
    int minimumInliers = 12;
    double minimumScale = 0.9;
    double maximumScale = 1.1;
    double maximumRotationDegrees = 10.0;
    double minimumPeakResponse = 0.03;
    double minimumOverlapFraction = 0.10;
    double minimumCorrelation = 0.5;
};

// Frames smaller than this a side are not matched: too little content to place them by.
constexpr int kMinimumMatchSide = 16;

// window: the Hanning window of the frames' size, which all frames of a stitch share; made here
// when empty.
PreparedFrame prepareFrame(const int16_t* values, int height, int width, const ValueStretch& stretch,
                           const cv::Mat& window = cv::Mat());

// Matches b against a: by features when enough agree on a near-rigid transform, else by phase
// correlation of the whole frames. Both frames have the same size.
FrameMatch matchFrames(const PreparedFrame& a, const PreparedFrame& b, const MatchLimits& limits = MatchLimits());

// The normalised correlation of a's and b's detail where b, moved into a by `transform`, overlaps
// a, and the share of a it covers. Detail, not values: smooth warm and cold areas correlate at
// many wrong places, their fine structure only at the right one.
void overlapCorrelation(const PreparedFrame& a, const PreparedFrame& b, const cv::Matx23d& transform,
                        double& correlation, double& overlapFraction);

} // namespace calorix::seamora
