#include "calorix/livestream/LiveBlocks.h"

namespace calorix::livestream {

namespace {

int32_t readInt32(const uint8_t* bytes)
{
    return static_cast<int32_t>(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                                uint32_t(bytes[3]) << 24);
}

void writeInt32(uint8_t* bytes, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
}

} // namespace

std::string DeviceHeaderBlock::model() const
{
    return std::string(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), 12));
}

int32_t DeviceHeaderBlock::int32At(size_t offset) const
{
    return readInt32(bytes + offset);
}

void DeviceHeaderBlock::setInt32At(size_t offset, int32_t value)
{
    writeInt32(bytes + offset, value);
}

int32_t FileImageParamInfo::int32At(size_t offset) const
{
    return readInt32(bytes + offset);
}

void FileImageParamInfo::setInt32At(size_t offset, int32_t value)
{
    writeInt32(bytes + offset, value);
}

} // namespace calorix::livestream
