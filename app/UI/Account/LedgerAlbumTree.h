#pragma once

#include "Common/UserFiles/FolderTreeListing.h"
#include "Common/UserFiles/RoomJob.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QTreeWidget;
class QTreeWidgetItem;

// The ledger's tree of album folders on a QTreeWidget it does not own: the managed root folders,
// each with its sub-folders, every item with a box. An album is named by its folder's last path
// part, so folders of one name stand for one album. The folders are listed in the room of users'
// files (Common/UserFiles/), each root on its own: the roots show at once and fill when their
// listings come; a root whose disk does not answer shows greyed with a tooltip saying so. GUI thread
// only.
class LedgerAlbumTree {
public:
    // A root shows itself and at most this many items in all, the first met depth first.
    static constexpr int kMaxItemsPerRoot = 101;

    explicit LedgerAlbumTree(QTreeWidget* tree);

    // Fills the tree anew from the root folders, in order; roots that are no folder are left out
    // once their listing says so. Sub-folders come by name (hidden ones left out); every item is
    // expanded. Items that come later carry the check of their album (setCheckStateOfText, or a
    // folder of that name checked in the tree).
    void load(const QStringList& rootPaths);
    // Some root's listing has not come yet.
    bool isListing() const { return m_listingsRunning > 0; }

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
    QTreeWidgetItem* makeItem(const QString& path, const QStringList& checked) const;
    void onRootListed(int position, quint64 load, RoomOutcome outcome, const userfiles::FolderTree& tree);

    QTreeWidget* m_tree;
    QIcon m_folderIcon;
    // The newest load; listings of an older one are dropped.
    quint64 m_load = 0;
    int m_listingsRunning = 0;
    // Root items in load order, null once left out.
    QList<QTreeWidgetItem*> m_roots;
    // Albums checked by name (setCheckStateOfText) since the last uncheckAll.
    QStringList m_checkedAlbums;
};
