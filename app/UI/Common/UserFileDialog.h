#pragma once

#include "Common/UserFiles/RoomJob.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

class QAbstractItemView;
class QCompleter;
class QFileSystemModel;
class QLineEdit;
class QStringListModel;

// Qt's own file dialog (FileDialogs.h makes and runs it), kept from asking the user's disk on the
// GUI thread as far as Qt lets it be: what the dialog would look up there goes to the room
// (Common/UserFiles/) instead, and the window waits for it with the busy box and Cancel.
//
// - A typed or pasted name is completed from a listing of its folder made in the room, never from
//   Qt's file system model (whose completion stats the typed path on the GUI thread).
// - Accepting (Return, Open/Save, a double click on a file) looks at every named path in the room
//   first: a folder is entered, a missing file is refused with Qt's own words, an existing one in a
//   save asks before it is replaced. A disk that does not answer keeps the dialog open and says so.
// - Going to a folder by the "look in" list, back, forward, up or the side bar asks the room first
//   whether it is still there; entering a listed folder by a double click asks nothing (the model
//   knows it from its listing, made on its own thread).
// - The model neither watches folders (a watch is added on the GUI thread) nor creates, renames or
//   deletes anything (it would do so on the GUI thread). The save dialogs and the folder chooser
//   offer a new folder of their own instead: its name is asked first (a free one proposed), it is
//   made in the room, and the model is told of it as its listing thread would, the new folder
//   selected. Renaming and deleting stay off.
// - Its model is not destroyed with it while its listing thread may still be held by a disk: see
//   the destructor.
//
// What Qt still does on the GUI thread is said in the README ("What Calorix does not do"): above
// all, the folder a navigation goes to (and its parents, the first time) is looked at again by
// QFileSystemModel right after the room saw it answer.
//
// GUI thread only.
class UserFileDialog : public QFileDialog {
    Q_OBJECT

public:
    // Opens at folder, which the room saw answer just now (Qt looks at it again as it is made).
    UserFileDialog(QWidget* parent, const QString& caption, const QString& folder);
    // Takes the model's listing thread off the GUI thread's hands first (see the class comment).
    ~UserFileDialog() override;

    // Call once the file mode, accept mode and filters are set: goes to folder (which the room saw
    // answer just now) and proposes fileName (when not empty) there.
    void start(const QString& folder, const QString& fileName);

    // The paths the user chose, as the room found them when the dialog was accepted; empty
    // otherwise. (QFileDialog::selectedFiles would look at the disk again.)
    QStringList chosenFiles() const { return m_chosen; }
    // The folder shown now; empty for the list of drives.
    QString shownFolder() const;
    // False when one of Qt's own connections this class replaces was not found (another Qt).
    bool isRewired() const { return m_isRewired; }
    // The room's names for the folder typed in the name field, offered as completions.
    QStringListModel* completions() const { return m_completions; }

    // The folder the last dialog showed when it closed, as the next one without a start folder
    // opens there (Qt's own "last visited" folder is kept away from the disk, see FileDialogs).
    static QString lastShownFolder();

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onSidebarUrl(const QUrl& url);

private:
    void rewire();
    bool replace(QObject* sender, const char* signal, const char* qtSlot);
    void onTextChanged(const QString& text);
    void onSelectionChanged();
    void onCurrentChanged(const QModelIndex& current);
    void onRootPathChanged(const QString& path);
    void onLookIn(int index);
    void updateAcceptButton();
    void listForCompletion(const QString& text);

    // New folder: asks its name (proposing a free one), makes it in the room and selects it.
    void makeNewFolder();
    // The name the user gives, starting from name; false when cancelled.
    bool askNewFolderName(QString* name);
    // Shows the folder just made as the model's listing would, selected.
    void showNewFolder(const QString& path, const QFileInfo& info);
    // Tells the model of the folder at path (in the folder shown) with the facts the room read;
    // its row, or invalid when the model did not take it.
    QModelIndex tellModelOf(const QString& path, const QFileInfo& info);
    void onDirectoryLoaded(const QString& folder);
    void updateNewFolderButton();
    bool offersNewFolder() const;
    bool canMakeFolderHere() const;

    // The paths the user named: the selected rows, else the typed names against the folder shown,
    // else (choosing a folder or a new name) the folder shown. No disk is asked.
    QStringList namedFiles() const;
    // Looks at path in the room; shows the folder when it is one there. Returns false (and says
    // why) when the disk did not answer or the folder is gone.
    bool goToCheckedFolder(const QString& path);
    void goBack();
    void goForward();
    void goUp();
    void finish(const QStringList& files);
    void sayStalled();

    QLineEdit* lineEdit() const;
    QFileSystemModel* fileSystemModel() const;
    QAbstractItemView* listView() const;

    QStringList m_chosen;
    bool m_isRewired = true;
    // Qt's own new folder was taken off the button and the menu: the dialog's may be offered.
    bool m_isNewFolderRewired = true;
    bool m_isSettingText = false;
    // The folders shown, for back and forward.
    QStringList m_history;
    int m_historyAt = -1;
    bool m_isMovingInHistory = false;
    QCompleter* m_completer = nullptr;
    QStringListModel* m_completions = nullptr;
    // The folder whose names m_completions holds (or will hold when its listing comes).
    QString m_completionFolder;
    // The listing of m_completionFolder while it runs: one at a time, a newer folder gives it up.
    RoomJob m_completionJob;
    quint64 m_completionRun = 0;
    // The folders this dialog made, by path, with what the room read of them.
    QHash<QString, QFileInfo> m_madeFolders;
};

// A path taken apart as text (cleaned first; nothing asks the disk): its folder ("/" at the top)
// and its last part.
namespace dialogpath {
QString parentOf(const QString& path);
QString nameOf(const QString& path);
} // namespace dialogpath
