/*
 * Turns packets of arbitrary size into whole frames by scanning a growing byte buffer for two-byte
 * markers. addPacket checks the optional prefix, appends the rest, lets cutFrames take out what is
 * complete and then has compact drop the consumed bytes. These steps share the buffer offsets
 * m_start and m_searchFrom, and a frame length of 0 selects searching over cutting at a fixed
 * length. Nothing here locks, and the sink runs inside addPacket on the caller's thread.
 */
#include "Y16PacketAssembler.h"

#include <cstring>

namespace calorix::livestream {

namespace {

constexpr uint8_t kMarkerFirst = 0x55;
constexpr uint8_t kMarkerSecond = 0xAA;
constexpr size_t kNoMarker = static_cast<size_t>(-1);
// Consumed bytes are moved out once they are this many and at least half of what is held, so
// compaction costs a constant per byte.
constexpr size_t kCompactBytes = 64 * 1024;

} // namespace

Y16PacketAssembler::Y16PacketAssembler(FrameSink sink, size_t ringBytes)
    : m_sink(std::move(sink)), m_ringBytes(ringBytes)
{
}

// The drop counter and the sequenced setting survive a reset; only the assembly and the packet
// numbering begin anew.
void Y16PacketAssembler::reset()
{
    clearAssembly();
    m_expectedNumber = 0;
}

void Y16PacketAssembler::clearAssembly()
{
    m_pending.clear();
    m_start = 0;
    m_searchFrom = 0;
    m_hasFirstMarker = false;
    m_frameLength = 0;
}

void Y16PacketAssembler::addPacket(const uint8_t* data, size_t size)
{
    if (data == nullptr)
        return;
    if (m_isSequenced) {
        if (size < 4) {
            // The expected number stays as it was, since a packet this short announces none.
            clearAssembly();
            ++m_droppedPackets;
            return;
        }
        const auto number = static_cast<uint16_t>(data[0] << 8 | data[1]);
        const auto next = static_cast<uint16_t>(data[2] << 8 | data[3]);
        const bool isExpected = number == m_expectedNumber;
        // Taken over before the check, so a dropped packet still sets the numbering right: with 5
        // expected, a packet 6 announcing 7 is dropped, and packet 7 is accepted.
        m_expectedNumber = next;
        if (!isExpected) {
            clearAssembly();
            ++m_droppedPackets;
            return;
        }
        data += 4;
        size -= 4;
    }
    m_pending.insert(m_pending.end(), data, data + size);
    cutFrames();
    compact();
}

bool Y16PacketAssembler::isMarkerAt(size_t offset) const
{
    return offset + 1 < m_pending.size() && m_pending[offset] == kMarkerFirst && m_pending[offset + 1] == kMarkerSecond;
}

size_t Y16PacketAssembler::findMarker(size_t from) const
{
    const size_t size = m_pending.size();
    while (from + 1 < size) {
        // The last byte is left out of the scan, so at + 1 stays inside the buffer.
        const void* found = std::memchr(m_pending.data() + from, kMarkerFirst, size - 1 - from);
        if (found == nullptr)
            return kNoMarker;
        const size_t at = static_cast<size_t>(static_cast<const uint8_t*>(found) - m_pending.data());
        if (m_pending[at + 1] == kMarkerSecond)
            return at;
        from = at + 1;
    }
    return kNoMarker;
}

void Y16PacketAssembler::emit(size_t offset, size_t length)
{
    m_frame.assign(m_pending.begin() + static_cast<std::ptrdiff_t>(offset),
                   m_pending.begin() + static_cast<std::ptrdiff_t>(offset + length));
    m_sink(m_frame);
}

void Y16PacketAssembler::cutFrames()
{
    for (;;) {
        if (m_frameLength == 0) {
            if (!searchFrame())
                return;
            continue;
        }
        // The two extra bytes are the next frame's marker, so a complete frame is held until its
        // successor begins.
        if (m_pending.size() - m_start < m_frameLength + 2)
            return;
        if (isMarkerAt(m_start) && isMarkerAt(m_start + m_frameLength)) {
            emit(m_start, m_frameLength);
            m_start += m_frameLength;
            continue;
        }
        // A byte was lost or added: the frame is damaged; its successor is found by searching.
        m_frameLength = 0;
        m_hasFirstMarker = false;
        // Stepping one byte past the start keeps the search from finding the damaged frame's own
        // marker again.
        m_start += 1;
    }
}

// Returns true when cutFrames should go on and false when more bytes are needed. With markers at 0
// and 100 the length becomes 100, bytes 0 to 99 are emitted and m_start moves to 100, where
// fixed-length cutting takes over.
bool Y16PacketAssembler::searchFrame()
{
    const size_t size = m_pending.size();
    if (!m_hasFirstMarker) {
        const size_t first = findMarker(m_start);
        if (first == kNoMarker) {
            // Keep a trailing half marker for the next packet.
            m_start = size > m_start && m_pending[size - 1] == kMarkerFirst ? size - 1 : size;
            return false;
        }
        m_start = first;
        m_searchFrom = first + 2;
        m_hasFirstMarker = true;
    }
    const size_t second = findMarker(m_searchFrom);
    if (second == kNoMarker) {
        if (size - m_start > m_ringBytes / 2) {
            // No frame is this long: look for a first marker again in what comes next.
            m_hasFirstMarker = false;
            m_start = m_pending[size - 1] == kMarkerFirst ? size - 1 : size;
            return false;
        }
        // The last byte may be the first half of a marker, so the next search begins there and not
        // after it.
        m_searchFrom = size > m_searchFrom + 1 ? size - 1 : m_searchFrom;
        return false;
    }
    const size_t length = second - m_start;
    m_start = second;
    m_searchFrom = second + 2;
    if (length > m_ringBytes / 2)
        return true; // too long for a frame: the second marker starts the search over
    m_hasFirstMarker = false;
    m_frameLength = length;
    emit(second - length, length);
    return true;
}

void Y16PacketAssembler::compact()
{
    if (m_start == 0)
        return;
    if (m_start >= m_pending.size()) {
        m_searchFrom = m_searchFrom > m_start ? m_searchFrom - m_start : 0;
        m_pending.clear();
        m_start = 0;
        return;
    }
    // With 70000 bytes consumed, 100000 held are compacted by moving 30000, while 200000 held are
    // left alone.
    if (m_start < kCompactBytes || m_start * 2 < m_pending.size())
        return;
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(m_start));
    m_searchFrom = m_searchFrom > m_start ? m_searchFrom - m_start : 0;
    m_start = 0;
}

} // namespace calorix::livestream
