// The operations on the image list's selection, on folders and pictures made at test time: deletes
// that reach the disk only for what was chosen, the ids of reports and analyses, the quick-report
// wizard's templates, and the notes.

#include "UI/FileManage/FileManager.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "UI/Common/MediaPlayer.h"
#include "UI/FileManage/ImageListWidget.h"
#include "UI/FileManage/QuickReportWizard.h"

#include "FileManagerTestSupport.h"
#include "InfraredImageTestAccess.h"
#include "StallingFileReads.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

using calorix::testsupport::DialogAnswerer;

namespace calorix::apptest {

namespace {

// Gives the bare names of all files and folders directly inside the folder, sorted by name, so a
// whole folder can be compared with a literal list. Folders count as well, which the test with
// undeletable files relies on.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// Ignores its argument and reports -1, so a save that runs it as its writing step fails without a
// full or write-protected disk.
int failingWriterStep(const char*)
{
    return -1;
}

// Gives each test a shown file manager in its list form, with helpers that open a folder and
// select rows by their shown names. The tests then call the manager's slots directly and compare
// rows, count text, disk content and dialogs.
class FileManagerOperationsTest : public FileManagerTest {
protected:
    FileManagerOperationsTest()
    {
        m_list = std::make_unique<FileManager>();
        m_list->resize(900, 600);
        m_list->show();
        EXPECT_TRUE(fillAfter(*m_list, [this] { m_list->onListButtonClicked(); }));
    }
    ~FileManagerOperationsTest() override
    {
        // The runner is static and the one set in a test captures that test's locals by reference.
        // Clearing it here also covers a test that an ASSERT ended early, so the next test cannot
        // call into variables that are gone.
        QuickReportWizard::setRunner({});
        m_list.reset();
    }

    ImageListWidget* view() { return m_list->listWidget(); }
    // The ASSERT leaves just this helper when it fails: the failure is recorded, but the calling
    // test goes on with whatever rows are there.
    void showFolder(const QString& relativePath)
    {
        ASSERT_TRUE(fillAfter(*m_list, [&] { m_list->onItemClicked(folderPath(relativePath), relativePath); }));
    }
    // Finds the row by its shown text, so the name must be listed at that moment. For a name that
    // is missing the expectation fails and the result is -1.
    int rowOf(const QString& name)
    {
        const QStringList texts = rowTexts(view());
        EXPECT_TRUE(texts.contains(name)) << name.toStdString();
        return texts.indexOf(name);
    }
    // Replaces the selection with the named rows and makes the last name the current row. The list
    // must not be empty, because last() needs an element.
    void selectNames(const QStringList& names)
    {
        view()->clearSelection();
        for (const QString& name : names)
            view()->item(rowOf(name))->setSelected(true);
        // The Current flag moves the current row and leaves the selection alone. The form of
        // setCurrentRow without a flag applies the view's own selection command, which could drop
        // the rows selected just above.
        view()->setCurrentRow(rowOf(names.last()), QItemSelectionModel::Current);
    }

    std::unique_ptr<FileManager> m_list;
};

// Ten files make six rows, because VIS_1, PVI_3, SRVI_2 and VIS_4 are shown through their
// partners. With the link on and confirmed, the four chosen files and three partners go, 7 of 10,
// and the unchosen pair IRI_4 and VIS_4 stays with other.jpg. With the link off the rows go and
// the disk keeps everything.
TEST_F(FileManagerOperationsTest, DeletesTouchOnlyTheChosenPicturesAndTheirPartners)
{
    // In the order the folder lists them.
    const QStringList files{"IRI_1.jpg",  "IRI_4.jpg", "PIR_3.jpg", "PVI_3.jpg", "SRIR_2.jpg",
                            "SRVI_2.jpg", "VIS_1.jpg", "VIS_4.jpg", "lone.jpg",  "other.jpg"};
    // One run of the delete. The name serves both as the trace text and as the folder's name, so
    // it must be unique and valid as a folder name.
    struct Case {
        const char* name;
        bool linked;
        const char* answer; // the question's button; empty: no question
        // Must be in name order, as entries() returns it; rowsLeft below must be in sorted order
        // too, since the rows are sorted before they are compared.
        QStringList filesLeft;
        QStringList rowsLeft;
        const char* count;
    } cases[] = {
        {"link off", false, "", files, {"IRI_4.jpg", "other.jpg"}, "2 items (select 0)"},
        {"link on, cancelled",
         true,
         "btnCTBCancel",
         files,
         {"IRI_1.jpg", "IRI_4.jpg", "PIR_3.jpg", "SRIR_2.jpg", "lone.jpg", "other.jpg"},
         "6 items (select 4)"},
        {"link on, confirmed",
         true,
         "btnCTBConfirm",
         {"IRI_4.jpg", "VIS_4.jpg", "other.jpg"},
         {"IRI_4.jpg", "other.jpg"},
         "2 items (select 0)"},
    };
    // All cases share one file manager, so each sets the link anew and works in a folder of its
    // own, where an earlier case's deletes cannot matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = makeFolders({QString::fromLatin1(c.name)});
        // One byte is enough here: listing, pairing and deleting work on these files although none
        // holds a readable picture.
        for (const QString& name : files)
            writeFile(folder + "/" + name, "x");
        showFolder(QString::fromLatin1(c.name));
        m_list->onUpdateDeleteFileLinkLocal(c.linked);
        selectNames({"IRI_1.jpg", "SRIR_2.jpg", "PIR_3.jpg", "lone.jpg"});
        DialogAnswerer answerer;
        // Tests the first character, so an empty answer queues no click. The answer has to be
        // queued before the delete, because the question is answered while that call is still
        // running.
        if (*c.answer)
            answerer.clickButton(QString::fromLatin1(c.answer));
        m_list->onKeyBoardDelete();
        EXPECT_EQ(answerer.seen().size(), *c.answer ? 1 : 0);
        EXPECT_EQ(entries(folder), c.filesLeft);
        QStringList rows = rowTexts(view());
        rows.sort();
        EXPECT_EQ(rows, c.rowsLeft);
        // The list and its count follow the rows.
        EXPECT_EQ(m_list->fileList().size(), c.rowsLeft.size());
        // After a cancel the selection must survive as well, hence "6 items (select 4)"; after a
        // delete the remaining rows are unselected.
        EXPECT_EQ(m_list->countText(), c.count);
    }
}

// Walks the count text through one item, one selected item and none: the singular is used for
// exactly 1, while 0 takes the plural.
TEST_F(FileManagerOperationsTest, TheCountSpeaksOfOneItemAndFollowsTheLastDelete)
{
    writePicture("single/IRI_1.jpg");
    showFolder("single");
    m_list->onUpdateDeleteFileLinkLocal(false);
    EXPECT_EQ(m_list->countText(), "1 item (select 0)");
    selectNames({"IRI_1.jpg"});
    EXPECT_EQ(m_list->countText(), "1 item (select 1)");
    // Sends a real key press to the list instead of calling the slot, so the way from the key to
    // the delete is covered too.
    QTest::keyClick(view(), Qt::Key_Delete);
    EXPECT_TRUE(rowTexts(view()).isEmpty());
    EXPECT_EQ(m_list->countText(), "0 items (select 0)");
    EXPECT_TRUE(QFileInfo::exists(folderPath("single/IRI_1.jpg"))) << "the delete setting is off";
}

// With a first page of 100 there are 110 files. Two rows are deleted, the next page adds the last
// ten, and 100 - 2 + 10 = 108 rows remain. Going on at position 100 of a list shortened by two
// would skip IRI_100 and IRI_101; going on too early would show rows twice.
TEST_F(FileManagerOperationsTest, AfterADeleteTheNextPageGoesOnWhereTheListStopped)
{
    makeFolders({"many"});
    // The number is padded to three digits so that name order equals number order: IRI_099 comes
    // before IRI_100.
    for (int i = 0; i < FileManager::kFirstListPage + 10; ++i)
        writeFile(folderPath(QStringLiteral("many/IRI_%1.jpg").arg(i, 3, 10, QLatin1Char('0'))), "x");
    showFolder("many");
    ASSERT_EQ(view()->count(), FileManager::kFirstListPage);
    m_list->onUpdateDeleteFileLinkLocal(false);
    selectNames({"IRI_000.jpg", "IRI_001.jpg"});
    m_list->onKeyBoardDelete();
    m_list->onReachedBottom();
    QStringList rows = rowTexts(view());
    EXPECT_EQ(rows.size(), FileManager::kFirstListPage + 8);
    EXPECT_EQ(rows.removeDuplicates(), 0) << "no row shown twice";
    // This name assumes a first page of 100 rows. If kFirstListPage changes, the literal has to
    // change with it, while the row count above adapts by itself.
    EXPECT_EQ(rows.last(), "IRI_109.jpg");
}

TEST_F(FileManagerOperationsTest, RowsWhoseFilesStayAreKeptAndListedInOneMessage)
{
    const QString folder = makeFolders({"stuck"});
    for (const char* name : {"IRI_1.jpg", "VIS_1.jpg", "IRI_2.jpg", "VIS_2.jpg", "IRI_3.jpg"})
        writeFile(folder + "/" + name, "x");
    showFolder("stuck");
    // Folders with something inside now stand where two of the files were.
    for (const char* name : {"IRI_1.jpg", "VIS_2.jpg"}) {
        // A folder that is not empty cannot be removed as a file, so the delete fails without
        // relying on permissions. The swap happens after the folder was listed, so the rows still
        // stand for the former files.
        ASSERT_TRUE(QFile::remove(folder + "/" + name));
        makeFolders({QStringLiteral("stuck/%1/inner").arg(QLatin1String(name))});
    }
    m_list->onUpdateDeleteFileLinkLocal(true);
    selectNames({"IRI_1.jpg", "IRI_2.jpg", "IRI_3.jpg"});
    DialogAnswerer answerer;
    // Two dialogs are expected in this order: the question before the delete, then the message
    // naming what stayed.
    answerer.clickButton(QStringLiteral("btnCTBConfirm")).clickButton(QStringLiteral("btnCWBConfirm"));
    m_list->onKeyBoardDelete();
    ASSERT_EQ(answerer.seen().size(), 2);
    EXPECT_EQ(answerer.seen().at(1).text("labelCWBText"),
              "These could not be deleted:\n" + folder + "/IRI_1.jpg\n" + folder + "/VIS_2.jpg");
    // IRI_1 cannot be deleted, so its partner VIS_1 is left alone and is not named in the message.
    // IRI_2 goes but its partner VIS_2 stays, so the row is kept for it. IRI_3 has no partner and
    // disappears from both disk and list.
    EXPECT_EQ(entries(folder), (QStringList{"IRI_1.jpg", "VIS_1.jpg", "VIS_2.jpg"}));
    EXPECT_EQ(rowTexts(view()), (QStringList{"IRI_1.jpg", "IRI_2.jpg"}));

    // With nothing selected the delete asks no question and shows one message instead.
    view()->clearSelection();
    DialogAnswerer nothingChosen;
    nothingChosen.clickButton(QStringLiteral("btnCWBConfirm"));
    m_list->onKeyBoardDelete();
    ASSERT_EQ(nothingChosen.seen().size(), 1);
    EXPECT_EQ(nothingChosen.seen().at(0).text("labelCWBText"), "Please select a file before operation!");
}

TEST_F(FileManagerOperationsTest, ReportsAndAnalysesCarryTheIdsOfReadablePicturesAndLeaveOpenOnesOpen)
{
    const QString first = writePicture("ids/IRI_1.jpg");
    const QString second = writePicture("ids/IRI_2.jpg");
    // One byte that is no picture: the row can be selected, but its id must be missing from every
    // signal below.
    writeFile(folderPath("ids/broken.jpg"), "x");
    showFolder("ids");
    InfraredImage* openBefore = ImageManagement::instance()->getImage(second);
    // One picture is open and the other closed before the operations run, so the checks at the end
    // can tell whether each was left as it was found.
    ASSERT_TRUE(openBefore->openImage());
    InfraredImage* closedBefore = ImageManagement::instance()->getImage(first);

    QSignalSpy report(ImageManagement::instance(), &ImageManagement::sigImageReport);
    QSignalSpy batch(ImageManagement::instance(), &ImageManagement::sigImageBatchAnalysis);
    QSignalSpy single(ImageManagement::instance(), &ImageManagement::sigImageSingleAnalysis);
    selectNames({"IRI_1.jpg", "broken.jpg", "IRI_2.jpg"});
    const QStringList ids{closedBefore->getImageId(), openBefore->getImageId()};
    m_list->onExportReportButtonClicked();
    m_list->onBatchAnalyse();
    m_list->onSmartAnalyseButtonClicked();
    ASSERT_EQ(report.count(), 1);
    EXPECT_EQ(report.at(0).at(0).toStringList(), ids);
    ASSERT_EQ(batch.count(), 1);
    EXPECT_EQ(batch.at(0).at(0).toStringList(), ids);
    ASSERT_EQ(single.count(), 1);
    // The single analysis takes one picture although three rows are selected. It is IRI_2, the
    // name given last to selectNames and therefore the current row.
    EXPECT_EQ(single.at(0), (QList<QVariant>{openBefore->getImageId(), true}));
    EXPECT_TRUE(openBefore->isOpened());
    EXPECT_FALSE(closedBefore->isOpened());

    // Nothing readable: the report says so, the batch does nothing.
    selectNames({"broken.jpg"});
    DialogAnswerer answerer;
    // Three operations follow but two answers are queued: the report and the smart analysis each
    // show the message, the batch shows none.
    answerer.clickButton(QStringLiteral("btnCWBConfirm")).clickButton(QStringLiteral("btnCWBConfirm"));
    m_list->onExportReportButtonClicked();
    m_list->onBatchAnalyse();
    m_list->onSmartAnalyseButtonClicked();
    ASSERT_EQ(answerer.seen().size(), 2);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), "Invalid picture！");
    EXPECT_EQ(answerer.seen().at(1).text("labelCWBText"), "Invalid picture！");
    EXPECT_EQ(report.count(), 1);
    EXPECT_EQ(batch.count(), 1);
    openBefore->closeImage();

    // The quick report: no selection needed, and accepted templates preset the next run.
    QList<QuickReportWizardRequest> runs;
    QuickReportWizard::setRunner([&](const QuickReportWizardRequest& request) {
        runs << request;
        QuickReportWizardResult result;
        // The request is stored first, so the size is 1 in the first run and only that run is
        // accepted. Runs two and three return cover-2 and cover-3 as rejected, and these must not
        // be remembered.
        result.accepted = runs.size() == 1;
        result.coverTemplateId = QStringLiteral("cover-%1").arg(runs.size());
        result.contentTemplateId = QStringLiteral("content-%1").arg(runs.size());
        return result;
    });
    view()->clearSelection();
    m_list->onFastReportButtonClicked();
    selectNames({"IRI_1.jpg"});
    m_list->onFastReportButtonClicked();
    m_list->onFastReportButtonClicked();
    ASSERT_EQ(runs.size(), 3);
    EXPECT_TRUE(runs.at(0).imageIds.isEmpty());
    EXPECT_EQ(runs.at(0).coverTemplateId, QString());
    EXPECT_EQ(runs.at(1).imageIds, QStringList{closedBefore->getImageId()});
    EXPECT_EQ(runs.at(1).coverTemplateId, "cover-1");
    // The second run returned content-2 without being accepted, so the third is still preset with
    // content-1.
    EXPECT_EQ(runs.at(2).contentTemplateId, "content-1");
    EXPECT_EQ(runs.at(1).parent, view());

    // Without a registered wizard nothing opens.
    QuickReportWizard::setRunner({});
    // Must exist before the call below, whose only trace is a single warning; the remembered
    // template stays cover-1.
    MessageCapture messages;
    m_list->onFastReportButtonClicked();
    EXPECT_EQ(m_list->coverTemplateId(), "cover-1");
    ASSERT_EQ(messages.warnings().filter("quick-report").size(), 1);
}

TEST_F(FileManagerOperationsTest, TextNotesAreSavedOnlyWhenGivenAndAFailedSaveSaysSo)
{
    const QString path = writePicture("notes/IRI_1.jpg");
    showFolder("notes");
    selectNames({"IRI_1.jpg"});
    InfraredImage* picture = ImageManagement::instance()->getImage(path);
    // Opens the picture just for the reading and closes it again. An open picture would make the
    // notes button refuse its dialog, so each reading has to leave it closed.
    const auto noteOf = [&]() {
        EXPECT_TRUE(picture->openImage());
        const QString note = picture->getImageParameters().mark.textNotes;
        picture->closeImage();
        return note;
    };
    const QString before = noteOf();
    // Builds the action for the note dialog: it fills whichever kind of text editor the dialog
    // contains, then confirms.
    const auto typeNote = [](const QString& text) {
        return [text](QDialog* dialog) {
            for (auto* edit : dialog->findChildren<QTextEdit*>())
                edit->setPlainText(text);
            for (auto* edit : dialog->findChildren<QPlainTextEdit*>())
                edit->setPlainText(text);
            // The slot is looked up by name at run time. Renaming it still compiles, but the
            // dialog would then not be confirmed here.
            QMetaObject::invokeMethod(dialog, "onConfirmButtonClicked");
        };
    };
    {
        DialogAnswerer answerer;
        // Confirming an empty text must leave the note as it was, not clear it.
        answerer.act(typeNote(QString()));
        m_list->onTextNotesButtonClicked();
        ASSERT_EQ(answerer.seen().size(), 1);
    }
    EXPECT_EQ(noteOf(), before);
    {
        DialogAnswerer answerer;
        answerer.act(typeNote(QStringLiteral("west wall"))).clickButton(QStringLiteral("btnCWBConfirm"));
        const QByteArray bytes = readFile(path);
        // The failing step is in place for this one save and is taken out before any ASSERT can
        // leave the test, since it would otherwise break later saves.
        InfraredImageTestAccess::setSaveToAnotherFile(failingWriterStep);
        m_list->onTextNotesButtonClicked();
        InfraredImageTestAccess::setSaveToAnotherFile(nullptr);
        ASSERT_EQ(answerer.seen().size(), 2);
        EXPECT_EQ(answerer.seen().at(1).text("labelCWBText"), "The picture could not be saved. The file is unchanged.");
        // Compares the whole file byte for byte with what was read before the failed save, which
        // backs the message's promise.
        EXPECT_EQ(readFile(path), bytes);
    }
    {
        DialogAnswerer answerer;
        answerer.act(typeNote(QStringLiteral("west wall")));
        m_list->onTextNotesButtonClicked();
    }
    EXPECT_EQ(noteOf(), "west wall");

    // Open on another page: that page owns it, and no dialog opens.
    ASSERT_TRUE(picture->openImage());
    DialogAnswerer untouched;
    // Queued so that a dialog opened by mistake would be answered; the expected number of dialogs
    // is zero.
    untouched.clickButton(QStringLiteral("btnCancel"));
    m_list->onTextNotesButtonClicked();
    EXPECT_EQ(untouched.seen().size(), 0);
    EXPECT_TRUE(picture->isOpened());
    picture->closeImage();
}

// Records the files it is asked to play and makes no sound. It stays in Playing until stop() is
// called, so a test decides when the note ends.
class FakePlayer : public MediaPlayer {
public:
    explicit FakePlayer(QStringList& played) : m_played(played) {}
    void play(const QString& localFile) override
    {
        m_played << localFile;
        m_state = State::Playing;
    }
    void stop() override { m_state = State::Stopped; }
    State state() const override { return m_state; }

private:
    // Refers to the list in the test body, because the player itself is created by the factory and
    // owned elsewhere.
    QStringList& m_played;
    State m_state = State::Stopped;
};

TEST_F(FileManagerOperationsTest, AVoiceNotePlaysFromItsOwnFileUntilStopped)
{
    QStringList played;
    MediaPlayer::setFactoryForTesting([&] { return std::make_unique<FakePlayer>(played); });
    writePicture("voice/IRI_1.jpg", 160, 120, true);
    writePicture("voice/IRI_2.jpg");
    showFolder("voice");
    // Collects the button's checked state over the three clicks: false for the picture without a
    // voice note, true when playing starts, false when the second click stops it.
    QSignalSpy checked(m_list.get(), &FileManager::sigVoiceNotesButtonChecked);

    selectNames({"IRI_2.jpg"});
    m_list->onVoiceNotesButtonCliked();
    EXPECT_TRUE(played.isEmpty());
    selectNames({"IRI_1.jpg"});
    m_list->onVoiceNotesButtonCliked();
    ASSERT_EQ(played.size(), 1);
    // The sound lies in a file of its own while it plays, and that file must be gone once playing
    // is stopped.
    EXPECT_TRUE(QFileInfo::exists(played.at(0)));
    EXPECT_FALSE(played.at(0).startsWith(QDir::currentPath() + "/audio"));
    m_list->onVoiceNotesButtonCliked();
    EXPECT_FALSE(QFileInfo::exists(played.at(0)));
    EXPECT_EQ(checked, (QList<QList<QVariant>>{{false}, {true}, {false}}));
    // The factory is static and captures the local list by reference, so it is taken out before
    // the list goes.
    MediaPlayer::setFactoryForTesting({});
}

TEST_F(FileManagerOperationsTest, AVoiceNoteThatIsNotWaveSoundSaysSoAndPlaysNothing)
{
    QStringList played;
    MediaPlayer::setFactoryForTesting([&] { return std::make_unique<FakePlayer>(played); });
    // The bytes start with ID3 instead of a WAVE header, so a note is present but must be turned
    // down before a player gets it.
    writePictureWithVoice("mp3/IRI_1.jpg", QByteArray("ID3 an MP3 note, not WAVE"));
    showFolder("mp3");
    QSignalSpy checked(m_list.get(), &FileManager::sigVoiceNotesButtonChecked);
    selectNames({"IRI_1.jpg"});
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    m_list->onVoiceNotesButtonCliked();
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")),
              "This voice note cannot be played: it is not WAVE sound.");
    EXPECT_TRUE(played.isEmpty());
    // A single false is sent: the button is put back and was not reported as checked in between.
    EXPECT_EQ(checked, (QList<QList<QVariant>>{{false}}));
    MediaPlayer::setFactoryForTesting({});
}

// A note whose picture's read ends at the stall limit plays nothing and says that the disk did not
// answer, as the page's other reads do.
TEST_F(FileManagerOperationsTest, AVoiceNoteWhoseDiskStopsAnsweringSaysSo)
{
    QStringList played;
    MediaPlayer::setFactoryForTesting([&] { return std::make_unique<FakePlayer>(played); });
    writePicture("stall/IRI_1.jpg", 160, 120, true);
    showFolder("stall");
    selectNames({"IRI_1.jpg"});
    QSignalSpy checked(m_list.get(), &FileManager::sigVoiceNotesButtonChecked);
    DialogAnswerer answerer;
    // The loading box may appear during the read and needs no answer. Only the message that
    // follows is counted, hence one dialog seen.
    answerer.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));
    {
        // Set up after the folder is listed and the row selected, so those reads finish normally,
        // and removed at the end of the block, so the stall covers just this one call.
        StallingFileReads disk(StallingFileReads::StallClock::PassesTheLimit, false, 0);
        m_list->onVoiceNotesButtonCliked();
        // Makes sure the read really was held up; otherwise the message could have come from
        // another cause.
        EXPECT_TRUE(disk.isBlocked()) << "the note's read met the dead disk";
    }
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")), translateKey("IMAGE_ANALYSE_OPEN_STALLED"));
    EXPECT_TRUE(played.isEmpty());
    EXPECT_EQ(checked, (QList<QList<QVariant>>{{false}}));
    MediaPlayer::setFactoryForTesting({});
}

} // namespace

} // namespace calorix::apptest
