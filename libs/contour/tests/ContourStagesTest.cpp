/*
 * Checks the stages of the contour pipeline one at a time, in the order in which data passes
 * through them: grey stretch, sharpening, level set, mask tracing and region statistics, with the
 * conversion from degrees at the end. Small inputs with expected values worked out by hand make a
 * changed rounding, weight or border rule show up in the stage that owns it. The level set is also
 * run against a plain reference written here, and must match it bit for bit in each instruction
 * version the machine offers.
 */
#include "ContourTracing.h"
#include "CropPreparation.h"
#include "LevelSet.h"
#include "RegionStatistics.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace calorix::contour {
namespace {

// A width x height picture of `background` with a disk of `disk` around (centreX, centreY).
std::vector<int16_t> diskPicture(int width, int height, int centreX, int centreY, int radius, int16_t background,
                                 int16_t disk)
{
    std::vector<int16_t> values(static_cast<size_t>(width) * height, background);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY) <= radius * radius)
                values[static_cast<size_t>(y) * width + x] = disk;
    return values;
}

TEST(ContourStretch, OffsetKeepsSixteenBitsAndLongInputIsInTenths)
{
    // The 16-bit form adds 8192 modulo 65536: -8192 maps to 0, and one less wraps round to 65535.
    EXPECT_EQ(offsetValue(static_cast<int16_t>(2500)), 10692);
    EXPECT_EQ(offsetValue(static_cast<int16_t>(-8192)), 0);
    EXPECT_EQ(offsetValue(static_cast<int16_t>(-8193)), 65535);
    // A raw Y16 value of 40000 arrives as -25536 and wraps back to raw + 8192.
    EXPECT_EQ(offsetValue(static_cast<int16_t>(40000 - 65536)), 48192);
    // The 32-bit form divides by ten first: 25 / 10 = 2, then 2 + 8192 = 8194.
    EXPECT_EQ(offsetValue(static_cast<int32_t>(25)), 8194);
    EXPECT_EQ(offsetValue(static_cast<int32_t>(-25)), 8190); // division truncates toward zero
}

TEST(ContourStretch, UniformPictureLandsOnGrey80)
{
    for (int16_t value : {int16_t(-8000), int16_t(0), int16_t(2500), int16_t(30000)}) {
        const std::vector<int16_t> values(12 * 10, value);
        const GreyStretch stretch = greyStretch(values.data(), 120);
        const cv::Mat1b crop = mapTo8Bit(values.data(), 12, CropRectangle{2, 3, 9, 8}, stretch);
        // The picture has a single level, yet the divisor is 255 and not a spread of one, which
        // keeps the gain down to 626.
        EXPECT_EQ(stretch.gain, 159744 / 255) << value;
        EXPECT_EQ(cv::countNonZero(crop != 80), 0) << value;
        EXPECT_EQ(crop.size(), cv::Size(7, 5));
    }
}

TEST(ContourStretch, WarmDiskSpreadsTheBandEvenWhenOneBinHoldsMostPixels)
{
    // 25 and 40 degrees in hundredths: the background bin holds far more than 65535 pixels.
    const std::vector<int16_t> values = diskPicture(640, 512, 320, 256, 102, 2500, 4000);
    const GreyStretch stretch = greyStretch(values.data(), 640 * 512);
    EXPECT_EQ(stretch.low, 10692);
    EXPECT_EQ(stretch.high, 12192);
    // 159744 / (12192 - 10692 + 1) = 159744 / 1501, truncated.
    EXPECT_EQ(stretch.gain, 106);
}

TEST(ContourStretch, LevelsBeyondTheTopBinKeepTheirOwnGrey)
{
    // 50 pixels at level 8192, 49 at 17192 and one at 38192: both high levels share the top bin.
    std::vector<int16_t> values(100, 0);
    for (int i = 50; i < 99; ++i)
        values[i] = 9000;
    values[99] = 30000;
    const GreyStretch stretch = greyStretch(values.data(), 100);
    EXPECT_EQ(stretch.low, 8192);
    // The band ends at the top bin, though the pixels counted there reach levels 17192 and 38192.
    EXPECT_EQ(stretch.high, 16383);
    EXPECT_EQ(stretch.gain, 19);     // 159744 / 8192
    // 12902 is the mean of the unclipped levels: (50 * 8192 + 49 * 17192 + 38192) / 100.
    EXPECT_EQ(stretch.offset, -159); // 80 - 12902 * 19 / 1024
    const cv::Mat1b crop = mapTo8Bit(values.data(), 100, CropRectangle{48, 0, 100, 1}, stretch);
    // 8192 * 19 / 1024 = 152, and 152 - 159 = -7.
    EXPECT_EQ(crop(0, 0), 0);    // below grey 0
    // Column 2 is picture column 50: 17192 * 19 / 1024 = 318, less 159. A level held at 16383
    // would give 303 - 159 = 144.
    EXPECT_EQ(crop(0, 2), 159);  // its own level, not the bin's 144
    EXPECT_EQ(crop(0, 51), 255); // clamped
}

TEST(ContourStretch, StretchDependsOnThePictureOutsideTheRectangle)
{
    std::vector<int16_t> first = diskPicture(64, 48, 32, 24, 10, 2500, 4000);
    std::vector<int16_t> second = first;
    for (int x = 0; x < 64; ++x)
        second[x] = 9000; // only the top row differs, outside the rectangle below
    const CropRectangle rectangle{16, 10, 48, 40};
    // Both crops cover identical pixels, so a difference between them can come only from the
    // stretch, which is taken over the whole picture.
    const cv::Mat1b one = mapTo8Bit(first.data(), 64, rectangle, greyStretch(first.data(), 64 * 48));
    const cv::Mat1b two = mapTo8Bit(second.data(), 64, rectangle, greyStretch(second.data(), 64 * 48));
    EXPECT_GT(cv::countNonZero(one != two), 0);
}

TEST(ContourSharpen, InteriorIsTwiceThePixelLessTheShiftedNeighbourMean)
{
    struct Case {
        uint8_t centre;
        uint8_t neighbours[8];
        uint8_t expected;
    };
    // The result is twice the centre less the neighbour sum shifted right by three, clamped to
    // 0..255: 200 - 50 = 150, 20 - 200 gives 0, and 500 - 0 gives 255.
    const Case cases[] = {
        {100, {50, 50, 50, 50, 50, 50, 50, 57}, 150}, // neighbour sum 407 >> 3 = 50
        {10, {200, 200, 200, 200, 200, 200, 200, 200}, 0},
        {250, {0, 0, 0, 0, 0, 0, 0, 0}, 255},
        {80, {80, 80, 80, 80, 80, 80, 80, 80}, 80},
    };
    for (const Case& c : cases) {
        const uint8_t* n = c.neighbours;
        cv::Mat1b crop = (cv::Mat1b(3, 3) << n[0], n[1], n[2], n[3], c.centre, n[4], n[5], n[6], n[7]);
        cv::Mat1b sharpened = sharpenCrop(crop);
        EXPECT_EQ(sharpened(1, 1), c.expected) << int(c.centre);
        // Putting the old centre back lets one comparison of the whole 3 by 3 crop check the eight
        // border pixels.
        sharpened(1, 1) = c.centre;
        EXPECT_EQ(cv::countNonZero(sharpened != crop), 0) << "the border is copied";
    }
}

TEST(ContourSharpen, BordersStayAndThinCropsAreCopied)
{
    cv::Mat1b crop(6, 7);
    cv::randu(crop, 0, 256);
    const cv::Mat1b sharpened = sharpenCrop(crop);
    EXPECT_EQ(cv::countNonZero(sharpened.row(0) != crop.row(0)), 0);
    EXPECT_EQ(cv::countNonZero(sharpened.row(5) != crop.row(5)), 0);
    EXPECT_EQ(cv::countNonZero(sharpened.col(0) != crop.col(0)), 0);
    EXPECT_EQ(cv::countNonZero(sharpened.col(6) != crop.col(6)), 0);
    // A crop under three pixels in either direction has no interior, so nothing is left to
    // sharpen.
    for (const cv::Size size : {cv::Size(1, 1), cv::Size(2, 5), cv::Size(9, 2)}) {
        cv::Mat1b thin(size);
        cv::randu(thin, 0, 256);
        EXPECT_EQ(cv::countNonZero(sharpenCrop(thin) != thin), 0);
    }
}

TEST(ContourLevelSet, FrontStartsTwoInsideAFourPixelFrame)
{
    struct Case {
        int width;
        int height;
        int positive;
    };
    // Positive cells run from index 4 to size - 6, both included: 4 to 14 for size 20 gives 11,
    // size 10 leaves the single cell 4, and size 9 leaves none.
    const Case cases[] = {{9, 20, 0}, {20, 9, 0}, {10, 10, 1}, {20, 20, 11 * 11}, {1, 1, 0}};
    for (const Case& c : cases) {
        const cv::Mat1f phi = frontStart(c.width, c.height);
        EXPECT_EQ(cv::countNonZero(phi == 2.0f), c.positive) << c.width << "x" << c.height;
        EXPECT_EQ(cv::countNonZero(phi == -2.0f), c.width * c.height - c.positive);
    }
    const cv::Mat1f phi = frontStart(20, 20);
    EXPECT_EQ(phi(4, 4), 2.0f);
    EXPECT_EQ(phi(14, 14), 2.0f);
    EXPECT_EQ(phi(3, 4), -2.0f);
    EXPECT_EQ(phi(14, 15), -2.0f);
}

TEST(ContourLevelSet, PointwiseTerms)
{
    EXPECT_FLOAT_EQ(diracTerm(0.0f, 1.0f), static_cast<float>(1.0 / 3.14159));
    // At 2 the denominator is 1 + 2 * 2 = 5 times the one at 0.
    EXPECT_FLOAT_EQ(diracTerm(2.0f, 1.0f), static_cast<float>(1.0 / 3.14159) / 5.0f);
    EXPECT_FLOAT_EQ(heavisideTerm(0.0f, 1.0f), 0.5f);
    EXPECT_NEAR(heavisideTerm(1000.0f, 1.0f), 1.0f, 1e-3f);
    EXPECT_NEAR(heavisideTerm(-1000.0f, 1.0f), 0.0f, 1e-3f);
}

TEST(ContourLevelSet, EdgeTermUsesAbsoluteUnhalvedDifferencesCrossed)
{
    // A single bump: the normals are 1 beside it, and the crossed differences peak on its diagonals.
    cv::Mat1f phi(5, 5, 0.0f);
    phi(2, 2) = 1.0f;
    cv::Mat1f edge;
    EdgeScratch scratch;
    edgeTerm(phi, edge, scratch);
    cv::Mat1f expected(5, 5, 0.0f);
    // A diagonal pixel meets one normal of 1 along its row and one along its column, 1 + 1 = 2.
    // Signed differences would come out negative on two of the four.
    expected(1, 1) = expected(1, 3) = expected(3, 1) = expected(3, 3) = 2.0f;
    EXPECT_EQ(cv::norm(edge, expected, cv::NORM_INF), 0.0);
}

TEST(ContourLevelSet, LaplacianReplicatesTheEdges)
{
    cv::Mat1f phi(5, 5, 0.0f);
    phi(2, 2) = 1.0f;
    phi(0, 0) = 1.0f;
    cv::Mat1f laplacian;
    cv::Mat1f padded;
    laplacianTerm(phi, laplacian, padded);
    // Side neighbours weigh 2, diagonal ones 1 and the centre -12, and the sum is halved: -12 / 2
    // = -6 here, then 2 / 2 and 1 / 2 in the next two checks.
    EXPECT_FLOAT_EQ(laplacian(2, 2), -6.0f);
    EXPECT_FLOAT_EQ(laplacian(2, 1), 1.0f);
    EXPECT_FLOAT_EQ(laplacian(1, 3), 0.5f);
    // Corner: the replicated neighbours (three 1 and two 2 weights) sum to 7 against the centre's -12.
    EXPECT_FLOAT_EQ(laplacian(0, 0), -3.5f);
    EXPECT_FLOAT_EQ(laplacian(1, 1), 0.5f + 0.5f);
}

TEST(ContourLevelSet, RegionMeansSkipTheFirstRowAndColumnButNotInTheOutsideArea)
{
    cv::Mat1b image(4, 4, uint8_t(10));
    // The bright first row and column would pull the means far above 10 if the sums included them.
    image.row(0).setTo(255);
    image.col(0).setTo(255);
    const RegionMeans inside = regionMeans(cv::Mat1f(4, 4, 1e9f), image, 1.0f);
    EXPECT_NEAR(inside.inside, 10.0, 1e-6);
    EXPECT_NEAR(inside.outside, 0.0, 1e-3);
    const RegionMeans outside = regionMeans(cv::Mat1f(4, 4, -1e9f), image, 1.0f);
    // The sum holds 9 pixels of 10, but the area counts all 16: 90 / 16 = 5.625, well below the
    // brightness of the pixels summed.
    EXPECT_NEAR(outside.outside, 9 * 10.0 / 16.0, 1e-5);
}

TEST(ContourLevelSet, UniformCropFillsTheWholeFront)
{
    // The outside mean is biased low, so on a uniform crop the front rises everywhere.
    for (const cv::Size size : {cv::Size(8, 8), cv::Size(64, 48)}) {
        // On the 8 by 8 crop no cell starts positive, since the frame leaves room only from size
        // 10 up, so there the fill comes from the evolution alone.
        cv::Mat1f phi = frontStart(size.width, size.height);
        evolveFront(phi, cv::Mat1b(size, uint8_t(80)));
        EXPECT_EQ(cv::countNonZero(frontMask(phi)), size.area()) << size;
    }
}

// One iteration the plain way: whole-field terms from the phi before it, then the update.
void referenceStep(cv::Mat1f& phi, const cv::Mat1b& image, const LevelSetParameters& parameters)
{
    // The terms need neighbours from before the step, so they are finished for the whole field
    // before the loop below writes to phi.
    cv::Mat1f edge;
    cv::Mat1f laplacian;
    cv::Mat1f padded;
    EdgeScratch scratch;
    edgeTerm(phi, edge, scratch);
    laplacianTerm(phi, laplacian, padded);
    const RegionMeans means = regionMeans(phi, image, parameters.epsilon);
    const float inside = static_cast<float>(means.inside);
    const float outside = static_cast<float>(means.outside);
    for (int r = 0; r < phi.rows; ++r) {
        for (int c = 0; c < phi.cols; ++c) {
            const float dirac = diracTerm(phi(r, c), parameters.epsilon);
            const float value = image(r, c);
            // Positive where the pixel is closer to the inside mean: value 100 with means of 100
            // inside and 60 outside gives 1600 - 0, which pushes phi up under a positive weight.
            const float region = (value - outside) * (value - outside) - (value - inside) * (value - inside);
            // Float sums depend on their grouping, so regrouping this expression could change the
            // last bits and break the bitwise comparison.
            const float change = parameters.regularisationWeight * (laplacian(r, c) - edge(r, c)) +
                                 parameters.lengthWeight * dirac * edge(r, c) +
                                 parameters.regionWeight * dirac * region;
            phi(r, c) += parameters.timeStep * change;
        }
    }
}

TEST(ContourLevelSet, SinglePassIterationsMatchTheTermByTermStepsBitForBit)
{
    // Widths around the lane counts, one-row and one-column crops, a real sharpened crop and noise.
    const std::vector<int16_t> disk = diskPicture(61, 37, 25, 20, 9, 2500, 4000);
    const cv::Mat1b diskCrop =
        sharpenCrop(mapTo8Bit(disk.data(), 61, CropRectangle{0, 0, 61, 37}, greyStretch(disk.data(), 61 * 37)));
    cv::RNG random(11);
    std::vector<cv::Mat1b> images = {diskCrop};
    for (const cv::Size size : {cv::Size(1, 1), cv::Size(1, 6), cv::Size(7, 1), cv::Size(3, 2), cv::Size(9, 7),
                                cv::Size(16, 11), cv::Size(17, 13)}) {
        // Pushing a matrix shares its pixels rather than copying them, so each image needs a
        // buffer of its own.
        cv::Mat1b noise(size);
        random.fill(noise, cv::RNG::UNIFORM, 0, 256);
        images.push_back(noise);
    }
    for (const cv::Mat1b& image : images) {
        // The regular start has no positive cell on crops under 10 pixels in either direction,
        // while random values between -6 and 6 mix both signs near zero.
        for (const bool isRandomStart : {false, true}) {
            SCOPED_TRACE(std::to_string(image.cols) + "x" + std::to_string(image.rows) +
                         (isRandomStart ? " random start" : ""));
            cv::Mat1f start = frontStart(image.cols, image.rows);
            if (isRandomStart)
                random.fill(start, cv::RNG::UNIFORM, -6.0f, 6.0f);
            LevelSetParameters parameters;
            cv::Mat1f reference = start.clone();
            for (int iteration = 0; iteration < parameters.iterations; ++iteration)
                referenceStep(reference, image, parameters);
            for (const LevelSetInstructions instructions :
                 {LevelSetInstructions::Baseline, LevelSetInstructions::Avx2}) {
                if (!hasLevelSetKernels(instructions))
                    continue;
                // The front evolves in place, so each version needs a fresh copy of the start.
                cv::Mat1f phi = start.clone();
                evolveFront(phi, image, parameters, levelSetKernels(instructions));
                // A byte comparison, so even 0 and -0 count as different. It relies on both fields
                // being clones, whose rows lie in memory without gaps.
                EXPECT_EQ(std::memcmp(phi.data, reference.data, phi.total() * sizeof(float)), 0)
                    << (instructions == LevelSetInstructions::Avx2 ? "AVX2" : "baseline");
            }
        }
    }
}

TEST(ContourLevelSet, HeavisideFollowsTheArcTangentInEveryKernelVersion)
{
    // A sweep over all float magnitudes and both signs, and the edges of the arc tangent's intervals.
    std::vector<float> values;
    // A 64-bit counter can pass 0xffffffff and end the loop; a 32-bit one would wrap. The odd step
    // also varies the lowest bits from value to value.
    for (uint64_t pattern = 0; pattern <= 0xffffffffu; pattern += 0x3001) {
        const uint32_t bits = static_cast<uint32_t>(pattern);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    for (const float edge : {0.4375f, 0.6875f, 1.1875f, 2.4375f, 33554432.0f, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::denorm_min(), 0.0f}) {
        // Takes the edge and the next float toward zero, so both sides of an interval change are
        // tested; for infinity the neighbour is the largest finite float.
        for (const float value : {edge, std::nextafter(edge, 0.0f)}) {
            values.push_back(value);
            values.push_back(-value);
        }
    }
    const LevelSetKernels& baseline = levelSetKernels(LevelSetInstructions::Baseline);
    const bool hasAvx2 = hasLevelSetKernels(LevelSetInstructions::Avx2);
    for (const float phi : values) {
        const float heaviside = baseline.heaviside(phi, 1.0f);
        if (std::isnan(phi)) {
            EXPECT_TRUE(std::isnan(heaviside));
            // NaN would fail the tolerance check below, so it is settled here with the baseline
            // version.
            continue;
        }
        // The weight is 2 / pi to nine places, so the ends lie a little beyond 0 and 1.
        const double expected = 0.5 * (1.0 + 0.636620283 * std::atan(static_cast<double>(phi)));
        ASSERT_NEAR(heaviside, expected, 3e-7) << phi;
        if (hasAvx2) {
            const float wide = levelSetKernels(LevelSetInstructions::Avx2).heaviside(phi, 1.0f);
            ASSERT_EQ(std::memcmp(&wide, &heaviside, sizeof wide), 0) << phi;
        }
    }
}

TEST(ContourTracing, KeepsContoursOfThirtyPointsAndMovesThem)
{
    // A filled 8 x 9 block traces to 30 points; without one corner pixel to 29.
    cv::Mat1b mask(20, 20, uint8_t(0));
    // 2 * 7 + 2 * 8 = 30 border pixels, exactly the minimum that is kept.
    mask(cv::Rect(5, 7, 8, 9)).setTo(255);
    const std::vector<std::vector<cv::Point>> full = traceOuterContours(mask);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].size(), 30u);
    const std::vector<ContourPointList> kept = keepLongContours(full, 100, 50);
    ASSERT_EQ(kept.size(), 1u);
    ASSERT_EQ(kept[0].size(), 30u);
    for (size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(kept[0][i].x, full[0][i].x + 100);
        EXPECT_EQ(kept[0][i].y, full[0][i].y + 50);
    }
    // The trace starts at the block's top-left pixel (5, 7), moved here by (100, 50).
    EXPECT_EQ(kept[0][0].x, 105);
    EXPECT_EQ(kept[0][0].y, 57);

    // Row 15, column 12 is the block's bottom-right pixel. The trace then steps diagonally past
    // it, which makes it one point shorter and one short of the minimum.
    mask(15, 12) = 0;
    const std::vector<std::vector<cv::Point>> cut = traceOuterContours(mask);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].size(), 29u);
    EXPECT_TRUE(keepLongContours(cut, 100, 50).empty());
}

TEST(ContourTracing, ClosingBridgesGapsButNotTheCropEdge)
{
    cv::Mat1b mask(30, 40, uint8_t(0));
    mask(cv::Rect(8, 8, 10, 10)).setTo(255);
    mask(cv::Rect(21, 8, 10, 10)).setTo(255); // three columns apart
    closeMask(mask);
    EXPECT_EQ(traceOuterContours(mask).size(), 1u);
    // Columns 8 to 30 are 23, by 10 rows: the gap is filled and the outer shape has not grown.
    EXPECT_EQ(cv::countNonZero(mask), 23 * 10);

    cv::Mat1b full(12, 12, uint8_t(255));
    closeMask(full);
    EXPECT_EQ(cv::countNonZero(full), 144) << "erosion does not eat in from outside the crop";
}

TEST(ContourStatistics, FirstPixelWinsTiesAndEmptyClassesStayZero)
{
    // 4 x 3 rectangle at (1, 1) in a 6 x 5 picture.
    const std::vector<int16_t> values = {
        0, 0,  0,  0,  0,  0, //
        0, 7,  -3, 7,  1,  0, //
        0, -3, 5,  2,  -3, 0, //
        0, 4,  7,  -1, 6,  0, //
        0, 0,  0,  0,  0,  0,
    };
    const CropRectangle rectangle{1, 1, 5, 4};
    cv::Mat1b mask(3, 4, uint8_t(0));
    // Inside holds 7, -3, 7, -3 and 7, so both extremes are tied and the first in row order must
    // be reported.
    mask(0, 0) = mask(0, 1) = mask(0, 2) = mask(1, 0) = mask(2, 1) = 255;
    const ContourStats split = regionStatistics(values.data(), 6, rectangle, mask);
    EXPECT_EQ(split.insideMax, 7);
    EXPECT_EQ(split.insideMaxPos.x, 1);
    EXPECT_EQ(split.insideMaxPos.y, 1);
    EXPECT_EQ(split.insideMin, -3);
    EXPECT_EQ(split.insideMinPos.x, 2);
    EXPECT_EQ(split.insideMinPos.y, 1);
    EXPECT_EQ(split.insideMean, 3); // 15 / 5
    EXPECT_EQ(split.outsideMax, 6);
    EXPECT_EQ(split.outsideMaxPos.x, 4);
    EXPECT_EQ(split.outsideMaxPos.y, 3);
    EXPECT_EQ(split.outsideMin, -3);
    EXPECT_EQ(split.outsideMinPos.x, 4);
    EXPECT_EQ(split.outsideMinPos.y, 2);
    EXPECT_EQ(split.outsideMean, 2); // 14 / 7
    // With the full mask no pixel is outside, so that half of the record stays zero, positions
    // included.
    const ContourStats all = regionStatistics(values.data(), 6, rectangle, cv::Mat1b(3, 4, uint8_t(255)));
    EXPECT_EQ(all.insideMax, 7);
    EXPECT_EQ(all.insideMin, -3);
    EXPECT_EQ(all.insideMean, 2); // 29 / 12, truncated
    EXPECT_EQ(all.outsideMax, 0);
    EXPECT_EQ(all.outsideMin, 0);
    EXPECT_EQ(all.outsideMean, 0);
    EXPECT_EQ(all.outsideMaxPos.x, 0);
    EXPECT_EQ(all.outsideMinPos.y, 0);
}

TEST(ContourStatistics, ExtremesStartFromTheFirstPixelAndLongValuesSaturate)
{
    // A maximum that started at 0 would stay there, since all the values lie below it.
    const std::vector<int16_t> cold(6, -32768);
    const ContourStats stats =
        regionStatistics(cold.data(), 3, CropRectangle{1, 0, 3, 2}, cv::Mat1b(2, 2, uint8_t(255)));
    EXPECT_EQ(stats.insideMax, -32768);
    EXPECT_EQ(stats.insideMaxPos.x, 1);
    EXPECT_EQ(stats.insideMaxPos.y, 0);
    EXPECT_EQ(stats.insideMean, -32768);

    const std::vector<int16_t> negative = {-1, -2};
    // (-1 - 2) / 2 = -1.5, which becomes -1 and not -2.
    EXPECT_EQ(regionStatistics(negative.data(), 2, CropRectangle{0, 0, 2, 1}, cv::Mat1b(1, 2, uint8_t(255))).insideMean,
              -1)
        << "truncated toward zero";

    const std::vector<int32_t> wide = {-200000, 100000, -7, 50000};
    cv::Mat1b mask = (cv::Mat1b(2, 2) << 255, 0, 255, 0);
    const ContourStats longStats = regionStatistics(wide.data(), 2, CropRectangle{0, 0, 2, 2}, mask);
    EXPECT_EQ(longStats.insideMax, -7);
    EXPECT_EQ(longStats.insideMin, -32768);
    EXPECT_EQ(longStats.insideMinPos.y, 0);
    // (-200000 - 7) / 2, truncated. Clamping the values before averaging would give -16387
    // instead, so this shows that saturation comes last.
    EXPECT_EQ(longStats.insideMean, -32768); // -100003
    EXPECT_EQ(longStats.outsideMax, 32767);
    EXPECT_EQ(longStats.outsideMaxPos.x, 1);
    EXPECT_EQ(longStats.outsideMaxPos.y, 0);
    EXPECT_EQ(longStats.outsideMin, 32767); // 50000
    // 100000 and 50000 both saturate to 32767. Comparing saturated values would make a tie and
    // report row 0.
    EXPECT_EQ(longStats.outsideMinPos.y, 1);
    EXPECT_EQ(longStats.outsideMean, 32767);
}

TEST(ContourHundredths, TruncatesAndSaturatesWhereTheOffsetCannotWrap)
{
    struct Case {
        float celsius;
        int16_t expected;
    };
    // The lower limit is -8192, not the 16-bit minimum, because adding 8192 to anything less would
    // wrap to a high level. 36.789 truncates to 3678, and NaN takes the lower limit.
    const Case cases[] = {
        {30.25f, 3025},
        {-0.5f, -50},
        {36.789f, 3678},
        {400.0f, 32767},
        {327.67f, 32767},
        {-100.0f, -8192},
        {-81.92f, -8192},
        {std::numeric_limits<float>::quiet_NaN(), -8192},
        {std::numeric_limits<float>::infinity(), 32767},
        {-std::numeric_limits<float>::infinity(), -8192},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contourHundredthsFromCelsius(c.celsius), c.expected) << c.celsius;
}

} // namespace
} // namespace calorix::contour
