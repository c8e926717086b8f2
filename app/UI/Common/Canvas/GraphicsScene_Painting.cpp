// GraphicsScene: the picture under the objects, everything drawn above them, and the export of the
// picture with its objects.

#include "UI/Common/Canvas/GraphicsScene.h"

#include "UI/Common/Canvas/GraphicsItem.h"
#include "UI/Common/Canvas/ObjectLabelLayout.h"

#include "Common/JpegSegmentSplice.h"
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/PictureFiles/PictureFileKind.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImageReader>
#include <QMutexLocker>
#include <QPainter>
#include <QSaveFile>
#include <QtDebug>

namespace scenepainting {

// QPainter cannot draw on indexed or one-bit pictures.
QImage paintable(const QImage& picture)
{
    if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Mono ||
        picture.format() == QImage::Format_MonoLSB || picture.format() == QImage::Format_Invalid)
        return picture.convertToFormat(QImage::Format_RGB32);
    return picture;
}

// How far markers, crosses and their pens reach beyond the point they mark, in picture pixels.
constexpr qreal kOverlayReach = 16.0;

} // namespace scenepainting

QRectF GraphicsScene::pictureArea() const
{
    using scenepainting::kOverlayReach;
    // The picture and what is drawn on it but the shape being built: labels kept inside the
    // picture, markers around points of it, the pointer's cross and read-out box.
    QRectF area = sceneRect().adjusted(-kOverlayReach, -kOverlayReach, kOverlayReach, kOverlayReach);
    if (m_readoutShown) {
        area |= m_readoutBox.adjusted(-kOverlayReach, -kOverlayReach, kOverlayReach, kOverlayReach);
        area |=
            QRectF(m_pointerPosition, QSizeF()).adjusted(-kOverlayReach, -kOverlayReach, kOverlayReach, kOverlayReach);
    }
    return area;
}

void GraphicsScene::updatePictureArea()
{
    const QRectF area = pictureArea();
    const QRectF repainted = area | m_lastPictureArea;
    m_lastPictureArea = area;
    // Straight to the viewports: the views repaint all of themselves for updates of the scene.
    const QList<QGraphicsView*> shown = views();
    for (QGraphicsView* view : shown)
        view->viewport()->update(view->mapFromScene(repainted).boundingRect().adjusted(-2, -2, 2, 2));
}

QImage GraphicsScene::pictureCopy()
{
    // The picture is only ever replaced, never changed in place: sharing it is enough.
    QMutexLocker locker(&m_pictureLock);
    return m_picture;
}

void GraphicsScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (painter != nullptr) {
        if (m_pictureSet) {
            const QImage picture = pictureCopy();
            if (!picture.isNull())
                painter->drawImage(sceneRect().toRect(), picture);
        }
        m_overlay.drawPreview(painter, m_drawingTool);
    }
    QGraphicsScene::drawBackground(painter, rect);
}

bool GraphicsScene::showsLabel(const GraphicsLabelInfo& label)
{
    return label.shown && label.labelType != 7 && !label.text.isEmpty();
}

bool GraphicsScene::showsRectInfo(int kind, const GraphicsRectInfo& info)
{
    return (kind == GraphicsKindRectangle || kind == GraphicsKindThreePhase) && info.geometryReady &&
           (info.positionShow == 1 || info.positionShow == 4);
}

QVector<QRectF> GraphicsScene::placedLabelBoxes()
{
    const QList<GraphicsItem*> objects = graphicsItems();
    QVector<QRectF> labels;
    QVector<QRectF> rectangleTexts;
    labels.reserve(objects.size());
    for (GraphicsItem* object : objects) {
        const GraphicsLabelInfo label = object->getLabelInfo();
        labels << (showsLabel(label) ? label.box : QRectF());
        const GraphicsRectInfo info = object->getRectInfo();
        if (showsRectInfo(object->type(), info))
            rectangleTexts << info.cornerBox << info.widthBox << info.heightBox;
    }
    return ObjectLabelLayout::separate(labels, rectangleTexts, sceneRect());
}

QRectF GraphicsScene::placedReadoutBox(const QVector<QRectF>& labels) const
{
    return ObjectLabelLayout::readoutBox(m_pointerPosition, m_readoutBox.size(), sceneRect(), labels);
}

void GraphicsScene::drawForeground(QPainter* painter, const QRectF& rect)
{
    if (painter != nullptr && m_pictureSet) {
        const QList<GraphicsItem*> objects = graphicsItems();
        const QVector<QRectF> labels = placedLabelBoxes();
        const QString readout = m_readoutShown ? readoutText() : QString();
        // No temperature under the pointer (NaN) shows nothing.
        if (!readout.isEmpty())
            m_overlay.drawReadout(painter, m_pointerCross, m_pointerPosition, readout, placedReadoutBox(labels));
        if (m_pictureMarkers)
            m_overlay.drawExtremeMarkers(painter, m_pictureMarkerType, m_maxPosition, m_minPosition);
        for (int index = 0; index < objects.size() && index < labels.size(); ++index)
            m_overlay.drawObjectOverlay(painter, objects.at(index), labels.at(index));
        if (m_profilePointShown && m_profilePoint != QPointF(0, 0))
            m_overlay.drawProfilePoint(painter, m_profilePoint);
    }
    QGraphicsScene::drawForeground(painter, rect);
}

void GraphicsScene::paintObjects(QPainter* painter)
{
    if (m_pictureMarkers)
        m_overlay.drawExtremeMarkers(painter, m_pictureMarkerType, m_maxPosition, m_minPosition);
    const QList<GraphicsItem*> objects = graphicsItems();
    const QVector<QRectF> labels = placedLabelBoxes();
    for (int index = 0; index < objects.size() && index < labels.size(); ++index) {
        m_overlay.drawObjectOutline(painter, objects.at(index));
        m_overlay.drawObjectOverlay(painter, objects.at(index), labels.at(index));
    }
}

QImage GraphicsScene::getImageWithItems()
{
    if (!m_pictureSet)
        return QImage();
    QImage picture = pictureCopy();
    if (picture.isNull())
        return QImage();
    picture = scenepainting::paintable(picture);
    QPainter painter(&picture);
    paintObjects(&painter);
    return picture;
}

bool GraphicsScene::saveImageWithItems(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QImage picture = getImageWithItems();
    if (picture.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "JPEG", -1) || !file.commit()) {
        qWarning() << "GraphicsScene: could not save the picture with its objects to" << path;
        return false;
    }
    return true;
}

bool GraphicsScene::paintItemsOnJpgFile(const QString& path)
{
    int kind = -1;
    QByteArray original;
    // Data behind the picture (the other kinds' blocks and trailers) would be lost by a splice.
    if (path.isEmpty() || !QFileInfo::exists(path) || !detectPictureFileKind(path, &kind) ||
        kind != PictureFileKindRadiometricJpeg || !readWholePictureFile(path, &original))
        return false;
    uint64_t headerLength = 0;
    if (!jpegHeaderLength(reinterpret_cast<const uint8_t*>(original.constData()), uint64_t(original.size()),
                          &headerLength))
        return false;
    QBuffer source(&original);
    QImageReader reader(&source, "JPEG");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kLargestJpegSide || size.height() > kLargestJpegSide)
        return false;
    QImage picture = reader.read();
    if (picture.isNull())
        return false;
    picture = scenepainting::paintable(picture);
    {
        QPainter painter(&picture);
        const QRectF bounds = sceneRect();
        if (!bounds.isEmpty()) {
            painter.scale(picture.width() / bounds.width(), picture.height() / bounds.height());
            painter.translate(-bounds.topLeft());
        }
        paintObjects(&painter);
    }
    QByteArray encoding;
    QBuffer target(&encoding);
    QByteArray spliced;
    if (!target.open(QIODevice::WriteOnly) || !picture.save(&target, "JPEG", -1) ||
        !spliceJpegHeader(original, encoding, &spliced))
        return false;
    const calorix::AtomicWriteResult written =
        m_jpegWriter.write(QFile::encodeName(path).toStdString(), spliced.constData(), uint64_t(spliced.size()));
    if (written != calorix::AtomicWriteResult::Written) {
        qWarning() << "GraphicsScene: could not write the painted picture to" << path;
        return false;
    }
    return true;
}
