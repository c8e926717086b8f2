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

std::string DeviceHeaderBlock::model() const
{
    return std::string(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), 12));
}

} // namespace calorix::livestream
