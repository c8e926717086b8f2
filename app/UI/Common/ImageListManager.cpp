#include "UI/Common/ImageListManager.h"

#include "Common/OpenableFiles.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/UserFiles/RoomJob.h"
#include "UI/Common/ImageAnalyseWorkers.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QtDebug>

#include <atomic>
#include <memory>
#include <utility>

namespace imagelistmanager {

std::atomic<ImageListManager*> g_instance{nullptr};

std::mutex g_hookMutex;
std::function<void(const QString&)> g_workerHook;

bool hasVisiblePrefix(const QString& name)
{
    return name.startsWith(QLatin1String("VIS")) || name.startsWith(QLatin1String("SRVI")) ||
           name.startsWith(QLatin1String("PVI"));
}

FileSort recordOf(const QFileInfo& info)
{
    FileSort record = FileSort::unfilled();
    record.filePath = info.filePath();
    record.fileName = info.fileName();
    record.fileSize = info.size();
    record.modifiedTime = info.lastModified();
    return record;
}

} // namespace imagelistmanager

FileSort FileSort::unfilled()
{
    FileSort record;
    // Parsing the camera's "no date" text gives the invalid time the lists sort last.
    record.captureTime =
        QDateTime::fromString(QStringLiteral("0000-00-00 00:00:00"), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    record.deviceName = kUnfilledDeviceName;
    record.importantLevel = -1;
    return record;
}

bool FileSort::isFilled() const
{
    return deviceName != kUnfilledDeviceName;
}

ImageListManager::ImageListManager() : m_workers(new ImageAnalyseWorkers(this)) {}

ImageListManager::~ImageListManager() = default;

ImageListManager* ImageListManager::instance()
{
    // Double-checked: an existing manager is returned without locking. The mutex and the owner are
    // function statics, made once even when the first calls race; the owner deletes the manager at
    // exit.
    ImageListManager* manager = imagelistmanager::g_instance.load(std::memory_order_acquire);
    if (manager != nullptr)
        return manager;
    static std::mutex creation;
    static std::unique_ptr<ImageListManager> owner;
    const std::lock_guard<std::mutex> lock(creation);
    manager = imagelistmanager::g_instance.load(std::memory_order_relaxed);
    if (manager == nullptr) {
        owner.reset(new ImageListManager);
        // Its scans' results must come back where the lists are read, whoever asked first.
        if (QCoreApplication::instance() != nullptr)
            owner->moveToThread(QCoreApplication::instance()->thread());
        manager = owner.get();
        imagelistmanager::g_instance.store(manager, std::memory_order_release);
    }
    return manager;
}

void ImageListManager::setWorkerHookForTesting(std::function<void(const QString&)> hook)
{
    const std::lock_guard<std::mutex> lock(imagelistmanager::g_hookMutex);
    imagelistmanager::g_workerHook = std::move(hook);
}

void ImageListManager::setFolderPath(const QString& folder)
{
    const quint64 request = ++m_lastRequest;
    std::function<void(const QString&)> hook;
    {
        const std::lock_guard<std::mutex> lock(imagelistmanager::g_hookMutex);
        hook = imagelistmanager::g_workerHook;
    }
    m_workers->run(
        [folder, hook]() {
            // The worker waits within the stall limit; a scan the disk holds is left behind there.
            auto files = std::make_shared<QList<FileSort>>();
            const RoomOutcome outcome =
                runInRoom([folder, files](RoomCall& call) { *files = scanFolder(folder, call); }, {}, RoomJobKind::Read,
                          QStringLiteral("the picture list of %1").arg(folder));
            if (hook)
                hook(folder);
            if (outcome != RoomOutcome::Done)
                qWarning().noquote() << "picture list of" << folder << "not made:"
                                     << (outcome == RoomOutcome::Stalled ? "its disk did not answer"
                                                                         : "the program is ending");
            return std::make_pair(outcome, outcome == RoomOutcome::Done ? *files : QList<FileSort>());
        },
        [this, request, folder](const std::pair<RoomOutcome, QList<FileSort>>& scanned) {
            if (request < m_heldRequest || scanned.first == RoomOutcome::Ended)
                return;
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_fileList = scanned.second;
                m_folderPath = folder;
                m_isListStalled = scanned.first != RoomOutcome::Done;
            }
            m_heldRequest = request;
            emit sigFinished();
        });
}

QList<FileSort> ImageListManager::getFileList() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_fileList;
}

QString ImageListManager::getFolderPath() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_folderPath;
}

bool ImageListManager::isListStalled() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_isListStalled;
}

namespace imagelistmanager {

// The scan, telling each answer of the disk and stopping when givesUp says so (the list then
// stops where it was).
QList<FileSort> scan(const QString& folder, const std::function<void()>& answered, const std::function<bool()>& givesUp)
{
    QList<FileSort> infrared;
    QList<QFileInfo> others;
    QSet<QString> partners;
    if (!folder.isEmpty()) {
        // Without QDir::Hidden the iterator neither lists hidden files nor enters hidden folders.
        QDirIterator files(folder, OpenableFiles::instance().namePatterns(OpeningPage::Picture),
                           QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        answered();
        QList<QFileInfo> taken;
        QSet<QString> takenPaths;
        while (!givesUp() && files.hasNext() && taken.size() < ImageListManager::kMaxScannedFiles) {
            files.next();
            taken.append(files.fileInfo());
            takenPaths.insert(taken.last().filePath());
            answered();
        }
        for (const QFileInfo& info : taken) {
            if (givesUp())
                break;
            const QString partner = visibleCompanionPath(info.filePath());
            if (partner.isEmpty()) {
                others.append(info);
                continue;
            }
            FileSort record = recordOf(info);
            // A partner taken by this scan is a regular file; others are looked up on disk.
            if (takenPaths.contains(partner) || QFileInfo(partner).isFile()) {
                record.visiblePath = partner;
                partners.insert(partner);
            }
            answered();
            infrared.append(record);
        }
    }
    for (const QFileInfo& info : others) {
        // A visible picture some infrared record names is folded into that record.
        if (hasVisiblePrefix(info.fileName()) && partners.contains(info.filePath()))
            continue;
        infrared.append(recordOf(info));
        answered();
    }
    return infrared;
}

} // namespace imagelistmanager

QList<FileSort> ImageListManager::scanFolder(const QString& folder, RoomCall& call)
{
    return imagelistmanager::scan(
        folder, [&call] { call.answered(); }, [&call] { return call.givesUp(); });
}

QList<FileSort> ImageListManager::scanFolder(const QString& folder)
{
    return imagelistmanager::scan(
        folder, [] {}, [] { return false; });
}
