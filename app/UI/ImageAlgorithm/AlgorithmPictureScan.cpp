#include "UI/ImageAlgorithm/AlgorithmPictureScan.h"

#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/RoomWait.h"

#include <QtDebug>

#include <atomic>
#include <future>
#include <mutex>

// Between the GUI thread and one scan's job, which the scan may leave behind: the job owns its
// share, so a scan dropped or destroyed midway frees nothing the job still touches.
struct AlgorithmPictureScan::Shared {
    // One picture the job looked at: how many it looked at so far, and the picture when it rendered.
    struct LookedAt {
        int done = 0;
        bool isMade = false;
        ScannedPicture picture;
    };

    std::atomic<bool> isCancelled{false};
    std::mutex mutex;
    QList<LookedAt> looked;
    // Renderings on the pool not yet handed on: from memory, so they end even when the disk does not.
    int rendering = 0;
    // The picture being read (its count as done); a job left in that read has looked at it.
    int reading = 0;
    bool isReturned = false;
};

AlgorithmPictureScan::AlgorithmPictureScan(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<ScannedPicture>("ScannedPicture");
    qRegisterMetaType<QList<ScannedPicture>>("QList<ScannedPicture>");
}

AlgorithmPictureScan::~AlgorithmPictureScan()
{
    drop();
}

void AlgorithmPictureScan::drop()
{
    // The job gives up at its next look, blocked reads included; nobody waits for it.
    if (m_shared)
        m_shared->isCancelled = true;
    m_job.giveUp();
    m_job = RoomJob();
    m_shared.reset();
    // Later: a receiver may drop the scan from inside a look.
    if (m_watch)
        m_watch->deleteLater();
    m_watch = nullptr;
    m_made.clear();
    m_done = 0;
    // A drain of the dropped scan still under way on this thread stops at its next step.
    ++m_generation;
}

void AlgorithmPictureScan::start(const QStringList& paths, const QSize& iconBounds)
{
    drop();
    m_total = paths.size();
    auto shared = std::make_shared<Shared>();
    m_shared = shared;
    m_job = RoomJob::start([shared, paths, iconBounds](RoomCall& call) {
        const auto givesUp = [&shared, &call] { return shared->isCancelled.load() || call.givesUp(); };
        const auto handOn = [](const std::shared_ptr<Shared>& into, const Shared::LookedAt& looked) {
            const std::lock_guard<std::mutex> lock(into->mutex);
            into->looked.append(looked);
        };
        // The room thread's reader serves the whole list: no reader thread is started per picture.
        FileReadThrough* reader = userfileroom::threadReader();
        // The picture before, still rendering while this one is read; it hands itself on.
        std::future<void> rendering;
        const auto waitForRendering = [&rendering, &call] {
            if (!rendering.valid())
                return;
            rendering.get();
            // Our own work, not the disk's silence: the stall limit counts from the next request.
            call.answered();
        };
        for (int index = 0; index < paths.size() && !givesUp(); ++index) {
            Shared::LookedAt looked;
            looked.done = index + 1;
            looked.picture.path = paths.at(index);
            {
                const std::lock_guard<std::mutex> lock(shared->mutex);
                shared->reading = looked.done;
            }
            call.answered(); // a new request: the limit counts from here
            const PictureSnapshotRead read =
                looked.picture.path.isEmpty() || looked.picture.path.endsWith(QLatin1Char('/'))
                    ? PictureSnapshotRead()
                    : readPictureSnapshot(*reader, looked.picture.path, givesUp, SnapshotBytes::Held);
            waitForRendering();
            if (read.result == ReadThroughResult::Read) {
                // On the global pool, as the pages' other picture work: the drawing code
                // parallelises itself outside a pool thread, which only costs here. Bounded work
                // from memory, so this job may wait for it.
                auto rendered = std::make_shared<std::promise<void>>();
                rendering = rendered->get_future();
                {
                    const std::lock_guard<std::mutex> lock(shared->mutex);
                    ++shared->rendering;
                }
                startOnGlobalPool([rendered, looked, snapshot = read.snapshot, iconBounds, shared]() mutable {
                    if (renderPicture(looked.picture.path, snapshot, &looked.picture.rendering)) {
                        looked.picture.icon = fitIcon(looked.picture.rendering, iconBounds);
                        looked.isMade = !looked.picture.icon.isNull();
                    }
                    snapshot.reset();
                    {
                        const std::lock_guard<std::mutex> lock(shared->mutex);
                        shared->looked.append(looked);
                        --shared->rendering;
                    }
                    rendered->set_value();
                });
            } else {
                handOn(shared, looked);
            }
            // The next pictures are most likely on the same disk: no use waiting out each of them.
            if (read.result == ReadThroughResult::Stalled)
                break;
        }
        waitForRendering();
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->isReturned = true;
    });
    m_watch = new QObject(this);
    const int generation = m_generation;
    watchRoomJob(m_watch, m_job, [this, generation](std::optional<RoomOutcome> outcome) {
        return generation != m_generation || lookForProgress(outcome);
    });
}

void AlgorithmPictureScan::cancel()
{
    if (!m_shared)
        return;
    // What the job handed on already counts as made; nothing more is awaited.
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        for (const Shared::LookedAt& looked : qAsConst(m_shared->looked)) {
            if (looked.isMade)
                m_made.append(looked.picture);
        }
        m_shared->looked.clear();
    }
    finish(true);
}

bool AlgorithmPictureScan::isRunning() const
{
    return m_shared != nullptr;
}

bool AlgorithmPictureScan::lookForProgress(std::optional<RoomOutcome> outcome)
{
    if (!m_shared)
        return true;
    // A disk silent for the stall limit, in an open or a read, ends the scan with what it made (once
    // the pictures read before it are rendered): the job is left behind and gives up at its next look.
    const bool isLeft = outcome.has_value() && *outcome != RoomOutcome::Done;
    const int generation = m_generation;
    bool isReturned = false;
    int reading = 0;
    // One at a time: a receiver that cancels finds the rest still handed on, in order.
    for (;;) {
        Shared::LookedAt one;
        {
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            if (m_shared->looked.isEmpty()) {
                isReturned = m_shared->isReturned || (isLeft && m_shared->rendering == 0);
                reading = m_shared->reading;
                break;
            }
            one = m_shared->looked.takeFirst();
        }
        if (one.isMade)
            m_made.append(one.picture);
        m_done = one.done;
        // A receiver may cancel or start another scan: this one is over then.
        emit sigProgress(one.done, m_total);
        if (generation != m_generation)
            return true;
    }
    if (!isReturned)
        return false;
    if (isLeft && *outcome == RoomOutcome::Stalled) {
        qWarning().noquote() << "picture scan ended: a picture's disk did not answer";
        // The picture the disk held was looked at too, though the job could not hand it on: counted
        // once, whether or not the job's own read gave it up and handed it on first.
        if (m_done < reading) {
            m_done = reading;
            emit sigProgress(m_done, m_total);
            if (generation != m_generation)
                return true;
        }
    }
    finish(false);
    return true;
}

void AlgorithmPictureScan::finish(bool cancelled)
{
    const QList<ScannedPicture> made = m_made;
    drop();
    emit sigFinished(made, cancelled);
}

bool AlgorithmPictureScan::renderPicture(const QString& path, std::shared_ptr<const PictureSnapshot> snapshot,
                                         QImage* rendering)
{
    if (!rendering || !snapshot)
        return false;
    // A picture of this thread's own, dropped here: the registry's pictures belong to the GUI
    // thread and may be open on a page.
    InfraredImage picture;
    if (!picture.setFileSnapshot(path, std::move(snapshot)) || !picture.openImage())
        return false;
    QImage image;
    if (picture.getWidth() > 0 && picture.getHeight() > 0)
        image = picture.getIrImage();
    picture.closeImage();
    if (image.isNull())
        return false;
    *rendering = image;
    return true;
}

QImage AlgorithmPictureScan::fitIcon(const QImage& rendering, const QSize& bounds)
{
    if (rendering.isNull() || bounds.isEmpty())
        return QImage();
    return rendering.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
