// GraphicsScene: the picture under the objects, everything drawn above them, and the export of the
// picture with its objects.

#include "UI/Common/Canvas/GraphicsScene.h"

#include "UI/Common/Canvas/GraphicsItem.h"
#include "UI/Common/Canvas/ObjectLabelLayout.h"

#include "Common/JpegSegmentSplice.h"
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImageReader>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPathStroker>
#include <QSaveFile>
#include <QtDebug>

#include <cmath>

namespace scenepainting {

// QPainter cannot draw on indexed or one-bit pictures.
QImage paintable(const QImage& picture)
{
    if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Mono ||
        picture.format() == QImage::Format_MonoLSB || picture.format() == QImage::Format_Invalid)
        return picture.convertToFormat(QImage::Format_RGB32);
    // The result shares its pixels with the argument until a painter opens on it; QImage then
    // makes its own copy, so the scene's picture stays unchanged.
    return picture;
}

// How far markers, crosses and their pens reach beyond the point they mark, in picture pixels.
constexpr qreal kOverlayReach = 16.0;

// Device pixels to a picture pixel of a transform (views neither turn nor shear the picture).
double scaleOf(const QTransform& transform)
{
    // This is the length of a horizontal unit step after the transform, so only the horizontal
    // scale is measured: m11 = 2 and m12 = 0 give 2.
    return std::hypot(transform.m11(), transform.m12());
}

double outputScaleOf(const QPainter& painter)
{
    // Reading the scale off the painter lets views and exports share the same layout code.
    return scaleOf(painter.worldTransform());
}

} // namespace scenepainting

QRectF GraphicsScene::pictureArea() const
{
    using scenepainting::kOverlayReach;
    // The picture and what is drawn on it but the shape being built: labels kept inside the
    // picture, markers around points of it, the pointer's cross and read-out box.
    QRectF area = sceneRect().adjusted(-kOverlayReach, -kOverlayReach, kOverlayReach, kOverlayReach);
    // The read-out and the cross follow the pointer and can reach past the picture's edge, so both
    // are added. QSizeF() is -1 by -1, so the pointer's rectangle grows to 31 by 31 pixels.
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
    // Including the previous area erases a read-out that has moved or been hidden since;
    // repainting the new area alone would leave its old image standing outside the picture.
    const QRectF repainted = area | m_lastPictureArea;
    m_lastPictureArea = area;
    // Straight to the viewports: the views repaint all of themselves for updates of the scene.
    const QList<QGraphicsView*> shown = views();
    // The area is converted for each view, as each has its own zoom and scroll position; the 2
    // extra pixels absorb rounding to whole viewport pixels.
    for (QGraphicsView* view : shown)
        view->viewport()->update(view->mapFromScene(repainted).boundingRect().adjusted(-2, -2, 2, 2));
}

QImage GraphicsScene::pictureCopy()
{
    // The picture is only ever replaced, never changed in place: sharing it is enough.
    QMutexLocker locker(&m_pictureLock);
    // The returned image holds its own reference to the pixels, so a caller can go on drawing it
    // without the lock while another picture is set.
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
        // Being part of the background, the shape under construction lies above the picture but
        // below the finished objects.
        m_overlay.drawPreview(painter, m_drawingTool);
    }
    // The base class fills the area with the scene's background brush if one is set. It runs after
    // the picture, so a brush set on this scene would cover it.
    QGraphicsScene::drawBackground(painter, rect);
}

bool GraphicsScene::showsLabel(const GraphicsLabelInfo& label)
{
    // Label type 7 suppresses the label even when it is marked as shown.
    return label.shown && label.labelType != 7 && !label.text.isEmpty();
}

bool GraphicsScene::showsRectInfo(int kind, const GraphicsRectInfo& info)
{
    // Only values 1 and 4 of positionShow turn these texts on. placedLabelBoxes uses this to
    // decide which text boxes the labels must avoid.
    return (kind == GraphicsKindRectangle || kind == GraphicsKindThreePhase) && info.geometryReady &&
           (info.positionShow == 1 || info.positionShow == 4);
}

double GraphicsScene::viewScale() const
{
    const QList<QGraphicsView*> shown = views();
    if (shown.isEmpty())
        return 1.0;
    const double scale = scenepainting::scaleOf(shown.first()->transform());
    // Falling back to 1 keeps a collapsed view transform from reaching the layout code, which
    // divides by the scale.
    return scale > 0 ? scale : 1.0;
}

LabelStyle GraphicsScene::labelStyle(double outputScale) const
{
    return LabelStyle{m_overlay.labelFont(), outputScale > 0 ? outputScale : 1.0};
}

QVector<QRectF> GraphicsScene::markerAreas() const
{
    QVector<QRectF> areas;
    // Marker type 1 stands for the maximum, 2 for the minimum and 3 for both; other values reserve
    // no area.
    auto addExtremes = [&areas](int markerType, const QPointF& maxPosition, const QPointF& minPosition) {
        if (markerType == 1 || markerType == 3)
            areas << ObjectLabelLayout::markerArea(maxPosition);
        if (markerType == 2 || markerType == 3)
            areas << ObjectLabelLayout::markerArea(minPosition);
    };
    if (m_pictureMarkers)
        addExtremes(m_pictureMarkerType, m_maxPosition, m_minPosition);
    const QList<GraphicsItem*> objects = graphicsItems();
    for (GraphicsItem* object : objects) {
        // A point object is its own marker, so its position is reserved whatever its marker
        // settings are, and its extremes are not looked at.
        if (object->type() == GraphicsKindPoint) {
            areas << ObjectLabelLayout::markerArea(object->getGeometry().startPoint);
            continue;
        }
        const GraphicsMarkerInfo markers = object->getMarkerInfo();
        if (markers.shown)
            addExtremes(markers.markerType, markers.maxPosition, markers.minPosition);
    }
    return areas;
}

QVector<QRectF> GraphicsScene::placedLabelBoxes()
{
    return placedLabelBoxes(labelStyle(viewScale()));
}

QVector<QRectF> GraphicsScene::placedLabelBoxes(const LabelStyle& style)
{
    const QList<GraphicsItem*> objects = graphicsItems();
    QVector<QRectF> labels;
    QVector<QRectF> rectangleTexts;
    QVector<QPainterPath> outlines;
    labels.reserve(objects.size());
    outlines.reserve(objects.size());
    QPainterPathStroker stroker;
    // The outline's thick pen.
    stroker.setWidth(3);
    for (GraphicsItem* object : objects) {
        const GraphicsLabelInfo label = object->getLabelInfo(style);
        // An object without a label still gets an entry, and so does a point without an outline:
        // labels and outlines are matched to the objects by index, and a skipped entry would shift
        // all later ones.
        labels << (showsLabel(label) ? label.box : QRectF());
        outlines << (object->type() == GraphicsKindPoint ? QPainterPath()
                                                         : stroker.createStroke(object->getAreaPath()));
        const GraphicsRectInfo info = object->getRectInfo(style);
        // These boxes are only obstacles to the labels, so unlike the two lists above they need
        // not line up with the objects.
        if (showsRectInfo(object->type(), info))
            rectangleTexts << info.cornerBox << info.widthBox << info.heightBox;
    }
    return ObjectLabelLayout::separate(labels, rectangleTexts, sceneRect(), style.outputScale, markerAreas(), outlines);
}

QRectF GraphicsScene::placedReadoutBox(const QVector<QRectF>& labels) const
{
    return placedReadoutBox(labels, viewScale());
}

QRectF GraphicsScene::placedReadoutBox(const QVector<QRectF>& labels, double outputScale) const
{
    const double scale = outputScale > 0 ? outputScale : 1.0;
    // The text is measured in output pixels while boxes are in picture pixels. A text of 88 by 14
    // becomes 100 by 20 with its margins, and 50 by 10 at scale 2, so the box keeps its size on
    // screen.
    const QSizeF size((m_measuredReadoutSize.width() + 12) / scale, (m_measuredReadoutSize.height() + 6) / scale);
    return ObjectLabelLayout::readoutBox(m_pointerPosition, size, sceneRect(), labels, scale);
}

void GraphicsScene::drawForeground(QPainter* painter, const QRectF& rect)
{
    if (painter != nullptr && m_pictureSet) {
        const QList<GraphicsItem*> objects = graphicsItems();
        // The scale comes from the painter rather than viewScale(), which knows only the first
        // view, so each view gets labels laid out for its own zoom.
        const LabelStyle style = labelStyle(scenepainting::outputScaleOf(*painter));
        const QVector<QRectF> labels = placedLabelBoxes(style);
        const QString readout = m_readoutShown ? readoutText() : QString();
        // No temperature under the pointer (NaN) shows nothing.
        if (!readout.isEmpty())
            m_overlay.drawReadout(painter, m_pointerCross, m_pointerPosition, readout,
                                  placedReadoutBox(labels, style.outputScale));
        if (m_pictureMarkers)
            m_overlay.drawExtremeMarkers(painter, m_pictureMarkerType, m_maxPosition, m_minPosition);
        // The labels come from a separate walk over the objects, so the index is checked against
        // both lists. Object overlays are drawn after the read-out and lie above it where they
        // meet.
        for (int index = 0; index < objects.size() && index < labels.size(); ++index)
            m_overlay.drawObjectOverlay(painter, objects.at(index), labels.at(index), style);
        // The position (0, 0) counts as no point, so nothing is drawn for it.
        if (m_profilePointShown && m_profilePoint != QPointF(0, 0))
            m_overlay.drawProfilePoint(painter, m_profilePoint);
    }
    QGraphicsScene::drawForeground(painter, rect);
}

void GraphicsScene::paintObjects(QPainter* painter, const LabelStyle& style)
{
    // The pointer read-out and the profile point are left out, so they appear on screen but not in
    // exported pictures.
    if (m_pictureMarkers)
        m_overlay.drawExtremeMarkers(painter, m_pictureMarkerType, m_maxPosition, m_minPosition);
    const QList<GraphicsItem*> objects = graphicsItems();
    const QVector<QRectF> labels = placedLabelBoxes(style);
    for (int index = 0; index < objects.size() && index < labels.size(); ++index) {
        // In a view the items paint their own outlines between background and foreground. An
        // export does not go through the scene's rendering, so the outline is drawn here, beneath
        // the object's markers and label.
        m_overlay.drawObjectOutline(painter, objects.at(index));
        m_overlay.drawObjectOverlay(painter, objects.at(index), labels.at(index), style);
    }
}

QImage GraphicsScene::getImageWithItems()
{
    return getImageWithItems(labelStyle(1.0));
}

QImage GraphicsScene::getImageWithItems(const LabelStyle& style)
{
    if (!m_pictureSet)
        return QImage();
    QImage picture = pictureCopy();
    if (picture.isNull())
        return QImage();
    const double scale = style.outputScale > 0 ? style.outputScale : 1.0;
    // The picture is enlarged before anything is painted on it, so outlines and texts are drawn at
    // the final resolution instead of being blurred by the scaling.
    if (scale != 1.0)
        picture = picture.scaled(qRound(picture.width() * scale), qRound(picture.height() * scale),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture = scenepainting::paintable(picture);
    QPainter painter(&picture);
    const QRectF bounds = sceneRect();
    // Maps scene coordinates to picture pixels: the top left corner is subtracted first, then the
    // scale applied. A 640-pixel picture over a 320-wide scene gives 2. An empty scene rectangle
    // is skipped, as it would mean dividing by zero.
    if (!bounds.isEmpty()) {
        painter.scale(picture.width() / bounds.width(), picture.height() / bounds.height());
        painter.translate(-bounds.topLeft());
    }
    // The scale is read back from the painter because sizes are rounded: 321 pixels at 1.5 become
    // 482, which is a scale of about 1.5016.
    paintObjects(&painter, LabelStyle{style.font, scenepainting::outputScaleOf(painter)});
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
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // in any of the three steps leaves an existing file as it was. The quality -1 selects Qt's
    // default.
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "JPEG", -1) || !file.commit()) {
        qWarning() << "GraphicsScene: could not save the picture with its objects to" << path;
        return false;
    }
    return true;
}

bool GraphicsScene::paintItemsOnJpgFile(const QString& path)
{
    QByteArray original;
    if (path.isEmpty() || !QFileInfo::exists(path) || !InfraredImage::takesRepaintedFront(path) ||
        !readWholePictureFile(path, &original))
        return false;
    uint64_t headerLength = 0;
    // A file whose header cannot be measured is given up before the costlier decoding.
    if (!jpegHeaderLength(reinterpret_cast<const uint8_t*>(original.constData()), uint64_t(original.size()),
                          &headerLength))
        return false;
    QBuffer source(&original);
    QImageReader reader(&source, "JPEG");
    // The size comes from the JPEG header without decoding, so the limit takes effect before
    // memory for the pixels is reserved: 8192 by 8192 at 4 bytes a pixel would already be 256 MiB.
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
        // The file's picture may differ in size from the scene, so the objects are scaled to it,
        // and the label style below takes up the same scale.
        if (!bounds.isEmpty()) {
            painter.scale(picture.width() / bounds.width(), picture.height() / bounds.height());
            painter.translate(-bounds.topLeft());
        }
        paintObjects(&painter, labelStyle(scenepainting::outputScaleOf(painter)));
    }
    QByteArray encoding;
    QBuffer target(&encoding);
    QByteArray spliced;
    // The new encoding supplies the picture and the original its header. Everything is put
    // together in memory, so a failure up to here has not touched the file.
    if (!target.open(QIODevice::WriteOnly) || !picture.save(&target, "JPEG", -1) ||
        !spliceJpegHeader(original, encoding, &spliced))
        return false;
    // The target is replaced only by this call, and any result but Written is reported to the
    // caller as false.
    const calorix::AtomicWriteResult written =
        m_jpegWriter.write(QFile::encodeName(path).toStdString(), spliced.constData(), uint64_t(spliced.size()));
    if (written != calorix::AtomicWriteResult::Written) {
        qWarning() << "GraphicsScene: could not write the painted picture to" << path;
        return false;
    }
    return true;
}
