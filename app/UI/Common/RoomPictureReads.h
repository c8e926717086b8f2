#pragma once

#include <QStringList>

class QWidget;

// Reads the pictures at paths in the room of users' files, one after another, while the window
// answers (a busy box with Cancel once it lasts), and gives each registered picture (ImageManagement)
// the snapshot read, so that opening it parses what was read, never the user's path again. A
// picture open already, or holding a snapshot, is not read again. Answers the paths whose pictures
// may now be opened; a path whose file could not be read whole, whose disk stopped answering, or
// that came after the user's Cancel is left out: opening it would read the disk on this thread.
// *isGivenUp (may be null) tells whether the user's Cancel ended the reads. GUI thread.
QStringList readPicturesInRoom(QWidget* parent, const QStringList& paths, bool* isGivenUp = nullptr);
