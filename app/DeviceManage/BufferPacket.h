#pragma once

#include <QMetaType>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

// One raw (Y16) temperature frame: width x height unsigned 16-bit values, row by row. A plain value
// that travels inside QVariant through queued signals; copies share the values until one changes.
// Qt's event queue hands the variant over out of ThreadSanitizer's sight, so the hand-over is
// announced to it at its two ends: toHandOver() where the frame is emitted, fromHandOver() in the
// slot that receives it (calorix/common/HappensBefore.h). Any other sharing of a packet between
// threads needs a lock of its own, and the sanitizer reports it when it has none.
class BufferPacket {
public:
    BufferPacket() = default;
    // A copy of count values (none for a null pointer or a count below 1).
    BufferPacket(const quint16* values, int count);

    const quint16* data() const { return m_values.constData(); }
    int size() const { return m_values.size(); }
    bool isEmpty() const { return m_values.isEmpty(); }
    const QVector<quint16>& values() const { return m_values; }

    // The variant a queued signal carries; everything done to this packet before happens before what
    // the receiving thread does after fromHandOver() on a copy of the variant.
    QVariant toHandOver() const;
    // The packet a variant made by toHandOver() holds (an empty one for any other variant), taken in
    // the slot that received the variant.
    static BufferPacket fromHandOver(const QVariant& variant);

private:
    QVector<quint16> m_values;
};
Q_DECLARE_METATYPE(BufferPacket)

// Registers BufferPacket under the meta-type name "BufferPacket" on the first call (any thread);
// later calls only return the type id.
int registerBufferPacketMetaType();
