/*
 * Loads documents into a PdfWidget inside a host window and checks the sizes of its page views,
 * the images they hold and the order in which these are rendered. The views get their size during
 * the load itself; the images follow from a pool run of the viewer's own loader and reach the
 * views through the event loop. A test therefore waits for the pool and then processes events
 * before it looks at an image. Whether a view had to scale its image is read from captured debug
 * messages, and only after the views have been painted.
 */
#include "UI/HelpPage/pdfwidget/PdfWidget.h"

#include "UI/HelpPage/pdfloader/PdfLoader.h"
#include "UI/HelpPage/pdfpageview/PdfPageView.h"

#include "AppTestSupport.h"
#include "HelpPageTestSupport.h"
#include "PdfFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using calorix::apptest::MessageCapture;
using calorix::apptest::writeA4TestPdf;

namespace {

class PdfWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host.resize(1600, 1000);
        // Created before the host is shown, so that it becomes visible together with it; Qt leaves
        // a child added to a visible parent hidden until it is shown itself.
        m_viewer = new PdfWidget(&m_host);
        m_host.show();
    }

    QString a4Pdf(const char* name, int pageCount)
    {
        const QString file = QString::fromStdString(m_folder.filePath(name));
        EXPECT_TRUE(writeA4TestPdf(file, pageCount));
        return file;
    }

    QScrollArea* scrollArea() const { return m_viewer->findChild<QScrollArea*>(QStringLiteral("PdfscrollArea")); }
    PdfLoader* loader() const { return m_viewer->findChild<PdfLoader*>(); }

    // Sizes the viewer so that its page container is width pixels wide.
    void setContainerWidth(int width, int height = 800)
    {
        // The first geometry only serves to measure what frame, margins and scroll bar take from
        // the width; the second adds exactly that. For a width of 500 the viewer is first 700
        // wide; if the viewport then measures 680, the chrome is 20 and the viewer ends at 520.
        // With a document loaded both steps are changes of width, so images are to be read only
        // after finishRun.
        m_viewer->setGeometry(0, 0, width + 200, height);
        const int chrome = m_viewer->width() - scrollArea()->viewport()->width();
        m_viewer->setGeometry(0, 0, width + chrome, height);
        ASSERT_EQ(scrollArea()->viewport()->width(), width);
    }

    // Lets the run end and the viewer receive everything it delivered.
    static void finishRun()
    {
        // The pool comes first: what the task delivers is queued for this thread, so events
        // processed before the task has returned could miss its last pages.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(kPoolWaitMs));
        QCoreApplication::processEvents();
    }

    // Paints every page view, as scrolling through the document would.
    void paintAllPages() const { m_viewer->findChild<QWidget*>(QStringLiteral("pdfView"))->grab(); }

    static QList<QSize> viewSizes(const PdfWidget& viewer)
    {
        QList<QSize> sizes;
        for (const PdfPageView* view : viewer.pageViews())
            sizes.append(view->size());
        return sizes;
    }

    // Counts from the start of the capture, not from the last call, so an unchanged number means
    // that no view has scaled since. It depends on the wording of the message logged on scaling.
    static int resizeCount(const MessageCapture& messages)
    {
        return messages.debugMessages().filter(QStringLiteral("pdf page resize")).size();
    }

    // Every view holds its page of file as poppler's own command-line renderer draws it at size: the
    // right page, at the size of the view, with the same smoothing of edges.
    void expectPagesAsRenderedByPdftoppm(const QString& file, const QSize& size) const
    {
        calorix::testsupport::TempDir folder;
        QProcess pdftoppm;
        // Giving both target sides makes pdftoppm stretch the page to exactly this size instead of
        // keeping its proportions.
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-scale-to-x"), QString::number(size.width()), QStringLiteral("-scale-to-y"),
                        QString::number(size.height()), QStringLiteral("-png"), file,
                        QString::fromStdString(folder.filePath("page"))});
        ASSERT_TRUE(pdftoppm.waitForFinished(60000)) << "pdftoppm (poppler-utils) must be installed";
        ASSERT_EQ(pdftoppm.exitCode(), 0);
        const QDir pages(QString::fromStdString(folder.path()));
        // pdftoppm pads the page numbers with zeros to one length, so the order by name is the
        // order of pages: page-02 comes before page-10.
        const QStringList names = pages.entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
        const QList<PdfPageView*> views = m_viewer->pageViews();
        ASSERT_EQ(names.size(), views.size());
        ASSERT_GE(views.size(), 2);
        for (int index = 0; index < views.size(); ++index) {
            SCOPED_TRACE(index);
            const QImage shown = views.at(index)->getImage();
            ASSERT_EQ(shown.size(), size);
            // Brought to the format of the shown image first, since QImage's comparison also takes
            // the format into account. Images that are not identical may still differ by a mean of
            // less than 1 in 255.
            const QImage reference = QImage(pages.filePath(names.at(index))).convertToFormat(shown.format());
            if (shown != reference) {
                EXPECT_LT(meanDifference(shown, reference), 1.0);
            }
        }
    }

    // The mean absolute difference of the red, green and blue values of two images of one size.
    static double meanDifference(const QImage& first, const QImage& second)
    {
        const QImage a = first.convertToFormat(QImage::Format_RGB32);
        const QImage b = second.convertToFormat(QImage::Format_RGB32);
        // The largest mean possible, so that images of different sizes fail whatever limit the
        // caller sets.
        if (a.size() != b.size())
            return 255;
        double sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                sum += std::abs(qRed(rowA[x]) - qRed(rowB[x])) + std::abs(qGreen(rowA[x]) - qGreen(rowB[x])) +
                       std::abs(qBlue(rowA[x]) - qBlue(rowB[x]));
            }
        }
        // Three channels for each pixel: two pixels that differ by 30 in one red value give 30 /
        // (3 x 2) = 5.
        return sum / (3.0 * a.width() * a.height());
    }

    // Declared before the host, so it is destroyed after it: the viewer goes with its parent while
    // the files still exist.
    calorix::testsupport::TempDir m_folder;
    QWidget m_host;
    // Owned by m_host as its child. A test that deletes it early must also clear the pointer.
    PdfWidget* m_viewer = nullptr;
};

TEST_F(PdfWidgetTest, PagesAreBuiltAtTheContainerWidthAndArriveAtThatSize)
{
    setContainerWidth(760);
    MessageCapture messages;
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("three.pdf", 3)));

    // The height follows from the proportions of the first page with the fraction dropped: 760 x
    // 842 / 595 = 1075.49, so 1075.
    EXPECT_EQ(viewSizes(*m_viewer), QList<QSize>({QSize(760, 1075), QSize(760, 1075), QSize(760, 1075)}))
        << "every view exists before a page arrives";
    EXPECT_EQ(loader()->getRenderSize(), QSize(760, 1075));
    EXPECT_EQ(m_viewer->getCurrentPage(), 0);
    finishRun();
    paintAllPages();
    for (const PdfPageView* view : m_viewer->pageViews())
        EXPECT_EQ(view->getImage().size(), QSize(760, 1075));
    EXPECT_EQ(resizeCount(messages), 0) << "images arrive at the view size and are drawn as they are";
}

TEST_F(PdfWidgetTest, ANarrowViewerScalesEachPageOnceAndAChangeOfWidthRendersThePagesAgain)
{
    setContainerWidth(250);
    MessageCapture messages;
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("three.pdf", 3)));
    EXPECT_EQ(viewSizes(*m_viewer), QList<QSize>({QSize(250, 353), QSize(250, 353), QSize(250, 353)}));
    // The loader falls back to the size of the first page, so the images arrive at 595 x 842 and
    // each view has to scale its own down to 250 x 353 when it is painted.
    EXPECT_EQ(loader()->getRenderSize(), QSize(595, 842)) << "250 is below the loader's bounds";
    finishRun();

    paintAllPages();
    paintAllPages();
    EXPECT_EQ(resizeCount(messages), 3) << "each view scales its image once and keeps the copy";
    for (const PdfPageView* view : m_viewer->pageViews())
        EXPECT_EQ(view->getImage().size(), QSize(250, 353));

    // Both widths lie within the loader's bounds, 300 being the smallest it takes, so the images
    // arrive at the view size and the count of 3 from the narrow case must not grow.
    const struct {
        int width;
        QSize viewSize;
    } widths[] = {{400, {400, 566}}, {300, {300, 424}}};
    for (const auto& widthCase : widths) {
        setContainerWidth(widthCase.width);
        EXPECT_EQ(viewSizes(*m_viewer), QList<QSize>({widthCase.viewSize, widthCase.viewSize, widthCase.viewSize}));
        finishRun();
        paintAllPages();
        EXPECT_EQ(resizeCount(messages), 3) << "the pages come again at the new width, " << widthCase.width;
        for (const PdfPageView* view : m_viewer->pageViews())
            EXPECT_EQ(view->getImage().size(), widthCase.viewSize);
    }

    // The cache key identifies the contents of an image, so an equal key afterwards shows that the
    // view still holds the same image and not a fresh rendering of equal size.
    const qint64 kept = m_viewer->pageViews().at(0)->getImage().cacheKey();
    m_viewer->resize(m_viewer->width(), 500);
    EXPECT_FALSE(loader()->isLoading()) << "a change of height alone renders nothing again";
    QCoreApplication::processEvents();
    EXPECT_EQ(m_viewer->pageViews().at(0)->getImage().cacheKey(), kept);
}

TEST_F(PdfWidgetTest, ThePagesInSightComeFirstAlsoAfterScrollingAndResizing)
{
    setContainerWidth(500, 400); // a view is 707 high: one page or two in sight
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("two.pdf", 2)));
    finishRun();
    // Attached after the first document has ended, so the list starts with the pages of ten.pdf.
    PdfRunRecorder run(loader());
    {
        RunGate gate(loader(), 0);
        ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("ten.pdf", 10)));
        ASSERT_TRUE(gate.waitUntilHeld());
        QCoreApplication::processEvents(); // lays the column out
        m_viewer->showPage(6);             // while the first page renders
        gate.release();
        ASSERT_TRUE(run.waitForFinished(1));
        finishRun();
    }
    // Page 0 was in progress when the view moved. Page 6 opens at its top and, 707 high in a view
    // of 400, is the only one in sight, so it goes ahead and the others keep their order.
    EXPECT_EQ(run.pageIndexes(), (QList<int>{0, 6, 1, 2, 3, 4, 5, 7, 8, 9}));

    // A resize renders the pages again, starting with those then in sight.
    m_viewer->showPage(8);
    m_viewer->resize(m_viewer->width() + 100, m_viewer->height());
    ASSERT_TRUE(run.waitForFinished(2));
    finishRun();
    const QList<int> again = run.pageIndexes().mid(10);
    ASSERT_EQ(again.size(), 10);
    // The visible part of the column in the coordinates of the page views: the scroll value is its
    // top edge. Page 0 is checked to lie outside it, as otherwise a run in plain page order would
    // pass too.
    const QRect sight(QPoint(0, scrollArea()->verticalScrollBar()->value()), scrollArea()->viewport()->size());
    EXPECT_TRUE(m_viewer->pageViews().at(again.first())->geometry().intersects(sight)) << again.first();
    EXPECT_FALSE(m_viewer->pageViews().at(0)->geometry().intersects(sight));
}

// A long document on a wide column: the pages near the view at full size, the next ones as
// previews, the rest with nothing; the window follows the view to the end and back, and the images
// held never take more than the viewer's two budgets whatever the document's length.
TEST_F(PdfWidgetTest, OnlyThePagesNearTheViewAreKeptAtFullSize)
{
    constexpr int kPages = 100;
    setContainerWidth(1520);
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("hundred.pdf", kPages)));
    finishRun();
    const QSize full = loader()->getRenderSize();
    const QSize preview = PdfLoader::previewSize(full);
    // 1520 x 842 / 595 = 2150.99 gives 2150, and a preview has a quarter of each side, 537.5 cut
    // to 537. At four bytes a pixel a full page takes about 13 MB and a preview about 0.8 MB, so a
    // hundred full pages would need some 1.3 GB.
    ASSERT_EQ(full, QSize(1520, 2150));
    ASSERT_EQ(preview, QSize(380, 537));

    // The order of the values matters: the comparison by distance below relies on None < Preview <
    // Full.
    enum Kept { None, Preview, Full };
    // What each page holds, and that the pages are ordered full, preview, none by their distance
    // from sightPage, with the held images within the budgets.
    const auto expectWindowAround = [&](int sightPage) {
        QVector<Kept> kept;
        qint64 fullBytes = 0;
        qint64 previewBytes = 0;
        for (const PdfPageView* view : m_viewer->pageViews()) {
            const QImage image = view->getImage();
            if (image.isNull()) {
                kept.append(None);
            } else if (image.size() == full) {
                kept.append(Full);
                fullBytes += image.sizeInBytes();
            } else {
                EXPECT_EQ(image.size(), preview) << "page " << view->getPageIndex();
                kept.append(Preview);
                previewBytes += image.sizeInBytes();
            }
        }
        EXPECT_EQ(kept.at(sightPage), Full);
        for (int page = 0; page < kPages; ++page) {
            const int distance = std::abs(page - sightPage);
            // Each page is compared with all pages strictly nearer to the one in sight. With page
            // 0 in sight, a preview at page 5 means that none of the pages 0 to 4 may be empty.
            // Pages at equal distance are not compared with each other.
            for (int nearer = 0; nearer < kPages; ++nearer) {
                if (std::abs(nearer - sightPage) < distance) {
                    EXPECT_GE(kept.at(nearer), kept.at(page)) << "page " << nearer << " beside page " << page;
                }
            }
        }
        EXPECT_GE(kept.count(Full), 2) << "the page in sight and a neighbour";
        EXPECT_LE(fullBytes, PdfWidget::kFullPagesBytes);
        EXPECT_LE(previewBytes, PdfWidget::kPreviewPagesBytes);
        EXPECT_GT(kept.count(Preview), 0);
        EXPECT_GT(kept.count(None), 0) << "a hundred pages are more than the previews' budget";
        return kept;
    };

    const QVector<Kept> atStart = expectWindowAround(0);
    EXPECT_EQ(atStart.last(), None);
    m_viewer->showPage(kPages - 1);
    finishRun();
    const QVector<Kept> atEnd = expectWindowAround(kPages - 1);
    EXPECT_EQ(atEnd.first(), None) << "the first page let go";
    m_viewer->showPage(0);
    finishRun();
    // Equality of the whole list shows that the window depends on where the view is and not on the
    // way it got there.
    EXPECT_EQ(expectWindowAround(0), atStart) << "back at the start, the pages come again as they were";
}

TEST_F(PdfWidgetTest, TheManualsPagesAreShownAtTheViewWidthAndAgainAtANewWidth)
{
    // The manual is expected in a folder beside the test program; without it the test fails rather
    // than being skipped.
    const QString manual = QCoreApplication::applicationDirPath() + QStringLiteral("/readme/DravikUserManual.pdf");
    ASSERT_TRUE(QFile::exists(manual)) << manual.toStdString();
    MessageCapture messages;
    setContainerWidth(760);
    ASSERT_TRUE(m_viewer->loadPdf(manual));
    finishRun();
    expectPagesAsRenderedByPdftoppm(manual, QSize(760, 1075));

    setContainerWidth(500);
    finishRun();
    expectPagesAsRenderedByPdftoppm(manual, QSize(500, 707));
    paintAllPages();
    EXPECT_EQ(resizeCount(messages), 0) << "every page drawn as it came";
}

// Run by the next test in a program of its own whose screen has a device pixel ratio of 2.
TEST_F(PdfWidgetTest, OnADenseScreenEachPageHoldsThePixelsOfItsViewOnThatScreen)
{
    if (m_viewer->devicePixelRatioF() != 2.0)
        GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2, as the next test starts it";
    setContainerWidth(400);
    MessageCapture messages;
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("three.pdf", 3)));
    finishRun();
    paintAllPages();
    EXPECT_EQ(resizeCount(messages), 0);
    for (PdfPageView* view : m_viewer->pageViews()) {
        EXPECT_EQ(view->size(), QSize(400, 566));
        const QImage page = view->getImage();
        EXPECT_EQ(page.size(), QSize(800, 1132));
        EXPECT_EQ(page.devicePixelRatioF(), 2.0);
        // On screen pixel for pixel: what the view paints is the page as rendered.
        const QImage painted = view->grab().toImage().convertToFormat(page.format());
        EXPECT_EQ(painted.size(), page.size());
        EXPECT_TRUE(painted == page);
    }
}

TEST(PdfWidgetDenseScreenTest, PagesAreRenderedAtTheScreensPixelRatio)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt reads this variable when the application object is created, so the ratio cannot be
    // changed within the running test program and a new process is needed.
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=PdfWidgetTest.OnADenseScreenEachPageHoldsThePixelsOfItsViewOnThatScreen")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code alone is not enough, since a skipped test also ends with 0. If the scale
    // factor had no effect, the child would skip its test and report 0 passed tests instead of 1.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test."))) << output.toStdString();
}

TEST_F(PdfWidgetTest, TheSamePathIsShownOnceAndAFailedOneIsTriedAgain)
{
    setContainerWidth(500);
    const QString file = a4Pdf("two.pdf", 2);
    ASSERT_TRUE(m_viewer->loadPdf(file));
    const QList<PdfPageView*> views = m_viewer->pageViews();
    EXPECT_TRUE(m_viewer->loadPdf(file));
    EXPECT_EQ(m_viewer->pageViews(), views) << "the same path builds nothing new";
    // An empty path is turned down without touching the document on show, unlike the path of a
    // missing file below, which clears the views and the current file.
    EXPECT_FALSE(m_viewer->loadPdf(QString()));
    EXPECT_EQ(m_viewer->getCurrentFile(), file);
    finishRun();

    const QString later = QString::fromStdString(m_folder.filePath("later.pdf"));
    MessageCapture messages;
    EXPECT_FALSE(m_viewer->loadPdf(later));
    EXPECT_TRUE(m_viewer->pageViews().isEmpty()) << "no pages of the document shown before";
    EXPECT_EQ(m_viewer->getCurrentFile(), QString());
    EXPECT_FALSE(loader()->isLoading());
    // Looks for one entry instead of comparing the whole list, because the loader logs a warning
    // of its own for a file it cannot open.
    EXPECT_TRUE(messages.warnings().contains(QStringLiteral("pdf file not shown \"%1\"").arg(later)));

    ASSERT_TRUE(writeA4TestPdf(later, 3));
    EXPECT_TRUE(m_viewer->loadPdf(later)) << "the failed path is tried again";
    EXPECT_EQ(m_viewer->pageViews().size(), 3);
    finishRun();
}

TEST_F(PdfWidgetTest, AFirstPageWithoutWidthIsRefused)
{
    setContainerWidth(500);
    const QString file = QString::fromStdString(m_folder.filePath("zero-width.pdf"));
    calorix::apptest::writeFile(file, calorix::apptest::zeroWidthPagePdf());
    EXPECT_FALSE(m_viewer->loadPdf(file));
    EXPECT_TRUE(m_viewer->pageViews().isEmpty());
    setContainerWidth(600); // no division by the empty page size
    EXPECT_TRUE(m_viewer->pageViews().isEmpty());
}

TEST_F(PdfWidgetTest, ImagesForIndexesWithoutAViewAreIgnored)
{
    setContainerWidth(500);
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("three.pdf", 3)));
    finishRun();
    MessageCapture messages;
    QImage red(500, 707, QImage::Format_RGB32);
    red.fill(Qt::red);
    m_viewer->setPageImage(5, red);
    m_viewer->setPageImage(-1, red);
    m_viewer->setPageImage(1, QImage());
    for (const PdfPageView* view : m_viewer->pageViews())
        EXPECT_NE(view->getImage().pixel(10, 10), red.pixel(10, 10));
    EXPECT_FALSE(m_viewer->pageViews().at(1)->getImage().isNull()) << "a null image keeps the page";
    // The counter-check: the same image at a valid index is taken, so the calls above were ignored
    // for their index and not because the image was unsuitable.
    m_viewer->setPageImage(2, red);
    EXPECT_EQ(m_viewer->pageViews().at(2)->getImage().pixel(10, 10), red.pixel(10, 10));
    EXPECT_TRUE(messages.warnings().isEmpty());
}

TEST_F(PdfWidgetTest, NextPreviousAndShowMoveThroughThePages)
{
    setContainerWidth(500, 400);
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("three.pdf", 3)));
    finishRun();
    QScrollBar* bar = scrollArea()->verticalScrollBar();
    // Next and previous stop at the ends: from page 0 "prev" stays at 0, and a third "next" stays
    // at 2. Showing a page scrolls without changing the current page, so after "show 0" the
    // current page is still 2 and "prev" leads to 1. Page 9 does not exist, and "show 9" changes
    // nothing either.
    const struct {
        const char* action;
        int expectedPage;
    } steps[] = {
        {"prev", 0}, {"next", 1}, {"next", 2}, {"next", 2}, {"show 0", 2}, {"prev", 1}, {"show 9", 1}, {"prev", 0},
    };
    for (const auto& step : steps) {
        const QString action = QString::fromLatin1(step.action);
        if (action == QLatin1String("next"))
            m_viewer->nextPage();
        else if (action == QLatin1String("prev"))
            m_viewer->prevPage();
        else
            m_viewer->showPage(action.mid(5).toInt());
        EXPECT_EQ(m_viewer->getCurrentPage(), step.expectedPage) << step.action;
    }
    m_viewer->showPage(1);
    EXPECT_EQ(bar->value(), m_viewer->pageViews().at(1)->y()) << "a page taller than the view opens at its top";
    m_viewer->showPage(0);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(PdfWidgetTest, AResetDuringARunDropsThePagesStillComing)
{
    setContainerWidth(500);
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("two.pdf", 2)));
    finishRun();
    RunGate gate(loader(), 1);
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("ten.pdf", 10)));
    ASSERT_TRUE(gate.waitUntilHeld());

    MessageCapture messages;
    m_viewer->reset();
    EXPECT_TRUE(m_viewer->pageViews().isEmpty());
    EXPECT_EQ(m_viewer->getPageCount(), 0);
    EXPECT_EQ(m_viewer->getCurrentPage(), -1);
    EXPECT_TRUE(loader()->isLoading()) << "a reset does not stop the run";
    // The held page and those after it now belong to no view. They must be passed over without a
    // warning, while the end of the run is still handled.
    gate.release();
    finishRun();
    EXPECT_TRUE(messages.debugMessages().contains(QStringLiteral("load pdf finished \"\"")));
    EXPECT_TRUE(messages.warnings().isEmpty());
}

TEST_F(PdfWidgetTest, DestroyingTheViewerDuringARunWaitsForThePageInProgress)
{
    setContainerWidth(500);
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("two.pdf", 2)));
    finishRun();
    // Held by pointer so that it stays alive while the viewer is destroyed and can still be asked
    // how many pages were begun.
    auto gate = std::make_unique<RunGate>(loader(), 1);
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("ten.pdf", 10)));
    ASSERT_TRUE(gate->waitUntilHeld());

    delete m_viewer; // its stop releases the held page
    m_viewer = nullptr;
    // Pages 0 and 1: once the held page is done, the stopped run takes no further one.
    EXPECT_EQ(gate->pagesBegun(), 2);
    gate.reset();
    QCoreApplication::processEvents(); // nothing is delivered to the destroyed views
}

} // namespace
