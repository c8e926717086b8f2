/*
 * Tests how pictures become trend values: files are read, outlines are searched, and the
 * temperatures inside the chosen outline give maximum, minimum and average. TrendEntries holds the
 * state between runs. Its prepare calls turn that state into jobs, generate or measureRegion works
 * on the jobs alone, and the merge calls write the results back, so the order is prepare, run,
 * merge. While a CannedContour lives, contourFunction() gives its fixed outlines and records the
 * calls; without one the real library searches. Pictures are written to a temporary directory with
 * known temperatures, so the expected values can be read off the spots.
 */
#include "UI/ImageAlgorithm/TrendComputation.h"
#include "UI/ImageAlgorithm/TrendChartPoints.h"
#include "UI/ImageAlgorithm/TrendEntries.h"

#include "AppTestSupport.h"
#include "StallingFileReads.h"
#include "TrendTestSupport.h"

#include "calorix/common/LocalTime.h"
#include "calorix/testsupport/TempDir.h"

#include <QDateTime>
#include <QMap>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

using calorix::apptest::CannedContour;
using calorix::apptest::rectangleOutline;
using calorix::apptest::StallingFileReads;
using calorix::apptest::TrendSpot;
using calorix::apptest::writeBrokenPicture;
using calorix::apptest::writeTrendPicture;
using calorix::testsupport::TempDir;

namespace {

// "Now" for pictures without a valid capture time, while it lives.
struct FixedNow {
    // The time source is global, so it is set for the object's lifetime and reset in the
    // destructor; otherwise later tests would also get the fixed time.
    FixedNow()
    {
        calorix::setLocalTimeSource([] { return calorix::LocalDateTime{2030, 6, 1, 12, 0, 0}; });
    }
    ~FixedNow() { calorix::setLocalTimeSource(nullptr); }
    // The same moment as the source above, in the unit of captureTime. Both have to change
    // together, and both are local time.
    static qint64 milliseconds()
    {
        return QDateTime(QDate(2030, 6, 1), QTime(12, 0, 0), Qt::LocalTime).toMSecsSinceEpoch();
    }
};

// Runs on the calling thread with a cancel flag that stays false. The contour function is fetched
// at each call, so a CannedContour created before it takes effect.
QList<trendcomputation::GenerateResult> runJobs(const QList<trendcomputation::GenerateJob>& jobs)
{
    const std::atomic<bool> cancel{false};
    return trendcomputation::generate(jobs, cancel, nullptr, trendcomputation::contourFunction());
}

// Generates over the tiles' paths and merges the results, as the page does.
void generateOnce(TrendEntries& entries, const QStringList& tiles, int measureType)
{
    entries.mergeGenerate(runJobs(entries.prepareGenerate(tiles, measureType)));
}

// Always gives 25 tiles, numbered from 1; a tile without a picture is an empty string.
QStringList tilesWith(const QMap<int, QString>& pictures)
{
    QStringList tiles;
    for (int tile = 1; tile <= 25; ++tile)
        tiles.append(pictures.value(tile));
    return tiles;
}

TEST(TrendComputationTest, TheSearchGetsRowsColumnsAndTheRectangleAndTheHottestOutlineWinsTheFirstOnTies)
{
    TempDir dir;
    // Two spots of 50 degrees: the first one's coolest pixel is 40, the second's 30.
    const QString path = writeTrendPicture(dir, "two.jpg", 80, 60, 20.0f,
                                           {{QRect(10, 10, 10, 10), 40.0f},
                                            {QRect(12, 12, 4, 4), 50.0f},
                                            {QRect(50, 30, 10, 10), 30.0f},
                                            {QRect(52, 32, 4, 4), 50.0f}});
    // Each outline lies within its outer spot and encloses the 50 degree core. Both therefore
    // reach 50, with minimums of 40 and 30; a result of 30 would mean that the second one won or
    // that both were merged.
    CannedContour canned({rectangleOutline(QRect(11, 11, 8, 8)), rectangleOutline(QRect(51, 31, 8, 8))});
    trendcomputation::RegionJob job;
    job.path = path;
    job.leftTop = QPoint(5, 4);
    job.rightBottom = QPoint(70, 50);
    job.paintRect = true;
    const trendcomputation::RegionResult region =
        trendcomputation::measureRegion(job, trendcomputation::contourFunction());

    ASSERT_EQ(canned.calls().size(), 1);
    // The picture is 80 wide and 60 high, so rows come first as 60 and columns second as 80.
    const CannedContour::Call call = canned.calls().at(0);
    EXPECT_EQ(QList<int>({call.rows, call.cols, call.x0, call.y0, call.x1, call.y1}),
              QList<int>({60, 80, 5, 4, 70, 50}))
        << "rows, columns, then left, top, right, bottom";
    ASSERT_TRUE(region.isNewlyRead && region.isMeasured);
    EXPECT_EQ(region.measurement.outlines.size(), 2);
    EXPECT_FLOAT_EQ(region.measurement.values.maximum, 50.0f);
    EXPECT_FLOAT_EQ(region.measurement.values.minimum, 40.0f) << "the first of the two hottest outlines";

    const std::atomic<bool> cancel{false};
    trendcomputation::GenerateJob whole;
    whole.index = 1;
    whole.path = path;
    whole.measureWhole = true;
    trendcomputation::generate({whole}, cancel, nullptr, trendcomputation::contourFunction());
    // Call 0 came from the region above. Without a rectangle the search covers the picture from
    // (0, 0) to its full size, so right and bottom lie one past the last pixel.
    const CannedContour::Call wholeCall = canned.calls().at(1);
    EXPECT_EQ(QList<int>({wholeCall.x0, wholeCall.y0, wholeCall.x1, wholeCall.y1}), QList<int>({0, 0, 80, 60}));
}

TEST(TrendComputationTest, TheLibraryReadsTrueTemperaturesBeyondItsSixteenBitRange)
{
    TempDir dir;
    // No CannedContour lives in this test, so the real library does the search. The two areas are
    // far enough apart that each case's rectangle holds just one of them.
    const QString path = writeTrendPicture(dir, "extremes.jpg", 160, 120, 20.0f,
                                           {{QRect(20, 20, 16, 16), 400.0f}, {QRect(100, 60, 40, 40), -100.0f}});
    struct Case {
        const char* name;
        QPoint leftTop;
        QPoint rightBottom;
        float maximum;
        float minimum;
    };
    // Each rectangle holds the area and some of the 20 degrees around it; the library sees both
    // areas only at its limits (327.67 and -81.92 degrees), the values come from the picture.
    const Case cases[] = {{"hot spot", QPoint(10, 10), QPoint(50, 50), 400.0f, 400.0f},
                          {"cold area", QPoint(90, 50), QPoint(150, 110), -100.0f, -100.0f}};
    for (const Case& c : cases) {
        trendcomputation::RegionJob job;
        job.path = path;
        job.leftTop = c.leftTop;
        job.rightBottom = c.rightBottom;
        job.paintRect = true;
        const trendcomputation::RegionResult result =
            trendcomputation::measureRegion(job, trendcomputation::contourFunction());
        ASSERT_TRUE(result.measurement.values.hasValue()) << c.name;
        // Equal maximum and minimum show that the outline takes in none of the 20 degrees around
        // the area. A value taken from the library's own limited data would be 327.67 instead of
        // 400.
        EXPECT_FLOAT_EQ(result.measurement.values.maximum, c.maximum) << c.name;
        EXPECT_FLOAT_EQ(result.measurement.values.minimum, c.minimum) << c.name;
        EXPECT_FALSE(result.measurement.outlines.isEmpty()) << c.name;
    }
}

TEST(TrendComputationTest, TilesAreNumberedInTileOrderAndPicturesWithoutDataHaveNoValuesAndAreTriedAgain)
{
    TempDir dir;
    FixedNow now;
    // The outline takes in the warm spot, which covers pixels 5 to 10 in both directions.
    CannedContour canned({rectangleOutline(QRect(2, 2, 20, 20))});
    const QString warm = writeTrendPicture(dir, "warm.jpg", 32, 24, 20.0f, {{QRect(5, 5, 6, 6), 36.789f}});
    const QString other = writeTrendPicture(dir, "other.jpg", 32, 24, 25.0f, {});
    const QString broken = writeBrokenPicture(dir, "broken.jpg");
    TrendEntries entries;
    // Empty tiles are skipped in the numbering: tiles 1, 5 and 25 become pictures 1, 2 and 3. The
    // broken picture takes a number too.
    generateOnce(entries, tilesWith({{1, warm}, {5, broken}, {25, other}}), trendchart::MeasureWholePicture);

    ASSERT_EQ(entries.entries().size(), 3);
    EXPECT_EQ(entries.find(warm)->index, 1);
    EXPECT_EQ(entries.find(broken)->index, 2);
    EXPECT_EQ(entries.find(other)->index, 3);
    EXPECT_FLOAT_EQ(entries.find(warm)->imageMaxT, 36.789f) << "no longer cut to hundredths";
    // NaN marks a missing value, so it cannot be mistaken for a measured 0 degrees.
    EXPECT_TRUE(std::isnan(entries.find(broken)->imageMaxT)) << "never 0";
    // A picture that cannot be read has no capture time of its own and gets the current time, here
    // the fixed one.
    EXPECT_EQ(entries.find(broken)->captureTime, FixedNow::milliseconds());
    EXPECT_EQ(entries.picturesWithoutValues(trendchart::MeasureWholePicture), QStringList({"broken.jpg"}));

    const trendchart::TrendChartPoints chart = trendchart::buildChartPoints(
        entries.entries(), trendchart::MeasureWholePicture, trendchart::SortTileOrder, 0, 1);
    EXPECT_EQ(chart.rows.size(), 3) << "the broken picture keeps its row";
    EXPECT_FALSE(chart.rows.at(1).hasValue);
    ASSERT_EQ(chart.lines[0].size(), 2) << "but gets no point";
    EXPECT_EQ(chart.lines[0].at(1).point, QPointF(3.0, 25.0)) << "x counts it";

    // The next generate measures only the broken one again.
    const int before = canned.callCount();
    const QList<trendcomputation::GenerateJob> again =
        entries.prepareGenerate(tilesWith({{1, warm}, {5, broken}, {25, other}}), trendchart::MeasureWholePicture);
    // A job may be there without any measuring to do, so the test counts those with measureWhole
    // set rather than the list's length.
    int measured = 0;
    for (const trendcomputation::GenerateJob& job : again)
        measured += job.measureWhole ? 1 : 0;
    EXPECT_EQ(measured, 1);
    entries.mergeGenerate(runJobs(again));
    EXPECT_EQ(canned.callCount(), before) << "it still does not open, so nothing is searched";
}

TEST(TrendComputationTest, MeasureTypeOneUsesDrawnRegionsAndWholePicturesForTheRest)
{
    TempDir dir;
    const QString drawn =
        writeTrendPicture(dir, "drawn.jpg", 64, 48, 20.0f, {{QRect(4, 4, 8, 8), 90.0f}, {QRect(40, 30, 8, 8), 60.0f}});
    const QString visited = writeTrendPicture(dir, "visited.jpg", 64, 48, 20.0f, {{QRect(30, 20, 6, 6), 45.0f}});
    const QStringList tiles = tilesWith({{1, drawn}, {2, visited}});
    TrendEntries entries;

    // The user opens both on the canvas; only the first gets a rectangle, around the cooler spot.
    entries.ensure(drawn);
    entries.ensure(visited);
    // The rectangle from (36, 26) to (52, 42) holds the 60 degree spot at (40, 30) and leaves out
    // the 90 degree one at (4, 4). A result of 90 would mean that the rectangle was ignored.
    const trendcomputation::RegionResult region = trendcomputation::measureRegion(
        entries.prepareRegion(drawn, QPoint(36, 26), QPoint(52, 42), true), trendcomputation::contourFunction());
    entries.mergeRegion(region);
    ASSERT_TRUE(entries.find(drawn)->regionMeasured);
    EXPECT_FLOAT_EQ(entries.find(drawn)->regionMaxT, 60.0f);

    // For measure type one a picture with a measured region needs no whole-picture run; the
    // visited one has no region, so its whole picture is measured and valuesOf falls back to that.
    generateOnce(entries, tiles, trendchart::MeasureRegion);
    EXPECT_FALSE(entries.find(drawn)->calculated) << "its whole-picture values are not needed";
    EXPECT_FLOAT_EQ(trendchart::valuesOf(*entries.find(drawn), trendchart::MeasureRegion).maximum, 60.0f);
    EXPECT_FLOAT_EQ(trendchart::valuesOf(*entries.find(visited), trendchart::MeasureRegion).maximum, 45.0f)
        << "a visit without a gesture gives the whole picture";

    // Now the drawn picture is measured as a whole as well. An entry keeps both sets of values
    // side by side, and the measure type chooses between them.
    generateOnce(entries, tiles, trendchart::MeasureWholePicture);
    EXPECT_FLOAT_EQ(entries.find(drawn)->imageMaxT, 90.0f);
    EXPECT_FLOAT_EQ(trendchart::valuesOf(*entries.find(drawn), trendchart::MeasureRegion).maximum, 60.0f)
        << "a generate in measure type 0 keeps the drawn values";

    // A rectangle that finds nothing leaves the region values as they were.
    CannedContour nothing({});
    entries.mergeRegion(trendcomputation::measureRegion(
        entries.prepareRegion(drawn, QPoint(0, 0), QPoint(64, 48), true), trendcomputation::contourFunction()));
    EXPECT_FLOAT_EQ(entries.find(drawn)->regionMaxT, 60.0f);

    // find gives null for a path without an entry, so a caller has to check before it uses the
    // pointer.
    entries.remove(drawn);
    EXPECT_EQ(entries.find(drawn), nullptr);
    EXPECT_NE(entries.find(visited), nullptr);
}

TEST(TrendComputationTest, CaptureTimeOrderSortsInvalidTimesAsNowAndFallsBackOnEqualTimes)
{
    TempDir dir;
    // The fixed time lies in 2030, after both valid capture times, so the undated picture sorts
    // last whatever day the test runs on.
    FixedNow now;
    const QString late = writeTrendPicture(dir, "late.jpg", 32, 24, 30.0f, {}, "20250101120000");
    const QString undated = writeTrendPicture(dir, "undated.jpg", 32, 24, 40.0f, {}, "garbage");
    const QString early = writeTrendPicture(dir, "early.jpg", 32, 24, 20.0f, {}, "20200101120000");
    const QString twin = writeTrendPicture(dir, "twin.jpg", 32, 24, 25.0f, {}, "20200101120000");
    CannedContour canned({rectangleOutline(QRect(0, 0, 31, 23))});

    TrendEntries entries;
    // Tile order is 30, 40, 20 degrees; sorted by time it becomes 20 from 2020, 30 from 2025, then
    // 40 at the fixed time.
    generateOnce(entries, tilesWith({{1, late}, {2, undated}, {3, early}}), trendchart::MeasureWholePicture);
    const trendchart::TrendChartPoints sorted = trendchart::buildChartPoints(
        entries.entries(), trendchart::MeasureWholePicture, trendchart::SortCaptureTime, 0, 1);
    EXPECT_FALSE(sorted.fellBack);
    ASSERT_EQ(sorted.lines[0].size(), 3);
    EXPECT_EQ(sorted.lines[0].at(0).point.y(), 20.0);
    EXPECT_EQ(sorted.lines[0].at(1).point.y(), 30.0);
    EXPECT_EQ(sorted.lines[0].at(2).point, QPointF(double(FixedNow::milliseconds()), 40.0)) << "the fixed now";

    // The added picture has the same capture time as early.jpg. One such pair is enough to make
    // the whole chart fall back to tile order.
    generateOnce(entries, tilesWith({{1, late}, {2, undated}, {3, early}, {4, twin}}), trendchart::MeasureWholePicture);
    const trendchart::TrendChartPoints fallen = trendchart::buildChartPoints(
        entries.entries(), trendchart::MeasureWholePicture, trendchart::SortCaptureTime, 2, 0);
    // sortType names the order really used, not the one asked for, and the x values follow it: 1
    // to 4 instead of times. Unit 2 converts the values, 30 * 1.8 + 32 = 86 and 25 * 1.8 + 32 =
    // 77.
    EXPECT_TRUE(fallen.fellBack);
    EXPECT_EQ(fallen.sortType, trendchart::SortTileOrder);
    ASSERT_EQ(fallen.lines[0].size(), 4);
    EXPECT_EQ(fallen.lines[0].at(0).point, QPointF(1.0, 86.0)) << "tile order, in Fahrenheit, whole degrees";
    EXPECT_EQ(fallen.lines[0].at(3).point, QPointF(4.0, 77.0));
}

// A picture's file is read once in the room: a disk that stops answering ends a generate there
// with that picture marked, read and measured nothing, and leaves it to be read at the next
// generate; a Cancel while the read blocks in the kernel ends the run at once without it.
TEST(TrendComputationTest, ADiskThatStopsAnsweringEndsTheRunAndACancelEndsABlockedRead)
{
    TempDir dir;
    CannedContour canned({rectangleOutline(QRect(2, 2, 20, 20))});
    const QString first = writeTrendPicture(dir, "first.jpg", 32, 24, 20.0f, {{QRect(5, 5, 6, 6), 36.0f}});
    const QString second = writeTrendPicture(dir, "second.jpg", 32, 24, 25.0f, {});
    const QStringList tiles = tilesWith({{1, first}, {2, second}});

    TrendEntries entries;
    {
        // The clock passes the stall limit, so the run ends by itself. The block ends the stall
        // before the next part sets up its own.
        StallingFileReads disk(StallingFileReads::StallClock::PassesTheLimit, false, 0);
        const QList<trendcomputation::GenerateResult> results =
            runJobs(entries.prepareGenerate(tiles, trendchart::MeasureWholePicture));
        ASSERT_EQ(results.size(), 1) << "the second picture is not waited for";
        EXPECT_TRUE(results.at(0).isStalled);
        EXPECT_FALSE(results.at(0).isNewlyRead || results.at(0).isMeasured);
        // Merging a stalled result leaves the entry not calculated, which is why a later
        // prepareGenerate asks for the picture again.
        entries.mergeGenerate(results);
    }
    EXPECT_EQ(canned.callCount(), 0);
    EXPECT_FALSE(entries.find(first)->calculated);

    {
        // With the clock standing still the stall limit is not reached, so nothing but the cancel
        // flag can end the blocked read.
        StallingFileReads disk(StallingFileReads::StallClock::StandsStill, false, 0);
        std::atomic<bool> cancel{false};
        QList<trendcomputation::GenerateResult> results;
        // The run needs its own thread because it blocks in the read while this one sets the flag.
        // The lambda uses entries and results by reference, so this thread leaves both alone until
        // join() returns.
        std::thread worker([&] {
            results = trendcomputation::generate(entries.prepareGenerate(tiles, trendchart::MeasureWholePicture),
                                                 cancel, nullptr, trendcomputation::contourFunction());
        });
        // Waiting for the block makes sure that the cancel arrives during the read and not before
        // it starts.
        ASSERT_TRUE(disk.waitUntilBlocked());
        cancel = true;
        worker.join();
        // A cancelled run gives no result for the picture it was reading, unlike a stall, which
        // gives one marked isStalled.
        EXPECT_TRUE(results.isEmpty());

        trendcomputation::RegionJob region = entries.prepareRegion(first, QPoint(0, 0), QPoint(32, 24), true);
        // A region job carries its own cancel flag. It is set before the call here, so
        // measureRegion returns with nothing read or measured and does not report a stall either.
        region.cancel = std::make_shared<std::atomic<bool>>(true);
        const trendcomputation::RegionResult given =
            trendcomputation::measureRegion(region, trendcomputation::contourFunction());
        EXPECT_FALSE(given.isNewlyRead || given.isMeasured || given.isStalled);
    }

    // The disk answers again: both are read and measured.
    generateOnce(entries, tiles, trendchart::MeasureWholePicture);
    // Neither the stall nor the cancel left a mark that keeps the pictures from being measured;
    // one plain generate completes both.
    EXPECT_TRUE(entries.find(first)->calculated);
    EXPECT_FLOAT_EQ(entries.find(first)->imageMaxT, 36.0f);
    EXPECT_TRUE(entries.find(second)->temperatures != nullptr);
}

} // namespace
