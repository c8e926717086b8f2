/*
 * Drives the real help dialog through its named child widgets and checks what a user would see:
 * which page opens, what the rows and notes say, how the manual is shown, and how a copy of it is
 * saved. The fixture points the readme lookup at a temporary program folder, so each test decides
 * which manual and notes exist before it shows a page. Language, edition, program folder and file
 * writer are process-wide state, which is set before the page is shown and put back after each
 * test. Rendering runs work on the global thread pool, so tests wait for them where the outcome
 * depends on it.
 */
#include "UI/HelpPage/HelpPage.h"

#include "Common/AppPaths.h"
#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/Translator.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/Common/CustomMoveable.h"
#include "UI/Common/FileDialogs.h"
#include "UI/HelpPage/ReadmeFiles.h"
#include "UI/HelpPage/pdfloader/PdfDocument.h"
#include "UI/HelpPage/pdfloader/PdfLoader.h"
#include "UI/HelpPage/pdfpageview/PdfPageView.h"
#include "UI/HelpPage/pdfwidget/PdfWidget.h"

#include "AppTestSupport.h"
#include "HelpPageTestSupport.h"
#include "PdfFixtures.h"
#include "calorix/common/AtomicFileWriter.h"
#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/TempDir.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

#include <fcntl.h>

using calorix::apptest::MarkingTranslator;
using calorix::apptest::readFile;
using calorix::apptest::writeFile;
using calorix::testsupport::DialogAnswerer;

namespace {

class HelpPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initAppResources();
        // Two separate settings: the translator supplies the dialog's texts, while the configured
        // language picks the notes file and the language row. Tests that change only the
        // configured one therefore still expect English messages.
        Translator::instance().loadLanguage(QStringLiteral("english"));
        ConfigInfo::instance().setLanguage(QStringLiteral("english"));
        ConfigInfo::setVersionTypeForTesting(0);
        // A program folder one level down, so the installed share folder beside it stays inside too.
        m_programFolder = QString::fromStdString(m_folder.filePath("bin"));
        QDir().mkpath(m_programFolder + QStringLiteral("/readme"));
        readmefiles::setProgramFolderForTesting(m_programFolder);
    }

    void TearDown() override
    {
        // The wait comes before the resets and before m_folder is destroyed, so no rendering run
        // is still at work on a manual in that folder when the next test begins.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(kPoolWaitMs));
        readmefiles::setProgramFolderForTesting(QString());
        // The writer is static and would otherwise carry a failing one over into later tests.
        HelpPage::setFileWriterForTesting(nullptr);
        ConfigInfo::setVersionTypeForTesting(0);
        ConfigInfo::instance().setLanguage(QStringLiteral("english"));
    }

    QString readmePath(const QString& name) const { return m_programFolder + QStringLiteral("/readme/") + name; }
    QString manualPath() const { return readmePath(QStringLiteral("DravikUserManual.pdf")); }
    void placeManual() const { ASSERT_TRUE(calorix::apptest::writeA4TestPdf(manualPath(), 2)); }
    // The language name is also the file name: "turkish" is written to readme/turkish.txt.
    void writeNotes(const QString& language, const QByteArray& text) const
    {
        writeFile(readmePath(language + QStringLiteral(".txt")), text);
    }

    // Finds a widget by object name and type, at whatever depth it sits. A name that exists with
    // another type counts as missing, and the failure prints the name, so a renamed widget in the
    // form needs the same change here.
    template <typename Widget> static Widget* child(const HelpPage& page, const char* name)
    {
        auto* widget = page.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QWidget* widget(const HelpPage& page, const char* name) { return child<QWidget>(page, name); }
    static QString text(const HelpPage& page, const char* name) { return child<QLabel>(page, name)->text(); }
    // The index stands for the page shown: 0 is the manual, 1 the notes and 2 the version page.
    static int stackPage(const HelpPage& page)
    {
        return child<QStackedWidget>(page, "hp_PageStackedWidget")->currentIndex();
    }
    static void click(const HelpPage& page, const char* button) { child<QPushButton>(page, button)->click(); }
    static QString notesText(const HelpPage& page)
    {
        return child<QTextBrowser>(page, "hpis_textIterationLog")->toPlainText();
    }

    // Shows the page anew, as the owner does for each request.
    static void reshow(HelpPage& page)
    {
        page.hide();
        page.show();
    }

    // Waiting for the pool alone is not enough: the pages a run delivers are queued for this
    // thread, so the event loop must turn once before the viewer has them and the loader counts as
    // idle.
    static void finishRuns()
    {
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(kPoolWaitMs));
        QCoreApplication::processEvents();
    }

    calorix::testsupport::TempDir m_folder;
    QString m_programFolder;
};

TEST_F(HelpPageTest, EditionsWithoutTheManualOpenOnTheNotes)
{
    // The range goes past both ends of the known editions and across each border: 4, 9 and 18
    // offer the manual, while their neighbours 5, 8, 10 and 17 do not; negative numbers offer it
    // too.
    for (int edition = -3; edition <= 20; ++edition) {
        const bool withoutManual = edition == 2 || (edition >= 5 && edition <= 8) || (edition >= 10 && edition <= 17);
        EXPECT_EQ(HelpPage::editionOffersManual(edition), !withoutManual) << edition;
    }
    // The manual is in place, so only the edition can be the reason that it is not offered.
    placeManual();
    ConfigInfo::setVersionTypeForTesting(15);
    HelpPage page;
    page.show();
    // Leaves the opening page first, so that the next show has to return to the notes by itself.
    click(page, "hp_btnVersionUpdate");
    reshow(page);

    EXPECT_EQ(stackPage(page), 1);
    EXPECT_TRUE(child<QPushButton>(page, "hp_btnIterationInstruction")->isChecked());
    EXPECT_FALSE(widget(page, "hp_btnUserManual")->isVisible());
    EXPECT_FALSE(widget(page, "hp_btnDownload")->isVisible());
    EXPECT_EQ(page.findChild<PdfLoader*>(), nullptr) << "the manual is never read";
}

TEST_F(HelpPageTest, EditionsWithTheManualOpenOnItAndRenderItOncePerRun)
{
    placeManual();
    // One edition from each gap between the groups without a manual, plus a negative one.
    for (int edition : {0, 1, 3, 4, 9, 18, -1}) {
        SCOPED_TRACE(edition);
        ConfigInfo::setVersionTypeForTesting(edition);
        HelpPage page;
        page.show();
        auto* viewer = child<PdfWidget>(page, "pdfView");
        EXPECT_EQ(stackPage(page), 0);
        EXPECT_TRUE(child<QPushButton>(page, "hp_btnUserManual")->isChecked());
        EXPECT_TRUE(widget(page, "hp_btnDownload")->isVisible());
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_FALSE(widget(page, "hp_labelManualMissing")->isVisible());
        EXPECT_EQ(viewer->getCurrentFile(), manualPath());
        // Kept as pointers: the comparison further down is about the very same page widgets, not
        // about equal contents.
        const QList<PdfPageView*> pages = viewer->pageViews();
        EXPECT_EQ(pages.size(), 2);
        // The first run must be over here; otherwise isLoading() at the end could not tell a
        // leftover run from a new one.
        finishRuns();

        click(page, "hp_btnIterationInstruction");
        reshow(page);
        click(page, "hp_btnUserManual");
        EXPECT_EQ(viewer->pageViews(), pages) << "shown already: nothing is rendered again";
        EXPECT_FALSE(page.findChild<PdfLoader*>()->isLoading());
    }
}

TEST_F(HelpPageTest, TheVersionPageHidesTheDownloadAndEveryShowStartsOnTheFirstPage)
{
    placeManual();
    HelpPage page;
    page.show();
    // These rows and the update button stay hidden even in an edition that offers everything else.
    for (const char* hidden :
         {"hp_btnUpdate", "hpvu_labelSystemLanguage", "hpvu_systemLanguage", "hpvu_labelCopyright", "hpvu_copyright"})
        EXPECT_FALSE(widget(page, hidden)->isVisible()) << hidden;

    click(page, "hp_btnVersionUpdate");
    EXPECT_EQ(stackPage(page), 2);
    EXPECT_TRUE(child<QPushButton>(page, "hp_btnVersionUpdate")->isChecked());
    for (const char* hidden : {"hp_btnDownload", "hp_btnUpdate", "hpvu_labelDownloadUpdate", "hpvu_btnDownloadUpdate"})
        EXPECT_FALSE(widget(page, hidden)->isVisible()) << hidden;
    EXPECT_TRUE(widget(page, "hpvu_localVersion")->isVisible());

    // The download button belongs to the manual's page alone: the notes hide it as the version
    // page does, and only going back to the manual brings it out again.
    click(page, "hp_btnIterationInstruction");
    EXPECT_FALSE(widget(page, "hp_btnDownload")->isVisible());
    click(page, "hp_btnUserManual");
    EXPECT_TRUE(widget(page, "hp_btnDownload")->isVisible());

    // Hides the dialog while it is on the last page, so the show that follows proves the return to
    // the first one.
    click(page, "hp_btnVersionUpdate");
    reshow(page);
    EXPECT_EQ(stackPage(page), 0);
    EXPECT_TRUE(child<QPushButton>(page, "hp_btnUserManual")->isChecked());
    EXPECT_TRUE(widget(page, "hp_btnDownload")->isVisible());
    EXPECT_FALSE(widget(page, "hp_btnUpdate")->isVisible());
}

TEST_F(HelpPageTest, TheVersionPageShowsTheSystemAndProgramFacts)
{
    EXPECT_EQ(HelpPage::resolutionText(QSize(2560, 1440)), QStringLiteral("2560*1440"));
    EXPECT_EQ(HelpPage::resolutionText(QSize(1920, 1080)), QStringLiteral("1920*1080"));

    HelpPage page;
    page.show();
    click(page, "hp_btnVersionUpdate");
    // The expected values come from the same system calls the machine running the test answers, so
    // no screen size or system name is fixed here.
    EXPECT_EQ(text(page, "hpvu_localVersion"), QSysInfo::prettyProductName());
    EXPECT_EQ(text(page, "hpvu_monitor"), HelpPage::resolutionText(QGuiApplication::primaryScreen()->size()));
    EXPECT_EQ(text(page, "hpvu_softwareAddress"), m_programFolder);
    EXPECT_EQ(text(page, "hpvu_softwareVersion"), getAppFileVersion());
    // Two empty strings would have passed the comparison above.
    EXPECT_FALSE(getAppFileVersion().isEmpty());
    EXPECT_EQ(text(page, "hpvu_softwareLanguage"), QStringLiteral("English"));
    EXPECT_EQ(text(page, "hpvu_labelMonitor"), QStringLiteral("Monitor:"));
    EXPECT_EQ(text(page, "hp_labelHelpPageTitle"), QStringLiteral("Help"));
}

TEST_F(HelpPageTest, TheLanguageRowAndTheNotesFollowTheConfiguredLanguage)
{
    writeNotes(QStringLiteral("turkish"), "Türkçe notlar\n");
    writeNotes(QStringLiteral("korean"), "한국어 메모\n");
    writeNotes(QStringLiteral("english"), "English notes\n");
    // The row and the notes are worked out separately. Turkish in edition 8 shows "English" in the
    // row, because that edition does not offer it, yet still shows the Turkish notes, because the
    // file exists. An unknown language also falls back to "English" in the row, but its notes name
    // the missing file instead of showing another language's text.
    const struct {
        int edition;
        const char* language;
        const char* row;
        const char* notes;
    } cases[] = {
        {0, "turkish", "Türkçe", "Türkçe notlar"},
        {8, "korean", "한국어", "한국어 메모"},
        {0, "korean", "한국어", "한국어 메모"},
        {8, "turkish", "English", "Türkçe notlar"}, // not offered in edition 8: index 0
        {0, "klingon", "English",
         "The release notes cannot be shown: the file readme/klingon.txt is missing. Reinstall Calorix to restore "
         "it."},
    };
    for (const auto& languageCase : cases) {
        SCOPED_TRACE(languageCase.language);
        ConfigInfo::setVersionTypeForTesting(languageCase.edition);
        // Set before the page is built, so the page reads this language at its first show.
        ConfigInfo::instance().setLanguage(QString::fromUtf8(languageCase.language));
        HelpPage page;
        page.show();
        click(page, "hp_btnVersionUpdate");
        EXPECT_EQ(text(page, "hpvu_softwareLanguage"), QString::fromUtf8(languageCase.row));
        EXPECT_EQ(notesText(page).trimmed(), QString::fromUtf8(languageCase.notes));
    }
}

TEST_F(HelpPageTest, NotesAreReadLineByLineAsUtf8AndShownAsTheirKind)
{
    // The NUL case passes its length, 18 bytes, since a plain literal would end at the NUL.
    // Everything after the NUL is lost up to and including that line's end, so "kept" and "next"
    // run together as "keptnext". The markup case shows that a file with tags is displayed as rich
    // text, with the tags themselves gone.
    const struct {
        const char* name;
        QByteArray file;
        const char* shown;
    } cases[] = {
        {"CRLF line ends", "first line\r\nsecond line\r\n", "first line\nsecond line"},
        {"markup", "<p>Calorix <b>notes</b></p>", "Calorix notes"},
        {"NUL in a line", QByteArray("kept\0dropped\nnext\n", 18), "keptnext"},
        {"UTF-8", "Ölçüm 25 °C\n", "Ölçüm 25 °C"},
    };
    for (const auto& notesCase : cases) {
        SCOPED_TRACE(notesCase.name);
        writeNotes(QStringLiteral("english"), notesCase.file);
        HelpPage page;
        page.show();
        EXPECT_EQ(notesText(page).trimmed(), QString::fromUtf8(notesCase.shown));
    }
}

// Notes missing from the installation are told in their place and in the log, never a blank page.
TEST_F(HelpPageTest, MissingNotesAreToldInTheirPlaceAndLogged)
{
    // Must exist before the page does, since the warning is written while the page reads its
    // notes.
    calorix::apptest::MessageCapture log;
    HelpPage page;
    page.show();
    click(page, "hp_btnIterationInstruction");
    EXPECT_EQ(notesText(page), QStringLiteral("The release notes cannot be shown: the file readme/english.txt is "
                                              "missing. Reinstall Calorix to restore it."));
    // value(0) yields an empty string when nothing was logged, so the checks below fail normally
    // instead of indexing an empty list. The line must name the file and both folders searched.
    const QString logged = log.warnings().filter(QStringLiteral("release notes not shown")).value(0);
    EXPECT_TRUE(logged.contains(QStringLiteral("english.txt")) && logged.contains(readmefiles::programReadmeFolder()) &&
                logged.contains(readmefiles::sharedReadmeFolder()))
        << logged.toStdString();

    writeNotes(QStringLiteral("english"), "English notes\n");
    // The same dialog picks up the new file: a failed read is not remembered beyond the next show.
    reshow(page);
    click(page, "hp_btnIterationInstruction");
    EXPECT_EQ(notesText(page).trimmed(), QStringLiteral("English notes"));
}

// A list item flows to the box's width, and its wrapped lines start under its text, not under the
// dash; a paragraph keeps the box's edge.
TEST_F(HelpPageTest, AListItemFlowsToTheBoxAndItsLinesHangUnderItsText)
{
    // Gives four text blocks: 0 the title, 1 the empty line, 2 the long item and 3 the short one.
    // Sixty repeats of twelve characters make about 720, enough to wrap over several lines.
    writeNotes(QStringLiteral("english"),
               "Calorix notes\n\n- " + QByteArray("a long item ").repeated(60).trimmed() + "\n- a short item\n");
    // Edition 15 opens on the notes, so the text box is the visible page and has its real width
    // when the text is laid out.
    ConfigInfo::setVersionTypeForTesting(15);
    HelpPage page;
    page.show();
    auto* notes = child<QTextBrowser>(page, "hpis_textIterationLog");
    QTextDocument* document = notes->document();
    const QTextBlock title = document->findBlockByNumber(0);
    const QTextBlock item = document->findBlockByNumber(2);
    ASSERT_TRUE(item.text().startsWith(QLatin1String("- a long item"))) << item.text().toStdString();
    // The result is not needed: asking for it makes the document lay the block out, without which
    // the line count and positions below would not be dependable.
    document->documentLayout()->blockBoundingRect(item);
    QTextLayout* lines = item.layout();
    ASSERT_GT(lines->lineCount(), 2);
    // The wrapped lines should start as far to the right as the text "- " is wide in the
    // document's font, within half a pixel.
    const qreal dashWidth = QFontMetricsF(document->defaultFont()).horizontalAdvance(QStringLiteral("- "));
    EXPECT_NEAR(lines->lineAt(1).x() - lines->lineAt(0).x(), dashWidth, 0.5);
    EXPECT_EQ(lines->lineAt(2).x(), lines->lineAt(1).x());
    // Its first line fills the box's width, less the room a last word did not fit.
    EXPECT_GT(lines->lineAt(0).naturalTextWidth(), notes->viewport()->width() * 0.8);
    EXPECT_EQ(title.blockFormat().leftMargin(), 0);
    // A negative indent as large as the margin cancels it for the first line, so the dash sits at
    // the box's edge while later lines start at the margin. The short item has the same format
    // although it never wraps.
    EXPECT_EQ(document->findBlockByNumber(3).blockFormat().textIndent(),
              -document->findBlockByNumber(3).blockFormat().leftMargin());
}

TEST_F(HelpPageTest, ALanguageChangeWhileHiddenReachesTheRowsAtTheNextShow)
{
    writeNotes(QStringLiteral("english"), "English notes\n");
    writeNotes(QStringLiteral("german"), "Deutsche Hinweise\n");
    HelpPage page;
    page.show();
    page.hide();

    // From here on each text is expected as its marked key, which tells a newly translated text
    // from one left over from before.
    MarkingTranslator language;
    ConfigInfo::instance().setLanguage(QStringLiteral("german"));
    emit Translator::instance().sglLanguageChanged();
    EXPECT_EQ(text(page, "hp_labelHelpPageTitle"), MarkingTranslator::marked(QStringLiteral("MENU_WINDOW_APP_HELP")))
        << "the texts change at once";
    EXPECT_EQ(page.windowTitle(), MarkingTranslator::marked(QStringLiteral("MENU_WINDOW_APP_HELP")))
        << "the window's title too, never the form's";
    // The language row and the notes keep their old content while the dialog is hidden; only the
    // fixed texts follow the signal.
    EXPECT_EQ(text(page, "hpvu_softwareLanguage"), QStringLiteral("English"));
    EXPECT_EQ(notesText(page).trimmed(), QStringLiteral("English notes"));

    // Moving the program folder between two shows separates what is read at each show from what is
    // read once: the German notes come from the new folder, while the address row keeps the old
    // one.
    const QString otherFolder = QString::fromStdString(m_folder.filePath("elsewhere"));
    readmefiles::setProgramFolderForTesting(otherFolder);
    QDir().mkpath(otherFolder + QStringLiteral("/readme"));
    // readmePath() still leads to the first folder, because m_programFolder is not changed along
    // with the override.
    QFile::copy(readmePath(QStringLiteral("german.txt")), otherFolder + QStringLiteral("/readme/german.txt"));
    page.show();
    EXPECT_EQ(text(page, "hpvu_softwareLanguage"),
              MarkingTranslator::marked(QStringLiteral("SETTING_PAGE_LANGUAGE_GERMAN")));
    EXPECT_EQ(notesText(page).trimmed(), QStringLiteral("Deutsche Hinweise"));
    EXPECT_EQ(text(page, "hpvu_softwareAddress"), m_programFolder) << "the system rows are read once per run";
}

TEST_F(HelpPageTest, DraggingTheTitleMovesTheDialog)
{
    HelpPage page;
    page.move(100, 100);
    page.show();
    auto* title = child<CustomMoveable>(page, "HelpPage_TitleArea");
    // Positions are given inside the title and turned into screen positions at the moment of
    // sending, so the release is computed from where the dialog stands after the move.
    const auto send = [title](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, title->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(title, &event);
    };
    send(QEvent::MouseButtonPress, {40, 12}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {50, 17}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {50, 17}, Qt::LeftButton, Qt::NoButton);
    // The pointer went from (40, 12) to (50, 17), which is 10 right and 5 down, so the dialog goes
    // from (100, 100) to (110, 105), and the release adds nothing.
    EXPECT_EQ(page.pos(), QPoint(110, 105));
}

TEST_F(HelpPageTest, LongBottomTextsAreCutAndCarriedWholeInTheirTooltips)
{
    // Created before the page, so the page builds its buttons with the marked texts, which are too
    // long for a button 90 pixels wide.
    MarkingTranslator language;
    HelpPage page;
    page.show();
    const struct {
        const char* button;
        const char* key;
    } buttons[] = {
        {"hp_btnDownload", "HELP_PAGE_DOWNLOAD_DATA"},
        {"hp_btnUpdate", "HELP_PAGE_UPDATE_CHECK"},
        {"hp_btnApply", "PUBLIC_MODULE_APP_CONFIRM"},
    };
    for (const auto& entry : buttons) {
        auto* button = child<QPushButton>(page, entry.button);
        const QString whole = MarkingTranslator::marked(QString::fromLatin1(entry.key));
        EXPECT_EQ(button->width(), 90);
        EXPECT_EQ(button->toolTip(), whole) << entry.button;
        EXPECT_EQ(button->accessibleName(), whole) << entry.button;
        // U+2026 is the ellipsis that ends a shortened text; the whole text must survive in the
        // tooltip and in the accessible name.
        EXPECT_TRUE(button->text().endsWith(QChar(0x2026))) << entry.button << " " << button->text().toStdString();
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), 90);
    }
    EXPECT_FALSE(child<QPushButton>(page, "btnClose")->accessibleName().isEmpty());
}

TEST_F(HelpPageTest, CloseAndOkOnlyAskTheOwnerToHide)
{
    HelpPage page;
    QSignalSpy hide(&page, &HelpPage::sglDoHideHelpPage);
    QSignalSpy update(&page, &HelpPage::sglShowCheckUpdateDlg);
    page.show();
    click(page, "btnClose");
    click(page, "hp_btnApply");
    EXPECT_EQ(hide.count(), 2);
    // Each button only sends the signal, one each, and the dialog stays visible, because hiding it
    // is left to whoever owns it.
    EXPECT_TRUE(page.isVisible());
    // Called directly, since the button that offers updates is hidden.
    page.onShowUpdateDialog();
    EXPECT_EQ(update.count(), 1);
}

TEST_F(HelpPageTest, AMissingManualShowsALineUntilTheFileIsPlaced)
{
    HelpPage page;
    page.show();
    EXPECT_TRUE(widget(page, "hp_labelManualMissing")->isVisible());
    EXPECT_EQ(text(page, "hp_labelManualMissing"), QStringLiteral("The user manual is not available."));
    EXPECT_FALSE(widget(page, "pdfView")->isVisible());
    // The download button stays even without a manual; clicking it then gives a warning, which a
    // save test below checks.
    EXPECT_TRUE(widget(page, "hp_btnDownload")->isVisible());

    // A file that exists but is no PDF must end in the same line as no file at all, not in an
    // empty viewer.
    writeFile(manualPath(), "no PDF at all");
    reshow(page);
    EXPECT_TRUE(widget(page, "hp_labelManualMissing")->isVisible()) << "a manual the viewer cannot open";

    placeManual();
    reshow(page);
    EXPECT_FALSE(widget(page, "hp_labelManualMissing")->isVisible());
    EXPECT_TRUE(widget(page, "pdfView")->isVisible());
    EXPECT_EQ(child<PdfWidget>(page, "pdfView")->getCurrentFile(), manualPath());
    EXPECT_EQ(child<PdfWidget>(page, "pdfView")->pageViews().size(), 2);
}

// Without the viewer's module the manual's place names the program file to reinstall rather than
// saying the manual is missing; the log says why once, however often Help is shown.
TEST_F(HelpPageTest, WithoutTheViewersModuleTheManualsPlaceSaysWhatToReinstall)
{
    placeManual();
    calorix::apptest::MessageCapture log;
    {
        // Keeps the viewer's module from loading for the length of this block. The page is
        // declared after it and so is destroyed first, while the failure is still in force.
        const calorix::apptest::PluginModuleFailure missing(kPdfDocumentModule, kPdfDocumentEntry);
        HelpPage page;
        page.show();
        // A second show within the same failure: the count of one below proves that it does not
        // log again.
        reshow(page);
        EXPECT_TRUE(widget(page, "hp_labelManualMissing")->isVisible());
        EXPECT_FALSE(widget(page, "pdfView")->isVisible());
        EXPECT_EQ(text(page, "hp_labelManualMissing"),
                  QStringLiteral("The user manual cannot be shown: the program file libcalorix_pdf_document.so is "
                                 "missing or damaged. Reinstall Calorix to restore it."));
        EXPECT_EQ(log.warnings().filter(QStringLiteral("user manual not shown: the module")).size(), 1);
    }
    // A new dialog after the block shows that the failure is not remembered for the rest of the
    // process.
    HelpPage page;
    page.show();
    EXPECT_FALSE(widget(page, "hp_labelManualMissing")->isVisible()) << "the module loads again";
    EXPECT_EQ(child<PdfWidget>(page, "pdfView")->getCurrentFile(), manualPath());
}

TEST_F(HelpPageTest, TheInstalledManualIsFoundWhenTheProgramFolderHasNone)
{
    const QString shared = readmefiles::sharedReadmeFolder();
    // Checked before anything is written: the installed folder is derived from the program folder,
    // and the test must not write outside its own temporary folder.
    ASSERT_TRUE(shared.startsWith(QString::fromStdString(m_folder.path())));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_TRUE(calorix::apptest::writeA4TestPdf(shared + QStringLiteral("/DravikUserManual.pdf"), 1));
    writeFile(shared + QStringLiteral("/english.txt"), "installed notes\n");
    HelpPage page;
    page.show();
    EXPECT_EQ(child<PdfWidget>(page, "pdfView")->getCurrentFile(), shared + QStringLiteral("/DravikUserManual.pdf"));
    EXPECT_EQ(notesText(page).trimmed(), QStringLiteral("installed notes"));
}

// Saving runs entirely inside the click on the download button, questions and warnings included.
// Answers for the chooser and the boxes must therefore be queued before the click, and the files
// can be checked as soon as it returns.
class HelpPageSaveTest : public HelpPageTest {
protected:
    QString target(const char* name) const { return QString::fromStdString(m_folder.filePath(name)); }
};

TEST_F(HelpPageSaveTest, CancellingTheChooserDoesNothing)
{
    placeManual();
    HelpPage page;
    page.show();
    FileDialogAnswers answers;
    answers.cancel();
    // Given no answers, it only records: an empty seen() shows that cancelling brings up neither a
    // question nor a warning.
    DialogAnswerer boxes;
    click(page, "hp_btnDownload");
    ASSERT_EQ(answers.requests().size(), 1);
    EXPECT_EQ(answers.requests().at(0).kind, FileDialogKind::SaveFile);
    EXPECT_EQ(answers.requests().at(0).caption, QStringLiteral("Save"));
    EXPECT_EQ(answers.requests().at(0).filter, QStringLiteral("PDF files (*.pdf)"));
    EXPECT_TRUE(boxes.seen().isEmpty());
    EXPECT_EQ(page.findChild<CustomMessageBox*>(), nullptr);
}

TEST_F(HelpPageSaveTest, ACopyReplacesTheChosenFileAndGetsItsSuffix)
{
    placeManual();
    HelpPage page;
    page.show();
    // The upper-case suffix already counts as ".pdf", so none is added and this very file is
    // replaced.
    const QString existing = target("copy.PDF");
    writeFile(existing, "an older file");
    FileDialogAnswers answers;
    // Answers are used in order: the first click gets the existing file, the second the bare name.
    answers.answer(existing).answer(target("second"));
    click(page, "hp_btnDownload");
    EXPECT_EQ(readFile(existing), readFile(manualPath()));
    auto* notice = page.findChild<CustomMessageBox*>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("labelCMBText"))->text(),
              QStringLiteral("Saved successfully!"));

    click(page, "hp_btnDownload");
    EXPECT_EQ(readFile(target("second.pdf")), readFile(manualPath())) << "\".pdf\" is added to a bare name";
    EXPECT_FALSE(QFile::exists(target("second")));
}

TEST_F(HelpPageSaveTest, ANameThatTheAddedSuffixLeadsToAnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    placeManual();
    HelpPage page;
    page.show();
    const QString existing = target("taken.pdf");
    writeFile(existing, "the user's own file");
    struct Case {
        const char* answer;
        QByteArray expected;
    };
    // The order matters, since both cases share one file: cancelling leaves it as it was, so the
    // confirming case still starts from the user's content. The manual is read beforehand as the
    // expected result.
    const Case cases[] = {{"btnCTBCancel", QByteArray("the user's own file")},
                          {"btnCTBConfirm", readFile(manualPath())}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        FileDialogAnswers answers;
        // The name chosen is "taken", which does not exist, so only the dialog itself can notice
        // that the added suffix leads to "taken.pdf".
        answers.answer(target("taken"));
        DialogAnswerer boxes;
        // Keeps the progress box out of the record, so that seen() holds just the question.
        boxes.ignore(QStringLiteral("CustomLoadBox"));
        boxes.clickButton(QString::fromLatin1(c.answer));
        click(page, "hp_btnDownload");
        ASSERT_EQ(boxes.seen().size(), 1);
        EXPECT_EQ(boxes.seen().at(0).text(QStringLiteral("labelCTBText")),
                  QStringLiteral("A file with this name and the .pdf suffix already exists. Replace it?"));
        EXPECT_TRUE(boxes.errors().isEmpty()) << boxes.errors().join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(readFile(existing), c.expected);
        EXPECT_FALSE(QFile::exists(target("taken")));
    }
}

TEST_F(HelpPageSaveTest, AFailedCopyLeavesTheOldFileAndSaysSo)
{
    placeManual();
    HelpPage page;
    page.show();
    const QString existing = target("kept.pdf");
    writeFile(existing, "the user's own file");
    // The temporary file is opened for reading only, so writing the copy fails.
    auto writer = std::make_shared<calorix::AtomicFileWriter>();
    // Creating the file succeeds, but writing to a descriptor opened with O_RDONLY fails, so the
    // failure comes after the temporary file exists. That is the moment when the old file and the
    // clean-up are both at stake.
    writer->setTemporaryCreator(
        [](const std::string& temporary) { return ::open(temporary.c_str(), O_CREAT | O_EXCL | O_RDONLY, 0600); });
    HelpPage::setFileWriterForTesting(writer);
    FileDialogAnswers answers;
    answers.answer(existing);
    DialogAnswerer boxes;
    boxes.clickButton(QStringLiteral("btnCWBConfirm"));
    click(page, "hp_btnDownload");
    EXPECT_EQ(readFile(existing), QByteArray("the user's own file"));
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_EQ(boxes.seen().at(0).text(QStringLiteral("labelCWBText")),
              QStringLiteral("The manual could not be saved. The chosen file is unchanged."));
    // The pattern also matches a leftover whose name starts like the target's, so the list must
    // hold the target alone.
    EXPECT_EQ(QDir(QString::fromStdString(m_folder.path())).entryList({QStringLiteral("kept*")}, QDir::Files),
              QStringList{QStringLiteral("kept.pdf")})
        << "no partial copy stays behind";
}

TEST_F(HelpPageSaveTest, WithoutAManualThereIsAWarningAndNoChooser)
{
    HelpPage page;
    page.show();
    FileDialogAnswers answers;
    DialogAnswerer boxes;
    boxes.clickButton(QStringLiteral("btnCWBConfirm"));
    click(page, "hp_btnDownload");
    // The manual is looked for before the chooser opens, so the user is not asked for a name that
    // could not be used.
    EXPECT_TRUE(answers.requests().isEmpty());
    ASSERT_EQ(boxes.seen().size(), 1);
    EXPECT_EQ(boxes.seen().at(0).text(QStringLiteral("labelCWBText")),
              QStringLiteral("The user manual is not available."));
}

} // namespace
