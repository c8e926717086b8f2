#include "UI/FileManage/TitleBarDrag.h"

#include <QMouseEvent>
#include <QRect>
#include <QWidget>

void TitleBarDrag::press(const QWidget* titleBar, const QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && QRect(QPoint(0, 0), titleBar->size()).contains(event->pos())) {
        m_pressPos = event->pos();
        m_dragging = true;
    }
}

void TitleBarDrag::move(QWidget* dialog, const QMouseEvent* event)
{
    if (!m_dragging)
        return;
    // Positions are the dialog's own: moving it by the difference keeps the press point under the
    // pointer, so the next move measures from the same place.
    m_movePos = event->pos();
    if (m_movePos != m_pressPos)
        dialog->move(dialog->pos() + m_movePos - m_pressPos);
}

void TitleBarDrag::release(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressPos = QPoint();
    m_movePos = QPoint();
    m_dragging = false;
}
