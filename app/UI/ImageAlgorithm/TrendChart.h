#pragma once

#include "UI/ImageAlgorithm/ImageTrendData.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

class CustomChartWidget;

// Drawing the trend on the page's chart: one series per line type (maximum red, minimum blue,
// average yellow), the checked ones shown, the axes fitted to them. GUI thread.
namespace trendchart {

// A line type's series on the chart and its points.
struct TrendSeries {
    int seriesIndex = 0;
    QList<QPointF> points;
};

QColor lineColour(int lineType);
// The key of a line type beside its check box: a square in the line's colour, framed in light grey
// so that the dark colours read on the page's dark ground.
QIcon lineKeyIcon(int lineType);
constexpr int kLineKeySide = 12;

// The Y axis over the points of the checked line types: their smallest and largest y, widened by
// 0.5 each side when they lie less than 0.5 apart, then by a quarter of the span each side. False
// (nothing set) when those lines have no point.
bool axisYRange(const QMap<int, TrendSeries>& series, const QList<int>& lineTypes, float* minimum, float* maximum);

// The chart's first set-up: value X axis 1 to 25 with 25 ticks, the data watch following the
// mouse, the unit, a black background, and the three series (added in line-type order) whose
// indexes go into series.
void initChart(CustomChartWidget& chart, int tempUnit, QMap<int, TrendSeries>* series);

// Hides every series, then shows the checked ones with their points over fitted axes: in tile
// order a value X axis from 1 to pictureCount with upright labels, in capture-time order a
// date-time axis from the first to the last point (a minute either side of a single one) with
// labels at 90 degrees.
void updateChart(CustomChartWidget& chart, const QMap<int, TrendSeries>& series, const QList<int>& lineTypes,
                 int sortType, int pictureCount);

// The pictures the value panel lists for the point dataIndex: that one and, in capture-time
// order, every later one at the same time.
QList<int> watchedIndexes(const QList<TrendPoint>& maximumLine, int dataIndex, int sortType);
// A value as the panel shows it: 0 decimals for precision 0, 1 decimal otherwise, then the unit.
QString valueText(double value, int tempUnit, int precisionUnit);
// The translated unit text of units 0 to 2; empty for other codes.
QString unitText(int tempUnit);
// 28 pixels a row: one per checked line type and listed picture, and one for the time.
int valuePanelHeight(int lineTypeCount, int pictureCount);
// The panel's top-left corner in its parent: its bottom at the mouse, right of it unless that
// leaves the parent, else left of it. mouse is in the chart's coordinates; the chart is the
// parent's bottom part of chartHeight.
QPoint valuePanelPosition(const QPoint& mouse, const QSize& panel, const QSize& parent, int chartHeight);

} // namespace trendchart
