#pragma once

// The segment layout of a radiometric JPEG around its EXIF block: the typed APP segments that
// follow it (each payload split into segments of at most 65532 bytes, consecutive segments of one
// marker joined again when read) and the picture data behind them.

#include <cstdint>
#include <vector>

namespace calorix::fileanalysis {

namespace JpegMarker {
enum : uint16_t {
    StartOfImage = 0xffd8,
    EndOfImage = 0xffd9,
    FirstApp = 0xffe0,
    Exif = 0xffe1,
    Parameters = 0xffe2,
    Curve = 0xffe3,
    Y16 = 0xffe4,
    VisibleMarks = 0xffe5,
    Audio = 0xffe6,
    Analysers = 0xffe7,
    Doodles = 0xffe8,
    Custom = 0xffe9,
};
} // namespace JpegMarker

// The most payload a written segment carries; longer payloads go on in further segments of the
// same marker.
constexpr uint64_t kMaximumSegmentPayload = 65532;

// One payload: consecutive segments of one marker, joined.
struct SegmentRun {
    uint16_t marker = 0;
    std::vector<uint8_t> payload;
};

// The runs from `start` on while the marker word is 0xFFE0 or above. A segment whose length is
// below 2 or passes the end of the data ends the walk; the whole segments before it are kept.
std::vector<SegmentRun> readSegmentRuns(const uint8_t* file, uint64_t size, uint64_t start);

// Where the picture data begin: from byte 2 on, past every segment whose marker is 0xFFE0 or above
// (the EXIF and typed segments among them).
uint64_t pictureDataStart(const uint8_t* file, uint64_t size);

bool startsWithImageMarker(const uint8_t* file, uint64_t size);
// Start marker, end marker and at least one byte between: what a save may rewrite.
bool isCompleteJpeg(const std::vector<uint8_t>& file);

// Appends the payload as segments of `marker`: full segments of kMaximumSegmentPayload bytes, then
// the remainder; nothing for an empty payload.
void appendTypedSegments(std::vector<uint8_t>& out, uint16_t marker, const std::vector<uint8_t>& payload);

// The file with every APP segment replaced by `exifSegment`.
std::vector<uint8_t> replaceAppSegments(const std::vector<uint8_t>& file, const std::vector<uint8_t>& exifSegment);
std::vector<uint8_t> replaceAppSegments(const uint8_t* file, uint64_t size, const std::vector<uint8_t>& exifSegment);

} // namespace calorix::fileanalysis
