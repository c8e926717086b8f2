#pragma once

#include <QString>

class RoomCall;

// The folder tree's work on the user's disk, with the guards that keep it to what the user chose.
// Paths use "/" separators. The functions that take a RoomCall ask the disk: room threads only
// (Common/UserFiles/RoomJob.h), inside the job whose call it is; the others work on the text alone.
namespace folderdisk {

enum class RemoveOutcome {
    Removed,  // gone from disk (a link: the link alone)
    Missing,  // nothing was there
    Refused,  // a guarded place: nothing touched
    Failed,   // the removal stopped part way (or was given up); what is left stays
};

// Whether path may be removed as a folder of the tree whose root is root: not the filesystem root,
// the home folder, the data folder or an ancestor of one of them (also through links), and path is
// root or lies below it.
bool isRemovable(const QString& path, const QString& root, RoomCall& call);

// Removes the folder at path with everything in it, under isRemovable. A symbolic link is removed
// as a link and never followed, also inside the folder.
RemoveOutcome removeFolder(const QString& path, const QString& root, RoomCall& call);

// Whether name can name a folder: not empty, "." or "..", and without "/", "\\" or control
// characters.
bool isValidFolderName(const QString& name);

// The first free name in parent: baseName, then baseName(1), baseName(2) ...; the folder is made on
// disk. Empty when parent is no folder or the folder cannot be made.
QString createNewFolder(const QString& parent, const QString& baseName, RoomCall& call);

// parent + "/" + name, without a second "/" when parent ends with one.
QString joinPath(const QString& parent, const QString& name);

// The folder above path ("/a/b" -> "/a"; "/a" -> "/").
QString parentPath(const QString& path);

// Whether path equals folder or lies below it ("/a/b" is below "/a", "/ab" is not).
bool isAtOrBelow(const QString& path, const QString& folder);

// path with its leading folder replaced by newFolder; path must be at or below folder.
QString replaceLeadingFolder(const QString& path, const QString& folder, const QString& newFolder);

} // namespace folderdisk
