#pragma once

#include "Common/ImageRecords.h"

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>

class QFrame;
class QLineEdit;
class QPushButton;

namespace Ui {
class IsoThermEdit;
}

// The isotherm dialog: one of five types, the high and low limits and the band colours (nine
// fixed colours) of a picture's isotherm. The caller loads it with setIsoParam, runs exec() and
// reads getIsoParam only after Accepted; the dialog applies nothing itself.
//
// Limits are degrees Celsius inside; the edits show them in the unit and precision read at
// construction. An entry is checked when its editing finishes and silently replaced by the last
// accepted value when it is not a number, leaves the unit's range (-40 to 2000 degrees Celsius),
// leaves the picture's range or, for types 3 and 4, crosses the other limit. GUI thread only.
class IsoThermEdit : public QDialog {
    Q_OBJECT

public:
    explicit IsoThermEdit(QWidget* parent = nullptr);
    ~IsoThermEdit() override;

    // The picture's isotherm and its whole range (degrees Celsius, each rounded to one decimal).
    // Limits are shown as they are, not tested against the range.
    void setIsoParam(const IMAGE_ISO_PARAM& record, float minimum, float maximum);
    IMAGE_ISO_PARAM getIsoParam() const { return m_iso; }

public slots:
    void onPositionChanged(QPoint delta);
    void onConfirmButtonClicked();
    void onCancelButtonClicked();
    void onTyepNone();
    void onTyepHigh();
    void onTyepLow();
    void onTyepMiddle();
    void onTyepBothEnd();
    void onHighTempChange();
    void onLowTempChange();
    void onColorPanel();
    void onOtherColorPanel();
    void onColor1Selected();
    void onColor2Selected();
    void onColor3Selected();
    void onColor4Selected();
    void onColor5Selected();
    void onColor6Selected();
    void onColor7Selected();
    void onColor8Selected();
    void onColor9Selected();
    void onOtherColor1Selected();
    void onOtherColor2Selected();
    void onOtherColor3Selected();
    void onOtherColor4Selected();
    void onOtherColor5Selected();
    void onOtherColor6Selected();
    void onOtherColor7Selected();
    void onOtherColor8Selected();
    void onOtherColor9Selected();

private:
    enum class Limit { High, Low };

    void connectSignals();
    void setAccessibleNames();
    void checkTypeButton(QPushButton* button);
    QString temperatureText(float celsius) const;
    void putHighDefault();
    void putLowDefault();
    void putDefaultsForPair();
    void validateEntry(Limit limit);
    void refreshColourOnColorButton();
    void refreshColourOnOtherButton();
    void refreshOtherColourOnOtherButton();
    void showPanel(QFrame* panel, QPushButton* button, bool below);
    void selectColour(int number);
    void selectOtherColour(int number);

    std::unique_ptr<Ui::IsoThermEdit> ui;
    IMAGE_ISO_PARAM m_iso;
    float m_maximum = 0.0f;
    float m_minimum = 0.0f;
    int m_temperatureUnit = 0;
    int m_precision = 0;
    QString m_unitText;
};
