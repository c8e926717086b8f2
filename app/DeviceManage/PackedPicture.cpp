#include "DeviceManage/PackedPicture.h"

QImage packedToRgb32(const uchar* pixels, int width, int height, qsizetype bytesPerLine, PackedOrder order)
{
    if (pixels == nullptr || width <= 0 || height <= 0)
        return QImage();
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    const int red = order == PackedOrder::Rgb ? 0 : 2;
    const int blue = 2 - red;
    for (int y = 0; y < height; ++y) {
        const uchar* source = pixels + qsizetype(y) * bytesPerLine;
        auto* target = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x, source += 3)
            target[x] = qRgb(source[red], source[1], source[blue]);
    }
    return picture;
}
