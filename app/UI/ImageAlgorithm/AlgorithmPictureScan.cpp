#include "UI/ImageAlgorithm/AlgorithmPictureScan.h"

#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/ImageAnalyseWorkers.h"

#include <QFileInfo>

AlgorithmPictureScan::AlgorithmPictureScan(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<ScannedPicture>("ScannedPicture");
    qRegisterMetaType<QList<ScannedPicture>>("QList<ScannedPicture>");
    m_workers = new ImageAnalyseWorkers(this);
}

AlgorithmPictureScan::~AlgorithmPictureScan()
{
    stopRunning();
}

void AlgorithmPictureScan::stopRunning()
{
    if (m_cancelFlag)
        m_cancelFlag->store(true);
    // Its finish, still on its way, belongs to an older generation and is dropped.
    m_workers->waitForAll();
}

void AlgorithmPictureScan::start(const QStringList& paths, const QSize& iconBounds)
{
    stopRunning();
    const int generation = ++m_generation;
    m_cancelFlag = std::make_shared<std::atomic<bool>>(false);
    const std::shared_ptr<std::atomic<bool>> cancelFlag = m_cancelFlag;
    m_workers->run(
        [this, paths, iconBounds, cancelFlag, generation] { return run(paths, iconBounds, cancelFlag, generation); },
        [this, generation](const Result& result) { onWorkerFinished(generation, result); });
}

void AlgorithmPictureScan::cancel()
{
    if (m_cancelFlag)
        m_cancelFlag->store(true);
}

bool AlgorithmPictureScan::isRunning() const
{
    return m_workers->isRunning();
}

void AlgorithmPictureScan::waitForFinished()
{
    m_workers->waitForAll();
}

AlgorithmPictureScan::Result AlgorithmPictureScan::run(const QStringList& paths, const QSize& iconBounds,
                                                       std::shared_ptr<std::atomic<bool>> cancelFlag,
                                                       int generation)
{
    Result result;
    const int total = paths.size();
    for (int index = 0; index < total; ++index) {
        if (cancelFlag->load()) {
            result.cancelled = true;
            break;
        }
        ScannedPicture picture;
        picture.path = paths.at(index);
        if (renderPicture(picture.path, &picture.rendering)) {
            picture.icon = fitIcon(picture.rendering, iconBounds);
            if (!picture.icon.isNull())
                result.pictures.append(picture);
        }
        // The destructor waits for this worker, so the scan object outlives the posted call.
        m_workers->post([this, generation, done = index + 1, total] {
            if (generation == m_generation)
                emit sigProgress(done, total);
        });
    }
    return result;
}

void AlgorithmPictureScan::onWorkerFinished(int generation, const Result& result)
{
    if (generation != m_generation)
        return;
    emit sigFinished(result.pictures, result.cancelled);
}

bool AlgorithmPictureScan::renderPicture(const QString& path, QImage* rendering)
{
    if (!rendering || QFileInfo(path).fileName().isEmpty())
        return false;
    // A picture of this thread's own, dropped here: the registry's pictures belong to the GUI
    // thread and may be open on a page.
    InfraredImage picture;
    if (!picture.setFilePath(path) || !picture.openImage())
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
