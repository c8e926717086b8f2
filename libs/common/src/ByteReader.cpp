/*
 * Reads numbers, strings and byte ranges in either byte order from memory it does not own, so that
 * memory must outlive the reader and the sub-readers made from it. Nearly all reads go through
 * take, which checks the range, hands out a pointer and moves the position on; seek and
 * readCString do their own checks. A failure sets a flag that stays set across later reads, so a
 * caller can run a series of reads and check once at the end. Failed reads of numbers give zero,
 * and failed string reads give an empty string.
 */
#include "calorix/common/ByteReader.h"

#include <cstring>

namespace calorix {

namespace {

// Goes from the most significant byte to the least, shifting as it goes, so the result depends
// neither on the host's byte order nor on alignment. The bytes 34 12 read as little-endian take
// index 1 first: 0x12, then 0x1234.
template <typename Unsigned>
Unsigned decode(const uint8_t* bytes, Endian endian)
{
    Unsigned value = 0;
    constexpr size_t width = sizeof(Unsigned);
    for (size_t i = 0; i < width; ++i) {
        const size_t index = endian == Endian::Little ? width - 1 - i : i;
        value = static_cast<Unsigned>((value << 8) | bytes[index]);
    }
    return value;
}

} // namespace

// A null pointer counts as size 0 whatever size was passed, so reads of one byte or more fail
// instead of following it.
ByteReader::ByteReader(const void* data, uint64_t size)
    : m_data(static_cast<const uint8_t*>(data)), m_size(data ? size : 0)
{
}

ByteReader::ByteReader(const std::vector<uint8_t>& bytes) : ByteReader(bytes.data(), bytes.size()) {}

// Returns false so that callers can record the failure and leave in one statement.
bool ByteReader::fail()
{
    m_failed = true;
    return false;
}

// On failure neither bytes nor the position changes. The pointer points into the reader's own
// data, not to a copy.
bool ByteReader::take(uint64_t count, const uint8_t*& bytes)
{
    if (!canRead(count))
        return fail();
    bytes = m_data + m_position;
    m_position += count;
    return true;
}

bool ByteReader::seek(uint64_t position)
{
    // position == m_size is allowed: it is the end, with nothing left to read. A seek does not
    // recover a reader that has failed.
    if (m_failed || position > m_size)
        return fail();
    m_position = position;
    return true;
}

bool ByteReader::skip(uint64_t count)
{
    const uint8_t* ignored = nullptr;
    return take(count, ignored);
}

// The unsigned readers differ only in width. Each one sets value on both paths, so a caller that
// ignores the result still gets zero and not an old value.
#define CALORIX_READ_UNSIGNED(Name, Type)                                                                             \
    bool ByteReader::Name(Type& value, Endian endian)                                                                 \
    {                                                                                                                 \
        const uint8_t* bytes = nullptr;                                                                               \
        if (!take(sizeof(Type), bytes)) {                                                                             \
            value = 0;                                                                                                \
            return false;                                                                                             \
        }                                                                                                             \
        value = decode<Type>(bytes, endian);                                                                          \
        return true;                                                                                                  \
    }

CALORIX_READ_UNSIGNED(readU16, uint16_t)
CALORIX_READ_UNSIGNED(readU32, uint32_t)
CALORIX_READ_UNSIGNED(readU64, uint64_t)
#undef CALORIX_READ_UNSIGNED

bool ByteReader::readU8(uint8_t& value)
{
    const uint8_t* bytes = nullptr;
    if (!take(1, bytes)) {
        value = 0;
        return false;
    }
    value = bytes[0];
    return true;
}

// The signed readers read the unsigned type of the same width and reinterpret it in two's
// complement: the byte 0xFF becomes -1. After a failure raw is 0, and so is value.
bool ByteReader::readI8(int8_t& value)
{
    uint8_t raw = 0;
    const bool result = readU8(raw);
    value = static_cast<int8_t>(raw);
    return result;
}

bool ByteReader::readI16(int16_t& value, Endian endian)
{
    uint16_t raw = 0;
    const bool result = readU16(raw, endian);
    value = static_cast<int16_t>(raw);
    return result;
}

bool ByteReader::readI32(int32_t& value, Endian endian)
{
    uint32_t raw = 0;
    const bool result = readU32(raw, endian);
    value = static_cast<int32_t>(raw);
    return result;
}

bool ByteReader::readI64(int64_t& value, Endian endian)
{
    uint64_t raw = 0;
    const bool result = readU64(raw, endian);
    value = static_cast<int64_t>(raw);
    return result;
}

// The byte order is settled on the integer, then the bit pattern is copied with memcpy, since
// reading it through a float pointer would break the aliasing rules. A failed read gives 0.0, the
// value of all-zero bits.
bool ByteReader::readF32(float& value, Endian endian)
{
    uint32_t raw = 0;
    const bool result = readU32(raw, endian);
    std::memcpy(&value, &raw, sizeof value);
    return result;
}

bool ByteReader::readF64(double& value, Endian endian)
{
    uint64_t raw = 0;
    const bool result = readU64(raw, endian);
    std::memcpy(&value, &raw, sizeof value);
    return result;
}

uint8_t ByteReader::u8()
{
    uint8_t value = 0;
    readU8(value);
    return value;
}

// These return the value itself, so a failed read looks the same as a stored zero; only the
// reader's failure flag tells them apart.
#define CALORIX_VALUE_FORM(Name, Reader, Type)                                                                        \
    Type ByteReader::Name(Endian endian)                                                                              \
    {                                                                                                                 \
        Type value{};                                                                                                 \
        Reader(value, endian);                                                                                        \
        return value;                                                                                                 \
    }

CALORIX_VALUE_FORM(u16, readU16, uint16_t)
CALORIX_VALUE_FORM(i16, readI16, int16_t)
CALORIX_VALUE_FORM(u32, readU32, uint32_t)
CALORIX_VALUE_FORM(i32, readI32, int32_t)
CALORIX_VALUE_FORM(u64, readU64, uint64_t)
CALORIX_VALUE_FORM(i64, readI64, int64_t)
CALORIX_VALUE_FORM(f32, readF32, float)
CALORIX_VALUE_FORM(f64, readF64, double)
#undef CALORIX_VALUE_FORM

bool ByteReader::readBytes(void* destination, uint64_t count)
{
    const uint8_t* bytes = nullptr;
    if (!take(count, bytes))
        return false;
    // memcpy must not be given null pointers even for zero bytes, and an empty read may have them
    // on either side.
    if (count > 0)
        std::memcpy(destination, bytes, static_cast<size_t>(count));
    return true;
}

// The range is checked before the vector grows, so a corrupt, huge count fails without allocating
// for it.
bool ByteReader::readBytes(std::vector<uint8_t>& destination, uint64_t count)
{
    const uint8_t* bytes = nullptr;
    if (!take(count, bytes)) {
        destination.clear();
        return false;
    }
    destination.assign(bytes, bytes + count);
    return true;
}

bool ByteReader::readFixedString(std::string& value, uint64_t length)
{
    const uint8_t* bytes = nullptr;
    if (!take(length, bytes)) {
        value.clear();
        return false;
    }
    // The text ends at the first zero byte, or fills the whole field when there is none. The
    // position moves by length either way: an 8-byte field holding "ab" and six zeros gives "ab"
    // and moves on 8.
    const void* nul = length > 0 ? std::memchr(bytes, 0, static_cast<size_t>(length)) : nullptr;
    const uint64_t textLength = nul ? static_cast<uint64_t>(static_cast<const uint8_t*>(nul) - bytes) : length;
    value.assign(reinterpret_cast<const char*>(bytes), static_cast<size_t>(textLength));
    return true;
}

bool ByteReader::readCString(std::string& value, uint64_t maxLength)
{
    value.clear();
    if (m_failed)
        return false;
    // One more than maxLength, to leave room for the terminator: with 4, up to 5 bytes are
    // searched, so "abcd" and its zero still fit. UINT64_MAX is left as it is because adding one
    // would wrap to 0.
    const uint64_t limit = maxLength == UINT64_MAX ? maxLength : maxLength + 1;
    const uint64_t window = remaining() < limit ? remaining() : limit;
    const uint8_t* start = m_data + m_position;
    const void* nul = window > 0 ? std::memchr(start, 0, static_cast<size_t>(window)) : nullptr;
    // A string with no terminator inside the window is a failure, and the position stays at its
    // start.
    if (!nul)
        return fail();
    const uint64_t textLength = static_cast<uint64_t>(static_cast<const uint8_t*>(nul) - start);
    value.assign(reinterpret_cast<const char*>(start), static_cast<size_t>(textLength));
    // The terminator is skipped too, though it is not part of value.
    m_position += textLength + 1;
    return true;
}

// Moves this reader past the whole range at once, however much of it sub goes on to read.
// Positions in sub count from the start of that range, and a later failure in sub does not mark
// this reader.
bool ByteReader::subReader(uint64_t length, ByteReader& sub)
{
    const uint8_t* bytes = nullptr;
    if (!take(length, bytes)) {
        sub = ByteReader();
        sub.m_failed = true;
        return false;
    }
    sub = ByteReader(bytes, length);
    return true;
}

// Takes offset from the start of this reader's data, not from the current position. Being const,
// it moves nothing, and a range that does not fit marks only sub as failed.
bool ByteReader::spanAt(uint64_t offset, uint64_t length, ByteReader& sub) const
{
    if (m_failed || !rangeFits(offset, length, m_size)) {
        sub = ByteReader();
        sub.m_failed = true;
        return false;
    }
    sub = ByteReader(m_data + offset, length);
    return true;
}

} // namespace calorix
