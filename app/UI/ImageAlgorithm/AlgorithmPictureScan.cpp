#include "UI/ImageAlgorithm/AlgorithmPictureScan.h"

#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "UI/Common/ImageAnalyseWorkers.h"

#include <QFileInfo>
#include <QTimer>

#include <atomic>
#include <future>
#include <mutex>

namespace {

// How often the GUI thread looks for the job's progress.
constexpr int kPollMs = 20;

} // namespace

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
    bool isReturned = false;
};

AlgorithmPictureScan::AlgorithmPictureScan(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<ScannedPicture>("ScannedPicture");
    qRegisterMetaType<QList<ScannedPicture>>("QList<ScannedPicture>");
    m_poll = new QTimer(this);
    m_poll->setInterval(kPollMs);
    connect(m_poll, &QTimer::timeout, this, &AlgorithmPictureScan::lookForProgress);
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
    m_shared.reset();
    m_poll->stop();
    m_made.clear();
    // A drain of the dropped scan still under way on this thread stops at its next step.
    ++m_generation;
}

void AlgorithmPictureScan::start(const QStringList& paths, const QSize& iconBounds)
{
    drop();
    m_total = paths.size();
    auto shared = std::make_shared<Shared>();
    m_shared = shared;
    userfileroom::run([shared, paths, iconBounds] {
        const auto givesUp = [&shared] { return shared->isCancelled.load(); };
        const auto handOn = [](const std::shared_ptr<Shared>& into, const Shared::LookedAt& looked) {
            const std::lock_guard<std::mutex> lock(into->mutex);
            into->looked.append(looked);
        };
        // One reader thread for the whole list, not one started and joined per picture.
        FileReadThrough reader;
        // The picture before, still rendering while this one is read; it hands itself on.
        std::future<void> rendering;
        for (int index = 0; index < paths.size() && !givesUp(); ++index) {
            Shared::LookedAt looked;
            looked.done = index + 1;
            looked.picture.path = paths.at(index);
            const PictureSnapshotRead read =
                QFileInfo(looked.picture.path).fileName().isEmpty()
                    ? PictureSnapshotRead()
                    : readPictureSnapshot(reader, looked.picture.path, givesUp, SnapshotBytes::Held);
            if (rendering.valid())
                rendering.get();
            if (read.result == ReadThroughResult::Read) {
                // On the global pool, as the pages' other picture work: the drawing code
                // parallelises itself outside a pool thread, which only costs here. Bounded work
                // from memory, so this job may wait for it.
                auto rendered = std::make_shared<std::promise<void>>();
                rendering = rendered->get_future();
                startOnGlobalPool([rendered, looked, snapshot = read.snapshot, iconBounds, shared, handOn]() mutable {
                    if (renderPicture(looked.picture.path, snapshot, &looked.picture.rendering)) {
                        looked.picture.icon = fitIcon(looked.picture.rendering, iconBounds);
                        looked.isMade = !looked.picture.icon.isNull();
                    }
                    snapshot.reset();
                    handOn(shared, looked);
                    rendered->set_value();
                });
            } else {
                handOn(shared, looked);
            }
            // The next pictures are most likely on the same disk: no use waiting out each of them.
            if (read.result == ReadThroughResult::Stalled)
                break;
        }
        if (rendering.valid())
            rendering.get();
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->isReturned = true;
    });
    m_poll->start();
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

void AlgorithmPictureScan::lookForProgress()
{
    if (!m_shared)
        return;
    QList<Shared::LookedAt> looked;
    bool isReturned = false;
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        looked.swap(m_shared->looked);
        isReturned = m_shared->isReturned;
    }
    const int generation = m_generation;
    for (const Shared::LookedAt& one : qAsConst(looked)) {
        if (one.isMade)
            m_made.append(one.picture);
        // A receiver may cancel or start another scan: this one is over then.
        emit sigProgress(one.done, m_total);
        if (generation != m_generation)
            return;
    }
    if (isReturned)
        finish(false);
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
