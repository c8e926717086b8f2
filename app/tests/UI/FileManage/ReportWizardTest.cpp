// The quick-report wizard on the report tests' fixture pictures and templates of the test's own:
// the picture cap, the template choice, the radio buttons, imports and deletes, and both exports
// through the real writer (files read back with pdfinfo), with their questions, failures and cancel.

#include "Common/Modules/PluginModule.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportFileWriter.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "ReportDocument/ReportRecords.h"
#include "ReportDocument/ReportWriters.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/UrlOpener.h"
#include "UI/FileManage/ImageItem.h"
#include "UI/FileManage/PageItem.h"
#include "UI/FileManage/ReportWizardDlg.h"

#include "AppTestSupport.h"
#include "ReportTestSupport.h"
#include "StallingFileReads.h"

#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>

#include <fcntl.h>

using calorix::testsupport::DialogAnswerer;

namespace {

// A template of that type whose page holds irSlots IrImage elements.
QString addTemplate(int type, int irSlots, const QString& name)
{
    ReportPage page;
    // Slots stand below one another, 250 apart and 225 high: the first spans 80 to 305 and the
    // second starts at 330, so they do not overlap.
    for (int i = 0; i < irSlots; ++i)
        page.addReportElement(ReportElementType::IrImage)->setGeometry(QRectF(90, 80 + i * 250, 300, 225));
    QJsonObject contents = page.serialize(ReportJsonForm::Template);
    // The kind is given twice, as page_type in the contents and as the template's type below, and
    // the two must agree: 1 goes with FrontCover, other values with ContentPage.
    contents.insert(QStringLiteral("page_type"),
                    type == 1 ? QStringLiteral("FrontCover") : QStringLiteral("ContentPage"));
    auto* pageTemplate = new OrvelReportPageTemplate();
    pageTemplate->setTemplateContents(QJsonDocument(contents).toJson());
    pageTemplate->setTemplateType(type);
    // A new id each time keeps templates with equal contents apart, such as the fixture's two
    // covers.
    pageTemplate->setTemplateId(createTemplateId());
    pageTemplate->setTemplateName(name);
    QImage thumbnail(80, 113, QImage::Format_RGB32);
    thumbnail.fill(type == 1 ? Qt::darkBlue : Qt::white);
    pageTemplate->setThumbnailImage(thumbnail);
    // The template is handed to the manager and not deleted here; the fixture empties the manager
    // with clear().
    ReportPageTemplateManager::instance()->addPageTemplate(pageTemplate);
    return pageTemplate->getTemplateId();
}

// The wizard accepts the same picture several times, so one registered picture is enough to fill a
// report of any length.
QStringList repeated(const QString& id, int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids << id;
    return ids;
}

// Lets pdfinfo read the file, so the page count comes from a program outside the application. The
// answer is -1 when the tool does not start or finish in time, or prints no page count, as for a
// missing file; no expected count matches that.
int pdfPages(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(30000))
        return -1;
    const QString output = QString::fromUtf8(info.readAllStandardOutput());
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        // The label is six characters long, so from "Pages:   4" the rest is trimmed to 4.
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// A report folder whose disk stops answering after answeredWrites reports: the report model's
// writes block at making their temporary file until release, then fail, as a share that comes
// back too late. Any thread may write. The room's stall limit runs on a clock of its own that stands
// still, so only the test ends a wait: with PassesTheLimit a blocked write moves it on by the limit.
class BlockedReportWrites {
public:
    // StandsStill leaves the wait to be ended by a cancel; PassesTheLimit makes the blocked write
    // itself use up the room's patience.
    enum class StallClock { StandsStill, PassesTheLimit };

    // The creator captures copies of the shared state and clock, never this object, so a write
    // still under way in another thread keeps what it needs after the object is gone.
    explicit BlockedReportWrites(int answeredWrites, StallClock stallClock = StallClock::StandsStill)
    {
        setFileStallClockForTesting(m_clock);
        ReportFileWriter::writer().setTemporaryCreator(
            [state = m_state, clock = m_clock, answeredWrites, stallClock](const std::string& path) {
                std::unique_lock<std::mutex> lock(state->mutex);
                // Counts the attempt and decides in one step under the lock. With answeredWrites 1
                // the first report is written and the second blocks; with 0 the first one blocks.
                if (++state->writes <= answeredWrites) {
                    // The lock is given up before the real open, so the file system call holds up
                    // neither other writers nor isBlocked().
                    lock.unlock();
                    // O_EXCL refuses a file that is already there, so a temporary file is always a
                    // new one.
                    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                }
                // Set before the clock moves, so that a test told of the stall also finds the
                // write marked as blocked.
                state->isBlocked = true;
                if (stallClock == StallClock::PassesTheLimit)
                    clock->advance(kFileStallLimit);
                // The condition is tested before sleeping as well: a write that comes after the
                // release does not hang but fails at once.
                state->changed.wait(lock, [&state] { return state->isReleased; });
                // Reports the failure the way open() does, with -1 and errno, so the writer sees
                // an ordinary disk error.
                errno = EIO;
                return -1;
            });
    }
    // Wakes the blocked writes first, as they would otherwise wait forever and hold their threads.
    // Then the writer's own way of making files and the room's clock are put back for the tests
    // that follow.
    ~BlockedReportWrites()
    {
        release();
        ReportFileWriter::writer().setTemporaryCreator({});
        setFileStallClockForTesting(nullptr);
    }
    // Takes the lock because the flag is set in the writing thread and read from the test's.
    bool isBlocked() const
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->isBlocked;
    }
    // Lasts for good: the flag is not taken back, and all waiting writes wake, not just one.
    // Calling it again does no harm, which the destructor relies on after a test has released by
    // hand.
    void release()
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->isReleased = true;
        m_state->changed.notify_all();
    }

private:
    // Shared by the test and the writing threads; the counters and flags are touched under the
    // mutex alone.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        // Counts the attempts, blocked ones included, and not the files made.
        int writes = 0;
        bool isBlocked = false;
        bool isReleased = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::shared_ptr<calorix::ManualClock> m_clock = std::make_shared<calorix::ManualClock>();
};

// Clicks Cancel on the busy box that offers it, once the writes block, as a user who waited would.
void cancelWhenBlocked(QTimer& timer, const BlockedReportWrites& writes)
{
    // The connection lives as long as the timer and refers to writes, so the timer must be stopped
    // or destroyed before writes is.
    QObject::connect(&timer, &QTimer::timeout, [&writes] {
        if (!writes.isBlocked())
            return;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<CustomLoadBox*>(window);
            auto* cancel = box ? box->findChild<QAbstractButton*>(QStringLiteral("btnCLBCancel")) : nullptr;
            // Passes over hidden boxes and a button not yet offered or already used; a later tick
            // tries again.
            if (box && box->isVisible() && cancel && cancel->isVisible() && cancel->isEnabled())
                cancel->click();
        }
    });
    // The timer keeps firing inside the event loops the export opens, which is how it reaches a
    // box shown while the test's own call is blocked.
    timer.start(10);
}

// Finds the button to click by the item's kind: kind 1 goes with radio_ContentPage, any other with
// radio_CoverPage. The pairing looks crossed but is what the items answer to, so keep it when
// changing the tests.
QRadioButton* radio(PageItem* item)
{
    return item->findChild<QRadioButton*>(item->pageKind() == 1 ? QStringLiteral("radio_ContentPage")
                                                                : QStringLiteral("radio_CoverPage"));
}

} // namespace

// Gives each test two covers, two content templates and one registered picture. The template
// manager is shared by the process, so it is emptied before the templates are added and again at
// the end.
class ReportWizardTest : public reporttest::ReportPictureTest {
protected:
    ReportWizardTest()
    {
        ReportPageTemplateManager::instance()->clear();
        // The order matters: the first template of a kind is the wizard's default, so m_cover and
        // m_twoSlots are what the tests expect when no choice is passed.
        m_cover = addTemplate(1, 0, QStringLiteral("Cover A"));
        m_otherCover = addTemplate(1, 0, QStringLiteral("Cover B"));
        m_twoSlots = addTemplate(0, 2, QStringLiteral("Two pictures"));
        m_oneSlot = addTemplate(0, 1, QStringLiteral("One picture"));
        // Registered without being opened; the import test checks that it is still closed
        // afterwards.
        m_id = registered(m_objectPicture, false)->getImageId();
    }
    ~ReportWizardTest() override { ReportPageTemplateManager::instance()->clear(); }

    // A path in the test's own folder. An empty name gives the folder itself, which some tests
    // list.
    QString target(const char* name) const { return QString::fromStdString(m_folder.filePath(name)); }

    QString m_cover;
    QString m_otherCover;
    QString m_twoSlots;
    QString m_oneSlot;
    QString m_id;
};

TEST_F(ReportWizardTest, KeepsTheFirstHundredPicturesInAHundredSlots)
{
    QStringList ids;
    // The first id alone belongs to a picture. The others are unknown to the registry, and the
    // wizard still counts and keeps them.
    for (int i = 0; i < 150; ++i)
        ids << (i == 0 ? m_id : QStringLiteral("id-%1").arg(i));
    ReportWizardDlg wizard(ids, QString(), QString());
    ASSERT_EQ(wizard.imageIds().size(), 100);
    // The real picture takes place 0, so place 99, the last one kept, holds id-99.
    EXPECT_EQ(wizard.imageIds().last(), QStringLiteral("id-99"));
    ASSERT_EQ(wizard.imageSlots().size(), 100);
    EXPECT_FALSE(
        wizard.imageSlots()[0]->findChild<QLabel*>(QStringLiteral("lab_Image"))->pixmap(Qt::ReturnByValue).isNull());

    wizard.onDeleteAllButtonClicked();
    EXPECT_TRUE(wizard.imageIds().isEmpty());
    EXPECT_EQ(wizard.imageSlots().size(), 100) << "the slots stay";
    EXPECT_TRUE(wizard.imageSlots()[0]->imageId().isEmpty());
}

// A picture slot follows the pointer entering and leaving its picture, with no timer of its own, and
// restyles its picture only when its look changes: an idle wizard of many slots does no work.
TEST(ImageItemTest, ASlotFollowsThePointerWithoutPollingAndRestylesOnlyOnAChange)
{
    // Counts the style changes of the object it is installed on and returns false, so the events
    // still reach it.
    struct StyleChanges : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::StyleChange ? 1 : 0;
            return false;
        }
    };
    ImageItem slot;
    // A child counts as visible only while its window is shown, so without this the checks of the
    // delete button would fail.
    slot.show();
    auto* frame = slot.findChild<QWidget*>(QStringLiteral("ImageFrame"));
    auto* picture = slot.findChild<QLabel*>(QStringLiteral("lab_Image"));
    auto* remove = slot.findChild<QWidget*>(QStringLiteral("btn_Delete"));
    ASSERT_TRUE(frame && picture && remove);
    QList<QObject*> objects = slot.findChildren<QObject*>();
    // findChildren leaves out the object it is called on, so the slot is added by hand.
    objects << &slot;
    for (QObject* object : objects)
        EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty())
            << object->objectName().toStdString();
    StyleChanges restyles;
    picture->installEventFilter(&restyles);
    // The events are made by hand, so the test does not depend on where the real pointer is.
    const auto enter = [frame] {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(frame, &event);
    };
    const auto leave = [frame] {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(frame, &event);
    };

    enter();
    EXPECT_FALSE(slot.isHighlighted()) << "an empty slot has nothing to delete";
    leave();
    slot.setImage(QStringLiteral("picture-1"));
    enter();
    EXPECT_TRUE(slot.isHighlighted());
    EXPECT_TRUE(remove->isVisible());
    // Remembers the count after the first highlight: how many style changes one highlight takes is
    // left open, only that there is one and that a repeat adds none.
    const int highlighted = restyles.count;
    EXPECT_GT(highlighted, 0);
    enter();
    EXPECT_EQ(restyles.count, highlighted) << "the same look again is no change";
    slot.clearImage();
    EXPECT_FALSE(slot.isHighlighted()) << "its picture deleted under the pointer";
    EXPECT_FALSE(remove->isVisible());
    // No new enter event comes here. The slot has to remember that the pointer is still inside,
    // also while it was empty.
    slot.setImage(QStringLiteral("picture-2"));
    EXPECT_TRUE(slot.isHighlighted()) << "a picture placed under the pointer";
    leave();
    EXPECT_FALSE(slot.isHighlighted());
    EXPECT_FALSE(remove->isVisible());
    const int plain = restyles.count;
    leave();
    EXPECT_EQ(restyles.count, plain);
}

// A passed template is used when it exists and is of the right kind; otherwise the default of that
// kind takes its place. In the wrong-kind case a content template is passed as cover and a cover
// as content, and both fall back.
TEST_F(ReportWizardTest, PassedTemplatesAreCheckedByKind)
{
    struct Case {
        const char* name;
        QString cover;
        QString content;
        QString expectedCover;
        QString expectedContent;
    };
    for (const Case& c : {Case{"valid", m_otherCover, m_oneSlot, m_otherCover, m_oneSlot},
                          Case{"wrong kind", m_twoSlots, m_cover, m_cover, m_twoSlots},
                          Case{"unknown", QStringLiteral("nothing"), QStringLiteral("nothing"), m_cover, m_twoSlots},
                          Case{"empty: the defaults", QString(), QString(), m_cover, m_twoSlots}}) {
        SCOPED_TRACE(c.name);
        ReportWizardDlg wizard({m_id}, c.cover, c.content);
        QString cover;
        QString content;
        wizard.getSelectedTemplateIds(cover, content);
        EXPECT_EQ(cover, c.expectedCover);
        EXPECT_EQ(content, c.expectedContent);
        EXPECT_TRUE(wizard.pageItem(c.expectedCover)->isChecked());
        EXPECT_TRUE(wizard.pageItem(c.expectedContent)->isChecked());
        EXPECT_EQ(wizard.coverItems().size(), 2);
        EXPECT_EQ(wizard.contentItems().size(), 2);
    }
}

TEST_F(ReportWizardTest, CoverRadioTogglesAndContentRadioStays)
{
    ReportWizardDlg wizard({m_id}, QString(), QString());
    QString cover;
    QString content;
    // The cover chosen by default is checked from the start, so this first click already takes it
    // away.
    radio(wizard.pageItem(m_cover))->click();
    wizard.getSelectedTemplateIds(cover, content);
    EXPECT_TRUE(cover.isEmpty()) << "the chosen cover clicked again: no cover";
    // From no cover to the second and then to the first: a click on another cover moves the
    // choice, and the last check shows that the one before is let go.
    radio(wizard.pageItem(m_otherCover))->click();
    radio(wizard.pageItem(m_cover))->click();
    wizard.getSelectedTemplateIds(cover, content);
    EXPECT_EQ(cover, m_cover);
    EXPECT_FALSE(wizard.pageItem(m_otherCover)->isChecked());

    radio(wizard.pageItem(m_twoSlots))->click();
    wizard.getSelectedTemplateIds(cover, content);
    EXPECT_EQ(content, m_twoSlots) << "the chosen content clicked again stays chosen";
    EXPECT_TRUE(wizard.pageItem(m_twoSlots)->isChecked());
    // A press on the preview clicks the visible button.
    QTest::mousePress(wizard.pageItem(m_oneSlot)->findChild<QLabel*>(QStringLiteral("lab_Page")), Qt::LeftButton);
    wizard.getSelectedTemplateIds(cover, content);
    EXPECT_EQ(content, m_oneSlot);
    EXPECT_FALSE(wizard.pageItem(m_twoSlots)->isChecked());
}

// The picture already registered keeps its id when imported again, which is why m_id appears in
// the list twice. The import must leave a picture's open state as it found it.
TEST_F(ReportWizardTest, ImportsDuplicatesAndKeepsOpenPicturesOpen)
{
    InfraredImage* open = registered(m_plainPicture, true);
    ASSERT_TRUE(open->isOpened());
    ReportWizardDlg wizard({}, QString(), QString());
    FileDialogAnswers answers;
    // Four paths: one picture twice, one already open, and one file that does not exist.
    answers.answer(QStringList{m_objectPicture, m_plainPicture, m_objectPicture, target("missing.jpg")});
    wizard.onImportImageButtonClicked();
    EXPECT_EQ(answers.requests().at(0).filter, QStringLiteral("(*.jpg)"));
    ASSERT_EQ(wizard.imageIds(), (QStringList{m_id, open->getImageId(), m_id})) << "the missing file is skipped";
    EXPECT_TRUE(open->isOpened()) << "open before the import, open after it";
    EXPECT_FALSE(ImageManagement::instance()->findImage(m_id)->isOpened());

    // From {m_id, open, m_id} the first entry goes and the rest move up, so slot 1 now shows m_id
    // and slot 2 is empty.
    wizard.onImageDelete(m_id);
    EXPECT_EQ(wizard.imageIds(), (QStringList{open->getImageId(), m_id})) << "the first occurrence goes";
    EXPECT_EQ(wizard.imageSlots()[1]->imageId(), m_id);
    EXPECT_TRUE(wizard.imageSlots()[2]->imageId().isEmpty());
}

// Pictures whose disk stops answering are left out as unreadable files are, but the user is told
// that the disk did not answer; a Cancel of the reads says nothing.
TEST_F(ReportWizardTest, AnImportWhoseDiskStopsAnsweringIsToldAndCancelIsQuiet)
{
    using calorix::apptest::StallingFileReads;
    const struct {
        const char* name;
        StallingFileReads::StallClock stallClock;
        // The key of the message expected, or null when the user gave up and is told nothing.
        const char* told;
    } cases[] = {
        {"stalled", StallingFileReads::StallClock::PassesTheLimit, "PUBLIC_FILE_STALLED"},
        {"cancelled", StallingFileReads::StallClock::StandsStill, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportWizardDlg wizard({}, QString(), QString());
        FileDialogAnswers answers;
        answers.answer(QStringList{m_objectPicture, m_plainPicture});
        DialogAnswerer boxes;
        // In the stalled case the busy box is left alone and the message confirmed. In the
        // cancelled case the busy box itself is the one box answered.
        if (c.told)
            boxes.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));
        else
            boxes.clickButton(QStringLiteral("btnCLBCancel"));
        {
            // The stalled disk lasts for the import alone; the checks and the wait for the room's
            // jobs come after it is gone.
            StallingFileReads disk(c.stallClock, false, 0);
            wizard.onImportImageButtonClicked();
            EXPECT_TRUE(disk.isBlocked());
        }
        EXPECT_TRUE(wizard.imageIds().isEmpty());
        ASSERT_EQ(boxes.seen().size(), 1);
        if (c.told)
            EXPECT_EQ(boxes.seen()[0].text(QStringLiteral("labelCWBText")), translateKey(c.told));
        else
            EXPECT_EQ(boxes.seen()[0].dialogObjectName, QStringLiteral("CustomLoadBox"));
        // Jobs given up may still be running, and must end before the next case sets up a stalled
        // disk of its own.
        ASSERT_TRUE(userfileroom::waitForJobs(std::chrono::seconds(60)));
    }
}

// The chooser returns survey without an extension, and the filter chosen there decides both the
// format and the ending: survey.pdf, although the setting puts Word first.
TEST_F(ReportWizardTest, OneReportHoldsEveryPicture)
{
    reporttest::ScopedReportSetting wordFirst("reports_format", 0);
    reporttest::ScopedReportSetting noAutoOpen("use_export_auto_save", 0);
    ReportWizardDlg wizard(repeated(m_id, 5), m_cover, m_twoSlots);
    QSignalSpy finished(&wizard, &QDialog::finished);
    FileDialogAnswers answers;
    answers.answer(target("survey"), QStringLiteral("PDF (*.pdf)"));
    DialogAnswerer boxes;
    // The busy box shows only when the work lasts, so it is ignored and not counted among the
    // boxes seen.
    boxes.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));
    wizard.onExportButtonClicked();
    EXPECT_EQ(answers.requests().at(0).filter, QStringLiteral("Word (*.docx) ;; PDF (*.pdf)"));
    // Five pictures on pages of two slots fill 2 + 2 + 1, so three pages, and the cover makes
    // four.
    EXPECT_EQ(pdfPages(target("survey.pdf")), 4) << "a cover and three content pages of two, two and one";
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_EQ(boxes.seen()[0].text(QStringLiteral("labelCWBText")), translateKey("REPORT_WIZARD_EXPORT_FINISHED_TIPS"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().at(0).toInt(), int(QDialog::Accepted));
}

// Without the writers' module the wizard names the program file to reinstall, for one report and for
// one report per picture, and writes nothing.
TEST_F(ReportWizardTest, WithoutTheWritersModuleBothExportsSayWhatToReinstall)
{
    const QString text = pluginModuleMissingText("REPORT_EXPORT_MODULE_MISSING", reportwriters::kModule);
    // Lives to the end of the test, so both exports run without the module.
    const calorix::apptest::PluginModuleFailure missing(reportwriters::kModule, reportwriters::kPdfEntry);
    for (const bool perPicture : {false, true}) {
        SCOPED_TRACE(perPicture ? "one report per picture" : "one report");
        ReportWizardDlg wizard(repeated(m_id, 2), QString(), m_oneSlot);
        FileDialogAnswers answers;
        answers.answer(target("missing.pdf"));
        DialogAnswerer boxes;
        boxes.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));
        QSignalSpy finished(&wizard, &QDialog::finished);
        if (perPicture)
            wizard.onExportMoreButtonClicked();
        else
            wizard.onExportButtonClicked();
        // The wizard may finish inside the call or later. wait() would miss a signal already sent,
        // so the count is looked at first.
        ASSERT_TRUE(finished.count() > 0 || finished.wait(10000));
        ASSERT_EQ(boxes.seen().size(), 1);
        EXPECT_EQ(boxes.seen()[0].text(QStringLiteral("labelCWBText")), text);
        // The pattern also finds numbered reports such as missing-1.pdf and leftovers whose names
        // begin the same way.
        EXPECT_TRUE(QDir(target("")).entryList({QStringLiteral("missing*")}).isEmpty());
    }
}

// With auto-open on, the opened report is the answer; a report that no program opens still gets
// the finished message, so the user learns that it was written.
TEST_F(ReportWizardTest, AutoOpenFallsBackToTheFinishedMessageWhenNothingOpensTheReport)
{
    reporttest::ScopedReportSetting autoOpen("use_export_auto_save", 1);
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        // Takes the place of the real opener: it records the address and answers whether a program
        // opened it.
        UrlOpenerRecorder opener(opens);
        ReportWizardDlg wizard({m_id}, QString(), m_oneSlot);
        FileDialogAnswers answers;
        const char* name = opens ? "opened.pdf" : "unopened.pdf";
        answers.answer(target(name));
        DialogAnswerer boxes;
        boxes.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));
        wizard.onExportButtonClicked();
        ASSERT_EQ(opener.urls().size(), 1);
        EXPECT_EQ(opener.urls().at(0), QUrl::fromLocalFile(target(name)));
        // Either the opened report or the message tells the user, not both.
        ASSERT_EQ(boxes.seen().size(), opens ? 0 : 1);
        if (!opens) {
            EXPECT_EQ(boxes.seen()[0].text(QStringLiteral("labelCWBText")),
                      translateKey("REPORT_WIZARD_EXPORT_FINISHED_TIPS"));
        }
        EXPECT_EQ(wizard.result(), int(QDialog::Accepted));
    }
}

TEST_F(ReportWizardTest, ChecksComeBeforeTheChooser)
{
    // Emptied before the wizards are made, so neither has a template. noPictures then lacks both
    // pictures and content and is told about the pictures, which shows that this check comes
    // first.
    ReportPageTemplateManager::instance()->clear();
    ReportWizardDlg noContent({m_id}, QString(), QString());
    ReportWizardDlg noPictures({}, QString(), QString());
    FileDialogAnswers answers;
    DialogAnswerer boxes;
    // One confirmation for each of the two wizards, in the order of the calls below.
    boxes.clickButton(QStringLiteral("btnCWBConfirm")).clickButton(QStringLiteral("btnCWBConfirm"));
    noPictures.onExportMoreButtonClicked();
    noContent.onExportButtonClicked();
    ASSERT_EQ(boxes.seen().size(), 2);
    EXPECT_EQ(boxes.seen()[0].text(QStringLiteral("labelCWBText")), translateKey("FAST_REPORT_SELECT_IMAGE_TIPS"));
    EXPECT_EQ(boxes.seen()[1].text(QStringLiteral("labelCWBText")), translateKey("FAST_REPORT_SELECT_CONTENT_TIPS"));
    EXPECT_TRUE(answers.requests().isEmpty());
    // Still 0: the refused export has not closed the wizard.
    EXPECT_EQ(noContent.result(), 0);
}

TEST_F(ReportWizardTest, OneReportPerPictureIsNumberedAndAsksOnceBeforeReplacing)
{
    // The dot in the folder name is not taken for an extension, so the number goes to the end of
    // the file name.
    EXPECT_EQ(numberedReportPath(QStringLiteral("/a.b/site"), 2), QStringLiteral("/a.b/site-2"))
        << "folders never split";
    ReportWizardDlg wizard(repeated(m_id, 3), QString(), m_oneSlot);
    // The file in the way belongs to the second report, so the question has to look at all the
    // numbered names and not just the first.
    QFile existing(target("report-2.pdf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();

    FileDialogAnswers answers;
    // Two answers, because the export is started twice and asks for the file each time.
    answers.answer(target("report.pdf")).answer(target("report.pdf"));
    DialogAnswerer boxes;
    // The question about the existing file comes after a look in the room, whose busy box shows
    // only when the look lasts.
    boxes.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCTBCancel"));
    wizard.onExportMoreButtonClicked();
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_FALSE(QFile::exists(target("report-1.pdf"))) << "cancelled: nothing written";
    EXPECT_EQ(reporttest::fileBytes(target("report-2.pdf")), QByteArray("old"));
    EXPECT_EQ(wizard.result(), 0) << "the wizard stays open";

    // Made after the cancelled attempt, so it waits for the second export alone.
    QSignalSpy finished(&wizard, &QDialog::finished);
    boxes.clickButton(QStringLiteral("btnCTBConfirm")).ignore(QStringLiteral("CustomLoadBox"));
    boxes.clickButton(QStringLiteral("btnCWBConfirm"));
    wizard.onExportMoreButtonClicked();
    ASSERT_TRUE(finished.wait(60000));
    for (const char* name : {"report-1.pdf", "report-2.pdf", "report-3.pdf"})
        EXPECT_EQ(pdfPages(target(name)), 2) << name << ": the default cover and one page";
    // The list of boxes goes on from the first attempt: its question, the second question and the
    // finished message, which is therefore at index 2.
    ASSERT_EQ(boxes.seen().size(), 3);
    EXPECT_EQ(boxes.seen()[2].text(QStringLiteral("labelCWBText")), translateKey("REPORT_WIZARD_EXPORT_FINISHED_TIPS"));
}

// The first part has an id no picture is registered for in the middle, and the exports around it
// go on. The second part cancels through the busy box after two reports.
TEST_F(ReportWizardTest, FailedPicturesAreListedAndCancelKeepsWhatWasWritten)
{
    {
        ReportWizardDlg wizard({m_id, QStringLiteral("gone"), m_id}, QString(), m_oneSlot);
        QSignalSpy finished(&wizard, &QDialog::finished);
        FileDialogAnswers answers;
        answers.answer(target("site.docx"));
        DialogAnswerer boxes;
        boxes.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));
        wizard.onExportMoreButtonClicked();
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_TRUE(QFile::exists(target("site-1.docx")));
        EXPECT_FALSE(QFile::exists(target("site-2.docx"))) << "its number stays unused";
        EXPECT_TRUE(QFile::exists(target("site-3.docx")));
        ASSERT_EQ(boxes.seen().size(), 1);
        // The message names the report that failed, by the file it would have had.
        EXPECT_TRUE(boxes.seen()[0].text(QStringLiteral("labelCWBText")).contains(QStringLiteral("site-2.docx")));
    }
    ReportWizardDlg wizard(repeated(m_id, 5), QString(), m_oneSlot);
    QSignalSpy finished(&wizard, &QDialog::finished);
    // The signal comes after a picture is done, so rejecting at 2 leaves cut-1 and cut-2 complete
    // and cut-3 not begun.
    QObject::connect(&wizard, &ReportWizardDlg::pictureExportProgress, [&wizard](int done, int) {
        if (done == 2)
            wizard.busyBox()->reject(); // the busy box's cancel
    });
    FileDialogAnswers answers;
    answers.answer(target("cut.pdf"));
    DialogAnswerer boxes;
    boxes.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));
    wizard.onExportMoreButtonClicked();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_TRUE(QFile::exists(target("cut-1.pdf")));
    EXPECT_TRUE(QFile::exists(target("cut-2.pdf")));
    EXPECT_FALSE(QFile::exists(target("cut-3.pdf")));
    ASSERT_EQ(boxes.seen().size(), 1);
    // Even a cancelled export says what it wrote, so the user can find those reports.
    EXPECT_TRUE(boxes.seen()[0].text(QStringLiteral("labelCWBText")).contains(QStringLiteral("cut-2.pdf")));
}

// A report folder whose disk stops answering while a report is written: the write waits in the
// room with a busy box that offers Cancel. When the disk stays silent for the stall limit the user
// is told which reports were not written (with one per picture, also those after it, not tried on
// the silent disk); a Cancel says nothing of the report given up, or lists only what was written.
// What was written before stays; what was left behind is never said to be written and, once its
// write fails late, leaves no file, whole or partial, behind.
TEST_F(ReportWizardTest, AWriteToAFolderThatStopsAnsweringIsToldAsStalledAndCancelIsQuiet)
{
    reporttest::ScopedReportSetting noAutoOpen("use_export_auto_save", 0);
    using StallClock = BlockedReportWrites::StallClock;
    struct Case {
        const char* name;
        bool perPicture;
        StallClock stallClock;
        // Reports that get through before the disk goes silent: with 1, stalled-1.pdf is written
        // and stalled-2.pdf blocks.
        int answeredWrites;
        QStringList written;
        // The message's key, and the names it lists; no key: no message.
        const char* told;
        QStringList listed;
    };
    const Case cases[] = {
        {"one report, stalled", false, StallClock::PassesTheLimit, 0, {}, "REPORT_EXPORT_STALLED", {}},
        {"one report, cancelled", false, StallClock::StandsStill, 0, {}, nullptr, {}},
        {"one report per picture, stalled",
         true,
         StallClock::PassesTheLimit,
         1,
         {QStringLiteral("stalled-1.pdf")},
         "REPORT_EXPORT_STALLED",
         {QStringLiteral("stalled-2.pdf"), QStringLiteral("stalled-3.pdf")}},
        {"one report per picture, cancelled",
         true,
         StallClock::StandsStill,
         1,
         {QStringLiteral("stalled-1.pdf")},
         "REPORT_WIZARD_EXPORT_FINISHED_TIPS",
         {QStringLiteral("stalled-1.pdf")}},
    };
    int caseNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of the case's own, beside the fixture's pictures.
        const QString folderName = QStringLiteral("out-%1").arg(++caseNumber);
        ASSERT_TRUE(QDir(target("")).mkpath(folderName));
        const QDir folder(QDir(target("")).filePath(folderName));
        // Declared before the timer, so it is destroyed after it: the timer's handler holds a
        // reference to it.
        BlockedReportWrites writes(c.answeredWrites, c.stallClock);
        ReportWizardDlg wizard(repeated(m_id, 3), QString(), m_oneSlot);
        QSignalSpy finished(&wizard, &QDialog::finished);
        FileDialogAnswers answers;
        answers.answer(folder.filePath(QStringLiteral("stalled.pdf")));
        DialogAnswerer boxes;
        boxes.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));
        QTimer user;
        // In the stalled cases the clock ends the wait, and a click on Cancel would turn them into
        // the other case.
        if (c.stallClock == StallClock::StandsStill)
            cancelWhenBlocked(user, writes);
        if (c.perPicture)
            wizard.onExportMoreButtonClicked();
        else
            wizard.onExportButtonClicked();
        ASSERT_TRUE(finished.count() > 0 || finished.wait(60000));
        user.stop();

        if (!c.told) {
            EXPECT_TRUE(boxes.seen().isEmpty());
        } else {
            ASSERT_EQ(boxes.seen().size(), 1);
            const QString text = boxes.seen()[0].text(QStringLiteral("labelCWBText"));
            // Only the beginning is compared, as the names of the reports follow the translated
            // text.
            EXPECT_TRUE(text.startsWith(translateKey(c.told))) << text.toStdString();
            for (const QString& name :
                 {QStringLiteral("stalled-1.pdf"), QStringLiteral("stalled-2.pdf"), QStringLiteral("stalled-3.pdf")})
                EXPECT_EQ(text.contains(name), c.listed.contains(name))
                    << name.toStdString() << ": " << text.toStdString();
        }
        // The wizard closes as accepted in all four cases, the stalled and cancelled ones
        // included.
        EXPECT_EQ(wizard.result(), int(QDialog::Accepted));

        // The blocked write is let go only now, after the message was checked. It then fails, and
        // the room's jobs must end before the folder is listed, or a leftover file could be
        // missed.
        writes.release();
        ASSERT_TRUE(userfileroom::waitForJobs(std::chrono::seconds(60)));
        // Hidden files are listed too, so a temporary file with a dot name would show up.
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), c.written) << "no partial or temporary file";
        // A report written before the stall must be whole: the default cover and one page.
        for (const QString& name : c.written)
            EXPECT_EQ(pdfPages(folder.filePath(name)), 2) << name.toStdString();
    }
}
