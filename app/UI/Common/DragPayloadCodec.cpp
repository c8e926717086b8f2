/*
 * Turns dropped bytes into paths, pictures and contours. Each parser sets one ByteReader on the
 * payload and passes it to the field readers in the order the fields were written; a reader that
 * succeeds leaves the position just after its field, and one that returns false stops the chain.
 * The record keeps what was read until then.
 */
#include "UI/Common/DragPayloadCodec.h"

#include "calorix/common/ByteReader.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

using calorix::ByteReader;
using calorix::Endian;

namespace dragpayloadcodec {

constexpr quint32 kNullStringLength = 0xFFFFFFFFu;
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool readString(ByteReader& reader, QString& text)
{
    uint32_t byteLength = 0;
    if (!reader.readU32(byteLength, Endian::Big))
        return false;
    if (byteLength == kNullStringLength) {
        text = QString();
        return true;
    }
    // An odd length is corrupt data, as Qt's own reader sees it.
    if (byteLength % 2 != 0 || !reader.canRead(byteLength))
        return false;
    // The length counts bytes, so 6 bytes make 3 units. The check above bounds this allocation by
    // the payload's size, and the loop overwrites the uninitialised units.
    QString result(int(byteLength / 2), Qt::Uninitialized);
    for (QChar& unit : result)
        unit = QChar(reader.u16(Endian::Big));
    text = result;
    return reader.ok();
}

// The length of the PNG file at the reader's position: its signature and chunks through IEND.
bool measurePng(const ByteReader& reader, uint64_t& length)
{
    // Measuring runs on a reader of its own: the caller's position stays at the signature, where
    // readImage then takes its bytes, and png.position() counts from the start of the picture.
    ByteReader png;
    if (!reader.spanAt(reader.position(), reader.remaining(), png))
        return false;
    uint8_t signature[sizeof kPngSignature];
    if (!png.readBytes(signature, sizeof signature) || memcmp(signature, kPngSignature, sizeof signature) != 0)
        return false;
    for (;;) {
        const uint32_t dataLength = png.u32(Endian::Big);
        uint8_t type[4] = {};
        png.readBytes(type, sizeof type);
        // Chunk data and its CRC.
        if (!png.skip(uint64_t(dataLength) + 4))
            return false;
        if (memcmp(type, "IEND", 4) == 0) {
            length = png.position();
            return true;
        }
    }
}

QImage decodePng(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader decoder(&buffer, "png");
    decoder.setAutoTransform(false);
    // The size comes from the picture's header, so an oversized picture is turned away before its
    // pixels are decoded.
    const QSize size = decoder.size();
    if (!size.isValid() || size.width() > kMaxDragImageSide || size.height() > kMaxDragImageSide)
        return QImage();
    return decoder.read();
}

bool readImage(ByteReader& reader, QImage& image)
{
    int32_t marker = 0;
    if (!reader.readI32(marker, Endian::Big))
        return false;
    // Any marker other than 0 means that a PNG follows.
    if (marker == 0) {
        image = QImage();
        return true;
    }
    uint64_t length = 0;
    if (!measurePng(reader, length))
        return false;
    // The decoder gets just the measured bytes, and the reader moves on by that length, so the
    // next field is found even when decoding gives no picture.
    const QByteArray png(reinterpret_cast<const char*>(reader.current()), int(length));
    reader.skip(length);
    image = decodePng(png);
    return true;
}

bool readContours(ByteReader& reader, QList<QVector<QPoint>>& contours)
{
    contours.clear();
    uint32_t contourCount = 0;
    // Each contour takes at least its own 4-byte count.
    if (!reader.readU32(contourCount, Endian::Big) || !reader.canRead(uint64_t(contourCount) * 4))
        return false;
    QList<QVector<QPoint>> result;
    result.reserve(int(contourCount));
    for (uint32_t contour = 0; contour < contourCount; ++contour) {
        uint32_t pointCount = 0;
        // A point takes two 4-byte integers. The product needs 64 bits: 0x20000000 points times 8
        // would be 0 in 32 bits and pass the check.
        if (!reader.readU32(pointCount, Endian::Big) || !reader.canRead(uint64_t(pointCount) * 8))
            return false;
        QVector<QPoint> points;
        points.reserve(int(pointCount));
        for (uint32_t point = 0; point < pointCount; ++point) {
            const int32_t x = reader.i32(Endian::Big);
            const int32_t y = reader.i32(Endian::Big);
            points.append(QPoint(x, y));
        }
        result.append(points);
    }
    // Assigned only after the last contour, so a failure part-way leaves the list as cleared at
    // the start.
    contours = result;
    return reader.ok();
}

} // namespace dragpayloadcodec

FileItemDragImages parseFileItemDragPayload(const QByteArray& payload)
{
    FileItemDragImages record;
    ByteReader reader(payload.constData(), uint64_t(payload.size()));
    if (dragpayloadcodec::readString(reader, record.path) && dragpayloadcodec::readImage(reader, record.image))
        dragpayloadcodec::readImage(reader, record.originalImage);
    return record;
}

NineCellDragImages parseNineCellDragPayload(const QByteArray& payload)
{
    NineCellDragImages record;
    ByteReader reader(payload.constData(), uint64_t(payload.size()));
    int32_t id = 0;
    if (!reader.readI32(id, Endian::Big))
        return record;
    record.id = id;
    // The && chain stops at the first field that fails, since the position of the later ones is
    // then unknown.
    if (dragpayloadcodec::readString(reader, record.path) && dragpayloadcodec::readImage(reader, record.image) &&
        dragpayloadcodec::readImage(reader, record.originalImage))
        dragpayloadcodec::readContours(reader, record.contours);
    return record;
}
