/*
 * Filters the events of one dialog so that its title bar can move it and a close can be refused.
 * The press point and the dragging flag carry a drag from press through moves to release, and the
 * busy callback is asked afresh at each close event.
 */
#include "UI/Common/DialogTitleBar.h"

#include <QDialog>
#include <QMouseEvent>
#include <QRect>

DialogTitleBar::DialogTitleBar(QDialog* dialog, const QWidget* titleBar, std::function<bool()> isBusy)
    : QObject(dialog), m_dialog(dialog), m_titleBar(titleBar), m_isBusy(std::move(isBusy))
{
    dialog->installEventFilter(this);
}

bool DialogTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_dialog)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The right and bottom edges lie outside: with a 400 x 40 bar, (399, 39) starts a drag and
        // (400, 10) does not.
        if (mouse->button() == Qt::LeftButton && QRect(QPoint(0, 0), m_titleBar->size()).contains(mouse->pos())) {
            m_pressPos = mouse->pos();
            m_dragging = true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            // Positions are the dialog's own: moving it by the difference keeps the press point
            // under the pointer, so the next move measures from the same place.
            m_movePos = static_cast<QMouseEvent*>(event)->pos();
            if (m_movePos != m_pressPos)
                m_dialog->move(m_dialog->pos() + m_movePos - m_pressPos);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_pressPos = QPoint();
            m_movePos = QPoint();
            m_dragging = false;
        }
        break;
    case QEvent::Close:
        if (m_isBusy && m_isBusy()) {
            // A close event starts out accepted, so returning true without ignoring it would still
            // let QWidget::close hide the dialog.
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}
