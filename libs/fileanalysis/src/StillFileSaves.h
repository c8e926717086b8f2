#pragma once

// The files the save exports write, each built whole in memory.

#include "StillFile.h"

#include <cstdint>
#include <vector>

namespace calorix::fileanalysis {

// The segment save: start marker, the given EXIF segment, the record's typed segments (APP2 to
// APP9 in order) and the picture data of the file as it was read; every other APP segment of the
// old file is left out.
std::vector<uint8_t> segmentSaveBytes(const StillFile& file, const std::vector<uint8_t>& exifSegment);

// The EXIF replacement of a JPEG held in memory: every APP segment gives way to a new EXIF segment.
// 1 with the new file in `replaced`; -3 when `file` is not a complete JPEG; -1 when the segment
// cannot be built.
int replaceExifSegment(const std::vector<uint8_t>& file, const ExifSaveInfo& exif, std::vector<uint8_t>& replaced);

} // namespace calorix::fileanalysis
