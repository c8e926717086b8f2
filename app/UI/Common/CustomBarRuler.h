#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class CustomBarRuler;
}

// The colour scale beside a rendered picture: the palette bar with a colour square above and below
// it, and two fields level with the squares showing the temperatures mapped to the bar's ends. In
// automatic mapping the fields only follow setMappingValue; in manual mapping the user types the
// range. An end without a value (none known yet, or a value that is no temperature) shows an empty
// field. Each end the user changed is judged on its own: a number within the unit's accepted range
// and, when the other end holds a value, on its side of it; a refused entry is replaced by the
// stored value. A typed number is kept to a tenth of its unit, rounded half away from zero as the
// fields round what they show, and reads back as typed while the unit stays. Every finished edit
// announces the stored range (degrees Celsius) on sglUpdateManualMapping once both ends hold values.
// GUI thread only.
class CustomBarRuler : public QWidget {
    Q_OBJECT

public:
    explicit CustomBarRuler(QWidget* parent = nullptr);
    ~CustomBarRuler() override;

    // The palette bar (hot end in the first row) and the colours of the squares below and above it.
    void setPaletteImage(const QImage& barImage, const QColor& bottomColor, const QColor& topColor);
    // In automatic mapping only: shows and stores the range (degrees Celsius); an end that is no
    // temperature (NaN, below absolute zero such as the libraries' -1000.0) is stored as none.
    void setMappingValue(float lowT, float highT);
    // Keeps the picture's temperature range; nothing draws or checks with it.
    void setTempRange(float minT, float maxT);
    // No picture: both ends none, their fields empty, until the next setMappingValue (or the user's
    // entry).
    void clearMapping();
    // The stored range in degrees Celsius; false while an end holds none.
    bool mappingRange(float* lowT, float* highT) const;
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
    // An end's text in the display unit; empty for none. An end the user typed in the display unit
    // shows the typed tenth (rounded as every displayed value is), not its value in degrees
    // Celsius converted back, which may lie on the other side of a half.
    QString fieldText(bool isLow) const;
    // An end's value in tenths of the display unit, as it is judged against the other end.
    int endTenths(bool isLow) const;
    // Stores the typed text as the low or high end when it is accepted; false when refused.
    bool takeTypedEnd(const QString& text, bool isLow);

    std::unique_ptr<Ui::CustomBarRuler> ui;
    float m_rangeMinimum = 10.0f;
    float m_rangeMaximum = 90.0f;
    QColor m_bottomColor;
    QColor m_topColor;
    QImage m_barImage;
    QList<QColor> m_defaultColors;
    // Degrees Celsius; NaN for an end without a value.
    float m_low = 0.0f;
    float m_high = 100.0f;
    // What the user typed for an end, in tenths of the unit it was typed in (unit -1: not typed).
    struct TypedEnd {
        int unit = -1;
        int tenths = 0;
    };
    TypedEnd m_lowTyped;
    TypedEnd m_highTyped;
    bool m_autoMapping = true;
    int m_tempUnit = 0;
    int m_precision = 1;
};
