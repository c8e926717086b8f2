// Arrows: head and hit-shape geometry, drawing a new arrow on the canvas, dragging arrows and their
// ends, and the limit of ten arrows a page.

#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ReportArrowShape.h"
#include "UI/ReportEdit/ReportElementArrowWidget.h"
#include "UI/ReportEdit/ReportHeaderWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "ReportCanvasTestSupport.h"

#include <QSignalSpy>

using reportedit::dragOnCanvas;
using reportedit::mouseAt;
using reportedit::mouseOn;

namespace {

// Uses a level arrow 100 pixels long, so the expected corners and edges can be read off the
// coordinates.
TEST(ReportArrowShapeTest, HeadHitShapeAndGeometryOfAHorizontalArrow)
{
    const QPointF start(100, 100);
    const QPointF end(200, 100);
    const auto head = ReportArrowShape::headBaseCorners(end, start, ReportArrowShape::kDrawnHalfWidth);
    // The head is 200 - 186.14 = 13.86 long, about 8 times the square root of 3. With a base from
    // 92 to 108 this makes an equilateral triangle with sides of 16.
    EXPECT_NEAR(head.first.x(), 186.14, 0.005);
    EXPECT_EQ(head.first.y(), 92.0);
    EXPECT_NEAR(head.second.x(), 186.14, 0.005);
    EXPECT_EQ(head.second.y(), 108.0);
    // A QRect made from two points includes both corners, so this one is 125 wide and 32 high: 12
    // pixels beyond each end, 16 rows above the line and 15 below it.
    EXPECT_EQ(ReportArrowShape::fittedGeometry(start, end), QRect(QPoint(88, 84), QPoint(212, 115)));

    struct Case {
        QPointF point;
        bool hits;
        const char* why;
    };
    // The shapes are tested as one path, and where two overlap the point counts as outside, as
    // under QPainterPath's default odd-even fill. So (196, 96), in the end box only, hits, while
    // (199, 100), in both, does not.
    const Case cases[] = {
        {{150, 102}, true, "inside the narrowing shaft"},
        {{150, 103}, false, "just outside the shaft"},
        {{196, 96}, true, "in the end box, outside the head"},
        {{199, 100}, false, "in both the head and the end box"},
        {{101, 103}, true, "in the start box"},
        {{150, 90}, false, "far from the arrow"},
    };
    const QPainterPath hit = ReportArrowShape::hitPath(start, end);
    for (const Case& c : cases)
        EXPECT_EQ(hit.contains(c.point), c.hits) << c.why;
}

// The first corner must not swap sides when the half-width changes, or lines drawn between corners
// of two widths would cross.
TEST(ReportArrowShapeTest, CornersKeepTheirSideForEveryDirection)
{
    // Vertical, pointing down and up, and a diagonal: corners at the half-width from the base centre.
    const QPointF apex(100, 100);
    const double a = ReportArrowShape::headLength();
    const auto down = ReportArrowShape::headBaseCorners(apex, QPointF(100, 0), 8);
    // The other end is above the apex, so the base lies at 100 - a; pointing up it lies at 100 +
    // a. The first corner is the left one, at x 92, in both cases.
    EXPECT_EQ(down.first, QPointF(92, 100 - a));
    EXPECT_EQ(down.second, QPointF(108, 100 - a));
    const auto up = ReportArrowShape::headBaseCorners(apex, QPointF(100, 200), 8);
    EXPECT_EQ(up.first, QPointF(92, 100 + a));
    const auto diagonal = ReportArrowShape::headBaseCorners(apex, QPointF(0, 0), 4);
    const auto diagonalOuter = ReportArrowShape::headBaseCorners(apex, QPointF(0, 0), 8);
    const QPointF base = (diagonal.first + diagonal.second) / 2;
    EXPECT_NEAR(QLineF(apex, base).length(), a, 1e-9);
    EXPECT_NEAR(QLineF(diagonal.first, diagonal.second).length(), 8, 1e-9);
    // On the same side, corners at half-widths 4 and 8 are 8 - 4 = 4 apart; on opposite sides they
    // would be 12 apart.
    EXPECT_LT(QLineF(diagonal.first, diagonalOuter.first).length(), 4.0 + 1e-9) << "first corners on one side";
}

class ReportArrowCanvasTest : public reportedit::CanvasFixture {
protected:
    ReportArrowCanvasTest() { makeCanvas(); }

    // Draws an arrow the way a user does and returns the canvas's current element, or null if that
    // is not an arrow. A null result is the caller's to check.
    ReportElementArrowWidget* drawArrow(const QPoint& from, const QPoint& to)
    {
        m_canvas->startAddReportElement(ReportElementType::Arrow);
        dragOnCanvas(m_canvas.get(), from, to);
        return qobject_cast<ReportElementArrowWidget*>(m_canvas->getCurrentElementWidget());
    }
};

TEST_F(ReportArrowCanvasTest, DrawingAnArrowPlacesItOrDropsAShortOne)
{
    QSignalSpy stops(m_canvas.get(), &ReportPageWidget::sigStopAddReportElement);
    QSignalSpy added(m_canvas.get(), &ReportPageWidget::sigAddReportElement);
    m_canvas->startAddReportElement(ReportElementType::Arrow);
    EXPECT_FALSE(m_canvas->getHeaderField()->isEnabled()) << "clicks go to the canvas while drawing";
    // Counting both end pixels, 300 to 314 covers 15 in each direction. The drawing mode ends, so
    // the stop signal still comes and the header is usable again, but nothing is added.
    dragOnCanvas(m_canvas.get(), {300, 300}, {314, 314});
    EXPECT_EQ(stops.count(), 1) << "15 x 15 is too short";
    EXPECT_EQ(added.count(), 0);
    EXPECT_TRUE(m_canvas->getHeaderField()->isEnabled());

    // The end is clamped one pixel inside the content rectangle (121, 97)-(672, 1025).
    ReportElementArrowWidget* arrow = drawArrow({300, 300}, {900, 300});
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(arrow->startPoint(), QPoint(300, 300));
    EXPECT_EQ(arrow->endPoint(), QPoint(671, 300));
    const auto* element = static_cast<ReportElementArrow*>(arrow->getReportElement());
    // The model stores canvas positions divided by the scale, here 671 / 1.3333334, about 503.25.
    // The scale is written as a float widened to double, so the expected value has the same
    // rounding as the stored one.
    EXPECT_DOUBLE_EQ(element->getEndPos().x(), 671 / double(1.3333334f));
    EXPECT_TRUE(arrow->isArrowSelected());

    // A press outside the content rectangle starts nothing.
    m_canvas->startAddReportElement(ReportElementType::Arrow);
    // The press at (50, 50) is left of and above the content, so the drag creates nothing even
    // though it ends inside.
    dragOnCanvas(m_canvas.get(), {50, 50}, {300, 500});
    EXPECT_EQ(added.count(), 1);
}

// Each step starts from where the one before left the arrow, so the coordinates only make sense in
// this order.
TEST_F(ReportArrowCanvasTest, DragsMoveTheArrowOrOneEndAndWriteTheModelOnRelease)
{
    ReportElementArrowWidget* arrow = drawArrow({200, 300}, {400, 300});
    ASSERT_NE(arrow, nullptr);
    auto* element = static_cast<ReportElementArrow*>(arrow->getReportElement());
    const QPointF storedEnd = element->getEndPos();
    QSignalSpy finished(m_canvas.get(), &ReportPageWidget::sigPageContentsChanged);

    // Dragging the end by its box (beyond the tip): the model keeps the old point until the release.
    mouseAt(m_canvas.get(), QEvent::MouseMove, {403, 300}, Qt::NoButton, Qt::NoButton);
    mouseAt(m_canvas.get(), QEvent::MouseButtonPress, {403, 300});
    // The event goes to the arrow widget, so the canvas point is mapped into its coordinates. It
    // is mapped again for the release, because the drag changes the widget's geometry in between.
    mouseOn(arrow, QEvent::MouseMove, arrow->mapFrom(m_canvas.get(), QPoint(450, 350)), Qt::NoButton, Qt::LeftButton);
    // The end was grabbed 3 pixels beyond the tip, yet it lands exactly on the pointer, so that
    // offset is not carried along.
    EXPECT_EQ(arrow->endPoint(), QPoint(450, 350));
    EXPECT_EQ(element->getEndPos(), storedEnd);
    mouseOn(arrow, QEvent::MouseButtonRelease, arrow->mapFrom(m_canvas.get(), QPoint(450, 350)), Qt::LeftButton,
            Qt::NoButton);
    EXPECT_DOUBLE_EQ(element->getEndPos().x(), 450 / double(1.3333334f));
    EXPECT_EQ(finished.count(), 1);

    // An end dragged to within 14 x 14 of the other stays where it was.
    mouseAt(m_canvas.get(), QEvent::MouseMove, {453, 350}, Qt::NoButton, Qt::NoButton);
    // The target (213, 313) and the start (200, 300) span 14 pixels each way with both ends
    // counted, so the end keeps its old place.
    dragOnCanvas(m_canvas.get(), {453, 350}, {213, 313}, 1);
    EXPECT_EQ(arrow->endPoint(), QPoint(450, 350));

    // Moving the whole arrow by its shaft so that an end would leave the content does nothing; a
    // move inside does.
    mouseAt(m_canvas.get(), QEvent::MouseMove, {400, 340}, Qt::NoButton, Qt::NoButton);
    // The point (400, 340) lies on the line from (200, 300) to (450, 350). Moving by -80 would put
    // the start at x 120, just left of the content edge at 121; the whole move is refused and not
    // shortened to fit.
    dragOnCanvas(m_canvas.get(), {400, 340}, {320, 340}, 1);
    EXPECT_EQ(arrow->startPoint(), QPoint(200, 300)) << "the start would be at x 120, outside";
    mouseAt(m_canvas.get(), QEvent::MouseMove, {400, 340}, Qt::NoButton, Qt::NoButton);
    dragOnCanvas(m_canvas.get(), {400, 340}, {410, 360}, 1);
    // The move by (10, 20) applies to both ends alike, so length and direction stay the same.
    EXPECT_EQ(arrow->startPoint(), QPoint(210, 320));
    EXPECT_EQ(arrow->endPoint(), QPoint(460, 370));
    EXPECT_EQ(arrow->geometry(), ReportArrowShape::fittedGeometry(QPointF(210, 320), QPointF(460, 370)));
}

TEST_F(ReportArrowCanvasTest, TheEleventhArrowIsRefusedAtOnce)
{
    // Fills the page through the model and not by drawing, up to exactly the limit; the rows are
    // 40 apart so the arrows stay separate.
    for (int i = 0; i < ReportPageWidget::kMaxArrows; ++i) {
        auto* element = static_cast<ReportElementArrow*>(m_page->addReportElement(ReportElementType::Arrow));
        element->setPositions(QPointF(150, 100 + 40 * i), QPointF(300, 100 + 40 * i));
    }
    // The arrows were added behind the canvas's back, so it has to be loaded again to take them
    // in.
    reloadCanvas();
    QSignalSpy stops(m_canvas.get(), &ReportPageWidget::sigStopAddReportElement);
    QSignalSpy refusals(m_canvas.get(), &ReportPageWidget::sigPlacementRefused);
    m_canvas->startAddReportElement(ReportElementType::Arrow);
    // No drag follows: the refusal comes from the start call itself, which also sends the stop
    // signal, so whoever started the drawing can reset its state.
    EXPECT_EQ(stops.count(), 1);
    ASSERT_EQ(refusals.count(), 1) << "the owner is told why";
    EXPECT_EQ(refusals.at(0).at(0).toInt(), int(ReportPageWidget::RefusedArrowLimit));
    EXPECT_EQ(m_canvas->getState(), ReportPageWidget::Idle);
    EXPECT_TRUE(m_canvas->getHeaderField()->isEnabled());
}

} // namespace
