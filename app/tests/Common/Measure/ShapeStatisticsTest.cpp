/*
 * Checks the statistics of measured shapes, first for one shape at a time, then for a whole frame
 * with many shapes in one call. A shape is built from a kind and its points, and
 * AnalyseParam::contains is the plain rule for which pixels belong to it. calcFrameRegionStats
 * keeps masks in a cache per thread, so its results are compared with a plain reference, and
 * buildShapeSpans with a pixel by pixel scan. Raster order decides ties, integer averages
 * truncate, and input that cannot be read leaves the outputs alone. Because the cache outlives a
 * call, results must not depend on which shapes were measured before.
 */
#include "Common/Measure/ShapeStatistics.h"
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/ShapeMaskCache.h"

#include "FrameStatsReference.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

using calorix::apptest::referenceFrameRegionStats;

TEST(ShapeStatistics, TemperatureStatsFindTrueExtremesAndFirstTies)
{
    const uint width = 4;
    const uint height = 3;
    // All negative, with the maximum -1.5 twice: the first in raster order wins.
    const float matrix[] = {
        -9.0f, -8.0f, -7.0f, -6.0f, //
        -5.0f, -1.5f, -4.0f, -1.5f, //
        -3.0f, -9.0f, -2.0f, -8.0f, //
    };
    // Both corner points belong to the rectangle, so it covers all 12 pixels.
    const AnalyseParam all = AnalyseParam::fromPoints(GraphicsKindRectangle, {{0, 0}, {3, 2}});
    ShapeTempStats stats;
    ASSERT_TRUE(calcShapeTemperatureStats(matrix, &width, &height, &all, &stats));
    EXPECT_EQ(stats.max, -1.5f);
    EXPECT_EQ(stats.maxPos, QPoint(1, 1));
    EXPECT_EQ(stats.min, -9.0f);
    EXPECT_EQ(stats.minPos, QPoint(0, 0));
    EXPECT_FLOAT_EQ(stats.avg, -64.0f / 12.0f);

    ShapeRawStats rawStats;
    const qint16 raw[] = {5, 7, 7, 1, -3, 1, 0, 0, 2, 2, 2, 2};
    ASSERT_TRUE(calcShapeRawStats(raw, &width, &height, &all, &rawStats));
    EXPECT_EQ(rawStats.max, 7);
    EXPECT_EQ(rawStats.maxPos, QPoint(1, 0));
    EXPECT_EQ(rawStats.min, -3);
    EXPECT_EQ(rawStats.minPos, QPoint(0, 1));
    EXPECT_EQ(rawStats.avg, 2) << "26 / 12 truncates";
}

TEST(ShapeStatistics, NothingInsideOrNothingToReadIsFalse)
{
    const uint width = 4;
    const uint height = 3;
    const float matrix[12] = {};
    const AnalyseParam outside = AnalyseParam::fromPoints(GraphicsKindRectangle, {{10, 10}, {12, 12}});
    ShapeTempStats stats;
    stats.maxPos = QPoint(99, 99);
    stats.avg = 42.0f;
    EXPECT_FALSE(calcShapeTemperatureStats(matrix, &width, &height, &outside, &stats));
    EXPECT_EQ(stats.maxPos, QPoint(99, 99)) << "positions stay until a pixel replaces them";
    // The search had already been set up when no pixel was found, so after a false result max and
    // min hold their starting values and are no temperatures. The average is written only when at
    // least one pixel counted.
    EXPECT_EQ(stats.max, -FLT_MAX);
    EXPECT_EQ(stats.min, FLT_MAX);
    EXPECT_EQ(stats.avg, 42.0f);

    const AnalyseParam all = AnalyseParam::fromPoints(GraphicsKindRectangle, {{0, 0}, {3, 2}});
    ShapeTempStats untouched;
    untouched.max = 7.0f;
    const uint zero = 0;
    // Missing input is noticed before anything is reset, unlike the shape outside the frame, so
    // max keeps its 7.
    EXPECT_FALSE(calcShapeTemperatureStats(nullptr, &width, &height, &all, &untouched));
    EXPECT_FALSE(calcShapeTemperatureStats(matrix, &zero, &height, &all, &untouched));
    EXPECT_FALSE(calcShapeTemperatureStats(matrix, nullptr, &height, &all, &untouched));
    EXPECT_EQ(untouched.max, 7.0f);

    // The list follows the same order: the matrix is checked first, then the list is cleared, then
    // pixels are added.
    QList<AnalysePointTemp> pixels{{QPoint(1, 1), 1.0f}};
    collectShapeTemperatures(nullptr, &width, &height, &all, &pixels);
    EXPECT_EQ(pixels.size(), 1) << "not cleared without a matrix";
    collectShapeTemperatures(matrix, &width, &height, &outside, &pixels);
    EXPECT_TRUE(pixels.isEmpty()) << "cleared, then nothing inside";
}

TEST(ShapeStatistics, TemperatureStatsSkipCellsWithoutAValue)
{
    const uint width = 3;
    const uint height = 1;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const AnalyseParam all = AnalyseParam::fromPoints(GraphicsKindRectangle, {{0, 0}, {2, 0}});
    const float someMissing[] = {nan, 4.0f, 2.0f};
    ShapeTempStats stats;
    ASSERT_TRUE(calcShapeTemperatureStats(someMissing, &width, &height, &all, &stats));
    EXPECT_EQ(stats.max, 4.0f);
    EXPECT_EQ(stats.maxPos, QPoint(1, 0));
    EXPECT_EQ(stats.min, 2.0f);
    // (4 + 2) / 2 = 3; dividing by all three pixels would give 2.
    EXPECT_EQ(stats.avg, 3.0f) << "the average of the two cells with a value";

    const float noneThere[] = {nan, nan, nan};
    stats.avg = 42.0f;
    // A shape with only NaN cells counts like one with nothing inside.
    EXPECT_FALSE(calcShapeTemperatureStats(noneThere, &width, &height, &all, &stats));
    EXPECT_EQ(stats.avg, 42.0f);
}

TEST(ShapeStatistics, CollectsPixelsInRasterOrder)
{
    const uint width = 5;
    const uint height = 4;
    std::vector<float> matrix(width * height);
    std::vector<qint16> raw(width * height);
    for (uint index = 0; index < width * height; ++index) {
        matrix[index] = float(index) / 2.0f;
        raw[index] = qint16(-int(index));
    }
    // The line is given from its lower right end, yet the pixels come out from the top down: the
    // order follows the frame, not the drawing direction.
    const AnalyseParam line = AnalyseParam::fromPoints(GraphicsKindLine, {{4, 3}, {1, 0}});
    QList<AnalysePointTemp> temperatures;
    collectShapeTemperatures(matrix.data(), &width, &height, &line, &temperatures);
    ASSERT_EQ(temperatures.size(), 4);
    const QPoint expected[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(temperatures.at(index).point, expected[index]);
        EXPECT_EQ(temperatures.at(index).temperature, matrix[expected[index].y() * width + expected[index].x()]);
    }
    QList<AnalysePointRaw> values;
    collectShapeRawValues(raw.data(), &width, &height, &line, &values);
    ASSERT_EQ(values.size(), 4);
    EXPECT_EQ(values.at(3).point, QPoint(4, 3));
    EXPECT_EQ(values.at(3).value, -19);
}

TEST(ShapeStatistics, LargeRegionsAverageExactly)
{
    const uint width = 1280;
    const uint height = 1024;
    const AnalyseParam all = AnalyseParam::fromPoints(GraphicsKindRectangle, {{0, 0}, {1279, 1023}});
    // A float sum passes 2^24 here and its average drifts away from 30.1.
    const std::vector<float> matrix(width * height, 30.1f);
    ShapeTempStats stats;
    ASSERT_TRUE(calcShapeTemperatureStats(matrix.data(), &width, &height, &all, &stats));
    EXPECT_EQ(stats.avg, 30.1f);

    // The raw sum is 1310720 x 30000 = 39321600000, which does not fit in 32 bits.
    const std::vector<qint16> raw(width * height, 30000);
    ShapeRawStats rawStats;
    ASSERT_TRUE(calcShapeRawStats(raw.data(), &width, &height, &all, &rawStats));
    EXPECT_EQ(rawStats.avg, 30000);

    const std::vector<quint16> frame(width * height, 30000);
    RegionRawStats frameStats;
    QMap<qint64, RegionRawStats> regions;
    calcFrameRegionStats(frame.data(), width, height, {{1, all}}, &frameStats, &regions, true);
    EXPECT_EQ(frameStats.avg, 30000);
    EXPECT_EQ(regions.value(1).avg, 30000);
}

TEST(FrameRegionStats, EdgeCases)
{
    // Raw values are signed: 0xFFFF is -1, so 5 is the maximum.
    const quint16 frame[] = {0xFFFF, 5, 0xFFFE, 5, 3, 0xFFFF};
    const QMap<qint64, AnalyseParam> noShapes;
    RegionRawStats frameStats;
    // Id 77 belongs to no shape, so it shows whether old results survive a call.
    QMap<qint64, RegionRawStats> regions{{77, RegionRawStats()}};
    calcFrameRegionStats(frame, 3, 2, noShapes, &frameStats, &regions, true);
    EXPECT_EQ(frameStats.max, 5);
    EXPECT_EQ(frameStats.maxPos, QPoint(1, 0));
    EXPECT_EQ(frameStats.min, -2);
    EXPECT_EQ(frameStats.minPos, QPoint(2, 0));
    EXPECT_EQ(frameStats.avg, 1) << "9 / 6 truncates";
    EXPECT_TRUE(regions.isEmpty()) << "cleared";

    const QMap<qint64, AnalyseParam> shapes{{4, AnalyseParam::fromPoints(GraphicsKindRectangle, {{10, 10}, {12, 12}})},
                                            {9, AnalyseParam::fromPoints(GraphicsKindPoint, {{0, 1}})}};
    calcFrameRegionStats(frame, 3, 2, shapes, &frameStats, &regions, true);
    ASSERT_EQ(regions.keys(), QList<qint64>({4, 9}));
    EXPECT_EQ(regions.value(4), RegionRawStats()) << "outside the frame: zeros";
    EXPECT_EQ(regions.value(9).max, 5);
    EXPECT_EQ(regions.value(9).maxPos, QPoint(0, 1));

    // 0xFFF6 is -10 as a signed value. With one negative pixel, a search starting at 0 would
    // report 0 as the maximum.
    const quint16 single[] = {0xFFF6};
    calcFrameRegionStats(single, 1, 1, noShapes, &frameStats, &regions, true);
    EXPECT_EQ(frameStats.max, -10);
    EXPECT_EQ(frameStats.min, -10);
    EXPECT_EQ(frameStats.avg, -10);
    EXPECT_EQ(frameStats.maxPos, QPoint(0, 0));

    RegionRawStats untouched;
    untouched.max = 123;
    QMap<qint64, RegionRawStats> untouchedRegions{{1, untouched}};
    // A null frame, a zero width and, without the whole frame, a 3 x 2 size that the border uses
    // up are turned away before the outputs are cleared.
    calcFrameRegionStats(nullptr, 3, 2, shapes, &untouched, &untouchedRegions, true);
    calcFrameRegionStats(frame, 0, 2, shapes, &untouched, &untouchedRegions, true);
    calcFrameRegionStats(frame, 3, 2, shapes, &untouched, &untouchedRegions, false) /* too small */;
    EXPECT_EQ(untouched.max, 123);
    EXPECT_EQ(untouchedRegions.size(), 1);
}

TEST(FrameRegionStats, WithoutWholeFrameTheBorderIsLeftOut)
{
    const uint width = 30;
    const uint height = 24;
    std::vector<quint16> frame(width * height, 100);
    frame[0] = 9000;              // in the border
    frame[10 * width + 10] = 500; // first interior pixel
    // With ten pixels left out on each side of 30 x 24, columns 10 to 19 and rows 10 to 13 remain,
    // so this is the last interior pixel. 0xFFFF counts as -1.
    frame[13 * width + 19] = 0xFFFF;
    const QMap<qint64, AnalyseParam> shapes{{1, AnalyseParam::fromPoints(GraphicsKindRectangle, {{0, 0}, {29, 23}})}};
    RegionRawStats frameStats;
    QMap<qint64, RegionRawStats> regions;
    calcFrameRegionStats(frame.data(), width, height, shapes, &frameStats, &regions, false);
    EXPECT_EQ(frameStats.max, 500);
    EXPECT_EQ(frameStats.maxPos, QPoint(10, 10));
    EXPECT_EQ(frameStats.min, -1);
    EXPECT_EQ(frameStats.minPos, QPoint(19, 13));
    // The shape spans the full frame, so only the clipping keeps the 9000 at (0, 0) out of its
    // maximum.
    EXPECT_EQ(regions.value(1), frameStats) << "the shape is clipped to the same interior";
}

// Random shapes of every kind (and some without their points) on random frames: the fast path
// gives exactly what testing every pixel against every shape gives, also when an object changes
// between frames under the same id.
TEST(FrameRegionStats, FastPathEqualsThePlainRule)
{
    // The fixed seed repeats the same rounds with the same toolchain; the distribution's results
    // may differ between standard libraries.
    std::mt19937 random(20240611);
    const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int shapesSeen = 0;
    for (int round = 0; round < 300; ++round) {
        const uint width = uint(uniform(1, 64));
        const uint height = uint(uniform(1, 48));
        std::vector<quint16> frame(width * height);
        // Seven possible values in up to 64 x 48 = 3072 pixels repeat often, so about half the
        // rounds depend on the first tie winning.
        const bool fewValues = uniform(0, 1) == 1; // many ties
        for (quint16& value : frame)
            value = quint16(fewValues ? uniform(-3, 3) : uniform(0, 65535));
        QMap<qint64, AnalyseParam> shapes;
        const int count = uniform(0, 10);
        for (int index = 0; index < count; ++index) {
            QList<QPoint> points;
            const int pointCount = uniform(0, 6);
            // Points may lie up to 8 pixels outside the frame, so shapes that are clipped or miss
            // the frame occur too.
            for (int point = 0; point < pointCount; ++point)
                points.append(QPoint(uniform(-8, int(width) + 8), uniform(-8, int(height) + 8)));
            const int kind = uniform(0, 9);
            // Ids come from 1 to 12 only, so a repeated id replaces the earlier shape within a
            // round, and later rounds bring other shapes and frame sizes under ids used before.
            shapes.insert(uniform(1, 12), AnalyseParam::fromPoints(kind, points));
            ++shapesSeen;
        }
        // About one round in four leaves out the border. Frames too small for that are not
        // measured, and both functions must then leave their fresh outputs alike.
        const bool wholeFrame = uniform(0, 3) != 0;
        RegionRawStats fastFrame;
        RegionRawStats plainFrame;
        QMap<qint64, RegionRawStats> fastRegions;
        QMap<qint64, RegionRawStats> plainRegions;
        calcFrameRegionStats(frame.data(), width, height, shapes, &fastFrame, &fastRegions, wholeFrame);
        referenceFrameRegionStats(frame.data(), width, height, shapes, &plainFrame, &plainRegions, wholeFrame);
        ASSERT_EQ(fastFrame, plainFrame) << "round " << round;
        // Keys are compared first because value() returns a default entry for a missing id, which
        // could hide a region that was not reported.
        ASSERT_EQ(fastRegions.keys(), plainRegions.keys()) << "round " << round;
        for (qint64 id : plainRegions.keys())
            ASSERT_EQ(fastRegions.value(id), plainRegions.value(id)) << "round " << round << ", object " << id;
        // A video source measures the same objects on the next frame: reused masks, same answers.
        for (quint16& value : frame)
            value = quint16(value * 7 + 1);
        // The new values wrap at 16 bits, so the pixels change while shapes and size stay as they
        // were.
        calcFrameRegionStats(frame.data(), width, height, shapes, &fastFrame, &fastRegions, wholeFrame);
        referenceFrameRegionStats(frame.data(), width, height, shapes, &plainFrame, &plainRegions, wholeFrame);
        ASSERT_EQ(fastFrame, plainFrame) << "round " << round << ", second frame";
        for (qint64 id : plainRegions.keys())
            ASSERT_EQ(fastRegions.value(id), plainRegions.value(id)) << "round " << round << ", second frame";
    }
    // Makes sure the random rounds really produced shapes: 300 rounds with 0 to 10 each average
    // about 1500, with replaced ids counted too.
    EXPECT_GT(shapesSeen, 1000);
}

TEST(FrameRegionStats, MaskCacheHoldsOnlyMeasuredObjects)
{
    const std::vector<quint16> frame(40 * 30, 1);
    QMap<qint64, AnalyseParam> shapes{{1, AnalyseParam::fromPoints(GraphicsKindEllipse, {{2, 2}, {20, 20}})},
                                      {2, AnalyseParam::fromPoints(GraphicsKindPolygon, {{0, 0}, {30, 5}, {5, 25}})}};
    QMap<qint64, RegionRawStats> regions;
    calcFrameRegionStats(frame.data(), 40, 30, shapes, nullptr, &regions, true);
    // The cache is shared by the calls on this thread, so exactly 2 also means that masks from
    // earlier calls are gone.
    EXPECT_EQ(ShapeMaskCache::forCurrentThread().size(), 2);
    shapes.remove(1);
    calcFrameRegionStats(frame.data(), 40, 30, shapes, nullptr, &regions, true);
    // Object 1 was not part of the last call, so its mask is dropped, which keeps the cache from
    // growing as objects come and go.
    EXPECT_EQ(ShapeMaskCache::forCurrentThread().size(), 1);
    EXPECT_EQ(regions.keys(), QList<qint64>({2}));
}

// Rectangles and ellipses are found row by row from their centre column; large, thin, one-pixel,
// turned-round and frame-clipped ones must still give exactly the pixels the per-pixel rule gives.
TEST(ShapeSpans, RowRunsEqualTheWholeRowScan)
{
    const QRect frame(0, 0, 640, 512);
    const struct {
        int kind;
        QPoint first;
        QPoint second;
    } cases[] = {
        {GraphicsKindEllipse, {100, 100}, {199, 279}}, {GraphicsKindEllipse, {0, 0}, {639, 511}},
        {GraphicsKindEllipse, {10, 10}, {10, 200}},    {GraphicsKindEllipse, {10, 10}, {11, 12}},
        {GraphicsKindEllipse, {5, 300}, {600, 306}},   {GraphicsKindEllipse, {-50, -40}, {30, 25}},
        {GraphicsKindEllipse, {600, 480}, {700, 560}}, {GraphicsKindEllipse, {300, 200}, {250, 150}},
        {GraphicsKindRectangle, {3, 4}, {3, 4}},       {GraphicsKindRectangle, {-5, 500}, {700, 520}},
        {GraphicsKindThreePhase, {20, 30}, {10, 5}},
    };
    for (const auto& entry : cases) {
        // The points go in as listed, so the pair (300, 200) and (250, 150) also checks corners
        // given in reverse.
        const AnalyseParam shape = AnalyseParam::fromPoints(entry.kind, {entry.first, entry.second});
        std::vector<std::pair<int, int>> expected;
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            for (int x = frame.left(); x <= frame.right(); ++x) {
                if (shape.contains(QPoint(x, y)))
                    expected.emplace_back(x, y);
            }
        }
        std::vector<std::pair<int, int>> found;
        // Spans are unrolled in the order they arrive, with lastX included. The vectors must match
        // element by element, so runs have to come from top to bottom and left to right, without
        // overlap.
        for (const PixelSpan& span : buildShapeSpans(shape, frame)) {
            for (int x = span.firstX; x <= span.lastX; ++x)
                found.emplace_back(x, span.y);
        }
        EXPECT_EQ(found, expected) << "kind " << entry.kind << " from " << entry.first.x() << "," << entry.first.y();
    }
}

} // namespace
