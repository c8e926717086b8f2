#include "DeviceManage/PackedPicture.h"

#include <QtEndian>

#include <cstring>

namespace packedpicture {

// One row. Each pixel but the last is read as one four-byte word (its three bytes and the next
// pixel's first), which is several times faster than three byte reads; the last pixel's fourth
// byte may lie past the picture, so it is read byte by byte.
template <PackedOrder Order> void convertRow(const uchar* source, QRgb* target, int width)
{
    int x = 0;
    for (; x + 1 < width; ++x, source += 3) {
        quint32 word = 0;
        std::memcpy(&word, source, sizeof word);
        word = qFromLittleEndian(word);
        // Bytes 0, 1, 2 of the word are the pixel's; RGB32 wants red in bits 16-23, blue in 0-7.
        if (Order == PackedOrder::Rgb)
            target[x] = 0xff000000u | ((word & 0xffu) << 16) | (word & 0xff00u) | ((word >> 16) & 0xffu);
        else
            target[x] = 0xff000000u | (word & 0xffffffu);
    }
    const int red = Order == PackedOrder::Rgb ? 0 : 2;
    target[x] = qRgb(source[red], source[1], source[2 - red]);
}

} // namespace packedpicture

QImage packedToRgb32(const uchar* pixels, int width, int height, qsizetype bytesPerLine, PackedOrder order)
{
    if (pixels == nullptr || width <= 0 || height <= 0)
        return QImage();
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    for (int y = 0; y < height; ++y) {
        const uchar* source = pixels + qsizetype(y) * bytesPerLine;
        auto* target = reinterpret_cast<QRgb*>(picture.scanLine(y));
        if (order == PackedOrder::Rgb)
            packedpicture::convertRow<PackedOrder::Rgb>(source, target, width);
        else
            packedpicture::convertRow<PackedOrder::Bgr>(source, target, width);
    }
    return picture;
}
