#pragma once

#include "Common/ImageRecords.h"

#include <QList>
#include <QPointF>

class ImageAnalyseReports;
class ImageAnalyseObjects;
class ImageAnalysePrompts;
class ImageAnalyseSession;
class ImageAnalyseWorkers;
class InfraredImage;
class PictureSurface;

// The histogram and line profile of the selected object and the object table of an image analysis
// widget: the toolbar toggles, the checks of the selected object, the two chart workers (on the
// widget's runner, their results handled on the GUI thread in the order info, button, finished),
// the failure messages, and the profile point marked on the picture when the user picks one in the
// profile chart. The profile's points with their pixels come back with the profile and stay here,
// so nothing that measures the picture meanwhile (an export) moves the marker. GUI thread only.
class ImageAnalyseCharts {
public:
    // What a chart worker measured: the chart's points and, for a profile, its samples' pixels.
    struct Series {
        bool isComputed = false;
        QList<QPointF> points;
        QList<AnalysePointTemp> pixels;
    };

    ImageAnalyseCharts(PictureSurface& surface, ImageAnalyseReports& reports, ImageAnalyseSession& session,
                       ImageAnalysePrompts& prompts, ImageAnalyseWorkers& workers, ImageAnalyseObjects& objects);

    void histogramButtonClicked();
    void diagramButtonClicked();
    void histogram();
    void diagram();
    void startHistogram();
    void startDiagram();
    void objectData();
    void histogramFailed();
    void diagramFailed();
    // Marks the sample data_index of the last profile on the picture, unless the setting hides it.
    void updatePointShow(int dataIndex);
    void analyzeObjCurousShowChanged(int isShow);

    // Sets the three chart flags false and sends sglUpdateImageChart and the three button signals
    // (a picture opened, closed, transformed or its selection gone).
    static void resetFlags(ImageAnalyseSession& session, PictureSurface& surface);

    bool isPointShown() const { return m_isPointShown; }
    const QList<AnalysePointTemp>& profilePixels() const { return m_profilePixels; }

    // The worker's measures (any thread, on the picture's worker-safe measures).
    static Series measureHistogram(InfraredImage& picture, qint64 id);
    static Series measureProfile(InfraredImage& picture, qint64 id);
    // Whether a chart of the object's recorded temperatures (tenths) can be shown: more than one
    // point, the temperatures within -40.0 .. 2000.0 degrees, and minimum below the maximum (the
    // histogram) or not above it (the profile).
    static bool isHistogramShowable(const Series& series, const Analyser_T& record);
    static bool isProfileShowable(const Series& series, const Analyser_T& record);

private:
    // The worker of the selected object's histogram or profile, the busy box up meanwhile.
    void startChart(bool isHistogram);
    // The tip that the selected object has no such chart (page 0 histogram, 1 profile).
    void showKindTip(int page);
    void histogramMeasured(const Series& series, const Analyser_T& record, const QString& pictureId);
    void profileMeasured(const Series& series, const Analyser_T& record, const QString& pictureId);
    // The result belongs to the picture the widget holds open now.
    bool isCurrentPicture(const QString& pictureId) const;

    // The view the page binds: its signals, and the parent of dialogs.
    PictureSurface& m_surface;
    // The same view's reports of the work.
    ImageAnalyseReports& m_reports;
    ImageAnalyseSession& m_session;
    ImageAnalysePrompts& m_prompts;
    ImageAnalyseWorkers& m_workers;
    ImageAnalyseObjects& m_objects;
    bool m_isPointShown = true;
    QList<AnalysePointTemp> m_profilePixels;
};
