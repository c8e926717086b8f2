/*
 * Gathers image ids, deletes picture files and rebuilds a picture with a new text note, apart from
 * any list widget. Id collection works on the pictures shared through ImageManagement, while the
 * note is written on a private InfraredImage. Deletion takes a RoomCall, which can give up while a
 * disk is silent, and reports what went and what stayed.
 */
#include "UI/FileManage/PictureSelectionWork.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/StagedFile.h"
#include "Common/UserFiles/UserFileOperations.h"
#include "UI/Common/RoomPictureReads.h"
#include "UI/FileManage/ThumbnailMaker.h"

namespace pictureselection {

namespace {

// False when something stays at path.
bool removePictureFile(const QString& path, RoomCall& call)
{
    const userfiles::FileFacts facts = userfiles::factsOf(path, call);
    // A link can be reported as not existing, yet it is still an entry to remove. Nothing found
    // counts as removed only while the call has not given up, since facts cut short prove nothing.
    if (!facts.exists && !facts.isSymLink)
        return !call.givesUp();
    return userfiles::removeFile(path, call);
}

} // namespace

QStringList collectImageIds(QWidget* parent, const QStringList& paths, bool* isStalled)
{
    // Read in the room first: the parameters below are parsed from what was read, never the disk.
    PictureReadsEnd end = PictureReadsEnd::Answered;
    const QStringList readable = readPicturesInRoom(parent, paths, &end);
    if (isStalled != nullptr)
        *isStalled = end == PictureReadsEnd::Stalled;
    QStringList ids;
    // Walks paths rather than readable, which keeps the caller's order and takes in pictures
    // already open.
    for (const QString& path : paths) {
        InfraredImage* image = ImageManagement::instance()->getImage(path);
        if (image->isOpened()) {
            ids << image->getImageId();
        } else if (readable.contains(path) && image->openImageStaticParam()) {
            ids << image->getImageId();
            image->closeImage();
        }
    }
    return ids;
}

PictureDeletion deletePictureFiles(const QString& path, RoomCall& call)
{
    PictureDeletion deletion;
    // When the picture itself stays, its partner is not touched, so the pair is kept together.
    if (!removePictureFile(path, call)) {
        deletion.failed << path;
        return deletion;
    }
    deletion.removed << path;
    const QString partner = thumbnailmaker::partnerPath(path);
    if (partner.isEmpty())
        return deletion;
    (removePictureFile(partner, call) ? deletion.removed : deletion.failed) << partner;
    return deletion;
}

QByteArray pictureWithTextNote(const QString& path, const std::shared_ptr<const PictureSnapshot>& snapshot,
                               const QString& note)
{
    InfraredImage own;
    if (!own.setFileSnapshot(path, snapshot) || !own.openImage())
        return QByteArray();
    own.setTextNotes(note);
    // The writers take a path: the program's own folder, never the user's, with the file's suffix
    // (the kinds check it).
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // "site.a.jpg" stages as "picture.jpg"; a name without a dot gets ".jpg".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QByteArray bytes =
        stagedfile::make(QStringLiteral("picture") + (dot < 0 ? QStringLiteral(".jpg") : name.mid(dot)),
                         [&own](const QString& staged) { return own.saveImageAs(staged); });
    own.closeImage();
    return bytes;
}

} // namespace pictureselection
