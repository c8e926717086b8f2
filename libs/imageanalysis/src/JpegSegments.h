#pragma once

// The segment walk that the kind detection, the Exif reader and every JPEG body share: from a
// position, segments whose big-endian marker is 0xFFE0 or above (APPn, JPGn, comments) are
// stepped over by 2 + their big-endian length. A length below 2, or a segment running past the
// end, ends the walk there.

#include <cstdint>
#include <functional>
#include <vector>

namespace calorix::imageanalysis {

constexpr uint16_t kApp1Marker = 0xFFE1;

struct JpegSegment {
    uint16_t marker;
    uint64_t payloadOffset; // after the length field
    uint64_t payloadLength;
};

// Calls visit for each whole segment from `position`; gives the position where the walk stopped
// (the first other marker, a malformed segment or the end).
uint64_t walkAppSegments(const uint8_t* data, uint64_t size, uint64_t position,
                         const std::function<void(const JpegSegment&)>& visit);

// The JPEG body of a file: from the first marker after the start marker that is not stepped over
// by the walk, to the end. Empty when the file has fewer than 2 bytes.
std::vector<uint8_t> jpegBody(const std::vector<uint8_t>& file);

// The Exif header test: an APP1 segment right after the start marker whose payload begins with
// "Exif", two zero bytes and a big-endian TIFF header whose first directory is at offset 8.
bool hasMarkedExifHeader(const uint8_t* data, uint64_t size);
// The number of marker changes among the segments after the first APP1 segment, the marker
// before the first counting as 0xFFE1.
int countMarkerChanges(const uint8_t* data, uint64_t size);

// The still kind of a whole file: 1 Exif, 2 grid, 3 protobuf, 4 electric, 0 none.
int32_t detectKind(const uint8_t* data, uint64_t size);

extern const uint8_t kGridMagic[16];
extern const uint8_t kProtobufMagic[16];

} // namespace calorix::imageanalysis
