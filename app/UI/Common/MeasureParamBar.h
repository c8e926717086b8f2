#pragma once

#include "Common/ImageRecords.h"

#include <QFrame>

#include <memory>

class QLabel;

namespace Ui {
class MeasureParamBar;
}

// The foldable panel with four temperatures of the current picture or frame: maximum, minimum,
// average and centre, in the display unit and precision. A value beyond the picture's measuring
// range (widened by expandUpperBound and expandLowerBound) reads ">" or "<" and the widened limit,
// except in the edition that shows plain values. Until the first range every value shows as it is.
// GUI thread only.
class MeasureParamBar : public QFrame {
    Q_OBJECT

public:
    explicit MeasureParamBar(QWidget* parent = nullptr);
    ~MeasureParamBar() override;

    // Stores and shows the temperatures (degrees Celsius).
    void setTemperature(const IMAGE_MEASURE_TEMP_PARAM& temperatures);
    // Stores the measuring range (degrees Celsius) widened; what is shown stays until the next values.
    void setMeasureRange(float high, float low);
    // Empties the four values; the stored values and limits stay.
    void clearTemperature();
    void hideCenterTemperature();
    // Stores the unit and shows its text in the four unit labels.
    void setTempUnit(int unit);

public slots:
    // The unit, then the values shown are written again in it.
    void onUpdateTemperUnit(int index);
    // Stores the precision; it shows with the next values or unit.
    void onUpdatePrecisionUnit(int index);

private:
    void initWidgets();
    void initConnections();
    void retranslateTexts();
    QList<QLabel*> valueLabels() const;
    QString valueText(float celsius) const;
    void showTemperatures(bool onlyShown);

    std::unique_ptr<Ui::MeasureParamBar> ui;
    IMAGE_MEASURE_TEMP_PARAM m_temperatures;
    float m_upperLimit;
    float m_lowerLimit;
    bool m_expanded = true;
    int m_tempUnit = 0;
    int m_precision = 1;
};
