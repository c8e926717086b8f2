#pragma once

// The parameter segment (0xFFE2) of Exif and electric stills: the 2236-byte block it stands for,
// its stored forms (those of the radiometric JPEG format, calorix/fileanalysis/ParamBlock.h), and
// the mapping between the block and the record.
//
// Block layout: bytes 0..1583 image and device part, then the engine's measure words (word k at
// byte 1584 + 4k, words 0..162).

#include "calorix/common/InfraredParams.h"
#include "calorix/fileanalysis/ParamBlock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calorix::imageanalysis {

constexpr size_t kParamBlockSize = 2236;
using ParamBlock = std::array<uint8_t, kParamBlockSize>;

// Zero, but for the two transmittance words (136, 137), which are -1.
ParamBlock paramBlockForReading();
// The stored length of a model's form (2022, 2024, 2132 or 2236).
uint32_t paramFormLength(const std::string& model);
// Lays a stored payload over the block; bytes the form does not carry keep their values. Returns
// the form to keep for writing the block back (none unless the payload's length is one of the four).
std::optional<fileanalysis::PictureBlockForm> decodeParamSegment(const uint8_t* payload, uint64_t length,
                                                                 ParamBlock& block);
// The payload of the block in the kept form, or without one in the form of its model (block bytes
// 0..11): the radiometric JPEG format's one rule for writers.
std::vector<uint8_t> encodeParamSegment(const ParamBlock& block,
                                        std::optional<fileanalysis::PictureBlockForm> keptForm);

// The block's mapped fields into the record; fields the block does not carry keep their values.
void paramBlockToRecord(const ParamBlock& block, InfraredImageParam& record);
// The record's mapped fields over the block; the block's other bytes stay.
void recordToParamBlock(const InfraredImageParam& record, ParamBlock& block);

} // namespace calorix::imageanalysis
