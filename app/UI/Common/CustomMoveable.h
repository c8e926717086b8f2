#pragma once

#include <QPoint>
#include <QWidget>

// The title bar of frameless dialogs. A left press inside it starts a drag; every move while the
// drag is on reports the pointer's offset from the press point, and the dialog moves itself by it
// (which puts the press point back under the pointer, so each offset is the movement since the
// last one). A left release ends the drag. Events go on to QWidget afterwards. GUI thread only.
class CustomMoveable : public QWidget {
    Q_OBJECT

public:
    explicit CustomMoveable(QWidget* parent = nullptr);

signals:
    void sglPositionChanged(QPoint delta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Follows the drag whatever buttons the event reports: only the press and the release decide.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_isPressed = false;
    QPoint m_pressPosition;
    QPoint m_currentPosition;
};
