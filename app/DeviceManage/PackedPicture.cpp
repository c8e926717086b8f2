#include "DeviceManage/PackedPicture.h"

#include <QtEndian>

#include <cstring>

namespace packedpicture {

// One row in BGR order: each pixel but the last is read as one four-byte word (its three bytes and
// the next pixel's first), several times faster than three byte reads; the last pixel's fourth byte
// may lie past the picture, so it is read byte by byte.
void convertBgrRow(const uchar* source, QRgb* target, int width)
{
    int x = 0;
    for (; x + 1 < width; ++x, source += 3) {
        quint32 word = 0;
        std::memcpy(&word, source, sizeof word);
        target[x] = 0xff000000u | (qFromLittleEndian(word) & 0xffffffu);
    }
    target[x] = qRgb(source[2], source[1], source[0]);
}

} // namespace packedpicture

QImage packedToRgb32(const uchar* pixels, int width, int height, qsizetype bytesPerLine, PackedOrder order)
{
    if (pixels == nullptr || width <= 0 || height <= 0)
        return QImage();
    if (order == PackedOrder::Rgb) {
        // Qt's own conversion of this pair of formats is vectorised and runs on the calling thread.
        return QImage(pixels, width, height, bytesPerLine, QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32);
    }
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    for (int y = 0; y < height; ++y)
        packedpicture::convertBgrRow(pixels + qsizetype(y) * bytesPerLine, reinterpret_cast<QRgb*>(picture.scanLine(y)),
                                     width);
    return picture;
}
