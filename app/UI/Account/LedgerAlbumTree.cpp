#include "UI/Account/LedgerAlbumTree.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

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
    m_tree->clear();
    for (const QString& root : rootPaths) {
        if (!QFileInfo(root).isDir())
            continue;
        m_folderItemCount = 0;
        addFolderItem(root, nullptr);
    }
    m_tree->expandAll();
}

void LedgerAlbumTree::addFolderItem(const QString& path, QTreeWidgetItem* parent)
{
    if (m_folderItemCount >= kMaxItemsPerRoot)
        return;
    auto* item = new QTreeWidgetItem;
    item->setCheckState(0, Qt::Unchecked);
    item->setIcon(0, m_folderIcon);
    item->setText(0, itemText(path));
    item->setToolTip(0, path);
    if (parent)
        parent->addChild(item);
    else
        m_tree->addTopLevelItem(item);
    ++m_folderItemCount;

    // By name, so the tree reads the same on every file system; the cap above bounds link loops.
    const QDir folder(path);
    const QStringList names = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        if (m_folderItemCount >= kMaxItemsPerRoot)
            break;
        addFolderItem(folder.filePath(name), item);
    }
}

QString LedgerAlbumTree::itemText(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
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
        if (!texts.contains(text))
            texts.append(text);
    }
    return texts;
}

void LedgerAlbumTree::setCheckStateOfText(const QString& text, Qt::CheckState state)
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->text(0) == text)
            (*it)->setCheckState(0, state);
    }
}

void LedgerAlbumTree::uncheckAll()
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        (*it)->setCheckState(0, Qt::Unchecked);
}
