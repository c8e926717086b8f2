#include "DeviceManage/BufferPacket.h"

BufferPacket::BufferPacket(const quint16* values, int count)
{
    if (values != nullptr && count > 0)
        m_values = QVector<quint16>(values, values + count);
}

int registerBufferPacketMetaType()
{
    static const int typeId = qRegisterMetaType<BufferPacket>("BufferPacket");
    return typeId;
}
