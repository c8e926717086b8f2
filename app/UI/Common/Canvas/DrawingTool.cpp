/*
 * Collects presses, moves and releases into one shape and reports on finishing whether it is
 * usable. A press starts the shape, moves update its current point, and release or finishNow ends
 * it through complete, which judges the shape and resets the state.
 */
#include "UI/Common/Canvas/DrawingTool.h"

#include <cmath>

bool DrawingTool::distinct(const QPointF& a, const QPointF& b)
{
    // Each axis is tested alone: (0, 0) and (8, 8) are not distinct, (0, 0) and (9, 0) are.
    return std::abs(a.x() - b.x()) > kDistinctDistance || std::abs(a.y() - b.y()) > kDistinctDistance;
}

void DrawingTool::press(const QPointF& pos)
{
    if (!isDrawingTool(m_tool))
        return;
    m_pressed = true;
    m_dragged = false;
    m_startPoint = pos;
    if (!m_drawing) {
        m_drawing = true;
        // A point needs no move. Clicked without one, it finishes with currentPoint still (0, 0),
        // so its place is startPoint.
        m_moved = m_tool == ToolPoint;
        if (isClickedTool(m_tool))
            m_firstClick = pos;
    }
    if (isClickedTool(m_tool)) {
        m_clicks.append(pos);
        m_lastClick = pos;
    }
}

void DrawingTool::move(const QPointF& pos)
{
    if (!isDrawingTool(m_tool) || !m_drawing)
        return;
    m_moved = true;
    m_dragged = m_dragged || m_pressed;
    m_currentPoint = pos;
}

bool DrawingTool::release(Qt::MouseButton button, Finish* finish)
{
    // Read before the flags are cleared below.
    const bool wasDragged = m_pressed && m_dragged && button == Qt::LeftButton;
    if (button == Qt::LeftButton)
        m_pressed = m_dragged = false;
    if (!isDrawingTool(m_tool) || !m_drawing)
        return false;
    // A line drawn in one drag, as the other shapes are: its first vertex pressed, its second
    // where the button comes up. Short drags stay clicks.
    if (m_tool == ToolLine && wasDragged && m_clicks.size() == 1 && distinct(m_clicks.first(), m_currentPoint)) {
        m_clicks.append(m_currentPoint);
        // complete compares the first and last click, so the second vertex must be recorded here
        // too.
        m_lastClick = m_currentPoint;
        *finish = complete();
        return true;
    }
    const Qt::MouseButton finishingButton = isClickedTool(m_tool) ? Qt::RightButton : Qt::LeftButton;
    if (button != finishingButton)
        return false;
    *finish = complete();
    return true;
}

bool DrawingTool::finishNow(Finish* finish)
{
    if (!isDrawingTool(m_tool) || !m_drawing)
        return false;
    *finish = complete();
    return true;
}

DrawingTool::Finish DrawingTool::complete()
{
    // Copied out first, because the reset below clears the members.
    Finish finish;
    finish.tool = m_tool;
    finish.startPoint = m_startPoint;
    finish.currentPoint = m_currentPoint;
    finish.clicks = m_clicks;
    if (isClickedTool(m_tool)) {
        const int count = m_clicks.size();
        // Three or more clicks pass without a distance test; two make a line only when distinct,
        // so a double click on one spot is dropped.
        if (count > 2 || (count == 2 && m_tool == ToolLine && distinct(m_firstClick, m_lastClick)))
            finish.outcome = Outcome::Built;
    } else if (m_moved && (m_tool == ToolPoint || distinct(m_currentPoint, m_startPoint))) {
        finish.outcome = m_tool == ToolStroke ? Outcome::Stroke : Outcome::Built;
    }
    // Built or not, the next shape starts afresh.
    m_drawing = false;
    m_moved = false;
    m_pressed = m_dragged = false;
    m_startPoint = m_currentPoint = m_firstClick = m_lastClick = QPointF();
    m_clicks.clear();
    return finish;
}
