/*
 * Drives the program's file choosers, partly with prepared answers and partly with the real Qt
 * dialog. FileDialogs' get functions block until the dialog closes, so the steps that operate it
 * are queued beforehand, and what they see is kept in locals and checked after the call. Disk work
 * runs as jobs in userfileroom; tests on a StallingFolder hold such jobs on a blocked disk, then
 * let the disk answer and wait for the jobs to end before the folder goes. The language tests
 * share one Translator, which their fixture resets.
 */
#include "UI/Common/FileDialogs.h"

#include "Common/CommonTables.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UserFiles/ReadThrough.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "UI/Common/UserFileDialog.h"

#include "AppTestSupport.h"
#include "GuiThreadWatchdog.h"
#include "NeedsFuse.h"
#include "StallingFolder.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using calorix::testsupport::DialogAnswerer;
using calorix::testsupport::DialogSnapshot;

namespace {

// Whether name passes one of filter's patterns when letters must match exactly.
bool passesCaseSensitively(const QString& filter, const QString& name)
{
    // Takes the text of the first pair of brackets: "Pictures (*.jpg *.jpeg)" gives "*.jpg
    // *.jpeg". A filter without brackets, such as "*.jpg", is itself the list of patterns.
    static const QRegularExpression named(QStringLiteral("\\(([^()]*)\\)"));
    const QRegularExpressionMatch match = named.match(filter);
    const QString patterns = match.hasMatch() ? match.captured(1) : filter;
    for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The converted pattern is anchored at both ends, so "*.jpg" does not accept "e.jpgx".
        // QRegularExpression minds the case by default, which is the point here: "A.JPG" can pass
        // only if the filter itself names both cases.
        const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern));
        if (wildcard.match(name).hasMatch())
            return true;
    }
    return false;
}

// Makes an empty file. The assertion needs a void function and leaves only this helper, so the
// calling test runs on after a failed open.
void touch(const QDir& folder, const QString& name)
{
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Runs func from inside the next modal loop, with the dialog that opened it.
void whenFileDialogRuns(std::function<void(QFileDialog*)> func)
{
    // A zero timer fires only once an event loop runs, and the next one is the dialog's own. It
    // therefore has to be set before the blocking call, and each call serves one dialog.
    QTimer::singleShot(0, [func] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        func(dialog);
    });
}

} // namespace

// While a FileDialogAnswers object lives, no dialog opens: each chooser call takes the next entry
// of its queue and leaves a request behind. Four answers are queued for five calls, so the last
// call comes back empty and is counted as unanswered.
TEST(FileDialogsTest, AnswersComeInOrderAndEveryRequestIsRecorded)
{
    QWidget parent;
    FileDialogAnswers answers;
    answers.answer("/tmp/a.jpg", "Pictures (*.jpg)").cancel().answer(QStringList{"/x/1.jpg", "/x/2.jpg"});
    answers.answer("/tmp/out");

    QString selected = "All (*)";
    // The selected filter works both ways: the request records what it held at the call, "All
    // (*)", and the answer then replaces it with "Pictures (*.jpg)".
    EXPECT_EQ(FileDialogs::getOpenFileName(&parent, "Open", "/start", "Pictures (*.jpg);;All (*)", &selected),
              "/tmp/a.jpg");
    EXPECT_EQ(selected, "Pictures (*.jpg)");
    selected = "keep";
    EXPECT_EQ(FileDialogs::getSaveFileName(nullptr, "Save", "/start/name.csv", "Tables (*.csv)", &selected), "");
    EXPECT_EQ(selected, "keep") << "a cancelled chooser leaves the selected filter";
    EXPECT_EQ(FileDialogs::getOpenFileNames(nullptr, "Several", "", "*.jpg"), (QStringList{"/x/1.jpg", "/x/2.jpg"}));
    EXPECT_EQ(FileDialogs::getExistingDirectory(&parent, "Folder", "/home"), "/tmp/out");
    EXPECT_EQ(FileDialogs::getExistingDirectory(&parent, "Again", ""), "") << "beyond the queue: cancelled";

    ASSERT_EQ(answers.requests().size(), 5);
    const FileDialogRequest& first = answers.requests().at(0);
    EXPECT_EQ(first.kind, FileDialogKind::OpenFile);
    EXPECT_EQ(first.parent, &parent);
    EXPECT_EQ(first.caption, "Open");
    EXPECT_EQ(first.startFolder, "/start");
    EXPECT_EQ(first.filter, "Pictures (*.jpg);;All (*)");
    EXPECT_EQ(first.selectedFilter, "All (*)");
    EXPECT_EQ(answers.requests().at(1).kind, FileDialogKind::SaveFile);
    EXPECT_EQ(answers.requests().at(1).startFolder, "/start/name.csv");
    EXPECT_EQ(answers.requests().at(2).kind, FileDialogKind::OpenFiles);
    EXPECT_EQ(answers.requests().at(3).kind, FileDialogKind::Folder);
    // A folder chooser takes no filter from its caller, so the recorded one is empty.
    EXPECT_EQ(answers.requests().at(3).filter, "");
    EXPECT_EQ(answers.pendingCount(), 0);
    EXPECT_EQ(answers.unansweredCount(), 1);
}

TEST(FileDialogsTest, FoldedFiltersMatchNamesInEitherCase)
{
    // Folding turns each letter of a pattern into a pair such as [jJ] and leaves digits,
    // wildcards, separators and the words outside the brackets alone. A pair already written by
    // the caller is kept and not nested: "[jJ]pg" becomes "[jJ][pP][gG]".
    struct Case {
        const char* filter;
        const char* folded;
        QStringList matching;
        QStringList notMatching;
    };
    const Case cases[] = {
        {"*.jpg", "*.[jJ][pP][gG]", {"A.JPG", "b.jpg", "c.Jpg"}, {"d.png", "e.jpgx"}},
        {"Pictures (*.jpg *.jpeg)", "Pictures (*.[jJ][pP][gG] *.[jJ][pP][eE][gG])", {"X.JPEG", "y.jpg"}, {"z.gif"}},
        {"Tables (*.csv);;All files (*)", "Tables (*.[cC][sS][vV]);;All files (*)", {"T.CSV"}, {}},
        {"Mixed (IRI_*.[jJ]pg)", "Mixed ([iI][rR][iI]_*.[jJ][pP][gG])", {"iri_1.JPG", "IRI_2.jpg"}, {"VIS_1.jpg"}},
        {"Digits (*.2)", "Digits (*.2)", {"a.2"}, {"a.3"}},
    };
    for (const Case& c : cases) {
        const QString folded = FileDialogs::caseInsensitiveFilter(c.filter);
        EXPECT_EQ(folded, c.folded) << c.filter;
        // Only the first entry is tried. For "Tables (*.csv);;All files (*)" the second one would
        // let every name through and hide a wrongly folded "*.csv".
        const QString firstEntry = folded.section(";;", 0, 0);
        for (const QString& name : c.matching)
            EXPECT_TRUE(passesCaseSensitively(firstEntry, name)) << c.filter << " " << name.toStdString();
        for (const QString& name : c.notMatching)
            EXPECT_FALSE(passesCaseSensitively(firstEntry, name)) << c.filter << " " << name.toStdString();
    }
}

TEST(FileDialogsTest, TheDialogListsBothCasesAndShowsTheCallersFilterTexts)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    for (const char* name : {"A.JPG", "b.jpg", "c.png"})
        touch(dir, name);

    FileDialogRequest request;
    request.kind = FileDialogKind::OpenFile;
    request.startFolder = folder.path();
    request.filter = "Pictures (*.jpg);;Images (*.png)";
    // Builds the dialog without running it, so the test can look inside with no modal loop and no
    // queued steps.
    const std::unique_ptr<QFileDialog> dialog = FileDialogs::createDialog(request);

    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    // The patterns used for matching are folded, but the user must read the caller's words:
    // "*.jpg" here and not "*.[jJ][pP][gG]".
    EXPECT_EQ(types->itemText(0), "Pictures (*.jpg)");
    EXPECT_EQ(types->itemText(1), "Images (*.png)");
    EXPECT_EQ(dialog->selectedNameFilter(), "Pictures (*.jpg)");
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));

    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    const QModelIndex root = model->index(folder.path());
    // The model reads folders on its own thread and may report the parents first.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    // A signal for a parent folder also ends wait(), hence the loop. The row count covers a folder
    // that was read before the spy was attached, whose signal would never be seen.
    while (!loaded.contains(QVariantList{folder.path()}) && model->rowCount(root) < 2)
        ASSERT_TRUE(loaded.wait(30000));
    QStringList listed;
    for (int row = 0; row < model->rowCount(root); ++row)
        listed.append(model->index(row, 0, root).data().toString());
    // Sorted here so that the check does not depend on the order in which the model lists its
    // rows. Both spellings of the ending are there and c.png is not.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"A.JPG", "b.jpg"}));
}

TEST(FileDialogsTest, WithoutAnswersTheRealDialogRunsAndItsOutcomeComesBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    ASSERT_TRUE(dir.mkdir("exports"));
    touch(dir, "Shot.JPG");

    // Cancelled: nothing, and the selected filter is left alone.
    DialogAnswerer escape;
    // Queued before the call below, which does not return until something closes the dialog.
    escape.pressEscape();
    QString selected = "before";
    EXPECT_EQ(FileDialogs::getOpenFileName(nullptr, "Open", folder.path(), "Pictures (*.jpg)", &selected), "");
    EXPECT_EQ(selected, "before");
    ASSERT_EQ(escape.seen().size(), 1);
    EXPECT_EQ(escape.seen().at(0).windowTitle, "Open");

    // Accepted: the chosen file and the filter text as the caller wrote it.
    const QString shot = dir.filePath("Shot.JPG");
    // QFileDialog's accept() is protected, so it is called by name through the meta-object. It
    // closes the dialog as its Open button would, and the blocking call then returns the file
    // selected here.
    whenFileDialogRuns([shot](QFileDialog* dialog) {
        dialog->selectFile(shot);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(FileDialogs::getOpenFileName(nullptr, "Open", folder.path(), "Pictures (*.jpg)", &selected), shot);
    EXPECT_EQ(selected, "Pictures (*.jpg)");

    const QString exports = dir.filePath("exports");
    whenFileDialogRuns([exports](QFileDialog* dialog) {
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
        dialog->selectFile(exports);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(FileDialogs::getExistingDirectory(nullptr, "Folder", folder.path()), exports);
}

namespace {

// Finds the field by the object name Qt gives it inside its own dialog, so this holds only while
// Qt's widget dialog is used and not the platform's native one.
QLineEdit* nameField(QDialog* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Types text into the dialog's name field as a user does (the field has the focus).
void typeName(QDialog* dialog, const QString& text)
{
    // A widget gets the focus only in the active window, so the window is activated before
    // setFocus(). Key clicks are used instead of setText() because only real edits make the field
    // emit textEdited.
    QApplication::setActiveWindow(dialog);
    QLineEdit* name = nameField(dialog);
    name->setFocus();
    name->clear();
    QTest::keyClicks(name, text);
}

// Answers the busy box never: it is left to come and go.
void leaveBusyBoxAlone(DialogAnswerer& answerer)
{
    // Without this, a busy box that comes up while a disk job runs could take the step meant for
    // the next dialog, and the later steps would all be one dialog off.
    answerer.ignore(QStringLiteral("CustomLoadBox"));
}

} // namespace

TEST(FileDialogsTest, ATypedNameIsCompletedFromItsFolderAndAcceptedAsQtWould)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    ASSERT_TRUE(dir.mkpath("pictures/sub"));
    touch(QDir(dir.filePath("pictures")), "Shot.JPG");
    touch(QDir(dir.filePath("pictures")), "notes.txt");
    ASSERT_TRUE(dir.mkpath("start"));
    const QString pictures = dir.filePath("pictures");

    DialogAnswerer answerer;
    leaveBusyBoxAlone(answerer);
    // Filled inside the step and checked after the call returns; the step may refer to these
    // locals because the call blocks while it runs.
    QStringList offered;
    QString shownAfterFolder;
    answerer.act([&](QDialog* dialog) {
        auto* chooser = qobject_cast<UserFileDialog*>(dialog);
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(chooser->isRewired()) << "this Qt's file dialog is not the one UserFileDialog rewires";
        // The folder's names come from the room; the filter's files and every folder.
        typeName(dialog, pictures + "/s");
        // The names come from a job, not from the key press, so the list is empty at first and is
        // waited for.
        EXPECT_TRUE(QTest::qWaitFor([chooser] { return chooser->completions()->rowCount() > 0; }, 30000));
        offered = chooser->completions()->stringList();
        // Return on a folder's path goes there and keeps the dialog open.
        typeName(dialog, pictures + "/sub");
        QTest::keyClick(nameField(dialog), Qt::Key_Return);
        // Return on a folder has already taken effect here: the dialog shows pictures/sub but has
        // not closed, so a further name can be typed.
        shownAfterFolder = chooser->shownFolder();
        EXPECT_TRUE(dialog->isVisible());
        typeName(dialog, pictures + "/Shot.JPG");
        QTest::keyClick(nameField(dialog), Qt::Key_Return);
    });
    const QString chosen = FileDialogs::getOpenFileName(nullptr, "Open", dir.filePath("start"), "Pictures (*.jpg)");
    // notes.txt is missing because the picture filter leaves it out. Folders pass whatever the
    // filter says and end in a slash, which tells them from files.
    EXPECT_EQ(offered, (QStringList{pictures + "/Shot.JPG", pictures + "/sub/"}));
    EXPECT_EQ(shownAfterFolder, dir.filePath("pictures/sub"));
    EXPECT_EQ(chosen, pictures + "/Shot.JPG");
    // The file was chosen by its full path from pictures, yet the last folder shown is still
    // pictures/sub: accepting a typed path does not move the dialog to that file's folder.
    EXPECT_EQ(UserFileDialog::lastShownFolder(), dir.filePath("pictures/sub"));

    // A name that is not there is refused with Qt's words, and the dialog stays.
    DialogAnswerer refused;
    leaveBusyBoxAlone(refused);
    bool isStillOpen = false;
    // The two steps nest. Return in the first opens Qt's message box, whose own loop runs the
    // second step; only when that box is closed does the first go on, read whether the chooser is
    // still visible and reject it. The chooser is therefore seen first and the message second.
    refused
        .act([&](QDialog* dialog) {
            typeName(dialog, "missing.jpg");
            QTest::keyClick(nameField(dialog), Qt::Key_Return);
            isStillOpen = dialog->isVisible();
            dialog->reject();
        })
        .act([](QDialog* box) { box->reject(); });
    EXPECT_EQ(FileDialogs::getOpenFileName(nullptr, "Open", pictures, "Pictures (*.jpg)"), "");
    EXPECT_TRUE(isStillOpen);
    ASSERT_EQ(refused.seen().size(), 2);
    EXPECT_TRUE(refused.seen().at(1).texts.values().join(' ').contains("File not found"))
        << refused.seen().at(1).texts.values().join(' ').toStdString();
}

TEST(FileDialogsTest, BackReturnsToTheFolderTheDialogOpenedAt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    ASSERT_TRUE(dir.mkdir("sub"));
    FileDialogRequest request;
    request.kind = FileDialogKind::SaveFile;
    request.startFolder = folder.path();
    const std::unique_ptr<QFileDialog> dialog = FileDialogs::createDialog(request);
    dialog->show();
    auto* chooser = static_cast<UserFileDialog*>(dialog.get());
    auto* back = dialog->findChild<QToolButton*>(QStringLiteral("backButton"));
    // The folder the dialog opens at is no step in its history, so Back starts disabled. Moving to
    // sub puts the start folder behind it, and one click returns there.
    EXPECT_FALSE(back->isEnabled());
    typeName(dialog.get(), dir.filePath("sub"));
    QTest::keyClick(nameField(dialog.get()), Qt::Key_Return);
    ASSERT_EQ(chooser->shownFolder(), dir.filePath("sub"));
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(chooser->shownFolder(), dir.path());
}

TEST(FileDialogsTest, ASaveOverAnExistingFileAsksFirst)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    touch(dir, "report.csv");
    const QString existing = dir.filePath("report.csv");

    DialogAnswerer answerer;
    leaveBusyBoxAlone(answerer);
    QString question;
    bool isOpenAfterNo = false;
    // Builds a step that keeps the question's text and presses the given button. The answer is
    // copied into the inner lambda because the outer call has ended by the time the step runs;
    // question is a reference to the test's local.
    auto answerQuestion = [&question](QMessageBox::StandardButton answer) {
        return [&question, answer](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            question = box->text();
            box->button(answer)->click();
        };
    };
    // The chooser's step starts first and ends last. Its first Return opens the question, which is
    // answered No inside that key press, so the dialog must still be visible after it. The second
    // Return asks again, gets Yes and lets the call return the existing path.
    answerer
        .act([&](QDialog* dialog) {
            typeName(dialog, existing);
            QTest::keyClick(nameField(dialog), Qt::Key_Return);
            isOpenAfterNo = dialog->isVisible();
            QTest::keyClick(nameField(dialog), Qt::Key_Return);
        })
        .act(answerQuestion(QMessageBox::No))
        .act(answerQuestion(QMessageBox::Yes));
    EXPECT_EQ(FileDialogs::getSaveFileName(nullptr, "Save", dir.filePath("new.csv"), "Tables (*.csv)"), existing);
    EXPECT_TRUE(isOpenAfterNo);
    EXPECT_EQ(question, "report.csv already exists.\nDo you want to replace it?");
    // Both answers were used, which shows that the question came once for each Return.
    EXPECT_EQ(answerer.pendingCount(), 0);

    // A new name asks nothing; the start folder's file name is proposed.
    DialogAnswerer plain;
    leaveBusyBoxAlone(plain);
    QString proposed;
    plain.act([&proposed](QDialog* dialog) {
        proposed = nameField(dialog)->text();
        QTest::keyClick(nameField(dialog), Qt::Key_Return);
    });
    EXPECT_EQ(FileDialogs::getSaveFileName(nullptr, "Save", dir.filePath("new.csv"), "Tables (*.csv)"),
              dir.filePath("new.csv"));
    EXPECT_EQ(proposed, "new.csv");
    // Return went straight through: a question would have stayed open with no step left to answer
    // it.
    EXPECT_EQ(plain.pendingCount(), 0);
}

// The room's stall limit passes when the folder holds an operation blocked: the test's clock
// moves on by the limit then.
class FolderStallClock : public calorix::ManualClock {
public:
    // Takes only the counting function from the folder, so the clock can outlive it.
    explicit FolderStallClock(const calorix::apptest::StallingFolder& folder)
        : m_blockedOperations(folder.blockedOperationsCount())
    {
    }
    Duration now() const override
    {
        // Each reading taken while an operation is blocked adds 200 ms, so repeated readings pass
        // the limit without a real wait; with nothing blocked this clock adds no time of its own.
        // The cast is needed because now() is const and advance() is not, so a FolderStallClock
        // must not itself be created const.
        if (m_blockedOperations() > 0)
            const_cast<FolderStallClock*>(this)->advance(std::chrono::milliseconds(200));
        return ManualClock::now();
    }

private:
    // Not the folder itself: a job that took this clock may still look at it once the folder is gone.
    const std::function<int()> m_blockedOperations;
};

TEST(FileDialogsTest, AStalledFolderKeepsTheDialogOpenAndSaysSo)
{
    using calorix::apptest::StallingFolder;
    StallingFolder folder;
    if (!folder.unavailableReason().isEmpty())
        GTEST_SKIP() << calorix::apptest::kNeedsFuse << folder.unavailableReason().toStdString();
    // Files are prepared through sourcePath, which stays usable during a stall; the dialog is
    // given mountedPath, where operations can be held.
    QDir().mkpath(folder.sourcePath("share"));
    QFile(folder.sourcePath("share/IRI_1.jpg")).open(QIODevice::WriteOnly);
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    setFileStallClockForTesting(std::make_shared<FolderStallClock>(folder));
    // However the test ends, what the room still runs on the folder returns before the folder goes.
    const auto settle = qScopeGuard([&folder] {
        // The disk has to answer before the wait: held jobs cannot end until it does, and the
        // other order would run into the minute's limit. The guard is declared after the folder,
        // so it runs before the folder is destroyed.
        folder.setDisk(StallingFolder::Disk::Answers);
        EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, 60000));
        setFileStallClockForTesting(nullptr);
    });
    // Holds only the calls that look up a file's details. That is enough to stall both the check
    // of the start folder and the check of the typed path.
    folder.setStalling(StallingFolder::Operation::Stat);
    // A freeze is reported, not ended: the disk stays stalled so that the dialog's own answer is seen.
    calorix::apptest::GuiThreadWatchdog watchdog(std::chrono::milliseconds(250));

    // Opened in the stalled folder: said so, and opened at home.
    DialogAnswerer answerer;
    leaveBusyBoxAlone(answerer);
    QString openedAt;
    bool isOpenAfterStall = false;
    // In order of appearance: the warning about the start folder, confirmed before the chooser
    // opens; the chooser itself; then the warning about the typed path, confirmed inside the
    // chooser's Return. The texts are thus found at positions 0 and 2 of seen().
    answerer.clickButton("btnCWBConfirm")
        .act([&](QDialog* dialog) {
            openedAt = qobject_cast<UserFileDialog*>(dialog)->shownFolder();
            // A typed path on the stalled folder: said so, and the dialog stays open.
            typeName(dialog, folder.mountedPath("share/IRI_1.jpg"));
            QTest::keyClick(nameField(dialog), Qt::Key_Return);
            isOpenAfterStall = dialog->isVisible();
            dialog->reject();
        })
        .clickButton("btnCWBConfirm");
    EXPECT_EQ(FileDialogs::getOpenFileName(nullptr, "Open", folder.mountedPath("share"), "Pictures (*.jpg)"), "");
    folder.setDisk(StallingFolder::Disk::Answers);
    setFileStallClockForTesting(nullptr);

    const QStringList freezes = watchdog.freezes();
    EXPECT_TRUE(freezes.isEmpty()) << freezes.join("; ").toStdString();
    // A start folder that does not answer is not waited for: the chooser falls back to the user's
    // home folder.
    EXPECT_EQ(openedAt, QDir::homePath());
    EXPECT_TRUE(isOpenAfterStall);
    ASSERT_EQ(answerer.seen().size(), 3);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), translateKey("FILE_DIALOG_START_STALLED"));
    EXPECT_EQ(answerer.seen().at(2).text("labelCWBText"), translateKey("FILE_DIALOG_STALLED"));
}

// Qt's dialog writes its settings as it closes, and they reach the user's settings folder off the GUI
// thread: with that folder on a disk that stopped answering, a dialog opens and closes while the
// window answers, and its last folder is written there once the disk answers again.
TEST(FileDialogsTest, QtsDialogSettingsReachTheUsersFolderOffTheGuiThread)
{
    using calorix::apptest::StallingFolder;
    StallingFolder folder;
    if (!folder.unavailableReason().isEmpty())
        GTEST_SKIP() << calorix::apptest::kNeedsFuse << folder.unavailableReason().toStdString();
    ASSERT_TRUE(QDir().mkpath(folder.sourcePath("config")));
    // The call returns the folder used until now, which the guard puts back, so later tests do not
    // write their settings into this mount.
    const QString usersFolder = FileDialogs::setQtSettingsFolderForTesting(folder.mountedPath("config"));
    const auto settle = qScopeGuard([&folder, usersFolder] {
        folder.setDisk(StallingFolder::Disk::Answers);
        EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, 60000));
        FileDialogs::setQtSettingsFolderForTesting(usersFolder);
    });
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    // Dead holds the disk as a whole, unlike setStalling(), which holds one kind of operation. It
    // is set only after the config folder was made and the settings were pointed at it.
    folder.setDisk(StallingFolder::Disk::Dead);

    QStringList freezes;
    {
        // A freeze lets the disk answer, so that the window goes on and the test fails at once.
        calorix::apptest::GuiThreadWatchdog watchdog(std::chrono::milliseconds(250),
                                                     [&folder] { folder.setDisk(StallingFolder::Disk::Answers); });
        DialogAnswerer answerer;
        answerer.act([](QDialog* dialog) { dialog->reject(); });
        EXPECT_EQ(FileDialogs::getOpenFileName(nullptr, "Open", local.path(), "Pictures (*.jpg)"), "");
        // Shows that the write did reach the dead disk. Without it, a run that wrote no settings
        // would also report no freeze and prove nothing.
        EXPECT_TRUE(QTest::qWaitFor([&folder] { return folder.blockedOperations() > 0; }, 30000))
            << "the settings' write reaches the disk";
        // Longer than the watchdog's 250 ms, so a window held up by that write would be noticed
        // before the freezes are read.
        QTest::qWait(300);
        freezes = watchdog.freezes();
    }
    EXPECT_TRUE(freezes.isEmpty()) << freezes.join("; ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.sourcePath("config/QtProject.conf"))) << "written while the disk was dead";

    folder.setDisk(StallingFolder::Disk::Answers);
    // The file is complete only when its job has ended, so the settings are read after the wait
    // and not as soon as the disk answers.
    EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, 60000));
    const QSettings written(folder.sourcePath("config/QtProject.conf"), QSettings::IniFormat);
    // Qt keeps the last folder as a URL, so it is turned back into a local path before the
    // comparison.
    EXPECT_EQ(QUrl(written.value("FileDialog/lastVisited").toString()).toLocalFile(), local.path());
}

namespace {

QAbstractButton* newFolderButton(QDialog* dialog)
{
    return dialog->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
}

// A dialog for saving has a Save button, the others have Open in its place; button() returns null
// for one that is not there.
QPushButton* acceptButton(QDialog* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* save = buttons->button(QDialogButtonBox::Save);
    return save != nullptr ? save : buttons->button(QDialogButtonBox::Open);
}

QStringList selectedNames(QDialog* dialog)
{
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    // selectedRows() gives one index per selected row, in the first column, which holds the name,
    // so no entry is listed twice.
    for (const QModelIndex& row : list->selectionModel()->selectedRows())
        names << row.data().toString();
    return names;
}

// Waits until the dialog's list shows at least rows entries of the folder it shows.
void waitForRows(QDialog* dialog, int rows)
{
    auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
    // Rows are counted under the list's root index because the model holds the folder tree and not
    // just the shown folder. They arrive from the model's own thread, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([list, rows] { return list->model()->rowCount(list->rootIndex()) >= rows; }, 30000));
}

// Answers the new folder's name box: the name typed over the proposal (which is selected), then OK.
std::function<void(QDialog*)> nameNewFolder(const QString& name, QString* proposed = nullptr)
{
    // The name is copied into the step, but proposed is only a pointer and must outlive it. Typing
    // replaces the selected proposal; with an empty name nothing is typed, so OK accepts the
    // proposal as it stands.
    return [name, proposed](QDialog* box) {
        auto* edit = box->findChild<QLineEdit*>(QStringLiteral("newFolderNameEdit"));
        ASSERT_NE(edit, nullptr);
        // If the proposal were not fully selected, the typed name would be mixed with it. The
        // marker then makes the caller's comparison fail with a telling text.
        if (proposed)
            *proposed = edit->selectedText() == edit->text() ? edit->text() : QStringLiteral("<not selected>");
        QTest::keyClicks(edit, name);
        box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
}

// Answers a message box and keeps its text.
std::function<void(QDialog*)> keepMessage(QStringList* messages)
{
    // Closing the box lets the code that opened it go on, so the next queued step meets whatever
    // dialog follows the message.
    return [messages](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        *messages << box->text();
        box->accept();
    };
}

} // namespace

TEST(FileDialogsTest, OnlyTheSaveDialogsAndTheFolderChooserOfferANewFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::pair<FileDialogKind, bool> kinds[] = {{FileDialogKind::OpenFile, false},
                                                     {FileDialogKind::OpenFiles, false},
                                                     {FileDialogKind::SaveFile, true},
                                                     {FileDialogKind::Folder, true}};
    for (const auto& [kind, isOffered] : kinds) {
        FileDialogRequest request;
        request.kind = kind;
        request.startFolder = folder.path();
        const std::unique_ptr<QFileDialog> dialog = FileDialogs::createDialog(request);
        // isVisible() is true only inside a shown window, so without this the button would count
        // as hidden for every kind.
        dialog->show();
        QAbstractButton* button = newFolderButton(dialog.get());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isVisible(), isOffered) << int(kind);
        // Qt turns its button off in every folder shown (its model is read-only): the dialog's stays on.
        dialog->setDirectory(QDir::tempPath());
        EXPECT_EQ(button->isEnabled(), isOffered) << int(kind);
        EXPECT_EQ(button->accessibleName(), QStringLiteral("Create New Folder"));
    }
}

TEST(FileDialogsTest, ANewFolderIsProposedAFreeNameMadeInTheRoomAndSelectedToSaveInto)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    // Together with the file made next, this takes the first two names the dialog would propose,
    // so the first free one is "New Folder (3)".
    ASSERT_TRUE(dir.mkdir("New Folder"));
    touch(dir, "New Folder (2)"); // a file takes the name too

    DialogAnswerer answerer;
    leaveBusyBoxAlone(answerer);
    QString proposed;
    bool isMade = false;
    QStringList selected;
    QString shownAfterFirstSave;
    answerer
        .act([&](QDialog* dialog) {
            // One row is enough: the table filter hides the file "New Folder (2)", and only the
            // folder "New Folder" is listed.
            waitForRows(dialog, 1);
            // The click returns only after the name box has been answered by the step queued
            // below. The folder can therefore be looked for on disk and in the selection straight
            // away.
            newFolderButton(dialog)->click();
            isMade = QFileInfo(dir.filePath("Reports")).isDir();
            selected = selectedNames(dialog);
            // Save with the new folder selected goes into it; Save again saves there.
            acceptButton(dialog)->click();
            // The first Save only moved into Reports; the file name stayed in its field, so the
            // second one ends the call with Reports/new.csv.
            shownAfterFirstSave = qobject_cast<UserFileDialog*>(dialog)->shownFolder();
            acceptButton(dialog)->click();
        })
        .act(nameNewFolder("Reports", &proposed));
    EXPECT_EQ(FileDialogs::getSaveFileName(nullptr, "Save", dir.filePath("new.csv"), "Tables (*.csv)"),
              dir.filePath("Reports/new.csv"));
    EXPECT_EQ(proposed, "New Folder (3)");
    EXPECT_TRUE(isMade);
    EXPECT_EQ(selected, QStringList{"Reports"});
    EXPECT_EQ(shownAfterFirstSave, dir.filePath("Reports"));
    EXPECT_EQ(answerer.pendingCount(), 0);
}

TEST(FileDialogsTest, ANewFolderNameTakenOrUnusableIsAskedAgainAndAFolderThatTakesNoneIsSaidSo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    ASSERT_TRUE(dir.mkdir("Reports"));
    // The messages are compared with English sentences, so the texts must be loaded first; the
    // guard unloads them however the test ends.
    Translator::instance().loadLanguage(QStringLiteral("english"));
    const auto noLanguage = qScopeGuard([] { Translator::instance().loadLanguage(QStringLiteral("none")); });

    // Taken (the disk's own answer to the making, not a look before it), then a name no folder can
    // have: the box comes back with the name as typed.
    DialogAnswerer answerer;
    leaveBusyBoxAlone(answerer);
    QStringList messages;
    QStringList askedAgainWith;
    // Unlike nameNewFolder(), this keeps what the returning box holds and clears the field before
    // typing, since the box comes back with the earlier name and not with a proposal.
    const auto askedAgain = [&askedAgainWith](const QString& name) {
        return [&askedAgainWith, name](QDialog* box) {
            auto* edit = box->findChild<QLineEdit*>(QStringLiteral("newFolderNameEdit"));
            askedAgainWith << edit->text();
            edit->clear();
            QTest::keyClicks(edit, name);
            box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
    };
    QStringList selected;
    // All five steps after the first run inside the one click on the new folder button: name,
    // message, name, message, name. Only when "Reports 2" has been made does the click return, and
    // the selection is read then.
    answerer
        .act([&](QDialog* dialog) {
            waitForRows(dialog, 1);
            newFolderButton(dialog)->click();
            selected = selectedNames(dialog);
            dialog->reject();
        })
        .act(nameNewFolder("Reports"))
        .act(keepMessage(&messages))
        .act(askedAgain("a/b"))
        .act(keepMessage(&messages))
        .act(askedAgain("Reports 2"));
    FileDialogs::getExistingDirectory(nullptr, "Folder", dir.path());
    EXPECT_EQ(answerer.pendingCount(), 0);
    // The second box holds the taken name and the third the unusable one, so the user can correct
    // what was typed instead of starting over.
    EXPECT_EQ(askedAgainWith, (QStringList{"Reports", "a/b"}));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(0), "There is already a file or folder named \"Reports\" here. Choose another name.");
    EXPECT_TRUE(messages.at(1).contains("cannot be used")) << messages.at(1).toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("Reports 2")).isDir());
    // The slash must not be read as a path: a folder "a" would mean that part of "a/b" had been
    // made.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a")));
    EXPECT_EQ(selected, QStringList{"Reports 2"});

    // A folder that takes no new folder from anyone (sysfs refuses even root): said so, nothing made.
    if (!QFileInfo(QStringLiteral("/sys/kernel")).isDir())
        GTEST_SKIP() << "no /sys here";
    DialogAnswerer refused;
    leaveBusyBoxAlone(refused);
    QStringList refusal;
    bool isStillOpen = false;
    // The empty name accepts the proposal, so the refusal comes from the disk and not from a check
    // of the name. The last line of the test looks for "New Folder" for this reason.
    refused
        .act([&](QDialog* dialog) {
            newFolderButton(dialog)->click();
            isStillOpen = dialog->isVisible();
            dialog->reject();
        })
        .act(nameNewFolder(QString()))
        .act(keepMessage(&refusal));
    FileDialogs::getExistingDirectory(nullptr, "Folder", QStringLiteral("/sys"));
    EXPECT_EQ(refused.pendingCount(), 0);
    EXPECT_TRUE(isStillOpen);
    ASSERT_EQ(refusal.size(), 1);
    EXPECT_TRUE(refusal.at(0).startsWith("A new folder cannot be made here")) << refusal.at(0).toStdString();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/sys/New Folder")));
}

TEST(FileDialogsTest, ANewFolderOnADiskThatStopsAnsweringIsSaidSoWhileTheWindowAnswers)
{
    using calorix::apptest::StallingFolder;
    StallingFolder folder;
    if (!folder.unavailableReason().isEmpty())
        GTEST_SKIP() << calorix::apptest::kNeedsFuse << folder.unavailableReason().toStdString();
    ASSERT_TRUE(QDir().mkpath(folder.sourcePath("share")));
    // The free name's look, and the making itself.
    for (const StallingFolder::Operation stalled : {StallingFolder::Operation::Stat, StallingFolder::Operation::MakeFolder}) {
        const char* name = StallingFolder::nameOf(stalled);
        // Each round gets its own clock and takes it away at the end, so the time added in the
        // first round does not count in the second.
        setFileStallClockForTesting(std::make_shared<FolderStallClock>(folder));
        DialogAnswerer answerer;
        leaveBusyBoxAlone(answerer);
        bool isStillOpen = false;
        QStringList freezes;
        answerer.act([&](QDialog* dialog) {
            // Watched from the click to its end (not the program's own settings written as the dialog closes).
            calorix::apptest::GuiThreadWatchdog watchdog(std::chrono::milliseconds(250));
            // The stall starts only now, with the dialog already open: a stall while it was
            // opening would bring the start folder's warning instead.
            folder.setStalling(stalled);
            newFolderButton(dialog)->click();
            isStillOpen = dialog->isVisible();
            freezes = watchdog.freezes();
            dialog->reject();
        });
        // With Stat held, the search for a free name never ends and no name box comes up, so a
        // step for it would swallow the warning's turn. With MakeFolder held, the box is answered
        // first and the stall follows.
        if (stalled == StallingFolder::Operation::MakeFolder)
            answerer.act(nameNewFolder("Reports"));
        answerer.clickButton("btnCWBConfirm");
        FileDialogs::getSaveFileName(nullptr, "Save", folder.mountedPath("share/new.csv"), "Tables (*.csv)");
        folder.setDisk(StallingFolder::Disk::Answers);
        // The held job must end before the next round, or it would be counted as blocked there and
        // push the new clock on from its start.
        EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, 30000)) << name;
        setFileStallClockForTesting(nullptr);

        EXPECT_TRUE(freezes.isEmpty()) << name << ": " << freezes.join("; ").toStdString();
        EXPECT_TRUE(isStillOpen) << name;
        EXPECT_EQ(answerer.pendingCount(), 0) << name;
        ASSERT_FALSE(answerer.seen().isEmpty()) << name;
        // The chooser is also seen, and in the MakeFolder round the name box too, so the warning
        // is found as the last dialog and not at a set position.
        EXPECT_EQ(answerer.seen().last().text("labelCWBText"), translateKey("FILE_DIALOG_STALLED")) << name;
    }
}

TEST(FileDialogsTest, ACompletionListingOfAStalledFolderRunsOnceAndANewerFolderTakesOver)
{
    using calorix::apptest::StallingFolder;
    StallingFolder folder;
    if (!folder.unavailableReason().isEmpty())
        GTEST_SKIP() << calorix::apptest::kNeedsFuse << folder.unavailableReason().toStdString();
    ASSERT_TRUE(QDir().mkpath(folder.sourcePath("share")));
    QFile(folder.sourcePath("share/IRI_1.jpg")).open(QIODevice::WriteOnly);
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    touch(QDir(local.path()), "Shot.jpg");
    const auto settle = qScopeGuard([&folder] {
        folder.setDisk(StallingFolder::Disk::Answers);
        EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, 60000));
    });

    DialogAnswerer answerer;
    leaveBusyBoxAlone(answerer);
    bool isShareListingAlone = false;
    // Starts at a value no count can have, so a step that never ran cannot pass for one.
    int jobsAfterMoreKeys = -1;
    bool wasShareStillListing = false;
    QStringList offered;
    QStringList freezes;
    answerer.act([&](QDialog* dialog) {
        calorix::apptest::GuiThreadWatchdog watchdog(std::chrono::milliseconds(250));
        auto* chooser = qobject_cast<UserFileDialog*>(dialog);
        // Listing is held only once the dialog stands, so the start folder's own names are not
        // touched by the stall.
        folder.setStalling(StallingFolder::Operation::List);
        typeName(dialog, folder.mountedPath("share/I"));
        // Only the share's listing is left running, held by its disk.
        isShareListingAlone = QTest::qWaitFor(
            [&folder] { return folder.blockedOperations() > 0 && userfileroom::runningJobs() == 1; }, 30000);
        // Three more letters within the same folder: each is an edit that could start a listing,
        // yet the one already held must serve them, so the job count stays 1.
        QTest::keyClicks(nameField(dialog), "RI_");
        jobsAfterMoreKeys = userfileroom::runningJobs();
        // Another folder's names come while the share's listing is still held.
        typeName(dialog, local.path() + "/S");
        // The local folder's names must arrive although the share's job is still held: the newer
        // listing does not queue behind the older one.
        EXPECT_TRUE(QTest::qWaitFor([chooser] { return chooser->completions()->rowCount() > 0; }, 30000));
        // Read before the disk is released; it shows that the names above really came during the
        // stall.
        wasShareStillListing = folder.blockedOperations() > 0;
        folder.setDisk(StallingFolder::Disk::Answers);
        EXPECT_TRUE(QTest::qWaitFor([] { return userfileroom::runningJobs() == 0; }, 30000));
        // The job's end and the delivery of its names to the dialog are separate steps. This lets
        // the event loop hand over a late result, which would then show up in the list read next.
        QTest::qWait(100);
        offered = chooser->completions()->stringList();
        freezes = watchdog.freezes();
        dialog->reject();
    });
    FileDialogs::getOpenFileName(nullptr, "Open", local.path(), "Pictures (*.jpg)");
    folder.setDisk(StallingFolder::Disk::Answers);

    EXPECT_TRUE(freezes.isEmpty()) << freezes.join("; ").toStdString();
    EXPECT_TRUE(isShareListingAlone) << userfileroom::runningJobNames().join(", ").toStdString();
    EXPECT_EQ(jobsAfterMoreKeys, 1) << "keys typed in the same folder list it again";
    EXPECT_TRUE(wasShareStillListing);
    EXPECT_EQ(offered, QStringList{local.path() + "/Shot.jpg"}) << "the share's late names are offered";
}

namespace {

// The words Qt itself puts on its file dialog, either read from a dialog by dialogTexts() or
// written out as expected values.
struct QtDialogTexts {
    QString lookIn, fileName, fileType, accept, cancel;
};

QtDialogTexts dialogTexts(QFileDialog& dialog)
{
    // A missing label gives a text that names it, so the comparison fails with a useful message
    // and no null pointer is followed.
    auto label = [&dialog](const char* name) {
        auto* widget = dialog.findChild<QLabel*>(QLatin1String(name));
        return widget != nullptr ? widget->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    };
    QtDialogTexts texts{label("lookInLabel"), label("fileNameLabel"), label("fileTypeLabel"), {}, {}};
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        // Only an Open button is looked for, so accept stays empty for a dialog made for saving.
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Open))
            texts.accept = accept->text();
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
            texts.cancel = cancel->text();
    }
    return texts;
}

// A button's text without its mnemonic ("&Open", "開く(&O)"): Qt gives a dialog that was open
// during the switch its words without one.
QString withoutMnemonic(QString text)
{
    // Covers both styles: "&Öffnen" becomes "Öffnen", and "開く(&O)" loses the whole bracket and
    // becomes "開く".
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&"));
    return text.remove(mnemonic);
}

// Labels and the cancel text... must match exactly, mnemonics included; the accept button alone is
// compared without its mnemonic.
void expectTexts(const QtDialogTexts& shown, const QtDialogTexts& expected, const char* when)
{
    EXPECT_EQ(shown.lookIn, expected.lookIn) << when;
    EXPECT_EQ(shown.fileName, expected.fileName) << when;
    EXPECT_EQ(shown.fileType, expected.fileType) << when;
    EXPECT_EQ(withoutMnemonic(shown.accept), withoutMnemonic(expected.accept)) << when;
    EXPECT_EQ(shown.cancel, expected.cancel) << when;
}

// The Translator is one object for the whole test program, so a language left loaded would reach
// later tests. The destructor resets it even when an assertion ends a test early.
class QtTranslationTest : public testing::Test {
protected:
    ~QtTranslationTest() override { Translator::instance().loadLanguage(QStringLiteral("none")); }
};

TEST_F(QtTranslationTest, QtsFileDialogSpeaksTheChosenLanguageAndFollowsASwitch)
{
    // Qt's own texts, as Debian's translations of Qt give them.
    const QtDialogTexts german{QStringLiteral("Suchen in:"), QStringLiteral("Datei&name:"),
                               QStringLiteral("Dateien des Typs:"), QStringLiteral("&Öffnen"),
                               QStringLiteral("Abbrechen")};
    const QtDialogTexts japanese{QStringLiteral("アドレス:"), QStringLiteral("ファイル名(&N):"),
                                 QStringLiteral("ファイルの種類:"), QStringLiteral("開く(&O)"),
                                 QStringLiteral("キャンセル")};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FileDialogRequest request;
    request.kind = FileDialogKind::OpenFile;
    request.startFolder = folder.path();
    request.filter = QStringLiteral("Pictures (*.jpg)");

    Translator::instance().loadLanguage(QStringLiteral("german"));
    // This dialog stays alive through both switches below, so the same widgets are read in German,
    // Japanese and English.
    const std::unique_ptr<QFileDialog> open = FileDialogs::createDialog(request);
    expectTexts(dialogTexts(*open), german, "made in German");

    Translator::instance().changeLanguage(QStringLiteral("japanese"));
    // The change reaches widgets through posted events, and no event loop runs here. A null
    // receiver delivers the waiting LanguageChange events to every object; without this the open
    // dialog would still show German.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    expectTexts(dialogTexts(*open), japanese, "open while the language became Japanese");
    const std::unique_ptr<QFileDialog> next = FileDialogs::createDialog(request);
    expectTexts(dialogTexts(*next), japanese, "made after the switch");

    Translator::instance().changeLanguage(QStringLiteral("english"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(dialogTexts(*open).lookIn, QStringLiteral("Look in:")) << "English removes Qt's translation";
    EXPECT_TRUE(Translator::instance().qtTranslationFile().isEmpty());
}

TEST_F(QtTranslationTest, EveryLanguageButEnglishFindsQtsFileOfItsOwnLanguage)
{
    // Brazilian Portuguese is the program's variant; Traditional Chinese is Taiwan's file.
    const std::pair<const char*, const char*> expected[] = {
        {"schinese", "qt_zh_CN.qm"}, {"tchinese", "qt_zh_TW.qm"}, {"portuguese", "qt_pt_BR.qm"},
        {"german", "qt_de.qm"},      {"japanese", "qt_ja.qm"},    {"hungarian", "qt_hu.qm"},
    };
    for (const auto& [language, file] : expected) {
        Translator::instance().loadLanguage(QLatin1String(language));
        EXPECT_EQ(QFileInfo(Translator::instance().qtTranslationFile()).fileName(), QLatin1String(file)) << language;
    }
    // The table above pins a few file names; this loop goes through each language the program
    // knows. A file name alone does not show that its texts are in use, so one of Qt's own strings
    // must also come back changed.
    for (const QString& language : languageTable()) {
        Translator::instance().loadLanguage(language);
        const QString file = Translator::instance().qtTranslationFile();
        EXPECT_EQ(file.isEmpty(), language == QLatin1String("english")) << language.toStdString();
        if (language != QLatin1String("english")) {
            EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"))
                << language.toStdString();
        }
    }
    // A locale without a file must leave the name empty, not keep or pick another language's file.
    Translator::instance().loadQtTranslator(QStringLiteral("xx_YY"));
    EXPECT_TRUE(Translator::instance().qtTranslationFile().isEmpty()) << "no file: Qt's English stays";
}

TEST_F(QtTranslationTest, ANewFolderIsProposedAndAskedForInTheDialogsLanguage)
{
    // Qt's own name for a new folder and its button's words, as Debian's translations of Qt give them.
    const struct {
        const char* language;
        QString newFolder;
        QString button;
    } languages[] = {
        {"german", QStringLiteral("Neues Verzeichnis"), QStringLiteral("Neuen Ordner erstellen")},
        {"schinese", QStringLiteral("新建文件夹"), QStringLiteral("新建文件夹")},
    };
    for (const auto& language : languages) {
        Translator::instance().loadLanguage(QLatin1String(language.language));
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // Takes the translated name in advance, so the proposal has to be that name with " (2)".
        // This checks the language and the numbering together.
        ASSERT_TRUE(QDir(folder.path()).mkdir(language.newFolder));
        DialogAnswerer answerer;
        leaveBusyBoxAlone(answerer);
        QString buttonName;
        QString proposed;
        DialogSnapshot asked;
        answerer
            .act([&](QDialog* dialog) {
                buttonName = newFolderButton(dialog)->accessibleName();
                newFolderButton(dialog)->click();
                dialog->reject();
            })
            .act([&](QDialog* box) {
                proposed = box->findChild<QLineEdit*>(QStringLiteral("newFolderNameEdit"))->text();
                // Cancels the naming: only the words are of interest here, and the click in the
                // first step can then return and close the chooser.
                box->reject();
            });
        FileDialogs::getExistingDirectory(nullptr, "Folder", folder.path());
        ASSERT_EQ(answerer.seen().size(), 2) << language.language;
        asked = answerer.seen().at(1);
        EXPECT_EQ(buttonName, language.button) << language.language;
        EXPECT_EQ(proposed, language.newFolder + " (2)") << language.language;
        // The name box bears the same words as the button that opens it.
        EXPECT_EQ(asked.windowTitle, language.button) << language.language;
        EXPECT_EQ(asked.text("newFolderNameLabel"), translateKey("FILE_DIALOG_NEW_FOLDER_NAME")) << language.language;
        // The check before it would also hold if translateKey() gave the English sentence for this
        // language; this one shows that a translation exists.
        EXPECT_NE(asked.text("newFolderNameLabel"), QStringLiteral("Name of the new folder:")) << language.language;
    }
}

} // namespace

