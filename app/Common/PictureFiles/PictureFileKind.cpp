/*
 * Recognises a picture file by comparing its last 16 bytes with two magics, and loads whole files
 * into memory. The head is read only after the grid magic has matched, where isExifHeader
 * separates the two kinds that share it. Each call opens its own file, which closes on return.
 */
#include "Common/PictureFiles/PictureFileKind.h"

#include <QFile>

#include <climits>
#include <cstring>

const uchar kProtobufFileMagic[16] = {'B', 0, 'r', 0, 'e', 0, 'n', 0, 'q', 0, 'u', 0, 'i', 0, 'l', 0};
const uchar kGridFileMagic[16] = {0x37, 0x66, 0x07, 0x1A, 0x12, 0x3A, 0x4C, 0x9F,
                                  0xA9, 0x5D, 0x21, 0xD2, 0xDA, 0x7D, 0x26, 0xBC};

namespace picturefilekind {

constexpr int kExifHeaderSize = 20;
constexpr int kTrailerSize = 16;

} // namespace picturefilekind

bool isExifHeader(const uchar* head, qint64 size)
{
    static const uchar kExifTail[14] = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08};
    // The size test must come first, since the comparison reads bytes 6 to 19.
    return head && size >= picturefilekind::kExifHeaderSize && head[2] == 0xFF && head[3] == 0xE1 &&
           std::memcmp(head + 6, kExifTail, sizeof kExifTail) == 0;
}

bool detectPictureFileKind(const QString& path, int* kind)
{
    using picturefilekind::kExifHeaderSize;
    using picturefilekind::kTrailerSize;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size < kTrailerSize || !file.seek(size - kTrailerSize))
        return false;
    uchar trailer[kTrailerSize];
    if (file.read(reinterpret_cast<char*>(trailer), kTrailerSize) != kTrailerSize)
        return false;
    if (std::memcmp(trailer, kProtobufFileMagic, kTrailerSize) == 0) {
        *kind = PictureFileKindProtobuf;
        return true;
    }
    if (std::memcmp(trailer, kGridFileMagic, kTrailerSize) == 0) {
        uchar head[kExifHeaderSize];
        // A failed seek counts as a failed read. A file of 16 to 19 bytes gives a short head,
        // which isExifHeader rejects, so it is a plain grid file.
        const qint64 headSize = file.seek(0) ? file.read(reinterpret_cast<char*>(head), kExifHeaderSize) : -1;
        if (headSize < 0)
            return false;
        *kind = isExifHeader(head, headSize) ? PictureFileKindRadiometricJpegGrid : PictureFileKindGrid;
        return true;
    }
    *kind = PictureFileKindRadiometricJpeg;
    return true;
}

bool readWholePictureFile(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() >= INT_MAX)
        return false;
    *bytes = file.readAll();
    // readAll returns whatever it got before a failure, so only the error state shows that the
    // bytes are complete.
    return file.error() == QFileDevice::NoError;
}
