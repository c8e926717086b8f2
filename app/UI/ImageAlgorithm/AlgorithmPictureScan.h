#pragma once

#include "Common/UserFiles/RoomJob.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class PictureSnapshot;

// One picture a scan rendered: its full rendering and the icon fitted to the view's bounds. Plain
// images, so they may cross threads; the GUI thread makes the pixmaps.
struct ScannedPicture {
    QString path;
    QImage icon;
    QImage rendering;
};

// The picture browser's scan: reads and renders a list of radiometric pictures in one job of the room
// of users' files (Common/UserFiles/), one at a time, in list order, through its room thread's
// reader. Each file is read once, bounded in size and with the stall limit counted from each
// request (an open that blocks included), and rendered from what was read as a private picture of
// the job (never the registry's, so a picture open on a page is neither touched nor refused). A path
// gets a result exactly when its file was read and the picture opens with a rendering of non-zero
// size. A disk that stopped answering ends the scan there: the pictures after it are not looked at.
//
// One scan at a time: start drops a scan still running, whose result never comes. cancel ends the
// scan at once with what it made so far; its job, which may be blocked in a read, is left behind
// and gives up at its next look. Nothing waits for a job: not start, cancel nor the destructor.
// The job and its progress are looked at on the GUI thread between events (watchRoomJob). GUI
// thread only.
class AlgorithmPictureScan : public QObject {
    Q_OBJECT

public:
    explicit AlgorithmPictureScan(QObject* parent = nullptr);
    ~AlgorithmPictureScan() override;

    // Renders paths (a copy is taken), icons fitted to iconBounds (smooth, aspect kept).
    void start(const QStringList& paths, const QSize& iconBounds);
    void cancel();
    bool isRunning() const;

    // The picture read into bytes rendered (opened privately from a snapshot of them, named path,
    // and closed again); false, with rendering untouched, when it does not open or has no
    // rendering. Any thread.
    static bool renderPicture(const QString& path, std::shared_ptr<const PictureSnapshot> snapshot, QImage* rendering);
    // rendering scaled to fit bounds, smooth, aspect kept.
    static QImage fitIcon(const QImage& rendering, const QSize& bounds);

signals:
    // done of total pictures were looked at.
    void sigProgress(int done, int total);
    // The scan ended: the pictures that rendered, in list order; cancelled when it was stopped.
    void sigFinished(QList<ScannedPicture> pictures, bool cancelled);

private:
    struct Shared;

    // Hands on what the job looked at since the last time; finishes when it returned or was left
    // (outcome). True when the scan looked at is over.
    bool lookForProgress(std::optional<RoomOutcome> outcome);
    void finish(bool cancelled);
    void drop();

    std::shared_ptr<Shared> m_shared;
    RoomJob m_job;
    // What looks at the running scan's job; gone with it.
    QObject* m_watch = nullptr;
    QList<ScannedPicture> m_made;
    int m_total = 0;
    // The last picture looked at that the job handed on.
    int m_done = 0;
    int m_generation = 0;
};

Q_DECLARE_METATYPE(ScannedPicture)
