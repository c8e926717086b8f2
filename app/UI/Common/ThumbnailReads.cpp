#include "UI/Common/ThumbnailReads.h"

#include <QtDebug>

namespace thumbnailreads {

QVector<QImage> drawEach(const QList<FileSort>& entries, int begin, int num, const std::function<bool()>& givesUp,
                         const Draw& draw)
{
    QVector<QImage> thumbnails;
    FileReadThrough reader;
    for (int i = begin; i < begin + num && i < entries.size(); ++i) {
        if (givesUp && givesUp())
            break;
        const FileSort& entry = entries.at(i);
        // Only what the views need: a radiometric picture's frames and tables stay unread.
        Views views;
        views.read = entry.visiblePath.isEmpty() ? reader.readView(entry.filePath, givesUp, &views.bytes)
                                                 : reader.readViews(entry.filePath, entry.visiblePath, givesUp,
                                                                    &views.bytes, &views.partnerBytes);
        // A partner named but not there: the picture alone.
        if (views.read == ReadThroughResult::CannotOpen && !entry.visiblePath.isEmpty()) {
            views.partnerBytes.clear();
            views.read = reader.readView(entry.filePath, givesUp, &views.bytes);
        }
        // Given up by the caller or by the program's end: a close does not wait for the folder.
        if (views.read == ReadThroughResult::GivenUp)
            break;
        const QImage thumbnail = draw(entry, views, reader);
        if (views.read == ReadThroughResult::GivenUp)
            break;
        if (views.read == ReadThroughResult::Stalled || views.read == ReadThroughResult::TooLarge) {
            qWarning().noquote() << "no thumbnail for" << entry.filePath
                                 << (views.read == ReadThroughResult::Stalled ? "- its disk did not answer"
                                                                              : "- larger than any picture");
        }
        thumbnails << thumbnail;
    }
    return thumbnails;
}

} // namespace thumbnailreads
