#include "UI/HelpPage/pdfwidget/PdfWidget.h"

#include "UI/HelpPage/pdfloader/PdfLoader.h"
#include "UI/HelpPage/pdfpageview/PdfPageView.h"

#include "AppTestSupport.h"
#include "HelpPageTestSupport.h"
#include "PdfFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

using calorix::apptest::MessageCapture;
using calorix::apptest::writeA4TestPdf;

namespace {

class PdfWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host.resize(1600, 1000);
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
        m_viewer->setGeometry(0, 0, width + 200, height);
        const int chrome = m_viewer->width() - scrollArea()->viewport()->width();
        m_viewer->setGeometry(0, 0, width + chrome, height);
        ASSERT_EQ(scrollArea()->viewport()->width(), width);
    }

    // Lets the run end and the viewer receive everything it delivered.
    static void finishRun()
    {
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(20000));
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

    static int resizeCount(const MessageCapture& messages)
    {
        return messages.debugMessages().filter(QStringLiteral("pdf page resize")).size();
    }

    calorix::testsupport::TempDir m_folder;
    QWidget m_host;
    PdfWidget* m_viewer = nullptr;
};

TEST_F(PdfWidgetTest, PagesAreBuiltAtTheContainerWidthAndArriveAtThatSize)
{
    setContainerWidth(760);
    MessageCapture messages;
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("three.pdf", 3)));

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

TEST_F(PdfWidgetTest, ANarrowViewerScalesEachPageOnceAndAWiderOneResizesEveryView)
{
    setContainerWidth(250);
    MessageCapture messages;
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("three.pdf", 3)));
    EXPECT_EQ(viewSizes(*m_viewer), QList<QSize>({QSize(250, 353), QSize(250, 353), QSize(250, 353)}));
    EXPECT_EQ(loader()->getRenderSize(), QSize(595, 842)) << "250 is below the loader's bounds";
    finishRun();

    paintAllPages();
    paintAllPages();
    EXPECT_EQ(resizeCount(messages), 3) << "each view scales its image once and keeps the copy";
    for (const PdfPageView* view : m_viewer->pageViews())
        EXPECT_EQ(view->getImage().size(), QSize(250, 353));

    setContainerWidth(400);
    EXPECT_EQ(viewSizes(*m_viewer), QList<QSize>({QSize(400, 566), QSize(400, 566), QSize(400, 566)}));
    EXPECT_EQ(loader()->getRenderSize(), QSize(595, 842)) << "a resize renders nothing again";
    paintAllPages();
    EXPECT_EQ(resizeCount(messages), 6);

    setContainerWidth(300);
    EXPECT_EQ(viewSizes(*m_viewer), QList<QSize>({QSize(300, 424), QSize(300, 424), QSize(300, 424)}))
        << "narrowing follows too";
}

TEST_F(PdfWidgetTest, TheSamePathIsShownOnceAndAFailedOneIsTriedAgain)
{
    setContainerWidth(500);
    const QString file = a4Pdf("two.pdf", 2);
    ASSERT_TRUE(m_viewer->loadPdf(file));
    const QList<PdfPageView*> views = m_viewer->pageViews();
    EXPECT_TRUE(m_viewer->loadPdf(file));
    EXPECT_EQ(m_viewer->pageViews(), views) << "the same path builds nothing new";
    EXPECT_FALSE(m_viewer->loadPdf(QString()));
    EXPECT_EQ(m_viewer->getCurrentFile(), file);
    finishRun();

    const QString later = QString::fromStdString(m_folder.filePath("later.pdf"));
    MessageCapture messages;
    EXPECT_FALSE(m_viewer->loadPdf(later));
    EXPECT_TRUE(m_viewer->pageViews().isEmpty()) << "no pages of the document shown before";
    EXPECT_EQ(m_viewer->getCurrentFile(), QString());
    EXPECT_FALSE(loader()->isLoading());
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
    auto gate = std::make_unique<RunGate>(loader(), 1);
    ASSERT_TRUE(m_viewer->loadPdf(a4Pdf("ten.pdf", 10)));
    ASSERT_TRUE(gate->waitUntilHeld());

    delete m_viewer; // its stop releases the held page
    m_viewer = nullptr;
    EXPECT_EQ(gate->pagesBegun(), 2);
    gate.reset();
    QCoreApplication::processEvents(); // nothing is delivered to the destroyed views
}

} // namespace
