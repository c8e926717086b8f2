/*
 * Checks how dragged pictures are packed into mime data and read back, both through the encode and
 * decode functions and through the parsers fed with hand-built bytes. Round trips show that paths,
 * ids, pictures and contours survive; one pinned hex string fixes the byte layout. Damaged
 * payloads must keep the fields read before the damage and leave the rest empty. The last tests
 * cover the picture size limit and the question whether a drop began in this program.
 */
#include "UI/Common/DragPayloads.h"
#include "UI/Common/DragPayloadCodec.h"

#include <QBuffer>
#include <QDataStream>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each pixel its own colour, so a swapped or shifted pixel shows up in a comparison. The
// colours stay distinct only up to width 7 and height 5, where 6 * 40 and 4 * 60 both give 240;
// beyond that a channel passes 255. Full opacity keeps colours exact through pixmap conversions.
QImage testImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 40, y * 60, 200, 255));
    }
    return image;
}

// Relies on QDataStream's default big-endian order: 9 becomes the bytes 00 00 00 09.
QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

TEST(DragPayloads, FileItemRoundTrip)
{
    std::unique_ptr<QMimeData> empty(encodeFileItemDragData({QStringLiteral("/pictures/IRI_1.jpg"), {}, {}}));
    ASSERT_TRUE(empty->hasFormat(QLatin1String(kFileItemDragMimeType)));
    const FileItemDragData decodedEmpty = decodeFileItemDragData(empty.get());
    EXPECT_EQ(decodedEmpty.path, QStringLiteral("/pictures/IRI_1.jpg"));
    EXPECT_TRUE(decodedEmpty.image.isNull());
    EXPECT_TRUE(decodedEmpty.originalImage.isNull());

    const QImage thumbnail = testImage(3, 2);
    std::unique_ptr<QMimeData> full(
        encodeFileItemDragData({QStringLiteral("/p/ü.jpg"), QPixmap::fromImage(thumbnail), QPixmap()}));
    const FileItemDragData decoded = decodeFileItemDragData(full.get());
    EXPECT_EQ(decoded.path, QStringLiteral("/p/ü.jpg"));
    // A pixmap may hand back another pixel format, and QImage's comparison takes the format into
    // account, so both sides are brought to ARGB32 first.
    EXPECT_EQ(decoded.image.toImage().convertToFormat(QImage::Format_ARGB32), thumbnail);
    EXPECT_TRUE(decoded.originalImage.isNull());
}

TEST(DragPayloads, NineCellRoundTripAndLayout)
{
    NineCellDragData data;
    data.id = -4;
    data.path = QStringLiteral("/p/IRI_2.jpg");
    data.originalImage = QPixmap::fromImage(testImage(2, 2));
    // The empty second contour must come back as an entry of its own, not be dropped: the decoded
    // size is 2.
    data.contours = {QVector<QPoint>{{1, 2}, {3, 4}, {-5, 6}}, QVector<QPoint>()};
    std::unique_ptr<QMimeData> mime(encodeNineCellDragData(data));
    const NineCellDragData decoded = decodeNineCellDragData(mime.get());
    EXPECT_EQ(decoded.id, -4);
    EXPECT_EQ(decoded.path, data.path);
    EXPECT_TRUE(decoded.image.isNull());
    EXPECT_EQ(decoded.originalImage.toImage().convertToFormat(QImage::Format_ARGB32), testImage(2, 2));
    ASSERT_EQ(decoded.contours.size(), 2);
    EXPECT_EQ(decoded.contours.at(0), data.contours.at(0));
    EXPECT_TRUE(decoded.contours.at(1).isEmpty());

    NineCellDragData noContours;
    noContours.id = 3;
    std::unique_ptr<QMimeData> plain(encodeNineCellDragData(noContours));
    EXPECT_TRUE(decodeNineCellDragData(plain.get()).contours.isEmpty());

    // The stream layout other builds of the program read: big-endian fields back to back.
    NineCellDragData small;
    small.id = 5;
    small.path = QStringLiteral("ab");
    small.contours = {QVector<QPoint>{{1, 2}}};
    std::unique_ptr<QMimeData> pinned(encodeNineCellDragData(small));
    // Field by field: id 5, a text length of 4 bytes, "ab" in UTF-16, two zero markers for the
    // absent pictures, one contour, one point, then x 1 and y 2.
    EXPECT_EQ(pinned->data(QLatin1String(kNineCellDragMimeType)).toHex(), QByteArray("00000005"
                                                                                     "00000004"
                                                                                     "00610062"
                                                                                     "00000000"
                                                                                     "00000000"
                                                                                     "00000001"
                                                                                     "00000001"
                                                                                     "00000001"
                                                                                     "00000002"));
}

TEST(DragPayloads, WrongFormatOrDamagedPayloadLeavesFieldsEmpty)
{
    std::unique_ptr<QMimeData> fileItem(encodeFileItemDragData({QStringLiteral("/p/a.jpg"), {}, {}}));
    const NineCellDragData other = decodeNineCellDragData(fileItem.get());
    EXPECT_EQ(other.id, 0);
    EXPECT_TRUE(other.path.isEmpty());
    EXPECT_TRUE(other.contours.isEmpty());
    EXPECT_TRUE(decodeFileItemDragData(nullptr).path.isEmpty());

    // A valid start of 18 bytes: id 9, length 2, "x" in UTF-16 and two markers for no picture. The
    // text needs its explicit length because it begins with a zero byte.
    const QByteArray header = bigEndian32(9) + bigEndian32(2) + QByteArray("\0x", 2) + bigEndian32(0) + bigEndian32(0);
    // Contours are taken whole or not at all: in the cut-short case the first, empty contour was
    // readable, yet none is expected. At 8 bytes a point, 0x20000000 points make 2^32 bytes, a
    // product that is 0 in 32-bit arithmetic, so a narrow size check would let it pass.
    const struct {
        const char* name;
        QByteArray payload;
        qint32 id;
        QString path;
        int contourCount;
    } cases[] = {
        {"contour count beyond the bytes", header + bigEndian32(0x7FFFFFFF), 9, QStringLiteral("x"), 0},
        {"point count beyond the bytes", header + bigEndian32(1) + bigEndian32(0x20000000), 9, QStringLiteral("x"), 0},
        {"second contour cut short", header + bigEndian32(2) + bigEndian32(0) + bigEndian32(1) + bigEndian32(1), 9,
         QStringLiteral("x"), 0},
        {"string length beyond the bytes", bigEndian32(9) + bigEndian32(0x7FFFFFF0) + QByteArray(8, 'a'), 9, QString(),
         0},
        {"odd string length", bigEndian32(9) + bigEndian32(3) + QByteArray(8, 'a'), 9, QString(), 0},
        {"id cut short", QByteArray("\0\0", 2), 0, QString(), 0},
        {"image marker but no PNG", header.left(14) + bigEndian32(1) + QByteArray("GIF89a"), 9, QStringLiteral("x"), 0},
        {"whole", header + bigEndian32(1) + bigEndian32(0), 9, QStringLiteral("x"), 1},
    };
    for (const auto& c : cases) {
        const NineCellDragImages parsed = parseNineCellDragPayload(c.payload);
        EXPECT_EQ(parsed.id, c.id) << c.name;
        EXPECT_EQ(parsed.path, c.path) << c.name;
        EXPECT_EQ(parsed.contours.size(), c.contourCount) << c.name;
    }
}

TEST(DragPayloads, PicturesBeyondTheSizeLimitAreNotDecoded)
{
    QByteArray oversizePng;
    {
        QBuffer buffer(&oversizePng);
        buffer.open(QIODevice::WriteOnly);
        // One pixel past the limit in width but a single row high, so the picture breaks the rule
        // without costing memory.
        QImage(kMaxDragImageSide + 1, 1, QImage::Format_Mono).save(&buffer, "PNG");
    }
    QByteArray smallPng;
    {
        QBuffer buffer(&smallPng);
        buffer.open(QIODevice::WriteOnly);
        testImage(2, 1).save(&buffer, "PNG");
    }
    // No length stands between the two pictures, so the parser has to find the end of the
    // oversized PNG without decoding it; otherwise the marker and the small picture behind it
    // would be lost.
    const QByteArray payload =
        bigEndian32(4) + QByteArray("\0a\0b", 4) + bigEndian32(1) + oversizePng + bigEndian32(1) + smallPng;
    const FileItemDragImages parsed = parseFileItemDragPayload(payload);
    EXPECT_EQ(parsed.path, QStringLiteral("ab"));
    EXPECT_TRUE(parsed.image.isNull()) << "too large to decode";
    EXPECT_EQ(parsed.originalImage.convertToFormat(QImage::Format_ARGB32), testImage(2, 1)) << "read on after it";
}

TEST(DragPayloads, DropsFromElsewhereAreNotOwnDrags)
{
    QMimeData mime;
    // The mime type is the program's own, so the format alone must not be enough to count as an
    // own drag.
    mime.setData(QLatin1String(kFileItemDragMimeType), QByteArray());
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(isOwnDrag(&drop)) << "no widget of this program started it";
    EXPECT_FALSE(isOwnDrag(nullptr));
}

} // namespace
