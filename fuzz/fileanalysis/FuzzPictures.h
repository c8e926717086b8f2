#pragma once

// Turns fuzz input into radiometric JPEG files, so that random bytes reach the segment walk and
// the measurement instead of stopping at the first check.

#include "calorix/common/ByteReader.h"

#include <cstdint>
#include <vector>

namespace calorix::fileanalysis::fuzzing {

// The input's first byte chooses how the rest becomes a file:
//   0: the rest is the file as it is;
//   1: start marker, an EXIF segment with the marker, the rest, a small picture;
//   2: a picture built from the rest: a catalogue model, a frame size, parameter words, a curve,
//      a Y16 frame and side-data payloads, each framed as the library writes them.
std::vector<uint8_t> pictureFromInput(ByteReader& input);

} // namespace calorix::fileanalysis::fuzzing
