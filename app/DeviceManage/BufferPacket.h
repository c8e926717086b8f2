#pragma once

#include <QMetaType>
#include <QVector>
#include <QtGlobal>

// One raw (Y16) temperature frame: width x height unsigned 16-bit values, row by row. A plain value
// that travels inside QVariant through queued signals; copies share the values until one changes.
// Qt's event queue hands it over out of ThreadSanitizer's sight, so every packet announces itself
// when written and every read follows that announcement (calorix/common/HappensBefore.h).
class BufferPacket {
public:
    BufferPacket() = default;
    // A copy of count values (none for a null pointer or a count below 1).
    BufferPacket(const quint16* values, int count);
    BufferPacket(const BufferPacket& other);
    BufferPacket& operator=(const BufferPacket& other);
    ~BufferPacket();

    const quint16* data() const { return values().constData(); }
    int size() const { return values().size(); }
    bool isEmpty() const { return values().isEmpty(); }
    const QVector<quint16>& values() const;

private:
    QVector<quint16> m_values;
};
Q_DECLARE_METATYPE(BufferPacket)

// Registers BufferPacket under the meta-type name "BufferPacket" on the first call (any thread);
// later calls only return the type id.
int registerBufferPacketMetaType();
