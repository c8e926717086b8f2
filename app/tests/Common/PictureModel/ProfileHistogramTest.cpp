/*
 * Checks the two series a picture derives from a measured object: the temperatures along a line
 * and the share of pixels per tenth of a degree. Each fixture opens a synthetic grid picture and
 * adds an object whose stored extremes the test chooses itself, because those extremes steer both
 * which profile points survive and which range a histogram spans. Expected values are mostly
 * worked out again from the same temperatures. The picture also remembers the pixels behind its
 * last accepted profile, so getDiagramPointTemps has to follow the getDiagram call it is meant to
 * describe. Refused calls must leave the caller's list as it was.
 */
#include "Common/PictureModel/InfraredImage.h"
#include "Common/UnitFormat.h"

#include "InfraredImageTestAccess.h"
#include "MeasureTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;
using calorix::picturetest::addObject;
using calorix::picturetest::makeObject;
using calorix::picturetest::openGridPicture;

// Wide enough for the 200-pixel line and high enough for the steep line that ends in row 40, while
// a line at 400, 400 lies wholly outside.
constexpr int kProfileWidth = 250;
constexpr int kProfileHeight = 50;

// A grid picture whose row 0 repeats 20.0 .. 20.4 degrees, column by column; other rows 30.0.
class ProfileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The other rows are far from row 0's values, so a sample taken from the wrong row would
        // show up as 30.0.
        std::vector<float> temperatures(size_t(kProfileWidth * kProfileHeight), 30.0f);
        // Column x holds 200 + x % 5 tenths, for example 20.2 degrees at column 7; the tests below
        // recompute temperatures from that rule.
        for (int x = 0; x < kProfileWidth; ++x)
            temperatures[size_t(x)] = 20.0f + 0.1f * float(x % 5);
        openGridPicture(m_image, kProfileWidth, kProfileHeight, temperatures);
    }

    // A line along row 0 from column 0, with stored extremes (tenths).
    qint64 addRowLine(qint64 id, int length, int maxTenths, int minTenths)
    {
        // Both end points belong to the line, so 100 pixels end at column 99.
        Analyser_T line = makeObject(4, {{0, 0}, {length - 1, 0}});
        // The extremes are set by hand and need not match the row, which lets a case stand for an
        // object that was not measured.
        line.maxTenths = maxTenths;
        line.minTenths = minTenths;
        return addObject(m_image, id, line);
    }

    InfraredImage m_image;
};

TEST_F(ProfileTest, ReducedProfilesKeepTheStepTheEndsAndTheStoredExtremes)
{
    // The step is the smallest divisor that brings a line of more than 60 pixels down to at most
    // 58 points, before the end and the extremes are added.
    const struct {
        int length;
        int step;
        int maxTenths;
        int minTenths;
    } cases[] = {
        {100, 2, 204, 200}, // 100 div 2 = 50 <= 58
        {200, 4, 204, 200}, // 200 div 3 = 66 > 58, 200 div 4 = 50
        {60, 1, 204, 200},  // at most 60: whole
        {100, 2, 0, 0},     // never measured: every point is at or above 0 or at or below 0
    };
    for (const auto& c : cases) {
        // The length serves as the id, so the first and last cases share id 100. The last one's
        // expectation holds only if the object added later is the one found.
        const qint64 id = addRowLine(c.length, c.length, c.maxTenths, c.minTenths);
        QList<QPointF> points;
        ASSERT_TRUE(m_image.getDiagram(id, false, points)) << c.length;
        std::vector<int> expected;
        for (int x = 0; x < c.length; ++x) {
            const int tenths = 200 + x % 5;
            // A column survives if it falls on the step, ends the line or reaches a stored
            // extreme. With 100 pixels and step 2, column 9 (20.4) and column 5 (20.0) stay
            // although odd, while column 3 (20.3) goes. With extremes 0 and 0 every column reaches
            // the maximum, so all 100 stay.
            if (c.length <= 60 || x % c.step == 0 || x == c.length - 1 || tenths >= c.maxTenths ||
                tenths <= c.minTenths)
                expected.push_back(x);
        }
        // The diagram's points do not say which column they came from; the kept samples do.
        QList<AnalysePointTemp> kept;
        ASSERT_TRUE(m_image.getDiagramPointTemps(kept));
        std::vector<int> keptColumns;
        for (const AnalysePointTemp& sample : kept)
            keptColumns.push_back(sample.point.x());
        EXPECT_EQ(keptColumns, expected) << c.length << " pixels, stored " << c.minTenths << ".." << c.maxTenths;
        ASSERT_EQ(points.size(), kept.size());
        for (int index = 0; index < points.size(); ++index) {
            // The x value is the position in the reduced list, not the column in the picture.
            EXPECT_EQ(points.at(index).x(), index);
            // Built with the same float arithmetic as the picture's row, so the rounded values can
            // be compared exactly.
            const float temperature = 20.0f + 0.1f * float(keptColumns[size_t(index)] % 5);
            EXPECT_EQ(points.at(index).y(), double(roundToOneDecimal(temperature)));
        }
    }
    QList<QPointF> all;
    // The same length is thinned with step 4 above; asking for all switches the thinning off.
    ASSERT_TRUE(m_image.getDiagram(addRowLine(7, 200, 204, 200), true, all));
    EXPECT_EQ(all.size(), 200) << "all: every pixel";
}

TEST_F(ProfileTest, ProfilesRunInRasterOrderWhateverTheDrawingOrder)
{
    // Drawn from the lower right to the upper left, so following the drawing order would start at
    // 6, 4.
    const qint64 backwards = addObject(m_image, 1, makeObject(4, {{6, 4}, {1, 1}}));
    QList<QPointF> points;
    ASSERT_TRUE(m_image.getDiagram(backwards, true, points));
    QList<AnalysePointTemp> kept;
    ASSERT_TRUE(m_image.getDiagramPointTemps(kept));
    std::vector<QPoint> pixels;
    for (const AnalysePointTemp& sample : kept)
        pixels.push_back(sample.point);
    std::vector<QPoint> sorted = pixels;
    // Raster order means the row decides first and the column only within a row.
    std::sort(sorted.begin(), sorted.end(),
              [](const QPoint& a, const QPoint& b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    EXPECT_EQ(pixels, sorted);
    EXPECT_EQ(pixels.front(), QPoint(1, 1)) << "the top pixel first";

    // The line spans 31 rows but only columns 10 to 12, hence three samples.
    const qint64 steep = addObject(m_image, 2, makeObject(4, {{10, 10}, {12, 40}}));
    ASSERT_TRUE(m_image.getDiagram(steep, true, points));
    ASSERT_TRUE(m_image.getDiagramPointTemps(kept));
    EXPECT_EQ(kept.size(), 3) << "one pixel per column";
}

TEST_F(ProfileTest, RefusedProfilesLeaveTheListAndTheLastProfile)
{
    // An accepted profile comes first, so there is something remembered that a refused call could
    // wrongly clear or replace.
    QList<QPointF> first;
    ASSERT_TRUE(m_image.getDiagram(addRowLine(1, 10, 204, 200), true, first));
    QList<AnalysePointTemp> before;
    ASSERT_TRUE(m_image.getDiagramPointTemps(before));
    // Four reasons for refusal: a point and a rectangle are not lines, the third object lies
    // outside the picture, and id 99 was not added.
    const qint64 point = addObject(m_image, 2, makeObject(1, {{3, 3}}));
    const qint64 rectangle = addObject(m_image, 3, makeObject(2, {{0, 0}, {4, 4}}));
    const qint64 outside = addObject(m_image, 4, makeObject(4, {{400, 400}, {420, 400}}));
    // A non-empty marker list shows both clearing and appending.
    const QList<QPointF> untouched{QPointF(1, 2)};
    for (qint64 id : {point, rectangle, outside, qint64(99)}) {
        QList<QPointF> points = untouched;
        EXPECT_FALSE(m_image.getDiagram(id, false, points)) << id;
        EXPECT_EQ(points, untouched);
    }
    QList<AnalysePointTemp> after;
    ASSERT_TRUE(m_image.getDiagramPointTemps(after));
    EXPECT_EQ(after, before);
}

// A one-row grid picture of the given temperatures.
class HistogramTest : public testing::Test {
protected:
    // Makes an area that covers each given temperature exactly once. The stored range is passed
    // separately so that it can disagree with the pixels.
    qint64 measureRow(const std::vector<float>& temperatures, int minTenths, int maxTenths)
    {
        openGridPicture(m_image, int(temperatures.size()), 1, temperatures);
        Analyser_T row = makeObject(2, {{0, 0}, {int(temperatures.size()) - 1, 0}});
        row.minTenths = minTenths;
        row.maxTenths = maxTenths;
        return addObject(m_image, 1, row);
    }

    InfraredImage m_image;
};

TEST_F(HistogramTest, SharesPerTenthOverTheStoredRange)
{
    // Bins run from the stored minimum to the stored maximum, and shares are percentages of the
    // area's pixels. In the stale case 25.0 and 26.0 fall outside 200..201 but still count in the
    // divisor, so each bin reads 1 of 4, or 25. In the negative case -0.05 rounds away from zero
    // to -0.1 and joins the other pixel there.
    const struct {
        const char* name;
        std::vector<float> temperatures;
        int minTenths;
        int maxTenths;
        QList<QPointF> expected;
    } cases[] = {
        {"four pixels",
         {20.0f, 20.0f, 20.3f, 20.4f},
         200,
         204,
         {{20.0, 50.0}, {20.1, 0.0}, {20.2, 0.0}, {20.3, 25.0}, {20.4, 25.0}}},
        {"three pixels: shares not rounded, so they add up to 100",
         {20.0f, 20.1f, 20.2f},
         200,
         202,
         {{20.0, 100.0 / 3}, {20.1, 100.0 / 3}, {20.2, 100.0 / 3}}},
        {"a stale range leaves bins out but divides by every pixel",
         {20.0f, 20.1f, 25.0f, 26.0f},
         200,
         201,
         {{20.0, 25.0}, {20.1, 25.0}}},
        {"one pixel: the stored maximum", {18.0f}, 0, 231, {{23.1, 100.0}}},
        {"negative temperatures", {-0.05f, -0.1f}, -1, 0, {{-0.1, 100.0}, {0.0, 0.0}}},
        {"a uniform area: one bar of every pixel", {24.6f, 24.64f, 24.56f}, 246, 246, {{24.6, 100.0}}},
        {"uniform at 0 degrees", {0.0f, 0.04f, -0.04f}, 0, 0, {{0.0, 100.0}}},
    };
    for (const auto& c : cases) {
        const qint64 id = measureRow(c.temperatures, c.minTenths, c.maxTenths);
        QList<QPointF> points;
        ASSERT_TRUE(m_image.getHistogram(id, false, points)) << c.name;
        ASSERT_EQ(points.size(), c.expected.size()) << c.name;
        for (int index = 0; index < points.size(); ++index) {
            EXPECT_DOUBLE_EQ(points.at(index).x(), c.expected.at(index).x()) << c.name << " " << index;
            // Compared in single precision, which leaves room for the rounding of thirds.
            EXPECT_FLOAT_EQ(float(points.at(index).y()), float(c.expected.at(index).y())) << c.name << " " << index;
        }
    }
}

TEST_F(HistogramTest, LongSeriesAreGroupedUnlessAllAreAsked)
{
    // 120 bins: 120 div 2 = 60 > 48, 120 div 3 = 40, so points at bins 0, 3, ..., 117 and 119, each
    // holding its bins up to the next point's: 0.2 and 11.8 count in the points before them.
    const qint64 id = measureRow({0.0f, 0.2f, 11.8f, 11.9f}, 0, 119);
    QList<QPointF> points;
    ASSERT_TRUE(m_image.getHistogram(id, false, points));
    // Bins 0 to 117 in steps of 3 give 40 points, and the last bin, 119, adds one.
    ASSERT_EQ(points.size(), 41);
    // 0.0 and 0.2 are bins 0 and 2, both in the first point's group: 2 of 4 pixels.
    EXPECT_DOUBLE_EQ(points.at(0).y(), 50.0);
    EXPECT_DOUBLE_EQ(points.at(1).x(), 0.3);
    EXPECT_DOUBLE_EQ(points.at(1).y(), 0.0);
    EXPECT_DOUBLE_EQ(points.at(39).x(), 11.7);
    // Point 39 stands for bins 117 and 118, so it picks up the pixel at 11.8.
    EXPECT_DOUBLE_EQ(points.at(39).y(), 25.0);
    EXPECT_DOUBLE_EQ(points.at(40).x(), 11.9);
    EXPECT_DOUBLE_EQ(points.at(40).y(), 25.0);
    QList<QPointF> all;
    ASSERT_TRUE(m_image.getHistogram(id, true, all));
    EXPECT_EQ(all.size(), 120);
}

// The curve keeps the points the thinned histogram keeps, at most 50, and each holds the pixels of its
// own tenth and of the tenths up to the next point, so that together they hold every pixel: a spread
// of single-pixel tenths (which the thinned histogram reads as 0 %) counts whole.
TEST_F(HistogramTest, CurvesOfAtMostFiftyPointsHoldEveryPixelOfTheArea)
{
    const struct {
        const char* name;
        int firstTenths;
        int tenths;      // the range's width
        int pixelsEvery; // a pixel at every so many tenths, plus one more at the first
    } cases[] = {
        {"603 tenths, one pixel each", 180, 603, 1},
        {"603 tenths, every seventh", 180, 603, 7},
        {"120 tenths", 0, 120, 1},
        {"48 tenths: every one a point", 200, 48, 1},
        {"below zero", -250, 300, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> temperatures;
        std::vector<int> keys;
        // Records each pixel's tenth as a whole number beside its temperature, so that the
        // expected counts do not depend on rounding floats.
        for (int tenth = 0; tenth < c.tenths; tenth += c.pixelsEvery) {
            keys.push_back(c.firstTenths + tenth);
            // A little off the tenth, on the side away from the rounding edge.
            temperatures.push_back(float(c.firstTenths + tenth) / 10.0f + (c.firstTenths + tenth < 0 ? -0.02f : 0.02f));
        }
        // The additional pixel makes the first point's share differ from its neighbours'.
        keys.push_back(c.firstTenths);
        temperatures.push_back(float(c.firstTenths) / 10.0f);
        // The stored maximum is inclusive: 603 tenths from 180 end at 782.
        const qint64 id = measureRow(temperatures, c.firstTenths, c.firstTenths + c.tenths - 1);

        QList<QPointF> curve;
        ASSERT_TRUE(m_image.getHistogramCurve(id, 50, curve));
        QList<QPointF> thinned;
        ASSERT_TRUE(m_image.getHistogram(id, false, thinned));
        ASSERT_LE(curve.size(), 50);
        EXPECT_EQ(curve, thinned) << "the page's bars are the report's";
        ASSERT_EQ(curve.size(), thinned.size());
        double total = 0.0;
        for (int index = 0; index < curve.size(); ++index) {
            EXPECT_DOUBLE_EQ(curve.at(index).x(), thinned.at(index).x()) << index;
            // A point owns the tenths from its own up to, but not including, the next point's; the
            // last owns just its own. For the 120 tenths case the first point covers 0, 1 and 2
            // and holds 4 of 121 pixels. Rounding is needed because a degree value times ten may
            // not be a whole number in binary.
            const int from = int(std::lround(curve.at(index).x() * 10.0));
            const int to = index + 1 < curve.size() ? int(std::lround(curve.at(index + 1).x() * 10.0)) : from + 1;
            const auto pixels =
                std::count_if(keys.begin(), keys.end(), [&](int key) { return key >= from && key < to; });
            EXPECT_NEAR(curve.at(index).y(), double(pixels) * 100.0 / double(keys.size()), 1e-9) << index;
            total += curve.at(index).y();
        }
        // A tenth that was dropped or counted twice between two points would move the sum away
        // from 100.
        EXPECT_NEAR(total, 100.0, 1e-9);
    }
}

TEST_F(HistogramTest, RefusedHistogramsLeaveTheList)
{
    const QList<QPointF> untouched{QPointF(1, 2)};
    const struct {
        const char* name;
        std::vector<float> temperatures;
        int minTenths;
        int maxTenths;
    } cases[] = {
        {"never measured: no pixel inside the stored range", {20.0f, 21.0f}, 0, 0},
        {"range upside down", {20.0f, 21.0f}, 210, 200},
        {"no pixel with a value", {calorix::picturetest::kNoValue, calorix::picturetest::kNoValue}, 0, 10},
    };
    for (const auto& c : cases) {
        // A range of 0 to 0 is not refused for itself: the uniform area at 0 degrees above is
        // accepted with it. Here it fails because 20.0 and 21.0 both lie outside.
        const qint64 id = measureRow(c.temperatures, c.minTenths, c.maxTenths);
        QList<QPointF> points = untouched;
        EXPECT_FALSE(m_image.getHistogram(id, false, points)) << c.name;
        EXPECT_EQ(points, untouched) << c.name;
    }
    QList<QPointF> points = untouched;
    EXPECT_FALSE(m_image.getHistogram(77, false, points)) << "absent object";
    // Two points are given, yet an object of kind 8 yields no area to count.
    addObject(m_image, 2, makeObject(8, {{0, 0}, {1, 0}}));
    EXPECT_FALSE(m_image.getHistogram(2, false, points)) << "no shape";
    EXPECT_EQ(points, untouched);
}

} // namespace
