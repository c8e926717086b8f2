#include "DeviceManage/BufferPacket.h"

#include "calorix/common/HappensBefore.h"

#include <cstring>

BufferPacket::BufferPacket(const quint16* values, int count)
{
    if (values != nullptr && count > 0) {
        m_values.resize(count);
        std::memcpy(m_values.data(), values, size_t(count) * sizeof(quint16));
    }
}

// The variant keeps the packet in a block of its own that its copies share (the type is not
// relocatable for Qt), so the sender and the receiver name the same address.
static_assert(!QTypeInfoQuery<BufferPacket>::isRelocatable, "a variant would hold the packet inside itself");

QVariant BufferPacket::toHandOver() const
{
    registerBufferPacketMetaType();
    QVariant variant = QVariant::fromValue(*this);
    calorix::happensBefore(variant.constData());
    return variant;
}

BufferPacket BufferPacket::fromHandOver(const QVariant& variant)
{
    if (variant.userType() != registerBufferPacketMetaType())
        return BufferPacket();
    calorix::happensAfter(variant.constData());
    return *static_cast<const BufferPacket*>(variant.constData());
}

int registerBufferPacketMetaType()
{
    static const int typeId = qRegisterMetaType<BufferPacket>("BufferPacket");
    return typeId;
}
