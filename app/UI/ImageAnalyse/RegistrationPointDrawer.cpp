/*
 * Shows one picture stretched over the widget and lets the user place numbered points on it by
 * clicking. event() handles the mouse and painting: a left click is turned from widget to picture
 * pixels, stored under the id armed by startSetPoint and reported by signal. Painting and
 * getPointImage go the other way, scaling stored points to the widget before drawing the shared
 * marker. Because points are kept in picture pixels, resizing the widget leaves them valid.
 */
#include "UI/ImageAnalyse/RegistrationPointDrawer.h"

#include "UI/Common/DisplayHelpers.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace registrationpointdrawer {

constexpr int kPenWidth = 2;
// A black outline under every stroke, so a marker stays visible on a green or dark picture.
constexpr int kOutlineWidth = 4;

// The marker's four ticks, eight bracket strokes and centre pixel; the upper tick only on the
// pointer's marker, where a placed point shows its number.
void paintMarkerLines(QPainter& painter, const QPoint& centre, bool withUpperTick)
{
    // The ticks end 22 pixels from the centre, the corner brackets lie 18 pixels out with arms of
    // 8. For a centre at (50, 50) the upper left bracket runs from (32, 32) to (40, 32) and to
    // (32, 40).
    const int x = centre.x();
    const int y = centre.y();
    painter.drawPoint(centre);
    painter.drawLine(x - 22, y, x - 14, y);
    painter.drawLine(x + 14, y, x + 22, y);
    painter.drawLine(x, y + 14, x, y + 22);
    if (withUpperTick)
        painter.drawLine(x, y - 22, x, y - 14);
    painter.drawLine(x - 18, y - 18, x - 10, y - 18);
    painter.drawLine(x + 18, y - 18, x + 10, y - 18);
    painter.drawLine(x - 18, y + 18, x - 10, y + 18);
    painter.drawLine(x + 18, y + 18, x + 10, y + 18);
    painter.drawLine(x - 18, y - 18, x - 18, y - 10);
    painter.drawLine(x - 18, y + 18, x - 18, y + 10);
    painter.drawLine(x + 18, y - 18, x + 18, y - 10);
    painter.drawLine(x + 18, y + 18, x + 18, y + 10);
}

} // namespace registrationpointdrawer

RegistrationPointDrawer::RegistrationPointDrawer(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held, and the marker would not
    // follow a free pointer.
    setMouseTracking(true);
}

void RegistrationPointDrawer::setImage(const QImage& picture)
{
    m_picture = picture.copy();
    // paintPicture compares sizes alone, so a stretched copy of the old picture has to be dropped
    // here or it would stay on screen.
    m_scaledPicture = QImage();
    update();
}

void RegistrationPointDrawer::setPoint(int id, QPoint position)
{
    // For a 640 x 480 picture (639, 479) is still inside and (640, 480) is not.
    if (!m_picture.isNull() && QRect(QPoint(0, 0), m_picture.size()).contains(position))
        m_points.insert(id, position);
    else
        m_points.remove(id);
    update();
}

void RegistrationPointDrawer::resetPoints()
{
    m_points.clear();
    m_mousePosition = QPoint(-1, -1);
    m_currentPointId = -1;
    update();
}

void RegistrationPointDrawer::startSetPoint(int iPointId)
{
    // Negative ids are folded into -1 because the press handler tests for exactly that value.
    m_currentPointId = iPointId < 0 ? -1 : iPointId;
}

void RegistrationPointDrawer::clearPoint(int iPointId)
{
    m_points.remove(iPointId);
}

QImage RegistrationPointDrawer::getPointImage(int id) const
{
    if (m_picture.isNull() || !m_points.contains(id))
        return QImage();
    // The cut-out is chosen in widget pixels, centred on the point and pushed back inside the
    // widget. In a widget 640 wide, a point at x 620 gives left = min(540, 570) = 540, and one at
    // x 20 gives max(0, -30) = 0. The outer max also keeps left and top at 0 when the widget is
    // smaller than the cut-out.
    const QPoint centre = scalePoint(m_points.value(id), m_picture.size(), size());
    const int left = std::max(0, std::min(width() - kMagnifiedSide, centre.x() - kMagnifiedSide / 2));
    const int top = std::max(0, std::min(height() - kMagnifiedSide, centre.y() - kMagnifiedSide / 2));
    const QRect source = scaleRect(QRect(left, top, kMagnifiedSide, kMagnifiedSide), size(), m_picture.size());
    // Converted to RGB32 since QPainter cannot draw on an indexed image.
    QImage view = m_picture.copy(source)
                      .scaled(kMagnifiedSide, kMagnifiedSide, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    QPainter painter(&view);
    // The marker moves with the clamping: a point at x 620 with left 540 is drawn at x 80, not in
    // the middle.
    paintMarker(painter, centre - QPoint(left, top), id);
    return view;
}

bool RegistrationPointDrawer::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (m_currentPointId == -1 || m_picture.isNull())
            break;
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            m_mousePosition = press->pos();
            const QPoint point = pictureAt(press->pos(), size(), m_picture.size());
            // Stored before the signal, so a slot that asks for points() or getPointImage already
            // gets the new position. The id stays armed, and insert replaces its earlier position
            // on the next click.
            m_points.insert(m_currentPointId, point);
            emit sigPointChanged(m_currentPointId, point);
        }
        update();
        break;
    }
    case QEvent::MouseMove:
        m_mousePosition = static_cast<QMouseEvent*>(event)->pos();
        update();
        break;
    case QEvent::Leave:
        m_mousePosition = QPoint(-1, -1);
        update();
        break;
    case QEvent::Paint: {
        QPainter painter(this);
        paintPicture(painter);
        // Painting ends here; the other events go on to QWidget::event.
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void RegistrationPointDrawer::paintPicture(QPainter& painter)
{
    if (m_picture.isNull())
        return;
    if (m_scaledPicture.size() != size())
        m_scaledPicture = m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter.drawImage(0, 0, m_scaledPicture);
    // QMap iterates by rising id, so where markers overlap the higher number lies on top, and the
    // pointer's marker is drawn over them all.
    for (auto it = m_points.cbegin(); it != m_points.cend(); ++it)
        paintMarker(painter, scalePoint(it.value(), m_picture.size(), size()), it.key());
    if (m_mousePosition != QPoint(-1, -1))
        paintMouseMarker(painter, m_mousePosition);
}

void RegistrationPointDrawer::paintMarker(QPainter& painter, const QPoint& centre, int id)
{
    // The same lines are drawn twice, 4 pixels wide in black and then 2 in green, which leaves a
    // black rim on both sides. The green pen stays set for the number below.
    painter.setPen(QPen(QColor(Qt::black), registrationpointdrawer::kOutlineWidth));
    registrationpointdrawer::paintMarkerLines(painter, centre, false);
    painter.setPen(QPen(QColor(Qt::green), registrationpointdrawer::kPenWidth));
    registrationpointdrawer::paintMarkerLines(painter, centre, false);
    // The number takes the place of the upper tick, which is why the lines are drawn without it.
    // Both corners count, so the area is 19 x 19 pixels.
    const QRect numberArea(QPoint(centre.x() - 9, centre.y() - 27), QPoint(centre.x() + 9, centre.y() - 9));
    // The number on a dark patch of its own, for the same reason.
    painter.fillRect(numberArea.adjusted(2, 1, -2, -1), QColor(0, 0, 0, 160));
    painter.drawText(numberArea, Qt::AlignCenter, QString::number(id));
}

void RegistrationPointDrawer::paintMouseMarker(QPainter& painter, const QPoint& centre)
{
    painter.setPen(QPen(QColor(Qt::black), registrationpointdrawer::kOutlineWidth));
    registrationpointdrawer::paintMarkerLines(painter, centre, true);
    painter.setPen(QPen(QColor(Qt::darkGreen), registrationpointdrawer::kPenWidth));
    registrationpointdrawer::paintMarkerLines(painter, centre, true);
}
