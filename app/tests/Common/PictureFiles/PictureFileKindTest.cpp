/*
 * Checks how a picture file's kind is told from its bytes. The first test writes small files that
 * combine an EXIF head, filler and a 16-byte trailer, then compares the kind reported for each;
 * files that can't be judged must return false and leave the output untouched. The second changes
 * single bytes of the EXIF head to show which ones the header check reads.
 */
#include "Common/PictureFiles/PictureFileKind.h"

#include "AppTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The size is passed explicitly, so zero bytes in the magic are kept and do not end the array.
QByteArray bytesOf(const uchar* data, int size)
{
    return QByteArray(reinterpret_cast<const char*>(data), size);
}

// The first 20 bytes of a JPEG whose APP1 segment holds a big-endian EXIF header; bytes 4 and 5
// (the segment length) are given.
QByteArray exifHead(char lengthHigh, char lengthLow, const char* byteOrder = "MM")
{
    QByteArray head("\xFF\xD8\xFF\xE1", 4);
    head += lengthHigh;
    head += lengthLow;
    // The explicit length keeps the two zero bytes after "Exif". Together with the marker, length,
    // byte order and TIFF fields this makes exactly 20 bytes.
    head += QByteArray("Exif\0\0", 6);
    head += byteOrder;
    // Both forms hold the TIFF number 42 and the offset 8, written in the byte order named just
    // before.
    head += byteOrder[0] == 'M' ? QByteArray("\x00\x2A\x00\x00\x00\x08", 6) : QByteArray("\x2A\x00\x08\x00\x00\x00", 6);
    return head;
}

TEST(PictureFileKind, RecognisedByTrailerAndHeader)
{
    // The trailer decides first: a grid trailer after a big-endian EXIF head gives the radiometric
    // JPEG grid kind, but with a little-endian head or another segment marker just the grid kind.
    // A file needs at least 16 bytes to be judged, and its name plays no part.
    const QByteArray grid = bytesOf(kGridFileMagic, 16);
    const QByteArray protobuf = bytesOf(kProtobufFileMagic, 16);
    const QByteArray jpegBody(100, '\x55');
    const struct {
        const char* name;
        QByteArray bytes;
        bool recognised;
        int kind;
    } cases[] = {
        {"fifteen.jpg", grid.left(15), false, 0},
        {"empty.jpg", QByteArray(), false, 0},
        {"grid16.jpg", grid, true, PictureFileKindGrid},
        {"jpeg_grid.jpg", exifHead('\x01', '\x02') + jpegBody + grid, true, PictureFileKindRadiometricJpegGrid},
        {"jpeg_grid_other_length.jpg", exifHead('\x7F', '\x00') + jpegBody + grid, true,
         PictureFileKindRadiometricJpegGrid},
        {"little_endian_grid.jpg", exifHead('\x01', '\x02', "II") + jpegBody + grid, true, PictureFileKindGrid},
        {"grid_no_app1.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4) + exifHead('\x01', '\x02').mid(4) + grid, true,
         PictureFileKindGrid},
        {"protobuf.jpg", exifHead('\x01', '\x02') + jpegBody + protobuf, true, PictureFileKindProtobuf},
        {"protobuf16", protobuf, true, PictureFileKindProtobuf},
        // "Brenquil" in 8-bit text is no magic.
        {"narrow.jpg", jpegBody + QByteArray("BrenquilBrenquil"), true, PictureFileKindRadiometricJpeg},
        {"plain.jpg", exifHead('\x01', '\x02') + jpegBody, true, PictureFileKindRadiometricJpeg},
        {"plain.png", jpegBody, true, PictureFileKindRadiometricJpeg},
        {"no_extension", jpegBody, true, PictureFileKindRadiometricJpeg},
        {"grid.grid", jpegBody + grid.left(15) + 'x', true, PictureFileKindRadiometricJpeg},
    };
    calorix::testsupport::TempDir folder;
    for (const auto& c : cases) {
        const QString path = QString::fromStdString(folder.filePath(c.name));
        calorix::apptest::writeFile(path, c.bytes);
        // -7 is none of the expected kinds, so a call that returns true without setting the kind
        // is noticed.
        int kind = -7;
        EXPECT_EQ(detectPictureFileKind(path, &kind), c.recognised) << c.name;
        if (c.recognised) {
            EXPECT_EQ(kind, c.kind) << c.name;
        }
    }
    // One variable serves all three failing calls, and the final check shows that none of them
    // wrote to it.
    int kind = -7;
    EXPECT_FALSE(detectPictureFileKind(QString::fromStdString(folder.filePath("missing.jpg")), &kind));
    EXPECT_FALSE(detectPictureFileKind(QString(), &kind));
    EXPECT_FALSE(detectPictureFileKind(QString::fromStdString(folder.path()), &kind)) << "a folder";
    EXPECT_EQ(kind, -7);
}

TEST(PictureFileKind, ExifHeaderNeedsTwentyBytes)
{
    const QByteArray head = exifHead('\x00', '\x10');
    ASSERT_EQ(head.size(), 20);
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    EXPECT_TRUE(isExifHeader(bytes, 20));
    EXPECT_FALSE(isExifHeader(bytes, 19));
    EXPECT_FALSE(isExifHeader(nullptr, 20));
    // Flipping one bit in the marker, the "Exif" text and its padding, the byte order, the 42 or
    // the offset must each spoil the match.
    for (int byte : {2, 3, 6, 11, 12, 15, 19}) {
        QByteArray changed = head;
        changed[byte] = char(changed[byte] ^ 0x01);
        EXPECT_FALSE(isExifHeader(reinterpret_cast<const uchar*>(changed.constData()), 20)) << byte;
    }
    // The first two bytes and the segment length may hold anything, so a head is accepted whatever
    // the size of its EXIF segment.
    for (int byte : {0, 1, 4, 5}) {
        QByteArray changed = head;
        changed[byte] = char(changed[byte] ^ 0x5A);
        EXPECT_TRUE(isExifHeader(reinterpret_cast<const uchar*>(changed.constData()), 20)) << byte;
    }
}

} // namespace
