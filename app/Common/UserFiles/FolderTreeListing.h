#pragma once

#include <QList>
#include <QString>

class RoomCall;

// The folders of a tree of picture folders (the file page's folder tree, the ledger's albums) as
// found on a user's disk: a root and the folders below it, listed in the room (RoomJob.h) so that a
// disk that stops answering holds a room thread, never the window. Room threads only.
namespace userfiles {

// Whether a symbolic link to a folder below the root counts as a folder of the tree.
enum class TreeLinks { LeftOut, Followed };

struct FolderTreeEntry {
    QString path;
    // The index of the folder above it in FolderTree::folders; -1 for the root.
    int parent = -1;
};

struct FolderTree {
    // The root is a folder (a link to one included). False when it is missing, is a file, or the
    // job was given up.
    bool isFolder = false;
    // The root first, then depth first with the folders of each folder in name order (case
    // ignored), hidden ones left out, at most maxFolders in all: the first met.
    QList<FolderTreeEntry> folders;
};

// The tree below root, as above; paths are root's followed by "/" and the names. A folder that
// cannot be listed shows no folders below it. maxFolders also bounds a loop of links.
FolderTree listFolderTree(const QString& root, int maxFolders, TreeLinks links, RoomCall& call);

} // namespace userfiles
