/*
 * Packs the two kinds of dragged picture into MIME data and unpacks them again. Encoding streams
 * the fields with QDataStream, while decoding goes through the parsers of DragPayloadCodec, so a
 * change to a field's order or type must be made on both sides. The parsers deliver QImages, which
 * become pixmaps here.
 */
#include "UI/Common/DragPayloads.h"

#include "UI/Common/DragPayloadCodec.h"
#include "UI/Common/DragStarter.h"

#include <QDataStream>
#include <QDropEvent>
#include <QMimeData>

namespace dragpayloads {

QMimeData* mimeWithPayload(const char* type, const QByteArray& payload)
{
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(type), payload);
    return mime;
}

QPixmap toPixmap(const QImage& image)
{
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace dragpayloads

QMimeData* encodeFileItemDragData(const FileItemDragData& data)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // A QPixmap is streamed as its QImage, which is why the parser reads both pictures as images.
    stream << data.path << data.image << data.originalImage;
    return dragpayloads::mimeWithPayload(kFileItemDragMimeType, payload);
}

QMimeData* encodeNineCellDragData(const NineCellDragData& data)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // The id goes first because parseNineCellDragPayload reads it before anything else.
    stream << data.id << data.path << data.image << data.originalImage << data.contours;
    return dragpayloads::mimeWithPayload(kNineCellDragMimeType, payload);
}

FileItemDragData decodeFileItemDragData(const QMimeData* mime)
{
    FileItemDragData data;
    const QString type = QLatin1String(kFileItemDragMimeType);
    if (!mime || !mime->hasFormat(type))
        return data;
    const FileItemDragImages parsed = parseFileItemDragPayload(mime->data(type));
    data.path = parsed.path;
    data.image = dragpayloads::toPixmap(parsed.image);
    data.originalImage = dragpayloads::toPixmap(parsed.originalImage);
    return data;
}

NineCellDragData decodeNineCellDragData(const QMimeData* mime)
{
    NineCellDragData data;
    const QString type = QLatin1String(kNineCellDragMimeType);
    // A record returned here has id 0, which by itself does not differ from a payload that carries
    // 0.
    if (!mime || !mime->hasFormat(type))
        return data;
    const NineCellDragImages parsed = parseNineCellDragPayload(mime->data(type));
    data.id = parsed.id;
    data.path = parsed.path;
    data.image = dragpayloads::toPixmap(parsed.image);
    data.originalImage = dragpayloads::toPixmap(parsed.originalImage);
    data.contours = parsed.contours;
    return data;
}

// The second test compares the QMimeData object itself, so a copy with equal contents does not
// pass it.
bool isOwnDrag(const QDropEvent* event)
{
    // A drag this program runs through its drag seam is its own even where the platform reports no
    // source (tests deliver such drops themselves).
    return event && (event->source() != nullptr || DragStarter::isRunningWith(event->mimeData()));
}
