// Renaming pictures with their visible partners, and the dialog that asks for the name, on folders
// of empty files made at test time.

#include "UI/FileManage/PictureRename.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/TranslateKey.h"
#include "Common/UserFiles/RoomJob.h"
#include "UI/Common/ImageListManager.h"
#include "UI/FileManage/FileRenameDlg.h"

#include "../Import/ImportTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

using calorix::testsupport::TempDir;
using importtest::folderEntries;
using importtest::WhenReady;

namespace picturerenametest {

// Creates empty picture files in a temporary folder, renames some of them and compares what the
// folder, the outcomes and the picture registry say afterwards. The first tests call the renaming
// directly, as a job in the room followed by the registry update. The dialog tests look at the
// name field and the window by themselves. The last ones go through renameSelectedPictures, which
// blocks while its dialog is up, so the answer has to be armed before the call and finds the
// dialog among the visible top-level windows.
QString folderOf(const TempDir& dir)
{
    return QString::fromStdString(dir.path());
}

// Empty contents are enough here, as these tests look at names and paths and not at picture data.
void makeFiles(const TempDir& dir, const QStringList& names)
{
    for (const QString& name : names)
        dir.writeFile(name.toStdString(), "");
}

// The renames run in the room as the list's action runs them; the registry follows them here.
QList<PictureRenameOutcome> renamed(const QStringList& paths, const QString& name)
{
    // The job captures by copy, so its result travels through a shared list that both sides hold.
    // The list also stays alive should the job outlast this call.
    auto outcomes = std::make_shared<QList<PictureRenameOutcome>>();
    // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_EQ(runInRoom([=](RoomCall& call) { *outcomes = renamePictures(paths, name, call); }), RoomOutcome::Done);
    followRenames(*outcomes);
    return *outcomes;
}

// Joins without looking at the disk and keeps the order given, so a test can pass a file that does
// not exist, such as gone.jpg, at a chosen place in a batch.
QStringList pathsIn(const TempDir& dir, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names)
        paths << folderOf(dir) + QLatin1Char('/') + name;
    return paths;
}

// Partners follow from the infrared side: choosing IRI_a.jpg takes VIS_a.jpg along, while choosing
// VIS_a.jpg leaves IRI_a.jpg where it is. One selected picture gets the plain name; several get
// [1], [2] and so on by their place in the selection. With IRI_a, b and VIS_c selected, b becomes
// roof[2].jpg and the partner of IRI_a shares its number as VIS_roof[1].jpg.
TEST(PictureRename, RenamesByPrefixTakingPartnersAlongAndNumberingBatches)
{
    const struct {
        QStringList files;
        QStringList selected;
        QString name;
        // The whole folder afterwards, in the order folderEntries lists it: in the batch case
        // names in capitals stand before roof[2].jpg.
        QStringList after;
        // One flag for each selected picture, in the order of the selection. It speaks of the
        // picture alone: in the last case it is true although the partner stayed behind.
        QList<bool> renamed;
    } cases[] = {
        {{"IRI_20230101_101010.jpg", "VIS_20230101_101010.jpg"},
         {"IRI_20230101_101010.jpg"},
         "roof",
         {"IRI_roof.jpg", "VIS_roof.jpg"},
         {true}},
        {{"SRIR_a.jpg", "SRVI_a.jpg"}, {"SRIR_a.jpg"}, "b", {"SRIR_b.jpg", "SRVI_b.jpg"}, {true}},
        {{"PIR_a.jpg", "PVI_a.jpg"}, {"PIR_a.jpg"}, "b", {"PIR_b.jpg", "PVI_b.jpg"}, {true}},
        {{"VIS_a.jpg", "IRI_a.jpg"}, {"VIS_a.jpg"}, "b", {"IRI_a.jpg", "VIS_b.jpg"}, {true}},
        {{"photo.JPG"}, {"photo.JPG"}, "b", {"b.JPG"}, {true}},
        {{"IRI_lone.jpg"}, {"IRI_lone.jpg"}, " roof ", {"IRI_ roof .jpg"}, {true}},
        {{"IRI_a.jpg", "VIS_a.jpg", "b.jpg", "VIS_c.jpg"},
         {"IRI_a.jpg", "b.jpg", "VIS_c.jpg"},
         "roof",
         {"IRI_roof[1].jpg", "VIS_roof[1].jpg", "VIS_roof[3].jpg", "roof[2].jpg"},
         {true, true, true}},
        // An existing target: neither the picture nor its partner moves.
        {{"IRI_a.jpg", "VIS_a.jpg", "IRI_b.jpg"}, {"IRI_a.jpg"}, "b", {"IRI_a.jpg", "IRI_b.jpg", "VIS_a.jpg"}, {false}},
        // A failure in the middle keeps its number: the batch has a gap.
        {{"a.jpg", "c.jpg"},
         {"a.jpg", "gone.jpg", "c.jpg"},
         "roof",
         {"roof[1].jpg", "roof[3].jpg"},
         {true, false, true}},
        // The partner keeps its name when its target is taken; the infrared file moves all the same.
        {{"IRI_a.jpg", "VIS_a.jpg", "VIS_b.jpg"}, {"IRI_a.jpg"}, "b", {"IRI_b.jpg", "VIS_a.jpg", "VIS_b.jpg"}, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected.join(QLatin1Char(',')).toStdString() + " -> " + c.name.toStdString());
        // A folder for each case, so that files left by one case cannot take the target names of
        // the next.
        TempDir dir;
        makeFiles(dir, c.files);
        const QList<PictureRenameOutcome> outcomes = renamed(pathsIn(dir, c.selected), c.name);
        EXPECT_EQ(folderEntries(folderOf(dir)), c.after);
        QList<bool> renamed;
        for (const PictureRenameOutcome& outcome : outcomes)
            renamed << outcome.renamed;
        EXPECT_EQ(renamed, c.renamed);
    }
}

// The empty name gives an empty list, not a list of failed outcomes, so a caller can tell that
// nothing was tried.
TEST(PictureRename, OutcomesNameTargetsAndPartnersAndAnEmptyNameRenamesNothing)
{
    TempDir dir;
    makeFiles(dir, {"IRI_a.jpg", "VIS_a.jpg"});
    EXPECT_TRUE(renamed(pathsIn(dir, {"IRI_a.jpg"}), QString()).isEmpty());
    EXPECT_EQ(folderEntries(folderOf(dir)), (QStringList{"IRI_a.jpg", "VIS_a.jpg"}));

    const QList<PictureRenameOutcome> outcomes = renamed(pathsIn(dir, {"IRI_a.jpg"}), QStringLiteral("x"));
    // Stops here on an empty list, since first() must not be called on one.
    ASSERT_EQ(outcomes.size(), 1);
    const PictureRenameOutcome& outcome = outcomes.first();
    EXPECT_EQ(outcome.oldPath, folderOf(dir) + QStringLiteral("/IRI_a.jpg"));
    EXPECT_EQ(outcome.newPath, folderOf(dir) + QStringLiteral("/IRI_x.jpg"));
    EXPECT_EQ(outcome.partnerOldPath, folderOf(dir) + QStringLiteral("/VIS_a.jpg"));
    EXPECT_EQ(outcome.partnerNewPath, folderOf(dir) + QStringLiteral("/VIS_x.jpg"));
    EXPECT_TRUE(outcome.partnerRenamed);
}

TEST(PictureRename, RegisteredPicturesFollowTheirFiles)
{
    TempDir dir;
    makeFiles(dir, {"IRI_a.jpg", "VIS_a.jpg", "other.jpg"});
    const QStringList before = pathsIn(dir, {"IRI_a.jpg", "VIS_a.jpg", "other.jpg"});
    // Asking the registry for the three paths gives the objects whose paths are followed below.
    InfraredImage* infrared = ImageManagement::instance()->getImage(before.at(0));
    InfraredImage* visible = ImageManagement::instance()->getImage(before.at(1));
    InfraredImage* other = ImageManagement::instance()->getImage(before.at(2));
    // What the room read of the file is the renamed file's still: a reopen reads no disk.
    const std::shared_ptr<const PictureSnapshot> read = PictureSnapshot::make(QByteArray("the picture's bytes"));
    ASSERT_TRUE(infrared->setFileSnapshot(before.at(0), read));

    // Passes the infrared picture alone. The visible one must follow as its partner, and other.jpg
    // is the control that keeps its path.
    renamed(before.mid(0, 1), QStringLiteral("roof"));

    EXPECT_EQ(infrared->getFilePath(), folderOf(dir) + QStringLiteral("/IRI_roof.jpg"));
    // Compares the shared pointers, not the bytes: the picture must still hold the very same
    // snapshot.
    EXPECT_EQ(infrared->fileSnapshot(), read);
    EXPECT_EQ(visible->getFilePath(), folderOf(dir) + QStringLiteral("/VIS_roof.jpg"));
    EXPECT_EQ(other->getFilePath(), before.at(2));
    // The registry is shared by the whole process, so the pictures are taken out again, under the
    // paths they have after the renaming.
    for (const QString& path : pathsIn(dir, {"IRI_roof.jpg", "VIS_roof.jpg", "other.jpg"}))
        ImageManagement::instance()->removeImage(path);
}

// Adds nothing to the import fixture; it gives the dialog tests a suite name of their own.
class FileRenameDialogTest : public importtest::ImportTest {};

TEST_F(FileRenameDialogTest, TheFieldRefusesSeparatorsControlsAndA31stCharacter)
{
    FileRenameDlg dialog;
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    // Key clicks arrive one character at a time, so the two separators are dropped singly and the
    // letters around them stay.
    QTest::keyClicks(edit, QStringLiteral("a/b\\c"));
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    edit->insert(QStringLiteral("\x01"));
    // An insert is judged as a whole: the line break makes the field refuse d and e with it, and
    // the text stays abc.
    edit->insert(QStringLiteral("d\ne"));
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    edit->clear();
    // The first 30 key presses fill the field and the last one changes nothing.
    QTest::keyClicks(edit, QString(31, QLatin1Char('x')));
    EXPECT_EQ(edit->text(), QString(30, QLatin1Char('x')));

    EXPECT_EQ(dialog.width(), 383);
    EXPECT_GE(dialog.height(), 152) << "taller only when the tip needs it";
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm"))->text(), QStringLiteral("OK"));
}

TEST_F(FileRenameDialogTest, ConfirmKeepsTheTextAsTypedAndCloseOrCancelReject)
{
    for (const char* button : {"btnConfirm", "btnCancel", "btnClose"}) {
        // A new dialog for each button, so no result or name is carried over from the button
        // before.
        FileRenameDlg dialog;
        dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QStringLiteral(" roof "));
        // exec() blocks in an event loop of its own. The zero timer fires once that loop runs and
        // so clicks in the open dialog; with the dialog as context the click is dropped if the
        // dialog is gone.
        QTimer::singleShot(0, &dialog,
                           [&dialog, button] { dialog.findChild<QPushButton*>(QLatin1String(button))->click(); });
        const int result = dialog.exec();
        // Compares as strings; comparing the two char pointers would compare addresses.
        const bool confirmed = QLatin1String(button) == QLatin1String("btnConfirm");
        EXPECT_EQ(result, confirmed ? QDialog::Accepted : QDialog::Rejected) << button;
        // After a rejection the name is empty although the field held text, so a caller may go by
        // the name alone.
        EXPECT_EQ(dialog.getFileName(), confirmed ? QStringLiteral(" roof ") : QString()) << button;
    }
}

TEST_F(FileRenameDialogTest, TheDialogMovesOnlyWhenDraggedByItsTitleBar)
{
    FileRenameDlg dialog;
    dialog.move(100, 100);
    dialog.show();
    // The start position is read after the window is exposed, because the window system may still
    // place it differently from what move() asked for.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();
    const QPoint body = dialog.findChild<QWidget*>(QStringLiteral("WorkFrame"))->mapTo(&dialog, QPoint(5, 5));
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, body);
    // A move event names no button of its own but carries the left one as held, which is what
    // makes it a drag.
    QMouseEvent bodyMove(QEvent::MouseMove, body + QPoint(30, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &bodyMove);
    QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, body + QPoint(30, 20));
    EXPECT_EQ(dialog.pos(), start);

    // The grip is a point inside the title bar, turned into the dialog's coordinates because the
    // events are sent to the dialog itself.
    const QPoint grip = dialog.findChild<QWidget*>(QStringLiteral("HeadWidget"))->mapTo(&dialog, QPoint(60, 10));
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, grip);
    QMouseEvent move(QEvent::MouseMove, grip + QPoint(30, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, grip + QPoint(30, 20));
    // The window moves by the pointer's distance: from (100, 100) the drag by (30, 20) ends at
    // (130, 120).
    EXPECT_EQ(dialog.pos(), start + QPoint(30, 20));
}

// renameSelectedPictures does not hand out its dialog, so the tests look for it among the
// top-level windows. Null means that none is showing yet, which is the condition WhenReady waits
// on.
FileRenameDlg* shownRenameDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<FileRenameDlg*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

TEST_F(FileRenameDialogTest, OnlyAConfirmedNonEmptyNameRenamesAndRescans)
{
    TempDir dir;
    makeFiles(dir, {"IRI_a.jpg", "VIS_a.jpg"});
    ImageListManager* scanner = ImageListManager::instance();
    // The spy is connected before the folder is set, so the first scan's signal cannot be missed.
    QSignalSpy scanned(scanner, &ImageListManager::sigFinished);
    scanner->setFolderPath(folderOf(dir));
    ASSERT_TRUE(scanned.wait(10000));
    // Forgets the first scan, so the count checked below stands for rescans alone.
    scanned.clear();

    const struct {
        const char* text;
        // Two ways to reject a good name, and a confirmation of an empty one.
        const char* button;
    } refusals[] = {{"roof", "btnCancel"}, {"roof", "btnClose"}, {"", "btnConfirm"}};
    for (const auto& refusal : refusals) {
        // Armed before the call below, which returns only after the dialog has been answered.
        WhenReady answer(
            [] { return shownRenameDialog() != nullptr; },
            [&refusal] {
                FileRenameDlg* dialog = shownRenameDialog();
                dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(QLatin1String(refusal.text));
                dialog->findChild<QPushButton*>(QLatin1String(refusal.button))->click();
            });
        EXPECT_TRUE(renameSelectedPictures(nullptr, pathsIn(dir, {"IRI_a.jpg"})).isEmpty()) << refusal.button;
        // Without this an empty result could also mean that no dialog was ever shown.
        EXPECT_TRUE(answer.hasFired());
    }
    // Background work and queued signals are let through first, so that a rescan started by
    // mistake has had its chance to report before the count is checked.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(scanned.count(), 0);
    EXPECT_EQ(folderEntries(folderOf(dir)), (QStringList{"IRI_a.jpg", "VIS_a.jpg"}));

    WhenReady answer([] { return shownRenameDialog() != nullptr; },
                     [] {
                         FileRenameDlg* dialog = shownRenameDialog();
                         QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit")), "roof");
                         dialog->findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();
                     });
    const QList<PictureRenameOutcome> outcomes = renameSelectedPictures(nullptr, pathsIn(dir, {"IRI_a.jpg"}));
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_TRUE(outcomes.first().renamed);
    // wait() looks for a signal sent while it waits, so this relies on the scan finishing after
    // renameSelectedPictures has returned.
    ASSERT_TRUE(scanned.wait(10000));
    // Two files on disk but one entry: the visible picture is listed as the path of its infrared
    // partner.
    ASSERT_EQ(scanner->getFileList().size(), 1);
    EXPECT_EQ(scanner->getFileList().first().fileName, QStringLiteral("IRI_roof.jpg"));
    EXPECT_EQ(scanner->getFileList().first().visiblePath, folderOf(dir) + QStringLiteral("/VIS_roof.jpg"));
}

// The preview keeps the camera's prefix and the extension in its own case, so SRIR_0001.JPG shows
// SRIR_roof.JPG. For several pictures it shows the first numbered name and an ellipsis; with
// nothing typed the label is hidden.
TEST_F(FileRenameDialogTest, TheDialogSaysTheNameEachPictureWillHaveBeforeItIsConfirmed)
{
    struct Case {
        QStringList selected;
        const char* typed;
        QString shown; // empty: nothing shown
    } cases[] = {
        {{"IRI_20230101_101010.jpg"}, "roof", "IRI_roof.jpg"},
        {{"SRIR_0001.JPG"}, "roof", "SRIR_roof.JPG"},
        {{"camera.jpg"}, "roof", "roof.jpg"},
        {{"IRI_1.jpg", "IRI_2.jpg"}, "roof", "IRI_roof[1].jpg, ..."},
        {{"IRI_1.jpg"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected.join(' ').toStdString());
        TempDir dir;
        makeFiles(dir, c.selected);
        // Both are filled in while the dialog is open and checked after the call returns, when the
        // dialog may no longer exist.
        QString preview;
        bool previewVisible = false;
        WhenReady answer([] { return shownRenameDialog() != nullptr; },
                         [&] {
                             FileRenameDlg* shown = shownRenameDialog();
                             QTest::keyClicks(shown->findChild<QLineEdit*>(QStringLiteral("lineEdit")), c.typed);
                             auto* result = shown->findChild<QLabel*>(QStringLiteral("lab_Result"));
                             preview = result->text();
                             previewVisible = result->isVisible();
                             // Cancel ends the blocking call without renaming, so the preview is
                             // all that is tested.
                             shown->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
                         });
        renameSelectedPictures(nullptr, pathsIn(dir, c.selected));
        ASSERT_TRUE(answer.hasFired());
        EXPECT_EQ(previewVisible, !c.shown.isEmpty());
        // The text of a hidden label is of no interest, so the empty case ends with the visibility
        // check.
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(preview, translateKey("FILE_RENAME_RESULT").arg(c.shown));
        }
    }
}

} // namespace picturerenametest
