/*
 * Moves the disk reads of pictures off the GUI thread: a room job reads the files into snapshots
 * while the window runs events, and back on the GUI thread each snapshot is handed to its picture.
 * The job touches only copied paths and its own results, never an InfraredImage. Since events run
 * during the wait, pictures are looked up or checked again before they are given anything.
 */
#include "UI/Common/RoomPictureReads.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "UI/Common/RoomWait.h"

#include <QDebug>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

QStringList readPicturesInRoom(QWidget* parent, const QStringList& paths, PictureReadsEnd* end)
{
    // Set first, so the early return with nothing to read reports it as well.
    if (end != nullptr)
        *end = PictureReadsEnd::Answered;
    QSet<QString> readable;
    QStringList toRead;
    for (const QString& path : paths) {
        InfraredImage* picture = ImageManagement::instance()->getImage(path);
        if (picture->isOpened() || picture->fileSnapshot() != nullptr)
            readable.insert(path);
        else if (!toRead.contains(path))
            toRead << path;
    }
    // Follows paths, not the order of reading, and keeps duplicates: a, b, a with only a readable
    // gives a, a, though a was read once.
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
    // One result is added per path asked, in order, so result i belongs to toRead[i]; a job that
    // stops early leaves the list shorter.
    const RoomOutcome outcome = waitInRoom(parent, [reads, toRead](RoomCall& call) {
        for (const QString& path : toRead) {
            if (call.givesUp())
                break;
            reads->push_back(readPictureSnapshot(path, call.givesUpFunction()));
        }
    });
    // A Cancel leaves the job behind, or ends its reads: one read given up, or the paths after it
    // never asked. A disk silent for the stall limit ends the wait, or the read that waited for it.
    const bool isReturned = outcome == RoomOutcome::Done;
    // Call only when isReturned holds: until then the job may still be adding to the list. The
    // conditions below test that first.
    const auto anyRead = [&reads](ReadThroughResult result) {
        return std::any_of(reads->begin(), reads->end(),
                           [result](const PictureSnapshotRead& read) { return read.result == result; });
    };
    const bool isStalled =
        outcome == RoomOutcome::Stalled || (isReturned && anyRead(ReadThroughResult::Stalled));
    // A short list counts as a cancel: five paths and two results mean that the third was never
    // asked. A stall is ruled out first, so it wins over a cancel.
    const bool isCancelled = outcome == RoomOutcome::GivenUp || outcome == RoomOutcome::Ended ||
                             (isReturned && !isStalled &&
                              (int(reads->size()) < toRead.size() || anyRead(ReadThroughResult::GivenUp)));
    if (end != nullptr)
        *end = isStalled ? PictureReadsEnd::Stalled : isCancelled ? PictureReadsEnd::GivenUp : PictureReadsEnd::Answered;
    if (outcome == RoomOutcome::Stalled)
        qWarning().noquote() << "pictures not read:" << toRead.join(QStringLiteral(", "))
                             << "- a disk did not answer";
    // Pictures open or holding a snapshot before the wait are still answered.
    if (!isReturned)
        return inOrder();
    // Bounded by the results, which may be fewer than the paths.
    for (size_t index = 0; index < reads->size(); ++index) {
        const QString& path = toRead.at(int(index));
        const PictureSnapshotRead& read = reads->at(index);
        // Looked up anew instead of keeping a pointer across the wait.
        InfraredImage* picture = ImageManagement::instance()->getImage(path);
        // A snapshot the picture refuses leaves its path out, even though the read succeeded.
        if (read.result == ReadThroughResult::Read && picture->setFileSnapshot(path, read.snapshot))
            readable.insert(path);
        else if (read.result == ReadThroughResult::Stalled)
            qWarning().noquote() << "picture not read:" << path << "- its disk did not answer";
        else
            qWarning().noquote() << "picture not read:" << path << "- result" << int(read.result);
    }
    return inOrder();
}

bool readPictureInRoom(QWidget* parent, InfraredImage& picture)
{
    if (picture.isOpened() || picture.fileSnapshot() != nullptr)
        return true;
    const QString path = picture.getFilePath();
    if (path.isEmpty())
        return false;
    // Turns null if the picture is destroyed during the wait; the reference itself would give no
    // sign of it.
    const QPointer<InfraredImage> held(&picture);
    // A job left behind comes back as GivenUp or Stalled in the result, so the result alone
    // decides below.
    const PictureSnapshotRead read = readInRoom<PictureSnapshotRead>(
        parent, [path](RoomCall& call) { return readPictureSnapshot(path, call.givesUpFunction()); });
    if (read.result == ReadThroughResult::Stalled) {
        qWarning().noquote() << "picture not read:" << path << "- its disk did not answer";
        tellDidNotAnswer(parent, QStringLiteral("PUBLIC_FILE_STALLED"), "PUBLIC_MODULE_MESSAGE_WARN");
        return false;
    }
    if (read.result != ReadThroughResult::Read) {
        // The user's own cancel is not logged as a failure.
        if (read.result != ReadThroughResult::GivenUp)
            qWarning().noquote() << "picture not read:" << path << "- result" << int(read.result);
        return false;
    }
    // The wait let events run: the picture may be gone, opened, read or renamed meanwhile.
    if (held == nullptr || held->getFilePath() != path)
        return false;
    // If the picture was opened or given a snapshot meanwhile, that stands and this read is
    // dropped.
    return held->isOpened() || held->fileSnapshot() != nullptr || held->setFileSnapshot(path, read.snapshot);
}
