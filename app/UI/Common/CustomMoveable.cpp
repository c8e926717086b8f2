/*
 * Turns mouse drags on a title bar into offsets that the owning dialog adds to its position;
 * press, move and release share the pressed flag and the press point.
 */
#include "UI/Common/CustomMoveable.h"

#include <QMouseEvent>

CustomMoveable::CustomMoveable(QWidget* parent) : QWidget(parent)
{
    // Without it a style-sheet background is not painted on a plain QWidget subclass.
    setAttribute(Qt::WA_StyledBackground);
}

void CustomMoveable::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        m_pressPosition = event->pos();
        m_isPressed = true;
    }
    QWidget::mousePressEvent(event);
}

void CustomMoveable::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPosition = QPoint();
        m_currentPosition = QPoint();
        m_isPressed = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void CustomMoveable::mouseMoveEvent(QMouseEvent* event)
{
    if (m_isPressed) {
        m_currentPosition = event->pos();
        // Positions are relative to this widget: pressed at (10, 5) and now at (14, 5) reports (4,
        // 0). An unmoved pointer reports nothing.
        if (m_currentPosition != m_pressPosition)
            emit sglPositionChanged(m_currentPosition - m_pressPosition);
    }
    QWidget::mouseMoveEvent(event);
}
