#pragma once

#include "Common/ImageRecords.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class DiagramImage;
}

// The line-profile panel that exports and reports render to PNG: an object's name, its maximum,
// minimum and average temperature and its profile chart, 368 x 274 pixels. Never shown: users fill
// it and take QWidget::grab of it. GUI thread only.
class DiagramImage : public QWidget {
    Q_OBJECT

public:
    explicit DiagramImage(QWidget* parent = nullptr);
    ~DiagramImage() override;

    // The name label shows name + ":" (as plain text); the values formatTemperatureWithUnit of temps'
    // maximum, minimum and average (degrees Celsius).
    void setObjectTemp(const QString& name, const IMAGE_MEASURE_TEMP_PARAM& temps, int unit, int precision);

    // The chart's operations (CustomChartWidget).
    int addSeries(const QColor& colour);
    void setAxisXRange(int type, quint64 min, quint64 max);
    void setAxisXTickCount(int count);
    void setTempUnit(int unit);
    void setSeriesPointsVisible(int index, bool visible);
    void setDiagramData(int index, int unit, float maxT, float minT, const QList<QPointF>& points);

private:
    std::unique_ptr<Ui::DiagramImage> ui;
};
