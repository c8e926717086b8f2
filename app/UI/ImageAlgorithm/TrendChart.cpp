/*
 * Fits a chart's axes and series to the trend points and works out the text, size and place of its
 * value panel. initChart must run before updateChart, because it creates the series and stores the
 * indexes by which they are later shown, hidden and filled. The functions keep no state of their
 * own: points and indexes travel in the caller's map.
 */
#include "UI/ImageAlgorithm/TrendChart.h"

#include "Common/UnitFormat.h"
#include "UI/Common/CustomChartWidget.h"
#include "UI/ImageAlgorithm/TrendChartPoints.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace trendchart {

// The average, and a code that is neither maximum nor minimum, gets yellow.
QColor lineColour(int lineType)
{
    switch (lineType) {
    case LineMaximum:
        return QColor(Qt::red);
    case LineMinimum:
        return QColor(Qt::blue);
    default:
        return QColor(Qt::yellow);
    }
}

QIcon lineKeyIcon(int lineType)
{
    QPixmap key(kLineKeySide, kLineKeySide);
    key.fill(Qt::transparent);
    QPainter painter(&key);
    painter.setPen(QColor(221, 221, 221));
    painter.setBrush(lineColour(lineType));
    // A one-pixel outline reaches one pixel beyond the given size, so side - 1 makes the frame end
    // on the pixmap's last pixel.
    painter.drawRect(0, 0, kLineKeySide - 1, kLineKeySide - 1);
    return QIcon(key);
}

bool axisYRange(const QMap<int, TrendSeries>& series, const QList<int>& lineTypes, float* minimum, float* maximum)
{
    bool hasPoint = false;
    double smallest = 0.0;
    double largest = 0.0;
    for (int lineType : lineTypes) {
        for (const QPointF& point : series.value(lineType).points) {
            // hasPoint lets the first point set both limits; otherwise the initial zeros would
            // count as values.
            if (!hasPoint || point.y() < smallest)
                smallest = point.y();
            if (!hasPoint || point.y() > largest)
                largest = point.y();
            hasPoint = true;
        }
    }
    if (!hasPoint)
        return false;
    // A flat line at 20 becomes 19.5 to 20.5, and the quarter of that span, 0.25, widens it to
    // 19.25 to 20.75. Values from 20 to 24 skip this step and end as 19 to 25.
    if (std::abs(largest - smallest) < 0.5) {
        smallest -= 0.5;
        largest += 0.5;
    }
    const float pad = float((largest - smallest) / 4.0);
    *minimum = float(smallest - pad);
    *maximum = float(largest + pad);
    return true;
}

void initChart(CustomChartWidget& chart, int tempUnit, QMap<int, TrendSeries>* series)
{
    chart.setDataWatchMode(CustomChartWidget::DataWatchFollow);
    chart.setAxisXRange(CustomChartWidget::AxisXValue, 1, 25);
    chart.setAxisXTickCount(25);
    chart.setTempUnit(tempUnit);
    chart.setBackgroundColor(QColor(0, 0, 0, 255));
    for (int lineType = 0; lineType < LineTypeCount; ++lineType)
        series->insert(lineType, TrendSeries{chart.addLineSeries(lineColour(lineType)), {}});
}

void updateChart(CustomChartWidget& chart, const QMap<int, TrendSeries>& series, const QList<int>& lineTypes,
                 int sortType, int pictureCount)
{
    for (const TrendSeries& line : series)
        chart.setSeriesVisible(line.seriesIndex, false);
    // With nothing checked the series stay hidden and the axes keep their last ranges.
    if (lineTypes.isEmpty())
        return;
    float minimum = 0.0f;
    float maximum = 0.0f;
    if (axisYRange(series, lineTypes, &minimum, &maximum))
        chart.setAxisYRange(minimum, maximum);

    // The time span comes from the maximum line even when that line is not checked. Its first and
    // last points are taken as the ends, so the points must be in ascending time.
    const QList<QPointF> firstLine = series.value(LineMaximum).points;
    if (sortType == SortCaptureTime && !firstLine.isEmpty()) {
        quint64 first = quint64(firstLine.first().x());
        quint64 last = quint64(firstLine.last().x());
        // A date-time axis needs a span; a single picture stands in the middle of two minutes.
        if (first == last) {
            first -= 60000;
            last += 60000;
        }
        chart.setAxisXTickCount(std::max(2, int(firstLine.size())));
        chart.setAxisXRange(CustomChartWidget::AxisXDateTime, first, last);
        chart.setAxisXLabelsAngle(90);
    } else {
        // No pictures still gives one tick and an axis from 1 to 1, not one that runs backwards to
        // 0.
        const int count = std::max(1, pictureCount);
        chart.setAxisXTickCount(count);
        chart.setAxisXLabelsAngle(0);
        chart.setAxisXRange(CustomChartWidget::AxisXValue, 1, quint64(count));
    }
    for (int lineType : lineTypes) {
        const TrendSeries line = series.value(lineType);
        chart.setSeriesVisible(line.seriesIndex, true);
        chart.replaceSeriesData(line.seriesIndex, line.points);
    }
}

QList<int> watchedIndexes(const QList<TrendPoint>& maximumLine, int dataIndex, int sortType)
{
    QList<int> indexes;
    if (dataIndex < 0 || dataIndex >= maximumLine.size())
        return indexes;
    indexes.append(dataIndex);
    if (sortType != SortCaptureTime)
        return indexes;
    const double x = maximumLine.at(dataIndex).point.x();
    // The search runs forward only. With times 10, 20, 20, 30, index 1 gives 1 and 2, while index
    // 2 gives just 2.
    for (int i = dataIndex + 1; i < maximumLine.size(); ++i) {
        if (maximumLine.at(i).point.x() == x)
            indexes.append(i);
    }
    return indexes;
}

QString unitText(int tempUnit)
{
    if (tempUnit < 0 || tempUnit > 2)
        return QString();
    return temperatureUnitText(tempUnit);
}

QString valueText(double value, int tempUnit, int precisionUnit)
{
    // 36.54 shows as 37 with precision 0 and as 36.5 with another one, followed by the unit.
    const int decimals = precisionUnit == 0 ? 0 : 1;
    return QString::number(float(value), 'f', decimals) + unitText(tempUnit);
}

int valuePanelHeight(int lineTypeCount, int pictureCount)
{
    // Two line types and three pictures need 28 * (2 * 3 + 1) = 196 pixels.
    return 28 * (lineTypeCount * pictureCount + 1);
}

QPoint valuePanelPosition(const QPoint& mouse, const QSize& panel, const QSize& parent, int chartHeight)
{
    // In a parent 800 wide, a panel of 200 stays at mouse x 600, but at 650 it would end at 850
    // and moves to 450.
    const int x = mouse.x() + panel.width() <= parent.width() ? mouse.x() : mouse.x() - panel.width();
    // parent height - chartHeight is the chart's top edge in the parent. With 600, 400, mouse y
    // 100 and a panel 84 high, y is 216, so the bottom edge lies at 300, level with the mouse.
    const int y = parent.height() - chartHeight + mouse.y() - panel.height();
    return QPoint(x, y);
}

} // namespace trendchart
