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
#include "UI/Common/SelectConnectType.h"
#include "UI/Common/UrlOpener.h"
#include "UI/FileManage/FolderDiskOps.h"
#include "ui_FolderManager.h"

#include <QAbstractItemDelegate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace foldermanager {

const char kMessageTitle[] = "PUBLIC_MODULE_MESSAGE_TIPS";
// The item's folder, its full path.
const int kPathRole = Qt::UserRole;
const int kEditionWithOwnPictures = 8;

QString folderIconPath(bool defaultIcon)
{
    if (!defaultIcon && ConfigInfo::getVersionType() == kEditionWithOwnPictures)
        return QStringLiteral(":/image_Tavrik/manager/file.png");
    return QStringLiteral(":/image/manager/file.png");
}

// The last "/"-part of path; for a path ending in "/" (a drive or the filesystem root) the first.
QString itemText(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (!parts.last().isEmpty())
        return parts.last();
    return parts.first().isEmpty() ? path : parts.first();
}

} // namespace foldermanager

using namespace foldermanager;

namespace foldermanager {

FolderImportRoads& registeredRoads()
{
    static FolderImportRoads roads;
    return roads;
}

} // namespace foldermanager

FolderImportRoads FolderImportRoads::defaults()
{
    FolderImportRoads roads = foldermanager::registeredRoads();
    if (!roads.chooseConnection)
        roads.chooseConnection = &SelectConnectType::chooseAddress;
    return roads;
}

void FolderImportRoads::setDefaults(FolderImportRoads roads)
{
    foldermanager::registeredRoads() = std::move(roads);
}

FolderManager::FolderManager(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::FolderManager>()), m_roads(FolderImportRoads::defaults())
{
    ui->setupUi(this);
    setAcceptDrops(true);

    for (const FolderPathData& row : tablefolderpath::getFolderPathList()) {
        if (QFileInfo(row.folder_path).isDir()) {
            if (!m_folderPathList.contains(row.folder_path))
                m_folderPathList << row.folder_path;
        } else {
            tablefolderpath::deleteFolderPath(row.folder_path);
        }
    }
    refreshFolderTree();

    QTreeWidget* tree = ui->FolderTreeWidget;
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);

    m_isDeleteFileLinkLocal =
        TableCommonSetting::getSettingData(QStringLiteral("file_delete_link")).setting_value.toBool();

    retranslate();
    connect(tree, &QTreeWidget::itemClicked, this, &FolderManager::onItemClicked);
    connect(tree, &QTreeWidget::itemChanged, this, &FolderManager::onItemChanged);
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
    return item ? item->data(0, kPathRole).toString() : QString();
}

QString FolderManager::itemTableName(const QTreeWidgetItem* item)
{
    QString name;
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

QTreeWidgetItem* FolderManager::makeItem(const QString& path, const QString& text, bool defaultIcon) const
{
    auto* item = new QTreeWidgetItem;
    item->setIcon(0, QIcon(folderIconPath(defaultIcon)));
    item->setText(0, text);
    item->setData(0, kPathRole, path);
    return item;
}

QTreeWidgetItem* FolderManager::addFolderItems(const QString& path, QTreeWidgetItem* parent)
{
    if (m_folderItemCount >= kItemsPerRoot)
        return nullptr;
    // The item's signals would reach onItemChanged; it acts only while an edit is open.
    QTreeWidgetItem* item = makeItem(path, itemText(path), false);
    if (parent)
        parent->addChild(item);
    else
        ui->FolderTreeWidget->addTopLevelItem(item);
    ++m_folderItemCount;

    // Links are left out, so nothing below a root leads outside it.
    const QStringList children =
        QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) {
        if (m_folderItemCount >= kItemsPerRoot)
            break;
        addFolderItems(folderdisk::joinPath(path, child), item);
    }
    return item;
}

void FolderManager::refreshFolderTree()
{
    const bool wasEditing = m_isEditing;
    m_isEditing = false;
    ui->FolderTreeWidget->clear();
    for (const QString& root : qAsConst(m_folderPathList)) {
        if (!QFileInfo(root).isDir())
            continue;
        m_folderItemCount = 0;
        addFolderItems(root, nullptr);
    }
    ui->FolderTreeWidget->expandAll();
    m_isEditing = wasEditing;
}

void FolderManager::importFolder(const QString& path)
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
    m_folderPathList << path;
    tablefolderpath::addFolderPath(path);
    if (!QFileInfo(path).isDir())
        return;
    if (ConfigInfo::instance().getFirstSetup() == 0) {
        ConfigInfo::instance().setFirstSetup(1);
        emit sigFirstSetup();
    }
    m_folderItemCount = 0;
    QTreeWidgetItem* item = addFolderItems(path, nullptr);
    ui->FolderTreeWidget->expandAll();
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
    emit sigClearImageInfo();
    emit sigItemClicked(itemPath(item), itemTableName(item));
}

void FolderManager::onFolderSwitchClicked()
{
    emit sigFolderHideButtonClicked();
}

void FolderManager::startEdit(QTreeWidgetItem* item)
{
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    ui->FolderTreeWidget->setCurrentItem(item);
    ui->FolderTreeWidget->editItem(item, 0);
    m_isEditing = true;
}

void FolderManager::onAddFolderButtonClicked()
{
    const QString dataFolder = getAppDataPath();
    if (dataFolder.isEmpty())
        return;
    const QString base = dataFolder + QStringLiteral("/folder");
    if (!createDirPath(base))
        return;
    m_isEditing = false;
    const QString name = folderdisk::createNewFolder(base, translateKey("FILE_MANAGER_NEW_FOLDER"));
    if (name.isEmpty())
        return;
    m_editFolderPath = folderdisk::joinPath(base, name);
    QTreeWidgetItem* item = makeItem(m_editFolderPath, name, false);
    ui->FolderTreeWidget->addTopLevelItem(item);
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
    const QString name = folderdisk::createNewFolder(parentPath, translateKey("FILE_MANAGER_NEW_FOLDER"));
    if (name.isEmpty())
        return;
    m_editFolderPath = folderdisk::joinPath(parentPath, name);
    QTreeWidgetItem* item = makeItem(m_editFolderPath, name, true);
    current->addChild(item);
    current->setExpanded(true);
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
    if (!m_folderPathList.contains(path))
        return;
    tablefolderpath::deleteFolderPath(path);
    tablefolderpath::addFolderPath(path);
}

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
    if (!m_isEditing)
        return;
    m_isEditing = false;
    if (m_editIsNewRoot)
        storeRoot(m_editFolderPath);
    m_editIsNewRoot = false;
}

void FolderManager::onItemChanged(QTreeWidgetItem* item, int)
{
    if (!m_isEditing || !item)
        return;
    m_isEditing = false;
    const bool isNewRoot = m_editIsNewRoot;
    m_editIsNewRoot = false;
    const QString oldPath = m_editFolderPath;
    const QString newName = item->text(0);
    const QString newPath = folderdisk::joinPath(folderdisk::parentPath(oldPath), newName);

    const auto revert = [&]() {
        const QSignalBlocker blocker(ui->FolderTreeWidget);
        item->setText(0, itemText(oldPath));
        if (isNewRoot)
            storeRoot(oldPath);
    };
    if (newPath == oldPath)
        return revert();
    // A taken name, an empty one (it names the parent) or one that is not a single folder name.
    if (!folderdisk::isValidFolderName(newName) || QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink())
        return revert();
    if (!QDir().rename(oldPath, newPath)) {
        revert();
        showWarning(QStringLiteral("FOLDER_MANAGER_RENAME_FAIL"));
        return;
    }

    for (InfraredImage* image : ImageManagement::instance()->getImageMap()) {
        const QString path = image->getFilePath();
        if (folderdisk::isAtOrBelow(path, oldPath))
            image->setFilePath(folderdisk::replaceLeadingFolder(path, oldPath, newPath));
    }
    replaceRoot(oldPath, newPath);
    // The item being edited goes with the rebuild, so the rebuild waits until its edit has ended.
    QMetaObject::invokeMethod(this, &FolderManager::refreshFolderTree, Qt::QueuedConnection);
}

void FolderManager::onDeleteFolderButtonClicked()
{
    if (!ui->FolderTreeWidget->currentItem()) {
        showWarning(QStringLiteral("FOLDER_MANAGER_TIPS"));
        return;
    }
    if (!m_isDeleteFileLinkLocal) {
        deleteCurrentFolder();
        return;
    }
    auto* box = new CustomTipsBox(this);
    box->setTitle(QString::fromLatin1(kMessageTitle));
    box->setText(QStringLiteral("FOLDER_MANAGER_DELETE_TIPS"));
    connect(box, &CustomTipsBox::sglSelectConfirm, this, &FolderManager::deleteCurrentFolder);
    box->exec();
    box->deleteLater();
    refreshFolderTree();
}

void FolderManager::deleteCurrentFolder()
{
    QTreeWidgetItem* current = ui->FolderTreeWidget->currentItem();
    if (!current)
        return;
    const QString path = itemPath(current);
    const QString root = rootOf(current);
    if (m_isDeleteFileLinkLocal) {
        const folderdisk::RemoveOutcome outcome = folderdisk::removeFolder(path, root);
        if (outcome == folderdisk::RemoveOutcome::Refused || outcome == folderdisk::RemoveOutcome::Failed) {
            auto* box = new CustomWarningBox(this);
            box->setTitle(QString::fromLatin1(kMessageTitle));
            box->setText(translateKey("FILE_MANAGER_DELETE_FAIL") + QLatin1Char('\n') + QDir::toNativeSeparators(path));
            box->exec();
            box->deleteLater();
            return;
        }
    }
    ImageManagement::instance()->removeImagesUnderPath(path);
    if (current->parent()) {
        delete current;
    } else {
        const int index = m_folderPathList.indexOf(path);
        if (index >= 0) {
            tablefolderpath::deleteFolderPath(path);
            m_folderPathList.removeAt(index);
        }
        delete current;
    }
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
    if (QFileInfo(path).isDir())
        UrlOpener::openUrl(QUrl::fromLocalFile(path));
}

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
    event->acceptProposedAction();
}

void FolderManager::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    const QString path = urls.first().toLocalFile();
    if (!path.isEmpty() && QFileInfo(path).isDir())
        importFolder(path);
}
