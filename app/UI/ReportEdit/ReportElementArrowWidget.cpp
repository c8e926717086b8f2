/*
 * Shows an arrow between two points and turns mouse input into new positions for them. The points
 * are kept in the parent's pixels and the widget is fitted around them after a change, so code
 * working in widget coordinates subtracts pos() first. A drag runs from mousePressEvent, where
 * hover decides what was grasped, through drag, which moves points on screen, to
 * mouseReleaseEvent, which writes them to the element in page points. The setters for the two
 * points write to the element at once.
 */
#include "UI/ReportEdit/ReportElementArrowWidget.h"

#include "ReportDocument/ReportElementArrow.h"
#include "UI/ReportEdit/ReportArrowShape.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportPixelScale.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// An end dragged closer than this (in both directions, pixels) is left where it was.
constexpr int kShortestArrow = 14;

// Page points become pixels with the factor d, which includes the page zoom.
QPoint toCanvasPixels(const QPointF& points, double d)
{
    return QPoint(ReportPixelScale::toPixels(points.x(), d), ReportPixelScale::toPixels(points.y(), d));
}

// Divides as floating point, so no fraction is lost: pixel 30 at d = 1.5 gives 20.0 points, pixel
// 31 about 20.67.
QPointF toPagePoints(const QPoint& pixels, double d)
{
    return QPointF(pixels.x() / d, pixels.y() / d);
}

} // namespace

ReportElementArrowWidget::ReportElementArrowWidget(ReportElementArrow* element, QWidget* parent)
    : ReportElementBaseWidget(element, parent)
{
    // The base constructor has placed the widget by the element's geometry; this replaces that
    // with the box fitted around the two ends.
    if (element != nullptr && getPageWidget() != nullptr)
        updateWidget();
}

ReportElementArrowWidget::ReportElementArrowWidget(QWidget* parent) : ReportElementBaseWidget(nullptr, parent)
{
    setMouseTracking(true);
}

// The cast is unchecked, so the element given to this widget must be an arrow. Null stays null,
// and callers test for it.
ReportElementArrow* ReportElementArrowWidget::arrowElement() const
{
    return static_cast<ReportElementArrow*>(getReportElement());
}

QPainterPath ReportElementArrowWidget::getHitPath() const
{
    return ReportArrowShape::hitPath(m_start - pos(), m_end - pos());
}

// Moving the widget changes pos() but not the stored points, which are relative to the parent.
void ReportElementArrowWidget::fitGeometry()
{
    m_fittedGeometry = ReportArrowShape::fittedGeometry(m_start, m_end);
    setGeometry(m_fittedGeometry);
}

// Without element or page the present points are kept and just the box is fitted again.
void ReportElementArrowWidget::updateWidget()
{
    if (arrowElement() != nullptr && getPageWidget() != nullptr) {
        const double d = pixelScale();
        m_start = toCanvasPixels(arrowElement()->getStartPos(), d);
        m_end = toCanvasPixels(arrowElement()->getEndPos(), d);
    }
    fitGeometry();
}

void ReportElementArrowWidget::setStartPoint(QPoint p)
{
    m_start = p;
    if (arrowElement() != nullptr && getPageWidget() != nullptr)
        arrowElement()->setStartPos(toPagePoints(p, pixelScale()));
    // Until markPlaced is called the start is merely stored; the box appears once an end point
    // different from it arrives.
    if (m_placed) {
        fitGeometry();
        update();
    }
}

void ReportElementArrowWidget::setEndPoint(QPoint p)
{
    m_end = p;
    if (arrowElement() != nullptr && getPageWidget() != nullptr)
        arrowElement()->setEndPos(toPagePoints(p, pixelScale()));
    if (m_end != m_start) {
        fitGeometry();
        update();
    }
}

void ReportElementArrowWidget::setSelectState(bool state)
{
    m_arrowSelected = state;
    setCursor(Qt::ArrowCursor);
    update();
}

// Works out what a press at this position would grasp. m_dragMode is -1 for nothing, 0 for the
// whole arrow and 1 for one end; m_endIndex is then 0 for the start and 1 for the end. Where both
// end boxes overlap, the start wins.
void ReportElementArrowWidget::hover(const QPoint& position)
{
    m_endIndex = -1;
    m_dragMode = -1;
    setCursor(Qt::ArrowCursor);
    if (getHitPath().contains(position)) {
        m_dragMode = 0;
        setCursor(Qt::OpenHandCursor);
        if (ReportArrowShape::endBox(m_start - pos()).contains(position)) {
            m_dragMode = 1;
            m_endIndex = 0;
            setCursor(Qt::SizeAllCursor);
        } else if (ReportArrowShape::endBox(m_end - pos()).contains(position)) {
            m_dragMode = 1;
            m_endIndex = 1;
            setCursor(Qt::SizeAllCursor);
        }
    }
    m_savedCursor = cursor();
}

void ReportElementArrowWidget::mousePressEvent(QMouseEvent* event)
{
    // Ignoring the event passes it to the parent, so the empty corners of the box do not swallow
    // clicks.
    if (event->button() != Qt::LeftButton || !getHitPath().contains(event->pos())) {
        event->ignore();
        return;
    }
    event->accept();
    // The first press just selects. m_pressed stays false, so moving on with the button held does
    // not drag the arrow.
    if (!m_arrowSelected) {
        m_arrowSelected = true;
        emit sigElementSelected(this);
        update();
        return;
    }
    // Determines the mode at the press itself, as no move need have come before it.
    hover(event->pos());
    m_pressed = true;
    m_pressPosition = event->pos();
    if (m_dragMode == 0)
        setCursor(Qt::ClosedHandCursor);
}

void ReportElementArrowWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed && m_arrowSelected) {
        drag(event->pos());
        event->accept();
        return;
    }
    if (m_arrowSelected && event->buttons() == Qt::NoButton)
        hover(event->pos());
    event->ignore();
}

void ReportElementArrowWidget::drag(const QPoint& position)
{
    ReportPageWidget* page = getPageWidget();
    const QPoint pointer = mapToParent(position);
    const QRect content = page != nullptr ? page->getContentRect() : QRect();
    if (page == nullptr || !content.contains(pointer))
        return;
    if (m_dragMode == 0) {
        // The press position is not advanced: the widget moves along with the arrow. Pressed at x
        // = 10 and moved to 15, the shift is 5; the widget then lies 5 further right and the
        // pointer reads 10 again.
        const QPoint shift = position - m_pressPosition;
        const QPoint start = m_start + shift;
        const QPoint end = m_end + shift;
        if (content.contains(start) && content.contains(end)) {
            m_start = start;
            m_end = end;
            fitGeometry();
        }
    } else if (m_dragMode == 1) {
        const QPoint other = m_endIndex == 0 ? m_end : m_start;
        // The rectangle counts both corner pixels. With the other end at (100,100), a pointer at
        // (113,100) gives a width of 14 and is refused, (114,100) gives 15 and is accepted. One
        // long side is enough, so level and upright arrows are possible.
        const QRect span = QRect(other, pointer).normalized();
        if (span.width() > kShortestArrow || span.height() > kShortestArrow) {
            (m_endIndex == 0 ? m_start : m_end) = pointer;
            fitGeometry();
        }
    }
    update();
}

void ReportElementArrowWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        event->ignore();
        return;
    }
    event->accept();
    if (arrowElement() != nullptr && getPageWidget() != nullptr) {
        const double d = pixelScale();
        arrowElement()->setStartPos(toPagePoints(m_start, d));
        arrowElement()->setEndPos(toPagePoints(m_end, d));
    }
    setCursor(m_savedCursor);
    m_pressed = false;
    m_pressPosition = QPoint(0, 0);
    m_endIndex = -1;
    m_dragMode = -1;
    m_savedCursor = QCursor(Qt::ArrowCursor);
    // Sent after the drag state is cleared, so a slot finds the widget at rest. It is also sent
    // for a press and release without movement.
    emit sglChangeElementFinish(this);
}

// The default handler would treat the second click as another press and could start a drag.
void ReportElementArrowWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void ReportElementArrowWidget::paintEvent(QPaintEvent* event)
{
    // Skips the base class's painting, so a selected arrow shows boxes at its two ends instead of
    // the frame with eight handles.
    QWidget::paintEvent(event);
    if ((m_start.isNull() && m_end.isNull()) || m_start == m_end || !m_fittedGeometry.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::red, 4));
    const QPointF start = m_start - pos();
    const QPointF end = m_end - pos();
    painter.drawLine(start, end);
    const QPair<QPointF, QPointF> head =
        ReportArrowShape::headBaseCorners(end, start, ReportArrowShape::kDrawnHalfWidth);
    painter.drawLine(end, head.first);
    painter.drawLine(end, head.second);
    if (m_arrowSelected) {
        painter.drawRect(ReportArrowShape::endBox(start));
        painter.drawRect(ReportArrowShape::endBox(end));
    }
}
