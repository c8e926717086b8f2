#pragma once

// The current frame of a replayed record as a radiometric JPEG: the caller's rendered picture with
// a new EXIF segment, a parameter block made from the record's header, the frame and the caller's
// settings, and the frame's curve, Y16 frame and the caller's analysis objects.

#include "OvFileAnalysis.h"
#include "RecordReader.h"

#include "calorix/common/LocalTime.h"

#include <cstdint>
#include <vector>

namespace calorix::fileanalysis {

// Builds the new file from `jpeg`, the bytes of the picture at jpgPath, in memory: 1 with the file
// in `out`; -1 when `jpeg` carries the EXIF marker already or analysers is null with a positive
// count; -3 when it is not a complete JPEG; -4 when the frame's Y16 frame is empty; another
// negative opening result of the rewritten picture.
int buildFrameJpeg(RecordReader& reader, const std::vector<uint8_t>& jpeg, const RecordJpgExportInfo* info,
                   const FileAnalyserInfo* analysers, int count, const LocalDateTime& now, std::vector<uint8_t>& out);

// A temperature as the block stores it: int(t x 10 + 0.5), -10000 for a value that is not finite,
// clamped to 32 bits.
int32_t storedTenths(float temperature);

} // namespace calorix::fileanalysis
