#pragma once

#include "UI/Common/HistogramBars.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QVector>
#include <QtCharts/QChartView>

class QGraphicsRectItem;

// The temperature histogram of one analysis object: one bar per histogram point, its height the
// share of the object's pixels (percent) of its group, standing over the group's temperatures on a
// temperature scale in the display unit (HistogramBars.h, as the report draws them). A click on a
// bar shows its temperature and share in a tooltip. Temperatures come in degrees Celsius and are
// converted only for display. GUI thread only.
class HistogramWidget : public QtCharts::QChartView {
    Q_OBJECT

public:
    explicit HistogramWidget(QWidget* parent = nullptr);
    ~HistogramWidget() override;

    // An empty bar series on the Y axis; its index, counting up from 1. The next rebuild drops it.
    int addBarSeries();
    // The range (degrees Celsius) of the next rebuilds' temperature axis.
    void setTempRange(float minT, float maxT);
    // 0 Celsius, 1 Kelvin, 2 Fahrenheit, for the next rebuild and the tooltip.
    void setTempUnit(int unit);
    // Titles the current temperature axis for unit 0, 1 or 2; another unit changes nothing.
    void setAxisTitleUnit(int unit);
    // The tooltip's share precision: 0 whole numbers, any other value one decimal; a share above 0
    // gets the decimals it needs not to read 0.
    void setPrecisionUnit(int precision);
    // Accepted for callers that pass the precision setting; without effect.
    void setPrecisionLevel(int precision);
    // Rebuilds the chart from points (x degrees Celsius, y percent); nothing for index <= 0 or no
    // points.
    void setHistogramData(int index, const QList<QPointF>& points);

    // The text onTooltip shows for a bar; empty for an index outside the points.
    QString tooltipText(int index) const;

public slots:
    // Shows the bar's tooltip at the last mouse position; an index outside the points does nothing.
    void onTooltip(int index);

protected:
    // Only remembers the global position for the tooltip.
    void mouseMoveEvent(QMouseEvent* event) override;
    // A click (press and release on one bar) shows the bar's tooltip.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Labels the temperature axis on round values as densely as its labels fit the plot's width.
    void placeTemperatureLabels();
    // Puts the bars where the axes' current ranges and the plot area say.
    void layOutBars();
    void removeBars();
    // Where the bar of point index is drawn, in scene coordinates, cut to the plot area; empty for
    // an index without a bar (no share).
    QRectF barRect(int index) const;
    // The bar under a point of the viewport; -1 for none.
    int barAt(const QPoint& viewportPosition) const;

    int m_tooltipIndex = -1;
    QPoint m_mousePosition{-1, -1};
    int m_seriesCount = 0;
    int m_axisYTickCount = 6;
    // Always degrees Celsius: each rebuild converts a copy.
    float m_maxTemperature = 0.0f;
    float m_minTemperature = 0.0f;
    QList<QPointF> m_points;
    int m_tooltipPrecision = -1;
    int m_tempUnit = 0;
    // The bar a press began on, -1 for none.
    int m_pressedBar = -1;
    // The bars of m_points, in the unit of the last rebuild.
    QVector<histogrambars::Bar> m_bars;
    // Clips the bars to the plot area; owned by the chart.
    QGraphicsRectItem* m_barArea = nullptr;
    // One per point, null where the point has no share; children of m_barArea.
    QVector<QGraphicsRectItem*> m_barItems;
};
