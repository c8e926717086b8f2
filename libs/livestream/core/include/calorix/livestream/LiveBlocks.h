#pragma once

// The parameter blocks a live camera's measurement store holds beside those of the radiometric JPEG
// format (OvFileAnalysis.h), in the byte layouts the raw record format carries (little-endian,
// fixed sizes).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace calorix::livestream {

// The little-endian int32 at a byte offset of a block.
int32_t readInt32At(const void* bytes, size_t offset);
void writeInt32At(void* bytes, size_t offset, int32_t value);

// Raw frames and curves as they travel: int16 values, little-endian.
std::vector<uint8_t> int16Bytes(const std::vector<int16_t>& values);
// Replaces target with count values (null values or a count of 0 or less empty it).
void assignInt16Values(std::vector<int16_t>& target, const int16_t* values, int count);
// Replaces target with the length / 2 values of bytes; false, target kept, for null bytes or when
// target holds values of another count.
bool assignInt16Bytes(std::vector<int16_t>& target, const void* bytes, uint64_t length);

// The device header of a raw record and of the store: the model text at bytes 0-11 (zero-ended),
// the frame rate at 12, width at 20 and height at 24; a recording's stamp at 28-63.
struct DeviceHeaderBlock {
    static constexpr size_t kBytes = 1464;
    uint8_t bytes[kBytes] = {};

    std::string model() const;
    int32_t int32At(size_t offset) const { return readInt32At(bytes, offset); }
    void setInt32At(size_t offset, int32_t value) { writeInt32At(bytes, offset, value); }
    int32_t width() const { return int32At(20); }
    int32_t height() const { return int32At(24); }
};
static_assert(sizeof(DeviceHeaderBlock) == 1464, "1464 bytes");

// The detector block (232 bytes); the frame decoding writes its values 0-7: flag, two detector
// values, isotherm type, upper and lower limit, first and second isotherm colour (ARGB).
struct DetectorParamBlock {
    static constexpr size_t kValues = 58;
    int32_t values[kValues] = {};
};
static_assert(sizeof(DetectorParamBlock) == 232, "232 bytes");

} // namespace calorix::livestream
