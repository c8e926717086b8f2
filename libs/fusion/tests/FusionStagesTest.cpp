/*
 * Tests the fusion stages on inputs small enough to work out by hand: decomposition, inverses,
 * registration, warp, detail transfer and colour conversion. The registration tests pass their
 * matrices on to buildWarpMap, so the two must agree on where the translation stands and on how a
 * zero matrix signals failure. The warp, detail and colour tests mostly build their own maps and
 * planes, so that a failure points to one stage. Capturing debug lines replaces a shared sink,
 * which has to be reset afterwards.
 */
#include "ColourConversion.h"
#include "DetailTransfer.h"
#include "MatrixAlgebra.h"
#include "Registration.h"

#include "calorix/common/DebugOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace calorix::fusion {
namespace {

// Unused entries stay zero. The count is the full size of the list even where only the first
// FUSION_POINT_CAPACITY points are stored.
FusionPointSet pointSet(const std::vector<FusionPoint>& points)
{
    FusionPointSet set{};
    set.pointCount = static_cast<int32_t>(points.size());
    for (size_t i = 0; i < points.size() && i < FUSION_POINT_CAPACITY; ++i)
        set.points[i] = points[i];
    return set;
}

// Uses the column-vector form that solveAffine returns, with the translation in the third column.
// The last row is not read, so tests that depend on it check it themselves.
FusionPoint applyAffine(const Matrix& affine, FusionPoint point)
{
    return FusionPoint{affine[0][0] * point.x + affine[0][1] * point.y + affine[0][2],
                       affine[1][0] * point.x + affine[1][1] * point.y + affine[1][2]};
}

// The comparison is exact and NaN does not pass as zero. A matrix without rows does pass, which is
// why the callers that expect 3 x 3 check the size first.
bool isZero(const Matrix& matrix)
{
    for (const std::vector<double>& row : matrix)
        for (double value : row)
            if (value != 0.0)
                return false;
    return true;
}

// The expected values are square roots of the eigenvalues of the matrix times its transpose. For
// the wide case that product is {{17, 8}, {8, 17}} with eigenvalues 25 and 9, hence 5 and 3. The
// diagonal case needs no rotation and so tests the sorting alone, and the single -7 shows that
// singular values carry no sign.
TEST(JacobiSvd, KnownSingularValues)
{
    struct Case {
        const char* what;
        Matrix matrix;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"diagonal", {{3, 0}, {0, 4}}, {4, 3}},
        {"tall", {{2, 0}, {0, 1}, {0, 0}}, {2, 1}},
        {"rank one", {{1, 1}, {1, 1}, {0, 0}}, {2, 0}},
        {"wide", {{3, 2, 2}, {2, 3, -2}}, {5, 3}},
        {"single", {{-7}}, {7}},
    };
    for (const Case& c : cases) {
        std::vector<double> singularValues;
        Matrix vectors;
        ASSERT_EQ(jacobiSvd(c.matrix, singularValues, vectors), 0) << c.what;
        ASSERT_EQ(singularValues.size(), c.expected.size()) << c.what;
        // The wide case has two vectors, not three, because its rows are rotated in place of its
        // columns.
        ASSERT_EQ(vectors.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(singularValues[i], c.expected[i], 1e-12) << c.what << " " << i;
    }
    std::vector<double> singularValues;
    Matrix vectors;
    jacobiSvd({{3, 0}, {0, 4}}, singularValues, vectors);
    // A singular vector is fixed only up to its sign, so the absolute value is compared.
    EXPECT_NEAR(std::fabs(vectors[0][1]), 1.0, 1e-15) << "the vector of 4 comes first";
    EXPECT_NEAR(vectors[0][0], 0.0, 1e-15);
}

// No matrix has to be known in advance here: the properties that define a decomposition are
// checked on a full matrix whose columns are not orthogonal, so rotations are needed.
TEST(JacobiSvd, RightVectorsAreOrthonormalAndScaledBySingularValues)
{
    const Matrix matrix = {{1.5, -2, 0.25}, {4, 1, -3}, {0.5, 0.5, 0.5}, {-1, 7, 2}, {3, -2.5, 1}};
    std::vector<double> singularValues;
    Matrix vectors;
    ASSERT_EQ(jacobiSvd(matrix, singularValues, vectors), 0);
    ASSERT_EQ(singularValues.size(), 3u);
    // Rotations keep the sum of all squared entries, so it must equal the sum of the squared
    // singular values.
    double frobenius = 0.0;
    for (const std::vector<double>& row : matrix)
        for (double value : row)
            frobenius += value * value;
    EXPECT_NEAR(singularValues[0] * singularValues[0] + singularValues[1] * singularValues[1] +
                    singularValues[2] * singularValues[2],
                frobenius, 1e-9);
    for (size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            EXPECT_GE(singularValues[i - 1], singularValues[i]);
        }
        for (size_t j = 0; j < 3; ++j) {
            double product = 0.0;
            for (size_t k = 0; k < 3; ++k)
                product += vectors[i][k] * vectors[j][k];
            EXPECT_NEAR(product, i == j ? 1.0 : 0.0, 1e-12);
        }
        // The inner transpose turns one right vector into a 3 x 1 column. The matrix times that
        // column is a 5 x 1 image, whose length must be the singular value.
        const Matrix image = multiplyMatrices(matrix, transposeMatrix({vectors[i]}));
        double length = 0.0;
        for (const std::vector<double>& row : image)
            length += row[0] * row[0];
        EXPECT_NEAR(std::sqrt(length), singularValues[i], 1e-9);
    }
}

TEST(JacobiSvd, RefusesRaggedMatrices)
{
    std::vector<std::string> lines;
    setDebugSink([&](const std::string& line) { lines.push_back(line); });
    // Filled beforehand, so that the emptiness checks below prove the refusal cleared them.
    std::vector<double> singularValues = {1.0};
    Matrix vectors = {{1.0}};
    EXPECT_EQ(jacobiSvd({{1, 2, 3}, {4, 5}}, singularValues, vectors), -1);
    // Here the first row is the short one and only the middle row differs, so a check of the last
    // row alone would miss it.
    EXPECT_EQ(jacobiSvd({{1}, {2, 3}, {4}}, singularValues, vectors), -1);
    EXPECT_TRUE(pseudoInverse({{1, 2}, {3}}).empty());
    // The sink holds a reference to the local list of lines, so it must be taken out before the
    // test ends.
    setDebugSink({});
    EXPECT_TRUE(singularValues.empty());
    EXPECT_TRUE(vectors.empty());
    // One line from each direct call and one from the call inside pseudoInverse.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "matrix dimension dismatch");
}

TEST(MatrixAlgebra, PseudoInverseAndAffineInverse)
{
    const Matrix tall = {{1, 2, 1}, {0, 1, 1}, {3, -1, 1}, {2, 2, 1}};
    const Matrix inverse = pseudoInverse(tall);
    // The inverse has to stand on the left: 3 x 4 times 4 x 3 gives the 3 x 3 identity because the
    // columns are independent. The other order would give a 4 x 4 product of rank 3, which cannot
    // be an identity.
    const Matrix identity = multiplyMatrices(inverse, tall);
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(identity[r][c], r == c ? 1.0 : 0.0, 1e-7) << "the rotations stop at a cosine of 2^-22";

    // Row-vector form: scale, shear and translation in the last row.
    const Matrix affine = {{2, 0.5, 0}, {-1, 3, 0}, {10, -4, 1}};
    const Matrix product = multiplyMatrices(affine, invertAffine(affine));
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(product[r][c], r == c ? 1.0 : 0.0, 1e-12);
    // The upper-left block has determinant 1 x 4 - 2 x 2 = 0, so the translation (5, 6) does not
    // matter.
    EXPECT_TRUE(isZero(invertAffine({{1, 2, 0}, {2, 4, 0}, {5, 6, 1}})));
}

// Three pairs off one line fix an affine map completely, so the least-squares fit leaves no
// remainder and each point must land on its partner within rounding.
TEST(SolveAffine, MapsEveryVisiblePointOntoItsInfraredPartner)
{
    const double angle = 0.3;
    const auto rotated = [&](FusionPoint p) {
        return FusionPoint{std::cos(angle) * p.x - std::sin(angle) * p.y + 40.0,
                           std::sin(angle) * p.x + std::cos(angle) * p.y + 10.0};
    };
    const std::vector<FusionPoint> visible = {{40.0, 50.0}, {600.0, 80.0}, {300.0, 420.0}};
    struct Case {
        const char* what;
        std::vector<FusionPoint> infrared;
    };
    std::vector<Case> cases = {{"identity", visible}, {"scale and shift", {}}, {"rotation and shift", {}}};
    for (const FusionPoint& p : visible) {
        // For example (40, 50) goes to about (18.58, 14.17).
        cases[1].infrared.push_back(FusionPoint{p.x / 3.0 + 5.25, p.y / 3.0 - 2.5});
        cases[2].infrared.push_back(rotated(p));
    }
    for (const Case& c : cases) {
        const FusionPointSet visibleSet = pointSet(visible);
        const FusionPointSet infraredSet = pointSet(c.infrared);
        const Matrix affine = solveAffine(visibleSet, infraredSet);
        ASSERT_EQ(affine.size(), 3u);
        // Exact comparison is intended: the inversion gives these entries as 0 over the
        // determinant and as the determinant over itself.
        EXPECT_EQ(affine[2][0], 0.0);
        EXPECT_EQ(affine[2][1], 0.0);
        EXPECT_EQ(affine[2][2], 1.0);
        for (size_t i = 0; i < visible.size(); ++i) {
            const FusionPoint mapped = applyAffine(affine, visible[i]);
            EXPECT_NEAR(mapped.x, c.infrared[i].x, 1e-9) << c.what;
            EXPECT_NEAR(mapped.y, c.infrared[i].y, 1e-9) << c.what;
        }
        // The warp map takes each infrared point back to its visible partner, up to the rounded
        // translation.
        const WarpMap map = buildWarpMap(affine, 640, 480, 700, 600);
        // The 700 x 600 target is large enough for the rotated case, whose points reach about x
        // 590 and y 500.
        for (size_t i = 0; i < visible.size(); ++i) {
            const int x = static_cast<int>(std::lround(c.infrared[i].x));
            const int y = static_cast<int>(std::lround(c.infrared[i].y));
            ASSERT_TRUE(x >= map.box.xMin && x < map.box.xMax && y >= map.box.yMin && y < map.box.yMax) << c.what;
            // The map stores its box row by row, so the index counts from the corner of the box
            // and not from that of the picture.
            const size_t entry = static_cast<size_t>(y - map.box.yMin) * map.box.width() + (x - map.box.xMin);
            const FusionPoint back = applyAffine(affine, FusionPoint{map.sourceX[entry], map.sourceY[entry]});
            EXPECT_NEAR(back.x, x, 0.5 + 1e-9) << c.what;
            EXPECT_NEAR(back.y, y, 0.5 + 1e-9) << c.what;
        }
    }
}

// Each refused input must give the zero matrix, and that matrix must in turn give an empty warp
// box, which is how fusePictures notices that there is nothing to add.
TEST(SolveAffine, DegenerateSetsGiveAZeroMatrix)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<FusionPoint> good = {{10, 10}, {60, 15}, {30, 50}};
    struct Case {
        const char* what;
        std::vector<FusionPoint> visible;
        std::vector<FusionPoint> infrared;
        int visibleCount;
        int infraredCount;
    };
    // In the second case the third point is the first plus twice the step (1000.6, 2999.8). These
    // decimals have no exact binary form, so the smallest singular value may miss 0 slightly, and
    // the rank tolerance has to catch it.
    const Case cases[] = {
        {"collinear infrared", good, {{0, 0}, {10, 10}, {20, 20}}, 3, 3},
        {"collinear after rounding", good, {{0.1, 0.3}, {1000.7, 3000.1}, {2001.3, 5999.9}}, 3, 3},
        {"collinear visible", {{5, 5}, {5, 50}, {5, 500}}, good, 3, 3},
        {"two coincide", good, {{10, 10}, {10, 10}, {30, 50}}, 3, 3},
        {"all coincide", good, {{7, 7}, {7, 7}, {7, 7}}, 3, 3},
        {"two points", good, good, 2, 2},
        {"eleven points", good, good, 11, 11},
        {"negative count", good, good, -3, -3},
        {"unequal counts", {{10, 10}, {60, 15}, {30, 50}, {40, 40}}, good, 4, 3},
        {"not a number", good, {{10, 10}, {nan, 15}, {30, 50}}, 3, 3},
        {"infinite", {{10, 10}, {60, std::numeric_limits<double>::infinity()}, {30, 50}}, good, 3, 3},
    };
    for (const Case& c : cases) {
        FusionPointSet visible = pointSet(c.visible);
        FusionPointSet infrared = pointSet(c.infrared);
        // The counts are set apart from the lists, so that values such as -3 and 11 can be tried
        // with only three points stored.
        visible.pointCount = c.visibleCount;
        infrared.pointCount = c.infraredCount;
        const Matrix affine = solveAffine(visible, infrared);
        ASSERT_EQ(affine.size(), 3u) << c.what;
        EXPECT_TRUE(isZero(affine)) << c.what;
        EXPECT_TRUE(buildWarpMap(affine, 100, 100, 80, 60).box.isEmpty()) << c.what;
    }
}

TEST(WarpMap, BoxAndRoundedTranslation)
{
    // Translation by (2.5, -1.5): the inverse translation rounds halves away from zero.
    const WarpMap shifted = buildWarpMap({{1, 0, 2.5}, {0, 1, -1.5}, {0, 0, 1}}, 10, 10, 10, 10);
    EXPECT_EQ(shifted.box.xMin, 3);  // round(0 + 2.5 + 0.5)
    EXPECT_EQ(shifted.box.xMax, 10); // round(9 + 2.5 + 0.5) = 12, lowered to the width
    EXPECT_EQ(shifted.box.yMin, 0);  // round(-1.5 + 0.5) = -1, raised to 0
    EXPECT_EQ(shifted.box.yMax, 8);  // round(9 - 1.5 + 0.5)
    // Only the box is stored: columns 3 to 9 times rows 0 to 7.
    ASSERT_EQ(shifted.sourceX.size(), 7u * 8u);
    EXPECT_EQ(shifted.sourceX[0], 0.0); // x 3 - 3
    EXPECT_EQ(shifted.sourceY[0], 2.0); // y 0 + 2
    // The last entry belongs to pixel (9, 7): 9 - 3 = 6 and 7 + 2 = 9.
    EXPECT_EQ(shifted.sourceX.back(), 6.0);
    EXPECT_EQ(shifted.sourceY.back(), 9.0);

    struct Case {
        const char* what;
        Matrix affine;
    };
    const double huge = 1e300;
    // The far case puts the last visible column at 639 - 5000 = -4361, left of the picture. In the
    // huge case the determinant, 1e300 times 1e300, is beyond the range of a double. The box must
    // come out empty before such numbers are used as pixel positions.
    const Case empty[] = {
        {"zero", zeroMatrix(3, 3)},
        {"far away", {{1, 0, -5000}, {0, 1, 0}, {0, 0, 1}}},
        {"huge", {{huge, 0, huge}, {0, huge, -huge}, {0, 0, 1}}},
        {"not a number", {{std::nan(""), 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    };
    for (const Case& c : empty) {
        const WarpMap map = buildWarpMap(c.affine, 640, 480, 320, 240);
        EXPECT_TRUE(map.box.isEmpty()) << c.what;
        EXPECT_TRUE(map.sourceX.empty()) << c.what;
    }
}

TEST(WarpLuma, SamplesBilinearlyAndTakesEdgeNeighboursFromTheEdge)
{
    const std::vector<uint8_t> visible = {
        10, 20,  30,  40,  //
        50, 60,  70,  80,  //
        90, 100, 110, 120, //
    };
    WarpMap map;
    // One row of six entries, each with its own source position, so that a single call covers six
    // separate cases.
    map.box = WarpBox{0, 6, 0, 1};
    map.sourceX = {0.5, 3.5, 1.0, 4.0, -0.01, 2.25};
    // Read in pairs with the line above: the first position (0.5, 0.5) averages 10, 20, 50 and 60
    // to 35, and the last, (2.25, 1), gives 72.5, which is cut to 72.
    map.sourceY = {0.5, 0.0, 2.5, 0.0, 1.0, 1.0};
    const std::vector<uint8_t> registered = warpLuma(map, visible, 4, 3, 8, 2);
    const std::vector<uint8_t> expected = {
        35,     // centre of the first four
        40,     // last column: no wrap into the next row (that would give 45)
        100,    // last row: nothing below the plane
        0,      // beyond the last column
        0,      // before the first
        72,     // 70 + 0.25 x 10
        0,   0, // outside the box
        0,   0, 0, 0, 0, 0, 0, 0,
    };
    EXPECT_EQ(registered, expected);

    const std::vector<uint8_t> uniform(16 * 16, 235);
    WarpMap scattered;
    // The 64 positions run from (0.37, 14.99) to about (15.14, 1.05), all with a sample inside the
    // plane and with many different fractions. Weights that summed to slightly less than 1 would
    // show up as 234 after truncation.
    scattered.box = WarpBox{0, 64, 0, 1};
    for (int i = 0; i < 64; ++i) {
        scattered.sourceX.push_back(0.37 + i * 0.2345);
        scattered.sourceY.push_back(14.99 - i * 0.2213);
    }
    for (uint8_t value : warpLuma(scattered, uniform, 16, 16, 64, 1))
        ASSERT_EQ(value, 235) << "a uniform area keeps its level exactly";
}

TEST(TransferDetail, AddsTheScaledHighPassToInnerLuminanceOnly)
{
    const int width = 7;
    const int height = 6;
    YuvImage infrared;
    infrared.width = width;
    infrared.height = height;
    infrared.luma.assign(width * height, 126);
    // The frame is 50 and the inside 126, so a border pixel that was processed by mistake stands
    // out.
    for (int x = 0; x < width; ++x)
        infrared.luma[x] = infrared.luma[(height - 1) * width + x] = 50;
    for (int y = 0; y < height; ++y)
        infrared.luma[y * width] = infrared.luma[y * width + width - 1] = 50;
    // Seven columns and six rows need 4 x 3 chroma values, as an odd last column has a block of
    // its own. The two planes differ, so a mix-up would be noticed.
    infrared.blueDifference.assign(4 * 3, 90);
    infrared.redDifference.assign(4 * 3, 200);
    std::vector<uint8_t> registered(width * height, 16);
    registered[2 * width + 3] = 40;  // a dot at (3, 2)
    registered[5 * width + 6] = 200; // in no inner pixel's mean: only a processed border would show it

    const auto lumaAt = [&](const YuvImage& image, int x, int y) { return int(image.luma[y * width + x]); };
    YuvImage fused = infrared;
    // Without a coverage plane each inner pixel takes part. The mean covers the pixel itself and
    // seven neighbours, leaving out the lower-right one, so it is a plain shift by 3.
    transferDetail(fused, registered, 4);
    // That is 126 + 4 x 21 = 210, inside the output range, so the scaling is seen without the
    // limits.
    EXPECT_EQ(lumaAt(fused, 3, 2), 126 + 4 * (40 - 19)); // mean (40 + 7 x 16) >> 3
    EXPECT_EQ(lumaAt(fused, 4, 2), 126 + 4 * (16 - 19)); // the dot is its left neighbour
    EXPECT_EQ(lumaAt(fused, 4, 3), 126 + 4 * (16 - 19)); // upper-left neighbour
    EXPECT_EQ(lumaAt(fused, 2, 1), 126) << "the lower-right neighbour is not in the mean";
    int changed = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            changed += lumaAt(fused, x, y) != lumaAt(infrared, x, y);
    // The eight are the 3 x 3 square around the dot without its upper-left pixel (2, 1), for which
    // the dot is the lower-right neighbour.
    EXPECT_EQ(changed, 1 + 7) << "the dot and the seven pixels whose mean holds it";
    EXPECT_EQ(fused.blueDifference, infrared.blueDifference);
    EXPECT_EQ(fused.redDifference, infrared.redDifference);

    YuvImage strong = infrared;
    transferDetail(strong, registered, 200);
    // With gain 200 the dot would reach 126 + 200 x 21 = 4326 and its right neighbour 126 - 200 x
    // 3 = -474, so both stop at the ends of the 16 to 235 luminance range.
    EXPECT_EQ(lumaAt(strong, 3, 2), 235);
    EXPECT_EQ(lumaAt(strong, 4, 2), 16);
    EXPECT_EQ(lumaAt(strong, 0, 2), 50) << "the outer columns get no detail";
}

// Zeros outside the warped area are not picture content. The same planes are run with and without
// the coverage plane, so the difference between the two results comes from that plane alone.
TEST(TransferDetail, AddsNoDetailWhereTheMeanReachesBeyondTheSampledArea)
{
    // The visible picture covers columns 2 onward and rows 1 onward, uniformly bright: before the
    // coverage was asked, column 2 and row 1 read the zeros beside them as an edge.
    const int width = 8;
    const int height = 6;
    YuvImage infrared;
    infrared.width = width;
    infrared.height = height;
    infrared.luma.assign(width * height, 100);
    std::vector<uint8_t> registered(width * height, 0);
    std::vector<uint8_t> covered(width * height, 0);
    for (int y = 1; y < height; ++y)
        for (int x = 2; x < width; ++x) {
            registered[y * width + x] = 180;
            covered[y * width + x] = 1;
        }
    registered[3 * width + 4] = 200; // a dot well inside: its detail stays
    YuvImage withCoverage = infrared;
    transferDetail(withCoverage, registered, 4, &covered);
    YuvImage without = infrared;
    transferDetail(without, registered, 4);
    // At (2, 2) three of the eight samples lie in the empty column 1, so the mean is 5 x 180 / 8 =
    // 112 and the detail 4 x 68 = 272, far above the upper limit.
    EXPECT_GT(without.luma[2 * width + 2], 100) << "the old edge line";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The square around the dot is left out as a whole, including its upper-left pixel,
            // although that one's mean does not hold the dot.
            const bool nearDot = x >= 3 && x <= 5 && y >= 2 && y <= 4;
            if (!nearDot) {
                EXPECT_EQ(withCoverage.luma[y * width + x], 100) << x << "," << y;
            }
        }
    // The mean is 1460 / 8 = 182 in whole numbers, which gives 100 + 4 x 18 = 172.
    EXPECT_EQ(withCoverage.luma[3 * width + 4], 100 + 4 * (200 - (200 + 7 * 180) / 8));
}

// One block shares a single pair of chroma values, and the two are read from different pixels.
// Four different colours in one block therefore show which pixel each value came from.
TEST(ColourConversion, ChromaComesFromTheTopAndLowerLeftOfEachBlock)
{
    // Red, green / blue, white.
    const std::vector<uint8_t> square = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    const YuvImage image = rgbToYuv420(square.data(), 2, 2);
    EXPECT_EQ(image.luma, (std::vector<uint8_t>{82, 144, 41, 235}));
    EXPECT_EQ(image.blueDifference, std::vector<uint8_t>{90}); // red's
    EXPECT_EQ(image.redDifference, std::vector<uint8_t>{110}); // blue's
    std::vector<uint8_t> rgb(12);
    yuv420ToRgb(image, rgb.data());
    // Red: 82 + 1.402 x -18, 82 + 0.34413 x 38 + 0.71414 x 18, 82 - 1.772 x 38, truncated.
    EXPECT_EQ(rgb[0], 56);
    // Before truncation the three sums are 56.76, 107.93 and 14.66. Pure red does not return as
    // (255, 0, 0), because it is rebuilt with the V of the blue pixel below it.
    EXPECT_EQ(rgb[1], 107);
    EXPECT_EQ(rgb[2], 14);

    // Odd sizes: a chroma value for every started block; single-row blocks take V from their top.
    std::vector<uint8_t> odd(3 * 3 * 3, 0);
    const auto paint = [&](int x, int y, uint8_t red, uint8_t green, uint8_t blue) {
        // Three bytes for each pixel and three pixels for each row, without padding.
        uint8_t* pixel = odd.data() + 3 * (y * 3 + x);
        pixel[0] = red;
        pixel[1] = green;
        pixel[2] = blue;
    };
    paint(0, 2, 255, 0, 0); // red, alone in the last block row
    paint(2, 2, 0, 0, 255); // blue, alone in the last block
    paint(2, 1, 0, 255, 0); // green, lower-left of the block at the top right
    // The four blocks in order are: all black, giving 128 and 128; black over green, giving U 128
    // from the top and V 34 from below; red alone; and blue alone. The last two have no lower row,
    // so both of their values come from the one pixel.
    const YuvImage oddImage = rgbToYuv420(odd.data(), 3, 3);
    EXPECT_EQ(oddImage.blueDifference, (std::vector<uint8_t>{128, 128, 90, 240}));
    EXPECT_EQ(oddImage.redDifference, (std::vector<uint8_t>{128, 34, 240, 110}));
    std::vector<uint8_t> back(27);
    yuv420ToRgb(oddImage, back.data());
    // Pixel 8 is the blue one at (2, 2), and 41 + 198.46 is cut to 239. Chroma from the block to
    // its left, with U 90, would give a far lower blue.
    EXPECT_EQ(back[3 * 8 + 2], 239) << "the last pixel reads its own block"; // 41 + 1.772 x 112
}

} // namespace
} // namespace calorix::fusion
