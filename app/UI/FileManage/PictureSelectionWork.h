#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class PictureSnapshot;
class QWidget;
class RoomCall;

// What the file manager's operations do with the pictures of a selection, apart from the list.
namespace pictureselection {

// The image ids of the pictures at paths, in order: a picture open on a page gives its id and stays
// open; another is read in the room first (a busy box over parent once it lasts) and gives its id
// when its parameters read from what was read, and is closed again; the rest are left out. *isStalled
// (may be null) tells that a disk did not answer, so pictures were left unread. GUI thread (it uses
// the pictures ImageManagement holds).
QStringList collectImageIds(QWidget* parent, const QStringList& paths, bool* isStalled = nullptr);

// What deletePictureFiles did.
struct PictureDeletion {
    // Files that are gone (or were never there).
    QStringList removed;
    // Paths that could not be removed.
    QStringList failed;
};

// Removes the picture file at path and, for an infrared name, its visible partner in the same
// folder. A file that is not there counts as removed. The registry's pictures are left to the
// caller (ImageManagement::removeImage of each removed path, on the GUI thread). Room threads only.
PictureDeletion deletePictureFiles(const QString& path, RoomCall& call);

// The file of the picture read as snapshot (its path: path) with its text note replaced by note, as
// bytes: the picture is opened from the snapshot on an object of the caller's own, written by its
// kind's writer into the program's temporary folder and read back from there, so that the user's
// disk is crossed once, by the write of these bytes. Empty when the picture cannot be opened or
// written. Any thread but the GUI thread (it parses and encodes).
QByteArray pictureWithTextNote(const QString& path, const std::shared_ptr<const PictureSnapshot>& snapshot,
                               const QString& note);

} // namespace pictureselection
