#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class RoomCall;

// What renaming did to one selected picture.
struct PictureRenameOutcome {
    QString oldPath;
    // The target; the file carries it only when renamed is true.
    QString newPath;
    bool renamed = false;
    // The visible partner of an infrared picture (empty for other names): the path it had and its
    // target. It is tried only after its infrared file was renamed, and its own result is not
    // checked; partnerRenamed only says what happened.
    QString partnerOldPath;
    QString partnerNewPath;
    bool partnerRenamed = false;
};

// Renames the pictures, given in selection order, to the base name: one picture gets name, several
// get name + "[k]" with k the 1-based position in the selection, so a failure leaves a gap. The
// prefixes IRI, SRIR, PIR, VIS, SRVI and PVI (case-sensitive) are kept with "_" before the name,
// the extension keeps its case, and an infrared picture takes its visible partner along. A rename
// never replaces an existing file; a failure leaves the file and its partner as they were. An empty
// name renames nothing and gives an empty list. Room threads only (RoomJob.h): the registry is the
// caller's (followRenames).
QList<PictureRenameOutcome> renamePictures(const QStringList& paths, const QString& name, RoomCall& call);
// Pictures registered in ImageManagement under an old path of outcomes take the new one, so a later
// save writes the renamed file. GUI thread.
void followRenames(const QList<PictureRenameOutcome>& outcomes);
// The file name (no folder) renamePictures gives the picture at position index (0-based) of count
// selected pictures: prefix kept, number added when count > 1, extension kept.
QString renamedFileName(const QString& fileName, const QString& name, int index, int count);

// The list's rename action: with no path it tells the user to select first; otherwise it asks for
// the name (FileRenameDlg over parent) and, only when confirmed with a non-empty name, renames the
// pictures in the room (a busy box over parent once it lasts; a disk that does not answer is said
// so) and rescans the scanner's folder. Returns the outcomes (empty when nothing was renamed). GUI
// thread.
QList<PictureRenameOutcome> renameSelectedPictures(QWidget* parent, const QStringList& paths);
