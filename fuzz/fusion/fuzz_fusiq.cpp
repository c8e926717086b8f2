// Feeds the fusion pictures of any size (empty and negative ones included), point sets with any
// counts and coordinates (non-finite ones included) and any level, with output buffers of exactly
// the promised size, so that every read and write outside them is caught.
#include "Fusiq.h"

#include "calorix/common/ByteReader.h"

#include <cstdint>
#include <vector>

namespace {

int side(uint8_t value)
{
    return static_cast<int>(value % 50) - 1;
}

size_t pictureBytes(int width, int height)
{
    return width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) * 3 : 0;
}

FusionPointSet readPoints(calorix::ByteReader& input, bool isRaw)
{
    FusionPointSet set{};
    set.pointCount = static_cast<int8_t>(input.u8());
    for (FusionPoint& point : set.points) {
        // Mostly pixel positions with fractions; raw doubles reach NaN, infinities and extremes.
        point.x = isRaw ? input.f64() : input.i16() / 8.0;
        point.y = isRaw ? input.f64() : input.i16() / 8.0;
    }
    return set;
}

std::vector<uint8_t> readPicture(calorix::ByteReader& input, size_t bytes)
{
    std::vector<uint8_t> picture(bytes);
    for (uint8_t& byte : picture)
        byte = input.atEnd() ? static_cast<uint8_t>(&byte - picture.data()) : input.u8();
    return picture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    calorix::ByteReader input(data, size);
    const uint8_t flags = input.u8();
    const int infraredWidth = side(input.u8());
    const int infraredHeight = side(input.u8());
    const int visibleWidth = side(input.u8());
    const int visibleHeight = side(input.u8());
    const int level = static_cast<int>(input.u16());
    const FusionPointSet visiblePoints = readPoints(input, flags & 1);
    const FusionPointSet infraredPoints = readPoints(input, flags & 2);
    std::vector<uint8_t> infrared = readPicture(input, pictureBytes(infraredWidth, infraredHeight));
    const std::vector<uint8_t> visible = readPicture(input, pictureBytes(visibleWidth, visibleHeight));

    const uint8_t* visibleData = (flags & 4) ? nullptr : visible.data();
    if (flags & 8) {
        Fusiq(infrared.data(), visibleData, visibleHeight, visibleWidth, infrared.data(), infraredHeight, infraredWidth,
              &visiblePoints, &infraredPoints, level);
    } else {
        std::vector<uint8_t> out(pictureBytes(infraredWidth, infraredHeight));
        Fusiq(out.data(), visibleData, visibleHeight, visibleWidth, infrared.data(), infraredHeight, infraredWidth,
              &visiblePoints, &infraredPoints, level);
    }
    return 0;
}
