/*
 * Runs a PdfLoader on PDFs written into a temporary folder and checks which pages come out, in
 * what order and at what pixel size. A run works on the global thread pool while the test thread
 * goes on, so a recorder attached before the start collects pages and ends, and a test waits for
 * an end before it reads them. Where the order inside a run matters, a gate holds the run at a
 * chosen page index while the test changes the queue or stops the loader.
 */
#include "UI/HelpPage/pdfloader/PdfLoader.h"

#include "AppTestSupport.h"
#include "HelpPageTestSupport.h"
#include "PdfFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

using calorix::apptest::MessageCapture;
using calorix::apptest::writeA4TestPdf;
using calorix::apptest::writeFile;
using calorix::apptest::writeTestPdf;

namespace {

class PdfLoaderTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return QString::fromStdString(m_folder.filePath(name)); }

    // A PDF of pageCount A4 pages in the test folder.
    QString a4Pdf(const char* name, int pageCount)
    {
        const QString file = path(name);
        // EXPECT rather than ASSERT, since a failing ASSERT returns without a value and cannot
        // stand in a function that returns a QString.
        EXPECT_TRUE(writeA4TestPdf(file, pageCount));
        return file;
    }

    // Waits until the pool task of the last run has returned, without touching the loader.
    static void waitForPool() { ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(20000)); }

    calorix::testsupport::TempDir m_folder;
};

TEST_F(PdfLoaderTest, ARunDeliversEveryPageAtTheRenderSizeThenEndsWithoutTheDocument)
{
    PdfLoader loader;
    PdfRunRecorder run(&loader);
    ASSERT_TRUE(loader.setPdfFile(a4Pdf("two.pdf", 2)));
    EXPECT_EQ(loader.getPageCount(), 2);
    EXPECT_EQ(loader.getPageSize(), QSize(595, 842));
    EXPECT_EQ(loader.getRenderSize(), QSize(595, 842)) << "the first page size until told otherwise";
    EXPECT_TRUE(loader.hasDocument());

    loader.setRenderSize(QSize(600, 800));
    loader.startLoadPdf();
    ASSERT_TRUE(run.waitForFinished(1));
    // The end has been announced by now; this wait makes sure the task itself has returned before
    // the loader's state is read.
    waitForPool();

    EXPECT_EQ(run.pageIndexes(), (QList<int>{0, 1}));
    for (const QImage& page : run.pageImages())
        EXPECT_EQ(page.size(), QSize(600, 800));
    EXPECT_EQ(run.finishedCount(), 1);
    EXPECT_FALSE(loader.isLoading());
    EXPECT_FALSE(loader.hasDocument()) << "every run releases the document";
}

TEST_F(PdfLoaderTest, TheWindowDecidesEachPagesSizeAndRenderPagesQueuesJustThosePages)
{
    PdfLoader loader;
    PdfRunRecorder run(&loader);
    ASSERT_TRUE(loader.setPdfFile(a4Pdf("eight.pdf", 8)));
    loader.setRenderSize(QSize(600, 800));
    // Full size 2 .. 3, previews 1 .. 5, nothing for 0, 6 and 7.
    loader.setPageWindow(2, 3, 1, 5);
    {
        RunGate gate(&loader, 1);
        loader.startLoadPdf();
        ASSERT_TRUE(gate.waitUntilHeld());
        // While page 1 renders: 4 goes ahead of the waiting pages, 0 (outside the window, passed
        // over), 3 (waiting already) and 7 stay where they are or go behind.
        loader.renderPages({4}, {3, 0, 7});
        gate.release();
        ASSERT_TRUE(run.waitForFinished(1));
        waitForPool();
    }
    // Page 1 was already in progress, 4 was moved to the front, and 2, 3 and 5 kept their order.
    // Pages 0 and 7 give no image, as both lie outside 1 .. 5.
    EXPECT_EQ(run.pageIndexes(), (QList<int>{1, 4, 2, 3, 5}));
    const QSize preview = PdfLoader::previewSize(QSize(600, 800));
    EXPECT_EQ(preview, QSize(150, 200));
    const QList<QSize> expected{preview, preview, QSize(600, 800), QSize(600, 800), preview};
    QList<QSize> sizes;
    for (const QImage& page : run.pageImages())
        sizes.append(page.size());
    EXPECT_EQ(sizes, expected);

    // Between runs, a run of just the pages asked for, the first ones first.
    loader.setPageWindow(0, 7, 0, 7);
    // 6 comes first and its repeat in the second list is dropped, 0 follows, and 9 and -1 name no
    // page of the eight.
    loader.renderPages({6}, {0, 6, 9, -1});
    // The recorder counts ends over its whole life, so the second run is awaited as 2, and mid(5)
    // below skips the five pages of the first.
    ASSERT_TRUE(run.waitForFinished(2));
    waitForPool();
    EXPECT_EQ(run.pageIndexes().mid(5), (QList<int>{6, 0}));
    EXPECT_EQ(run.pageImages().last().size(), QSize(600, 800));
}

TEST_F(PdfLoaderTest, RenderSizesOutsideTheBoundsFallBackToTheFirstPageSize)
{
    PdfLoader loader;
    loader.setRenderSize(QSize(299, 400));
    EXPECT_FALSE(loader.getRenderSize().isValid()) << "no first page size before a file opened";
    loader.setRenderSize(QSize(600, 800));
    EXPECT_EQ(loader.getRenderSize(), QSize(600, 800));

    ASSERT_TRUE(loader.setPdfFile(a4Pdf("a4.pdf", 1)));
    // Widths of 300 to 3000 and heights of 400 to 4000 are taken, ends included. One side out of
    // range rejects the whole size: 3001 x 4000 gives 595 x 842, not a clamped 3000 x 4000.
    const struct {
        QSize requested;
        QSize expected;
    } cases[] = {
        {{299, 400}, {595, 842}}, {{300, 399}, {595, 842}},     {{3001, 4000}, {595, 842}}, {{3000, 4001}, {595, 842}},
        {{300, 400}, {300, 400}}, {{3000, 4000}, {3000, 4000}}, {{-1, -1}, {595, 842}},     {{760, 1075}, {760, 1075}},
    };
    // One loader takes the cases in turn, so a rejected size must also replace an accepted one: -1
    // x -1 follows 3000 x 4000 and still has to give 595 x 842.
    for (const auto& sizeCase : cases) {
        loader.setRenderSize(sizeCase.requested);
        EXPECT_EQ(loader.getRenderSize(), sizeCase.expected)
            << sizeCase.requested.width() << " x " << sizeCase.requested.height();
    }
}

TEST_F(PdfLoaderTest, APageOfOtherProportionsIsStretchedToTheRenderSize)
{
    PdfLoader loader;
    PdfRunRecorder run(&loader);
    const QString file = path("wide.pdf");
    // Page 2 is twice as wide; each page is black over its right half.
    ASSERT_TRUE(writeTestPdf(file, {QSizeF(595, 842), QSizeF(1190, 842)}));
    ASSERT_TRUE(loader.setPdfFile(file));
    loader.setRenderSize(QSize(600, 800));
    loader.startLoadPdf();
    ASSERT_TRUE(run.waitForFinished(1));

    ASSERT_EQ(run.pageImages().size(), 2);
    const QImage wide = run.pageImages().at(1);
    EXPECT_EQ(wide.size(), QSize(600, 800));
    // Kept in proportion, 1190 x 842 would cover only about 600 x 424 of the image, and y 5 and y
    // 795 would fall into the bands above and below. Stretched, the black half starts at x 300, so
    // x 450 and x 20 lie well inside their halves.
    for (int y : {5, 400, 795}) {
        EXPECT_LT(qGray(wide.pixel(450, y)), 40) << "the black half fills the right half to the edges, y " << y;
        EXPECT_GT(qGray(wide.pixel(20, y)), 215) << "the white half the left half, y " << y;
    }

    // The fixture's second page is indeed twice as wide.
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"),
                  {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), file});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(pdfinfo.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Page\\s+2 size:\\s+1190 x 842 pts"))));
}

// The stop comes while page 3 is held. That page is finished and delivered, the six still waiting
// are dropped, and the document is released as at a normal end.
TEST_F(PdfLoaderTest, AStopDuringAPageDeliversThatPageAndNoLaterOneThenEnds)
{
    PdfLoader loader;
    PdfRunRecorder run(&loader);
    RunGate gate(&loader, 3);
    ASSERT_TRUE(loader.setPdfFile(a4Pdf("ten.pdf", 10)));
    loader.setRenderSize(QSize(300, 424));
    loader.startLoadPdf();
    ASSERT_TRUE(gate.waitUntilHeld());

    loader.stopLoadPdf(); // lets page 3 go on, and returns once the run has ended
    EXPECT_FALSE(loader.isLoading());
    EXPECT_FALSE(loader.hasDocument());
    EXPECT_EQ(gate.pagesBegun(), 4) << "page 4 is never taken";
    ASSERT_TRUE(run.waitForFinished(1)) << "the end is announced after a stop too";
    EXPECT_EQ(run.pageIndexes(), (QList<int>{0, 1, 2, 3}));
}

TEST_F(PdfLoaderTest, PagesBroughtForwardComeNextAndARenderAgainRequeuesEveryPageWithoutWaiting)
{
    PdfLoader loader;
    PdfRunRecorder run(&loader);
    ASSERT_TRUE(loader.setPdfFile(a4Pdf("six.pdf", 6)));
    loader.setRenderSize(QSize(300, 424));
    // Kept for the coming run: 9 is no page of the six and the second 4 is a repeat, so the queue
    // becomes 4, 0, 1, 2, 3, 5.
    loader.prioritisePages({4, 9, 4});
    {
        RunGate gate(&loader, 1);
        loader.startLoadPdf();
        ASSERT_TRUE(gate.waitUntilHeld()); // after 4 and 0
        loader.prioritisePages({5, 3});
        // While page 1 is in progress: the new size from the next page on, page 1 included.
        loader.renderAgain(QSize(600, 848), 2.0, {2});
        EXPECT_TRUE(loader.isLoading());
        gate.release();
        gate.release(); // page 1 comes again
        ASSERT_TRUE(run.waitForFinished(1));
        waitForPool();
    }
    EXPECT_EQ(run.pageIndexes(), (QList<int>{4, 0, 1, 2, 0, 1, 3, 4, 5}));
    const QList<QImage> pages = run.pageImages();
    for (int index = 0; index < pages.size(); ++index) {
        // The first three images are pages 4, 0 and 1. Page 1 was in progress when the new size
        // was set, so it still comes once at 300 x 424 and then again at 600 x 848.
        const bool isAgain = index >= 3;
        EXPECT_EQ(pages.at(index).size(), isAgain ? QSize(600, 848) : QSize(300, 424)) << index;
        EXPECT_EQ(pages.at(index).devicePixelRatioF(), isAgain ? 2.0 : 1.0) << index;
    }
    EXPECT_EQ(run.finishedCount(), 1) << "one run took the pages of both sizes";

    loader.renderAgain(QSize(400, 566), 1.0, {5}); // after the run: a new one
    ASSERT_TRUE(run.waitForFinished(2));
    EXPECT_EQ(run.pageIndexes().mid(9), (QList<int>{5, 0, 1, 2, 3, 4}));
    EXPECT_EQ(run.pageImages().last().size(), QSize(400, 566));
}

TEST_F(PdfLoaderTest, FilesThatCannotBeShownAreRefusedWithTheirPath)
{
    const QString zeroPages = path("zero.pdf");
    writeFile(zeroPages, calorix::apptest::zeroPagePdf());
    const QString zeroWidth = path("zero-width.pdf");
    writeFile(zeroWidth, calorix::apptest::zeroWidthPagePdf());
    const QString notPdf = path("notes.pdf");
    writeFile(notPdf, "these are not the pages you are looking for\n");
    const QString locked = path("locked.pdf");
    ASSERT_EQ(calorix::apptest::writeLockedPdf(a4Pdf("open.pdf", 2), locked), QString());

    // The files fail for different reasons, yet the answer must be the same for each. The exact
    // list of warnings also proves that one refusal logs one warning and no more.
    for (const QString& file : {zeroPages, zeroWidth, notPdf, locked, path("missing.pdf")}) {
        SCOPED_TRACE(file.toStdString());
        MessageCapture messages;
        PdfLoader loader;
        EXPECT_FALSE(loader.setPdfFile(file));
        EXPECT_FALSE(loader.hasDocument());
        EXPECT_FALSE(loader.getPageSize().isValid());
        EXPECT_EQ(messages.warnings(), QStringList{QStringLiteral("open pdf file failed \"%1\"").arg(file)});
    }
    PdfLoader loader;
    EXPECT_FALSE(loader.setPdfFile(zeroPages));
    EXPECT_EQ(loader.getPageCount(), 0);
}

TEST_F(PdfLoaderTest, OneRunAtATimeAndAFinishedRunCanBeStartedAgain)
{
    PdfLoader loader;
    PdfRunRecorder run(&loader);
    const QString file = a4Pdf("two.pdf", 2);
    ASSERT_TRUE(loader.setPdfFile(file));
    loader.setRenderSize(QSize(300, 424));
    {
        // Holding page 0 keeps the run going while a second start and a new file are tried. Both
        // are refused with the same debug message, hence the two entries below.
        RunGate gate(&loader, 0);
        MessageCapture messages;
        loader.startLoadPdf();
        ASSERT_TRUE(gate.waitUntilHeld());
        loader.startLoadPdf();
        EXPECT_FALSE(loader.setPdfFile(file));
        EXPECT_EQ(messages.debugMessages(), (QStringList{QStringLiteral("a loading procedure is in progress"),
                                                         QStringLiteral("a loading procedure is in progress")}));
        gate.release();
        ASSERT_TRUE(run.waitForFinished(1));
        waitForPool();
    }
    EXPECT_EQ(run.pageIndexes(), (QList<int>{0, 1})) << "no second run";

    loader.startLoadPdf(); // opens the stored path again
    ASSERT_TRUE(run.waitForFinished(2));
    EXPECT_EQ(run.pageIndexes(), (QList<int>{0, 1, 0, 1}));
}

TEST_F(PdfLoaderTest, ARunOverAFileThatLostPagesEndsAtTheFirstMissingOne)
{
    PdfLoader loader;
    PdfRunRecorder run(&loader);
    const QString file = a4Pdf("shrinking.pdf", 3);
    ASSERT_TRUE(loader.setPdfFile(file));
    loader.setRenderSize(QSize(300, 424));
    loader.startLoadPdf();
    ASSERT_TRUE(run.waitForFinished(1));
    // The file is overwritten next, so the task of the first run must have returned before that.
    waitForPool();

    ASSERT_TRUE(writeA4TestPdf(file, 1));
    MessageCapture messages;
    loader.startLoadPdf(); // the stored page count is still 3
    ASSERT_TRUE(run.waitForFinished(2));
    // The second run delivers page 0 of the shortened file, finds page 1 missing, warns once and
    // still announces its end.
    EXPECT_EQ(run.pageIndexes(), (QList<int>{0, 1, 2, 0}));
    EXPECT_EQ(messages.warnings(), QStringList{QStringLiteral("load pdf failed")});
}

TEST_F(PdfLoaderTest, AStartWithoutAnyFileWarnsAndRunsNothing)
{
    MessageCapture messages;
    PdfLoader loader;
    PdfRunRecorder run(&loader);
    loader.startLoadPdf();
    EXPECT_FALSE(loader.isLoading());
    EXPECT_EQ(messages.warnings(), QStringList{QStringLiteral("open pdf file failed \"\"")});
    // Lets anything queued arrive; without this the checks for zero could pass even if a run had
    // been started.
    QCoreApplication::processEvents();
    EXPECT_EQ(run.finishedCount(), 0);
    EXPECT_TRUE(run.pageIndexes().isEmpty());
}

TEST_F(PdfLoaderTest, DestroyingTheLoaderDuringARunWaitsForItsPage)
{
    auto loader = std::make_unique<PdfLoader>();
    PdfRunRecorder run(loader.get());
    // Held by pointer so that the test can end the gate at a chosen point, after the loader that
    // uses it is gone.
    auto gate = std::make_unique<RunGate>(loader.get(), 1);
    ASSERT_TRUE(loader->setPdfFile(a4Pdf("ten.pdf", 10)));
    loader->setRenderSize(QSize(300, 424));
    loader->startLoadPdf();
    ASSERT_TRUE(gate->waitUntilHeld());

    loader.reset(); // its stop releases the held page
    EXPECT_EQ(gate->pagesBegun(), 2);
    gate.reset();
    QCoreApplication::processEvents();
    // Only an upper bound, as it is not fixed how many of the two begun pages reach the recorder
    // before the loader is destroyed.
    EXPECT_LE(run.pageIndexes().size(), 2);
}

} // namespace
