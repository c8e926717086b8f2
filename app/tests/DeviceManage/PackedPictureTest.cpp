#include "DeviceManage/PackedPicture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every pixel against the byte order, for widths around the word reads (the last pixel of a row is
// read apart), with and without padding between rows. The buffer ends with the last pixel, so an
// address sanitizer sees any read past it.
TEST(PackedPicture, EveryPixelTakesItsThreeBytesInTheirOrder)
{
    for (const PackedOrder order : {PackedOrder::Rgb, PackedOrder::Bgr}) {
        for (const int width : {1, 2, 3, 4, 5, 8, 17}) {
            for (const int padding : {0, 5}) {
                const int height = 3;
                const qsizetype bytesPerLine = qsizetype(width) * 3 + padding;
                std::vector<uchar> pixels(size_t(bytesPerLine) * (height - 1) + size_t(width) * 3);
                for (size_t index = 0; index < pixels.size(); ++index)
                    pixels[index] = uchar(index * 37 + 11);
                const QImage picture = packedToRgb32(pixels.data(), width, height, bytesPerLine, order);
                ASSERT_EQ(picture.format(), QImage::Format_RGB32);
                ASSERT_EQ(picture.size(), QSize(width, height));
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        const uchar* pixel = pixels.data() + y * bytesPerLine + x * 3;
                        const QRgb expected = order == PackedOrder::Rgb ? qRgb(pixel[0], pixel[1], pixel[2])
                                                                        : qRgb(pixel[2], pixel[1], pixel[0]);
                        ASSERT_EQ(picture.pixel(x, y), expected) << "order " << int(order) << " width " << width
                                                                 << " padding " << padding << " at " << x << "," << y;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(packedToRgb32(nullptr, 2, 2, 6, PackedOrder::Rgb).isNull());
    const uchar one[3] = {1, 2, 3};
    EXPECT_TRUE(packedToRgb32(one, 0, 1, 3, PackedOrder::Rgb).isNull());
}

} // namespace
