#pragma once

// A histogram chart read as a user reads it on screen: the scales from the numbers its axes print and
// where they stand, the bars from the rectangles drawn. Shared by the tests of the chart and of the
// pages that show it.

#include <QRectF>
#include <QVector>

class HistogramWidget;

namespace calorix::apptest {

// value = (position - origin) / pixelsPerUnit, fitted through an axis' printed labels.
struct AxisReading {
    bool isRead = false;
    double origin = 0.0;
    double pixelsPerUnit = 1.0;
    int labelCount = 0;

    double positionOf(double value) const { return origin + value * pixelsPerUnit; }
    double valueAt(double position) const { return (position - origin) / pixelsPerUnit; }
};

// The temperature axis (horizontal) or the share axis (vertical, labels with a "%"), in scene
// coordinates: the line through its first and last printed label's centres, each label being read
// as the number it prints. Fails the test, unread, with fewer than two labels or a label more than
// a pixel (and what its rounding to the printed digits allows) off that line.
AxisReading readTemperatureAxis(const HistogramWidget& chart);
AxisReading readShareAxis(const HistogramWidget& chart);

// The rectangles of the drawn bars, left to right; the chart laid out first.
QVector<QRectF> drawnBars(const HistogramWidget& chart);

// Lays the chart out at its current size and lets the chart library place its axes.
void layOutChart(HistogramWidget& chart);

} // namespace calorix::apptest
