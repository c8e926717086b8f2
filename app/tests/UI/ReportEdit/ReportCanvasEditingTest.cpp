// Inserting, selecting, moving, resizing and deleting elements on the page canvas.

#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ElementPlaceHolderWidget.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportElementTableWidget.h"
#include "UI/ReportEdit/ReportElementTextWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "ReportCanvasTestSupport.h"

#include <QCursor>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>

using reportedit::dragOnCanvas;
using reportedit::mouseAt;
using reportedit::mouseOn;

namespace {

// Plays mouse events onto a page canvas and checks what becomes of the elements, in pixels on the
// widgets and in points in the report. The fixture makes the canvas first and then connects its
// signals, which add short names to one shared list, so a test can check their order as well as
// their number. Tests add elements to the page, reload the canvas to get widgets, and then select,
// drag, insert or delete. An element's widget is its pixel rectangle grown by a frame of 3 pixels
// on each side.
class ReportCanvasEditingTest : public reportedit::CanvasFixture {
protected:
    ReportCanvasEditingTest()
    {
        // The canvas must exist before the connections below, which take it as their sender.
        makeCanvas();
        connect(&ReportPageWidget::sigAddReportElement, "add");
        connect(&ReportPageWidget::sigCurrentElementWidgetChanged, "current");
        QObject::connect(m_canvas.get(), &ReportPageWidget::sigPageContentsChanged,
                         [this]() { m_signals << QStringLiteral("contents"); });
        QObject::connect(m_canvas.get(), &ReportPageWidget::sigStopAddReportElement,
                         [this]() { m_signals << QStringLiteral("stop"); });
    }

    // The lambda keeps the bare name pointer, so the text must outlive the connection; the string
    // literals passed in do. This member also hides QObject::connect inside the fixture, which is
    // why the calls to that one are qualified.
    template <typename Signal> void connect(Signal signal, const char* name)
    {
        QObject::connect(m_canvas.get(), signal, [this, name](ReportElementBaseWidget* widget) {
            m_signals << QString::fromLatin1(name);
            // Both connected signals write here, and the announcement after a deletion carries
            // null, so a stale widget does not linger from one placement to the next.
            m_lastWidget = widget;
        });
    }

    // Moves the placeholder so that it is centred on point and reports its overlap rectangles.
    void hoverInsert(const QPoint& point)
    {
        mouseAt(m_canvas.get(), QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
    }

    // The only element widget's geometry after a drag on the canvas.
    QRect dragged(const QPoint& from, const QPoint& to, int steps = 4)
    {
        // The number of steps matters for moves that can be refused: with one step the whole
        // offset is judged at once.
        dragOnCanvas(m_canvas.get(), from, to, steps);
        return m_canvas->getElementWidgets().value(0)->geometry();
    }

    ReportElementBaseWidget* selectOnly()
    {
        ReportElementBaseWidget* widget = m_canvas->getElementWidgets().value(0);
        // Selecting sends signals of its own, so the list is cleared afterwards and a test sees
        // just what its own actions cause.
        m_canvas->onElementSelected(widget);
        m_signals.clear();
        return widget;
    }

    QStringList m_signals;
    ReportElementBaseWidget* m_lastWidget = nullptr;
};

TEST_F(ReportCanvasEditingTest, PlaceholderShowsWhereItWouldMeetElementsOrLeaveTheContent)
{
    addElement(ReportElementType::Text, QRectF(200, 300, 150, 150)); // pixels (266, 400)-(465, 599)
    reloadCanvas();
    // A text: its placeholder is the 100-point square (133 pixels).
    m_canvas->startAddReportElement(ReportElementType::Text);
    struct Case {
        const char* where;
        QPoint centre;
        bool blocked;
        QList<QRect> overlaps; // placeholder coordinates
    };
    // Overlaps are relative to the placeholder, whose top-left corner lies 66 pixels before its
    // centre. Centred at (300, 332) it starts at (234, 266) and ends at row 398, short of the
    // element's row 400. It is blocked all the same, because the overlap starts at 266 + 130 =
    // 396, 4 pixels ahead of the element. Over the left margin it starts at column 84, and 37
    // columns reach up to 120, the last one before the content.
    const Case cases[] = {
        {"free", {300, 200}, false, {}},
        {"2 points above the element", {300, 332}, true, {QRect(28, 130, 104, 3)}},
        {"over the left margin", {150, 500}, true, {QRect(0, 0, 37, 133)}},
        {"over the right margin", {640, 700}, true, {QRect(99, 0, 34, 133)}},
        {"over the top margin", {400, 110}, true, {QRect(0, 0, 133, 53)}},
        {"over the bottom margin", {400, 1000}, true, {QRect(0, 92, 133, 41)}},
    };
    for (const Case& c : cases) {
        hoverInsert(c.centre);
        EXPECT_EQ(m_canvas->getPlaceholder()->geometry().center(), c.centre + QPoint(0, 0)) << c.where;
        EXPECT_EQ(m_canvas->isPlacementBlocked(), c.blocked) << c.where;
        EXPECT_EQ(m_canvas->getPlaceholder()->overlapRects(), c.overlaps) << c.where;
    }
    // A blocked click places nothing and stays in insert mode; it says why to the owner, who tells
    // the user.
    QSignalSpy refusals(m_canvas.get(), &ReportPageWidget::sigPlacementRefused);
    // One point for each reason of refusal: the gap kept around an element, and the margin.
    const std::pair<QPoint, int> refusedClicks[] = {{{300, 332}, ReportPageWidget::RefusedOverlap},
                                                    {{150, 500}, ReportPageWidget::RefusedOutsideMargins}};
    for (const auto& [point, refusal] : refusedClicks) {
        hoverInsert(point);
        mouseAt(m_canvas.get(), QEvent::MouseButtonPress, point);
        ASSERT_FALSE(refusals.isEmpty());
        // takeFirst() empties the spy, so the next round's check for a signal cannot be met by
        // this one.
        EXPECT_EQ(refusals.takeFirst().at(0).toInt(), refusal) << point.x() << "," << point.y();
    }
    EXPECT_EQ(m_page->getElements().size(), 1);
    EXPECT_EQ(m_canvas->getState(), ReportPageWidget::Inserting);
    // Refused clicks send neither "add" nor "stop", as the insert mode simply goes on.
    EXPECT_TRUE(m_signals.isEmpty());
}

TEST_F(ReportCanvasEditingTest, AnInsertStartedOverAnElementIsCheckedBeforeTheFirstMove)
{
    addElement(ReportElementType::Text, QRectF(200, 300, 150, 150)); // pixels (266, 400)-(465, 599)
    reloadCanvas();
    m_canvas->resize(m_canvas->size());
    m_canvas->show();
    // The pointer rests over the element when the insert starts (by its key, say).
    QCursor::setPos(m_canvas->mapToGlobal(QPoint(360, 500)));
    // No mouse move is sent before the check below, so the canvas has to look up the pointer's
    // position by itself when the insert starts.
    m_canvas->startAddReportElement(ReportElementType::Table);
    if (m_canvas->getPlaceholder()->isHidden())
        GTEST_SKIP() << "the platform does not move the pointer";
    EXPECT_TRUE(m_canvas->isPlacementBlocked());
    // The press comes without a preceding move too, and it must be refused on the strength of that
    // first check.
    mouseAt(m_canvas.get(), QEvent::MouseButtonPress, {360, 500});
    EXPECT_EQ(m_page->getElements().size(), 1);
}

// Each kind gets its widget, and the size that shows it: a 100-point square, tables wide enough for
// their values at the default type (an inch a column, 280 points at least, 20 points a row with
// the title), charts at their panel's design size.
TEST_F(ReportCanvasEditingTest, PlacingGivesTheWidgetKindAndSizeAndAnnouncesItInOrder)
{
    // cellsLaidOut marks the tables that must have more than one row as soon as they are placed;
    // points is the size asked for, before it is cut to whole pixels.
    struct Case {
        int type;
        const char* kind;
        bool cellsLaidOut;
        QSizeF points;
    };
    const Case cases[] = {
        {ReportElementType::Text, "ReportElementTextWidget", false, {100, 100}},
        {ReportElementType::Title, "ReportElementTextWidget", false, {100, 100}},
        {ReportElementType::Table, "ReportElementTableWidget", false, {280, 140}},
        {ReportElementType::ImageArguments, "ReportElementTableWidget", true, {280, 140}},
        {ReportElementType::ObjectData, "ReportElementTableWidget", true, {360, 100}},
        {ReportElementType::ObjectCompare, "ReportElementTableWidget", true, {280, 140}},
        {ReportElementType::IrImage, "ReportElementImageWidget", false, {100, 100}},
        {ReportElementType::Histogram, "ReportElementImageWidget", false, {300, 225}},
        {ReportElementType::Diagram, "ReportElementImageWidget", false, {300, 225}},
    };
    // The scale is a float widened to double. Writing 4.0 / 3.0 here would give a slightly
    // different divisor, and the exact comparisons of points below would fail.
    const double d = double(1.3333334f);
    for (const Case& c : cases) {
        m_canvas->startAddReportElement(c.type);
        m_signals.clear();
        // Close to the middle of the content, so that even the widest kind fits: 360 points are
        // 480 pixels, and the content is 552 pixels wide.
        const QPoint centre(397, 500);
        hoverInsert(centre);
        ASSERT_FALSE(m_canvas->isPlacementBlocked()) << c.kind;
        mouseAt(m_canvas.get(), QEvent::MouseButtonPress, centre);
        // The new element is announced first, then it becomes the current one, and the change of
        // the page is reported last.
        EXPECT_EQ(m_signals, (QStringList{"add", "current", "contents"})) << c.type;
        ASSERT_NE(m_lastWidget, nullptr);
        EXPECT_STREQ(m_lastWidget->metaObject()->className(), c.kind);
        EXPECT_EQ(m_lastWidget->elementType(), c.type);
        EXPECT_EQ(m_canvas->getCurrentElementWidget(), m_lastWidget);
        EXPECT_TRUE(m_lastWidget->isSelected());
        EXPECT_EQ(m_canvas->getState(), ReportPageWidget::Selected) << "insert mode ends after one element";
        EXPECT_TRUE(m_canvas->getPlaceholder()->isHidden());
        // The element lies where the placeholder was, its whole pixels back in points.
        const QSizeF placed = m_lastWidget->getReportElement()->getGeometry().size();
        // Placing goes through whole pixels, so the size in points shrinks a little: 280 points
        // are 373.33 pixels, cut to 373, which is 279.75 points.
        EXPECT_DOUBLE_EQ(placed.width(), int(c.points.width() * d) / d) << c.type;
        EXPECT_DOUBLE_EQ(placed.height(), int(c.points.height() * d) / d) << c.type;
        if (c.cellsLaidOut) {
            EXPECT_GT(static_cast<ReportElementTable*>(m_lastWidget->getReportElement())->getRowCount(), 1) << c.type;
        }
        // Clears the page for the next kind, which is placed on the same spot and would otherwise
        // be blocked.
        m_canvas->deleteSelectedElement();
    }

    // A page of wide margins makes a wide table no wider than its content leaves room for.
    m_page->setHorizonMargin(200);
    reloadCanvas();
    m_canvas->startAddReportElement(ReportElementType::ObjectData);
    // With 200-point margins the content is only about 260 pixels wide, far less than the 480 this
    // table would take by default.
    hoverInsert({397, 500});
    EXPECT_FALSE(m_canvas->isPlacementBlocked());
    EXPECT_LT(m_canvas->getPlaceholder()->width(), m_canvas->getContentRect().width());
}

// A right click, a reset and a start without a page send "stop"; a second insert and an explicit
// cancel send nothing. In each case the list is empty beforehand, so one entry means one signal.
TEST_F(ReportCanvasEditingTest, InsertModeEndsWithOrWithoutTheStopSignal)
{
    m_canvas->startAddReportElement(ReportElementType::Text);
    mouseAt(m_canvas.get(), QEvent::MouseButtonPress, {300, 300}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(m_signals, QStringList{"stop"}) << "right click";
    EXPECT_EQ(m_canvas->getState(), ReportPageWidget::Idle);

    m_signals.clear();
    m_canvas->startAddReportElement(ReportElementType::Text);
    m_canvas->resetPageState();
    EXPECT_EQ(m_signals, QStringList{"stop"}) << "reset";

    m_signals.clear();
    m_canvas->startAddReportElement(ReportElementType::Text);
    m_canvas->startAddReportElement(ReportElementType::Table);
    m_canvas->cancelAddReportElement();
    EXPECT_TRUE(m_signals.isEmpty()) << "a new insert and a cancel end the mode quietly";
    EXPECT_EQ(m_canvas->getState(), ReportPageWidget::Idle);

    // The list was just found empty and is not cleared again, so taking the page away must add no
    // signal of its own.
    m_canvas->setReportPage(nullptr);
    m_canvas->startAddReportElement(ReportElementType::Text);
    EXPECT_EQ(m_signals, QStringList{"stop"}) << "no page";
    EXPECT_EQ(m_canvas->getState(), ReportPageWidget::Idle);
}

TEST_F(ReportCanvasEditingTest, HandlesAndTheFrameBandChooseTheDragAndTheCursor)
{
    // 150 points are 200 pixels, plus the 3-pixel frame on both sides: 206.
    const QRect rect(0, 0, 206, 206);
    struct Case {
        QPoint point;
        int hit; // handle, 8 band, -1 none
        Qt::CursorShape cursor;
    };
    // Handles count clockwise from the top-left corner, 0 to 7. The band is 8 pixels wide and
    // gives way to the handles: on the left x = 7 still hits it and x = 8 does not; on the right
    // it begins at 198, so (197, 197) is already inside.
    const Case cases[] = {
        {{0, 0}, 0, Qt::SizeFDiagCursor},   {{103, 2}, 1, Qt::SizeVerCursor},     {{205, 0}, 2, Qt::SizeBDiagCursor},
        {{203, 103}, 3, Qt::SizeHorCursor}, {{205, 205}, 4, Qt::SizeFDiagCursor}, {{100, 200}, 5, Qt::SizeVerCursor},
        {{0, 205}, 6, Qt::SizeBDiagCursor}, {{6, 106}, 7, Qt::SizeHorCursor},     {{50, 2}, 8, Qt::SizeAllCursor},
        {{7, 50}, 8, Qt::SizeAllCursor},    {{8, 50}, -1, Qt::ArrowCursor},       {{197, 197}, -1, Qt::ArrowCursor},
    };
    addElement(ReportElementType::Text, QRectF(150, 150, 150, 150));
    reloadCanvas();
    ReportElementBaseWidget* widget = selectOnly();
    ASSERT_EQ(widget->rect(), rect);
    for (const Case& c : cases) {
        // The same point is tried twice, in the plain hit function and as a hover over the live
        // widget, so the two cannot drift apart.
        EXPECT_EQ(ReportElementBaseWidget::frameHitOf(rect, c.point), c.hit) << c.point.x() << "," << c.point.y();
        mouseOn(widget, QEvent::MouseMove, c.point, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(widget->cursor().shape(), c.cursor) << c.point.x() << "," << c.point.y();
    }
    // A press inside the inner rectangle starts no drag.
    QSignalSpy proposals(widget, &ReportElementBaseWidget::sigElementChanged);
    // (100, 100) is far inside the band, so the press, move and release must pass without a
    // proposal for a new geometry.
    mouseOn(widget, QEvent::MouseButtonPress, {100, 100});
    mouseOn(widget, QEvent::MouseMove, {150, 150}, Qt::NoButton, Qt::LeftButton);
    mouseOn(widget, QEvent::MouseButtonRelease, {150, 150}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(proposals.count(), 0);
    EXPECT_EQ(widget->geometry(), QRect(197, 197, 206, 206));
}

TEST_F(ReportCanvasEditingTest, EachHandleResizesItsEdges)
{
    addElement(ReportElementType::Table, QRectF(150, 150, 150, 150)); // widget (197, 197)-(402, 402)
    reloadCanvas();
    struct Case {
        int handle;
        QPoint to;
        QRect expected;
    };
    // A handle moves its own edges and leaves the opposite ones. Handle 4 taken to (500, 500)
    // keeps the top-left corner at 197, so both sides become 500 - 197 = 303. Handle 0 taken to
    // (150, 150) keeps the far edge at 402 and gives 253. The side handles change one direction:
    // handle 1 ignores the 300 and keeps the width of 206.
    const Case cases[] = {
        {0, {150, 150}, QRect(150, 150, 253, 253)}, {1, {300, 150}, QRect(197, 150, 206, 253)},
        {2, {500, 150}, QRect(197, 150, 303, 253)}, {3, {500, 300}, QRect(197, 197, 303, 206)},
        {4, {500, 500}, QRect(197, 197, 303, 303)}, {5, {300, 500}, QRect(197, 197, 206, 303)},
        {6, {150, 500}, QRect(150, 197, 253, 303)}, {7, {150, 300}, QRect(150, 197, 253, 206)},
    };
    for (const Case& c : cases) {
        ReportElementBaseWidget* widget = m_canvas->getElementWidgets().value(0);
        // The cases share one widget, so it goes back to its starting place before each drag.
        widget->setWidgetGeometry(QRect(197, 197, 206, 206));
        m_canvas->onElementSelected(widget);
        // The box is in widget coordinates but the drag helper works on the canvas, so its centre
        // is carried over by way of global coordinates.
        const QPoint handle = m_canvas->mapFromGlobal(
            widget->mapToGlobal(ReportElementBaseWidget::handleBox(widget->rect(), c.handle).center()));
        mouseOn(widget, QEvent::MouseMove, widget->mapFrom(m_canvas.get(), handle), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(dragged(handle, c.to), c.expected) << "handle " << c.handle;
        // The element follows in points: the inner rectangle divided by the pixel scale.
        const QRectF points = widget->getReportElement()->getGeometry();
        // The frame is not part of the element, so its 6 pixels come off first: a widget 303 wide
        // is (303 - 6) / 1.3333334 = 222.75 points.
        EXPECT_DOUBLE_EQ(points.width(), (c.expected.width() - 6) / double(1.3333334f)) << "handle " << c.handle;
    }
}

TEST_F(ReportCanvasEditingTest, NarrowDragsKeepTheWidthAndObstaclesMakeElementsSlide)
{
    addElement(ReportElementType::Text, QRectF(150, 150, 150, 150));
    reloadCanvas();
    ReportElementBaseWidget* widget = selectOnly();
    QSignalSpy released(m_canvas.get(), &ReportPageWidget::sigPageContentsChanged);
    // (203, 203) on the widget is (400, 400) on the canvas, the point where the drag below begins,
    // near the bottom-right corner.
    mouseOn(widget, QEvent::MouseMove, {203, 203}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(dragged({400, 400}, {250, 500}, 1), QRect(197, 197, 206, 303))
        << "53 pixels wide would be 35 points: the width stays, the height follows";
    EXPECT_EQ(released.count(), 1) << "the end of a drag changes the page once";

    // An obstacle 20 points below: a diagonal move slides sideways instead.
    addElement(ReportElementType::Text, QRectF(150, 320, 150, 150));
    reloadCanvas();
    widget = selectOnly();
    ASSERT_EQ(widget->geometry(), QRect(197, 197, 206, 303));
    widget->setWidgetGeometry(QRect(197, 197, 206, 206));
    mouseOn(widget, QEvent::MouseMove, {4, 50}, Qt::NoButton, Qt::NoButton);
    // The single step asks for 100 pixels both ways. Going down would run into the obstacle, so
    // that part is dropped, while the sideways part is kept and the left edge goes from 197 to
    // 297.
    EXPECT_EQ(dragged({201, 247}, {301, 347}, 1), QRect(297, 197, 206, 206));
    // Out of the content rectangle nothing moves.
    mouseOn(widget, QEvent::MouseMove, {4, 50}, Qt::NoButton, Qt::NoButton);
    // A further 300 pixels to the right would end at column 802, past the content's 672. The step
    // is dropped whole; the element does not slide up to the edge.
    EXPECT_EQ(dragged({301, 247}, {601, 247}, 1), QRect(297, 197, 206, 206));
}

TEST_F(ReportCanvasEditingTest, DeletingTheSelectedElementLetsReceiversGoFirst)
{
    // The image is added first, so selectOnly() picks it and the text is the one that must survive
    // the deletion.
    addElement(ReportElementType::IrImage, QRectF(150, 150, 150, 150));
    auto* follower = addElement(ReportElementType::Text, QRectF(150, 400, 150, 150));
    Q_UNUSED(follower)
    reloadCanvas();
    ReportElementBaseWidget* widget = selectOnly();
    QPointer<ReportElementBaseWidget> held = widget;
    // Starts out non-null, so that null after the deletion proves the signal came.
    ReportElementBaseWidget* announced = widget;
    QObject::connect(m_canvas.get(), &ReportPageWidget::sigCurrentElementWidgetChanged,
                     [&](ReportElementBaseWidget* current) {
                         ASSERT_FALSE(held.isNull()) << "announced while the widget still lives";
                         announced = current;
                     });
    m_canvas->deleteSelectedElement();
    EXPECT_EQ(announced, nullptr);
    // No event loop has run since the call, so an element widget waiting for a deferred deletion
    // would still be held here.
    EXPECT_TRUE(held.isNull()) << "deleted at once";
    EXPECT_EQ(m_signals, (QStringList{"current", "contents"}));
    EXPECT_EQ(m_page->getElements().size(), 1);
    EXPECT_EQ(m_canvas->getElementWidgets().size(), 1);
    EXPECT_EQ(m_canvas->getCurrentElementWidget(), nullptr);
    m_signals.clear();
    m_canvas->deleteSelectedElement();
    EXPECT_TRUE(m_signals.isEmpty()) << "nothing current, nothing deleted";
}

TEST_F(ReportCanvasEditingTest, ANullPageCutsTheWidgetsLooseAtOnce)
{
    addElement(ReportElementType::Table, QRectF(150, 150, 150, 150));
    reloadCanvas();
    QPointer<ReportElementBaseWidget> widget = m_canvas->getElementWidgets().value(0);
    // Queues a relayout that is still waiting when the page is taken away.
    m_canvas->refreshPageContents();
    m_canvas->setReportPage(nullptr);
    // The widget still lives, since its deletion is deferred, but it must already have let go of
    // its element, which is about to be destroyed with the page.
    ASSERT_FALSE(widget.isNull());
    EXPECT_EQ(widget->getReportElement(), nullptr);
    EXPECT_TRUE(widget->isHidden());
    // The page goes before the queued relayout and the deferred deletion run.
    m_document->clearPages();
    // The fixture's pointer would dangle once the pages are cleared.
    m_page = nullptr;
    QSignalSpy refreshed(m_canvas.get(), &ReportPageWidget::sigPageContentsRefreshed);
    // processEvents() does not by itself reliably run deferred deletions, so they are sent
    // explicitly; the queued relayout then gets its turn and must do nothing without a page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshed.count(), 0);
    EXPECT_TRUE(widget.isNull());
}

} // namespace
