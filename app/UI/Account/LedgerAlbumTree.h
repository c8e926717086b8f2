#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
#include <Qt>

class QTreeWidget;
class QTreeWidgetItem;

// The ledger's tree of album folders on a QTreeWidget it does not own: the managed root folders,
// each with its sub-folders, every item with an unchecked box. An album is named by its folder's
// last path part, so folders of one name stand for one album. GUI thread only.
class LedgerAlbumTree {
public:
    // A root shows itself and at most this many items in all, the first met depth first.
    static constexpr int kMaxItemsPerRoot = 101;

    explicit LedgerAlbumTree(QTreeWidget* tree);

    // Fills the tree anew from the root folders, in order; roots that are no folder are left out.
    // Sub-folders come by name (hidden ones left out); every item is expanded at the end.
    void load(const QStringList& rootPaths);

    // An item's text: the last part of the "/"-separated path, or the first part when the path
    // ends with "/" (a drive root such as "D:/" shows "D:"); the path itself when that is empty.
    static QString itemText(const QString& path);
    // Sets state on item and, depth first, on all its descendants.
    static void setCheckStateRecursive(Qt::CheckState state, QTreeWidgetItem* item);

    // The texts of the checked items, parents before children from top to bottom, each text once.
    QStringList checkedTexts() const;
    // Sets state on every item whose text is text (those items alone, not their descendants).
    void setCheckStateOfText(const QString& text, Qt::CheckState state);
    void uncheckAll();

private:
    void addFolderItem(const QString& path, QTreeWidgetItem* parent);

    QTreeWidget* m_tree;
    QIcon m_folderIcon;
    int m_folderItemCount = 0;
};
