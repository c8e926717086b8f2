/*
 * One tile of the trend grid: it shows a picture with its measured outlines, takes pictures
 * dropped from a file item or from another tile, and can itself be dragged. A drag empties the
 * tile first and carries its content in the payload; the receiving tile sends its own former
 * picture back to the source by signal, so two tiles swap. The tile keeps only its own path,
 * pictures, outlines and check state, and reports changes through signals that carry its id or
 * path. Painting derives everything from that state, so content changes must be followed by a
 * repaint.
 */
#include "UI/ImageAlgorithm/MyDragFrame.h"

#include "Common/ConfigInfo.h"
#include "UI/Common/DragPayloads.h"
#include "UI/Common/DragStarter.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMetaType>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

namespace {

const QColor kHighlightColour(QStringLiteral("#ffcccc"));
const QColor kBorderColour(QStringLiteral("#666666"));
const QColor kCheckedColour(QStringLiteral("#0076FF"));
const QColor kCheckedColourEdition8(255, 204, 0);
constexpr int kDragDistance = 5;

bool hasTilePayload(const QMimeData* mime)
{
    return mime
           && (mime->hasFormat(QLatin1String(kFileItemDragMimeType))
               || mime->hasFormat(QLatin1String(kNineCellDragMimeType)));
}

// point of a picture of pictureSize mapped into target.
QPoint mapToTarget(const QPoint& point, const QSize& pictureSize, const QRect& target)
{
    // Avoids dividing by zero: without a picture or a target every point falls on the target's top
    // left corner.
    if (pictureSize.isEmpty() || target.isEmpty())
        return target.topLeft();
    // The point is in pixels of the picture, the result in tile pixels. Example: (320, 240) of a
    // 640 x 480 picture in a 133 x 100 target at (33, 0) gives (67, 50) + (33, 0) = (100, 50).
    return QPoint(qRound(double(target.width()) * point.x() / pictureSize.width()),
                  qRound(double(target.height()) * point.y() / pictureSize.height()))
           + target.topLeft();
}

} // namespace

// Largest centred rectangle in target with the proportions of source; small pictures are enlarged
// too. An empty source or target gives a null rectangle, which paintEvent checks before drawing.
// Example: 640 x 480 in 200 x 100 first tries width 200, whose height 150 is too tall, so height
// becomes 100 and width 133, placed at x = 33. Truncating to int keeps the result inside target.
QRect scaleRectToFit(const QRect& source, const QRect& target)
{
    if (source.isEmpty() || target.isEmpty())
        return QRect();
    const double sourceWidth = source.width();
    const double sourceHeight = source.height();
    const int targetWidth = target.width();
    const int targetHeight = target.height();
    int width = 0;
    int height = 0;
    const bool smaller = source.width() < targetWidth && source.height() < targetHeight;
    if (smaller || source.width() >= targetWidth) {
        width = targetWidth;
        height = int(sourceHeight / sourceWidth * width);
        if (height > targetHeight) {
            height = targetHeight;
            width = int(sourceWidth / sourceHeight * height);
        }
    } else {
        height = targetHeight;
        width = int(sourceWidth / sourceHeight * height);
        if (width > targetWidth) {
            width = targetWidth;
            height = int(sourceHeight / sourceWidth * width);
        }
    }
    return QRect(target.left() + (targetWidth - width) / 2, target.top() + (targetHeight - height) / 2, width,
                 height);
}

MyDragFrame::MyDragFrame(QWidget* parent) : QFrame(parent)
{
    // The names must match the signal parameter types as written, so that queued connections can
    // copy these arguments.
    qRegisterMetaType<Contours>("QList<QVector<QPoint>>");
    qRegisterMetaType<MyDragFrame*>("MyDragFrame*");
    setAcceptDrops(true);
    setAttribute(Qt::WA_StyledBackground);
    // Key events reach only the focused widget, so without a focus policy a click would not make
    // Delete work.
    setFocusPolicy(Qt::StrongFocus);
}

bool MyDragFrame::hasImage() const
{
    return !m_originalImage.isNull() && !m_image.isNull();
}

// Sets the state from outside and emits no sigCheckedState, unlike markChecked, which reports a
// change that began in the tile.
void MyDragFrame::setChecked(bool checked)
{
    m_checked = checked;
    if (checked)
        setFocus(Qt::OtherFocusReason);
    else
        clearFocus();
    update();
}

void MyDragFrame::setContourMode(bool contourMode)
{
    m_contourMode = contourMode;
    update();
}

void MyDragFrame::setImage(const QString& path, const QPixmap& originalImage, const QPixmap& image,
                           const Contours& contours)
{
    takeContent(path, originalImage, image);
    m_contours = contours;
    update();
}

// Leaves m_contours alone and does not repaint; callers decide about the outlines and call
// update() themselves.
void MyDragFrame::takeContent(const QString& path, const QPixmap& originalImage, const QPixmap& image)
{
    m_path = path;
    m_originalImage = originalImage;
    m_image = image;
    setToolTip(path);
    setAccessibleName(QFileInfo(path).fileName());
}

void MyDragFrame::markChecked()
{
    m_checked = true;
    emit sigCheckedState(m_id, true);
}

// For a point inside the tile both divisions give 0, so the result is the whole tile. qMax
// prevents a division by zero while the tile has no size.
QRect MyDragFrame::cellRect(const QPoint& point) const
{
    const int w = qMax(1, width());
    const int h = qMax(1, height());
    return QRect(point.x() / w * w, point.y() / h * h, w, h);
}

void MyDragFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (hasTilePayload(event->mimeData()) && isOwnDrag(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MyDragFrame::dragMoveEvent(QDragMoveEvent* event)
{
    const QRect cell = cellRect(event->pos());
    // Covers the old and the new highlight, so the old one is erased as well.
    const QRect area = m_dropRect.united(cell);
    if (hasTilePayload(event->mimeData()) && isOwnDrag(event)) {
        m_dropRect = cell;
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        m_dropRect = QRect();
        event->ignore();
    }
    update(area);
}

void MyDragFrame::dragLeaveEvent(QDragLeaveEvent* event)
{
    // Remembered before the reset, as the area to repaint would otherwise be lost.
    const QRect area = m_dropRect;
    m_dropRect = QRect();
    update(area);
    event->accept();
}

void MyDragFrame::dropEvent(QDropEvent* event)
{
    m_dropRect = QRect();
    const QMimeData* mime = event->mimeData();
    if (!isOwnDrag(event)) {
        event->ignore();
    } else if (mime->hasFormat(QLatin1String(kFileItemDragMimeType))) {
        const FileItemDragData payload = decodeFileItemDragData(mime);
        bool dragEnable = true;
        // The answer comes back through the reference and is read on the next line, so the slot
        // must run directly, not queued. With no slot connected the drop is allowed.
        emit sigJudgeDropEnable(payload.path, dragEnable);
        if (!dragEnable) {
            event->ignore();
        } else {
            // Sent before takeContent, while m_path still names the picture being replaced.
            if (!m_originalImage.isNull())
                emit sigSendReplaceImage(m_id, 0, m_path, QPixmap(), QPixmap(), Contours());
            // The outlines stay: they belong to the tile on the trend page.
            takeContent(payload.path, payload.originalImage, payload.image);
            event->setDropAction(Qt::MoveAction);
            event->accept();
            markChecked();
        }
    } else if (mime->hasFormat(QLatin1String(kNineCellDragMimeType))) {
        const NineCellDragData payload = decodeNineCellDragData(mime);
        // Sends the present content to the source tile, payload.id, completing the swap. A tile
        // dropped on itself was emptied by startDrag, so nothing is sent and it simply gets its
        // content back.
        if (!m_originalImage.isNull())
            emit sigSendReplaceImage(payload.id, 1, m_path, m_originalImage, m_image, m_contours);
        takeContent(payload.path, payload.originalImage, payload.image);
        m_contours = payload.contours;
        event->setDropAction(Qt::MoveAction);
        event->accept();
        markChecked();
    } else {
        event->ignore();
    }
    update();
}

void MyDragFrame::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
    markChecked();
    update();
    QFrame::mousePressEvent(event);
}

void MyDragFrame::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->pos();
    // Signed on purpose: a move up or to the left starts no drag.
    const bool farEnough =
        position.x() - m_pressPos.x() >= kDragDistance || position.y() - m_pressPos.y() >= kDragDistance;
    // Example: from a press at (20, 20), a move to (25, 10) starts a drag, one to (10, 10) does
    // not. An empty tile has no path and nothing to drag.
    if (farEnough && !m_path.isEmpty()) {
        startDrag(position);
        return;
    }
    markChecked();
    update();
    QFrame::mouseMoveEvent(event);
}

// The content is copied into the payload before the tile is cleared; that copy is also what
// restores the tile if nobody takes the drop.
void MyDragFrame::startDrag(const QPoint& position)
{
    m_checked = false;
    NineCellDragData payload;
    payload.id = m_id;
    payload.path = m_path;
    payload.image = m_image;
    payload.originalImage = m_originalImage;
    payload.contours = m_contours;
    setImage(QString(), QPixmap(), QPixmap(), Contours());
    // Paints at once, so the tile already looks empty when the drag begins.
    repaint();

    auto* drag = new QDrag(this);
    drag->setMimeData(encodeNineCellDragData(payload));
    drag->setHotSpot(position - cellRect(position).topLeft());
    if (!payload.image.isNull())
        drag->setPixmap(payload.image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QPointer<MyDragFrame> self(this);
    const Qt::DropAction action = DragStarter::exec(drag, Qt::MoveAction);
    // The tile may have been destroyed during the drag; no member may be touched then.
    if (!self)
        return;
    // Refused or cancelled: the picture returns with its outlines. After an accepted move the tile
    // keeps what it has now, either nothing or the picture swapped in.
    if (action == Qt::IgnoreAction) {
        setImage(payload.path, payload.originalImage, payload.image, payload.contours);
        markChecked();
    }
}

void MyDragFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_contourMode && !m_originalImage.isNull())
        emit sigDoubleClick(this, m_originalImage, m_contours);
    QFrame::mouseDoubleClickEvent(event);
}

void MyDragFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Delete || !m_checked) {
        QFrame::keyPressEvent(event);
        return;
    }
    // Copied so that the path stays the same for all receivers, even if a slot changes the tile.
    const QString oldPath = m_path;
    emit sigDeleteImage(oldPath);
    // The outlines stay with the tile.
    takeContent(QString(), QPixmap(), QPixmap());
    update();
}

void MyDragFrame::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QFrame::paintEvent runs, since a widget can
        // have only one active painter at a time.
        QPainter painter(this);
        if (m_dropRect.isValid()) {
            painter.setBrush(QBrush(kHighlightColour, Qt::SolidPattern));
            painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
            // A one pixel pen draws an outline one pixel wider and higher than the rectangle,
            // hence the -1.
            painter.drawRect(m_dropRect.adjusted(0, 0, -1, -1));
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The highlight is already drawn, so an opaque picture covers it except in the margins
        // around the picture.
        const QRect target = scaleRectToFit(m_originalImage.rect(), rect());
        if (!m_originalImage.isNull() && !target.isNull())
            painter.drawPixmap(target, m_originalImage);
        if (m_contourMode && !m_contours.isEmpty()) {
            QList<QPolygon> outlines;
            for (const QVector<QPoint>& contour : m_contours) {
                QPolygon outline;
                outline.reserve(contour.size());
                for (const QPoint& point : contour)
                    outline << mapToTarget(point, m_originalImage.size(), target);
                outlines << outline;
            }
            // Black under white, so the outline shows on any colour.
            painter.setPen(QPen(Qt::black, 2));
            for (const QPolygon& outline : outlines)
                painter.drawPolygon(outline, Qt::OddEvenFill);
            painter.setPen(QPen(Qt::white, 1));
            for (const QPolygon& outline : outlines)
                painter.drawPolygon(outline, Qt::OddEvenFill);
        }
        QColor border = kBorderColour;
        if (m_checked)
            border = ConfigInfo::getVersionType() == 8 ? kCheckedColourEdition8 : kCheckedColour;
        // Drawn last so that neither picture nor outlines hide the border; w - 1 and h - 1 are the
        // last visible column and row.
        painter.setPen(QPen(border, 1));
        const int w = width();
        const int h = height();
        painter.drawLine(0, 0, w, 0);
        painter.drawLine(0, 0, 0, h);
        painter.drawLine(1, h - 1, w - 1, h - 1);
        painter.drawLine(w - 1, 1, w - 1, h - 1);
    }
    QFrame::paintEvent(event);
}
