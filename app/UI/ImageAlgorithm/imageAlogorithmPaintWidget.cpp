/*
 * Shows one picture at a changing zoom and turns mouse drags into rectangles in picture pixels.
 * event() passes mouse, wheel and paint events to the private handlers. m_startPoint, m_endPoint,
 * m_rectPoints and m_contours hold picture coordinates, so a zoom change leaves them valid and
 * only painting scales them. m_showContours decides whether outlines or the rectangle are drawn: a
 * left press turns it off, setContours turns it on again.
 */
#include "UI/ImageAlgorithm/imageAlogorithmPaintWidget.h"

#include "UI/Common/DisplayHelpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

imageAlogorithmPaintWidget::imageAlogorithmPaintWidget(QWidget* parent) : QWidget(parent)
{
    // Moves arrive without a button held too; mouseMoved then updates m_endPoint but leaves the
    // rectangle alone, since m_pressed is false.
    setMouseTracking(true);
}

QPoint imageAlogorithmPaintWidget::mapPoint(const QPoint& point, const QSize& from, const QSize& to)
{
    // Picture points are never negative, where rounding half up and qRound agree.
    return scalePoint(point, from, to);
}

void imageAlogorithmPaintWidget::setImageInfo(int mode, const QPixmap& image, const QList<QVector<QPoint>>& contours,
                                              const QString& path)
{
    m_paintMode = mode;
    m_path = path;
    m_zoomFactor = 1.0;
    m_image = image.toImage().copy();
    setFixedSize(m_image.size());
    if (mode == RectangleMode) {
        m_rectPoints.clear();
        m_contours = contours;
        m_showContours = true;
    }
    update();
}

void imageAlogorithmPaintWidget::setContours(const QList<QVector<QPoint>>& contours)
{
    m_contours = contours;
    m_showContours = true;
    update();
}

void imageAlogorithmPaintWidget::sendImageInfo()
{
    if (m_paintMode == RectangleMode)
        emit sigUpdateImageInfo(m_image.copy(), m_contours);
}

bool imageAlogorithmPaintWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mousePressed(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        mouseMoved(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        mouseReleased(static_cast<QMouseEvent*>(event));
        break;
    // Qt sends press, release, double click, release. The first click has thus already been
    // reported as a gesture; this event does not set m_pressed, so the second release reports
    // nothing more.
    case QEvent::MouseButtonDblClick:
        emit sigUpdateImageInfo(m_image.copy(), m_contours);
        break;
    case QEvent::Leave:
        update();
        break;
    case QEvent::Wheel:
        wheelTurned(static_cast<QWheelEvent*>(event));
        break;
    case QEvent::Paint:
        paintPicture();
        break;
    default:
        break;
    }
    // The base class sees each event after the handling above, so Qt's default treatment still
    // applies, such as mouse events left unaccepted going on to the parent.
    return QWidget::event(event);
}

QPoint imageAlogorithmPaintWidget::toPicture(const QPoint& position, bool clamp) const
{
    QPoint point = position;
    if (clamp) {
        // The inner max keeps the upper bound from falling below 0 for a widget of zero width,
        // which std::clamp does not allow. At width 100 a position of 130 becomes 99.
        point.setX(std::clamp(point.x(), 0, std::max(0, width() - 1)));
        point.setY(std::clamp(point.y(), 0, std::max(0, height() - 1)));
    }
    // The picture pixel under the middle of the widget pixel.
    return pixelAt(QPointF((point.x() + 0.5) / m_zoomFactor, (point.y() + 0.5) / m_zoomFactor));
}

void imageAlogorithmPaintWidget::mousePressed(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A press lands inside the widget and needs no clamping. Moves and the release can come
        // from outside it, because Qt keeps sending them to the pressed widget.
        m_startPoint = toPicture(event->pos(), false);
        m_endPoint = m_startPoint;
        m_pressed = true;
        m_showContours = false;
    }
    update();
}

void imageAlogorithmPaintWidget::mouseMoved(QMouseEvent* event)
{
    m_endPoint = toPicture(event->pos(), true);
    if (m_pressed) {
        m_rectPoints = {m_startPoint, m_endPoint};
        update();
    }
}

void imageAlogorithmPaintWidget::mouseReleased(QMouseEvent* event)
{
    m_endPoint = toPicture(event->pos(), true);
    if (event->button() == Qt::LeftButton && m_pressed) {
        const QPoint minimum = mapPoint(QPoint(5, 5), m_image.size(), size());
        if (std::abs(m_startPoint.x() - m_endPoint.x()) < minimum.x() ||
            std::abs(m_startPoint.y() - m_endPoint.y()) < minimum.y()) {
            m_rectPoints.clear();
        } else {
            m_rectPoints = {m_startPoint, m_endPoint};
        }
        m_startPoint = QPoint(-1, -1);
        m_endPoint = QPoint(-1, -1);
        m_pressed = false;
        m_finished = true;
    }
    update();
    // Reports only after the press state is reset and the flag is cleared, so a slot that calls
    // back into the widget finds no gesture under way.
    if (m_finished) {
        m_finished = false;
        reportGesture();
    }
}

void imageAlogorithmPaintWidget::reportGesture()
{
    const QSize pictureSize = m_image.size();
    // A gesture without a usable rectangle stands for the whole picture. The second corner is then
    // one past the last pixel: a 640x480 picture gives (0, 0) and (640, 480).
    if (m_rectPoints.size() != 2 || m_rectPoints.at(0).x() == m_rectPoints.at(1).x() ||
        m_rectPoints.at(0).y() == m_rectPoints.at(1).y()) {
        emit sigPaintFinished(false, m_image, m_path, QPoint(0, 0), QPoint(pictureSize.width(), pictureSize.height()));
        return;
    }
    QList<QPoint> corners;
    for (const QPoint& point : qAsConst(m_rectPoints)) {
        // Goes through widget pixels with the rounding paintPicture uses, so the reported corners
        // match the drawn ones. With a picture 640 wide at zoom 0.5, x = 101 becomes 50.5, rounds
        // to 51 and maps back to 102.
        const QPoint shown(qRound(point.x() * m_zoomFactor), qRound(point.y() * m_zoomFactor));
        corners.append(mapPoint(shown, size(), pictureSize));
    }
    // The drag may run in any direction: from (200, 50) to (20, 90) the corners become (20, 50)
    // and (200, 90).
    const QPoint leftTop(std::min(corners.at(0).x(), corners.at(1).x()),
                         std::min(corners.at(0).y(), corners.at(1).y()));
    const QPoint rightBottom(std::max(corners.at(0).x(), corners.at(1).x()),
                             std::max(corners.at(0).y(), corners.at(1).y()));
    emit sigPaintFinished(true, m_image, m_path, leftTop, rightBottom);
}

void imageAlogorithmPaintWidget::wheelTurned(QWheelEvent* event)
{
    const double step = event->angleDelta().y() > 0 ? 0.1 : -0.1;
    const double zoom = m_zoomFactor + step;
    const double maximum = m_paintMode == RectangleMode ? 3.0 : 1.0;
    // A step that would leave the range is dropped, not clamped: outside mode 2, a turn up from
    // 1.0 would give 1.1 and changes nothing.
    if (zoom >= 0.5 && zoom <= maximum) {
        m_zoomFactor = zoom;
        if (!m_image.isNull())
            setFixedSize(scaledSize());
    }
    update();
}

QSize imageAlogorithmPaintWidget::scaledSize() const
{
    // Keep this expression the same as the scaling in paintPicture, so that the widget normally
    // has the right size before it is painted. A 333x250 picture at zoom 0.5 gives 166x125 in
    // both.
    return m_image.size().scaled(int(m_image.width() * m_zoomFactor), int(m_image.height() * m_zoomFactor),
                                 Qt::KeepAspectRatio);
}

void imageAlogorithmPaintWidget::paintPicture()
{
    if (m_image.isNull())
        return;
    const QImage scaled = m_image.scaled(int(m_image.width() * m_zoomFactor), int(m_image.height() * m_zoomFactor),
                                         Qt::KeepAspectRatio, Qt::FastTransformation);
    if (size() != scaled.size())
        setFixedSize(scaled.size());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), scaled);
    if (m_paintMode != RectangleMode)
        return;
    // Everything is drawn twice, the thin white line over the thicker black one, which leaves a
    // dark edge on both sides and keeps it visible on bright and dark pictures.
    const QPen pens[] = {QPen(Qt::black, 4), QPen(Qt::white, 2)};
    painter.setBrush(Qt::NoBrush);
    for (const QPen& pen : pens) {
        painter.setPen(pen);
        if (m_showContours) {
            for (const QVector<QPoint>& outline : qAsConst(m_contours)) {
                QPolygon polygon;
                polygon.reserve(outline.size());
                for (const QPoint& point : outline)
                    polygon.append(mapPoint(point, m_image.size(), scaled.size()));
                painter.drawPolygon(polygon, Qt::OddEvenFill);
            }
        } else if (m_rectPoints.size() == 2) {
            const QPoint first(qRound(m_rectPoints.at(0).x() * m_zoomFactor),
                               qRound(m_rectPoints.at(0).y() * m_zoomFactor));
            const QPoint second(qRound(m_rectPoints.at(1).x() * m_zoomFactor),
                                qRound(m_rectPoints.at(1).y() * m_zoomFactor));
            painter.drawRect(QRect(first, second).normalized());
        }
    }
}
