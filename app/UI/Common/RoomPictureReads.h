#pragma once

#include <QStringList>

class InfraredImage;
class QWidget;

// How the reads of readPicturesInRoom ended, for the paths it left out.
enum class PictureReadsEnd {
    // Every path was asked of its disk and answered (whether its file could be used or not).
    Answered,
    // The user's Cancel ended the reads.
    GivenUp,
    // A disk did not answer for the stall limit: the pictures left unread are no fault of theirs.
    Stalled,
};

// Reads the pictures at paths in the room of users' files, one after another, while the window
// answers (a busy box with Cancel once it lasts), and gives each registered picture (ImageManagement)
// the snapshot read, so that opening it parses what was read, never the user's path again. A
// picture open already, or holding a snapshot, is not read again. Answers the paths whose pictures
// may now be opened; a path whose file could not be read whole, whose disk stopped answering, or
// that came after the user's Cancel is left out: opening it would read the disk on this thread.
// *end (may be null) tells why the reads ended. GUI thread.
QStringList readPicturesInRoom(QWidget* parent, const QStringList& paths, PictureReadsEnd* end = nullptr);

// The same for one picture that holds no snapshot (the report's pictures reached by path): its file
// is read in the room and the picture given what was read; a disk that did not answer is told in a
// box over parent. True when the picture is open or holds what was read. GUI thread; it lets events
// run, so the caller looks at the picture again afterwards.
bool readPictureInRoom(QWidget* parent, InfraredImage& picture);
