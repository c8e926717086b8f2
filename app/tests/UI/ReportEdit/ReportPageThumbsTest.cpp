// The page column: thumbnails numbered in page order, the current page across insertions and
// removals, clicks, the delete button, the zoom slider, and pictures that follow the page.

#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/PageSizeSlider.h"
#include "UI/ReportEdit/ReportPageManageWidget.h"
#include "UI/ReportEdit/ReportPageThumbWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "ReportCanvasTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

using reportedit::mouseOn;

namespace {

// Drives a page column whose thumbnails all show one shared canvas, so pages are told apart by
// position and label number, not by picture. The tests change the column through its own calls,
// through clicks or through canvas signals, then read back labels, current index, selection marks
// and emitted signals. Changes made by the owner stay silent, while a click on another thumbnail
// is reported. Pictures are counted rather than compared, because grabs run from the event loop
// and several changes share one.
class ReportPageThumbsTest : public reportedit::CanvasFixture {
protected:
    ReportPageThumbsTest()
    {
        // The canvas has to exist before the loop, which hands its pointer to each of the three
        // thumbnails.
        makeCanvas();
        for (int i = 0; i < 3; ++i)
            m_column.appendPageThumb(m_canvas.get());
    }

    // Reads the labels in column order, so a comparison with 1, 2, 3, 4 proves the renumbering as
    // well as the order.
    QStringList numbers() const
    {
        QStringList texts;
        for (ReportPageThumbWidget* thumb : m_column.getPageThumbs())
            texts << thumb->findChild<QLabel*>(QStringLiteral("labelPageIndex"))->text();
        return texts;
    }

    ReportPageManageWidget m_column;
};

TEST_F(ReportPageThumbsTest, TheCurrentPageFollowsInsertionsAndRemovals)
{
    QSignalSpy selected(&m_column, &ReportPageManageWidget::sigSelectedPageChanged);
    m_column.setCurrentPage(1);
    EXPECT_EQ(selected.count(), 0) << "the owner changed the page itself";
    EXPECT_TRUE(m_column.getPageThumbs().at(1)->isSelected());

    m_column.insertPageThumb(0, m_canvas.get());
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(m_column.getCurrentIndex(), 2) << "the current page moved down with the insertion";
    EXPECT_TRUE(m_column.getPageThumbs().at(2)->isSelected());
    // Position 4 is the end of a column of four, behind the current page, so index 2 stays.
    m_column.insertPageThumb(4, m_canvas.get());
    EXPECT_EQ(m_column.getCurrentIndex(), 2);

    m_column.removePageThumb(0);
    EXPECT_EQ(numbers(), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(m_column.getCurrentIndex(), 1) << "still the same page";
    // Index 1 is the current page itself; no neighbour takes its place.
    m_column.removePageThumb(1);
    EXPECT_EQ(m_column.getCurrentIndex(), -1) << "the current page went: none until the owner picks one";

    // The button emits the current index even when there is none, so a receiver has to expect -1.
    QSignalSpy deletes(&m_column, &ReportPageManageWidget::sigDeletePage);
    m_column.findChild<QPushButton*>(QStringLiteral("btnDeleteReportPage"))->click();
    m_column.setCurrentPage(2);
    m_column.findChild<QPushButton*>(QStringLiteral("btnDeleteReportPage"))->click();
    ASSERT_EQ(deletes.count(), 2);
    EXPECT_EQ(deletes.at(0).at(0).toInt(), -1);
    EXPECT_EQ(deletes.at(1).at(0).toInt(), 2);
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(ReportPageThumbsTest, ClicksSelectOtherPagesOnlyAndTheSliderIsForwarded)
{
    m_column.setCurrentPage(0);
    QSignalSpy selected(&m_column, &ReportPageManageWidget::sigSelectedPageChanged);
    const QList<ReportPageThumbWidget*> thumbs = m_column.getPageThumbs();
    // A release without a press before it is enough to count as a click.
    mouseOn(thumbs.at(0), QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(selected.count(), 0) << "a click on the current page emits nothing";
    mouseOn(thumbs.at(2), QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 2);
    EXPECT_FALSE(thumbs.at(0)->isSelected());
    EXPECT_TRUE(thumbs.at(2)->isSelected());
    EXPECT_EQ(m_column.getCurrentIndex(), 2);

    QSignalSpy zoom(&m_column, &ReportPageManageWidget::sigPageSizeScaleChanged);
    // The signal carries the scale, not the slider position: 7 arrives as 1.4.
    m_column.findChild<QSlider*>(QStringLiteral("sliderPageSize"))->setValue(7);
    ASSERT_EQ(zoom.count(), 1);
    EXPECT_FLOAT_EQ(zoom.at(0).at(0).toFloat(), 1.4f);
}

TEST_F(ReportPageThumbsTest, PicturesFollowChangesOnceAnEventLoopPass)
{
    ReportPageThumbWidget* thumb = m_column.getPageThumbs().at(0);
    // Building the column may already have caused grabs, so the test counts from here.
    const int before = thumb->grabCount();
    for (int i = 0; i < 10; ++i)
        emit m_canvas->sigPageContentsChanged();
    emit m_canvas->sigPageContentsRefreshed();
    EXPECT_EQ(thumb->grabCount(), before) << "grabs wait for the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(thumb->grabCount(), before + 1) << "eleven queued changes, one grab";
    const QPixmap picture = thumb->findChild<QLabel*>(QStringLiteral("labelPageThumbImage"))->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(picture.size(), QSize(142, 200));

    // A canvas without page, or gone, is not grabbed.
    emit m_canvas->sigPageContentsChanged();
    // The grab is already queued when page and canvas go, so the check for them has to happen when
    // it runs, not when the signal arrives.
    m_canvas->setReportPage(nullptr);
    m_canvas.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(thumb->grabCount(), before + 1);
}

} // namespace
