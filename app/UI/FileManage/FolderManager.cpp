/*
 * Runs the tree of imported folders: it lists the roots from disk, imports new ones, and creates,
 * renames, deletes and opens folders. m_folderPathList holds the roots and tablefolderpath keeps
 * them between runs, while each item carries its full path. Listings run in the background and are
 * numbered per root so that a late one cannot replace a newer one; user actions wait through
 * waitForDisk. Events can run during such a wait, so items are found again by path afterwards.
 * Creating and renaming share one in-place edit, which ends in onItemChanged or onEditorClosed.
 */
#include "UI/FileManage/FolderManager.h"

#include "Common/AppPaths.h"
#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UserManagement.h"
#include "Database/TableCommonSetting.h"
#include "Database/tablefolderpath.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/RoomWait.h"
#include "UI/Common/SelectConnectType.h"
#include "UI/Common/UrlOpener.h"
#include "UI/FileManage/FolderDiskOps.h"
#include "ui_FolderManager.h"

#include <QAbstractItemDelegate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPalette>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QtDebug>

#include <utility>

namespace foldermanager {

const char kMessageTitle[] = "PUBLIC_MODULE_MESSAGE_TIPS";
// The item's folder, its full path.
const int kPathRole = Qt::UserRole;
// A root whose disk did not answer its last listing.
const int kUnavailableRole = Qt::UserRole + 1;
const int kEditionWithOwnPictures = 8;
// A listing that comes while the tree is being edited or waits for the disk tries again this much
// later.
const int kListingRetryMs = 50;

// With defaultIcon set the common icon is used in every edition; without it, the edition
// kEditionWithOwnPictures gets its own.
QString folderIconPath(bool defaultIcon)
{
    if (!defaultIcon && ConfigInfo::getVersionType() == kEditionWithOwnPictures)
        return QStringLiteral(":/image_Tavrik/manager/file.png");
    return QStringLiteral(":/image/manager/file.png");
}

// The last "/"-part of path; for a path ending in "/" (a drive or the filesystem root) the first.
QString itemText(const QString& path)
{
    // "/a/b" gives "b", "C:/" splits into "C:" and an empty part and gives "C:", and "/" has only
    // empty parts and gives itself.
    const QStringList parts = path.split(QLatin1Char('/'));
    if (!parts.last().isEmpty())
        return parts.last();
    return parts.first().isEmpty() ? path : parts.first();
}

} // namespace foldermanager

using namespace foldermanager;

namespace foldermanager {

// One shared set for the whole program, made on first use; setDefaults writes it and defaults
// copies it.
FolderImportRoads& registeredRoads()
{
    static FolderImportRoads roads;
    return roads;
}

} // namespace foldermanager

FolderImportRoads FolderImportRoads::defaults()
{
    FolderImportRoads roads = foldermanager::registeredRoads();
    // Only the address chooser has a built-in fallback. A road left empty makes the import that
    // needs it do nothing.
    if (!roads.chooseConnection)
        roads.chooseConnection = &SelectConnectType::chooseAddress;
    return roads;
}

void FolderImportRoads::setDefaults(FolderImportRoads roads)
{
    // Each manager copies the roads when it is built, so this reaches managers built later; an
    // existing one is changed with setImportRoads.
    foldermanager::registeredRoads() = std::move(roads);
}

FolderManager::FolderManager(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::FolderManager>()), m_roads(FolderImportRoads::defaults())
{
    ui->setupUi(this);
    setAcceptDrops(true);

    // The roots show at once; each fills when its listing comes, and one that is no folder any
    // more leaves the table then.
    for (const FolderPathData& row : tablefolderpath::getFolderPathList()) {
        // A path stored twice in the table gets one root, since roots are looked up by path.
        if (!m_folderPathList.contains(row.folder_path))
            m_folderPathList << row.folder_path;
    }
    placeRootItems();
    for (const QString& root : qAsConst(m_folderPathList))
        listRoot(root, true);

    QTreeWidget* tree = ui->FolderTreeWidget;
    // The column grows with its longest name and is not squeezed to the width of the view, so deep
    // folders can be reached by scrolling sideways.
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);

    // Read once here; later changes arrive through sglUpdateDeleteFileLinkLocal.
    m_isDeleteFileLinkLocal =
        TableCommonSetting::getSettingData(QStringLiteral("file_delete_link")).setting_value.toBool();

    retranslate();
    connect(tree, &QTreeWidget::itemClicked, this, &FolderManager::onItemClicked);
    connect(tree, &QTreeWidget::itemChanged, this, &FolderManager::onItemChanged);
    // Needed besides itemChanged because an edit that is cancelled or leaves the text as it was
    // changes no item.
    connect(tree->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &FolderManager::onEditorClosed);
    connect(ui->btnFolderSwitch, &QPushButton::clicked, this, &FolderManager::onFolderSwitchClicked);
    connect(ui->AddFolderButton, &QPushButton::clicked, this, &FolderManager::onAddFolderButtonClicked);
    connect(ui->AddSubFolderButton, &QPushButton::clicked, this, &FolderManager::onAddSubFolderButtonClicked);
    connect(ui->RenameFolderButton, &QPushButton::clicked, this, &FolderManager::onRenameFolderButtonClicked);
    connect(ui->DeleteFolderButton, &QPushButton::clicked, this, &FolderManager::onDeleteFolderButtonClicked);
    connect(ui->OpenFolderButton, &QPushButton::clicked, this, &FolderManager::onOpenFolderButtonClicked);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &FolderManager::retranslate);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateDeleteFileLinkLocal, this,
            &FolderManager::onUpdateDeleteFileLinkLocal);
}

FolderManager::~FolderManager() = default;

void FolderManager::setImportRoads(FolderImportRoads roads)
{
    m_roads = std::move(roads);
}

QTreeWidget* FolderManager::tree() const
{
    return ui->FolderTreeWidget;
}

QString FolderManager::itemPath(const QTreeWidgetItem* item)
{
    // Empty for a null item, so callers can pass currentItem() unchecked and take an empty path as
    // "no folder chosen".
    return item ? item->data(0, kPathRole).toString() : QString();
}

QString FolderManager::itemTableName(const QTreeWidgetItem* item)
{
    QString name;
    // Climbs from the item to its root and puts each text in front: "day1" under "trip" under the
    // root "pics" gives "pics/trip/day1".
    for (const QTreeWidgetItem* at = item; at; at = at->parent())
        name = name.isEmpty() ? at->text(0) : at->text(0) + QLatin1Char('/') + name;
    return name;
}

QString FolderManager::rootOf(const QTreeWidgetItem* item)
{
    while (item && item->parent())
        item = item->parent();
    return itemPath(item);
}

void FolderManager::retranslate()
{
    ui->attributeTitleText->setText(translateKey("FILE_MANAGER_FOLDER_MANAGER"));
    const struct {
        QPushButton* button;
        const char* key;
    } buttons[] = {
        {ui->OpenFolderButton, "FILE_MANAGER_OPEN_FOLDER"},      {ui->AddFolderButton, "FILE_MANAGER_NEW_FOLDER"},
        {ui->AddSubFolderButton, "FILE_MANAGER_NEW_SUB_FOLDER"}, {ui->RenameFolderButton, "FILE_MANAGER_RENAME_FOLDER"},
        {ui->DeleteFolderButton, "FILE_MANAGER_DELETE_FOLDER"},
    };
    for (const auto& entry : buttons) {
        entry.button->setToolTip(translateKey(entry.key));
        entry.button->setAccessibleName(translateKey(entry.key));
    }
    ui->btnFolderSwitch->setAccessibleName(translateKey("FILE_MANAGER_FOLDER_MANAGER"));
    ui->FolderTreeWidget->setAccessibleName(translateKey("FILE_MANAGER_FOLDER_MANAGER"));
}

// The item belongs to the caller until it is put into the tree. Its path is stored apart from its
// text, because the text is only the last part and changes under the user's edit.
QTreeWidgetItem* FolderManager::makeItem(const QString& path, const QString& text, bool defaultIcon) const
{
    auto* item = new QTreeWidgetItem;
    item->setIcon(0, QIcon(folderIconPath(defaultIcon)));
    item->setText(0, text);
    item->setData(0, kPathRole, path);
    return item;
}

bool FolderManager::isUnavailable(const QString& rootPath) const
{
    const QTreeWidgetItem* item = rootItem(rootPath);
    return item != nullptr && item->data(0, kUnavailableRole).toBool();
}

void FolderManager::placeRootItems()
{
    QTreeWidget* tree = ui->FolderTreeWidget;
    // Changes made by the code must not reach onItemChanged, which takes a change during an edit
    // for the user's new name.
    const QSignalBlocker blocker(tree);
    for (int index = 0; index < m_folderPathList.size(); ++index) {
        const QString& root = m_folderPathList.at(index);
        // A root that already has an item keeps it, with its children and its expanded state.
        if (rootItem(root) != nullptr)
            continue;
        // After the roots before it that have items.
        int position = 0;
        // Keeps the order of m_folderPathList: with roots A, B, C and items for A and C only, B
        // finds one item before it and goes in at position 1.
        for (int before = 0; before < index; ++before) {
            if (rootItem(m_folderPathList.at(before)) != nullptr)
                ++position;
        }
        tree->insertTopLevelItem(position, makeItem(root, itemText(root), false));
    }
}

// Starts a background listing of root and returns at once; the result arrives in onRootListed.
// With forgetsMissing, a root that turns out to be no folder also leaves the list and the table;
// without it, only its item goes.
void FolderManager::listRoot(const QString& root, bool forgetsMissing)
{
    // The newest number per root wins: if listings 4 and 5 of one root are both running, 4 finds 5
    // stored when it ends and changes nothing.
    const quint64 listing = ++m_lastListing;
    m_rootListings.insert(root, listing);
    ++m_listingsRunning;
    // Shared between the job and the end handler, so the tree lives as long as either of them
    // still needs it.
    auto tree = std::make_shared<userfiles::FolderTree>();
    RoomJob job = RoomJob::start(
        [root, tree](RoomCall& call) {
            // Links below a root are left out, so nothing in the tree leads outside it.
            *tree = userfiles::listFolderTree(root, kItemsPerRoot, userfiles::TreeLinks::LeftOut, call);
        },
        RoomJobKind::Read, QStringLiteral("the folder tree of %1").arg(root));
    whenRoomJobEnds(this, job, [this, root, listing, tree, forgetsMissing](RoomOutcome outcome) {
        onRootListed(root, listing, outcome, tree, forgetsMissing);
    });
}

void FolderManager::onRootListed(const QString& root, quint64 listing, RoomOutcome outcome,
                                 const std::shared_ptr<const userfiles::FolderTree>& tree, bool forgetsMissing)
{
    // An edit's item or a wait's item would go with the fill: the fill waits for their end.
    if (m_isEditing || m_isWaitingForDisk) {
        // The same result is handed in again, without asking the disk a second time. The listing
        // is not counted as ended until it gets past this point, so sigTreeListed waits as well.
        QTimer::singleShot(kListingRetryMs, this, [this, root, listing, outcome, tree, forgetsMissing] {
            onRootListed(root, listing, outcome, tree, forgetsMissing);
        });
        return;
    }
    // Counted down for outdated listings too; otherwise the count would not reach 0 and
    // sigTreeListed would not come.
    --m_listingsRunning;
    QTreeWidgetItem* item = rootItem(root);
    // The root may have been listed again, or removed, while the job ran.
    if (m_rootListings.value(root) == listing && item != nullptr) {
        if (outcome == RoomOutcome::Done && tree->isFolder) {
            fillItem(item, *tree);
        } else if (outcome == RoomOutcome::Done) {
            // No folder there (any more).
            delete item;
            if (forgetsMissing && m_folderPathList.removeAll(root) > 0)
                tablefolderpath::deleteFolderPath(root);
        } else if (outcome == RoomOutcome::Stalled) {
            qWarning().noquote() << "folder tree: the disk of" << root << "did not answer";
            // The children from an earlier listing stay, and the root stays in the list and the
            // table: a silent disk does not mean that the folder is gone.
            setUnavailable(item, true);
        }
    }
    if (m_listingsRunning == 0)
        emit sigTreeListed();
}

// Greys the root or gives it back its normal look. The state is kept in kUnavailableRole, which
// onItemClicked reads to decide whether to ask the disk again.
void FolderManager::setUnavailable(QTreeWidgetItem* item, bool isUnavailable)
{
    const QSignalBlocker blocker(ui->FolderTreeWidget);
    if (item->data(0, kUnavailableRole).toBool() == isUnavailable)
        return;
    item->setData(0, kUnavailableRole, isUnavailable);
    const QIcon folder(folderIconPath(false));
    if (isUnavailable) {
        item->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
        // The greyed icon is drawn as a pixmap, which needs a size; 16 by 16 stands in when the
        // view has none set.
        item->setIcon(0,
                      QIcon(folder.pixmap(ui->FolderTreeWidget->iconSize().isValid() ? ui->FolderTreeWidget->iconSize()
                                                                                     : QSize(16, 16),
                                          QIcon::Disabled)));
        item->setToolTip(0, translateKey("FILE_MANAGER_FOLDER_UNAVAILABLE"));
    } else {
        // An empty value takes the item's own colour away, so it follows the palette again.
        item->setData(0, Qt::ForegroundRole, QVariant());
        item->setIcon(0, folder);
        item->setToolTip(0, QString());
    }
}

// Replaces all children of a root item by the listed folders. Needs at least one entry in
// tree.folders, the first being the root itself, which is why made[0] is the existing item and the
// loop starts at 1.
void FolderManager::fillItem(QTreeWidgetItem* item, const userfiles::FolderTree& tree)
{
    QTreeWidget* view = ui->FolderTreeWidget;
    const QSignalBlocker blocker(view);
    // Read before the children are deleted, as the current item may be one of them.
    const QString current = itemPath(view->currentItem());
    const QString root = itemPath(item);
    qDeleteAll(item->takeChildren());
    setUnavailable(item, false);
    QVector<QTreeWidgetItem*> made(tree.folders.size(), nullptr);
    made[0] = item;
    for (int index = 1; index < tree.folders.size(); ++index) {
        const userfiles::FolderTreeEntry& entry = tree.folders.at(index);
        // Parents are given as indexes of earlier entries: in root, a (parent 0), b (parent 1), b
        // goes under a. An index that is negative or not yet made puts the folder straight under
        // the root.
        QTreeWidgetItem* parent = entry.parent >= 0 && entry.parent < index ? made.at(entry.parent) : item;
        made[index] = makeItem(entry.path, itemText(entry.path), false);
        parent->addChild(made[index]);
    }
    item->setExpanded(true);
    for (QTreeWidgetItem* child : qAsConst(made))
        child->setExpanded(true);
    // The chosen folder stays chosen when it is still there.
    if (!current.isEmpty() && folderdisk::isAtOrBelow(current, root)) {
        // The signals are still blocked, so restoring the choice does not list the pictures again.
        if (QTreeWidgetItem* again = findItem(root, current))
            view->setCurrentItem(again);
    }
}

// Searches level by level below one root item; null when the root has no item or the path is not
// under it.
QTreeWidgetItem* FolderManager::findItem(const QString& root, const QString& path) const
{
    // A folder may show under two roots (one imported inside another): the root says which item.
    QList<QTreeWidgetItem*> pending;
    if (QTreeWidgetItem* top = rootItem(root))
        pending << top;
    while (!pending.isEmpty()) {
        QTreeWidgetItem* item = pending.takeFirst();
        if (itemPath(item) == path)
            return item;
        for (int child = 0; child < item->childCount(); ++child)
            pending << item->child(child);
    }
    return nullptr;
}

void FolderManager::refreshFolderTree()
{
    // Roots no longer listed go; the others keep their items until their listings come.
    for (int index = ui->FolderTreeWidget->topLevelItemCount() - 1; index >= 0; --index) {
        QTreeWidgetItem* item = ui->FolderTreeWidget->topLevelItem(index);
        if (!m_folderPathList.contains(itemPath(item)))
            delete item;
    }
    placeRootItems();
    for (const QString& root : qAsConst(m_folderPathList))
        listRoot(root, false);
}

// Runs work on the disk while the user waits, and tells the user when the disk did not answer.
// Work should write its results into shared objects that it holds itself, and callers use them
// only after Done.
RoomOutcome FolderManager::waitForDisk(const QString& what, std::function<void(RoomCall&)> work)
{
    // Holds back the fills in onRootListed. The former value is put back, so a wait started inside
    // another one does not clear the flag too early.
    const bool wasWaiting = std::exchange(m_isWaitingForDisk, true);
    const RoomOutcome outcome = waitInRoom(this, std::move(work));
    m_isWaitingForDisk = wasWaiting;
    if (outcome == RoomOutcome::Stalled) {
        qWarning().noquote() << "folder tree: the disk of" << what << "did not answer";
        tellDidNotAnswer(this, QStringLiteral("FILE_MANAGER_FOLDER_STALLED"));
    }
    return outcome;
}

void FolderManager::importFolder(const QString& path)
{
    importRoot(path, false);
}

// Adds path as a new root, or selects it when it is one already. With onlyFolder, a path that is
// no folder leaves no trace; without it, the path is still recorded but gets no item and is not
// selected.
void FolderManager::importRoot(const QString& path, bool onlyFolder)
{
    if (path.isEmpty())
        return;
    // A folder imported again is shown again.
    if (m_folderPathList.contains(path)) {
        selectFolder(rootItem(path));
        return;
    }
    if (m_folderPathList.size() > kImportedRootLimit)
        return;
    // The user waits for the folder: its tree comes with the busy box, and Cancel imports nothing.
    auto tree = std::make_shared<userfiles::FolderTree>();
    const RoomOutcome outcome = waitForDisk(path, [path, tree](RoomCall& call) {
        *tree = userfiles::listFolderTree(path, kItemsPerRoot, userfiles::TreeLinks::LeftOut, call);
    });
    if (outcome != RoomOutcome::Done || (onlyFolder && !tree->isFolder))
        return;
    // Asked again because the list may have changed during the wait, for example through a second
    // import of the same folder.
    if (m_folderPathList.contains(path)) {
        selectFolder(rootItem(path));
        return;
    }
    if (m_folderPathList.size() > kImportedRootLimit)
        return;
    m_folderPathList << path;
    tablefolderpath::addFolderPath(path);
    if (!tree->isFolder)
        return;
    // Reached only with a real folder, and the flag is stored first, so sigFirstSetup is sent for
    // the first successful import and not for later ones.
    if (ConfigInfo::instance().getFirstSetup() == 0) {
        ConfigInfo::instance().setFirstSetup(1);
        emit sigFirstSetup();
    }
    // Listed just now: a listing of the same root still on its way is older.
    m_rootListings.insert(path, ++m_lastListing);
    QTreeWidgetItem* item = makeItem(path, itemText(path), false);
    {
        const QSignalBlocker blocker(ui->FolderTreeWidget);
        ui->FolderTreeWidget->addTopLevelItem(item);
    }
    fillItem(item, *tree);
    // The user sees what came in: the new root becomes the chosen folder and its pictures list.
    selectFolder(item);
}

QTreeWidgetItem* FolderManager::rootItem(const QString& path) const
{
    for (int index = 0; index < ui->FolderTreeWidget->topLevelItemCount(); ++index) {
        QTreeWidgetItem* item = ui->FolderTreeWidget->topLevelItem(index);
        if (itemPath(item) == path)
            return item;
    }
    return nullptr;
}

// Makes the item current and then calls the click handler itself, because setCurrentItem does not
// emit itemClicked. A null item, from a root that has none, is ignored.
void FolderManager::selectFolder(QTreeWidgetItem* item)
{
    if (!item)
        return;
    ui->FolderTreeWidget->setCurrentItem(item);
    onItemClicked(item, 0);
}

void FolderManager::onInputDirButtonClicked()
{
    const QString folder = FileDialogs::getExistingDirectory(this, translateKey("PUBLIC_MODULE_APP_OPEN"), QString());
    if (!folder.isEmpty())
        importFolder(folder);
}

// Both roads must be set, so that no address is asked for that nothing could use. The import gets
// the chosen folder as its target, or an empty path when none is chosen; an empty result means
// there is nothing to show.
void FolderManager::onSpaceInputButtonClicked()
{
    if (!m_roads.chooseConnection || !m_roads.runFtpImport)
        return;
    const std::optional<QString> address = m_roads.chooseConnection(this);
    if (!address)
        return;
    QTreeWidgetItem* currentItem = ui->FolderTreeWidget->currentItem();
    const QString current = itemPath(currentItem);
    const QString downloaded = m_roads.runFtpImport(*address, current, this);
    if (downloaded.isEmpty())
        return;
    // Into the chosen folder, whose list then shows what came; else into a new root.
    if (current.isEmpty())
        importFolder(downloaded);
    else
        selectFolder(currentItem);
}

void FolderManager::onCloudImport()
{
    const CurrentUserInfo user = UserManagement::instance()->getUserInfo();
    // Without a login the import ends here after asking for one; the user starts it again once
    // logged in.
    if (!user.loggedIn || user.token.isEmpty()) {
        emit UserManagement::instance()->sigShowLoginDialog();
        return;
    }
    if (!m_roads.runCloudImport)
        return;
    QTreeWidgetItem* currentItem = ui->FolderTreeWidget->currentItem();
    const QString current = itemPath(currentItem);
    const QString downloaded = m_roads.runCloudImport(user.token.toStdString(), current, this);
    if (downloaded.isEmpty())
        return;
    if (current.isEmpty())
        importFolder(downloaded);
    else
        selectFolder(currentItem);
}

void FolderManager::onUpdateDeleteFileLinkLocal(bool isLinked)
{
    m_isDeleteFileLinkLocal = isLinked;
}

void FolderManager::onTaskButtonClicked()
{
    if (!m_roads.chooseConnection || !m_roads.runLedger)
        return;
    const std::optional<QString> address = m_roads.chooseConnection(this);
    if (address)
        m_roads.runLedger(*address, this);
}

void FolderManager::onItemClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // A root whose disk did not answer is asked again.
    QTreeWidgetItem* root = rootItem(rootOf(item));
    // The click goes on without waiting for the new listing. With false, a root that is found
    // missing now stays in the list and the table.
    if (root != nullptr && root->data(0, kUnavailableRole).toBool())
        listRoot(itemPath(root), false);
    // Cleared first, so the details of the old picture are gone before the new folder's pictures
    // are listed.
    emit sigClearImageInfo();
    emit sigItemClicked(itemPath(item), itemTableName(item));
}

void FolderManager::onFolderSwitchClicked()
{
    emit sigFolderHideButtonClicked();
}

// Opens the in-place editor on the item. The caller sets m_editFolderPath and m_editIsNewRoot
// beforehand, since the end of the edit relies on both.
void FolderManager::startEdit(QTreeWidgetItem* item)
{
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    ui->FolderTreeWidget->setCurrentItem(item);
    ui->FolderTreeWidget->editItem(item, 0);
    // Set last: changing the flags above can itself emit itemChanged, which onItemChanged would
    // otherwise take for a finished rename.
    m_isEditing = true;
}

// Makes a folder with a free default name below the data folder, shows it as a new root and lets
// the user rename it at once. The folder exists on disk before the edit starts, so cancelling the
// edit keeps it under the default name.
void FolderManager::onAddFolderButtonClicked()
{
    const QString dataFolder = getAppDataPath();
    if (dataFolder.isEmpty())
        return;
    const QString base = dataFolder + QStringLiteral("/folder");
    if (!createDirPath(base))
        return;
    m_isEditing = false;
    auto name = std::make_shared<QString>();
    const QString baseName = translateKey("FILE_MANAGER_NEW_FOLDER");
    if (waitForDisk(base, [base, baseName,
                           name](RoomCall& call) { *name = folderdisk::createNewFolder(base, baseName, call); }) !=
            RoomOutcome::Done ||
        name->isEmpty())
        return;
    m_editFolderPath = folderdisk::joinPath(base, *name);
    QTreeWidgetItem* item = makeItem(m_editFolderPath, *name, false);
    {
        const QSignalBlocker blocker(ui->FolderTreeWidget);
        ui->FolderTreeWidget->addTopLevelItem(item);
    }
    // Only the list gets the path now. The table row is written when the edit ends: by replaceRoot
    // after a rename, otherwise by storeRoot.
    m_folderPathList << m_editFolderPath;
    m_editIsNewRoot = true;
    startEdit(item);
}

void FolderManager::onAddSubFolderButtonClicked()
{
    QTreeWidgetItem* current = ui->FolderTreeWidget->currentItem();
    if (!current) {
        showWarning(QStringLiteral("FOLDER_MANAGER_TIPS"));
        return;
    }
    m_isEditing = false;
    const QString parentPath = itemPath(current);
    // Kept along with the path, because the same folder can show under two roots and the new item
    // belongs under the one chosen.
    const QString root = rootOf(current);
    auto name = std::make_shared<QString>();
    const QString baseName = translateKey("FILE_MANAGER_NEW_FOLDER");
    if (waitForDisk(parentPath,
                    [parentPath, baseName, name](RoomCall& call) {
                        *name = folderdisk::createNewFolder(parentPath, baseName, call);
                    }) != RoomOutcome::Done ||
        name->isEmpty())
        return;
    // Found again by its path: the wait may have outlived the item.
    QTreeWidgetItem* parent = findItem(root, parentPath);
    if (parent == nullptr)
        return;
    m_editFolderPath = folderdisk::joinPath(parentPath, *name);
    QTreeWidgetItem* item = makeItem(m_editFolderPath, *name, true);
    {
        // Only the insertion and the expanding are muted; the edit that follows needs the signals
        // again.
        const QSignalBlocker blocker(ui->FolderTreeWidget);
        parent->addChild(item);
        parent->setExpanded(true);
    }
    m_editIsNewRoot = false;
    startEdit(item);
}

void FolderManager::onRenameFolderButtonClicked()
{
    QTreeWidgetItem* current = ui->FolderTreeWidget->currentItem();
    if (!current) {
        showWarning(QStringLiteral("FOLDER_MANAGER_TIPS"));
        return;
    }
    m_isEditing = false;
    m_editFolderPath = itemPath(current);
    m_editIsNewRoot = false;
    startEdit(current);
}

void FolderManager::storeRoot(const QString& path)
{
    // A root removed in the meantime is not written back.
    if (!m_folderPathList.contains(path))
        return;
    // Deleting first leaves one row for the path even if it was stored before.
    tablefolderpath::deleteFolderPath(path);
    tablefolderpath::addFolderPath(path);
}

// Keeps the root's place in the list, so its item keeps its position in the tree. Does nothing
// when oldPath is a folder below a root.
void FolderManager::replaceRoot(const QString& oldPath, const QString& newPath)
{
    const int index = m_folderPathList.indexOf(oldPath);
    if (index < 0)
        return;
    m_folderPathList[index] = newPath;
    tablefolderpath::deleteFolderPath(oldPath);
    tablefolderpath::addFolderPath(newPath);
}

void FolderManager::onEditorClosed()
{
    // After a changed name onItemChanged has run already and cleared the flag, so what remains
    // here is an edit that left the name as it was.
    if (!m_isEditing)
        return;
    m_isEditing = false;
    if (m_editIsNewRoot)
        storeRoot(m_editFolderPath);
    m_editIsNewRoot = false;
}

namespace foldermanager {

enum class RenameResult { Renamed, Taken, Failed };

} // namespace foldermanager

// Finishes an edit whose text changed: checks the name, renames the folder on disk, then moves the
// pictures, the root list and the items to the new path. When the rename does not happen, revert
// puts the old name back.
void FolderManager::onItemChanged(QTreeWidgetItem* item, int)
{
    if (!m_isEditing || !item)
        return;
    // Cleared before anything else, so the closing of the editor that follows does not end the
    // same edit twice.
    m_isEditing = false;
    const bool isNewRoot = m_editIsNewRoot;
    m_editIsNewRoot = false;
    // Copied from the members, as another edit may overwrite them while this one waits for the
    // disk.
    const QString oldPath = m_editFolderPath;
    const QString root = rootOf(item);
    const QString newName = item->text(0);
    // The new name replaces the last part only: "/p/old" edited to "new" becomes "/p/new".
    const QString newPath = folderdisk::joinPath(folderdisk::parentPath(oldPath), newName);

    // The item is found again by its path: a wait for the disk may have outlived it.
    const auto revert = [this, root, oldPath, isNewRoot]() {
        const QSignalBlocker blocker(ui->FolderTreeWidget);
        if (QTreeWidgetItem* edited = findItem(root, oldPath))
            edited->setText(0, itemText(oldPath));
        if (isNewRoot)
            storeRoot(oldPath);
    };
    // An empty name (it names the parent) or one that is not a single folder name.
    if (newPath == oldPath || !folderdisk::isValidFolderName(newName))
        return revert();
    auto result = std::make_shared<RenameResult>(RenameResult::Failed);
    const RoomOutcome outcome = waitForDisk(oldPath, [oldPath, newPath, result](RoomCall& call) {
        // Looked up first so that a name in use is not renamed onto. A link counts as taken even
        // when its target does not exist.
        const userfiles::FileFacts taken = userfiles::factsOf(newPath, call);
        if (taken.exists || taken.isSymLink)
            *result = RenameResult::Taken;
        else if (userfiles::renamePath(oldPath, newPath, call))
            *result = RenameResult::Renamed;
    });
    // A taken name goes back without a message, and for a stalled disk waitForDisk has already
    // told the user. Only a failed rename warns below.
    if (outcome != RoomOutcome::Done || *result == RenameResult::Taken)
        return revert();
    if (*result == RenameResult::Failed) {
        // Before the warning, so the old name is in the tree again while the box is open.
        revert();
        showWarning(QStringLiteral("FOLDER_MANAGER_RENAME_FAIL"));
        return;
    }

    // The pictures follow their files and keep what they read of them: a reopen reads no disk.
    for (InfraredImage* image : ImageManagement::instance()->getImageMap()) {
        const QString path = image->getFilePath();
        if (folderdisk::isAtOrBelow(path, oldPath))
            image->followRenamedFile(folderdisk::replaceLeadingFolder(path, oldPath, newPath));
    }
    replaceRoot(oldPath, newPath);
    // The items follow at once, so a click before the tree's new listing reaches the moved folders.
    {
        const QSignalBlocker blocker(ui->FolderTreeWidget);
        for (QTreeWidgetItemIterator it(ui->FolderTreeWidget); *it; ++it) {
            const QString path = itemPath(*it);
            // Takes in the folder and everything below it, under whichever root it shows: with
            // "/p/old" renamed to "/p/new", "/p/old/x" becomes "/p/new/x" and "/p/older" stays.
            if (folderdisk::isAtOrBelow(path, oldPath)) {
                const QString moved = folderdisk::replaceLeadingFolder(path, oldPath, newPath);
                (*it)->setData(0, kPathRole, moved);
                (*it)->setText(0, itemText(moved));
            }
        }
    }
    refreshFolderTree();
}

void FolderManager::onDeleteFolderButtonClicked()
{
    if (!ui->FolderTreeWidget->currentItem()) {
        showWarning(QStringLiteral("FOLDER_MANAGER_TIPS"));
        return;
    }
    // Without the link to the disk only the tree and the loaded pictures change, so no
    // confirmation is asked.
    if (!m_isDeleteFileLinkLocal) {
        deleteCurrentFolder();
        return;
    }
    auto* box = new CustomTipsBox(this);
    box->setTitle(QString::fromLatin1(kMessageTitle));
    box->setText(QStringLiteral("FOLDER_MANAGER_DELETE_TIPS"));
    // Runs while exec() is still open, and only on confirmation.
    connect(box, &CustomTipsBox::sglSelectConfirm, this, &FolderManager::deleteCurrentFolder);
    box->exec();
    box->deleteLater();
    // Done after a refusal, a failure or a cancel as well, so the tree shows what is really on
    // disk after a removal that stopped part way.
    refreshFolderTree();
}

// Removes the chosen folder from the program and, when deletion is linked to the disk, from the
// disk first. Without the link a subfolder stays on disk and shows again at the next listing of
// its root.
void FolderManager::deleteCurrentFolder()
{
    QTreeWidgetItem* current = ui->FolderTreeWidget->currentItem();
    if (!current)
        return;
    const QString path = itemPath(current);
    const QString root = rootOf(current);
    if (m_isDeleteFileLinkLocal) {
        auto outcome = std::make_shared<folderdisk::RemoveOutcome>(folderdisk::RemoveOutcome::Failed);
        const RoomOutcome waited = waitForDisk(
            path, [path, root, outcome](RoomCall& call) { *outcome = folderdisk::removeFolder(path, root, call); });
        // With no answer, or after a cancel, the pictures, the list and the item stay as they are.
        if (waited != RoomOutcome::Done)
            return;
        // Missing is treated like Removed: the folder is gone either way, and its item and
        // pictures should go too.
        if (*outcome == folderdisk::RemoveOutcome::Refused || *outcome == folderdisk::RemoveOutcome::Failed) {
            auto* box = new CustomWarningBox(this);
            box->setTitle(QString::fromLatin1(kMessageTitle));
            box->setText(translateKey("FILE_MANAGER_DELETE_FAIL") + QLatin1Char('\n') + QDir::toNativeSeparators(path));
            box->exec();
            box->deleteLater();
            return;
        }
    }
    ImageManagement::instance()->removeImagesUnderPath(path);
    // Found again by its path: the wait may have outlived the item.
    QTreeWidgetItem* item = findItem(root, path);
    if (path == root) {
        const int index = m_folderPathList.indexOf(path);
        if (index >= 0) {
            tablefolderpath::deleteFolderPath(path);
            m_folderPathList.removeAt(index);
            // A listing of this root still running then finds no matching number and is ignored
            // when it ends.
            m_rootListings.remove(path);
        }
    }
    // May be null when the item went during the wait; deleting null does nothing.
    delete item;
    emit sigClearFileInfo();
    emit sigClearImageInfo();
}

void FolderManager::onOpenFolderButtonClicked()
{
    QTreeWidgetItem* current = ui->FolderTreeWidget->currentItem();
    if (!current) {
        showWarning(QStringLiteral("FOLDER_MANAGER_TIPS"));
        return;
    }
    const QString path = itemPath(current);
    auto isFolder = std::make_shared<bool>(false);
    // The folder may have gone since it was listed; it is opened only if the disk still reports a
    // folder there.
    if (waitForDisk(path, [path, isFolder](RoomCall& call) { *isFolder = userfiles::factsOf(path, call).isFolder; }) ==
            RoomOutcome::Done &&
        *isFolder)
        UrlOpener::openUrl(QUrl::fromLocalFile(path));
}

// Modal: returns when the user has closed the box, so callers finish their own changes before
// calling it.
void FolderManager::showWarning(const QString& text)
{
    auto* box = new CustomWarningBox(this);
    box->setTitle(QString::fromLatin1(kMessageTitle));
    box->setText(text);
    box->exec();
    box->deleteLater();
}

void FolderManager::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag is accepted here, whatever it holds; dropEvent decides what can be used.
    event->acceptProposedAction();
}

void FolderManager::dropEvent(QDropEvent* event)
{
    // Only the first dropped entry is imported. One that is not a local file gives an empty path
    // and is ignored.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    // Only a folder: whether it is one is the room's answer.
    const QString path = urls.first().toLocalFile();
    if (!path.isEmpty())
        importRoot(path, true);
}
