#include "UI/Common/ImageListSearch.h"

#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/UserFiles/RoomJob.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/ImageListManager.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <vector>

namespace imagelistsearch {

std::mutex g_hookMutex;
std::function<void(int, const QString&)> g_workerHook;

QDateTime captureTimeOf(const IMAGE_BASE_PARAM& base)
{
    const QChar zero(QLatin1Char('0'));
    const QString text = QStringLiteral("%1-%2-%3 %4:%5:%6")
                             .arg(base.year, 4, 10, zero)
                             .arg(base.month, 2, 10, zero)
                             .arg(base.day, 2, 10, zero)
                             .arg(base.hour, 2, 10, zero)
                             .arg(base.minute, 2, 10, zero)
                             .arg(base.second, 2, 10, zero);
    // An impossible date does not parse and stays invalid.
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Sorts by a key computed once per record; stable, so equal keys keep the list's order.
template <typename Key, typename Before> void sortByKey(QList<FileSort>& files, Key key, Before before)
{
    using KeyType = decltype(key(files.first()));
    std::vector<std::pair<KeyType, int>> keys;
    keys.reserve(size_t(files.size()));
    for (int index = 0; index < files.size(); ++index)
        keys.emplace_back(key(files.at(index)), index);
    std::stable_sort(keys.begin(), keys.end(),
                     [&before](const auto& left, const auto& right) { return before(left.first, right.first); });
    QList<FileSort> sorted;
    sorted.reserve(files.size());
    for (const auto& entry : keys)
        sorted.append(files.at(entry.second));
    files = sorted;
}

// The searches of every list run here rather than on a runner of the search object, so a list that
// goes away while its search runs does not wait for it. Lives as long as the application.
ImageAnalyseWorkers* searchWorkers()
{
    static QPointer<ImageAnalyseWorkers> workers;
    if (!workers)
        workers = new ImageAnalyseWorkers(QCoreApplication::instance());
    return workers;
}

} // namespace imagelistsearch

ImageListSearch::ImageListSearch(QObject* parent) : QObject(parent) {}

ImageListSearch::~ImageListSearch() = default;

void ImageListSearch::setWorkerHookForTesting(std::function<void(int, const QString&)> hook)
{
    const std::lock_guard<std::mutex> lock(imagelistsearch::g_hookMutex);
    imagelistsearch::g_workerHook = std::move(hook);
}

void ImageListSearch::startSearch(int sortType, const QString& keyword)
{
    const quint64 request = ++m_lastRequest;
    std::function<void(int, const QString&)> hook;
    {
        const std::lock_guard<std::mutex> lock(imagelistsearch::g_hookMutex);
        hook = imagelistsearch::g_workerHook;
    }
    imagelistsearch::searchWorkers()->run(
        [sortType, keyword, hook]() {
            QList<FileSort> files = searchList(ImageListManager::instance()->getFileList(), sortType, keyword);
            if (hook)
                hook(sortType, keyword);
            return files;
        },
        // When the search object is gone, the result is dropped.
        [self = QPointer<ImageListSearch>(this), request](const QList<FileSort>& files) {
            if (!self || request < self->m_heldRequest)
                return;
            {
                const std::lock_guard<std::mutex> lock(self->m_mutex);
                self->m_fileList = files;
            }
            self->m_heldRequest = request;
            emit self->sigSearchFinished();
        });
}

QList<FileSort> ImageListSearch::getFileList() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_fileList;
}

QList<FileSort> ImageListSearch::searchList(QList<FileSort> files, int sortType, const QString& keyword)
{
    if (!keyword.isEmpty()) {
        QList<FileSort> kept;
        for (const FileSort& record : files) {
            if (record.fileName.contains(keyword, Qt::CaseSensitive))
                kept.append(record);
        }
        files = kept;
    }
    if (sortType >= SORT_PTIME && !files.isEmpty())
        fillCaptureData(files);
    sortList(files, sortType);
    return files;
}

void ImageListSearch::fillCaptureData(QList<FileSort>& files)
{
    // The job fills a copy: one left behind by a disk that stopped answering owns what it touches.
    auto filled = std::make_shared<QList<FileSort>>(files);
    const RoomOutcome outcome = runInRoom(
        [filled](RoomCall& call) {
            for (FileSort& record : *filled) {
                if (call.givesUp())
                    return;
                if (record.isFilled())
                    continue;
                const PictureSnapshotRead read = readPictureSnapshot(record.filePath, call.givesUpFunction());
                // A picture object of our own, made and dropped here: pictures open on pages keep their
                // data.
                InfraredImage picture;
                if (read.result != ReadThroughResult::Read ||
                    !picture.setFileSnapshot(record.filePath, read.snapshot) || !picture.openImageStaticParam())
                    continue;
                const IMAGE_PARAMETERS parameters = picture.getImageParameters();
                record.captureTime = imagelistsearch::captureTimeOf(parameters.base);
                record.deviceName = parameters.base.deviceTypeName;
                record.importantLevel = parameters.mark.importantLevel;
            }
        },
        {}, RoomJobKind::Read, QStringLiteral("the capture data of a picture list"));
    if (outcome == RoomOutcome::Done)
        files = *filled;
}

void ImageListSearch::sortList(QList<FileSort>& files, int sortType)
{
    if (files.size() < 2)
        return;
    switch (sortType) {
    case SORT_NAME: {
        // The C locale's collator compares code units and ignores numeric mode, which would put
        // IRI_10 before IRI_2; there the neutral English collation stands in.
        const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
        QCollator collator{locale};
        collator.setNumericMode(true);
        imagelistsearch::sortByKey(
            files, [&collator](const FileSort& record) { return collator.sortKey(record.fileName); },
            [](const QCollatorSortKey& left, const QCollatorSortKey& right) { return left.compare(right) < 0; });
        break;
    }
    case SORT_SIZE:
        imagelistsearch::sortByKey(
            files, [](const FileSort& record) { return record.fileSize; }, std::greater<qint64>());
        break;
    case SORT_CTIME:
        imagelistsearch::sortByKey(
            files, [](const FileSort& record) { return record.modifiedTime.toMSecsSinceEpoch(); },
            std::greater<qint64>());
        break;
    case SORT_PTIME: {
        // An unknown capture time counts as the start of the epoch in local time, so it comes last.
        const qint64 epochStart = QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch();
        imagelistsearch::sortByKey(
            files,
            [epochStart](const FileSort& record) {
                return record.captureTime.isValid() ? record.captureTime.toMSecsSinceEpoch() : epochStart;
            },
            std::greater<qint64>());
        break;
    }
    case SORT_DEVICE:
        imagelistsearch::sortByKey(
            files, [](const FileSort& record) { return record.deviceName; }, std::less<QString>());
        break;
    case SORT_COLLECT:
        imagelistsearch::sortByKey(
            files, [](const FileSort& record) { return record.importantLevel; }, std::greater<qint32>());
        break;
    default:
        break;
    }
}
