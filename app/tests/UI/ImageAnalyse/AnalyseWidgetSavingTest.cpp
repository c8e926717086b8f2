/*
 * Drives ImageAnalyseWidget through saving, saving as and closing, and checks the file on disk,
 * the picture's state, the emitted signals and the boxes shown. Each test writes a picture into
 * the fixture's m_dir, opens it and queues the answers to message boxes and file dialogs before
 * the call that raises them. Failures are injected below the widget: failWrites and
 * setTemporaryCreator act on one picture's file writer, while the library step and the stall clock
 * are set for the whole program and must be put back by the test that replaced them. Where texts
 * matter, a MarkingTranslator is alive so that shownKey can compare text keys.
 */
#include "AnalyseWidgetTestSupport.h"

#include "AppTestSupport.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/UserFiles/ReadThrough.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "InfraredImageTestAccess.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/ImageListManager.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/TempDir.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>

using analysewidgettest::AnalyseWidgetTest;
using analysewidgettest::failWrites;
using analysewidgettest::SignalRecorder;
using calorix::apptest::MarkingTranslator;
using calorix::apptest::readFile;
using calorix::testsupport::DialogAnswerer;

namespace {

// Takes the place of the library call that saves a radiometric JPEG to another file. It touches no
// file and returns -1, which the widget must treat as a failed save.
int failingLibraryStep(const char*)
{
    return -1;
}

// The key a snapshot of a warning or save question showed.
QString shownKey(const calorix::testsupport::DialogSnapshot& seen)
{
    // A warning carries its text in labelCWBText and a save question in labelCTBText, so the one
    // that is not empty belongs to the box that was shown.
    const QString text = seen.text("labelCWBText").isEmpty() ? seen.text("labelCTBText") : seen.text("labelCWBText");
    // MarkingTranslator puts one character on each side of a key, so a marked text of 25
    // characters gives mid(1, 23), the bare key. This only works while such a translator is
    // installed; otherwise the text loses its own first and last letter.
    return text.mid(1, text.size() - 2);
}

} // namespace

// Gives these tests a suite name of their own; the set-up, the tear-down and m_dir are inherited.
class AnalyseWidgetSavingTest : public AnalyseWidgetTest {};

// Runs one operation per row on a freshly written picture and compares the outcome with the
// expected columns. A new way of closing or saving is covered by adding an Op, its case in the
// switch and its rows.
TEST_F(AnalyseWidgetSavingTest, WritesClosesAndQuestionsFollowOneTable)
{
    enum class Op { Save, SaveAndClose, CloseWidget, CheckBeforeClose, LeavePage };
    // Far more failures than a row has write attempts, so no retry gets through. Each attempt uses
    // up one, see failWrites.
    enum { Always = 99 };
    struct Row {
        const char* name;
        Op op;
        bool modified;
        // The file is deleted after the picture was opened and before the operation runs.
        bool fileGone;
        // How many write attempts fail before they start to succeed; 0 leaves the picture's writer
        // as it is.
        int failingWrites;
        // The buttons to press, one for each box in the order the boxes appear, so this list is as
        // long as dialogs.
        QStringList buttons;
        // Expected:
        bool result;
        // Whether the bytes on disk differ afterwards. Rows whose file is gone skip this check, as
        // there is nothing left to read.
        bool written;
        bool openAfter;
        // Compared only while the picture is still open or after a plain save.
        bool modifiedAfter;
        int closeSignals;
        // Counts sglWidgetClose, which is expected from closing a tile and not from the other ways
        // of closing, though they emit sglCloseImage too.
        int widgetCloseSignals;
        int refreshes;
        // The keys of the warnings and questions, in the order they were shown.
        QStringList dialogs;
    };
    const QString confirm = QStringLiteral("btnCWBConfirm");
    const QString save = QStringLiteral("btnCTBSave");
    const QString unsave = QStringLiteral("btnCTBUnSave");
    const QString cancel = QStringLiteral("btnCTBCancel");
    const QString dismiss = QStringLiteral("btnCTBClose");
    const QString gone = QStringLiteral("IMAGE_CANNOT_FIND_SAVE_FILE");
    const QString failed = QStringLiteral("IMAGE_ANALYSE_SAVE_FAIL");
    const QString question = QStringLiteral("IMAGE_ANALYSE_SAVING");
    // In "save and close, retried" the first write fails, the warning is confirmed, the question
    // is answered with Save and the second write succeeds: two boxes, one refresh, one close. Only
    // checkSaveBeforeClose asks before it writes; the other ways of closing ask after a failed
    // write. A missing file brings a warning but no question, and the picture closes unsaved.
    // Saving an unchanged picture writes nothing, whereas saveAndClose writes it anyway.
    const QList<Row> rows = {
        {"save, unchanged", Op::Save, false, false, 0, {}, true, false, true, false, 0, 0, 0, {}},
        {"save, changed", Op::Save, true, false, 0, {}, true, true, true, false, 0, 0, 1, {}},
        {"save, file gone", Op::Save, true, true, 0, {confirm}, false, false, true, true, 0, 0, 0, {gone}},
        {"save, unchanged, file gone", Op::Save, false, true, 0, {confirm}, false, false, true, false, 0, 0, 0, {gone}},
        {"save, write fails", Op::Save, true, false, Always, {confirm}, false, false, true, true, 0, 0, 0, {failed}},
        {"save and close", Op::SaveAndClose, true, false, 0, {}, true, true, false, false, 1, 0, 1, {}},
        {"save and close, unchanged", Op::SaveAndClose, false, false, 0, {}, true, true, false, false, 1, 0, 1, {}},
        {"save and close, file gone", Op::SaveAndClose, true, true, 0, {confirm}, true, false, false, true, 1, 0, 0,
         {gone}},
        {"save and close, retried", Op::SaveAndClose, true, false, 1, {confirm, save}, true, true, false, false, 1, 0,
         1, {failed, question}},
        {"save and close, fails, don't save", Op::SaveAndClose, true, false, Always, {confirm, unsave}, true, false,
         false, true, 1, 0, 0, {failed, question}},
        {"save and close, fails, cancel", Op::SaveAndClose, true, false, Always, {confirm, cancel}, false, false, true,
         true, 0, 0, 0, {failed, question}},
        {"save and close, fails, box closed", Op::SaveAndClose, true, false, Always, {confirm, dismiss}, false, false,
         true, true, 0, 0, 0, {failed, question}},
        {"tile close, unchanged", Op::CloseWidget, false, false, 0, {}, true, false, false, false, 1, 1, 0, {}},
        {"tile close, changed", Op::CloseWidget, true, false, 0, {}, true, true, false, false, 1, 1, 1, {}},
        {"tile close, fails, cancel", Op::CloseWidget, true, false, Always, {confirm, cancel}, false, false, true, true,
         0, 0, 0, {failed, question}},
        {"tile close, fails, don't save", Op::CloseWidget, true, false, Always, {confirm, unsave}, true, false, false,
         true, 1, 1, 0, {failed, question}},
        {"tile close, file gone", Op::CloseWidget, true, true, 0, {confirm}, true, false, false, true, 1, 1, 0, {gone}},
        {"question, unchanged", Op::CheckBeforeClose, false, false, 0, {}, true, false, false, false, 1, 0, 0, {}},
        {"question, save", Op::CheckBeforeClose, true, false, 0, {save}, true, true, false, false, 1, 0, 1, {question}},
        {"question, don't save", Op::CheckBeforeClose, true, false, 0, {unsave}, true, false, false, true, 1, 0, 0,
         {question}},
        {"question, cancel", Op::CheckBeforeClose, true, false, 0, {cancel}, false, false, true, true, 0, 0, 0,
         {question}},
        {"question, box closed", Op::CheckBeforeClose, true, false, 0, {dismiss}, false, false, true, true, 0, 0, 0,
         {question}},
        {"question, save fails, cancel", Op::CheckBeforeClose, true, false, Always, {save, confirm, cancel}, false,
         false, true, true, 0, 0, 0, {question, failed, question}},
        {"question, save, file gone", Op::CheckBeforeClose, true, true, 0, {save, confirm}, true, false, false, true, 1,
         0, 0, {question, gone}},
        {"leave, unchanged", Op::LeavePage, false, false, 0, {}, true, false, false, false, 1, 0, 0, {}},
        {"leave, changed", Op::LeavePage, true, false, 0, {}, true, true, false, false, 1, 0, 1, {}},
        {"leave, fails, cancel", Op::LeavePage, true, false, Always, {confirm, cancel}, false, false, true, true, 0, 0,
         0, {failed, question}},
        {"leave, fails, don't save", Op::LeavePage, true, false, Always, {confirm, unsave}, true, false, false, true, 1,
         0, 0, {failed, question}},
    };
    MarkingTranslator language;
    // The list manager is shared by all rows, so the spy is emptied at the start of each one.
    QSignalSpy refreshes(ImageListManager::instance(), &ImageListManager::sigUpdateThumbImg);
    int round = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        refreshes.clear();
        // Each row gets a file name of its own, from IRI_20240801_100000.jpg upwards, so it never
        // meets a file that an earlier row changed or removed.
        const QString path =
            analysewidgettest::writeGrid(m_dir, "IRI_20240801_" + std::to_string(100000 + round++) + ".jpg");
        ImageAnalyseWidget widget;
        widget.openImageByPath(path);
        ASSERT_TRUE(widget.isPictureOpen());
        // Kept so that the pointer can be compared after the widget has closed the picture.
        InfraredImage* picture = widget.picture();
        if (row.modified)
            widget.onPaletteChanged(false, 9);
        // The premise of the row: the palette change has to count as a change, and opening alone
        // must not.
        ASSERT_EQ(widget.isModified(), row.modified);
        // The failing writer belongs to the picture, so it can only be installed once the picture
        // is open.
        if (row.failingWrites > 0)
            failWrites(*picture, row.failingWrites);
        // Has to be read before the file may be removed below.
        const QByteArray before = readFile(path);
        if (row.fileGone) {
            ASSERT_TRUE(QFile::remove(path));
        }
        // Connected after opening and changing the picture, so that only signals of the operation
        // itself are counted.
        SignalRecorder recorder(&widget);
        DialogAnswerer answerer;
        // Queued before the operation, because the boxes open while it is still running and need
        // their answers then.
        for (const QString& button : row.buttons)
            answerer.clickButton(button);

        bool result = false;
        switch (row.op) {
        case Op::Save:
            result = widget.onSavePic();
            break;
        case Op::SaveAndClose:
            result = widget.saveAndClose();
            break;
        case Op::CloseWidget:
            result = widget.onCloseWidget();
            break;
        case Op::CheckBeforeClose:
            result = widget.checkSaveBeforeClose();
            break;
        case Op::LeavePage:
            result = widget.leavePage();
            break;
        }

        EXPECT_EQ(result, row.result);
        // An answer left over means that an expected box never appeared.
        EXPECT_EQ(answerer.pendingCount(), 0);
        EXPECT_TRUE(answerer.errors().isEmpty()) << answerer.errors().join(", ").toStdString();
        QStringList dialogs;
        for (const auto& seen : answerer.seen())
            dialogs.append(shownKey(seen));
        EXPECT_EQ(dialogs, row.dialogs);
        if (!row.fileGone) {
            EXPECT_EQ(readFile(path) != before, row.written);
        }
        EXPECT_EQ(widget.isPictureOpen(), row.openAfter);
        EXPECT_EQ(widget.picture(), picture) << "the pointer survives closing";
        // A picture that was closed without saving has no flag worth comparing, so modifiedAfter
        // is skipped for it.
        if (row.openAfter || row.op == Op::Save) {
            EXPECT_EQ(widget.isModified(), row.modifiedAfter);
        }
        EXPECT_EQ(recorder.count("sglCloseImage"), row.closeSignals);
        EXPECT_EQ(recorder.count("sglWidgetClose"), row.widgetCloseSignals);
        EXPECT_EQ(refreshes.count(), row.refreshes);
        // The refresh must name exactly the saved file, so that no other thumbnail is reloaded.
        if (row.refreshes > 0) {
            EXPECT_EQ(refreshes.at(0).at(0).toStringList(), QStringList{path});
        }
        // A closed tile falls back to the empty page; a cancelled close must leave the picture on
        // show.
        if (row.op == Op::CloseWidget) {
            EXPECT_EQ(widget.stackPage(), row.result ? ImageAnalyseWidget::EmptyPage : ImageAnalyseWidget::InfraredPage);
            EXPECT_EQ(widget.isPictureShown(), !row.result);
        }
        // value(0) gives an empty emission when the signal never came, so a missing signal shows
        // up as a failed comparison and not as a crash.
        if (row.closeSignals > 0) {
            EXPECT_EQ(recorder.named("sglUpdateImageChart").value(0).arguments, (QVariantList{false, false, false}));
        }
    }
}

// Covers the route in which the file is saved by a library step; failing it there must leave the
// same state as a failed write of a grid picture.
TEST_F(AnalyseWidgetSavingTest, AFailedWriteOfARadiometricJpegKeepsTheFileAndTheChanges)
{
    MarkingTranslator language;
    const QString path = analysewidgettest::writeRadiometricJpeg(m_dir, "IRI_20240802_000000.jpg");
    ImageAnalyseWidget widget;
    widget.openImageByPath(path);
    widget.onAutoMapping();
    const QByteArray before = readFile(path);
    InfraredImageTestAccess::setSaveToAnotherFile(failingLibraryStep);
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm");

    EXPECT_FALSE(widget.onSavePic());

    // Put back before the first ASSERT, which would leave the function and pass the failing step
    // on to later tests. The same widget then saves for real, which shows that the failure did not
    // damage the picture.
    InfraredImageTestAccess::setSaveToAnotherFile(nullptr);
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(shownKey(answerer.seen().at(0)), "IMAGE_ANALYSE_SAVE_FAIL");
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(widget.isModified());
    EXPECT_TRUE(widget.onSavePic());
    EXPECT_NE(readFile(path), before);
    EXPECT_FALSE(widget.isModified());
}

TEST_F(AnalyseWidgetSavingTest, TheWrittenFileCarriesTheCanvasAndReopensWithTheChanges)
{
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240803_000000.jpg");
    ImageAnalyseWidget widget;
    widget.openImageByPath(path);
    widget.onPaletteChanged(false, 9);
    widget.onManualMapping(24.0f, 36.0f);
    ASSERT_TRUE(widget.onSavePic());
    // The save has just cleared the changes, so closing does not write the file a second time.
    widget.onCloseWidget();

    // The widget still knows its path after closing and opens the picture again, so the values
    // below come from the file.
    widget.enterPage();
    ASSERT_TRUE(widget.isPictureOpen());
    EXPECT_EQ(widget.picture()->getPaletteIndex(), 9);
    const IMAGE_MAPPING_PARAM mapping = widget.picture()->getMappingParam();
    EXPECT_TRUE(mapping.manual);
    EXPECT_FLOAT_EQ(mapping.lowerTemperature, 24.0f);
    EXPECT_FLOAT_EQ(mapping.upperTemperature, 36.0f);
    // The file shows the canvas in the new palette instead of the camera's grey front picture.
    const QImage front(path);
    // Asserted, as the pixel read below must lie inside the picture.
    ASSERT_EQ(front.size(), QSize(64, 48));
    EXPECT_NE(front.pixelColor(40, 30), QColor(70, 70, 70));
}

// Saves as three times: to a name without a suffix, to one with an upper-case suffix, and with the
// dialog cancelled. The first becomes copy.jpg, the second keeps .JPG as typed, and the third must
// change nothing.
TEST_F(AnalyseWidgetSavingTest, SaveAsProposesAStampInTheLastFolderAndAddsTheSuffix)
{
    MarkingTranslator language;
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240804_000000.jpg");
    const QString ownFolder = QFileInfo(path).absolutePath();
    calorix::testsupport::TempDir other;
    const QString otherFolder = QString::fromStdString(other.path());
    const QByteArray original = readFile(path);
    ImageAnalyseWidget widget;
    widget.openImageByPath(path);
    widget.onPaletteChanged(false, 5);
    FileDialogAnswers files;
    // The answers are used in this order, one for each onSaveAsPic call.
    files.answer(otherFolder + "/copy").answer(otherFolder + "/second.JPG").cancel();

    // The proposed name holds whole seconds only. If the test starts at 12:00:05.700, the stamp
    // reads 12:00:05 and would seem earlier than the start; one second less, 12:00:04.700, lies
    // safely before it.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    widget.onSaveAsPic();
    // By now the picture is copy.jpg, so this palette must reach second.JPG only. The copy is
    // opened at the end to see that it still holds palette 5.
    widget.onPaletteChanged(false, 6);
    widget.onSaveAsPic();
    widget.onSaveAsPic();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    ASSERT_EQ(files.requests().size(), 3);
    const FileDialogRequest first = files.requests().at(0);
    EXPECT_EQ(first.kind, FileDialogKind::SaveFile);
    EXPECT_EQ(first.caption, MarkingTranslator::marked("PUBLIC_MODULE_APP_SAVEAS"));
    EXPECT_EQ(first.filter, "(*.jpg)");
    // The first proposal lies in the picture's own folder, as nothing was saved elsewhere yet; the
    // second lies in the folder chosen last.
    for (int i = 0; i < 2; ++i) {
        const QString proposed = files.requests().at(i).startFolder;
        const QString folder = i == 0 ? ownFolder : otherFolder;
        ASSERT_TRUE(proposed.startsWith(folder + "/IRI_")) << proposed.toStdString();
        // The 5 skips "/IRI_". What remains must be the stamp alone, such as 20240804_120005; a
        // suffix in the proposal would make it invalid.
        const QDateTime stamp =
            QDateTime::fromString(proposed.mid(folder.size() + 5), QStringLiteral("yyyyMMdd_HHmmss"));
        EXPECT_TRUE(stamp.isValid());
        EXPECT_TRUE(stamp >= before && stamp <= after);
    }
    EXPECT_TRUE(QFileInfo(otherFolder + "/copy.jpg").isFile());
    EXPECT_FALSE(QFileInfo(otherFolder + "/copy").exists());
    EXPECT_TRUE(QFileInfo(otherFolder + "/second.JPG").isFile());
    // The cancelled third dialog must not clear the remembered folder.
    EXPECT_EQ(widget.saveAsFolder(), otherFolder);
    EXPECT_FALSE(widget.isModified());
    // The picture is now the file last chosen, and says so; the one opened keeps its old content.
    EXPECT_EQ(widget.picture()->getFilePath(), otherFolder + "/second.JPG");
    EXPECT_EQ(widget.findChild<QLabel*>("labelImageInfo")->text(), "second.JPG");
    EXPECT_TRUE(widget.isPictureOpen());
    EXPECT_EQ(readFile(path), original);

    // A separate picture object reads the copy from disk, independent of what the widget holds in
    // memory.
    InfraredImage copy;
    ASSERT_TRUE(copy.setFilePath(otherFolder + "/copy.jpg"));
    ASSERT_TRUE(copy.openImage());
    EXPECT_EQ(copy.getPaletteIndex(), 5);
}

// The first attempt fails while writing and the second is refused because its name is taken;
// neither may move the picture to a new path or lose its changes.
TEST_F(AnalyseWidgetSavingTest, AFailedOrRefusedSaveAsKeepsTheChangesAndTheFolder)
{
    MarkingTranslator language;
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240805_000000.jpg");
    calorix::testsupport::TempDir other;
    const QString otherFolder = QString::fromStdString(other.path());
    const QByteArray existing("already here");
    calorix::apptest::writeFile(otherFolder + "/taken.jpg", existing);
    ImageAnalyseWidget widget;
    widget.openImageByPath(path);
    widget.onAutoMapping();
    // One failure is enough, as it is used up by failed.jpg. The second attempt has to be stopped
    // by the name check and not by the writer.
    failWrites(*widget.picture(), 1);
    FileDialogAnswers files;
    // The chosen name "taken" does not exist, but with the suffix added it becomes taken.jpg,
    // which does. The check must therefore look at the final name.
    files.answer(otherFolder + "/failed.jpg").answer(otherFolder + "/taken");
    DialogAnswerer answerer;
    answerer.clickButton("btnCWBConfirm").clickButton("btnCWBConfirm");

    widget.onSaveAsPic();
    widget.onSaveAsPic();

    ASSERT_EQ(answerer.seen().size(), 2);
    EXPECT_EQ(shownKey(answerer.seen().at(0)), "IMAGE_ANALYSE_SAVE_FAIL");
    EXPECT_EQ(shownKey(answerer.seen().at(1)), "IMAGE_FUSION_WARDNING_TIP");
    EXPECT_FALSE(QFileInfo::exists(otherFolder + "/failed.jpg"));
    EXPECT_EQ(readFile(otherFolder + "/taken.jpg"), existing);
    EXPECT_EQ(QDir(otherFolder).entryList(QDir::Files), QStringList{"taken.jpg"});
    EXPECT_TRUE(widget.isModified());
    // Both answers lay in otherFolder, yet a folder is remembered only after a save that
    // succeeded.
    EXPECT_EQ(widget.saveAsFolder(), QString());
}

TEST_F(AnalyseWidgetSavingTest, ClosingATileShowsTheEmptyPictureAndIgnoresClicks)
{
    const QString path = analysewidgettest::writeGrid(m_dir, "IRI_20240806_000000.jpg");
    // Closing a tile that never held a picture succeeds and emits nothing.
    ImageAnalyseWidget never;
    SignalRecorder quiet(&never);
    EXPECT_TRUE(never.onCloseWidget());
    EXPECT_EQ(never.stackPage(), ImageAnalyseWidget::EmptyPage);
    EXPECT_TRUE(quiet.names().isEmpty());

    ImageAnalyseWidget widget;
    analysewidgettest::showAtPageSize(widget);
    widget.openImageByPath(path);
    widget.setActive(true);
    // Connected after opening and activating, so only the clicks are recorded.
    SignalRecorder recorder(&widget);
    // Plain events, so no pressed button stays behind in the application's mouse state.
    const auto send = [&widget](QEvent::Type type) {
        QMouseEvent event(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonDblClick);
    EXPECT_EQ(recorder.only("sglWidgetClicked").at(0).toString(), widget.picture()->getImageId());
    EXPECT_EQ(recorder.only("sglWidgetDblClicked").at(0).toString(), widget.picture()->getImageId());

    widget.onCloseWidget();
    // Drops the signals of the close itself; what is recorded from here on could only come from
    // the clicks.
    recorder.clear();
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonDblClick);
    EXPECT_TRUE(recorder.names().isEmpty());
    // The style sheet is compared as text, so even a change of spacing in the widget's string
    // shows up here.
    EXPECT_EQ(widget.findChild<QFrame*>("ImageAnalyseFrame")->styleSheet(),
              "QFrame#ImageAnalyseFrame{border: 1px solid rgba(153, 153, 153, 1);}");
    EXPECT_TRUE(widget.findChild<QPushButton*>("btnImageWidgetClose")->isHidden());
}

// A write whose disk stops answering, or that the user cancels, changes nothing: the old file stays
// whole with no temporary file beside it once the disk answers, the picture keeps its changes and
// reads what it read before; the user is told of the silent disk, not of a Cancel. A write that
// went through makes what was written what the picture reads.
TEST_F(AnalyseWidgetSavingTest, AStalledOrCancelledWriteKeepsTheFileTheChangesAndWhatThePictureReads)
{
    enum class Ending { Stalls, Cancelled };
    enum class Op { Save, SaveAs };
    struct Row {
        const char* name;
        Ending ending;
        Op op;
    };
    const Row rows[] = {{"save, disk silent", Ending::Stalls, Op::Save},
                        {"save, cancelled", Ending::Cancelled, Op::Save},
                        {"save as, disk silent", Ending::Stalls, Op::SaveAs},
                        {"save as, cancelled", Ending::Cancelled, Op::SaveAs}};
    MarkingTranslator language;
    int round = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new folder for each row: a copy.jpg left by an earlier row would make the save be
        // refused as a name already taken.
        calorix::testsupport::TempDir folder;
        const QString path =
            analysewidgettest::writeGrid(m_dir, "IRI_20240807_" + std::to_string(100000 + round++) + ".jpg");
        const QString target = QString::fromStdString(folder.filePath("copy.jpg"));
        const QByteArray original = readFile(path);
        ImageAnalyseWidget widget;
        widget.openImageByPath(path);
        ASSERT_TRUE(widget.isPictureOpen());
        widget.onPaletteChanged(false, 9);
        InfraredImage* picture = widget.picture();
        // Holding the snapshot keeps its address from being reused, so the pointer comparison
        // further down really proves that it is the same snapshot.
        const std::shared_ptr<const PictureSnapshot> readBefore = picture->fileSnapshot();
        ASSERT_NE(readBefore, nullptr);

        // The temporary file's creation blocks, as on a share that stopped answering.
        auto release = std::make_shared<std::atomic<bool>>(false);
        // The writer may still be waiting here after the save call has returned, so the flag is
        // shared and captured by value. Once released, it creates the file as usual, which lets
        // the test see that a late write is cleaned up.
        InfraredImageTestAccess::fileWriter(*picture).setTemporaryCreator([release](const std::string& temporary) {
            while (!release->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        });
        // The stall is judged by this clock, so the test needs no real waiting and does not depend
        // on the machine's speed.
        auto clock = std::make_shared<calorix::ManualClock>();
        setFileStallClockForTesting(clock);
        DialogAnswerer answerer;
        // Runs when the busy box appears. Advancing the clock by 4000 ms makes the write count as
        // stalled; the other ending presses the box's own Cancel button.
        answerer.act([clock, ending = row.ending](QDialog* box) {
            if (ending == Ending::Stalls) {
                clock->advance(std::chrono::milliseconds(4000));
                return;
            }
            box->findChild<QPushButton*>(QStringLiteral("btnCLBCancel"))->click();
        });
        if (row.ending == Ending::Stalls)
            answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        // Used by the save as rows only; a plain save opens no file dialog.
        FileDialogAnswers files;
        files.answer(target);

        bool result = true;
        if (row.op == Op::Save)
            result = widget.onSavePic();
        else
            widget.onSaveAsPic();

        // The order matters: the blocked job cannot end before it is released, and looking at the
        // folders before it has ended would miss a file that it leaves behind.
        release->store(true);
        EXPECT_TRUE(userfileroom::waitForJobs(std::chrono::seconds(60)));
        // Put back before the ASSERT below can leave the test with the manual clock still in use.
        setFileStallClockForTesting(nullptr);
        EXPECT_EQ(answerer.pendingCount(), 0);
        EXPECT_TRUE(answerer.errors().isEmpty()) << answerer.errors().join(", ").toStdString();
        ASSERT_EQ(answerer.seen().size(), row.ending == Ending::Stalls ? 2 : 1) << "the busy box, then a warning";
        if (row.ending == Ending::Stalls) {
            EXPECT_EQ(shownKey(answerer.seen().at(1)), "PUBLIC_FILE_WRITE_STALLED");
        }
        // onSaveAsPic gives no result to compare, so only a plain save is checked for its outcome.
        if (row.op == Op::Save) {
            EXPECT_FALSE(result);
            EXPECT_EQ(widget.lastSaveOutcome(),
                      row.ending == Ending::Stalls ? SaveOutcome::Stalled : SaveOutcome::GivenUp);
        }
        EXPECT_EQ(readFile(path), original);
        // Hidden files are listed too. This folder holds the pictures of all rows, so it is
        // searched for "tmp", while the target folder must be completely empty.
        EXPECT_EQ(QDir(m_dir.path().c_str()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tmp")),
                  QStringList());
        EXPECT_EQ(QDir(folder.path().c_str()).entryList(QDir::Files | QDir::Hidden), QStringList());
        EXPECT_TRUE(widget.isModified());
        EXPECT_EQ(picture->getFilePath(), path);
        EXPECT_EQ(picture->fileSnapshot(), readBefore);
        EXPECT_EQ(widget.saveAsFolder(), QString());

        // The disk answers again: the write goes through and is what the picture reads.
        InfraredImageTestAccess::fileWriter(*picture).setTemporaryCreator({});
        if (row.op == Op::Save) {
            ASSERT_TRUE(widget.onSavePic());
        } else {
            // The first answer was used by the attempt that failed, so the dialog needs another
            // one.
            files.answer(target);
            widget.onSaveAsPic();
        }
        const QString now = row.op == Op::Save ? path : target;
        EXPECT_FALSE(widget.isModified());
        EXPECT_EQ(picture->getFilePath(), now);
        ASSERT_NE(picture->fileSnapshot(), nullptr);
        // Compares contents, since a successful write has to replace the old snapshot by one of
        // the new file.
        EXPECT_EQ(picture->fileSnapshot()->bytes(), readFile(now));
        EXPECT_NE(readFile(now), original);
    }
}
