/*
 * Shows each root folder at once and fills in its sub-folders when a background listing ends. load
 * makes the root items and starts one job per root; onRootListed finds its item again by position
 * and load number, so a late result cannot touch a newer tree. Check marks go by item text, not by
 * path: makeItem compares it with the texts checked in the tree and with m_checkedAlbums, which
 * also covers albums whose items do not exist yet.
 */
#include "UI/Account/LedgerAlbumTree.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "UI/Common/RoomWait.h"

#include <QFile>
#include <QPalette>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVector>
#include <QtDebug>

#include <memory>

namespace ledgeralbumtree {

const int kEditionWithOwnPictures = 8;

QString folderIconPath()
{
    const QString common = QStringLiteral(":/image/manager/file.png");
    if (ConfigInfo::getVersionType() != kEditionWithOwnPictures)
        return common;
    // That edition's pictures are not among the resources yet: fall back to the common one.
    const QString edition = QStringLiteral(":/image_Tavrik/manager/file.png");
    return QFile::exists(edition) ? edition : common;
}

} // namespace ledgeralbumtree

LedgerAlbumTree::LedgerAlbumTree(QTreeWidget* tree) : m_tree(tree)
{
    initAppResources();
    m_folderIcon = QIcon(ledgeralbumtree::folderIconPath());
}

void LedgerAlbumTree::load(const QStringList& rootPaths)
{
    // Ticks made in the tree go with its items; only m_checkedAlbums carries over to the new load.
    m_tree->clear();
    m_roots.clear();
    const quint64 load = ++m_load;
    for (int position = 0; position < rootPaths.size(); ++position) {
        const QString root = rootPaths.at(position);
        QTreeWidgetItem* item = makeItem(root, checkedTexts() + m_checkedAlbums);
        m_tree->addTopLevelItem(item);
        m_roots.append(item);
        ++m_listingsRunning;
        // Shared by the job, which fills it, and the end handler, which reads it, so it lives
        // until both are done.
        auto tree = std::make_shared<userfiles::FolderTree>();
        // Links are followed: the item cap bounds a loop of them.
        RoomJob job = RoomJob::start(
            [root, tree](RoomCall& call) {
                *tree = userfiles::listFolderTree(root, kMaxItemsPerRoot, userfiles::TreeLinks::Followed, call);
            },
            RoomJobKind::Read, QStringLiteral("the album tree of %1").arg(root));
        whenRoomJobEnds(m_tree, job, [this, position, load, tree](RoomOutcome outcome) {
            onRootListed(position, load, outcome, *tree);
        });
    }
}

QTreeWidgetItem* LedgerAlbumTree::makeItem(const QString& path, const QStringList& checked) const
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, itemText(path));
    item->setCheckState(0, checked.contains(item->text(0)) ? Qt::Checked : Qt::Unchecked);
    item->setIcon(0, m_folderIcon);
    item->setToolTip(0, path);
    return item;
}

void LedgerAlbumTree::onRootListed(int position, quint64 load, RoomOutcome outcome, const userfiles::FolderTree& tree)
{
    // Counted down before the check for an older load, since load counted that job too; otherwise
    // isListing would stay true.
    --m_listingsRunning;
    if (load != m_load || position >= m_roots.size() || m_roots.at(position) == nullptr)
        return;
    QTreeWidgetItem* item = m_roots.at(position);
    if (outcome == RoomOutcome::Done && !tree.isFolder) {
        // The slot is set to null rather than removed, because the other running listings find
        // their roots by position. Deleting the item also takes it out of the widget.
        m_roots[position] = nullptr;
        delete item;
        return;
    }
    if (outcome == RoomOutcome::Stalled) {
        // The tooltip still holds the path here; it is replaced below, so the log line has to come
        // first.
        qWarning().noquote() << "album tree: the disk of" << item->toolTip(0) << "did not answer";
        item->setForeground(0, m_tree->palette().brush(QPalette::Disabled, QPalette::Text));
        item->setIcon(0, QIcon(m_folderIcon.pixmap(m_tree->iconSize().isValid() ? m_tree->iconSize() : QSize(16, 16),
                                                   QIcon::Disabled)));
        item->setToolTip(0, translateKey("FILE_MANAGER_FOLDER_STALLED"));
        return;
    }
    if (outcome != RoomOutcome::Done)
        return;
    // Folders of a checked album come checked.
    const QStringList checked = checkedTexts() + m_checkedAlbums;
    // Runs parallel to tree.folders: index 0 is the root item already shown, and an entry's parent
    // is an index into the same list. With entries root, A (parent 0) and B (parent 1), B goes
    // under A. A parent index that is negative or not yet made falls back to the root.
    QVector<QTreeWidgetItem*> made(tree.folders.size(), nullptr);
    made[0] = item;
    for (int index = 1; index < tree.folders.size(); ++index) {
        const userfiles::FolderTreeEntry& entry = tree.folders.at(index);
        made[index] = makeItem(entry.path, checked);
        (entry.parent >= 0 && entry.parent < index ? made.at(entry.parent) : item)->addChild(made[index]);
    }
    for (QTreeWidgetItem* folder : qAsConst(made))
        folder->setExpanded(true);
}

QString LedgerAlbumTree::itemText(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    // "/data/Roof" gives "Roof" and "D:/" gives "D:"; "/" splits into two empty parts, so the path
    // itself is returned.
    const QString text = parts.last().isEmpty() ? parts.first() : parts.last();
    return text.isEmpty() ? path : text;
}

void LedgerAlbumTree::setCheckStateRecursive(Qt::CheckState state, QTreeWidgetItem* item)
{
    item->setCheckState(0, state);
    for (int child = 0; child < item->childCount(); ++child)
        setCheckStateRecursive(state, item->child(child));
}

QStringList LedgerAlbumTree::checkedTexts() const
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(m_tree, QTreeWidgetItemIterator::Checked); *it; ++it) {
        const QString text = (*it)->text(0);
        // Folders of the same name in different places count as one album, so their text is listed
        // once.
        if (!texts.contains(text))
            texts.append(text);
    }
    return texts;
}

void LedgerAlbumTree::setCheckStateOfText(const QString& text, Qt::CheckState state)
{
    // Removing first keeps the name in the list at most once, and is all that unchecking needs.
    m_checkedAlbums.removeAll(text);
    if (state == Qt::Checked)
        m_checkedAlbums.append(text);
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->text(0) == text)
            (*it)->setCheckState(0, state);
    }
}

void LedgerAlbumTree::uncheckAll()
{
    // Without this, folders listed later would come checked again.
    m_checkedAlbums.clear();
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        (*it)->setCheckState(0, Qt::Unchecked);
}
