#pragma once

#include "Common/UserFiles/RoomJob.h"
#include "UI/ImageAnalyse/ExportAnalyseData.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

namespace calorix {
class AtomicFileWriter;
}

class CustomLoadBox;
class ImageAnalyseReports;
class ImageAnalysePrompts;
class ImageAnalyseSession;
class ImageAnalyseWorkers;
class InfraredImage;
class PictureSurface;
class QPixmap;
class QWidget;

// The analysis data export of an image analysis widget: the user chooses function, objects,
// format and folder in the export options dialog; the widget's runner makes the CSV files in memory
// (the names and the text: AnalyseExportFiles.h) and the histogram and profile pictures are
// rendered on the GUI thread from the points the worker measured. Then all of them are written in
// one job in the room of users' files, each under a free name, while the window answers. A busy box
// with Cancel stands from the start to the end of the writes; a Cancel (or a close of the window,
// which the box takes as one and carries out once the export is given up) writes no further file
// and leaves no temporary file once the disk answers, and a disk that does not answer within the
// stall limit ends the export with "PUBLIC_FILE_WRITE_STALLED". Files that could not be written are
// listed in one warning after the box has gone; otherwise a notice says where the export went (the
// file, or the folder of several). GUI thread only.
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

    // A file of the export made in memory: written as baseName + suffix in the folder, or under
    // the first free numbered name (AnalyseExportFiles.h).
    struct MadeFile {
        QString baseName;
        QString suffix;
        QByteArray bytes;
        // False for a picture that could not be encoded: listed as not written.
        bool isMade = true;
    };

    struct Outcome {
        QString folder;
        QList<MadeFile> files;
        QList<Chart> charts;
    };

    ImageAnalyseExport(PictureSurface& surface, ImageAnalyseReports& reports, ImageAnalyseSession& session,
                       ImageAnalysePrompts& prompts, ImageAnalyseWorkers& workers);

    // The export action: the options dialog, then start.
    void runExportDialog();
    // Copies what the worker needs, shows the busy box and starts the worker.
    void start(const Request& request);
    // The PNG of an object's histogram or profile, rendered off screen, added to the files the
    // export being finished writes into its folder. Nothing for a profile of fewer than 2 points or
    // an object whose temperatures cannot be measured.
    void writeHistogramPicture(qint64 id, const QList<QPointF>& points, const QString& folder);
    void writeDiagramPicture(qint64 id, const QList<QPointF>& points, const QString& folder);

    // The worker: makes the CSV files of job in memory with the picture's worker-safe measures,
    // until isCancelled says yes. Touches no disk.
    static Outcome makeFiles(InfraredImage& picture, const Job& job, const std::atomic<bool>& isCancelled);

    // What the room's write of an export's files came to.
    struct Written {
        RoomOutcome outcome = RoomOutcome::GivenUp;
        // The paths of the files written and the names of those that could not be (whole when the
        // outcome is Done).
        QStringList writtenFiles;
        QStringList failedFiles;
    };
    // Writes files into folder through the one write of users' files (writeInRoom, RoomWait.h), in
    // one job, each under the first free numbered name (analyseexport::numberedPath), while the
    // window answers (the busy box with Cancel after a moment). GUI thread.
    static Written writeFiles(QWidget* parent, const QString& folder, const QList<MadeFile>& files);
    // Tests: the writer whose steps the exports' writes take (null: the plain one).
    static void setFileWriterForTesting(std::shared_ptr<const calorix::AtomicFileWriter> writer);

private:
    void finish(const Outcome& outcome, bool isCancelled);
    void addPicture(const QPixmap& picture, qint64 id);
    // Closes the busy box of the export's work in memory.
    void closeBusyBox();
    // The object's name as file names take it.
    QString fileBaseName(qint64 id) const;

    // The view the page binds: its signals, and the parent of dialogs.
    PictureSurface& m_surface;
    // The same view's reports of the work.
    ImageAnalyseReports& m_reports;
    ImageAnalyseSession& m_session;
    ImageAnalysePrompts& m_prompts;
    ImageAnalyseWorkers& m_workers;
    // The files of the export being finished: the worker's, and the pictures rendered meanwhile.
    QList<MadeFile> m_madeFiles;
    // The busy box from the start of the export until its files are made; its Cancel (or a close
    // of the window) gives the export up.
    QPointer<CustomLoadBox> m_busyBox;
};
