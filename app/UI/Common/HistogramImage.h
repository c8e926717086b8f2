#pragma once

#include "Common/ImageRecords.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class HistogramImage;
}

// The histogram panel that exports and reports render to PNG: an object's name, its maximum,
// minimum and average temperature and its histogram chart, 400 x 300 pixels. Never shown: users
// fill it and take QWidget::grab of it. GUI thread only.
class HistogramImage : public QWidget {
    Q_OBJECT

public:
    explicit HistogramImage(QWidget* parent = nullptr);
    ~HistogramImage() override;

    // The name label shows name + ":" (as plain text); the values formatTemperatureWithUnit of temps'
    // maximum, minimum and average (degrees Celsius).
    void setObjectTemp(const QString& name, const IMAGE_MEASURE_TEMP_PARAM& temps, int unit, int precision);

    // The chart's operations (HistogramWidget). The colour is not used: bars take the chart's own.
    int addSeries(const QColor& colour);
    void setTempRange(float minT, float maxT);
    void setPrecisionLevel(int precision);
    void setPrecisionUnit(int precision);
    void setTempUnit(int unit);
    void setHistogramData(int index, const QList<QPointF>& points);

private:
    std::unique_ptr<Ui::HistogramImage> ui;
};
