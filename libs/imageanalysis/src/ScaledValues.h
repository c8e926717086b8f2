#pragma once

// Conversions between the files' floats and the record's scaled integers, and the small text
// codecs the kinds share.

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::imageanalysis {

// value rounded half away from zero to int32; NaN gives 0 and values beyond the range its ends.
int32_t roundToInt32(double value);
// value truncated towards zero to int32, with the same guards.
int32_t truncateToInt32(double value);

// The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by
// U+FFFD: protobuf text fields must hold UTF-8, or the message that carries them cannot be read.
std::string wellFormedUtf8(const std::string& text);

std::string encodeBase64(const uint8_t* bytes, uint64_t length);
// Decodes standard Base64 (padding optional, whitespace skipped); false on any other character.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& bytes);

} // namespace calorix::imageanalysis
