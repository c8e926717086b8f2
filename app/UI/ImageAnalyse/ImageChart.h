#pragma once

#include "Common/ImageRecords.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QFrame;

namespace Ui {
class ImageChart;
}

// The image page's data panel: three panes stacked in a scroll area, the histogram of the selected
// object, the line profile of the selected line with a click read-out, and the table of every
// object's maximum, minimum and average. It computes nothing: the picture widget's results arrive
// through the page, and the panel draws them in the temperature unit and precision of the settings
// (followed through the signal hub). Each pane is hidden, shown expanded, or collapsed to its title
// bar; the page's show calls always expand. Every list is copied. GUI thread only.
class ImageChart : public QWidget {
    Q_OBJECT

public:
    explicit ImageChart(QWidget* parent = nullptr);
    ~ImageChart() override;

    // A histogram (points: x degrees Celsius, y percent) of the named object; a new bar series each
    // time.
    void setHistogramInfo(const QString& name, float tMin, float tMax, float tAvg, const QList<QPointF>& points);
    // A profile (points: x index, y degrees Celsius); the labels change even without points, the
    // drawing only with points.
    void setDiagramInfo(const QString& name, float tMin, float tMax, float tAvg, const QList<QPointF>& points);
    // The picture's range (degrees Celsius) the next table fill compares with.
    void setTempRange(float tMax, float tMin);
    // One row per object in ascending id order; an empty map empties the cells and keeps the rows.
    void setTableItem(const QMap<qint64, Analyser_T>& map);
    // Expand the pane, then show it (true) or hide it (false).
    void showHistogram(bool show);
    void showDiagram(bool show);
    void showObjectData(bool show);

    int profileSeriesIndex() const { return m_profileSeriesIndex; }
    int temperatureUnit() const { return m_tempUnit; }
    int precisionLevel() const { return m_precision; }
    QList<AnalysePointTemp> pointTemperatures() const { return m_pointTemps; }

signals:
    // A profile point was clicked (read-out on): its index in the profile.
    void sigUpdatePointShow(int data_index);

public slots:
    void onSetTempArray(const QList<AnalysePointTemp>& array);
    void diagramGenerate();
    void histogramGenerate();
    void onHideHistogram();
    void onHideDiagram();
    void onHideObjectData();
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);
    void onUpdateAnalyzeObjCurousShow(int isShow);
    void onCellEntered(int row, int column);
    void updateWidgetsText();

private:
    // One pane: its frame, its body below the title bar, its hide button, its full height.
    struct Pane {
        QFrame* frame = nullptr;
        QFrame* body = nullptr;
        QAbstractButton* hideButton = nullptr;
        int fullHeight = 0;
        bool collapsed = false;
    };

    void init();
    void initTable();
    void initDiagram();
    void initConnections();
    void applyTempUnit(int unit);
    void toggleCollapsed(Pane& pane);
    void expand(Pane& pane, bool show);
    // Caption label: the text elided to the label's width with ":" after it, the whole as tooltip.
    void setCaption(QWidget* label, const char* key);
    QString temperatureText(float celsius) const;

    std::unique_ptr<Ui::ImageChart> ui;
    Pane m_histogramPane;
    Pane m_diagramPane;
    Pane m_objectDataPane;
    int m_profileSeriesIndex = 0;
    float m_histogramMax = 0.0f;
    float m_histogramMin = 0.0f;
    float m_diagramMax = 0.0f;
    float m_diagramMin = 0.0f;
    float m_rangeMax = 0.0f;
    float m_rangeMin = 0.0f;
    QList<QPointF> m_histogramPoints;
    QList<QPointF> m_diagramPoints;
    int m_tempUnit = 0;
    int m_precision = 1;
    QList<AnalysePointTemp> m_pointTemps;
};
