#pragma once

#include "calorix/common/ByteReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calorix {

// Bounds-checked writer, the counterpart of ByteReader. It either appends to a vector it does
// not own (growing it) or fills a fixed buffer of known capacity; a write that does not fit the
// fixed buffer fails, writes nothing and makes the writer failed for good.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& growable);
    ByteWriter(void* buffer, uint64_t capacity);

    bool ok() const { return !m_failed; }
    // Bytes written so far (the vector's size in growing mode).
    uint64_t position() const;

    bool writeU8(uint8_t value);
    bool writeI8(int8_t value) { return writeU8(static_cast<uint8_t>(value)); }
    bool writeU16(uint16_t value, Endian endian = Endian::Little);
    bool writeI16(int16_t value, Endian endian = Endian::Little) { return writeU16(static_cast<uint16_t>(value), endian); }
    bool writeU32(uint32_t value, Endian endian = Endian::Little);
    bool writeI32(int32_t value, Endian endian = Endian::Little) { return writeU32(static_cast<uint32_t>(value), endian); }
    bool writeU64(uint64_t value, Endian endian = Endian::Little);
    bool writeI64(int64_t value, Endian endian = Endian::Little) { return writeU64(static_cast<uint64_t>(value), endian); }
    bool writeF32(float value, Endian endian = Endian::Little);
    bool writeF64(double value, Endian endian = Endian::Little);
    bool writeBytes(const void* bytes, uint64_t count);
    bool writeBytes(const std::vector<uint8_t>& bytes) { return writeBytes(bytes.data(), bytes.size()); }
    bool writeZeros(uint64_t count);
    // Exactly `length` bytes: the text cut to length, NUL-padded.
    bool writeFixedString(const std::string& text, uint64_t length);
    // The text and one NUL.
    bool writeCString(const std::string& text);

    // Overwrites bytes already written, for sizes known only at the end.
    bool patchU16(uint64_t offset, uint16_t value, Endian endian = Endian::Little);
    bool patchU32(uint64_t offset, uint32_t value, Endian endian = Endian::Little);

private:
    bool put(const uint8_t* bytes, uint64_t count);
    bool patch(uint64_t offset, const uint8_t* bytes, uint64_t count);

    std::vector<uint8_t>* m_growable = nullptr;
    uint8_t* m_buffer = nullptr;
    uint64_t m_capacity = 0;
    uint64_t m_position = 0;
    bool m_failed = false;
};

} // namespace calorix
