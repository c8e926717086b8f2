/*
 * Walks the leading marker segments of a JPEG file and, from them and the last 16 bytes, tells
 * which still kind it is. walkAppSegments does the stepping for jpegBody and countMarkerChanges.
 * detectKind combines the marker changes with the Exif header test and the two tail signatures.
 */
#include "JpegSegments.h"

#include "calorix/common/ByteReader.h"
#include "calorix/fileanalysis/ExifBlock.h"

#include <cstring>

namespace calorix::imageanalysis {

const uint8_t kGridMagic[16] = {0x37, 0x66, 0x07, 0x1A, 0x12, 0x3A, 0x4C, 0x9F,
                                0xA9, 0x5D, 0x21, 0xD2, 0xDA, 0x7D, 0x26, 0xBC};
// "Brenquil" as UTF-16LE, spelled out: wchar_t is four bytes here.
const uint8_t kProtobufMagic[16] = {'B', 0, 'r', 0, 'e', 0, 'n', 0, 'q', 0, 'u', 0, 'i', 0, 'l', 0};

uint64_t walkAppSegments(const uint8_t* data, uint64_t size, uint64_t position,
                         const std::function<void(const JpegSegment&)>& visit)
{
    ByteReader reader(data, size);
    while (reader.seek(position) && reader.canRead(4)) {
        const uint16_t marker = reader.u16(Endian::Big);
        if (marker < 0xFFE0)
            break;
        const uint16_t length = reader.u16(Endian::Big);
        // The length includes its own two bytes, so 0 or 1 would wrap in the subtraction. A length
        // of 16 means 14 payload bytes and moves the position by 18.
        if (length < 2 || !rangeFits(position + 4, length - 2u, size))
            break;
        if (visit)
            visit({marker, position + 4, static_cast<uint64_t>(length - 2u)});
        position += 2u + length;
    }
    return position < size ? position : size;
}

std::vector<uint8_t> jpegBody(const std::vector<uint8_t>& file)
{
    if (file.size() < 2)
        return {};
    const uint64_t start = walkAppSegments(file.data(), file.size(), 2, nullptr);
    return std::vector<uint8_t>(file.begin() + static_cast<std::ptrdiff_t>(start), file.end());
}

bool hasMarkedExifHeader(const uint8_t* data, uint64_t size)
{
    const auto& header = fileanalysis::kExifHeader;
    return size >= 20 && data[2] == 0xFF && data[3] == 0xE1 && std::memcmp(data + 6, header, sizeof header) == 0;
}

int countMarkerChanges(const uint8_t* data, uint64_t size)
{
    if (size < 6)
        return 0;
    // Skips the start marker, the first segment's marker and its length: a length of 16 starts the
    // walk at 20.
    const uint64_t start = 4u + ((static_cast<uint64_t>(data[4]) << 8) | data[5]);
    uint16_t previous = kApp1Marker;
    int changes = 0;
    walkAppSegments(data, size, start, [&](const JpegSegment& segment) {
        changes += segment.marker != previous;
        previous = segment.marker;
    });
    return changes;
}

int32_t detectKind(const uint8_t* data, uint64_t size)
{
    if (size < 16)
        return 0;
    const uint8_t* tail = data + size - 16;
    const bool exif = hasMarkedExifHeader(data, size) && countMarkerChanges(data, size) > 0;
    // The grid signature alone gives 2; with the marked Exif header and at least one marker change
    // it gives 4. The protobuf tail is decided without the Exif test.
    if (std::memcmp(tail, kGridMagic, 16) == 0)
        return exif ? 4 : 2;
    if (std::memcmp(tail, kProtobufMagic, 16) == 0)
        return 3;
    return exif ? 1 : 0;
}

} // namespace calorix::imageanalysis
