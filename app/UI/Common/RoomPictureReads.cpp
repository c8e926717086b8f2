#include "UI/Common/RoomPictureReads.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "UI/Common/RoomWait.h"

#include <QDebug>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

QStringList readPicturesInRoom(QWidget* parent, const QStringList& paths, bool* isGivenUp)
{
    if (isGivenUp != nullptr)
        *isGivenUp = false;
    QSet<QString> readable;
    QStringList toRead;
    for (const QString& path : paths) {
        InfraredImage* picture = ImageManagement::instance()->getImage(path);
        if (picture->isOpened() || picture->fileSnapshot() != nullptr)
            readable.insert(path);
        else if (!toRead.contains(path))
            toRead << path;
    }
    const auto inOrder = [&paths, &readable] {
        QStringList ordered;
        for (const QString& path : paths) {
            if (readable.contains(path))
                ordered << path;
        }
        return ordered;
    };
    if (toRead.isEmpty())
        return inOrder();
    // Owned with the job, which a Cancel leaves behind; read here only once it returned.
    auto reads = std::make_shared<std::vector<PictureSnapshotRead>>();
    const RoomOutcome outcome = waitInRoom(parent, [reads, toRead](RoomCall& call) {
        for (const QString& path : toRead) {
            if (call.givesUp())
                break;
            reads->push_back(readPictureSnapshot(path, call.givesUpFunction()));
        }
    });
    // A Cancel leaves the job behind, or ends its reads: one read given up, or the paths after it
    // never asked.
    const bool isReturned = outcome == RoomOutcome::Done;
    const bool isCancelled = outcome == RoomOutcome::GivenUp || outcome == RoomOutcome::Ended ||
                             (isReturned && (int(reads->size()) < toRead.size() ||
                                             std::any_of(reads->begin(), reads->end(), [](const PictureSnapshotRead& read) {
                                                 return read.result == ReadThroughResult::GivenUp;
                                             })));
    if (isGivenUp != nullptr)
        *isGivenUp = isCancelled;
    if (!isReturned)
        return inOrder();
    for (size_t index = 0; index < reads->size(); ++index) {
        const QString& path = toRead.at(int(index));
        const PictureSnapshotRead& read = reads->at(index);
        InfraredImage* picture = ImageManagement::instance()->getImage(path);
        if (read.result == ReadThroughResult::Read && picture->setFileSnapshot(path, read.snapshot))
            readable.insert(path);
        else
            qWarning().noquote() << "picture not read:" << path << "- result" << int(read.result);
    }
    return inOrder();
}
