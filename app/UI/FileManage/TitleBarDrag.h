#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a frameless dialog by its title bar: a left-button press inside the title bar's rectangle
// (its size, taken at the dialog's origin) starts a drag, each mouse move shifts the dialog by the
// distance from the press point, the release ends it. The dialog forwards its three mouse events
// and then runs its base handlers. GUI thread only.
class TitleBarDrag {
public:
    void press(const QWidget* titleBar, const QMouseEvent* event);
    void move(QWidget* dialog, const QMouseEvent* event);
    void release(const QMouseEvent* event);

    bool isDragging() const { return m_dragging; }

private:
    QPoint m_pressPos;
    QPoint m_movePos;
    bool m_dragging = false;
};
