#pragma once

// Pictures for the library's tests, made by the library's own writer or byte by byte.

#include "OvFileAnalysis.h"

#include "calorix/testsupport/TempDir.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::fileanalysis::testing {

// Everything saveFileWithExifAndMeasureInfo takes, with values that measure sensibly: a rising
// curve (entry i is -40.0 + i / 10 degrees), a frame of distinct raw values, one item of each
// list.
struct PictureParts {
    FileImageParamInfo image{};
    MeasureParamInfo measure{};
    std::vector<int16_t> curve;
    std::vector<int16_t> y16;
    std::vector<std::vector<uint8_t>> marks;
    std::vector<uint8_t> audio;
    std::vector<std::vector<FilePoint>> analyserPoints;
    std::vector<std::vector<FilePoint>> doodlePoints;
    std::vector<uint8_t> custom;

    std::vector<FileVLMarkInfo> markRecords() const;
    std::vector<FileAnalyserInfo> analyserRecords() const;
    std::vector<FileDoodleInfo> doodleRecords() const;
};

PictureParts pictureParts(const std::string& model, int width = 4, int height = 3);

// A full EXIF record with GPS data.
ExifSaveInfo exampleExif();

// Writes a baseline JPEG (variant 0, no EXIF) to dir/name and makes it radiometric with the parts;
// returns the path. Fails the test when the library refuses.
std::string writePicture(const testsupport::TempDir& dir, const std::string& name, const PictureParts& parts);

// A plain JPEG with the EXIF marker and no typed segments.
std::string writePlainPicture(const testsupport::TempDir& dir, const std::string& name);

// A JPEG built byte by byte: start marker, the given EXIF segment, the given raw segments, then a
// small picture.
std::string jpegWith(const std::string& exifSegment, const std::string& segments = {});
// A minimal EXIF segment: rights holder `marker` (bytes, zero included when wanted), no other tag.
std::string exifSegmentWithMarker(const std::string& marker);
// One typed segment: marker, length field, payload.
std::string segment(uint16_t marker, const std::string& payload);

// The values a getter of the interface answers, read after it has set the count.
std::vector<int16_t> fetched(const int16_t* (*getter)(int*));

std::string bytesOf(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> vectorOf(const std::string& bytes);

} // namespace calorix::fileanalysis::testing
