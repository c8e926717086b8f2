/*
 * Feeds a histogram widget with points of temperature and share, then checks its axes, the bars as
 * drawn and the tooltips. Points and ranges are given in degrees Celsius whatever the unit, which
 * is 0 for Celsius, 1 for Kelvin and 2 for Fahrenheit. A test sets unit and range first, then
 * passes the index from addBarSeries to setHistogramData, which rebuilds the chart. A rebuild
 * replaces the axes, so they have to be fetched again after it.
 */
#include "UI/Common/HistogramWidget.h"

#include "AppTestSupport.h"
#include "Common/TranslateKey.h"
#include "HistogramChartReading.h"

#include <QTest>
#include <QToolTip>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using calorix::apptest::MarkingTranslator;
using namespace QtCharts;

namespace {

// Null if the chart has no horizontal axis or one of another type, since value(0) on an empty list
// gives null and the cast passes it on.
QValueAxis* temperatureAxis(const HistogramWidget& histogram)
{
    return qobject_cast<QValueAxis*>(histogram.chart()->axes(Qt::Horizontal).value(0));
}

// The vertical counterpart, with shares in percent; a pointer taken before a rebuild must not be
// used after it.
QValueAxis* shareAxis(const HistogramWidget& histogram)
{
    return qobject_cast<QValueAxis*>(histogram.chart()->axes(Qt::Vertical).value(0));
}

// Clicks the middle of a drawn bar.
void clickOn(HistogramWidget& histogram, const QRectF& bar)
{
    // The bar is in scene coordinates while the mouse events go to the viewport, so its centre is
    // converted to a viewport pixel first.
    const QPoint middle = histogram.mapFromScene(bar.center());
    QTest::mousePress(histogram.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseRelease(histogram.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}

// x is where a bar starts and y its share in percent. A bar ends where the next one starts, and
// the last has no successor and gets a tenth of a degree: 20 to 25, 25 to 30 and 30 to 30.1.
const QList<QPointF> kShares = {{20.0, 12.5}, {25.0, 50.0}, {30.0, 37.5}};

} // namespace

// Both calls must return before anything is rebuilt: index 0 with valid points, and index 1 with
// none.
TEST(HistogramWidgetTest, AnIndexBelowOneOrNoPointsChangeNothing)
{
    HistogramWidget histogram;
    // Kept to compare by address: an axis replaced by an equal one would still count as a change.
    QAbstractAxis* axisX = temperatureAxis(histogram);
    QAbstractAxis* axisY = shareAxis(histogram);
    histogram.setTempRange(20.0f, 30.0f);
    histogram.setHistogramData(0, kShares);
    histogram.setHistogramData(1, {});
    EXPECT_EQ(temperatureAxis(histogram), axisX);
    EXPECT_EQ(shareAxis(histogram), axisY);
    EXPECT_TRUE(histogram.chart()->series().isEmpty());
    // The format of a chart not yet filled; a rebuild would have made it "%.1f%".
    EXPECT_EQ(shareAxis(histogram)->labelFormat(), "%d");
    EXPECT_EQ(histogram.backgroundBrush().color(), QColor(83, 83, 83));
    EXPECT_FALSE(histogram.chart()->legend()->isVisible());
}

TEST(HistogramWidgetTest, ARebuildReplacesTheSeriesAndAxes)
{
    HistogramWidget histogram;
    // Indexes start at 1, which is why 0 can mean that there is no series.
    const int index = histogram.addBarSeries();
    EXPECT_EQ(index, 1);
    EXPECT_EQ(histogram.addBarSeries(), 2);
    ASSERT_EQ(histogram.chart()->series().size(), 2);
    histogram.setTempRange(20.0f, 30.0f);
    histogram.setHistogramData(index, kShares);

    EXPECT_TRUE(histogram.chart()->series().isEmpty()) << "the series added before are dropped";
    // Fatal: exactly one axis each way. Old axes left in place would also make the helpers, which
    // take the first, read the wrong one.
    ASSERT_EQ(histogram.chart()->axes().size(), 2);
    EXPECT_EQ(shareAxis(histogram)->labelFormat(), "%.1f%");
    // Six ticks from 0 to the largest share, 50, give labels at 0, 10, 20, 30, 40 and 50.
    EXPECT_EQ(shareAxis(histogram)->tickCount(), 6);
    EXPECT_EQ(shareAxis(histogram)->min(), 0.0);
    EXPECT_EQ(shareAxis(histogram)->max(), 50.0);
    EXPECT_FALSE(shareAxis(histogram)->isGridLineVisible());
    QValueAxis* axisX = temperatureAxis(histogram);
    EXPECT_EQ(axisX->labelFormat(), "%.1f");
    EXPECT_TRUE(axisX->isTitleVisible());
    EXPECT_EQ(axisX->titleText(),
              translateKey("PUBLIC_MODULE_Temp") + "(" + translateKey("PUBLIC_TEMP_UNIT_CELSIUS") + ")");
    EXPECT_EQ(axisX->labelsColor(), QColor(221, 221, 221));
    EXPECT_EQ(axisX->titleFont().pixelSize(), 12);
    EXPECT_FALSE(axisX->isGridLineVisible());
}

// Compares each drawn bar with the axis as drawn, so bars and scale must agree with each other and
// not merely with the data.
TEST(HistogramWidgetTest, EachBarStandsOverItsTemperaturesOnTheScale)
{
    using namespace calorix::apptest;
    const double noValue = std::numeric_limits<double>::quiet_NaN();
    struct Bar {
        // Index into the points, which differs from the index of the drawn bar once a point
        // without a share is skipped.
        int point;
        double low; // display unit
        double high;
        double share;
    };
    struct Case {
        const char* name;
        int unit;
        QList<QPointF> points;
        QVector<Bar> bars; // the points with a share
    };
    // Expected edges are in the display unit. In Fahrenheit the last bar runs from 30 * 1.8 + 32 =
    // 86 to 30.1 * 1.8 + 32 = 86.18; in Kelvin 273.15 is added to both ends. In the reduced case
    // the point at 20.3 has share 0 and draws nothing, yet still ends the bar before it at 20.3.
    const Case cases[] = {
        {"groups of unequal width, the last a tenth",
         0,
         kShares,
         {{0, 20.0, 25.0, 12.5}, {1, 25.0, 30.0, 50.0}, {2, 30.0, 30.1, 37.5}}},
        {"Fahrenheit", 2, kShares, {{0, 68.0, 77.0, 12.5}, {1, 77.0, 86.0, 50.0}, {2, 86.0, 86.18, 37.5}}},
        {"Kelvin", 1, kShares, {{0, 293.15, 298.15, 12.5}, {1, 298.15, 303.15, 50.0}, {2, 303.15, 303.25, 37.5}}},
        // As the reduced histogram groups 15 tenths by 3: the group before the last is shorter, and
        // an empty group or one without a value has no bar.
        {"reduced with empty groups",
         0,
         {{20.0, 40.0}, {20.3, 0.0}, {20.6, 30.0}, {20.9, noValue}, {21.2, 20.0}, {21.4, 10.0}},
         {{0, 20.0, 20.3, 40.0}, {2, 20.6, 20.9, 30.0}, {4, 21.2, 21.4, 20.0}, {5, 21.4, 21.5, 10.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistogramWidget histogram;
        histogram.resize(640, 300);
        histogram.setTempUnit(c.unit);
        // The range stays in Celsius even when the unit set just before is another.
        histogram.setTempRange(float(c.points.first().x()), float(c.points.last().x()));
        histogram.setHistogramData(histogram.addBarSeries(), c.points);
        layOutChart(histogram);

        const AxisReading temperatures = readTemperatureAxis(histogram);
        const AxisReading shares = readShareAxis(histogram);
        ASSERT_TRUE(temperatures.isRead && shares.isRead);
        EXPECT_GE(temperatures.labelCount, 3);
        const QVector<QRectF> drawn = drawnBars(histogram);
        // Fatal, because the loops below use one index for both lists.
        ASSERT_EQ(drawn.size(), c.bars.size());
        for (int index = 0; index < drawn.size(); ++index) {
            const QRectF& bar = drawn.at(index);
            const Bar& expected = c.bars.at(index);
            // Left and right edges must meet the scale within one unit of length, which leaves
            // room for rounding in the layout.
            EXPECT_NEAR(bar.left(), temperatures.positionOf(expected.low), 1.0) << index;
            EXPECT_NEAR(bar.right(), temperatures.positionOf(expected.high), 1.0) << index;
            EXPECT_NEAR(bar.bottom(), shares.positionOf(0.0), 1.0) << index;
            EXPECT_NEAR(bar.top(), shares.positionOf(expected.share), 1.0) << index;
        }

        // A press on a bar tells its own point.
        for (int index = 0; index < drawn.size(); ++index) {
            QToolTip::hideText();
            clickOn(histogram, drawn.at(index));
            EXPECT_TRUE(QToolTip::isVisible()) << index;
            // The tooltip is asked for by point, not by bar: in the reduced case the second bar is
            // point 2, because point 1 is empty.
            EXPECT_EQ(QToolTip::text(), histogram.tooltipText(c.bars.at(index).point)) << index;
        }
    }
}

// The scale spans the bars and the set range together: a range of 15 to 35 widens it beyond the
// bars, while a range of 20 to 30 still ends at 30.1.
TEST(HistogramWidgetTest, TheScaleHoldsTheBarsAndTheRangeConvertedOnceAtEveryRebuild)
{
    const float noValue = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int unit;
        QList<QPointF> points;
        float rangeLow; // degrees Celsius
        float rangeHigh;
        // When false, the range is set once and must outlast the second rebuild unchanged.
        // Converting the stored value in place would turn 30 into 86 at the first rebuild and
        // 186.8 at the second.
        bool newRangeEachTime;
        double low;
        double high;
    };
    // A range that is not a number is left out, so the bars alone give 20 to 30.1. A single point
    // at 25 ignores the range of 20 to 30 and spans 77 to 77.18 in Fahrenheit.
    const Case cases[] = {
        // The last bar spans its own tenth above the range's maximum.
        {2, kShares, 20.0f, 30.0f, true, 68.0, 86.18},
        {2, kShares, 20.0f, 30.0f, false, 68.0, 86.18},
        {1, kShares, 20.0f, 30.0f, false, 293.15, 303.25},
        {0, kShares, 20.0f, 30.0f, false, 20.0, 30.1},
        {0, kShares, 15.0f, 35.0f, false, 15.0, 35.0},
        {0, kShares, noValue, noValue, false, 20.0, 30.1},
        // One point: its own bar, whatever the range.
        {2, {{25.0, 100.0}}, 20.0f, 30.0f, true, 77.0, 77.18},
        {1, {{25.0, 100.0}}, 20.0f, 30.0f, false, 298.15, 298.25},
    };
    for (const Case& c : cases) {
        HistogramWidget histogram;
        histogram.setTempUnit(c.unit);
        histogram.setTempRange(c.rangeLow, c.rangeHigh);
        for (int rebuild = 0; rebuild < 2; ++rebuild) {
            if (c.newRangeEachTime)
                histogram.setTempRange(c.rangeLow, c.rangeHigh);
            histogram.setHistogramData(histogram.addBarSeries(), c.points);
            QValueAxis* axisX = temperatureAxis(histogram);
            ASSERT_NE(axisX, nullptr);
            // The range comes in as float, so the ends are compared with a small tolerance.
            EXPECT_NEAR(axisX->min(), c.low, 1e-4) << "unit " << c.unit << " rebuild " << rebuild;
            EXPECT_NEAR(axisX->max(), c.high, 1e-4) << "unit " << c.unit << " rebuild " << rebuild;
        }
    }
}

// The precision applies to the share only: with 0 decimals the temperature still reads 20.0.
TEST(HistogramWidgetTest, TheTooltipShowsTemperatureAndShareInTheirPrecision)
{
    MarkingTranslator language;
    const QString temp = MarkingTranslator::marked("PUBLIC_MODULE_Temp");
    const QString celsius = MarkingTranslator::marked("PUBLIC_TEMP_UNIT_CELSIUS");
    const QString kelvin = MarkingTranslator::marked("PUBLIC_TEMP_UNIT_KELVIN");
    struct Case {
        int unit;
        int precision; // -1: never set
        QString text;
    };
    // With no decimals 12.5 becomes 13, a half rounded away from zero. A precision never set gives
    // the same text as 1.
    const Case cases[] = {
        {0, 0, temp + ":20.0" + celsius + " (13%)"},
        {0, 1, temp + ":20.0" + celsius + " (12.5%)"},
        {0, -1, temp + ":20.0" + celsius + " (12.5%)"},
        // 20.0 degrees Celsius is 293.15 K: a half, rounded away from zero.
        {1, 1, temp + ":293.2" + kelvin + " (12.5%)"},
    };
    for (const Case& c : cases) {
        HistogramWidget histogram;
        histogram.setTempUnit(c.unit);
        if (c.precision >= 0)
            histogram.setPrecisionUnit(c.precision);
        histogram.setTempRange(20.0f, 30.0f);
        histogram.setHistogramData(histogram.addBarSeries(), kShares);
        EXPECT_EQ(histogram.tooltipText(0), c.text) << c.unit << " " << c.precision;
        if (c.unit == 1) {
            EXPECT_EQ(temperatureAxis(histogram)->titleText(), temp + "(" + kelvin + ")");
        }
    }

    // A bar at 25.5 degrees Celsius, 298.65 K, in Kelvin: "298.7", not "298.6".
    {
        HistogramWidget histogram;
        histogram.setTempUnit(1);
        histogram.setPrecisionUnit(1);
        // Both ends are equal, as for a picture of one temperature; the bar must still get its
        // text.
        histogram.setTempRange(25.5f, 25.5f);
        histogram.setHistogramData(histogram.addBarSeries(), {QPointF(25.5, 100.0)});
        EXPECT_EQ(histogram.tooltipText(0), temp + ":298.7" + kelvin + " (100.0%)");
    }

    // A click on a bar shows its text; an index outside the bars shows nothing.
    HistogramWidget histogram;
    histogram.resize(400, 300);
    histogram.setTempRange(20.0f, 30.0f);
    histogram.setHistogramData(histogram.addBarSeries(), kShares);
    calorix::apptest::layOutChart(histogram);
    const QVector<QRectF> drawn = calorix::apptest::drawnBars(histogram);
    ASSERT_EQ(drawn.size(), 3);
    clickOn(histogram, drawn.at(1));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), histogram.tooltipText(1));
    // Three bars have the indexes 0 to 2, so 3 is the first one outside. The tooltip of bar 1 must
    // stay as it was instead of being replaced by an empty one.
    histogram.onTooltip(3);
    EXPECT_EQ(QToolTip::text(), histogram.tooltipText(1));
    EXPECT_TRUE(histogram.tooltipText(3).isEmpty());
}

TEST(HistogramWidgetTest, TheAxisTitleFollowsKnownUnitsOnly)
{
    HistogramWidget histogram;
    histogram.setTempRange(20.0f, 30.0f);
    histogram.setHistogramData(histogram.addBarSeries(), kShares);
    const QString fahrenheit =
        translateKey("PUBLIC_MODULE_Temp") + "(" + translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT") + ")";
    // Changes the title at once, without a rebuild. Unit 3 is unknown and must leave the
    // Fahrenheit title in place rather than fall back to another unit.
    histogram.setAxisTitleUnit(2);
    EXPECT_EQ(temperatureAxis(histogram)->titleText(), fahrenheit);
    histogram.setAxisTitleUnit(3);
    EXPECT_EQ(temperatureAxis(histogram)->titleText(), fahrenheit);
}

TEST(HistogramWidgetTest, SmallSharesReadAboveZeroOnDistinctAxisLabels)
{
    // One pixel among six thousand, beside the largest share of an object with hundreds of bins.
    const QList<QPointF> shares = {{20.0, 0.4}, {20.1, 100.0 / 6030}, {20.2, 0.2}};
    // The precision is a minimum: decimals are added until the share no longer reads as zero. 100
    // / 6030 is about 0.0166, which gives 0.0 with one decimal and 0.02 with two; 0.4 with none
    // would read 0, so it gets one.
    const struct {
        int precision;
        int index;
        const char* share;
    } cases[] = {{1, 1, "0.02"}, {0, 1, "0.02"}, {0, 0, "0.4"}, {1, 2, "0.2"}};
    for (const auto& c : cases) {
        HistogramWidget histogram;
        histogram.setPrecisionUnit(c.precision);
        histogram.setTempRange(20.0f, 20.2f);
        histogram.setHistogramData(histogram.addBarSeries(), shares);
        EXPECT_TRUE(histogram.tooltipText(c.index).endsWith(QStringLiteral(" (") + c.share + "%)"))
            << histogram.tooltipText(c.index).toStdString();
    }

    HistogramWidget histogram;
    // No range is set here; the scale has to come from the points alone.
    histogram.setHistogramData(histogram.addBarSeries(), shares);
    QValueAxis* axis = shareAxis(histogram);
    ASSERT_NE(axis, nullptr);
    QStringList labels;
    // Works out the labels from the axis's own ends, tick count and format. With six ticks up to
    // 0.4 the steps are 0.08, and one decimal would show both 0.16 and 0.24 as 0.2.
    for (int tick = 0; tick < axis->tickCount(); ++tick) {
        const double value = axis->min() + (axis->max() - axis->min()) * tick / (axis->tickCount() - 1);
        labels.append(QString::asprintf(axis->labelFormat().toLatin1().constData(), value));
    }
    // removeDuplicates returns how many entries it dropped, so 0 means that all labels differ.
    EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(' ').toStdString();
    EXPECT_EQ(axis->max(), 0.4);
}
