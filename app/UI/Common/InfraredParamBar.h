#pragma once

#include "Common/ImageRecords.h"

#include <QFrame>
#include <QVariant>

#include <memory>

class QFrame;
class QLineEdit;

namespace Ui {
class InfraredParamBar;
}

// The foldable panel that shows and edits a picture's measurement parameters: emissivity as a value
// (0.01-1.00) or as a material, distance, reflected temperature, relative humidity and, when the
// picture has them, the atmospheric and optical-transmittance rows. It holds one
// IMAGE_MEASURE_PARAM; every accepted edit changes it and the whole record goes out on
// sglMeasureParamChange. The video panel listens to sglVideoEmissChanged (hundredths) and
// sglVideoDistanceChanged (tenths of a metre) instead. Numbers are shown and typed in the display
// units; a refused entry shows the stored value again. The emissivity lists report changes only
// between a setMeasureParam (or its override form) and the next clearParam. GUI thread only.
class InfraredParamBar : public QFrame {
    Q_OBJECT

public:
    explicit InfraredParamBar(QWidget* parent = nullptr);
    ~InfraredParamBar() override;

    // Shows the record and connects the lists; emits nothing.
    void setMeasureParam(const IMAGE_MEASURE_PARAM& param);
    // The same with emissivity, its type, distance, humidity and reflected temperature taken from
    // the picture's secondary parameters.
    void setMeasureParamWithOverride(const IMAGE_MEASURE_PARAM& param, const SECONDARY_MEASURE_PARAM& secondary);
    // The empty, read-only state; the stored record stays and the lists stay silent until the next
    // setMeasureParam.
    void clearParam();
    // Enables the inputs (the atmospheric and optical edits only with transmissivityEditable) or
    // disables them all; rows stay as visible as they were.
    void setParamEditable(bool editable, bool transmissivityEditable);
    // Hides the standard/custom choice for good.
    void hideEmissivityType();
    // Enables only the value list and the distance edit (the video panel).
    void setEmissDistanceEnabled(bool enabled);
    void setTempUnit(int unit);
    void setDistanceUnit(int unit);

signals:
    void sglMeasureParamChange(QVariant param);
    void sglVideoEmissChanged(int emiss);
    void sglVideoDistanceChanged(int distance);

public slots:
    void onEmissNormalChecked();
    void onEmissDefineChecked();
    void onEmissChange();
    void onEmissTypeChange();
    void onDistanceChange();
    void onReflectTempChange();
    void onHumidityChange();
    void onAtmosTransmissivityChange();
    void onLightTransmissivityChange();
    void onUpdateTemperUnit(int index);
    void onUpdateDistanceUnit(int index);
    void onUpdatePrecisionUnit(int index);

private:
    void initWidgets();
    void initConnections();
    void retranslateTexts();
    void fillLists();
    void connectLists();
    void disconnectLists();
    void showParam();
    void setRowFramed(QFrame* row, bool framed);
    void setRadioIndicatorEnabled(bool enabled);
    void emitParamChange();

    QString distanceText() const;
    QString reflectedText() const;
    QString atmosphericText() const;

    std::unique_ptr<Ui::InfraredParamBar> ui;
    IMAGE_MEASURE_PARAM m_param;
    bool m_expanded = true;
    int m_tempUnit = 0;
    int m_distanceUnit = 0;
    int m_precision = 1;
};
