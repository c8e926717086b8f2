#pragma once

#include "UI/ImageAnalyse/ExportAnalyseData.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

class ImageAnalyseReports;
class ImageAnalysePrompts;
class ImageAnalyseSession;
class ImageAnalyseWorkers;
class InfraredImage;
class PictureSurface;
class QPixmap;

// The analysis data export of an image analysis widget: the user chooses function, objects,
// format and folder in the export options dialog; the widget's runner writes the CSV files (the
// names and the text: AnalyseExportFiles.h) while the busy box shows; the histogram and profile
// pictures are rendered on the GUI thread from the points the worker measured. Files that could not
// be written are listed in one warning after the busy box has gone; otherwise a notice says where
// the export went (the file, or the folder of several). GUI thread only.
class ImageAnalyseExport {
public:
    // What the options dialog returned.
    struct Request {
        FUNCTIONTYPE function = FUNCTION_HISTOGRAM;
        EXPORTTYPE format = EXPORT_CSV;
        QList<qint64> ids;
        QString folder;
    };

    // What the worker works on, copied on the GUI thread: the request, the settings, the objects'
    // names and, for the full matrix, the picture's temperatures.
    struct Job {
        Request request;
        int unit = 0;
        int precision = 1;
        QMap<qint64, QString> names;
        int width = 0;
        int height = 0;
        std::vector<float> matrix;
    };

    // A histogram or profile picture to render on the GUI thread.
    struct Chart {
        bool isHistogram = true;
        qint64 id = 0;
        QList<QPointF> points;
    };

    struct Outcome {
        QString folder;
        // The paths of the files written and the names of those that could not be.
        QStringList writtenFiles;
        QStringList failedFiles;
        QList<Chart> charts;
    };

    ImageAnalyseExport(PictureSurface& surface, ImageAnalyseReports& reports, ImageAnalyseSession& session,
                       ImageAnalysePrompts& prompts, ImageAnalyseWorkers& workers);

    // The export action: the options dialog, then start.
    void runExportDialog();
    // Copies what the worker needs, shows the busy box and starts the worker.
    void start(const Request& request);
    // The PNG of an object's histogram or profile, rendered off screen into folder; a file that
    // cannot be written is listed in the export's warning, one written in its notice. Nothing for
    // a profile of fewer than 2 points or an object whose temperatures cannot be measured.
    void writeHistogramPicture(qint64 id, const QList<QPointF>& points, const QString& folder);
    void writeDiagramPicture(qint64 id, const QList<QPointF>& points, const QString& folder);

    // The worker: writes the CSV files of job with the picture's worker-safe measures.
    static Outcome writeFiles(InfraredImage& picture, const Job& job);

private:
    void finish(const Outcome& outcome);
    void savePicture(const QPixmap& picture, const QString& folder, qint64 id);
    // The object's name as file names take it.
    QString fileBaseName(qint64 id) const;

    // The view the page binds: its signals, and the parent of dialogs.
    PictureSurface& m_surface;
    // The same view's reports of the work.
    ImageAnalyseReports& m_reports;
    ImageAnalyseSession& m_session;
    ImageAnalysePrompts& m_prompts;
    ImageAnalyseWorkers& m_workers;
    // Files the export being finished wrote (paths) and could not write (names), the pictures'
    // added to the worker's.
    QStringList m_writtenFiles;
    QStringList m_failedFiles;
};
