#include "DeviceManage/BufferPacket.h"

#include "calorix/common/HappensBefore.h"

#include <cstring>

BufferPacket::BufferPacket(const quint16* values, int count)
{
    if (values != nullptr && count > 0) {
        m_values.resize(count);
        std::memcpy(m_values.data(), values, size_t(count) * sizeof(quint16));
    }
    calorix::happensBefore(this);
}

BufferPacket::BufferPacket(const BufferPacket& other) : m_values(other.values())
{
    calorix::happensBefore(this);
}

BufferPacket& BufferPacket::operator=(const BufferPacket& other)
{
    calorix::happensAfter(this);
    m_values = other.values();
    calorix::happensBefore(this);
    return *this;
}

BufferPacket::~BufferPacket()
{
    calorix::happensAfter(this);
}

const QVector<quint16>& BufferPacket::values() const
{
    calorix::happensAfter(this);
    return m_values;
}

int registerBufferPacketMetaType()
{
    static const int typeId = qRegisterMetaType<BufferPacket>("BufferPacket");
    return typeId;
}
