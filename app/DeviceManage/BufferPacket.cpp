#include "DeviceManage/BufferPacket.h"

#include <cstring>

BufferPacket::BufferPacket(const quint16* values, int count)
{
    if (values == nullptr || count <= 0)
        return;
    m_values.resize(count);
    std::memcpy(m_values.data(), values, size_t(count) * sizeof(quint16));
}

int registerBufferPacketMetaType()
{
    static const int typeId = qRegisterMetaType<BufferPacket>("BufferPacket");
    return typeId;
}
