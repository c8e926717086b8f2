#include "UI/Common/HistogramWidget.h"

#include "AppTestSupport.h"
#include "Common/TranslateKey.h"

#include <QToolTip>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

using calorix::apptest::MarkingTranslator;
using namespace QtCharts;

namespace {

QValueAxis* temperatureAxis(const HistogramWidget& histogram)
{
    return qobject_cast<QValueAxis*>(histogram.chart()->axes(Qt::Horizontal).value(0));
}

QValueAxis* shareAxis(const HistogramWidget& histogram)
{
    return qobject_cast<QValueAxis*>(histogram.chart()->axes(Qt::Vertical).value(0));
}

QBarSeries* bars(const HistogramWidget& histogram)
{
    return qobject_cast<QBarSeries*>(histogram.chart()->series().value(0));
}

const QList<QPointF> kShares = {{20.0, 12.5}, {25.0, 50.0}, {30.0, 37.5}};

} // namespace

TEST(HistogramWidgetTest, AnIndexBelowOneOrNoPointsChangeNothing)
{
    HistogramWidget histogram;
    QAbstractAxis* axisX = temperatureAxis(histogram);
    QAbstractAxis* axisY = shareAxis(histogram);
    histogram.setTempRange(20.0f, 30.0f);
    histogram.setHistogramData(0, kShares);
    histogram.setHistogramData(1, {});
    EXPECT_EQ(temperatureAxis(histogram), axisX);
    EXPECT_EQ(shareAxis(histogram), axisY);
    EXPECT_TRUE(histogram.chart()->series().isEmpty());
    EXPECT_EQ(shareAxis(histogram)->labelFormat(), "%d");
    EXPECT_EQ(histogram.backgroundBrush().color(), QColor(83, 83, 83));
    EXPECT_FALSE(histogram.chart()->legend()->isVisible());
}

TEST(HistogramWidgetTest, ARebuildMakesOneBarPerPointOverTheTemperatureScale)
{
    HistogramWidget histogram;
    const int index = histogram.addBarSeries();
    EXPECT_EQ(index, 1);
    EXPECT_EQ(histogram.addBarSeries(), 2);
    histogram.setTempRange(20.0f, 30.0f);
    histogram.setHistogramData(index, kShares);

    ASSERT_EQ(histogram.chart()->series().size(), 1) << "the series added before are dropped";
    QBarSeries* series = bars(histogram);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 1);
    QBarSet* set = series->barSets().at(0);
    ASSERT_EQ(set->count(), 3);
    EXPECT_EQ(set->at(0), 12.5);
    EXPECT_EQ(set->at(2), 37.5);
    EXPECT_FALSE(series->isLabelsVisible());
    EXPECT_EQ(series->attachedAxes(), QList<QAbstractAxis*>{shareAxis(histogram)});

    ASSERT_EQ(histogram.chart()->axes().size(), 2);
    EXPECT_EQ(shareAxis(histogram)->labelFormat(), "%.1f%");
    EXPECT_EQ(shareAxis(histogram)->tickCount(), 6);
    EXPECT_FALSE(shareAxis(histogram)->isGridLineVisible());
    QValueAxis* axisX = temperatureAxis(histogram);
    EXPECT_EQ(axisX->labelFormat(), "%.1f");
    EXPECT_EQ(axisX->min(), 20.0);
    EXPECT_EQ(axisX->max(), 30.0);
    EXPECT_TRUE(axisX->isTitleVisible());
    EXPECT_EQ(axisX->titleText(),
              translateKey("PUBLIC_MODULE_Temp") + "(" + translateKey("PUBLIC_TEMP_UNIT_CELSIUS") + ")");
    EXPECT_EQ(axisX->labelsColor(), QColor(221, 221, 221));
    EXPECT_EQ(axisX->titleFont().pixelSize(), 12);
    EXPECT_FALSE(axisX->isGridLineVisible());
}

TEST(HistogramWidgetTest, TheRangeIsConvertedOnceAtEveryRebuild)
{
    struct Case {
        int unit;
        QList<QPointF> points;
        bool newRangeEachTime;
        double low;
        double high;
    };
    const Case cases[] = {
        {2, kShares, true, 68.0, 86.0},
        {2, kShares, false, 68.0, 86.0},
        {1, kShares, false, 293.15, 303.15},
        {0, kShares, false, 20.0, 30.0},
        {2, {{25.0, 100.0}}, true, 77.0, 77.0}, // one point: its own temperature at both ends
        {1, {{25.0, 100.0}}, false, 298.15, 298.15},
    };
    for (const Case& c : cases) {
        HistogramWidget histogram;
        histogram.setTempUnit(c.unit);
        histogram.setTempRange(20.0f, 30.0f);
        for (int rebuild = 0; rebuild < 2; ++rebuild) {
            if (c.newRangeEachTime)
                histogram.setTempRange(20.0f, 30.0f);
            histogram.setHistogramData(histogram.addBarSeries(), c.points);
            QValueAxis* axisX = temperatureAxis(histogram);
            ASSERT_NE(axisX, nullptr);
            EXPECT_NEAR(axisX->min(), c.low, 1e-4) << "unit " << c.unit << " rebuild " << rebuild;
            EXPECT_NEAR(axisX->max(), c.high, 1e-4) << "unit " << c.unit << " rebuild " << rebuild;
        }
    }
}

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
    const Case cases[] = {
        {0, 0, temp + ":20.0" + celsius + " (13%)"},
        {0, 1, temp + ":20.0" + celsius + " (12.5%)"},
        {0, -1, temp + ":20.0" + celsius + " (12.5%)"},
        {1, 1, temp + ":293.1" + kelvin + " (12.5%)"},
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

    // A click on a bar shows its text; an index outside the bars shows nothing.
    HistogramWidget histogram;
    histogram.setTempRange(20.0f, 30.0f);
    histogram.setHistogramData(histogram.addBarSeries(), kShares);
    QBarSeries* series = bars(histogram);
    emit series->clicked(1, series->barSets().at(0));
    EXPECT_EQ(QToolTip::text(), histogram.tooltipText(1));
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
    histogram.setAxisTitleUnit(2);
    EXPECT_EQ(temperatureAxis(histogram)->titleText(), fahrenheit);
    histogram.setAxisTitleUnit(3);
    EXPECT_EQ(temperatureAxis(histogram)->titleText(), fahrenheit);
}

TEST(HistogramWidgetTest, SmallSharesReadAboveZeroOnDistinctAxisLabels)
{
    // One pixel among six thousand, beside the largest share of an object with hundreds of bins.
    const QList<QPointF> shares = {{20.0, 0.4}, {20.1, 100.0 / 6030}, {20.2, 0.2}};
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
    histogram.setHistogramData(histogram.addBarSeries(), shares);
    QValueAxis* axis = shareAxis(histogram);
    ASSERT_NE(axis, nullptr);
    QStringList labels;
    for (int tick = 0; tick < axis->tickCount(); ++tick) {
        const double value = axis->min() + (axis->max() - axis->min()) * tick / (axis->tickCount() - 1);
        labels.append(QString::asprintf(axis->labelFormat().toLatin1().constData(), value));
    }
    EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(' ').toStdString();
    EXPECT_EQ(axis->max(), 0.4);
}
