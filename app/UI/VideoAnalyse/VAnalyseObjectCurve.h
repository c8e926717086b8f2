#pragma once

#include "UI/VideoAnalyse/VideoCurveStore.h"

#include <QDateTime>
#include <QDialog>
#include <QMap>
#include <QPoint>
#include <QString>

#include <array>
#include <memory>

class AnalyseShowItem;
class CustomWarningBox;
class QWidget;

namespace Ui {
class VAnalyseObjectCurve;
}

// The video page's frameless dialog of object temperature curves: for up to 15 analysis objects
// one curve each of the newest 35 maxima, minima or averages (one kind for all), with a check box
// per object, a read-out of the values while a mouse button is held on the chart, and the export
// of the kept samples as CSV or of the curves as PNG. The page starts it with the objects on the
// canvas, feeds it every object's measurements and every frame's extremes, and tells it about
// objects made and removed. Many measurements in one event-loop turn cause one redraw. GUI thread
// only.
class VAnalyseObjectCurve : public QDialog {
    Q_OBJECT

public:
    explicit VAnalyseObjectCurve(QWidget* parent = nullptr);
    ~VAnalyseObjectCurve() override;

    // Starts with the first 15 objects by ascending id, all checked, with empty curves. The page
    // calls it while the dialog is hidden and then shows the dialog.
    void showAnalyseCurve(const QMap<qint64, QString>& objects);
    // One measurement of one object, degrees Celsius.
    void addAnalyseMeasure(qlonglong id, float maxT, float minT, float avgT, const QDateTime& time);
    // The frame's extremes, degrees Celsius: the Y range follows them and only widens.
    void updateTemperRange(float minT, float maxT);
    void setTemperUnit(int unit);
    void updateLanguage();

    // The export's texts (the header with its line end, the data lines with the closing one).
    QString getExportHeader() const;
    QString getExportRows() const;
    QByteArray exportCsv() const;

    // State for the page and tests.
    const VideoCurveStore& store() const { return m_store; }
    bool isActive() const { return m_isActive; }
    // The Y range last set, in the display unit.
    float axisYMinimum() const { return m_axisYMinimum; }
    float axisYMaximum() const { return m_axisYMaximum; }
    // Draws what the measurements of this turn changed now rather than at the end of the turn.
    void flushRedraw();

public slots:
    void onGraphicsItemCreated(qlonglong id, int type, QString name);
    void onGraphicsItemRemoved(qlonglong id);
    void onGraphicsItemCleared();
    void onPositionChanged(QPoint delta);
    void onUpdateDataWatch(int index, QPoint mPos);
    void onStopDataWatch();
    void onHideAnalyseCurve();
    void onCurveTypeChanged();
    void onCurveItemChecked();
    void onBoxCheckAllChecked();
    void onExportAnalyseData();
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);

private:
    void addCurveSlot(int index);
    void createReadout();
    void resetAnalyseCurve();
    void updateCurveData();
    void updateCurveVisible();
    void scheduleRedraw();
    // The curve type the radio buttons choose.
    int checkedCurveType() const;
    void takeObject(int slot, qint64 id, const QString& name, int curveType);
    void freeSlot(int slot);
    void updateWatchRow(int slot, const CurveSample& sample);
    // The export's file: the CSV of the kept samples or the chart as PNG; empty when it cannot be made.
    QByteArray exportBytes(bool isCsv);
    void warnExportFailed(const QString& path);
    void warn(const QString& text);

    std::unique_ptr<Ui::VAnalyseObjectCurve> ui;
    VideoCurveStore m_store;
    std::array<AnalyseShowItem*, VideoCurveStore::kSlotCount> m_rows{};
    std::array<std::array<int, 3>, VideoCurveStore::kSlotCount> m_series{};
    QWidget* m_readout = nullptr;
    std::array<AnalyseShowItem*, VideoCurveStore::kSlotCount> m_readoutRows{};
    CustomWarningBox* m_warningBox = nullptr;
    bool m_isActive = false;
    bool m_isRangeReset = true;
    float m_rangeMaximum = 0.0f;
    float m_rangeMinimum = 0.0f;
    float m_axisYMinimum = 0.0f;
    float m_axisYMaximum = 30.0f;
    bool m_isRedrawPending = false;
    int m_tempUnit = 0;
    int m_precision = 1;
    QString m_unitText;
    QString m_lastExportFolder;
};
