#pragma once

// The EXIF segment of a radiometric picture: a big-endian TIFF structure ("MM", first directory at
// offset 8) whose directory 0 carries the rights holder "****" or "OVIR" that marks the format,
// and an optional GPS directory. Reading keeps the entries the library knows; writing builds the
// segment from an ExifSaveInfo.

#include "OvFileAnalysis.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace calorix::fileanalysis {

// The entry tags the library reads and writes: GPS directory tags 0..6, then directory 0's.
namespace TiffTag {
enum : uint16_t {
    GpsVersion = 0,
    LatitudeRef = 1,
    Latitude = 2,
    LongitudeRef = 3,
    Longitude = 4,
    AltitudeRef = 5,
    Altitude = 6,
    Description = 270,
    Make = 271,
    Model = 272,
    Orientation = 274,
    XResolution = 282,
    YResolution = 283,
    ResolutionUnit = 296,
    Software = 305,
    DateTime = 306,
    RightsHolder = 33432,
    GpsPointer = 34853,
};
} // namespace TiffTag

namespace TiffType {
enum : uint16_t { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5 };
} // namespace TiffType

// The segment's payload up to its first directory: "Exif", two zero bytes and the big-endian TIFF
// header whose first directory is at offset 8.
constexpr uint8_t kExifHeader[14] = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 0x2a, 0, 0, 0, 8};
// File offset of the TIFF header when the segment follows the start marker.
constexpr uint64_t kExifTiffStart = 12;

// The bytes of one value of a TIFF entry type (1..12); 0 for other types.
uint64_t tiffElementSize(uint16_t type);
// Whether readers keep an entry of directory 0 with this tag: the tags above and the GPS ones.
bool isKeptExifTag(uint16_t tag);

struct ExifEntry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    uint32_t valueWord = 0;     // the entry's last four bytes: the value itself or its offset
    std::vector<uint8_t> value; // texts always end in a zero byte
};

struct ExifBlock {
    // Directory 0's known entries in file order, each GPS pointer followed by its directory's
    // entries.
    std::vector<ExifEntry> entries;
    uint64_t segmentEnd = 0; // file offset just past the segment
    bool hasFormatMarker = false;
};

// Reads the segment that must follow the start marker of `file`. False when it is not there, is
// not big-endian with its first directory at 8, or a directory or value lies outside it.
bool readExifBlock(const uint8_t* file, uint64_t size, ExifBlock& block);

// The GPS version text ("2.2.0.0" and a zero) needs storage that lives with the entries.
using GpsVersionText = char[8];

// Sets the fields of `out` whose tags the entries hold; texts point into the entries.
void fillExifInfo(const std::vector<ExifEntry>& entries, GpsVersionText& gpsVersion, FileExifInfo& out);

// What the library starts from when it makes such a record itself.
FileExifInfo defaultFileExifInfo();
// The save record that writes back what `info` holds (texts by pointer).
ExifSaveInfo exifSaveInfoFrom(const FileExifInfo& info);

// The whole segment, marker and length included; empty when it would exceed the 64 KB a segment
// can hold (texts that long).
std::optional<std::vector<uint8_t>> buildExifSegment(const ExifSaveInfo& info);

} // namespace calorix::fileanalysis
