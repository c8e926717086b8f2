// Saving a report as Word or PDF with its cache file and recent record, the failures and the
// cancelled save, and printing through the print-dialog seam to PDF.

#include "ReportEditTestSupport.h"

#include "Common/AppPaths.h"
#include "Common/Translator.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "Database/TableRecentRecord.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportFileWriter.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportWriters.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/PagePrinting.h"
#include "UI/Common/PrintDialogs.h"
#include "UI/Common/ProgressBox.h"
#include "UI/Common/UrlOpener.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"

#include "AppTestSupport.h"
#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>

using calorix::testsupport::DialogAnswerer;
using namespace reportedittest;

namespace {

// Every test starts with one open report that has no file yet, made from two pictures and the
// content template. It has a single page, which the print test relies on when it adds two pages
// and expects three. All saves go through this one editor widget, so the report's path, its
// changes and the recent table carry over from step to step within a test.
class ReportSavingTest : public ReportEditTest {
protected:
    ReportSavingTest()
    {
        m_documents = makeDocuments();
        m_documents->createNewReportDocument(pictureIds(2), m_contentTemplate);
    }
    // The editor goes before anything of the base fixture. Member destruction would give the same
    // order; the reset spells it out.
    ~ReportSavingTest() override { m_documents.reset(); }

    // Asks for the current document on each call, because creating another report in the editor
    // changes which one is current. A pointer kept across such a call would refer to the earlier
    // report.
    ReportDocumentWidget* report() { return m_documents->currentDocument(); }
    // The tests compare this with a count taken just before the step they check, so the result
    // does not depend on what the table already holds.
    static int recentCount() { return int(TableRecentRecord::getRecentRecords().size()); }
    // Saves (or saves as) to answer, confirming the messages; what the boxes said.
    QStringList saveTo(const QString& answer, bool saveAs = false, FileDialogAnswers* files = nullptr)
    {
        // A caller that passes its own files can read the dialog requests afterwards. Otherwise a
        // set is made here and ends with this call, which leaves room for the next one.
        std::unique_ptr<FileDialogAnswers> own;
        if (!files) {
            own = std::make_unique<FileDialogAnswers>();
            files = own.get();
        }
        // The answer is queued even if no file dialog opens. A plain save of a report that already
        // has a path leaves it unused, which is why some tests pass an empty name.
        files->answer(answer);
        // The replies are set up first, because the save returns only once its message boxes are
        // closed. Two confirmations are queued for the longest case, the saved message followed by
        // the cache warning; a save with a single message leaves the second unused.
        DialogAnswerer answerer;
        // The progress box shows only when a save outlasts its delay; it takes no answer.
        answerer.ignore("ProgressBox").ignore("CustomLoadBox").clickButton("btnCWBConfirm").clickButton("btnCWBConfirm");
        if (saveAs)
            m_documents->saveCurrentReportAs();
        else
            m_documents->saveCurrentReport();
        // The texts keep the order in which the boxes came, so comparing the list checks the
        // number of messages and their sequence together.
        QStringList texts;
        for (const auto& seen : answerer.seen())
            texts << seen.text("labelCWBText");
        return texts;
    }

    std::unique_ptr<ReportDocumentsWidget> m_documents;
};

// Looks at the leading signature alone: it tells which writer ran, not whether the whole document
// is valid.
bool isPdf(const QString& path)
{
    return reporttest::fileBytes(path).startsWith("%PDF");
}

// A .docx file is a ZIP archive, and ZIP entries begin with the letters PK.
bool isZip(const QString& path)
{
    return reporttest::fileBytes(path).startsWith("PK");
}

TEST_F(ReportSavingTest, CacheNamesAreTheLowerCaseDigestOfThePath)
{
    // The two paths differ only in the case of one letter. On a case-sensitive file system they
    // are two files, so the path must not be folded to lower case before it is digested; lower
    // case applies to the hex digits of the result.
    const QString upper = reportCacheFileName(QStringLiteral("/r/A.pdf"));
    const QString lower = reportCacheFileName(QStringLiteral("/r/a.pdf"));
    EXPECT_NE(upper, lower);
    EXPECT_EQ(upper, reportCacheFileName(QStringLiteral("/r/A.pdf")));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9a-f]{32}\\.ovc$")).match(QFileInfo(upper).fileName()).hasMatch());
    EXPECT_EQ(QFileInfo(upper).absolutePath(), QDir(getAppDataPath()).absoluteFilePath(QStringLiteral("ReportCache")));
    // The cache folder has to exist once a name was asked for: no save has run in this test that
    // could have made it.
    EXPECT_TRUE(QFileInfo(QFileInfo(upper).absolutePath()).isDir());
}

// The save dialog's filter and start name by the setting and the report's present file.
struct DialogCase {
    // Counts only while the report has no file: 1 puts PDF first, and both 0 and the unlisted
    // value 7 put Word first.
    int reportsFormat;
    const char* oldName; // the file the report was saved as before; empty: never saved
    bool pdfFirst;
    bool startNameIsOldWithoutSuffix;
};

TEST_F(ReportSavingTest, DialogFilterAndStartName)
{
    const QString wordFirst = QStringLiteral("Word (*.docx) ;; PDF (*.pdf)");
    const QString pdfFirst = QStringLiteral("PDF (*.pdf) ;; Word (*.docx)");
    // The last three rows set the format against the file. With setting 1 and old.docx the filter
    // still starts with Word, and with setting 0 and old.pdf it starts with PDF, so the present
    // file wins. The row with old.PDF shows that the suffix is recognised in upper case too.
    const DialogCase cases[] = {
        {1, "", true, false},         {0, "", false, false},      {7, "", false, false},
        {1, "old.docx", false, true}, {0, "old.pdf", true, true}, {1, "old.PDF", true, true},
    };
    for (const DialogCase& row : cases) {
        SCOPED_TRACE(std::to_string(row.reportsFormat) + " " + row.oldName);
        reporttest::ScopedReportSetting format("reports_format", row.reportsFormat);
        m_documents->createNewReportDocument(pictureIds(1), m_contentTemplate);
        QString oldPath;
        if (*row.oldName) {
            oldPath = folderPath(QString::fromLatin1(row.oldName));
            // Comes before the row's own FileDialogAnswers, since saveTo makes a set itself and
            // two may not be alive at once.
            saveTo(oldPath);
            ASSERT_EQ(report()->getReportPath(), oldPath);
        }
        FileDialogAnswers files;
        // A report without a file asks on Save and again on Save As, so it uses both cancels. A
        // report with a file gets only the Save As below and leaves one over.
        files.cancel().cancel();
        if (oldPath.isEmpty())
            m_documents->saveCurrentReport();
        m_documents->saveCurrentReportAs();
        for (const FileDialogRequest& request : files.requests()) {
            EXPECT_EQ(request.kind, FileDialogKind::SaveFile);
            EXPECT_EQ(request.filter, row.pdfFirst ? pdfFirst : wordFirst);
        }
        // For old.docx the suggestion is the full path ending in "old", so the suffix can follow
        // the chosen filter. A report without a file gets no suggestion.
        const QString startName = files.requests().constLast().startFolder;
        EXPECT_EQ(startName, row.startNameIsOldWithoutSuffix ? folderPath(QStringLiteral("old")) : QString());
        m_documents->createEmptyReportDocument();
    }
}

TEST_F(ReportSavingTest, RecordsNewReportsAndEverySaveAs)
{
    const int before = recentCount();
    const QString path = folderPath(QStringLiteral("report.pdf"));
    EXPECT_EQ(saveTo(path), QStringList{translateKey("REPORT_SAVE_DOCUMENT_TIP2")});
    EXPECT_TRUE(isPdf(path));
    EXPECT_FALSE(report()->isModified());
    EXPECT_TRUE(QFileInfo::exists(reportCacheFileName(path)));
    // Stops the test if no row was added, because the next statement reads the first one.
    ASSERT_EQ(recentCount(), before + 1);
    // The newest record comes first: the same index later yields the Word copy.
    const ReportRecentData row = TableRecentRecord::getRecentRecords().at(0);
    EXPECT_EQ(row.report_format, 1);
    EXPECT_EQ(row.local_path, path);
    EXPECT_EQ(row.actual_path, reportCacheFileName(path));

    // Saving again asks nothing and records nothing.
    report()->setPageHorizonMargin(70);
    {
        // Only one set of answers may be alive: the Save As below makes its own.
        FileDialogAnswers files;
        // The report has a path by now, so the empty answer is not asked for; the request count of
        // 0 proves that no dialog opened.
        saveTo(QString(), false, &files);
        EXPECT_EQ(files.requests().size(), 0);
    }
    EXPECT_EQ(recentCount(), before + 1);

    // Save As records every time, the same path too; the format follows the written file.
    saveTo(path, true);
    saveTo(folderPath(QStringLiteral("copy.docx")), true);
    // Counted from the start: the first save adds one row, Save As onto the same path a second and
    // the copy a third. The plain save in between adds none.
    ASSERT_EQ(recentCount(), before + 3);
    EXPECT_EQ(TableRecentRecord::getRecentRecords().at(0).report_format, 0);
    EXPECT_TRUE(isZip(folderPath(QStringLiteral("copy.docx"))));
}

TEST_F(ReportSavingTest, NamesWithoutSuffixTakeTheFiltersAndUpperCaseSuffixesCount)
{
    // Works without saveTo at first, because that helper cannot pass on a chosen filter. The same
    // set is handed to saveTo further down, so that no second one is made.
    FileDialogAnswers files;
    files.answer(folderPath(QStringLiteral("plain")), QStringLiteral("PDF (*.pdf)"));
    DialogAnswerer answerer;
    answerer.ignore("ProgressBox").ignore("CustomLoadBox").clickButton("btnCWBConfirm");
    m_documents->saveCurrentReport();
    EXPECT_TRUE(isPdf(folderPath(QStringLiteral("plain.pdf"))));
    // The report must remember the completed name: "plain" with the PDF filter becomes plain.pdf,
    // and a later save has to find that file again.
    EXPECT_EQ(report()->getReportPath(), folderPath(QStringLiteral("plain.pdf")));

    const int before = recentCount();
    // The suffix is accepted as typed. The file keeps its upper-case name, is written as PDF and
    // is recorded with format 1.
    saveTo(folderPath(QStringLiteral("LOUD.PDF")), true, &files);
    EXPECT_TRUE(isPdf(folderPath(QStringLiteral("LOUD.PDF"))));
    ASSERT_EQ(recentCount(), before + 1);
    EXPECT_EQ(TableRecentRecord::getRecentRecords().at(0).report_format, 1);
}

TEST_F(ReportSavingTest, FailuresAreShownAndKeepPathFileAndChanges)
{
    // An ordinary file takes the place of the folder that blocker/r.pdf needs, so the write fails
    // whatever rights the test runs with.
    ASSERT_TRUE(reporttest::writeBytes(folderPath(QStringLiteral("blocker")), "x"));
    const int before = recentCount();
    EXPECT_EQ(saveTo(folderPath(QStringLiteral("blocker/r.pdf")), true),
              QStringList{translateKey("REPORT_SAVE_DOCUMENT_TIP3")});
    EXPECT_TRUE(report()->getReportPath().isEmpty());
    EXPECT_TRUE(report()->isModified());
    EXPECT_EQ(recentCount(), before);

    // A report left with its cover alone is refused by the writer: the previous file stays.
    const QString path = folderPath(QStringLiteral("kept.pdf"));
    saveTo(path);
    const QByteArray previous = reporttest::fileBytes(path);
    // The cover lands at index 0, so deleting index 1 until one canvas is left removes the other
    // pages and keeps the cover. The assertion after the loop confirms that it is the cover that
    // remains.
    report()->addTemplatePage(m_coverTemplate);
    while (report()->pageCanvases().size() > 1)
        report()->deletePage(1);
    ASSERT_NE(report()->reportDocument()->getCoverPage(), nullptr);
    // A plain save onto the known path, so no file dialog takes part and the failure comes from
    // writing alone.
    EXPECT_EQ(saveTo(QString()), QStringList{translateKey("REPORT_SAVE_DOCUMENT_TIP3")});
    // Equal bytes show that the refusal came before the old file was replaced or shortened.
    EXPECT_EQ(reporttest::fileBytes(path), previous);
    EXPECT_EQ(report()->getReportPath(), path);
    EXPECT_TRUE(report()->isModified());
}

TEST_F(ReportSavingTest, FailedCacheWarnsAfterTheSavedMessageAndRecordsNothing)
{
    const QString path = folderPath(QStringLiteral("uncached.pdf"));
    // A folder where the cache file belongs cannot be replaced by it.
    ASSERT_TRUE(QDir().mkpath(reportCacheFileName(path)));
    const int before = recentCount();
    // The report itself is written, so the saved message comes first and the warning about the
    // cache second.
    EXPECT_EQ(saveTo(path),
              (QStringList{translateKey("REPORT_SAVE_DOCUMENT_TIP2"), translateKey("REPORT_SAVE_CACHE_WARNING")}));
    EXPECT_TRUE(isPdf(path));
    // A recent row names its cache file in actual_path. No such file could be written here, so no
    // row may appear.
    EXPECT_EQ(recentCount(), before);
}

TEST_F(ReportSavingTest, CancelledFromTheProgressBoxChangesNothing)
{
    const QString path = folderPath(QStringLiteral("first.pdf"));
    saveTo(path);
    const QByteArray previous = reporttest::fileBytes(path);
    // The save before this cleared the modified state. The new margin sets it again, which gives
    // the cancelled save a change that it could wrongly clear.
    report()->setPageVerticalMargin(50);
    const int before = recentCount();
    ProgressBoxAnswers progress(1);
    FileDialogAnswers files;
    files.answer(folderPath(QStringLiteral("second.pdf")));
    // Has no replies queued, because a cancelled save must not show any message.
    DialogAnswerer answerer;
    // Called on the report itself, since the test needs the result value to tell Cancelled from
    // Failed.
    EXPECT_EQ(report()->saveReportAs(), ReportSaveResult::Cancelled);
    EXPECT_TRUE(answerer.seen().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folderPath(QStringLiteral("second.pdf"))));
    EXPECT_EQ(report()->getReportPath(), path);
    EXPECT_TRUE(report()->isModified());
    EXPECT_EQ(reporttest::fileBytes(path), previous);
    EXPECT_EQ(recentCount(), before);
    ASSERT_FALSE(progress.titles().isEmpty());
    // The title carries first.pdf, the name the report still has, although the save was aimed at
    // second.pdf.
    EXPECT_EQ(progress.titles().constLast(), QStringLiteral("first.pdf"));
}

// A report folder whose disk stops answering at the write: the report's writes block at making their
// temporary file until the test ends, then fail. The room's stall limit runs on a clock that stands
// still unless the write moves it on by the limit (a disk silent for it).
class BlockedReportFolder {
public:
    explicit BlockedReportFolder(bool passesTheLimit)
    {
        // The clock is in place before any write can block, so the wait is measured on it from the
        // start.
        setFileStallClockForTesting(m_clock);
        // The function holds its own shares of the state and the clock. A writer still inside it
        // therefore keeps both valid, even if the wait in the destructor runs out and this object
        // goes away.
        ReportFileWriter::writer().setTemporaryCreator(
            [state = m_state, clock = m_clock, passesTheLimit](const std::string&) {
                std::unique_lock<std::mutex> lock(state->mutex);
                state->isBlocked = true;
                // Moves the clock by exactly the limit, so the stall is reached at once instead of
                // in real time.
                if (passesTheLimit)
                    clock->advance(kFileStallLimit);
                // Waiting gives up the mutex, which lets isBlocked() and the destructor take it
                // meanwhile. The condition covers stray wake-ups, and a write that starts after
                // the release passes straight through.
                state->changed.wait(lock, [&state] { return state->isReleased; });
                // Once released, the creator reports an input/output error as a failed system call
                // would: -1 with errno set.
                errno = EIO;
                return -1;
            });
    }
    // The order matters. The inner block ends the lock before the wait, because the writer needs
    // the mutex to leave its own wait. The creator and the clock are taken out only after the jobs
    // have ended, so they are not changed under a running write.
    ~BlockedReportFolder()
    {
        {
            const std::lock_guard<std::mutex> lock(m_state->mutex);
            m_state->isReleased = true;
            m_state->changed.notify_all();
        }
        // An expectation rather than an assertion: should a job outlast the 60 seconds, the
        // creator and clock below are still removed.
        EXPECT_TRUE(userfileroom::waitForJobs(std::chrono::seconds(60)));
        ReportFileWriter::writer().setTemporaryCreator({});
        setFileStallClockForTesting(nullptr);
    }
    // Read on the test's thread while the writer sets the flag on another, hence the lock.
    bool isBlocked() const
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->isBlocked;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool isBlocked = false;
        bool isReleased = false;
    };
    // Both shares are made by their initialisers before the constructor body runs, which copies
    // them into the creator.
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::shared_ptr<calorix::ManualClock> m_clock = std::make_shared<calorix::ManualClock>();
};

// A save onto a folder whose disk does not answer: when it stays silent for the stall limit the user
// is told the report was not written; a Cancel of the wait says nothing. Either way the old file,
// the report's path and its changes stay, and nothing is recorded.
TEST_F(ReportSavingTest, ASilentDiskIsToldAndACancelOfItsWaitIsNot)
{
    const QString path = folderPath(QStringLiteral("kept.docx"));
    saveTo(path);
    const QByteArray previous = reporttest::fileBytes(path);
    report()->setPageVerticalMargin(50);
    const int before = recentCount();
    for (const bool passesTheLimit : {true, false}) {
        SCOPED_TRACE(passesTheLimit ? "stalled" : "cancelled");
        // Declared before the timer, whose handler refers to it. Destruction runs in reverse, so
        // the timer is gone before the folder; each turn of the loop also releases its own blocked
        // write before the next begins.
        BlockedReportFolder folder(passesTheLimit);
        // The user's Cancel, once the write blocks and its busy box offers it.
        QTimer user;
        // The save handles events while it waits, which is how the timer gets to run. A click
        // happens only when the write is really blocked and the button is showing, so the cancel
        // cannot hit an earlier stage.
        QObject::connect(&user, &QTimer::timeout, [&folder] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* cancel = window->findChild<QAbstractButton*>(QStringLiteral("btnCLBCancel"));
                if (folder.isBlocked() && window->isVisible() && cancel && cancel->isVisible())
                    cancel->click();
            }
        });
        // Each case has one way out. The stalled one ends by the moved clock and needs no click;
        // in the cancelled one the clock stands still, so only the timer's click can end the wait.
        if (!passesTheLimit)
            user.start(10);
        FileDialogAnswers files;
        // The target is the report's own file, so comparing its bytes afterwards checks the very
        // file the save would have replaced.
        files.answer(path);
        DialogAnswerer answerer;
        answerer.ignore("ProgressBox").ignore("CustomLoadBox").clickButton("btnCWBConfirm");
        // Returns while the writer is still blocked, since the release comes only when the folder
        // object is destroyed.
        EXPECT_EQ(report()->saveReportAs(), passesTheLimit ? ReportSaveResult::Failed : ReportSaveResult::Cancelled);
        user.stop();
        QStringList texts;
        for (const auto& seen : answerer.seen())
            texts << seen.text("labelCWBText");
        EXPECT_EQ(texts, passesTheLimit ? QStringList{translateKey("REPORT_EXPORT_STALLED")} : QStringList());
        EXPECT_EQ(report()->getReportPath(), path);
        EXPECT_TRUE(report()->isModified());
        EXPECT_EQ(reporttest::fileBytes(path), previous);
        EXPECT_EQ(recentCount(), before);
    }
    // Runs after both folders are gone, so their writes have ended. Names with a leading dot count
    // as hidden, and without QDir::Hidden the listing would leave them out.
    EXPECT_TRUE(
        QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden).isEmpty())
        << "no temporary file";
}

TEST_F(ReportSavingTest, AutoOpenComesAfterTheSavedMessage)
{
    reporttest::ScopedReportSetting autoOpen("use_export_auto_save", 1);
    UrlOpenerRecorder opener;
    const QString path = folderPath(QStringLiteral("open me.pdf"));
    FileDialogAnswers files;
    files.answer(path);
    // Stays -1 if the message box never comes. A value of 0 means that the box was up before
    // anything was opened, and 1 would mean the file was opened first.
    int openedWhileMessage = -1;
    DialogAnswerer answerer;
    answerer.ignore("ProgressBox").ignore("CustomLoadBox").act([&](QDialog* box) {
        openedWhileMessage = int(opener.urls().size());
        box->accept();
    });
    m_documents->saveCurrentReport();
    EXPECT_EQ(openedWhileMessage, 0);
    ASSERT_EQ(opener.urls().size(), 1);
    // The space in the name shows that the path reaches the opener as a proper file URL.
    EXPECT_EQ(opener.urls().at(0), QUrl::fromLocalFile(path));
}

// Counts pages with the external pdfinfo tool, so the check does not depend on the code that
// printed. A line such as "Pages: 3" yields 3; a tool that does not start, takes over 30 seconds
// or prints no such line yields -1, which fails the comparisons.
int pdfPages(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(30000))
        return -1;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

TEST_F(ReportSavingTest, PrintsEveryPageOrTheChosenRange)
{
    report()->addEmptyReportPage();
    report()->addEmptyReportPage();
    ASSERT_EQ(report()->pageCanvases().size(), 3);
    const QString all = folderPath(QStringLiteral("all.pdf"));
    const QString range = folderPath(QStringLiteral("range.pdf"));
    // Sends the print to a file instead of a device. The path is captured by value, because the
    // returned function runs after this call has ended.
    const auto toPdf = [](const QString& path) {
        return [path](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
        };
    };
    PrintDialogAnswers answers;
    // The range 0 to 0 stands for the whole report. Pages count from 1 with both ends included, so
    // 2 to 3 gives two pages. The third dialog is cancelled, but it is opened and counted all the
    // same.
    answers.accept(0, 0, toPdf(all)).accept(2, 3, toPdf(range)).cancel();
    m_documents->printCurrentReportDocument();
    m_documents->printCurrentReportDocument();
    m_documents->printCurrentReportDocument();
    EXPECT_EQ(pdfPages(all), 3);
    EXPECT_EQ(pdfPages(range), 2);
    EXPECT_EQ(answers.parents().size(), 3);

    calorix::apptest::MessageCapture messages;
    // Page indexes here count from 0, unlike the dialog's range: with three pages 0 to 2 are
    // valid, so -1 and 3 lie just outside. Two warnings in total mean that index 2 caused none.
    EXPECT_TRUE(report()->pagePrintView(-1).isNull());
    EXPECT_TRUE(report()->pagePrintView(3).isNull());
    EXPECT_FALSE(report()->pagePrintView(2).isNull());
    EXPECT_EQ(messages.warnings().filter(QStringLiteral("page_index is out of range:")).size(), 2);
}

// Without the writers' or the printer's module the editor names the program file to reinstall; it
// writes and prints nothing, and keeps the report as it was.
TEST_F(ReportSavingTest, AMissingWriterOrPrinterModuleIsToldAsAProgramFileToReinstall)
{
    // Real English text is loaded because whole sentences are compared below, including the name
    // of the program file put into them.
    Translator::instance().loadLanguage(QStringLiteral("english"));
    const QString target = folderPath(QStringLiteral("report.pdf"));
    const int recent = recentCount();
    {
        // The simulated failure lasts for this block only, so the second block runs with just the
        // printer module missing.
        const calorix::apptest::PluginModuleFailure missing(reportwriters::kModule, reportwriters::kPdfEntry);
        EXPECT_EQ(saveTo(target),
                  QStringList{QStringLiteral("Reports cannot be saved as Word or PDF files: the program file "
                                             "libcalorix_report_writers.so is missing or damaged. Reinstall Calorix "
                                             "to restore it.")});
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_EQ(recentCount(), recent);
    }
    {
        const calorix::apptest::PluginModuleFailure missing(kPagePrinterModule, kPagePrinterEntry);
        PrintDialogAnswers answers;
        answers.accept(0, 0, {});
        DialogAnswerer answerer;
        answerer.clickButton("btnCWBConfirm");
        m_documents->printCurrentReportDocument();
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"),
                  QStringLiteral("Reports cannot be printed: the program file libcalorix_page_printer.so is missing "
                                 "or damaged. Reinstall Calorix to restore it."));
    }
    // The translator is shared by the whole process, so English must not stay loaded for later
    // tests.
    Translator::instance().loadLanguage(QStringLiteral("none"));
}

} // namespace
