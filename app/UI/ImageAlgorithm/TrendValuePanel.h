#pragma once

#include "UI/ImageAlgorithm/ImageTrendData.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class QLabel;
class TempChartValueLabel;

// The value panel of the trend chart ("myValueWidget"): a half-transparent box in the chart area,
// outside its layout, listing the capture time and the values of the pictures under the mouse,
// one TempChartValueLabel per picture (at most 25). Fixed width 200, hidden until shown.
class TrendValuePanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int panelWidth = 200;
    static constexpr int labelCount = 25;

    explicit TrendValuePanel(QWidget* parent);

    // The values of point dataIndex (and, in capture-time order, of the later points at its time)
    // for the checked line types, with the box's bottom at mouse (chart coordinates; the chart is
    // the parent's bottom part of chartHeight). Nothing happens when all three lines are empty.
    void showValues(const QList<TrendPoint> (&lines)[3], const QList<int>& lineTypes, int sortType, int dataIndex,
                    const QPoint& mouse, int chartHeight, int tempUnit, int precisionUnit);

    QString timeText() const;
    TempChartValueLabel* valueLabel(int i) const { return m_labels.value(i); }

private:
    QLabel* m_timeLabel = nullptr;
    QList<TempChartValueLabel*> m_labels;
};
