#pragma once

#include "Database/TableTask.h"
#include "UI/Account/LedgerAlbumTree.h"
#include "UI/Account/LedgerTaskUpload.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CustomLoadBox;
class CustomTipsBox;
class CustomWarningBox;
class QListWidgetItem;
class QTreeWidgetItem;

namespace Ui {
class LedgerDlg;
}

// The ledger of inspection tasks for the camera: lists the stored tasks (Task table), creates,
// modifies and deletes them, lets the user pick a task's albums from the managed image folders
// (FolderPath table) and uploads the checked tasks to the camera at the address it was given. Every
// row of the task list carries its task's Id, and every write is all or nothing: a task being
// edited is never lost to a failed write. Texts are set once, when the dialog is built. The caller
// runs it with exec() and destroys it afterwards; closing stores nothing. GUI thread only.
class LedgerDlg : public QDialog {
    Q_OBJECT

public:
    // What the edit page holds: nothing (the start page shows), a new task, a stored task.
    enum EditMode { NoTask = 0, NewTask = 1, ModifyTask = 2 };

    explicit LedgerDlg(QString ip, QWidget* parent = nullptr);
    ~LedgerDlg() override;

    int editMode() const { return m_editMode; }
    QString ip() const { return m_ip; }
    // The album tree's folders are still being listed.
    bool isListingAlbums() const;

    // Test seams: the wall clock of the upload time, the wait for the camera's reply, and the
    // connection dialog offered after a failed upload (it gets this dialog as parent and gives the
    // confirmed address, or nothing when the user left it otherwise).
    using ConnectionChooser = std::function<std::optional<QString>(QWidget* parent)>;
    void setClock(std::function<QDateTime()> now);
    void setReplyTimeoutMs(int timeoutMs);
    void setConnectionChooser(ConnectionChooser chooser);

public slots:
    void onCloseButtonClicked();
    void onAddTaskButtonClicked();
    void onNameTextEdited(QString text);
    void onPlaceTextEdited(QString text);
    void onItemClicked(QTreeWidgetItem* item, int column);
    void onItemDoubleClicked(QTreeWidgetItem* item, int column);
    void onSaveButtonClicked();
    void onTaskCancelButtonClicked();
    void onSaveAndContinueButtonClicked();
    void onDelButtonClicked();
    void onStateChanged(int state);
    void onTaskUploadButtonClicked();
    void onTaskListItemClicked(QListWidgetItem* item);
    void onAlbumListItemDoubleClicked(QListWidgetItem* item);
    void onSelectConfirm();
    void onSelectCancel();

private:
    // The answer the save-changes question got.
    enum class QuestionAnswer { None, Confirmed, Cancelled };

    void initWidgets();
    void initConnections();
    void retranslate();
    void loadAlbumTree();
    QString makeNewTaskName() const;
    bool isTaskModified() const;
    // Asks to save the changes on the edit page when there are any: true when the interrupted action
    // may go on (nothing changed, or saved), false when it is dropped and the edit page stays.
    bool resolveUnsavedChanges();
    // Saves by mode; true when the task was stored.
    bool saveTask();
    // Validation messages; true when the field is filled.
    bool checkPlace();
    bool isNameTaken(const QString& name) const;
    void showMessage(const char* key);

    // Reloads the table and makes the task list match it row for row (rows of tasks still stored
    // keep their text and check mark unless refreshTexts, rows of tasks gone are removed, new tasks
    // are appended; the row of an unsaved new task stays last).
    void reloadTasks(bool refreshTexts = false);
    QListWidgetItem* appendTaskRow(const QString& text, const QString& id);
    static QString rowTaskId(const QListWidgetItem* item);
    int rowOfTask(const QString& id) const;
    std::optional<TaskData> taskOfId(const QString& id) const;
    void removeTaskRow(QListWidgetItem* item);

    void openTask(QListWidgetItem* item, const TaskData& task);
    void startNewTaskRow();
    void showStartPage();
    void rebuildAlbumList();
    QStringList albumNames() const;
    QString taskDate() const;

    std::unique_ptr<Ui::LedgerDlg> ui;
    QList<TaskData> m_topLevelTasks;
    QList<TaskData> m_currentAlbums;
    // The row of the task being entered or modified; null when it was removed.
    QListWidgetItem* m_pCurrentItem = nullptr;
    TaskData m_currentTask;
    QStringList m_albumRoots;
    QString m_ip;
    int m_editMode = NoTask;
    CustomTipsBox* m_pTipsBox = nullptr;
    CustomWarningBox* m_pWarningBox = nullptr;
    CustomLoadBox* m_pLoadBox = nullptr;

    std::unique_ptr<LedgerAlbumTree> m_albumTree;
    LedgerTaskUpload m_upload;
    ConnectionChooser m_connectionChooser;
    QuestionAnswer m_questionAnswer = QuestionAnswer::None;
    bool m_isConfirmedSaveStored = false;
};
