#pragma once

// A canvas in a shown window for the canvas tests: the view shows its picture at scale 1 from its
// top-left corner, so viewport positions are scene positions. Mouse input goes to the viewport as
// QMouseEvents (QTest's moves carry no buttons in Qt 5); a press on an object wants a plain move
// first, as a real pointer gives it a hover.

#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QWidget>

#include <memory>

namespace canvastest {

// The settings rows every canvas reads, at their built-in values.
void loadDefaultSettings();

QImage filledPicture(const QSize& size, const QColor& colour = QColor(90, 90, 90));

class CanvasHarness {
public:
    explicit CanvasHarness(const QSize& pictureSize = QSize(320, 240), QWidget* parent = nullptr);

    GraphicsView& view() { return *m_view; }
    GraphicsScene* scene() { return m_view->graphicsScene(); }
    QWidget& window() { return *m_window; }

    void move(const QPointF& scenePos, Qt::MouseButtons held = Qt::NoButton);
    void press(const QPointF& scenePos, Qt::MouseButton button = Qt::LeftButton);
    void release(const QPointF& scenePos, Qt::MouseButton button = Qt::LeftButton);
    void click(const QPointF& scenePos, Qt::MouseButton button = Qt::LeftButton);
    // Press, moves through every point with the button held, release at the last one.
    void drag(const QList<QPointF>& path, Qt::MouseButton button = Qt::LeftButton);
    // A plain move onto the object, then a drag from there (selects nothing by itself).
    void hoverAndDrag(const QList<QPointF>& path);

private:
    QPoint viewportPoint(const QPointF& scenePos) const;
    void send(QEvent::Type type, const QPointF& scenePos, Qt::MouseButton button, Qt::MouseButtons buttons);

    std::unique_ptr<QWidget> m_ownWindow;
    QWidget* m_window = nullptr;
    GraphicsView* m_view = nullptr;
};

} // namespace canvastest
