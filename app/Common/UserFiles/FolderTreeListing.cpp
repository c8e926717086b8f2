/*
 * Walks a folder tree depth first into one flat list, appending each folder before those below it,
 * so a parent index points to an earlier entry and stays valid as the list grows.
 */
#include "Common/UserFiles/FolderTreeListing.h"

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileOperations.h"

#include <algorithm>

namespace userfiles {

namespace {

QString joined(const QString& parent, const QString& name)
{
    // A root of "/" gives "/a", not "//a".
    return parent.endsWith(QLatin1Char('/')) ? parent + name : parent + QLatin1Char('/') + name;
}

// Lists the folders below tree.folders[index], then each of them in turn, while room is left.
void addFoldersBelow(FolderTree& tree, int index, int maxFolders, TreeLinks links, RoomCall& call)
{
    if (tree.folders.size() >= maxFolders || call.givesUp())
        return;
    // A copy, not a reference: the appends here and in the recursion may move the list's storage.
    const QString folder = tree.folders.at(index).path;
    QList<FolderEntry> below = listFolder(folder, {}, ListWhat::Folders, call).entries;
    std::stable_sort(below.begin(), below.end(), [](const FolderEntry& left, const FolderEntry& right) {
        return left.name.compare(right.name, Qt::CaseInsensitive) < 0;
    });
    for (const FolderEntry& entry : below) {
        if (tree.folders.size() >= maxFolders || call.givesUp())
            return;
        if (entry.isSymLink && links == TreeLinks::LeftOut)
            continue;
        tree.folders.append({joined(folder, entry.name), index});
        // Descending before the next sibling sets the order: a root with A (holding x) and b gets
        // parents -1, 0, 1, 0.
        addFoldersBelow(tree, int(tree.folders.size()) - 1, maxFolders, links, call);
    }
}

} // namespace

FolderTree listFolderTree(const QString& root, int maxFolders, TreeLinks links, RoomCall& call)
{
    FolderTree tree;
    if (root.isEmpty() || maxFolders < 1 || !factsOf(root, call).isFolder || call.givesUp())
        return tree;
    tree.isFolder = true;
    tree.folders.append({root, -1});
    addFoldersBelow(tree, 0, maxFolders, links, call);
    // The walk returns silently when given up, so a partial list is dropped here.
    if (call.givesUp())
        return FolderTree();
    return tree;
}

} // namespace userfiles
