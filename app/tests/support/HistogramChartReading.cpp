/*
 * Reads a chart's scales and bars back from the items in its graphics scene, so a test can compare
 * what is drawn with the numbers behind it. An axis is read by collecting the number labels beside
 * the plot area, laying a line through the lowest and highest value and checking each label
 * against that line. Problems are reported through ADD_FAILURE, which lets the test run on, so a
 * caller has to look at isRead before it uses a scale. Positions come from the last layout, so
 * layOutChart has to run first.
 */
#include "HistogramChartReading.h"

#include "UI/Common/HistogramBars.h"
#include "UI/Common/HistogramWidget.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace calorix::apptest {

namespace {

struct PrintedLabel {
    double value = 0.0;
    // Half the last printed digit: how far the printed number may lie from the value it stands at.
    double roundingError = 0.0;
    QPointF centre;
};

// Gives a null string for an item that is neither kind of text; it then fails the number
// conversion in printedLabels and is skipped.
QString printedText(const QGraphicsItem* item)
{
    if (const auto* text = qgraphicsitem_cast<const QGraphicsTextItem*>(item))
        return text->toPlainText();
    if (const auto* text = qgraphicsitem_cast<const QGraphicsSimpleTextItem*>(item))
        return text->text();
    return QString();
}

// The visible numeric labels beside the plot area: below it (horizontal) or left of it (vertical).
QVector<PrintedLabel> printedLabels(const HistogramWidget& chart, Qt::Orientation orientation)
{
    QVector<PrintedLabel> labels;
    // The plot area is in the chart item's coordinates and the labels' rectangles in the scene's;
    // comparing them relies on the chart item standing at the scene's origin.
    const QRectF plot = chart.chart()->plotArea();
    for (const QGraphicsItem* item : chart.scene()->items()) {
        if (!item->isVisible())
            continue;
        QString text = printedText(item).trimmed();
        if (orientation == Qt::Vertical) {
            if (!text.endsWith(QLatin1Char('%')))
                continue;
            text.chop(1);
        }
        bool isNumber = false;
        const double value = text.toDouble(&isNumber);
        // A number the chart library cut for want of room reads as nothing.
        if (!text.isEmpty() && (text.at(0).isDigit() || text.at(0) == QLatin1Char('-')) &&
            (text.endsWith(QStringLiteral("...")) || text.endsWith(QChar(0x2026)))) {
            ADD_FAILURE() << "a label is cut: " << text.toStdString();
        }
        // Comes after the check for cut labels because a cut number such as "12..." does not
        // convert either and would be dropped here unnoticed.
        if (!isNumber)
            continue;
        const QRectF shown = item->sceneBoundingRect();
        const bool isBeside =
            orientation == Qt::Horizontal ? shown.top() >= plot.bottom() - 1.0 : shown.right() <= plot.left() + 1.0;
        // "36.5" has its point at 2 of 4 characters, so one decimal and a rounding error of 0.05;
        // "40" has none and gets 0.5.
        const int point = text.indexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? 0 : text.size() - point - 1;
        if (isBeside)
            labels.append({value, 0.5 * std::pow(10.0, -decimals), shown.center()});
    }
    std::sort(labels.begin(), labels.end(),
              [](const PrintedLabel& a, const PrintedLabel& b) { return a.value < b.value; });
    return labels;
}

AxisReading readAxis(const HistogramWidget& chart, Qt::Orientation orientation)
{
    AxisReading reading;
    const QVector<PrintedLabel> labels = printedLabels(chart, orientation);
    const auto along = [orientation](const PrintedLabel& label) {
        return orientation == Qt::Horizontal ? label.centre.x() : label.centre.y();
    };
    // Equal first and last values would make the slope below a division by zero.
    if (labels.size() < 2 || labels.first().value == labels.last().value) {
        ADD_FAILURE() << "fewer than two distinct labels on the " << (orientation == Qt::Horizontal ? "x" : "y")
                      << " axis: " << labels.size();
        return reading;
    }
    // Scene y grows downwards, so the share axis gets a negative slope: 0 % at y 300 and 50 % at y
    // 100 give -4 pixels per unit and origin 300.
    reading.pixelsPerUnit =
        (along(labels.last()) - along(labels.first())) / (labels.last().value - labels.first().value);
    reading.origin = along(labels.first()) - labels.first().value * reading.pixelsPerUnit;
    reading.labelCount = labels.size();
    reading.isRead = true;
    for (const PrintedLabel& label : labels) {
        // At 20 pixels per unit, a label "36.5" may stand 1 + 0.05 * 20 = 2 pixels off the line.
        const double allowed = 1.0 + label.roundingError * std::abs(reading.pixelsPerUnit);
        if (std::abs(reading.positionOf(label.value) - along(label)) > allowed) {
            ADD_FAILURE() << "label " << label.value << " stands at " << along(label) << ", not at "
                          << reading.positionOf(label.value);
            reading.isRead = false;
        }
    }
    return reading;
}

} // namespace

AxisReading readTemperatureAxis(const HistogramWidget& chart)
{
    return readAxis(chart, Qt::Horizontal);
}

AxisReading readShareAxis(const HistogramWidget& chart)
{
    return readAxis(chart, Qt::Vertical);
}

QVector<QRectF> drawnBars(const HistogramWidget& chart)
{
    QVector<QRectF> bars;
    const QColor fill = histogrambars::barColour();
    for (const QGraphicsItem* item : chart.scene()->items()) {
        const auto* rect = qgraphicsitem_cast<const QGraphicsRectItem*>(item);
        // Bars are told from the scene's other rectangles by their solid brush in exactly the bar
        // colour.
        if (rect == nullptr || !rect->isVisible() || rect->brush().style() != Qt::SolidPattern ||
            rect->brush().color() != fill)
            continue;
        QRectF shown = rect->sceneBoundingRect();
        // What a clipping parent lets through.
        for (const QGraphicsItem* parent = rect->parentItem(); parent != nullptr; parent = parent->parentItem()) {
            if (parent->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                shown &= parent->sceneBoundingRect();
        }
        // A bar without height, or one clipped away entirely, is left out, so the list can be
        // shorter than the number of bars in the scene.
        if (!shown.isEmpty())
            bars.append(shown);
    }
    std::sort(bars.begin(), bars.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    return bars;
}

void layOutChart(HistogramWidget& chart)
{
    // grab() delivers the pending resize; the chart's own layout runs from posted events.
    chart.grab();
    // Serving one event may post another, so a single round could stop before the layout has
    // settled.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace calorix::apptest
