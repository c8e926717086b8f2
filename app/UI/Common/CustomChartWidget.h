#pragma once

#include "Common/ImageRecords.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QSet>
#include <QtCharts/QChartView>

namespace QtCharts {
class QAbstractAxis;
class QLineSeries;
class QValueAxis;
} // namespace QtCharts

// The program's line chart: one X axis (date-time or plain values), one temperature axis, line
// series kept under indexes that count up from 1 and are never reused, and a data watch: a white
// cursor line that snaps to the data point nearest in x to the mouse and reports its index, in one
// of three modes:
//   0 follow: every mouse move looks the point up (sigUpdateDataWatch), leaving stops it;
//   1 click: a release looks it up; with the cursor shown and a stored point temperature for the
//     index it shows a tooltip and emits sigUpdatePointShow;
//   2 press and drag: the press looks it up (sigPressUpdateDataWatch), the release stops it.
// A position left of the first or right of the last point changes nothing and emits nothing.
// Temperatures come in degrees Celsius; only what is shown is converted. GUI thread only.
class CustomChartWidget : public QtCharts::QChartView {
    Q_OBJECT

public:
    enum AxisXType { AxisXDateTime = 0, AxisXValue = 1 };
    enum DataWatchMode { DataWatchFollow = 0, DataWatchClick = 1, DataWatchPressAndDrag = 2 };

    explicit CustomChartWidget(QWidget* parent = nullptr);
    ~CustomChartWidget() override;

    // A line series (solid pen of width 2, point markers shown) on the current axes; its index.
    int addLineSeries(const QColor& colour);
    // Replaces the series' points and runs the data watch again at the last mouse position (not in
    // mode 2 while the button is up). An unknown index does nothing.
    void replaceSeriesData(int index, const QList<QPointF>& points);
    // Removes the series' points; the index stays taken.
    void clearSeries(int index);
    void setSeriesVisible(int index, bool visible);
    void setSeriesPointsVisible(int index, bool visible);
    // Shows a line profile: the points become (i, y in the unit), the Y range the profile's range in
    // the unit (a span below 0.5 widened by 0.5 each side) plus a quarter of it each side, the X
    // labels are hidden. Points without value (NaN) are left out; the data watch of this series
    // then reports a point's profile index i.
    void setDiagramData(int index, int unit, float maxT, float minT, const QList<QPointF>& points);

    // Type 0: a date-time axis from min to max milliseconds since the epoch; type 1: a value axis.
    // The same type keeps the axis and sets its range; another type replaces the axis (without
    // title) and attaches every series to it; any other type is only stored.
    void setAxisXRange(int type, quint64 min, quint64 max);
    void setAxisXLabelsAngle(int degrees);
    void setAxisXLabelsVisible(bool visible);
    // Also used for X axes made later.
    void setAxisXTickCount(int count);
    // Showing sets the title "Time" of the current language, again after each language change.
    void setAxisXTitleVisible(bool visible);
    void setAxisYRange(float min, float max);
    void setAxisYTickCount(int count);
    // 0 Celsius, 1 Kelvin, 2 Fahrenheit: the Y title and the click tooltip follow it. Another value
    // is stored and leaves the title.
    void setTempUnit(int unit);
    // Accepted for callers that pass the precision setting; the chart always shows one decimal.
    void setPrecisionUnit(int precision);
    void setBackgroundColor(const QColor& colour);

    void setDataWatchMode(int mode);
    // The profile's points with their picture positions, for the click tooltip.
    void setTempArray(const QList<AnalysePointTemp>& temps);
    // Whether the cursor line is painted at all.
    void setCursorLineEnabled(bool enabled);
    // The user's cursor display setting: the line, and in mode 1 the tooltip and the point signal.
    void setCursorShow(bool shown);
    // Looks up the point nearest in x to position (view coordinates) and reports it by mode.
    void updateDataWatch(QPoint position);

    // State for the chart's users and tests.
    QtCharts::QLineSeries* series(int index) const { return m_seriesMap.value(index); }
    QtCharts::QAbstractAxis* axisX() const { return m_axisX; }
    QtCharts::QValueAxis* axisY() const { return m_axisY; }
    int axisXType() const { return m_axisXType; }
    int currentIndex() const { return m_currentIndex; }
    bool isCursorActive() const { return m_isCursorActive; }
    QPointF cursorPosition() const { return m_cursorPosition; }
    // Whether paintEvent draws the cursor line now.
    bool isCursorLineDrawn() const;

signals:
    void sigUpdateDataWatch(int data_index, QPoint current_mouse_pos);
    void sigStopDataWatch();
    void sigPressUpdateDataWatch(int data_index, QPoint current_mouse_pos);
    void sigUpdatePointShow(int data_index);

public slots:
    void onChartDataUpdated();
    void reset();
    void onLegendMarkerClicked();

protected:
    // None of the mouse handlers calls the base class: the chart is not dragged or zoomed.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void replacePoints(int index, const QList<QPointF>& points);
    void rerunDataWatch();
    QtCharts::QAbstractAxis* makeAxisX(int type, quint64 min, quint64 max) const;
    void setAxisXRangeOf(QtCharts::QAbstractAxis* axis, int type, quint64 min, quint64 max) const;
    void onLanguageChanged();

    int m_seriesCount = 0;
    QMap<int, QtCharts::QLineSeries*> m_seriesMap;
    // Series filled by setDiagramData, whose point x is the profile index.
    QSet<QtCharts::QLineSeries*> m_profileSeries;
    QtCharts::QAbstractAxis* m_axisX = nullptr;
    QtCharts::QValueAxis* m_axisY = nullptr;
    int m_axisXType = AxisXDateTime;
    int m_axisXTickCount = 12;
    int m_axisYTickCount = 6;
    bool m_isPressed = false;
    int m_dataWatchMode = DataWatchFollow;
    bool m_isCursorLineEnabled = true;
    int m_tempUnit = 0;
    bool m_isAxisXTitleVisible = false;
    QList<AnalysePointTemp> m_tempArray;
    bool m_isCursorShown = true;
    QPoint m_lastMousePosition{-1, -1};
    QPointF m_cursorPosition{-1.0, -1.0};
    QPoint m_tooltipPosition{-1, -1};
    int m_currentIndex = -1;
    bool m_isCursorActive = false;
};
