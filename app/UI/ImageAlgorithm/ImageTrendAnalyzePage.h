#pragma once

#include "UI/ImageAlgorithm/ImageTrendData.h"
#include "UI/ImageAlgorithm/TrendChart.h"
#include "UI/ImageAlgorithm/TrendChartPoints.h"
#include "UI/ImageAlgorithm/TrendEntries.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>

class CustomLoadBox;
class CustomMessageBox;
class CustomWarningBox;
class ImageAnalyseWorkers;
class MyDragFrame;
class TrendValuePanel;

namespace Ui {
class ImageTrendAnalyzePage;
}

// The temperature trend tool of the image algorithm page: up to 25 pictures dropped on a 5 x 5
// grid of tiles, each measured whole (measure type 0) or in a rectangle drawn on the canvas
// (measure type 1), charted as maximum, minimum and average over tile order or capture time, read
// with a value panel under the mouse and exported as CSV or PNG.
//
// The page's stack: 0 the tiles, 1 the canvas, 2 the chart. Pictures are read and measured on a
// worker (one job at a time, behind a modal busy box with Cancel): the GUI thread hands it copies
// and merges its plain results into the entries. Each picture's file is read in the room of users'
// files, with the stall limit, while the worker waits for it or for Cancel; a disk that stops
// answering ends the job with a message. A generate shows its progress and can be cancelled before
// the next picture or during a read; what was measured by then is kept. Destroying the page
// cancels and waits for the worker, never for a read.
class ImageTrendAnalyzePage : public QWidget {
    Q_OBJECT

public:
    enum StackPage { TilePage = 0, CanvasPage = 1, ChartPage = 2 };

    explicit ImageTrendAnalyzePage(QWidget* parent = nullptr);
    ~ImageTrendAnalyzePage() override;

    void retranslate();
    // Keeps the working area a centred 4:3 rectangle.
    void updateWidgetMargins();

    // Asks a running computation to stop before its next picture or while it waits for a read.
    // Any thread.
    void cancelComputation();
    bool isComputing() const;

    // State for the image algorithm page and tests.
    const TrendEntries& trendEntries() const { return m_entries; }
    QStringList imagePaths() const { return m_imagePaths; }
    int measureType() const { return m_measureType; }
    int sortType() const { return m_sortType; }
    QList<int> lineTypes() const { return m_lineTypes; }
    const QList<TrendPoint>& trendPoints(int lineType) const { return m_trendPoints[lineType]; }
    const QMap<int, trendchart::TrendSeries>& trendSeries() const { return m_trendSeries; }
    TrendValuePanel* valuePanel() const { return m_valueWidget; }

signals:
    void sigImageTrendCalFinished(bool state, QString errorText);
    void sigCalRegionTempFinished(bool paintRect, QList<QVector<QPoint>> contours);

public slots:
    void onSetCheckState(int id, bool state);
    void onGenerateTrend();
    void onReturnImage();
    void onExportTrendData();
    void onDoubleClickPaintWidget(MyDragFrame* dragFrame, QPixmap image, QList<QVector<QPoint>> contours);
    void onCalRegionTemp(bool paintRect, QImage img, QString path, QPoint leftTopP, QPoint rightBottomP);
    void onFinishPaintRect(QImage img, QList<QVector<QPoint>> contours);
    void onUpdateDataWatch(int data_index, QPoint current_mouse_pos);
    void onStopDataWatch();
    void onSelectLineType(bool checked);
    void onSelectAllLineType(bool checked);
    void onSelectMeasureType();
    void onJudgeDropEnable(QString path, bool& dragEnable);
    void onDeleteImage(QString path);
    void onImageTrendCalFinished(bool state, QString errorText);
    void onCalRegionTempFinished(bool paintRect, QList<QVector<QPoint>> contours);
    void onSortData();
    void onUpdateTempUnit(int tempUnit);
    void onUpdatePrecisionUnit(int precisionUnit);
    void onReplaceImage(int id, int replaceOrDel, QString path, QPixmap originalImage, QPixmap image,
                        QList<QVector<QPoint>> contours);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initWidgets();
    void initConnections();
    void setFramesContourMode(bool contourMode);
    // The stack page with its control states.
    void showStackPage(int page);
    QList<MyDragFrame*> frames() const;
    // Rebuilds the points from the entries and redraws; announce shows the warnings of a generate.
    // False when no picture has values (nothing drawn).
    bool rebuildChart(bool announce);
    void updateChart();
    void startLoadBox(QWidget* parent, int total);
    void closeLoadBox();
    void showProgress();
    void warn(const QString& text);
    // The CSV table or the PNG picture of the chart area, as the export's file holds it; empty
    // when the picture cannot be encoded.
    QByteArray exportBytes(bool asCsv);

    std::unique_ptr<Ui::ImageTrendAnalyzePage> ui;
    TrendEntries m_entries;
    QList<TrendPoint> m_trendPoints[trendchart::LineTypeCount];
    QList<trendchart::TrendRow> m_rows;
    int m_pictureCount = 0;
    QMap<int, trendchart::TrendSeries> m_trendSeries;
    QList<int> m_lineTypes;
    int m_measureType = trendchart::MeasureWholePicture;
    int m_sortType = trendchart::SortTileOrder;
    // The order the chart is drawn in (tile order after a fall-back).
    int m_chartSortType = trendchart::SortTileOrder;
    int m_tempUnit = 0;
    int m_precisionUnit = 1;
    QStringList m_imagePaths;
    QPointer<MyDragFrame> m_currentFrame;
    CustomWarningBox* m_warningBox = nullptr;
    CustomMessageBox* m_messageBox = nullptr;
    QPointer<CustomLoadBox> m_loadBox;
    TrendValuePanel* m_valueWidget = nullptr;
    ImageAnalyseWorkers* m_workers = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::shared_ptr<std::atomic<int>> m_progress;
    int m_progressTotal = 0;
};
