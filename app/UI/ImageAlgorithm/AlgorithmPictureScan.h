#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class ImageAnalyseWorkers;

// One picture a scan rendered: its full rendering and the icon fitted to the view's bounds. Plain
// images, so they may cross threads; the GUI thread makes the pixmaps.
struct ScannedPicture {
    QString path;
    QImage icon;
    QImage rendering;
};

// The picture browser's scan: renders a list of radiometric pictures on a worker thread, one at a
// time, in list order. Each picture is opened as a private picture of the worker (never the
// registry's, so a picture open on a page is neither touched nor refused), rendered and closed.
// A path gets a result exactly when the picture opens with a rendering of non-zero size.
//
// One scan at a time: start cancels and awaits a scan still running, whose result is dropped.
// cancel stops the worker between two pictures; the scan then finishes with what it made so far.
// The destructor cancels and waits, so no worker outlives the scan object. GUI thread only.
class AlgorithmPictureScan : public QObject {
    Q_OBJECT

public:
    explicit AlgorithmPictureScan(QObject* parent = nullptr);
    ~AlgorithmPictureScan() override;

    // Renders paths (a copy is taken), icons fitted to iconBounds (smooth, aspect kept).
    void start(const QStringList& paths, const QSize& iconBounds);
    void cancel();
    bool isRunning() const;
    // Blocks until the running scan ended; its finish is still reported through the event loop.
    void waitForFinished();

    // The picture at path rendered (opened privately and closed again); false, with rendering
    // untouched, when it does not open or has no rendering. Any thread.
    static bool renderPicture(const QString& path, QImage* rendering);
    // rendering scaled to fit bounds, smooth, aspect kept.
    static QImage fitIcon(const QImage& rendering, const QSize& bounds);

signals:
    // done of total pictures were looked at.
    void sigProgress(int done, int total);
    // The scan ended: the pictures that rendered, in list order; cancelled when it was stopped.
    void sigFinished(QList<ScannedPicture> pictures, bool cancelled);

private:
    struct Result {
        QList<ScannedPicture> pictures;
        bool cancelled = false;
    };

    Result run(const QStringList& paths, const QSize& iconBounds, std::shared_ptr<std::atomic<bool>> cancelFlag,
               int generation);
    void onWorkerFinished(int generation, const Result& result);
    void stopRunning();

    ImageAnalyseWorkers* m_workers = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancelFlag;
    int m_generation = 0;
};

Q_DECLARE_METATYPE(ScannedPicture)
