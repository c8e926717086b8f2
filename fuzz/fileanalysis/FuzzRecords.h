#pragma once

// Turns fuzz input into raw record files, so that random bytes get past the size and marker checks
// to the frame index and the block walk.

#include "calorix/common/ByteReader.h"

#include <cstdint>
#include <vector>

namespace calorix::fileanalysis::fuzzing {

// The input's first byte chooses how the rest becomes a record:
//   0: the rest as it is;
//   1: "OVIR" and the rest;
//   2: a record built from the rest: a catalogue model, a frame size and a header count, then
//      frames of blocks whose codes, lengths and payloads come from the input, with size words and
//      length fields now and then off.
// Each is padded with zeros past the smallest size a record may have.
std::vector<uint8_t> recordFromInput(ByteReader& input);

} // namespace calorix::fileanalysis::fuzzing
