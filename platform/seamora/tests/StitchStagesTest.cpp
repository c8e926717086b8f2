/*
 * Tests the stages below the public calls one at a time: the histogram with its stretch, the
 * matching of two frames, and the stitching with its placements. The matching tests cut both
 * frames from a generated field at a known shift and turn, prepare them under one shared stretch,
 * and check that the transform found leads from b back into a. The last test checks placements
 * against the offsets the frames were cut at.
 */
#include "FrameMatching.h"
#include "StitchPipeline.h"
#include "ValueStretch.h"

#include "calorix/testsupport/SyntheticField.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace calorix::seamora;
using calorix::testsupport::cutWindow;
using calorix::testsupport::syntheticField;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

TEST(ValueHistogramTest, GivesExactPercentiles)
{
    ValueHistogram histogram;
    // An empty histogram answers 0.
    EXPECT_EQ(histogram.percentile(0.5), 0);
    std::vector<int16_t> values;
    // A hundred values from -5000 to 4900 in steps of 100. The two extremes added below also reach
    // the first and last bins.
    for (int i = -50; i < 50; ++i)
        values.push_back(static_cast<int16_t>(i * 100));
    values.push_back(INT16_MIN);
    values.push_back(INT16_MAX);
    histogram.add(values.data(), values.size());
    EXPECT_EQ(histogram.minimum(), INT16_MIN);
    EXPECT_EQ(histogram.maximum(), INT16_MAX);
    // 102 values: rank floor(0.01 x 101) = 1 is -5000, rank floor(0.99 x 101) = 99 is 4800.
    EXPECT_EQ(histogram.percentile(0.01), -5000);
    EXPECT_EQ(histogram.percentile(0.99), 4800);
    const ValueStretch stretch = ValueStretch::fromPercentiles(histogram);
    EXPECT_EQ(stretch.toByte(-6000.0f), 0);
    EXPECT_EQ(stretch.toByte(-5000.0f), 0);
    EXPECT_EQ(stretch.toByte(4800.0f), 255);
    // NaN fails every comparison, so it needs an answer of its own before the cast to a byte.
    EXPECT_EQ(stretch.toByte(std::nanf("")), 0);
}

struct PreparedPair {
    PreparedFrame a;
    PreparedFrame b;
};

// Frame a at the field's corner, b moved by (dx, dy) and turned by `degrees` about its centre.
PreparedPair preparePair(int dx, int dy, double degrees = 0.0, uint32_t seedOfB = 0)
{
    // The room around a that b may move in: dx and dy must stay within -200 .. 200, or the cut
    // leaves the field.
    const int margin = 200;
    const int fieldWidth = kWidth + 2 * margin;
    const int fieldHeight = kHeight + 2 * margin;
    // Built once and shared by all calls, so every a is the same picture.
    static const std::vector<int16_t> field = syntheticField(fieldWidth, fieldHeight, 1000, 3000, 5);
    std::vector<int16_t> a = cutWindow(field, fieldWidth, margin, margin, kWidth, kHeight);
    std::vector<int16_t> b;
    if (seedOfB != 0) {
        b = cutWindow(syntheticField(fieldWidth, fieldHeight, 1000, 3000, seedOfB), fieldWidth, margin, margin, kWidth,
                      kHeight);
    } else {
        cv::Mat source(fieldHeight, fieldWidth, CV_16S, const_cast<int16_t*>(field.data()));
        cv::Mat turned;
        // The turn is about b's own centre, so dx and dy remain the shift of that centre.
        const cv::Point2f centre(margin + dx + kWidth / 2.0f, margin + dy + kHeight / 2.0f);
        cv::warpAffine(source, turned, cv::getRotationMatrix2D(centre, degrees, 1.0), source.size());
        // b needs its full size before the copy: copyTo then finds a target of matching size and
        // type and writes straight into b's storage.
        b.resize(static_cast<size_t>(kWidth) * kHeight);
        cv::Mat(turned, cv::Rect(margin + dx, margin + dy, kWidth, kHeight))
            .copyTo(cv::Mat(kHeight, kWidth, CV_16S, b.data()));
    }
    // Both frames go into one histogram, so equal values become equal bytes in a and b.
    ValueHistogram histogram;
    histogram.add(a.data(), a.size());
    histogram.add(b.data(), b.size());
    const ValueStretch stretch = ValueStretch::fromPercentiles(histogram);
    return PreparedPair{prepareFrame(a.data(), kHeight, kWidth, stretch),
                        prepareFrame(b.data(), kHeight, kWidth, stretch)};
}

TEST(FrameMatchingTest, PhaseCorrelationFindsShiftsBeyondHalfTheFrame)
{
    MatchLimits phaseOnly;
    // More inliers than any match can have, which rules features out and leaves the phase
    // correlation to answer.
    phaseOnly.minimumInliers = 1 << 30;
    // In a frame 320 wide a shift of 192 looks the same as 192 - 320 = -128, and in one 240 high
    // -150 looks the same as 90. The matcher has to pick the right one of these.
    struct Case {
        int dx;
        int dy;
    };
    // The correlation is circular: shifts past half the frame come back as their aliases.
    for (const Case& testCase : std::vector<Case>{{192, 0}, {160, 100}, {-100, -150}, {30, 20}, {0, -150}}) {
        SCOPED_TRACE(std::to_string(testCase.dx) + ", " + std::to_string(testCase.dy));
        const PreparedPair pair = preparePair(testCase.dx, testCase.dy);
        const FrameMatch match = matchFrames(pair.a, pair.b, phaseOnly);
        ASSERT_EQ(match.kind, MatchKind::PhaseCorrelation);
        EXPECT_NEAR(match.transform(0, 2), testCase.dx, 1.0);
        EXPECT_NEAR(match.transform(1, 2), testCase.dy, 1.0);
        EXPECT_GE(match.correlation, 0.5);
    }
}

TEST(FrameMatchingTest, FeaturesFollowSmallTurns)
{
    const PreparedPair pair = preparePair(120, 40, 4.0);
    const FrameMatch match = matchFrames(pair.a, pair.b);
    ASSERT_EQ(match.kind, MatchKind::Features);
    EXPECT_GE(match.inliers, 12);
    // b shows the scene turned by the matrix of getRotationMatrix2D; mapping b back into a undoes it.
    EXPECT_NEAR(std::atan2(match.transform(1, 0), match.transform(0, 0)) * 180.0 / 3.14159265358979, 4.0, 0.5);
    // The length of the first column is the scale, which a pure turn leaves at 1.
    EXPECT_NEAR(std::hypot(match.transform(0, 0), match.transform(1, 0)), 1.0, 0.01);
}

TEST(FrameMatchingTest, UnrelatedOrFlatFramesDoNotMatch)
{
    const PreparedPair unrelated = preparePair(0, 0, 0.0, 77);
    EXPECT_FALSE(matchFrames(unrelated.a, unrelated.b).accepted());

    // With one value throughout, both percentiles are 2500 and the stretch falls back to a range
    // of 1. Even matched with itself such a frame must be turned down, as it has nothing to tell
    // one shift from another.
    const std::vector<int16_t> flat(static_cast<size_t>(kWidth) * kHeight, 2500);
    ValueHistogram histogram;
    histogram.add(flat.data(), flat.size());
    const ValueStretch stretch = ValueStretch::fromPercentiles(histogram);
    const PreparedFrame flatFrame = prepareFrame(flat.data(), kHeight, kWidth, stretch);
    EXPECT_FALSE(matchFrames(flatFrame, flatFrame).accepted());
}

TEST(StitchPipelineTest, PlacesFramesRelativeToFrameZeroWhateverTheOrder)
{
    // Frame 0 is the middle one of three in a row.
    const int fieldWidth = 704;
    const std::vector<int16_t> field = syntheticField(fieldWidth, kHeight, 500, 2500, 9);
    // Frames 1 and 2 do not overlap: one starts at column 384, the other ends at 319. Both can
    // only be placed through frame 0.
    const std::vector<int> offsets{192, 384, 0};
    std::vector<std::vector<int16_t>> frames;
    std::vector<const int16_t*> pointers;
    for (int offset : offsets)
        frames.push_back(cutWindow(field, fieldWidth, offset, 0, kWidth, kHeight));
    for (const std::vector<int16_t>& frame : frames)
        pointers.push_back(frame.data());
    StitchedFrame stitched;
    std::vector<Placement> placements;
    ASSERT_EQ(stitchFrames(pointers, kHeight, kWidth, 8192, stitched, &placements), StitchStatus::Ok);
    // Relative to frame 0 the canvas runs from -192 to 511, which makes 704 columns.
    EXPECT_EQ(stitched.width, fieldWidth);
    EXPECT_EQ(stitched.height, kHeight);
    ASSERT_EQ(placements.size(), 3u);
    // Moving the canvas origin to the leftmost frame adds 192 to each x, so the placements equal
    // the offsets in the field.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(placements[i].coefficients[0], 1.0, 0.01);
        EXPECT_NEAR(placements[i].coefficients[2], offsets[i], 0.5);
        EXPECT_NEAR(placements[i].coefficients[5], 0.0, 0.5);
    }
}

} // namespace
