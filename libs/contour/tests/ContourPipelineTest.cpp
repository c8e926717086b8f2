/*
 * Calls the contour entry points end to end on pictures whose outline is known in advance. A test
 * paints warm disks on a flat background, or leaves the picture flat, runs the call and compares
 * points and records with the geometry or with a second run. Contours and records are parallel
 * vectors: elements at the same index belong to the same region. Small pictures serve where some
 * outline is enough; the larger size serves the tests of position.
 */
#include "Contoura.h"

#include "calorix/common/Thread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;

struct Disk {
    int centreX;
    int centreY;
    int radius;
};

// Enough for the tests that only need some outline.
constexpr int kSmallWidth = 320;
constexpr int kSmallHeight = 256;
// Spans x 109 to 211 and y 77 to 179, well clear of the picture's border, so the outline is the
// disk's alone.
constexpr Disk kSmallDisk{160, 128, 51};

// A pixel is warm when its squared distance from a centre is at most the squared radius, so the
// rim itself belongs to the disk: centre row 256 and radius 102 give a topmost pixel at row 154.
template <typename Value>
std::vector<Value> picture(int width, int height, Value background, Value warm, const std::vector<Disk>& disks)
{
    std::vector<Value> values(static_cast<size_t>(width) * height, background);
    for (const Disk& disk : disks)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((x - disk.centreX) * (x - disk.centreX) + (y - disk.centreY) * (y - disk.centreY) <=
                    disk.radius * disk.radius)
                    values[static_cast<size_t>(y) * width + x] = warm;
    return values;
}

struct Outlines {
    std::vector<ContourStats> stats;
    std::vector<ContourPointList> contours;
};

// Takes rows before columns, the reverse of picture, which takes width before height. The vectors
// start empty, so whatever they hold came from this one call.
Outlines outlines(const std::vector<int16_t>& values, int rows, int cols, int x0, int y0, int x1, int y1)
{
    Outlines found;
    GetContour(values.data(), rows, cols, x0, y0, x1, y1, &found.stats, &found.contours);
    return found;
}

bool sameStats(const ContourStats& a, const ContourStats& b)
{
    return std::memcmp(&a, &b, sizeof(ContourStats)) == 0;
}

// Sizes are compared first so that the byte comparison stays within both lists. Equal points in
// another order, or from another starting point, count as different.
bool samePoints(const ContourPointList& a, const ContourPointList& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ContourPoint)) == 0;
}

// Every point of the contour lies on the disk's rim, within `tolerance` pixels.
void expectAround(const ContourPointList& contour, const Disk& disk, double tolerance)
{
    // Thirty is the shortest contour the tracing stage keeps. A failed ASSERT leaves this helper
    // but not the test that called it.
    ASSERT_GE(contour.size(), 30u);
    for (const ContourPoint& point : contour) {
        const double distance = std::hypot(point.x - disk.centreX, point.y - disk.centreY);
        ASSERT_NEAR(distance, disk.radius, tolerance) << point.x << "," << point.y;
    }
}

TEST(GetContour, OutlinesAWarmDiskInPictureCoordinates)
{
    const Disk disk{320, 256, 102};
    const std::vector<int16_t> values = picture<int16_t>(kWidth, kHeight, 2500, 4000, {disk});
    struct Case {
        int x0, y0, x1, y1;
    };
    // The second rectangle starts at (100, 50), so points or positions left in rectangle
    // coordinates would miss the disk by that much.
    for (const Case& c : {Case{0, 0, kWidth, kHeight}, Case{100, 50, 540, 462}}) {
        SCOPED_TRACE(c.x0);
        const Outlines found = outlines(values, kHeight, kWidth, c.x0, c.y0, c.x1, c.y1);
        ASSERT_EQ(found.contours.size(), 1u);
        ASSERT_EQ(found.stats.size(), 1u);
        expectAround(found.contours[0], disk, 1.5);
        const ContourStats& stats = found.stats[0];
        EXPECT_EQ(stats.insideMax, 4000);
        // A minimum of 4000 inside means no background pixel was taken in, and a maximum of 2500
        // outside means no warm pixel was left out. Together they pin the mask to the disk
        // exactly.
        EXPECT_EQ(stats.insideMin, 4000);
        EXPECT_EQ(stats.insideMean, 4000);
        EXPECT_EQ(stats.outsideMax, 2500);
        EXPECT_EQ(stats.outsideMin, 2500);
        EXPECT_EQ(stats.outsideMean, 2500);
        // The first pixels in scan order: the disk's top and the rectangle's corner.
        EXPECT_EQ(stats.insideMaxPos.x, 320);
        // 256 - 102; on that row the disk is one pixel wide, so x must be 320.
        EXPECT_EQ(stats.insideMaxPos.y, 154);
        EXPECT_EQ(stats.insideMinPos.y, 154);
        EXPECT_EQ(stats.outsideMinPos.x, c.x0);
        EXPECT_EQ(stats.outsideMinPos.y, c.y0);
        EXPECT_EQ(stats.outsideMaxPos.x, c.x0);
        EXPECT_EQ(stats.outsideMaxPos.y, c.y0);
    }
}

TEST(GetContour, SeveralRegionsCarryTheSameRecord)
{
    const std::vector<Disk> disks = {{160, 256, 60}, {480, 256, 60}};
    const std::vector<int16_t> values = picture<int16_t>(kWidth, kHeight, 2500, 4000, disks);
    const Outlines found = outlines(values, kHeight, kWidth, 0, 0, kWidth, kHeight);
    ASSERT_EQ(found.contours.size(), 2u);
    ASSERT_EQ(found.stats.size(), 2u);
    // Records measured per disk would differ in their positions, since the disks' topmost pixels
    // lie at x 160 and x 480.
    EXPECT_TRUE(sameStats(found.stats[0], found.stats[1]));
    EXPECT_EQ(found.stats[0].insideMax, 4000);
    EXPECT_EQ(found.stats[0].outsideMin, 2500);
    // The order of the contours is left open. The disks span x 100 to 220 and 420 to 540, so one
    // point compared with 320 tells which is which.
    const bool leftFirst = found.contours[0][0].x < 320;
    expectAround(found.contours[leftFirst ? 0 : 1], disks[0], 1.5);
    expectAround(found.contours[leftFirst ? 1 : 0], disks[1], 1.5);
}

TEST(GetContour, UniformRectangleGivesItsBorderFromNinePixels)
{
    struct Case {
        int width;
        int height;
        size_t points; // 0: nothing reported
    };
    // The border of a w by h rectangle traces to 2(w - 1) + 2(h - 1) points: 9 by 9 gives 32,
    // while 8 by 8 gives 28 and falls under the minimum of 30.
    for (const Case& c : {Case{64, 48, 2 * 63 + 2 * 47}, Case{9, 9, 32}, Case{8, 8, 0}}) {
        const std::vector<int16_t> values(static_cast<size_t>(c.width) * c.height, 2500);
        const Outlines found = outlines(values, c.height, c.width, 0, 0, c.width, c.height);
        if (c.points == 0) {
            EXPECT_TRUE(found.contours.empty()) << c.width;
            EXPECT_TRUE(found.stats.empty());
            continue;
        }
        ASSERT_EQ(found.contours.size(), 1u) << c.width;
        EXPECT_EQ(found.contours[0].size(), c.points);
        EXPECT_EQ(found.stats[0].insideMax, 2500);
        EXPECT_EQ(found.stats[0].outsideMax, 0) << "the whole rectangle is inside";
        EXPECT_EQ(found.stats[0].outsideMean, 0);
    }
}

TEST(GetContour, AppendsAfterElementsAlreadyThere)
{
    const std::vector<int16_t> values = picture<int16_t>(kSmallWidth, kSmallHeight, 2500, 4000, {kSmallDisk});
    const Outlines fresh = outlines(values, kSmallHeight, kSmallWidth, 0, 0, kSmallWidth, kSmallHeight);
    ASSERT_EQ(fresh.contours.size(), 1u);

    // Recognisable values in the elements already present, so a call that cleared or overwrote the
    // vectors would show.
    std::vector<ContourStats> stats(2);
    stats[0].insideMax = 11;
    stats[1].insideMax = 12;
    std::vector<ContourPointList> contours = {{{1, 2}}, {{3, 4}, {5, 6}}};
    GetContour(values.data(), kSmallHeight, kSmallWidth, 0, 0, kSmallWidth, kSmallHeight, &stats, &contours);
    ASSERT_EQ(stats.size(), 3u);
    ASSERT_EQ(contours.size(), 3u);
    EXPECT_EQ(stats[0].insideMax, 11);
    EXPECT_EQ(stats[1].insideMax, 12);
    EXPECT_TRUE(sameStats(stats[2], fresh.stats[0]));
    EXPECT_EQ(contours[0].size(), 1u);
    EXPECT_EQ(contours[1][1].x, 5);
    EXPECT_TRUE(samePoints(contours[2], fresh.contours[0]));
}

TEST(GetContour, BadArgumentsAndTinyRectanglesLeaveTheVectorsAlone)
{
    const std::vector<int16_t> values = picture<int16_t>(64, 48, 2500, 4000, {{32, 24, 12}});
    struct Case {
        const char* what;
        const int16_t* values;
        int rows, cols, x0, y0, x1, y1;
    };
    const int16_t* data = values.data();
    const Case cases[] = {
        {"null values", nullptr, 48, 64, 0, 0, 64, 48},
        {"no rows", data, 0, 64, 0, 0, 64, 48},
        {"negative columns", data, 48, -64, 0, 0, 64, 48},
        {"empty", data, 48, 64, 10, 10, 10, 20},
        {"inverted", data, 48, 64, 40, 30, 10, 5},
        {"beyond the picture", data, 48, 64, 64, 0, 90, 48},
        {"above the picture", data, 48, 64, 0, -20, 64, 0},
        {"1x1", data, 48, 64, 5, 5, 6, 6},
        {"1xN", data, 48, 64, 5, 0, 6, 48},
        {"Nx1", data, 48, 64, 0, 5, 64, 6},
        {"2x2", data, 48, 64, 62, 46, 64, 48},
    };
    for (const Case& c : cases) {
        // One element beforehand makes both an append and a clear visible as a changed size.
        std::vector<ContourStats> stats(1);
        std::vector<ContourPointList> contours(1);
        GetContour(c.values, c.rows, c.cols, c.x0, c.y0, c.x1, c.y1, &stats, &contours);
        EXPECT_EQ(stats.size(), 1u) << c.what;
        EXPECT_EQ(contours.size(), 1u) << c.what;
    }
    std::vector<ContourStats> stats;
    std::vector<ContourPointList> contours;
    // With either output missing the call must leave the other one alone as well, although the
    // picture itself holds a warm disk.
    GetContour(data, 48, 64, 0, 0, 64, 48, nullptr, &contours);
    GetContour(data, 48, 64, 0, 0, 64, 48, &stats, nullptr);
    EXPECT_TRUE(stats.empty());
    EXPECT_TRUE(contours.empty());
}

TEST(GetContour, OverhangingRectangleIsClippedToThePicture)
{
    const std::vector<int16_t> values = picture<int16_t>(kSmallWidth, kSmallHeight, 2500, 4000, {kSmallDisk});
    // Overhangs all four sides, so clipping leaves the whole picture. Points shifted by the
    // negative corner would differ from those of the plain run.
    const Outlines clipped = outlines(values, kSmallHeight, kSmallWidth, -40, -30, kSmallWidth + 25, kSmallHeight + 7);
    const Outlines whole = outlines(values, kSmallHeight, kSmallWidth, 0, 0, kSmallWidth, kSmallHeight);
    ASSERT_EQ(clipped.contours.size(), 1u);
    ASSERT_EQ(whole.contours.size(), 1u);
    EXPECT_TRUE(samePoints(clipped.contours[0], whole.contours[0]));
    EXPECT_TRUE(sameStats(clipped.stats[0], whole.stats[0]));
}

TEST(GetContourWithLongInput, TenthsGiveTheSameOutlineAndStatisticsSaturate)
{
    const std::vector<int16_t> shortValues = picture<int16_t>(kSmallWidth, kSmallHeight, 2500, 4000, {kSmallDisk});
    // Divided by ten these are the short picture's 2500 and 4000, so both inputs lead to the same
    // grey picture and outline.
    const std::vector<int32_t> longValues = picture<int32_t>(kSmallWidth, kSmallHeight, 25000, 40000, {kSmallDisk});
    const Outlines reference = outlines(shortValues, kSmallHeight, kSmallWidth, 0, 0, kSmallWidth, kSmallHeight);
    Outlines found;
    GetContourWithLongInput(longValues.data(), kSmallHeight, kSmallWidth, 0, 0, kSmallWidth, kSmallHeight, &found.stats,
                            &found.contours);
    ASSERT_EQ(found.contours.size(), 1u);
    ASSERT_EQ(reference.contours.size(), 1u);
    EXPECT_TRUE(samePoints(found.contours[0], reference.contours[0]));
    // Same mask, so the same positions; values in tenths, saturated where they pass 32767.
    const ContourStats& stats = found.stats[0];
    const ContourStats& expected = reference.stats[0];
    EXPECT_EQ(stats.insideMax, 32767);
    EXPECT_EQ(stats.outsideMin, 25000);
    for (const auto position : {&ContourStats::insideMaxPos, &ContourStats::insideMinPos, &ContourStats::outsideMinPos,
                                &ContourStats::outsideMaxPos}) {
        EXPECT_EQ((stats.*position).x, (expected.*position).x);
        EXPECT_EQ((stats.*position).y, (expected.*position).y);
    }

    std::vector<ContourStats> untouched;
    std::vector<ContourPointList> none;
    GetContourWithLongInput(nullptr, kSmallHeight, kSmallWidth, 0, 0, kSmallWidth, kSmallHeight, &untouched, &none);
    EXPECT_TRUE(untouched.empty());
}

TEST(GetContour, ConcurrentCallsMatchSerialOnes)
{
    // The pictures differ in content and outline, so state shared between calls would be likely to
    // show as a mismatch with the serial run.
    const std::vector<std::vector<int16_t>> pictures = {
        picture<int16_t>(kSmallWidth, kSmallHeight, 2500, 4000, {kSmallDisk}),
        picture<int16_t>(kSmallWidth, kSmallHeight, -300, 1200, {{80, 128, 30}, {240, 128, 30}}),
        picture<int16_t>(kSmallWidth, kSmallHeight, 2000, 2100, {{100, 100, 60}}),
        std::vector<int16_t>(kSmallWidth * kSmallHeight, 2500),
    };
    std::vector<Outlines> serial;
    for (const std::vector<int16_t>& values : pictures)
        serial.push_back(outlines(values, kSmallHeight, kSmallWidth, 0, 0, kSmallWidth, kSmallHeight));

    // Sized before the threads start, so no element moves while a thread writes its own.
    std::vector<Outlines> concurrent(pictures.size());
    {
        // The end of the block destroys the threads and must wait for them to finish, because the
        // results are read straight afterwards.
        std::vector<calorix::JoiningThread> threads;
        // The index is captured by value because the loop changes it while threads run; the rest
        // is shared by reference.
        for (size_t i = 0; i < pictures.size(); ++i)
            threads.emplace_back([&, i] {
                concurrent[i] = outlines(pictures[i], kSmallHeight, kSmallWidth, 0, 0, kSmallWidth, kSmallHeight);
            });
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        ASSERT_EQ(concurrent[i].contours.size(), serial[i].contours.size()) << i;
        // Without this, two empty results would pass as a match.
        ASSERT_FALSE(serial[i].contours.empty()) << i;
        for (size_t k = 0; k < serial[i].contours.size(); ++k) {
            EXPECT_TRUE(samePoints(concurrent[i].contours[k], serial[i].contours[k])) << i;
            EXPECT_TRUE(sameStats(concurrent[i].stats[k], serial[i].stats[k])) << i;
        }
    }
}

} // namespace
