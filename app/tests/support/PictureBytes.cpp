/*
 * Builds picture files in memory, either encoded whole by Qt or laid out by hand. The JPEG path
 * splices an EXIF segment into Qt's own output; the PNG path writes bare chunks with their lengths
 * and checksums. Byte literals get an explicit length because they contain zero bytes.
 */
#include "PictureBytes.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <gtest/gtest.h>

namespace calorix::apptest {

namespace {

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        // The subtraction gives all ones when the low bit is set and 0 otherwise, so the
        // polynomial is applied only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    uchar length[4];
    uchar crc[4];
    qToBigEndian(quint32(data.size()), length);
    // The checksum covers the type and the data, but not the length.
    qToBigEndian(crc32(type + data), crc);
    return QByteArray(reinterpret_cast<const char*>(length), 4) + type + data +
           QByteArray(reinterpret_cast<const char*>(crc), 4);
}

} // namespace

QByteArray encodePicture(const QImage& picture, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    EXPECT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
    return buffer.data();
}

QByteArray jpegWithOrientation(const QImage& picture, int orientation)
{
    QByteArray exif("Exif\0\0MM\0\x2A\0\0\0\x08", 14);
    // One directory entry: tag 0x0112 (orientation), SHORT, count 1, the value, then no next IFD.
    exif += QByteArray("\0\x01\x01\x12\0\x03\0\0\0\x01\0", 11) + char(orientation) + QByteArray(2, '\0');
    exif += QByteArray(4, '\0');
    QByteArray segment("\xFF\xE1", 2);
    // The segment length counts its own two bytes but not the marker: 32 bytes of EXIF give 34,
    // stored as 0x00 0x22.
    segment += char((exif.size() + 2) >> 8);
    segment += char((exif.size() + 2) & 0xFF);
    const QByteArray jpeg = encodePicture(picture, "jpeg");
    // The segment goes straight after the two-byte start-of-image marker.
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

QByteArray pngHeader(quint32 width, quint32 height)
{
    uchar size[8];
    qToBigEndian(width, size);
    qToBigEndian(height, size + 4);
    // 8 bits a channel, colour type 2 (RGB), and no interlacing.
    const QByteArray header = QByteArray(reinterpret_cast<const char*>(size), 8) + QByteArray("\x08\x02\0\0\0", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", QByteArray());
}

} // namespace calorix::apptest
