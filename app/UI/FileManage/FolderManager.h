#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class FolderManager;
}

// The dialogs through which folders reach the tree from outside, so that tests can stand in for
// them: the camera connection choice (the confirmed address, or nothing), the camera FTP import and
// the cloud import (each run with the folder handed in, which may be empty, and giving back the
// folder it downloaded into), and the task ledger. The import dialogs and the ledger belong to other
// pages: the shell hands them in once (setDefaults), so that no page includes another.
struct FolderImportRoads {
    std::function<std::optional<QString>(QWidget* parent)> chooseConnection;
    std::function<QString(const QString& address, const QString& folder, QWidget* parent)> runFtpImport;
    std::function<QString(const std::string& token, const QString& folder, QWidget* parent)> runCloudImport;
    std::function<void(const QString& address, QWidget* parent)> runLedger;

    // The program's dialogs as the shell set them; the camera connection choice alone until then, and
    // a road not set does nothing.
    static FolderImportRoads defaults();
    static void setDefaults(FolderImportRoads roads);
};

// The file manager's tree of image folders: the roots the user imported or made (stored in the
// FolderPath table) with their sub-folders as found on disk, and the folder buttons under it. Every
// item carries the full path of its folder, and every operation works on that path, so a root whose
// folder is missing cannot shift the others. Renames and deletes are checked on disk and never reach
// beyond the chosen folder. GUI thread only.
class FolderManager : public QWidget {
    Q_OBJECT

public:
    // Roots taken in by imports beyond this count are ignored (the add button is exempt).
    static constexpr int kImportedRootLimit = 20;
    // Items one root's subtree shows at most: the root and 100 below it.
    static constexpr int kItemsPerRoot = 101;

    explicit FolderManager(QWidget* parent = nullptr);
    ~FolderManager() override;

    void setImportRoads(FolderImportRoads roads);

    QTreeWidget* tree() const;
    // The root folders, in tree order.
    QStringList rootPaths() const { return m_folderPathList; }
    // The folder of an item and its name path ("Photos/2023/Site A").
    static QString itemPath(const QTreeWidgetItem* item);
    static QString itemTableName(const QTreeWidgetItem* item);
    bool isEditing() const { return m_isEditing; }

    // Takes a folder in as a new root (folder picker, drop, and the imports without a chosen folder)
    // and makes it the chosen folder, whose pictures the list then shows; a folder that is a root
    // already is chosen again.
    void importFolder(const QString& path);

signals:
    void sigItemClicked(QString path, QString tableName);
    void sigClearImageInfo();
    void sigClearFileInfo();
    void sigFolderHideButtonClicked();
    void sigFirstSetup();

public slots:
    void onInputDirButtonClicked();
    void onSpaceInputButtonClicked();
    void onCloudImport();
    void onUpdateDeleteFileLinkLocal(bool isLinked);
    void onTaskButtonClicked();
    void onItemClicked(QTreeWidgetItem* item, int column);
    void onFolderSwitchClicked();
    void onAddFolderButtonClicked();
    void onAddSubFolderButtonClicked();
    void onRenameFolderButtonClicked();
    void onDeleteFolderButtonClicked();
    void onOpenFolderButtonClicked();
    void onItemChanged(QTreeWidgetItem* item, int column);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The item made for path (nullptr past the item limit), with its sub-folders below it.
    QTreeWidgetItem* addFolderItems(const QString& path, QTreeWidgetItem* parent);
    QTreeWidgetItem* rootItem(const QString& path) const;
    // Makes item the current folder and lists its pictures, as a click on it does.
    void selectFolder(QTreeWidgetItem* item);
    void refreshFolderTree();
    void deleteCurrentFolder();
    void retranslate();
    QTreeWidgetItem* makeItem(const QString& path, const QString& text, bool defaultIcon) const;
    void startEdit(QTreeWidgetItem* item);
    // The end of a name edit that changed nothing: a new root is stored under its name.
    void onEditorClosed();
    void storeRoot(const QString& path);
    void replaceRoot(const QString& oldPath, const QString& newPath);
    void showWarning(const QString& text);
    // The root folder an item belongs to (its top-level ancestor's path).
    static QString rootOf(const QTreeWidgetItem* item);

    std::unique_ptr<Ui::FolderManager> ui;
    QStringList m_folderPathList;
    bool m_isEditing = false;
    QString m_editFolderPath;
    // The edit names a root just made by the add button, not yet stored.
    bool m_editIsNewRoot = false;
    bool m_isDeleteFileLinkLocal = false;
    int m_folderItemCount = 0;
    FolderImportRoads m_roads;
};
