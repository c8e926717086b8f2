// The curves' sample store and their CSV table, as plain code.

#include "UI/VideoAnalyse/VideoCurveStore.h"
#include "UI/VideoAnalyse/VideoCurveExport.h"

#include "AppTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Feeds a VideoCurveStore with measurements at known seconds after one fixed start, then checks
// what it keeps, what it draws and what the CSV export writes. An object must be assigned to a
// slot before its measurements are accepted. Each measurement carries a maximum, a minimum and an
// average, and the slot's curve type, 0, 1 or 2 in that order, picks the one shown. The export
// tests turn the shown slots into columns and compare the resulting bytes, so times, rounding and
// line ends all count.
const QDateTime kStoreStart(QDate(2026, 12, 14), QTime(10, 0, 0));

QDateTime secondsAfterStart(int seconds)
{
    return kStoreStart.addSecs(seconds);
}

// count measurements of the object, the k-th (from 0) at k seconds after the start with the
// values first + k, first + k - 1 and first + k - 0.5.
void feed(VideoCurveStore& store, qint64 id, int count, float first = 20.0f, int firstSecond = 0)
{
    // firstSecond lets a later call continue the timeline: 10 samples from second 0 are followed
    // by 30 from second 10, with no gap or overlap.
    for (int k = 0; k < count; ++k) {
        const float value = first + float(k);
        store.addMeasure(id, value, value - 1.0f, value - 0.5f, secondsAfterStart(firstSecond + k));
    }
}

TEST(VideoCurveStoreTest, SeriesKeepTheNewest3000AndDrawTheNewest35)
{
    VideoCurveStore store;
    ASSERT_TRUE(store.assign(0, 7, QStringLiteral("P1"), 0));
    // Object id 0 marks a free slot, so it cannot be assigned.
    EXPECT_FALSE(store.assign(1, 0, QStringLiteral("free"), 0));
    // No slot holds object 99, so the measurement is refused with -1.
    EXPECT_EQ(store.addMeasure(99, 1, 1, 1, kStoreStart), -1);

    feed(store, 7, 10);
    QList<QPointF> points = store.updateWindow(0, 0, 1);
    ASSERT_EQ(points.size(), 10);
    // Drawn points use the position in the window as x, counted from 1, not the time.
    EXPECT_EQ(points.first(), QPointF(1, 20));
    EXPECT_EQ(points.last(), QPointF(10, 29));

    // Brings the total to 40 samples with maxima 20 to 59, five more than the window draws.
    feed(store, 7, 30, 30.0f, 10);
    points = store.updateWindow(0, 0, 1);
    ASSERT_EQ(points.size(), 35);
    // Samples 6..40 at x 1..35.
    EXPECT_EQ(points.first(), QPointF(1, 25));
    EXPECT_EQ(points.last(), QPointF(35, 59));
    // The minimum series in Fahrenheit, whole numbers.
    store.setCurveType(0, 1);
    points = store.updateWindow(0, 2, 0);
    // The newest maximum is 59, so its minimum is 58 degrees Celsius; 58 * 1.8 + 32 = 136.4, which
    // is drawn as 136.
    EXPECT_EQ(points.last(), QPointF(35, 136));

    // 40 + 2960 fills the series to exactly 3000, the last state before anything is dropped.
    feed(store, 7, 2960, 70.0f, 40);
    // Held by reference, so the checks after the next measurement see the updated slot without
    // fetching it again.
    const CurveSlot& slot = store.slot(0);
    EXPECT_EQ(slot.sampleCount, 3000);
    for (const auto& samples : slot.samples)
        EXPECT_EQ(samples.size(), 3000);
    store.addMeasure(7, 1.0f, 2.0f, 3.0f, secondsAfterStart(3000));
    // The count covers all measurements ever added, so it goes on to 3001 while each series stays
    // at 3000.
    EXPECT_EQ(slot.sampleCount, 3001);
    for (const auto& samples : slot.samples) {
        ASSERT_EQ(samples.size(), 3000);
        // The first sample went; the second is now the oldest.
        EXPECT_EQ(samples.first().time, secondsAfterStart(1));
        EXPECT_EQ(samples.last().time, secondsAfterStart(3000));
    }
    store.release(0);
    EXPECT_EQ(store.objectCount(), 0);
    EXPECT_TRUE(store.slot(0).samples[0].isEmpty());
}

// Builds the export's input in slot order, leaving out free slots and those not shown, so column
// order follows slot number and not object id.
QList<videocurveexport::CurveColumn> columnsOf(const VideoCurveStore& store)
{
    QList<videocurveexport::CurveColumn> columns;
    for (int i = 0; i < VideoCurveStore::kSlotCount; ++i) {
        const CurveSlot& slot = store.slot(i);
        if (slot.objectId != 0 && slot.isShown)
            columns.append({slot.name, slot.curveType, store.shownSamples(i)});
    }
    return columns;
}

// Joins header and rows as one file. The unit number converts the values while unitText only
// labels them, so a caller must pass a matching pair.
QByteArray table(const VideoCurveStore& store, int unit = 0, int precision = 1,
                 const QString& unitText = QStringLiteral("°C"))
{
    const QList<videocurveexport::CurveColumn> columns = columnsOf(store);
    return videocurveexport::header(columns, unitText) + videocurveexport::rows(columns, unit, precision);
}

TEST(VideoCurveExportTest, TablesOfObjectsMeasuredTogether)
{
    VideoCurveStore store;
    // With no columns, header and rows together give a single line end and no Number or Time
    // heading.
    EXPECT_EQ(table(store), QByteArray("\n"));

    store.assign(0, 1, QStringLiteral("P1"), 0);
    store.assign(1, 2, QStringLiteral("R1"), 2);
    for (int k = 0; k < 5; ++k) {
        store.addMeasure(1, 20.0f + float(k), 10.0f, 15.0f, secondsAfterStart(k));
        store.addMeasure(2, 30.0f, 25.0f, 27.25f + float(k), secondsAfterStart(k));
    }
    // The averages such as 27.25 lie exactly halfway between two one-decimal values and are
    // expected to round up, to 27.3. The table closes with an empty line.
    EXPECT_EQ(table(store), QByteArray("Number,Time,P1[Max(°C)],R1[Avg(°C)]\n"
                                       "1,2026-12-14 10:00:00,20.0,27.3\n"
                                       "2,2026-12-14 10:00:01,21.0,28.3\n"
                                       "3,2026-12-14 10:00:02,22.0,29.3\n"
                                       "4,2026-12-14 10:00:03,23.0,30.3\n"
                                       "5,2026-12-14 10:00:04,24.0,31.3\n"
                                       "\n"));
    // Fahrenheit at precision 0: 20 degrees Celsius is 68.
    store.release(1);
    EXPECT_TRUE(
        table(store, 2, 0, QStringLiteral("°F")).startsWith("Number,Time,P1[Max(°F)]\n1,2026-12-14 10:00:00,68\n"));
    // Nothing checked: one line end.
    store.setShown(0, false);
    EXPECT_EQ(table(store), QByteArray("\n"));
}

TEST(VideoCurveExportTest, AtMost3000LinesOfTheNewestSamples)
{
    VideoCurveStore store;
    store.assign(0, 1, QStringLiteral("P1"), 1);
    // Slots 1 and 2 stay free, yet the two columns must stand side by side in the table.
    store.assign(3, 4, QStringLiteral("P2"), 1);
    // 100 more measurements than a series keeps, so numbers 0 to 99 must be gone. The minimum
    // repeats every 100 steps, which makes the expected values easy to work out.
    for (int k = 0; k < 3100; ++k) {
        store.addMeasure(1, 50.0f, float(k % 100), 40.0f, secondsAfterStart(k));
        store.addMeasure(4, 50.0f, -float(k % 100), 40.0f, secondsAfterStart(k));
    }
    const QList<QByteArray> lines = table(store).split('\n');
    // Header, 3000 lines, the empty line and what follows the last line end.
    ASSERT_EQ(lines.size(), 1 + 3000 + 2);
    EXPECT_EQ(lines.at(0), "Number,Time,P1[Min(°C)],P2[Min(°C)]");
    // The oldest kept is the 3000th from the end: measurement 100.
    EXPECT_EQ(lines.at(1), "1,2026-12-14 10:01:40,0.0,0.0");
    // The last measurement, 3099, falls 51 minutes and 39 seconds after the start, with 3099 % 100
    // = 99.
    EXPECT_EQ(lines.at(3000), "3000,2026-12-14 10:51:39,99.0,-99.0");
    EXPECT_TRUE(lines.at(3001).isEmpty());
}

TEST(VideoCurveExportTest, ALaterObjectJoinsOnTimeAndTextCellsAreGuarded)
{
    VideoCurveStore store;
    store.assign(0, 1, QStringLiteral("a,b"), 0);
    store.assign(1, 2, QStringLiteral("=x"), 0);
    // The first object is measured at seconds 0 to 3, the second only at 2 and 3, so the first two
    // rows have nothing for it.
    for (int k = 0; k < 4; ++k) {
        store.addMeasure(1, 20.0f + float(k), 0, 0, secondsAfterStart(k));
        // Made after the second pass; a source stamping two passes alike keeps both.
        if (k >= 2)
            store.addMeasure(2, 30.0f + float(k), 0, 0, secondsAfterStart(k));
    }
    // A second sample for the first object at second 3, with no partner from the other object.
    store.addMeasure(1, 40.0f, 0, 0, secondsAfterStart(3));
    // A row without a partner keeps its comma and leaves the cell empty. At the doubled second 3,
    // the first row takes 33.0 and the second stays blank, so no value is used twice. The comma in
    // a name forces quotes, and a leading equals sign gets an apostrophe, since a spreadsheet
    // would otherwise read the cell as a formula.
    EXPECT_EQ(table(store), QByteArray("Number,Time,\"a,b[Max(°C)]\",'=x[Max(°C)]\n"
                                       "1,2026-12-14 10:00:00,20.0,\n"
                                       "2,2026-12-14 10:00:01,21.0,\n"
                                       "3,2026-12-14 10:00:02,22.0,32.0\n"
                                       "4,2026-12-14 10:00:03,23.0,33.0\n"
                                       "5,2026-12-14 10:00:03,40.0,\n"
                                       "\n"));
}

TEST(VideoCurveExportTest, RowsRunInTimeOrderAfterASeekBack)
{
    VideoCurveStore store;
    store.assign(0, 1, QStringLiteral("P1"), 0);
    // Each value equals its second, so a row whose time and value were separated by sorting would
    // show at once.
    for (const int second : {10, 11, 3, 4})
        store.addMeasure(1, float(second), 0, 0, secondsAfterStart(second));
    // Rows are numbered after ordering by time: second 3 arrived third but becomes row 1.
    EXPECT_EQ(table(store), QByteArray("Number,Time,P1[Max(°C)]\n"
                                       "1,2026-12-14 10:00:03,3.0\n"
                                       "2,2026-12-14 10:00:04,4.0\n"
                                       "3,2026-12-14 10:00:10,10.0\n"
                                       "4,2026-12-14 10:00:11,11.0\n"
                                       "\n"));
}

} // namespace
