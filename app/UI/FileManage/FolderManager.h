#pragma once

#include "Common/UserFiles/FolderTreeListing.h"
#include "Common/UserFiles/RoomJob.h"

#include <QHash>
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
// beyond the chosen folder.
//
// The disk is asked only in the room of users' files (Common/UserFiles/): the roots show at once,
// and each fills with its sub-folders when its listing comes, without a box; a root whose disk does
// not answer shows greyed with a tooltip saying so, and a click on it asks again. What the user
// asked for and waits on (an import, a new folder, a rename, a delete, opening a folder) waits with
// the busy box and its Cancel. GUI thread only.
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
    // Some root's listing has not come yet.
    bool isListing() const { return m_listingsRunning > 0; }
    // The root's disk did not answer its last listing.
    bool isUnavailable(const QString& rootPath) const;

    // Takes a folder in as a new root (folder picker, drop, and the imports without a chosen folder)
    // and makes it the chosen folder, whose pictures the list then shows; a folder that is a root
    // already is chosen again.
    void importFolder(const QString& path);

signals:
    // Every root's listing has come (or its disk did not answer).
    void sigTreeListed();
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
    // Takes path in as a root: only a folder (a drop) or as the imports do (a missing one stored).
    void importRoot(const QString& path, bool onlyFolder);
    // Lists root's folders in the room and fills its item when they come; forgetsMissing: a root that
    // is no folder leaves the list and the table (at start), else its item alone goes.
    void listRoot(const QString& root, bool forgetsMissing);
    void onRootListed(const QString& root, quint64 listing, RoomOutcome outcome,
                      const std::shared_ptr<const userfiles::FolderTree>& tree, bool forgetsMissing);
    // Replaces item's sub-folders with those of tree (its root first).
    void fillItem(QTreeWidgetItem* item, const userfiles::FolderTree& tree);
    void setUnavailable(QTreeWidgetItem* item, bool isUnavailable);
    // The item of path in the subtree of the root folder root; nullptr when there is none.
    QTreeWidgetItem* findItem(const QString& root, const QString& path) const;
    QTreeWidgetItem* rootItem(const QString& path) const;
    // A pending root item for each root without one, in the roots' order.
    void placeRootItems();
    // Makes item the current folder and lists its pictures, as a click on it does.
    void selectFolder(QTreeWidgetItem* item);
    // Lists every root again; the items stay until their listings come.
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
    // Waits for work on the folder what in the room with the busy box; while it waits no listing
    // changes the tree.
    RoomOutcome waitForDisk(const QString& what, std::function<void(RoomCall&)> work);
    // The root folder an item belongs to (its top-level ancestor's path).
    static QString rootOf(const QTreeWidgetItem* item);

    std::unique_ptr<Ui::FolderManager> ui;
    QStringList m_folderPathList;
    bool m_isEditing = false;
    QString m_editFolderPath;
    // The edit names a root just made by the add button, not yet stored.
    bool m_editIsNewRoot = false;
    bool m_isDeleteFileLinkLocal = false;
    // A wait for the disk runs (waitForDisk): listings that come meanwhile wait for its end.
    bool m_isWaitingForDisk = false;
    // The newest listing of each root; an older one that comes later is dropped.
    QHash<QString, quint64> m_rootListings;
    quint64 m_lastListing = 0;
    int m_listingsRunning = 0;
    FolderImportRoads m_roads;
};
