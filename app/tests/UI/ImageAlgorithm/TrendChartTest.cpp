/*
 * Checks the way from trend values to what the user sees: the Y range, the X axis and line
 * visibility of the chart, and the panel and labels that show values at the mouse. Lines are keyed
 * 0 for the maximum, 1 for the minimum and 2 for the average, and a list of such keys tells which
 * are checked. initChart creates the chart's series and stores their indexes in the map that
 * updateChart later reads, so it has to run first. Expected texts are built with translateKey,
 * which keeps them independent of the language.
 */
#include "UI/Common/CustomChartWidget.h"
#include "UI/ImageAlgorithm/TempChartValueLabel.h"
#include "UI/ImageAlgorithm/TrendChart.h"
#include "UI/ImageAlgorithm/TrendChartPoints.h"
#include "UI/ImageAlgorithm/TrendValuePanel.h"

#include "AppTestSupport.h"
#include "Common/TranslateKey.h"

#include <QDateTime>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

using namespace QtCharts;
using trendchart::TrendSeries;

namespace {

QMap<int, TrendSeries> seriesWith(const QList<QPointF>& maximum, const QList<QPointF>& minimum,
                                  const QList<QPointF>& average)
{
    // No chart stands behind these series, so the numbers 1 to 3 refer to nothing real; the range
    // tests need just the keys and points.
    return {{0, TrendSeries{1, maximum}}, {1, TrendSeries{2, minimum}}, {2, TrendSeries{3, average}}};
}

// One picture's entry with the given whole-picture values (NaN: none).
ImageTrendData entryOf(int index, qint64 captureTime, float maximum, float minimum, float average)
{
    // The region fields keep their defaults, so an entry made here suits MeasureWholePicture.
    ImageTrendData entry;
    entry.path = QString("/p/%1.jpg").arg(index);
    entry.index = index;
    entry.captureTime = captureTime;
    entry.imageMaxT = maximum;
    entry.imageMinT = minimum;
    entry.imageAvgT = average;
    return entry;
}

TEST(TrendChartTest, TheYRangeCoversTheCheckedLinesWidenedWhenFlat)
{
    struct Case {
        const char* name;
        QMap<int, TrendSeries> series;
        QList<int> lineTypes;
        float minimum;
        float maximum;
    };
    // The expected limits work out as a quarter of the spread added on each side: 10 to 30 gives 5
    // to 35. A small spread is first widened by 0.5 each way: a constant 20 becomes 19.5 to 20.5,
    // then 19.25 to 20.75, and 20.0 to 20.3 becomes 19.5 to 20.8, then 19.175 to 21.125.
    const QList<QPointF> constant = {{1, 20}, {2, 20}, {3, 20}};
    const Case cases[] = {
        {"constant 20", seriesWith(constant, constant, constant), {0, 1, 2}, 19.25f, 20.75f},
        {"a spread of 0.3", seriesWith({{1, 20.3}, {2, 20.0}}, {}, {}), {0}, 19.175f, 21.125f},
        {"only checked lines count", seriesWith({{1, 100}}, {{1, 10}, {2, 30}}, {{1, 20}}), {1, 2}, 5.0f, 35.0f},
    };
    for (const Case& c : cases) {
        float minimum = 0.0f;
        float maximum = 0.0f;
        ASSERT_TRUE(trendchart::axisYRange(c.series, c.lineTypes, &minimum, &maximum)) << c.name;
        EXPECT_FLOAT_EQ(minimum, c.minimum) << c.name;
        EXPECT_FLOAT_EQ(maximum, c.maximum) << c.name;
    }
    float minimum = 0.0f;
    float maximum = 0.0f;
    // With no points at all there is no range, which the return value tells.
    EXPECT_FALSE(trendchart::axisYRange(seriesWith({}, {}, {}), {0, 1, 2}, &minimum, &maximum));

    // A picture without values leaves a gap: its point is not there, so it cannot pull the range.
    const trendchart::TrendChartPoints points = trendchart::buildChartPoints(
        {entryOf(1, 0, 30.0f, 20.0f, 25.0f),
         entryOf(2, 0, ImageTrendData::noValue, ImageTrendData::noValue, ImageTrendData::noValue),
         entryOf(3, 0, 32.0f, 21.0f, 26.0f)},
        trendchart::MeasureWholePicture, trendchart::SortTileOrder, 0, 1);
    QMap<int, TrendSeries> gapped;
    for (int line = 0; line < 3; ++line) {
        for (const TrendPoint& point : points.lines[line])
            gapped[line].points.append(point.point);
    }
    // The checked lines span 20 to 32, so a quarter of 12 is added on each side: 17 to 35.
    ASSERT_TRUE(trendchart::axisYRange(gapped, {0, 1}, &minimum, &maximum));
    EXPECT_FLOAT_EQ(minimum, 17.0f);
    EXPECT_FLOAT_EQ(maximum, 35.0f);
}

TEST(TrendChartTest, TileOrderGetsAValueAxisAndCaptureTimeADateTimeAxis)
{
    CustomChartWidget chart;
    QMap<int, TrendSeries> series;
    trendchart::initChart(chart, 0, &series);
    ASSERT_EQ(series.keys(), QList<int>({0, 1, 2}));
    EXPECT_EQ(chart.series(series[0].seriesIndex)->pen().color(), QColor(Qt::red));
    EXPECT_EQ(chart.series(series[1].seriesIndex)->pen().color(), QColor(Qt::blue));
    EXPECT_EQ(chart.series(series[2].seriesIndex)->pen().color(), QColor(Qt::yellow));
    EXPECT_EQ(chart.axisXType(), CustomChartWidget::AxisXValue);

    series[0].points = {{1, 30}, {3, 32}};
    series[1].points = {{1, 20}, {3, 21}};
    series[2].points = {{1, 25}, {3, 26}};
    // Picture 2 has no points here, yet the picture count of 3 passed last makes the axis run from
    // 1 to 3 with a tick for each number.
    trendchart::updateChart(chart, series, {0, 2}, trendchart::SortTileOrder, 3);
    auto* valueAxis = qobject_cast<QValueAxis*>(chart.axisX());
    ASSERT_NE(valueAxis, nullptr);
    EXPECT_EQ(valueAxis->min(), 1.0);
    EXPECT_EQ(valueAxis->max(), 3.0) << "every numbered picture counts, with or without values";
    EXPECT_EQ(valueAxis->tickCount(), 3);
    EXPECT_EQ(valueAxis->labelsAngle(), 0);
    EXPECT_TRUE(chart.series(series[0].seriesIndex)->isVisible());
    EXPECT_FALSE(chart.series(series[1].seriesIndex)->isVisible());
    EXPECT_EQ(chart.series(series[2].seriesIndex)->count(), 2);

    // One day lies between the two points. The axis works in milliseconds since the epoch, the
    // same unit as the points' x values.
    const qint64 first = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)).toMSecsSinceEpoch();
    const qint64 last = first + 86400000;
    for (int line = 0; line < 3; ++line)
        series[line].points = {{double(first), 20}, {double(last), 21}};
    trendchart::updateChart(chart, series, {1}, trendchart::SortCaptureTime, 2);
    // The axis is fetched anew after an update, since a change of sort order also changes its
    // type; qobject_cast gives null if the type is not the expected one.
    auto* timeAxis = qobject_cast<QDateTimeAxis*>(chart.axisX());
    ASSERT_NE(timeAxis, nullptr);
    EXPECT_EQ(timeAxis->min().toMSecsSinceEpoch(), first);
    EXPECT_EQ(timeAxis->max().toMSecsSinceEpoch(), last);
    EXPECT_EQ(timeAxis->labelsAngle(), 90);
    EXPECT_EQ(timeAxis->tickCount(), 2);

    for (int line = 0; line < 3; ++line)
        series[line].points = {{double(first), 20}};
    // Both ends of the time range now coincide, which would leave an axis without length.
    trendchart::updateChart(chart, series, {1}, trendchart::SortCaptureTime, 2);
    timeAxis = qobject_cast<QDateTimeAxis*>(chart.axisX());
    ASSERT_NE(timeAxis, nullptr);
    EXPECT_EQ(timeAxis->min().toMSecsSinceEpoch(), first - 60000) << "a single point gets a minute each side";
    EXPECT_EQ(timeAxis->max().toMSecsSinceEpoch(), first + 60000);

    trendchart::updateChart(chart, series, {}, trendchart::SortTileOrder, 2);
    for (int line = 0; line < 3; ++line)
        EXPECT_FALSE(chart.series(series[line].seriesIndex)->isVisible()) << "no line checked: an empty chart";
}

TEST(TrendChartTest, TheValuePanelListsThePicturesUnderTheMouseAndStaysInsideItsParent)
{
    QWidget area;
    area.resize(800, 500);
    TrendValuePanel panel(&area);
    const qint64 time = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)).toMSecsSinceEpoch();
    // Capture-time order; the second and third picture share a time; a picture without values
    // before them left a gap, so point 1 is the second picture with values.
    QList<TrendPoint> lines[3];
    // Indexed by line, then by point: ys[1][2] is the minimum of the last picture.
    const double ys[3][3] = {{30.0, 41.0, 42.0}, {20.0, 31.4, 32.0}, {25.0, 36.0, 37.0}};
    for (int line = 0; line < 3; ++line) {
        lines[line] = {TrendPoint{time - 1000, QPointF(double(time - 1000), ys[line][0])},
                       TrendPoint{time, QPointF(double(time), ys[line][1])},
                       TrendPoint{time, QPointF(double(time), ys[line][2])}};
    }
    // Point 1 shares its time with point 2, so both pictures are listed: two checked rows each
    // plus the time row make 5 * 28 = 140 pixels. The mouse's y of 300 in a chart 400 high becomes
    // 400 in the parent, which is 500 high, so the panel's top lies at 260.
    panel.showValues(lines, {0, 1}, trendchart::SortCaptureTime, 1, QPoint(100, 300), 400, 0, 0);
    EXPECT_FALSE(panel.isHidden());
    EXPECT_EQ(panel.timeText(), translateKey("PUBLIC_MODULE_Time") + ":2024-05-06 07:08:09");
    EXPECT_EQ(panel.height(), 28 * (2 * 2 + 1));
    EXPECT_EQ(panel.width(), 200);
    EXPECT_EQ(panel.pos(), QPoint(100, 500 - 400 + 300 - panel.height())) << "its bottom at the mouse";
    const QString celsius = translateKey("PUBLIC_TEMP_UNIT_CELSIUS");
    EXPECT_EQ(panel.valueLabel(0)->rowText(0), translateKey("IMAGE_ANALYSE_SHOW_HIGH") + ":41" + celsius);
    EXPECT_EQ(panel.valueLabel(1)->rowText(1), translateKey("IMAGE_ANALYSE_SHOW_LOW") + ":32" + celsius);
    EXPECT_FALSE(panel.valueLabel(0)->isRowShown(2)) << "the average is not checked";
    EXPECT_FALSE(panel.valueLabel(1)->isHidden());
    EXPECT_TRUE(panel.valueLabel(2)->isHidden());

    // Near the right edge it opens to the left of the mouse; tile order lists one picture, with one
    // decimal.
    panel.showValues(lines, {1}, trendchart::SortTileOrder, 1, QPoint(700, 300), 400, 0, 1);
    EXPECT_EQ(panel.x(), 500);
    EXPECT_EQ(panel.height(), 28 * 2);
    EXPECT_EQ(panel.valueLabel(0)->rowText(1), translateKey("IMAGE_ANALYSE_SHOW_LOW") + ":31.4" + celsius);
    EXPECT_TRUE(panel.valueLabel(1)->isHidden());

    // Unit 2 selects the Fahrenheit sign but the number is not converted here; buildChartPoints
    // has already done that for chart points.
    EXPECT_EQ(trendchart::valueText(31.44, 2, 3), "31.4" + translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT"))
        << "other precisions show one decimal";
}

TEST(TrendChartTest, AValueLabelShowsOnlyTheRowsSetSinceItWasShown)
{
    TempChartValueLabel label;
    label.setTempValue(0, "30");
    label.setTempValue(1, "20");
    // Hiding and showing again clears the rows, so values of an earlier mouse position cannot
    // reappear.
    label.setLabelVisible(false);
    label.setLabelVisible(true);
    for (int line = 0; line < 3; ++line)
        EXPECT_FALSE(label.isRowShown(line)) << line;
    label.setTempValue(1, "12.5");
    label.setTempValue(7, "99");
    EXPECT_TRUE(label.isRowShown(1));
    EXPECT_FALSE(label.isRowShown(0));
    EXPECT_EQ(label.rowText(1), translateKey("IMAGE_ANALYSE_SHOW_LOW") + ":12.5");
}

} // namespace
