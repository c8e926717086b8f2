#pragma once

#include "Common/ImageRecords.h"

#include <QFrame>
#include <QMap>
#include <QString>

#include <memory>

class QCheckBox;
class QLineEdit;

namespace Ui {
class IntelligentAnalysisBar;
}

// The fault diagnosis of one radiometric picture: three temperatures (T1 hot spot, T2 normal
// point, T0 reference) taken automatically from the warmest region the contour library outlines,
// from ticked analysis objects, or typed; the kind of equipment; and the judged fault type, level
// and advice, which the user may edit. onSaveButtonClicked keeps the result with the picture's
// model object (never in its file) for as long as the registry keeps the picture.
//
// The constructor, and a click on "Auto stroke", wait in a nested event loop for the automatic
// temperatures, computed on a worker from a copy of the picture's temperatures. GUI thread only.
class IntelligentAnalysisBar : public QFrame {
    Q_OBJECT

public:
    IntelligentAnalysisBar(const QString& path, QWidget* parent = nullptr);
    ~IntelligentAnalysisBar() override;

    // Judges the current device type, part and temperatures and shows the formula, the fault
    // type, level and advice and the title strip's colour.
    void analyseFault();

    // The temperatures the judgement uses, degrees Celsius (the values the edits show).
    float getT0() const { return m_t0; }
    float getT1() const { return m_t1; }
    float getT2() const { return m_t2; }
    // True while the last verdict is a fault.
    bool isFault() const { return m_isFault; }
    // The last automatic temperatures found no region because the contour library could not be
    // loaded. "Auto stroke" then says so itself; the owner of a new panel says it.
    bool isContourModuleMissing() const { return m_isContourModuleMissing; }

signals:
    // The automatic temperatures are ready.
    void sigGetAnalysisTempFinished();

public slots:
    void onSaveButtonClicked();
    void onDeviceTypeIndexChanged(int index);
    void onDeviceIndexChanged(int index);
    void onModifyButtonClicked();
    void onTextModifyButtonClicked();
    void onTextLineT0Changed(QString str);
    void onTextLineT1Changed(QString str);
    void onTextLineT2Changed(QString str);
    void onGetAnalysisTempFinished();
    void onRadioAnalyserButtonClicked();
    void onRadioAutoButtonClicked();
    void onAnalyserBoxButtonClicked();

private:
    void initAnalysisBar();
    void initTexts();
    void addObjectCheckBoxes();
    void restoreResult(const IMAGE_FAULT_ANALYSIS_PARAM& stored);
    // Waits in a nested event loop for the temperatures of the warmest region; they stay as they
    // were when the picture cannot be read.
    void calculateAutoTemperatures();
    void initConnections();
    // An emptied edit reads "0"; anything else sets the temperature (0 when it is no number).
    void takeTemperatureText(const QString& text, QLineEdit* edit, float& temperature);
    // Writes the temperature with two decimals and keeps the value shown.
    void showTemperature(QLineEdit* edit, float& temperature);
    void setResultTexts(const QString& faultType, const QString& level, const QString& advice);

    std::unique_ptr<Ui::IntelligentAnalysisBar> ui;
    QString m_path;
    float m_t0 = 0.0f;
    float m_t1 = 0.0f;
    float m_t2 = 0.0f;
    float m_temperatureDifference = 0.0f;
    float m_relativeDifference = 0.0f;
    bool m_isFault = false;
    bool m_isContourModuleMissing = false;
    QMap<qint64, QCheckBox*> m_objectBoxes;
    QMap<qint64, Analyser_T> m_objects;
};
