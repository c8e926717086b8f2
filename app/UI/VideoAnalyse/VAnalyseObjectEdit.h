#pragma once

#include <QDialog>
#include <QPoint>

#include <memory>

class QLineEdit;

namespace Ui {
class VAnalyseObjectEdit;
}

// The video page's frameless editor of the selected analysis objects' label position and
// temperature alarm (0 none, 1 high, 2 low, 3 high and low). It keeps its own last values between
// openings; each confirmation emits the position, then the alarm with the limits in degrees Celsius,
// and hides. Limits are typed in the user's unit, accepted in tenths of that unit within
// -40.0 .. 2000.0 degrees Celsius, and kept in Celsius. A field the user did not edit since it was
// last filled keeps its limit exactly, so re-confirming a rounded display never moves it. A refused
// entry is replaced by the kept limit, without a message. GUI thread only.
class VAnalyseObjectEdit : public QDialog {
    Q_OBJECT

public:
    explicit VAnalyseObjectEdit(QWidget* parent = nullptr);
    ~VAnalyseObjectEdit() override;

    // Selects the label position the page read from the selected object.
    void setShowPosition(int index);
    void setTemperUnit(int unit);
    void updateLanguage();

    // The kept limits, degrees Celsius.
    float highLimit() const { return m_highLimit; }
    float lowLimit() const { return m_lowLimit; }

signals:
    void sglUpdateTemperScalePlace(int place);
    void sglUpdateAnalyseAlarmState(int type, float maxT, float minT);

public slots:
    void onPositionChanged(QPoint delta);
    void onShowPositionChanged(int index);
    void onAlarmMarkTypeChanged(int index);
    void onClickConfirmButton();
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);

private:
    // The field's limit in degrees Celsius: the kept one when the user did not edit the field, the
    // typed one when it is accepted; false when it is refused.
    bool readLimit(const QLineEdit* edit, float keptLimit, float* limit) const;
    void showLimit(QLineEdit* edit, float limit);

    std::unique_ptr<Ui::VAnalyseObjectEdit> ui;
    int m_tempUnit = 0;
    int m_precision = 1;
    float m_highLimit = 0.0f;
    float m_lowLimit = 0.0f;
};
