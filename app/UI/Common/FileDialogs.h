#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QFileDialog;

// Every file and folder chooser of the program goes through these calls, so that tests can answer
// them and all choosers behave alike: Qt's own dialog (the same on every desktop, styled by the
// program's style sheet) whose name filters ignore case, "*.png" listing "A.PNG" too.
//
// Filters are written as for QFileDialog: "Pictures (*.jpg *.jpeg);;All files (*)". The texts a
// caller gets back (the selected filter) are the ones it passed, never the case-folded forms.
// An empty result means the user cancelled. GUI thread only.
//
// The window never waits on the user's disk for a chooser (UserFileDialog.h): the folder it opens
// at is looked at in the room first, with the busy box after a moment and Cancel; one whose disk
// does not answer is said so, and the chooser opens at home. Without a start folder it opens where
// the last one was. Qt's own settings of its dialogs are written to the disk off the GUI thread.
//
// How tests answer them: a FileDialogAnswers alive on the GUI thread takes every chooser instead of
// the user. Each call records what was asked (kind, parent, caption, start folder, filter) and
// returns the next queued answer without showing anything; a call beyond the queue returns the
// cancel answer (and counts in unansweredCount()), so a test never hangs on a chooser:
//
//     FileDialogAnswers answers;
//     answers.answer("/tmp/out");            // the next chooser returns this folder
//     answers.cancel();                      // the one after it is cancelled
//     dialog.onSelectExportPath();
//     EXPECT_EQ(answers.requests().at(0).kind, FileDialogKind::Folder);

enum class FileDialogKind { OpenFile, OpenFiles, SaveFile, Folder };

// What one chooser was asked.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::OpenFile;
    QPointer<QWidget> parent;
    QString caption;
    // The folder it opens in; for a save it may also name the proposed file.
    QString startFolder;
    // As the caller wrote it; empty for folders.
    QString filter;
    // The filter to select first (open and save); empty: the first one.
    QString selectedFilter;
};

class FileDialogs {
public:
    // The chosen file; empty when cancelled. selectedFilter, when given, selects a filter first and
    // receives the one the user left selected.
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& startFolder,
                                   const QString& filter, QString* selectedFilter = nullptr);
    // The chosen files in the order the dialog lists them; empty when cancelled.
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& startFolder,
                                        const QString& filter, QString* selectedFilter = nullptr);
    // The path to write; the dialog asks before it names an existing file. Empty when cancelled.
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& startFolder,
                                   const QString& filter, QString* selectedFilter = nullptr);
    // An existing folder (only folders are listed); empty when cancelled.
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& startFolder);

    // The dialog that a request shows (a UserFileDialog), configured but not run, for tests and for
    // callers that need more than the calls above; its start folder is looked at in the room as the
    // calls above do. Its file-type list shows the request's own filter texts.
    static std::unique_ptr<QFileDialog> createDialog(const FileDialogRequest& request);

    // filter with every letter of its patterns written as a set of both cases ("*.png" becomes
    // "*.[pP][nN][gG]"), so that a case-sensitive match still ignores case. Names before the
    // patterns, ";;" separators and sets already in brackets are kept.
    static QString caseInsensitiveFilter(const QString& filter);

    // Qt's dialogs keep their settings (last folder, side bar, view) in a copy in memory while the
    // program runs, written back to the user's settings folder off the GUI thread after each dialog:
    // tests put that folder elsewhere. Answers the one before.
    static QString setQtSettingsFolderForTesting(const QString& folder);

private:
    // The installed answers' next answer, or the real dialog's outcome.
    static QStringList runChooser(const FileDialogRequest& request, QString* selectedFilter);
};

// Takes the choosers' place while it lives (see the header comment). At most one at a time.
class FileDialogAnswers {
public:
    FileDialogAnswers();
    ~FileDialogAnswers();
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    // The next chooser returns path (a list of one for getOpenFileNames); with selectedFilter not
    // empty the caller's selected filter becomes it.
    FileDialogAnswers& answer(const QString& path, const QString& selectedFilter = QString());
    // The next chooser returns paths (getOpenFileNames), or the first of them.
    FileDialogAnswers& answer(const QStringList& paths, const QString& selectedFilter = QString());
    // The next chooser is cancelled.
    FileDialogAnswers& cancel();
    // The next chooser is the real dialog, for the test to drive (it gets no canned answer).
    FileDialogAnswers& showDialog();

    // Everything asked so far, in order, answered or not.
    const QList<FileDialogRequest>& requests() const { return m_requests; }
    int pendingCount() const { return m_answers.size(); }
    // Choosers that came when no answer was queued (they were cancelled).
    int unansweredCount() const { return m_unansweredCount; }

private:
    friend class FileDialogs;
    struct Answer {
        QStringList paths;
        QString selectedFilter;
        bool isShown = false;
    };

    // Records the request and takes the next answer (empty when none is queued).
    Answer take(const FileDialogRequest& request);

    QList<Answer> m_answers;
    QList<FileDialogRequest> m_requests;
    int m_unansweredCount = 0;
};
