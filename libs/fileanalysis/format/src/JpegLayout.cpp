/*
 * Splits the head of a JPEG into its application segments and rebuilds it with others. One helper
 * measures the segment at a position and gives 0 where the series ends; collecting payloads and
 * finding the picture data both step through the file with it, so they agree on where the head
 * stops. Writing goes the other way: a payload is cut into segments, and ready-made segments are
 * put between a new start marker and the picture data. The functions share no state, and a
 * malformed segment just ends the walk.
 */
#include "calorix/fileanalysis/JpegLayout.h"

#include "calorix/common/ByteReader.h"

#include <algorithm>

namespace calorix::fileanalysis {

namespace jpeg_layout {

// The size of the APP segment at `position` (marker included), or 0 when there is none there
// or it is cut short.
uint64_t appSegmentSize(const ByteReader& file, uint64_t position)
{
    ByteReader segment;
    if (!file.spanAt(position, 4, segment))
        return 0;
    const uint16_t marker = segment.u16(Endian::Big);
    const uint16_t length = segment.u16(Endian::Big);
    // The length field counts its own two bytes but not the marker, so 16 means 18 bytes in all
    // and less than 2 is invalid. A non-zero result is therefore at least 4, which keeps the
    // callers' loops moving forward.
    if (marker < JpegMarker::FirstApp || length < 2 || !rangeFits(position, 2u + length, file.size()))
        return 0;
    return 2u + length;
}

} // namespace jpeg_layout

std::vector<SegmentRun> readSegmentRuns(const uint8_t* file, uint64_t size, uint64_t start)
{
    const ByteReader reader(file, size);
    // The runs' lengths first, so that each payload is allocated once and copied once: a frame
    // comes in ten segments or more.
    std::vector<SegmentRun> runs;
    std::vector<uint64_t> lengths;
    uint64_t position = start;
    while (const uint64_t segmentSize = jpeg_layout::appSegmentSize(reader, position)) {
        const uint16_t marker = static_cast<uint16_t>(file[position] << 8 | file[position + 1]);
        // Only neighbours are joined: markers ffe1, ffe1, ffe2, ffe1 give three runs, the last one
        // separate from the first.
        if (runs.empty() || runs.back().marker != marker) {
            runs.push_back({marker, {}});
            lengths.push_back(0);
        }
        lengths.back() += segmentSize - 4;
        position += segmentSize;
    }
    for (size_t run = 0; run < runs.size(); ++run)
        runs[run].payload.reserve(static_cast<size_t>(lengths[run]));
    // Neighbouring runs differ in their marker, so a change of marker is the next run.
    size_t run = 0;
    position = start;
    // Repeats the first walk over the same bytes, so `run` stays within `runs`; without any
    // segment the body is not entered and runs[0] is not touched.
    while (const uint64_t segmentSize = jpeg_layout::appSegmentSize(reader, position)) {
        const uint16_t marker = static_cast<uint16_t>(file[position] << 8 | file[position + 1]);
        if (runs[run].marker != marker)
            ++run;
        runs[run].payload.insert(runs[run].payload.end(), file + position + 4, file + position + segmentSize);
        position += segmentSize;
    }
    return runs;
}

uint64_t pictureDataStart(const uint8_t* file, uint64_t size)
{
    const ByteReader reader(file, size);
    // Skips the two-byte start marker without checking it; callers that need the check use
    // startsWithImageMarker.
    uint64_t position = 2;
    while (const uint64_t segmentSize = jpeg_layout::appSegmentSize(reader, position))
        position += segmentSize;
    // A file shorter than two bytes would otherwise give a start past its end, and `size -
    // pictureStart` in replaceAppSegments would wrap around.
    return std::min(position, size);
}

bool startsWithImageMarker(const uint8_t* file, uint64_t size)
{
    return size >= 2 && file[0] == 0xff && file[1] == 0xd8;
}

bool isCompleteJpeg(const std::vector<uint8_t>& file)
{
    return file.size() >= 5 && startsWithImageMarker(file.data(), file.size()) && file[file.size() - 2] == 0xff &&
           file.back() == 0xd9;
}

// An empty payload appends nothing. Pieces of a long payload follow each other under one marker,
// so readSegmentRuns joins them again.
void appendTypedSegments(std::vector<uint8_t>& out, uint16_t marker, const std::vector<uint8_t>& payload)
{
    for (uint64_t offset = 0; offset < payload.size(); offset += kMaximumSegmentPayload) {
        const uint64_t part = std::min<uint64_t>(kMaximumSegmentPayload, payload.size() - offset);
        // The field is 16 bits wide, so kMaximumSegmentPayload must not exceed 65533.
        const uint64_t lengthField = part + 2;
        out.push_back(static_cast<uint8_t>(marker >> 8));
        out.push_back(static_cast<uint8_t>(marker));
        out.push_back(static_cast<uint8_t>(lengthField >> 8));
        out.push_back(static_cast<uint8_t>(lengthField));
        out.insert(out.end(), payload.begin() + static_cast<std::ptrdiff_t>(offset),
                   payload.begin() + static_cast<std::ptrdiff_t>(offset + part));
    }
}

// `exifSegment` is inserted as it is, so it must already carry its marker and length; when empty,
// the leading segments are simply dropped.
std::vector<uint8_t> replaceAppSegments(const uint8_t* file, uint64_t size, const std::vector<uint8_t>& exifSegment)
{
    const uint64_t pictureStart = pictureDataStart(file, size);
    std::vector<uint8_t> out;
    out.reserve(2 + exifSegment.size() + (size - pictureStart));
    out.push_back(0xff);
    out.push_back(0xd8);
    out.insert(out.end(), exifSegment.begin(), exifSegment.end());
    out.insert(out.end(), file + pictureStart, file + size);
    return out;
}

std::vector<uint8_t> replaceAppSegments(const std::vector<uint8_t>& file, const std::vector<uint8_t>& exifSegment)
{
    return replaceAppSegments(file.data(), file.size(), exifSegment);
}

} // namespace calorix::fileanalysis
