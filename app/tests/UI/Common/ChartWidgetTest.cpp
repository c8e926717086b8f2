/*
 * Drives the chart widget off screen and checks its axes, series, data cursor and titles through
 * getters, signals and grabbed pixels. A fixture shows the chart at a fixed size, because turning
 * values into view positions needs a finished layout. The watch tests turn a chart value into such
 * a position, send it as a direct call or a mouse event, and expect the index of the nearest point
 * back. That index also selects the stored temperature and picture position shown in the tooltip.
 * The title tests use the translator shared by the whole program, which retitles charts by signal.
 */
#include "UI/Common/CustomChartWidget.h"

#include "AppTestSupport.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using calorix::apptest::MarkingTranslator;
using namespace QtCharts;

namespace {

// NaN marks a profile point without a value.
constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

// A chart shown (off screen) at a fixed size with a value X axis from 0 to 100 and one series.
struct ChartFixture {
    // The value axis has to be in place before the data, since a new chart starts with a date-time
    // axis. The index returned by addLineSeries is kept for the later calls.
    explicit ChartFixture(const QList<QPointF>& points = {})
    {
        chart.resize(600, 300);
        chart.setAxisXRange(CustomChartWidget::AxisXValue, 0, 100);
        // The default y of 25 used for positions lies in the middle of this range, so those
        // positions stay inside the plot area.
        chart.setAxisYRange(0.0f, 50.0f);
        index = chart.addLineSeries(Qt::red);
        chart.replaceSeriesData(index, points);
        chart.show();
        // The chart lays out its plot area when the view's resize reaches it.
        QCoreApplication::processEvents();
    }

    QLineSeries* series() const { return chart.series(index); }

    // The view position of a chart value.
    QPoint positionOf(double x, double y = 25.0) const
    {
        // The value goes through chart and scene coordinates to whole view pixels. The last step
        // rounds, so the result may stand for a value slightly beside x.
        const QPointF inChart = chart.chart()->mapToPosition(QPointF(x, y), series());
        return chart.mapFromScene(chart.chart()->mapToScene(inChart));
    }

    // The chart value the data watch reads at a view position.
    double valueAt(QPoint position) const
    {
        // This is the way back from a pixel, and it gives the value which that pixel really stands
        // for. Tests that need an exact distance start from here instead of from the value they
        // asked for.
        return chart.chart()->mapToValue(chart.chart()->mapFromScene(chart.mapToScene(position)), series()).x();
    }

    CustomChartWidget chart;
    int index = 0;
};

// The points are 20 apart and leave 0 to 10 and 90 to 100 of the axis empty, which gives the tests
// places outside the series.
QList<QPointF> evenPoints()
{
    return {{10, 20}, {30, 25}, {50, 30}, {70, 22}, {90, 21}};
}

// Index i holds 20 + i degrees at picture position (100 + i, 50), so a tooltip shows which index
// was used: index 2 gives 22 degrees at (102,50).
QList<AnalysePointTemp> pointTemps(int count)
{
    QList<AnalysePointTemp> temps;
    for (int i = 0; i < count; ++i)
        temps.append(AnalysePointTemp{QPoint(100 + i, 50), 20.0f + i});
    return temps;
}

} // namespace

TEST(ChartWidgetTest, StartsWithTheSharedLookAndADateTimeAxis)
{
    // A bare widget is needed here, as ChartFixture has already replaced the first axis and
    // changed the range.
    CustomChartWidget chart;
    EXPECT_EQ(chart.backgroundBrush().color(), QColor(83, 83, 83));
    EXPECT_FALSE(chart.chart()->isBackgroundVisible());
    EXPECT_FALSE(chart.chart()->legend()->isVisible());
    auto* axisX = qobject_cast<QDateTimeAxis*>(chart.axisX());
    ASSERT_NE(axisX, nullptr);
    EXPECT_EQ(axisX->format(), "yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(axisX->tickCount(), 12);
    // Only the length of the range is checked, 100 seconds, and not where it starts.
    EXPECT_EQ(axisX->min().secsTo(axisX->max()), 100);
    EXPECT_FALSE(axisX->isTitleVisible());
    EXPECT_FALSE(axisX->isGridLineVisible());
    EXPECT_EQ(axisX->labelsColor(), QColor(221, 221, 221));
    EXPECT_EQ(axisX->labelsFont().pixelSize(), 12);
    EXPECT_EQ(chart.axisY()->min(), 0.0);
    EXPECT_EQ(chart.axisY()->max(), 10.0);
    EXPECT_EQ(chart.axisY()->tickCount(), 6);
    EXPECT_EQ(chart.axisY()->labelFormat(), "%.1f");
    // The first title is written "Temp(" in every language, until a unit is set.
    EXPECT_EQ(chart.axisY()->titleText(), "Temp(" + translateKey("PUBLIC_TEMP_UNIT_CELSIUS") + ")");
    EXPECT_EQ(chart.axisXType(), CustomChartWidget::AxisXDateTime);
}

TEST(ChartWidgetTest, SeriesIndexesCountUpAndAreNeverReused)
{
    CustomChartWidget chart;
    EXPECT_EQ(chart.addLineSeries(Qt::red), 1);
    EXPECT_EQ(chart.addLineSeries(Qt::green), 2);
    chart.replaceSeriesData(2, {{0, 1}, {1, 2}});
    // Clearing takes away the points but keeps the series and its index. The next series therefore
    // gets 3, and the chart still holds three series at the end.
    chart.clearSeries(2);
    EXPECT_EQ(chart.series(2)->count(), 0);
    EXPECT_EQ(chart.addLineSeries(Qt::blue), 3);
    EXPECT_EQ(chart.series(1)->pen().width(), 2);
    EXPECT_EQ(chart.series(1)->pen().color(), QColor(Qt::red));
    EXPECT_TRUE(chart.series(1)->pointsVisible());
    // Unknown indexes do nothing.
    chart.replaceSeriesData(7, {{0, 1}});
    chart.clearSeries(7);
    chart.setSeriesVisible(7, false);
    chart.setSeriesPointsVisible(7, false);
    // Calls with an unknown index must not create a series either, so the count is still that of
    // the three added above.
    EXPECT_EQ(chart.chart()->series().size(), 3);
}

// The range is the profile's own, made wider when it is nearly flat and then extended by a quarter
// of its span at each end. Without the widening a constant profile would have a range of zero
// height.
TEST(ChartWidgetTest, ProfileRangesWidenFlatProfilesAndAddAQuarterEachSide)
{
    struct Case {
        int unit;
        float maxT;
        float minT;
        double low;
        double high;
    };
    // Units are 0 for Celsius, 1 for Kelvin and 2 for Fahrenheit, while the input stays in
    // Celsius. A flat 20 becomes 19.5 to 20.5, and a quarter of that span of 1 gives 19.25 to
    // 20.75. From 20 to 30 a quarter is 2.5, which gives 17.5 to 32.5. In Fahrenheit the same
    // profile is 68 to 86, and 4.5 more on each side gives 63.5 to 90.5.
    const Case cases[] = {
        {0, 20.0f, 20.0f, 19.25, 20.75},
        {0, 30.0f, 20.0f, 17.5, 32.5},
        {2, 30.0f, 20.0f, 63.5, 90.5},
        {1, 20.2f, 20.0f, 292.35, 294.15}, // 293.15..293.35 widened to 292.65..293.85, then 0.3 more
    };
    for (const Case& c : cases) {
        CustomChartWidget chart;
        const int index = chart.addLineSeries(Qt::red);
        chart.setDiagramData(index, c.unit, c.maxT, c.minT, {{5, 20.0}, {9, 25.0}});
        EXPECT_NEAR(chart.axisY()->min(), c.low, 1e-3) << c.unit << " " << c.minT << ".." << c.maxT;
        EXPECT_NEAR(chart.axisY()->max(), c.high, 1e-3) << c.unit << " " << c.minT << ".." << c.maxT;
        EXPECT_FALSE(chart.axisX()->labelsVisible());
        // The input x values are ignored: the profile runs 0, 1, ...; y is in the unit.
        ASSERT_EQ(chart.series(index)->count(), 2);
        EXPECT_EQ(chart.series(index)->at(1).x(), 1.0);
        // The second input point is 25 degrees Celsius: 25 * 1.8 + 32 = 77 in Fahrenheit and 25 +
        // 273.15 = 298.15 in Kelvin.
        EXPECT_NEAR(chart.series(index)->at(1).y(), c.unit == 2 ? 77.0 : c.unit == 1 ? 298.15 : 25.0, 1e-4);
    }
}

TEST(ChartWidgetTest, TheNearestPointIsFoundWithinTheSeriesAndTiesKeepTheEarlierPoint)
{
    ChartFixture fixture(evenPoints());
    QSignalSpy watched(&fixture.chart, &CustomChartWidget::sigUpdateDataWatch);

    struct Case {
        double x;
        int index; // -1: nothing found
    };
    // The points lie at 10, 30, 50, 70 and 90. So 28 finds the one at 30 and 47 the one at 50,
    // while 5 and 95 lie before the first and after the last point and find nothing.
    const Case cases[] = {{11, 0}, {28, 1}, {47, 2}, {88, 4}, {5, -1}, {95, -1}};
    for (const Case& c : cases) {
        watched.clear();
        // A miss leaves an earlier cursor as it was, so without the reset the case of 5 would
        // still see the cursor found for 88.
        fixture.chart.reset();
        const QPoint position = fixture.positionOf(c.x);
        fixture.chart.updateDataWatch(position);
        if (c.index < 0) {
            EXPECT_TRUE(watched.isEmpty()) << c.x;
            EXPECT_FALSE(fixture.chart.isCursorActive()) << c.x;
            continue;
        }
        ASSERT_EQ(watched.size(), 1) << c.x;
        EXPECT_EQ(watched.at(0).at(0).toInt(), c.index) << c.x;
        // The signal carries the position that was asked for, while the cursor itself moves to the
        // x of the found point.
        EXPECT_EQ(watched.at(0).at(1).toPoint(), position) << c.x;
        EXPECT_TRUE(fixture.chart.isCursorActive());
        EXPECT_NEAR(fixture.chart.cursorPosition().x(), fixture.positionOf(evenPoints().at(c.index).x()).x(), 1.0);
    }

    // Exactly halfway between two points: the earlier one.
    const QPoint middle = fixture.positionOf(50);
    // Rounding to a pixel means that the middle position need not stand for exactly 50. The value
    // is read back from the pixel and the points are laid one unit to each side of it, which makes
    // a true tie.
    const double value = fixture.valueAt(middle);
    fixture.chart.replaceSeriesData(fixture.index, {{value - 1, 20}, {value + 1, 30}, {value + 3, 25}});
    watched.clear();
    fixture.chart.updateDataWatch(middle);
    ASSERT_EQ(watched.size(), 1);
    EXPECT_EQ(watched.at(0).at(0).toInt(), 0);
}

TEST(ChartWidgetTest, WithoutAUsableSeriesTheWatchDoesNothing)
{
    ChartFixture fixture;
    // Captured messages let the test fail on a warning, for instance from mapping a position
    // without usable data, even when no signal is sent.
    calorix::apptest::MessageCapture messages;
    QSignalSpy watched(&fixture.chart, &CustomChartWidget::sigUpdateDataWatch);
    fixture.chart.updateDataWatch(QPoint(300, 150));
    fixture.chart.replaceSeriesData(fixture.index, evenPoints());
    // The series now has points but is hidden, which must count the same as having none.
    fixture.chart.setSeriesVisible(fixture.index, false);
    fixture.chart.updateDataWatch(fixture.positionOf(50));
    EXPECT_TRUE(watched.isEmpty());
    EXPECT_EQ(fixture.chart.currentIndex(), -1);
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join("\n").toStdString();
}

TEST(ChartWidgetTest, MouseEventsDriveTheWatchAsEachModeSays)
{
    // One mouse action and what must follow from it. The x is a chart value and has no effect on a
    // Leave step.
    struct Step {
        enum Kind { Move, Press, MoveWithButton, Release, Leave } kind;
        double x;
        // Signals expected from this step, in order, as "name index" or "stop".
        QStringList signalsSeen;
        bool lineDrawn;
    };
    struct ModeCase {
        int mode;
        QList<Step> steps;
    };
    // Follow mode reports on moving, click mode on release, and press-and-drag mode on the press,
    // with release or leaving as its end. The steps of a mode run on one chart, so each starts
    // from the cursor left by the step before: the last release in click mode finds nothing at 5
    // and keeps the line drawn at index 2.
    const ModeCase cases[] = {
        {CustomChartWidget::DataWatchFollow,
         {{Step::Move, 31, {"follow 1"}, true},
          {Step::Press, 50, {}, true},
          {Step::Release, 50, {}, true},
          {Step::Move, 69, {"follow 3"}, true},
          {Step::Move, 95, {}, true}, // beyond the last point: nothing changes
          {Step::Leave, 0, {"stop"}, false}}},
        {CustomChartWidget::DataWatchClick,
         {{Step::Move, 31, {}, false},
          {Step::Press, 50, {}, false},
          {Step::Release, 50, {"point 2"}, true},
          {Step::Leave, 0, {}, true}, // leaving keeps the cursor line
          {Step::Release, 5, {}, true}}},
        {CustomChartWidget::DataWatchPressAndDrag,
         {{Step::Move, 31, {}, false},
          {Step::Press, 70, {"press 3"}, true},
          {Step::MoveWithButton, 10, {}, true}, // only the press updates
          {Step::Release, 10, {"stop"}, false},
          {Step::Press, 29, {"press 1"}, true},
          {Step::Leave, 0, {"stop"}, false}}},
    };
    for (const ModeCase& modeCase : cases) {
        ChartFixture fixture(evenPoints());
        CustomChartWidget& chart = fixture.chart;
        chart.setDataWatchMode(modeCase.mode);
        // Click mode sends its signal only for an index with a stored temperature, so all five
        // points need one.
        chart.setTempArray(pointTemps(5));
        QStringList seen;
        // The four signals write into one list, which keeps their order and also shows a signal
        // that a mode should not send.
        QObject::connect(&chart, &CustomChartWidget::sigUpdateDataWatch,
                         [&seen](int index, QPoint) { seen.append(QString("follow %1").arg(index)); });
        QObject::connect(&chart, &CustomChartWidget::sigUpdatePointShow,
                         [&seen](int index) { seen.append(QString("point %1").arg(index)); });
        QObject::connect(&chart, &CustomChartWidget::sigPressUpdateDataWatch,
                         [&seen](int index, QPoint) { seen.append(QString("press %1").arg(index)); });
        QObject::connect(&chart, &CustomChartWidget::sigStopDataWatch, [&seen] { seen.append("stop"); });

        int stepNumber = 0;
        for (const Step& step : modeCase.steps) {
            // Emptying the list first makes the comparison below cover this step alone.
            seen.clear();
            const QPoint position = fixture.positionOf(step.x);
            QWidget* viewport = chart.viewport();
            switch (step.kind) {
            case Step::Move:
                QTest::mouseMove(viewport, position);
                break;
            case Step::Press:
                QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, position);
                break;
            case Step::MoveWithButton: {
                // The event is built by hand to state that the left button is held. For a move the
                // button argument is NoButton, and the held buttons go into the next one.
                QMouseEvent move(QEvent::MouseMove, position, chart.mapToGlobal(position), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(viewport, &move);
                break;
            }
            case Step::Release:
                QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, position);
                break;
            case Step::Leave: {
                QEvent leave(QEvent::Leave);
                // Leaving is sent to the chart itself, while the mouse events go to the viewport,
                // where a scroll area receives them.
                QApplication::sendEvent(&chart, &leave);
                break;
            }
            }
            const std::string where = "mode " + std::to_string(modeCase.mode) + " step " + std::to_string(stepNumber);
            // The whole list is compared, so an extra or repeated signal fails just as a missing
            // one does.
            EXPECT_EQ(seen, step.signalsSeen) << where;
            EXPECT_EQ(chart.isCursorLineDrawn(), step.lineDrawn) << where;
            ++stepNumber;
        }
    }
}

TEST(ChartWidgetTest, AClickShowsThePointsTemperatureUnlessTheCursorIsHidden)
{
    ChartFixture fixture(evenPoints());
    CustomChartWidget& chart = fixture.chart;
    chart.setDataWatchMode(CustomChartWidget::DataWatchClick);
    chart.setTempUnit(2);
    chart.setTempArray(pointTemps(5));
    QSignalSpy shown(&chart, &CustomChartWidget::sigUpdatePointShow);

    // 52 is nearest to the point at 50, index 2. Its stored 22 degrees give 22 * 1.8 + 32 = 71.6.
    QTest::mouseClick(chart.viewport(), Qt::LeftButton, Qt::NoModifier, fixture.positionOf(52));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).at(0).toInt(), 2);
    // 22 degrees Celsius in Fahrenheit, one decimal, then the point's picture position.
    EXPECT_EQ(QToolTip::text(), "71.6" + translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT") + " (102,50)");

    // Hiding the cursor stops the signal, the line and the tooltip, but not the search: 68 still
    // moves the current index to 3. The text ruled out below is what index 3 would have shown, 23
    // degrees as 73.4.
    chart.setCursorShow(false);
    QTest::mouseClick(chart.viewport(), Qt::LeftButton, Qt::NoModifier, fixture.positionOf(68));
    EXPECT_EQ(shown.size(), 1) << "no signal with the cursor hidden";
    EXPECT_EQ(chart.currentIndex(), 3) << "the internal cursor still moves";
    EXPECT_TRUE(chart.isCursorActive());
    EXPECT_FALSE(chart.isCursorLineDrawn());
    EXPECT_NE(QToolTip::text(), "73.4" + translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT") + " (103,50)");

    // An index without stored temperature: the cursor moves, nothing is shown.
    chart.setCursorShow(true);
    // Only indexes 0 and 1 keep a temperature now, so a click near 90 finds index 4 with nothing
    // to show for it.
    chart.setTempArray(pointTemps(2));
    QTest::mouseClick(chart.viewport(), Qt::LeftButton, Qt::NoModifier, fixture.positionOf(90));
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(chart.currentIndex(), 4);
}

TEST(ChartWidgetTest, TheCursorLineIsPaintedWhiteAtTheFoundPoint)
{
    ChartFixture fixture(evenPoints());
    // A black ground makes sure that white pixels come from the cursor line.
    fixture.chart.setBackgroundColor(Qt::black);
    fixture.chart.setSeriesVisible(fixture.index, true);
    fixture.chart.updateDataWatch(fixture.positionOf(50));
    ASSERT_TRUE(fixture.chart.isCursorLineDrawn());
    const QImage picture = fixture.chart.viewport()->grab().toImage();
    // The line is drawn at the x of the found point, so the column is taken from the cursor and
    // not from the position passed in.
    const int x = int(fixture.chart.cursorPosition().x());
    EXPECT_EQ(QColor(picture.pixel(x, 30)), QColor(Qt::white));
    // The line has to reach at least to 45 rows above the bottom edge.
    EXPECT_EQ(QColor(picture.pixel(x, picture.height() - 45)), QColor(Qt::white));
    EXPECT_NE(QColor(picture.pixel(x, 10)), QColor(Qt::white)) << "the line starts at row 20";

    fixture.chart.setCursorLineEnabled(false);
    const QImage without = fixture.chart.viewport()->grab().toImage();
    EXPECT_NE(QColor(without.pixel(x, 30)), QColor(Qt::white));
}

// Leaving out a point without a value shifts the later points within the series, so a position in
// the series is no longer an index into the profile. The signal must give the profile index,
// because the temperature array is indexed by it.
TEST(ChartWidgetTest, AProfileWithAGapReportsProfileIndexesOnBothSides)
{
    ChartFixture fixture;
    CustomChartWidget& chart = fixture.chart;
    // The fixture's range of 0 to 100 would squeeze the five profile points into a few pixels.
    chart.setAxisXRange(CustomChartWidget::AxisXValue, 0, 4);
    chart.setDataWatchMode(CustomChartWidget::DataWatchClick);
    chart.setDiagramData(fixture.index, 0, 24.0f, 20.0f,
                         {{0, 20.0}, {1, 21.0}, {2, double(kNoValue)}, {3, 23.0}, {4, 24.0}});
    ASSERT_EQ(chart.series(fixture.index)->count(), 4) << "the point without value is left out";
    chart.setTempArray(pointTemps(5));
    QSignalSpy shown(&chart, &CustomChartWidget::sigUpdatePointShow);

    struct Case {
        double x;
        int index;
    };
    // The series holds x values 0, 1, 3 and 4. A click at 1.6 is 0.6 from 1 and 1.4 from 3, so it
    // gives 1, and one at 2.4 gives 3. The point at 3 is third in the series, at position 2, yet
    // it must be reported as 3.
    const Case cases[] = {{1.0, 1}, {1.6, 1}, {2.4, 3}, {3.0, 3}, {4.0, 4}, {0.1, 0}};
    for (const Case& c : cases) {
        shown.clear();
        QTest::mouseClick(chart.viewport(), Qt::LeftButton, Qt::NoModifier, fixture.positionOf(c.x, 22.0));
        ASSERT_EQ(shown.size(), 1) << c.x;
        EXPECT_EQ(shown.at(0).at(0).toInt(), c.index) << c.x;
    }
    // A profile without any value leaves the range alone.
    const double low = chart.axisY()->min();
    // With NaN as both limits there is no range to compute, so the axis keeps its old one, while
    // the series is still emptied.
    chart.setDiagramData(fixture.index, 0, kNoValue, kNoValue, {{0, double(kNoValue)}});
    EXPECT_EQ(chart.axisY()->min(), low);
    EXPECT_EQ(chart.series(fixture.index)->count(), 0);
}

TEST(ChartWidgetTest, ChangingTheAxisTypeAttachesEverySeriesToTheNewAxis)
{
    CustomChartWidget chart;
    const int first = chart.addLineSeries(Qt::red);
    const int second = chart.addLineSeries(Qt::green);
    // Both settings are made on the first axis to show what passes to its replacement: the tick
    // count does, the title text does not.
    chart.setAxisXTickCount(7);
    chart.setAxisXTitleVisible(true);

    chart.setAxisXRange(CustomChartWidget::AxisXValue, 3, 9);
    auto* valueAxis = qobject_cast<QValueAxis*>(chart.axisX());
    ASSERT_NE(valueAxis, nullptr);
    EXPECT_EQ(valueAxis->min(), 3.0);
    EXPECT_EQ(valueAxis->max(), 9.0);
    EXPECT_EQ(valueAxis->labelFormat(), "%d");
    EXPECT_EQ(valueAxis->tickCount(), 7) << "the remembered tick count";
    EXPECT_TRUE(valueAxis->titleText().isEmpty()) << "a replaced axis has no title";

    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1700000000000);
    // For a date-time axis the limits are milliseconds since the epoch, here 60 seconds apart.
    chart.setAxisXRange(CustomChartWidget::AxisXDateTime, quint64(start.toMSecsSinceEpoch()),
                        quint64(start.addSecs(60).toMSecsSinceEpoch()));
    auto* dateAxis = qobject_cast<QDateTimeAxis*>(chart.axisX());
    ASSERT_NE(dateAxis, nullptr);
    EXPECT_EQ(dateAxis->min(), start);
    EXPECT_EQ(dateAxis->format(), "yyyy-MM-dd HH:mm:ss");
    // The replaced axis must leave the chart itself and not merely lose its series, or two
    // horizontal axes would remain.
    EXPECT_EQ(chart.chart()->axes(Qt::Horizontal).size(), 1);
    for (int index : {first, second}) {
        const QList<QAbstractAxis*> attached = chart.series(index)->attachedAxes();
        EXPECT_TRUE(attached.contains(dateAxis)) << index;
        EXPECT_TRUE(attached.contains(chart.axisY())) << index;
        // Exactly two attached axes means that no series still holds on to the replaced one.
        EXPECT_EQ(attached.size(), 2) << index;
    }

    // The same type keeps the axis; another type is only stored.
    chart.setAxisXRange(CustomChartWidget::AxisXDateTime, quint64(start.toMSecsSinceEpoch()),
                        quint64(start.addSecs(5).toMSecsSinceEpoch()));
    // Comparing pointers shows that the axis object was kept and only its range changed, so
    // pointers held by callers stay valid.
    EXPECT_EQ(chart.axisX(), dateAxis);
    EXPECT_EQ(dateAxis->max(), start.addSecs(5));
    // An unknown type is stored without touching the axis, so afterwards axisXType() no longer
    // tells which kind of axis is in place.
    chart.setAxisXRange(5, 0, 1);
    EXPECT_EQ(chart.axisX(), dateAxis);
    EXPECT_EQ(chart.axisXType(), 5);
}

TEST(ChartWidgetTest, TheUnitTitlesTheYAxisAndALanguageChangeRetitlesBothAxes)
{
    const QString temp = translateKey("PUBLIC_MODULE_Temp");
    struct Case {
        int unit;
        QString title;
    };
    // The rows run in order on one widget, and the third depends on that: unit 7 is unknown, so
    // the Fahrenheit title from the row before stays. The last row leaves Kelvin set for the
    // language check.
    const Case cases[] = {
        {1, temp + "(" + translateKey("PUBLIC_TEMP_UNIT_KELVIN") + ")"},
        {2, temp + "(" + translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT") + ")"},
        {7, temp + "(" + translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT") + ")"}, // kept
        {0, temp + "(" + translateKey("PUBLIC_TEMP_UNIT_CELSIUS") + ")"},
        {1, temp + "(" + translateKey("PUBLIC_TEMP_UNIT_KELVIN") + ")"},
    };
    CustomChartWidget titled;
    // This chart never gets a unit or a visible time title, so it shows what a language change
    // does to the starting state.
    CustomChartWidget untitled;
    for (const Case& c : cases) {
        titled.setTempUnit(c.unit);
        EXPECT_EQ(titled.axisY()->titleText(), c.title) << c.unit;
    }
    titled.setAxisXTitleVisible(true);
    EXPECT_EQ(titled.axisX()->titleText(), translateKey("PUBLIC_MODULE_Time"));

    MarkingTranslator language;
    EXPECT_EQ(titled.axisY()->titleText(), cases[4].title) << "nothing changes before the signal";
    // The charts learn of a new language only through this signal. Titles are then built again
    // from the unit each chart holds: Kelvin for the first, and Celsius for the one that was never
    // given a unit.
    emit Translator::instance().sglLanguageChanged();
    EXPECT_EQ(titled.axisY()->titleText(), MarkingTranslator::marked("PUBLIC_MODULE_Temp") + "(" +
                                               MarkingTranslator::marked("PUBLIC_TEMP_UNIT_KELVIN") + ")");
    EXPECT_EQ(titled.axisX()->titleText(), MarkingTranslator::marked("PUBLIC_MODULE_Time"));
    EXPECT_EQ(untitled.axisY()->titleText(), MarkingTranslator::marked("PUBLIC_MODULE_Temp") + "(" +
                                                 MarkingTranslator::marked("PUBLIC_TEMP_UNIT_CELSIUS") + ")");
    // A hidden time title must stay empty, as the language change may renew texts but not switch a
    // title on.
    EXPECT_TRUE(untitled.axisX()->titleText().isEmpty());
    EXPECT_FALSE(untitled.axisX()->isTitleVisible());
}
