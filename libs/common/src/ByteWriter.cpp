/*
 * Writes numbers, strings and raw bytes in either byte order, to the end of a caller's vector or
 * into a fixed buffer, neither of which it owns. Appends end in put and overwrites in patch; both
 * check the range first and set a failure flag that makes later writes do nothing, so a caller can
 * check once at the end.
 */
#include "calorix/common/ByteWriter.h"

#include <cstring>

namespace calorix {

namespace {

// Shifts take the value's bytes from the least significant up, whatever the host's byte order:
// 0x1234 gives 34 12 as little-endian and 12 34 as big-endian.
template <typename Unsigned>
void encode(Unsigned value, Endian endian, uint8_t* bytes)
{
    constexpr size_t width = sizeof(Unsigned);
    for (size_t i = 0; i < width; ++i) {
        const uint8_t byte = static_cast<uint8_t>(value >> (8 * i));
        bytes[endian == Endian::Little ? i : width - 1 - i] = byte;
    }
}

} // namespace

ByteWriter::ByteWriter(std::vector<uint8_t>& growable) : m_growable(&growable) {}

ByteWriter::ByteWriter(void* buffer, uint64_t capacity)
    : m_buffer(static_cast<uint8_t*>(buffer)), m_capacity(buffer ? capacity : 0)
{
}

// For a vector this is its whole size, including what it held before the writer was made, so patch
// offsets count from the vector's start.
uint64_t ByteWriter::position() const
{
    return m_growable ? m_growable->size() : m_position;
}

bool ByteWriter::put(const uint8_t* bytes, uint64_t count)
{
    if (m_failed)
        return false;
    if (m_growable) {
        // Compares with the room left, since adding count to the size could overflow.
        if (count > m_growable->max_size() - m_growable->size()) {
            m_failed = true;
            return false;
        }
        m_growable->insert(m_growable->end(), bytes, bytes + count);
        return true;
    }
    if (!rangeFits(m_position, count, m_capacity)) {
        m_failed = true;
        return false;
    }
    if (count > 0)
        std::memcpy(m_buffer + m_position, bytes, static_cast<size_t>(count));
    m_position += count;
    return true;
}

// Overwrites only bytes already written and leaves the position alone, so a length field can be
// written as a placeholder and filled in later.
bool ByteWriter::patch(uint64_t offset, const uint8_t* bytes, uint64_t count)
{
    if (m_failed || !rangeFits(offset, count, position())) {
        m_failed = true;
        return false;
    }
    uint8_t* target = m_growable ? m_growable->data() : m_buffer;
    std::memcpy(target + offset, bytes, static_cast<size_t>(count));
    return true;
}

bool ByteWriter::writeU8(uint8_t value)
{
    return put(&value, 1);
}

bool ByteWriter::writeU16(uint16_t value, Endian endian)
{
    uint8_t bytes[2];
    encode(value, endian, bytes);
    return put(bytes, sizeof bytes);
}

bool ByteWriter::writeU32(uint32_t value, Endian endian)
{
    uint8_t bytes[4];
    encode(value, endian, bytes);
    return put(bytes, sizeof bytes);
}

bool ByteWriter::writeU64(uint64_t value, Endian endian)
{
    uint8_t bytes[8];
    encode(value, endian, bytes);
    return put(bytes, sizeof bytes);
}

bool ByteWriter::writeF32(float value, Endian endian)
{
    uint32_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    return writeU32(raw, endian);
}

bool ByteWriter::writeF64(double value, Endian endian)
{
    uint64_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    return writeU64(raw, endian);
}

bool ByteWriter::writeBytes(const void* bytes, uint64_t count)
{
    if (count > 0 && !bytes) {
        m_failed = true;
        return false;
    }
    return put(static_cast<const uint8_t*>(bytes), count);
}

bool ByteWriter::writeZeros(uint64_t count)
{
    if (m_failed)
        return false;
    // Checks the whole run first; otherwise a fixed buffer could take some chunks before a later
    // one failed.
    if (!m_growable && !rangeFits(m_position, count, m_capacity)) {
        m_failed = true;
        return false;
    }
    static const uint8_t zeros[256] = {};
    while (count > 0) {
        // 600 zeros go out as 256, 256 and 88.
        const uint64_t chunk = count < sizeof zeros ? count : sizeof zeros;
        if (!put(zeros, chunk))
            return false;
        count -= chunk;
    }
    return true;
}

bool ByteWriter::writeFixedString(const std::string& text, uint64_t length)
{
    if (m_failed)
        return false;
    // Checks the full field before the text goes in, so a fixed buffer gets all of it or nothing.
    if (!m_growable && !rangeFits(m_position, length, m_capacity)) {
        m_failed = true;
        return false;
    }
    // Longer text is cut and shorter text padded with zeros: "abc" in 8 bytes is followed by 5
    // zeros. Text of length bytes or more gets no terminator.
    const uint64_t textLength = text.size() < length ? text.size() : length;
    return put(reinterpret_cast<const uint8_t*>(text.data()), textLength) && writeZeros(length - textLength);
}

bool ByteWriter::writeCString(const std::string& text)
{
    // The extra byte is the terminator c_str guarantees. Zero bytes inside text are written too,
    // and a reader that stops at the first one would see a shorter string.
    return put(reinterpret_cast<const uint8_t*>(text.c_str()), text.size() + 1);
}

bool ByteWriter::patchU16(uint64_t offset, uint16_t value, Endian endian)
{
    uint8_t bytes[2];
    encode(value, endian, bytes);
    return patch(offset, bytes, sizeof bytes);
}

bool ByteWriter::patchU32(uint64_t offset, uint32_t value, Endian endian)
{
    uint8_t bytes[4];
    encode(value, endian, bytes);
    return patch(offset, bytes, sizeof bytes);
}

} // namespace calorix
