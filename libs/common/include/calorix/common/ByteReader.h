#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace calorix {

enum class Endian { Little, Big };

// Bounds-checked reader over a byte span it does not own. Every parser of outside data reads
// through it. A read that would pass the end fails, leaves the position where it was, zeroes the
// output and makes the reader failed for good, so a parser may read a whole record and check
// ok() once. It never throws, so it is safe behind a C interface. Sizes are 64-bit throughout.
class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const void* data, uint64_t size);
    explicit ByteReader(const std::vector<uint8_t>& bytes);

    bool ok() const { return !m_failed; }
    uint64_t size() const { return m_size; }
    uint64_t position() const { return m_position; }
    uint64_t remaining() const { return m_size - m_position; }
    bool atEnd() const { return m_position == m_size; }
    const uint8_t* data() const { return m_data; }
    // The bytes from the current position on; nullptr when nothing is left.
    const uint8_t* current() const { return m_position < m_size ? m_data + m_position : nullptr; }

    // True when count more bytes can be read; does not fail the reader.
    bool canRead(uint64_t count) const { return !m_failed && count <= m_size - m_position; }

    bool seek(uint64_t position);
    bool skip(uint64_t count);

    bool readU8(uint8_t& value);
    bool readI8(int8_t& value);
    bool readU16(uint16_t& value, Endian endian = Endian::Little);
    bool readI16(int16_t& value, Endian endian = Endian::Little);
    bool readU32(uint32_t& value, Endian endian = Endian::Little);
    bool readI32(int32_t& value, Endian endian = Endian::Little);
    bool readU64(uint64_t& value, Endian endian = Endian::Little);
    bool readI64(int64_t& value, Endian endian = Endian::Little);
    bool readF32(float& value, Endian endian = Endian::Little);
    bool readF64(double& value, Endian endian = Endian::Little);

    // Value-returning forms for record parsing: 0 on failure, check ok() afterwards.
    uint8_t u8();
    uint16_t u16(Endian endian = Endian::Little);
    int16_t i16(Endian endian = Endian::Little);
    uint32_t u32(Endian endian = Endian::Little);
    int32_t i32(Endian endian = Endian::Little);
    uint64_t u64(Endian endian = Endian::Little);
    int64_t i64(Endian endian = Endian::Little);
    float f32(Endian endian = Endian::Little);
    double f64(Endian endian = Endian::Little);

    bool readBytes(void* destination, uint64_t count);
    bool readBytes(std::vector<uint8_t>& destination, uint64_t count);

    // A field of exactly `length` bytes; the text ends at the first NUL inside it.
    bool readFixedString(std::string& value, uint64_t length);
    // Text up to a NUL, which is consumed. Fails when no NUL comes within maxLength bytes
    // (the NUL not counted) or before the end.
    bool readCString(std::string& value, uint64_t maxLength);

    // A reader over the next `length` bytes, which this reader then skips. Positions in the
    // sub-reader start at 0.
    bool subReader(uint64_t length, ByteReader& sub);
    // A reader over [offset, offset + length) of this span, independent of the position.
    bool spanAt(uint64_t offset, uint64_t length, ByteReader& sub) const;

private:
    bool take(uint64_t count, const uint8_t*& bytes);
    bool fail();

    const uint8_t* m_data = nullptr;
    uint64_t m_size = 0;
    uint64_t m_position = 0;
    bool m_failed = false;
};

// True when offset + length lies within size, without overflow.
inline bool rangeFits(uint64_t offset, uint64_t length, uint64_t size)
{
    return offset <= size && length <= size - offset;
}

} // namespace calorix
