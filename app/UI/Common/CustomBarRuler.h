#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

#include <memory>

namespace Ui {
class CustomBarRuler;
}

// The colour scale beside a rendered picture: the palette bar with a colour square above and below
// it, and two fields level with the squares showing the temperatures mapped to the bar's ends. In
// automatic mapping the fields only follow setMappingValue; in manual mapping the user types the
// range, and every finished edit announces the stored range (degrees Celsius) on
// sglUpdateManualMapping, a refused entry being replaced by the stored value. GUI thread only.
class CustomBarRuler : public QWidget {
    Q_OBJECT

public:
    explicit CustomBarRuler(QWidget* parent = nullptr);
    ~CustomBarRuler() override;

    // The palette bar (hot end in the first row) and the colours of the squares below and above it.
    void setPaletteImage(const QImage& barImage, const QColor& bottomColor, const QColor& topColor);
    // In automatic mapping only: shows and stores the range (degrees Celsius).
    void setMappingValue(float lowT, float highT);
    // Keeps the picture's temperature range; nothing draws or checks with it.
    void setTempRange(float minT, float maxT);
    // No picture: both fields empty until the next setMappingValue (or the user's entry).
    void clearMapping();
    // On: the fields are read-only; off: the user edits them.
    void setAutoMapping(bool on);
    // false disables both fields; true changes nothing.
    void setEditEnabled(bool enabled);
    // The field's number in the display unit; 0 when it holds no finite number.
    float getHighTemperValue() const;
    float getLowTemperValue() const;

signals:
    void sglUpdateManualMapping(float lowT, float highT);

public slots:
    void onLineEditValueChanged();
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyTemperatureUnit(int unit);
    void showMapping();

    std::unique_ptr<Ui::CustomBarRuler> ui;
    float m_rangeMinimum = 10.0f;
    float m_rangeMaximum = 90.0f;
    QColor m_bottomColor;
    QColor m_topColor;
    QImage m_barImage;
    QList<QColor> m_defaultColors;
    float m_low = 0.0f;
    float m_high = 100.0f;
    bool m_autoMapping = true;
    int m_tempUnit = 0;
    int m_precision = 1;
};
