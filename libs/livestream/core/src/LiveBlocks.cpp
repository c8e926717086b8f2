/*
 * Converts between 16- or 32-bit integers and little-endian bytes, one byte at a time, so neither
 * the host's byte order nor the buffer's alignment matters. The 32-bit helpers do not check
 * offsets: four bytes from the offset must lie inside the buffer.
 */
#include "calorix/livestream/LiveBlocks.h"

namespace calorix::livestream {

int32_t readInt32At(const void* bytes, size_t offset)
{
    const auto* at = static_cast<const uint8_t*>(bytes) + offset;
    return static_cast<int32_t>(uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24);
}

void writeInt32At(void* bytes, size_t offset, int32_t value)
{
    auto* at = static_cast<uint8_t*>(bytes) + offset;
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

std::vector<uint8_t> int16Bytes(const std::vector<int16_t>& values)
{
    std::vector<uint8_t> bytes(values.size() * 2);
    for (size_t i = 0; i < values.size(); ++i) {
        bytes[2 * i] = static_cast<uint8_t>(values[i]);
        bytes[2 * i + 1] = static_cast<uint8_t>(static_cast<uint16_t>(values[i]) >> 8);
    }
    return bytes;
}

void assignInt16Values(std::vector<int16_t>& target, const int16_t* values, int count)
{
    if (values == nullptr || count <= 0)
        target.clear();
    else
        target.assign(values, values + count);
}

bool assignInt16Bytes(std::vector<int16_t>& target, const void* bytes, uint64_t length)
{
    // Rounding down drops an odd last byte. A target that already holds values accepts only the
    // same count: with 100 held, 200 or 201 bytes pass, while 198 fail and leave it unchanged.
    const uint64_t count = length / 2;
    if (bytes == nullptr || (!target.empty() && target.size() != count))
        return false;
    const auto* at = static_cast<const uint8_t*>(bytes);
    target.resize(static_cast<size_t>(count));
    for (size_t i = 0; i < target.size(); ++i)
        target[i] = static_cast<int16_t>(static_cast<uint16_t>(at[2 * i] | at[2 * i + 1] << 8));
    return true;
}

std::string DeviceHeaderBlock::model() const
{
    // The limit of 12 covers a name that fills its field without a terminating zero.
    return std::string(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), 12));
}

} // namespace calorix::livestream
