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
