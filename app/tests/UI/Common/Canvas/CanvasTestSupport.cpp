/*
 * Sets up a GraphicsView holding a one-colour picture and feeds it mouse input given in scene
 * positions. press(), move() and release() each build one event through send(), and click(),
 * drag() and hoverAndDrag() are sequences of those. Events are delivered synchronously, so a test
 * can check the outcome as soon as the call returns.
 */
#include "CanvasTestSupport.h"

#include "Database/TableCommonSetting.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace canvastest {

void loadDefaultSettings()
{
    TableCommonSetting::loadDefaultRows();
}

QImage filledPicture(const QSize& size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Without a parent the harness owns its window and shows it; with one, the view belongs to that
// parent and showing it is left to the caller. Either way m_view is a child widget that Qt deletes
// together with its window.
CanvasHarness::CanvasHarness(const QSize& pictureSize, QWidget* parent)
{
    if (parent == nullptr) {
        m_ownWindow = std::make_unique<QWidget>();
        m_window = m_ownWindow.get();
        auto* layout = new QVBoxLayout(m_window);
        layout->setContentsMargins(0, 0, 0, 0);
    } else {
        m_window = parent;
    }
    m_view = new GraphicsView(m_window);
    if (m_window->layout() != nullptr)
        m_window->layout()->addWidget(m_view);
    // A frame or scroll bars would take pixels from the viewport, which has to be exactly as large
    // as the picture.
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setFixedSize(pictureSize);
    m_view->setImage(filledPicture(pictureSize));
    if (parent == nullptr)
        m_window->show();
}

QPoint CanvasHarness::viewportPoint(const QPointF& scenePos) const
{
    return m_view->mapFromScene(scenePos);
}

void CanvasHarness::send(QEvent::Type type, const QPointF& scenePos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The scene finds items through the global position: it must match the local one.
    QWidget* viewport = m_view->viewport();
    const QPoint local = viewportPoint(scenePos);
    QMouseEvent event(type, local, viewport->mapTo(viewport->window(), local), viewport->mapToGlobal(local), button,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

void CanvasHarness::move(const QPointF& scenePos, Qt::MouseButtons held)
{
    send(QEvent::MouseMove, scenePos, Qt::NoButton, held);
}

void CanvasHarness::press(const QPointF& scenePos, Qt::MouseButton button)
{
    // The last argument is the state after the event: the button is down here, and none is in
    // release().
    send(QEvent::MouseButtonPress, scenePos, button, button);
}

void CanvasHarness::release(const QPointF& scenePos, Qt::MouseButton button)
{
    send(QEvent::MouseButtonRelease, scenePos, button, Qt::NoButton);
}

void CanvasHarness::click(const QPointF& scenePos, Qt::MouseButton button)
{
    press(scenePos, button);
    release(scenePos, button);
}

void CanvasHarness::drag(const QList<QPointF>& path, Qt::MouseButton button)
{
    // The path needs at least one point; with a single one this is a click.
    press(path.first(), button);
    for (const QPointF& point : path.mid(1))
        move(point, button);
    release(path.last(), button);
}

void CanvasHarness::hoverAndDrag(const QList<QPointF>& path)
{
    move(path.first());
    drag(path);
}

} // namespace canvastest
