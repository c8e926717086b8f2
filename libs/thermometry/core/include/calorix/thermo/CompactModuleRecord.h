#pragma once

// The packed little-endian calibration record that families J2 and J3 keep in their parameter
// block from byte 192 on, and the steps both compute from it. Offsets are bytes from the start of
// the record; values are read and written through memcpy (the record is not aligned).

#include "calorix/thermo/MeasureParamBlock.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace calorix::thermo::compact {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the record's bytes are the block words' bytes");

constexpr int kRecordStart = 192;
constexpr int kRecordBytes = static_cast<int>(sizeof(MeasureParamBlock)) - kRecordStart;

template <typename T> T read(const MeasureParamBlock& block, int offset)
{
    static_assert(std::is_trivially_copyable_v<T>, "plain values only");
    assert(offset >= 0 && offset + static_cast<int>(sizeof(T)) <= kRecordBytes);
    T value;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(block.words) + kRecordStart + offset, sizeof value);
    return value;
}

// Writes back a value the family computes; nothing happens without a loaded block.
template <typename T> void write(MeasureParamBlock* block, int offset, T value)
{
    static_assert(std::is_trivially_copyable_v<T>, "plain values only");
    assert(offset >= 0 && offset + static_cast<int>(sizeof(T)) <= kRecordBytes);
    if (block != nullptr)
        std::memcpy(reinterpret_cast<unsigned char*>(block->words) + kRecordStart + offset, &value, sizeof value);
}

// 64-bit products wrap as the module's arithmetic does, instead of overflowing.
inline int64_t wrappingProduct(int64_t left, int64_t right)
{
    return static_cast<int64_t>(static_cast<uint64_t>(left) * static_cast<uint64_t>(right));
}

// The background temperature in kelvin (273.5 offset): 296.5 for 21.0 to 25.0 degrees.
double backgroundKelvin(int16_t tenths);

// (kelvin)^4 of tenths of a degree with the 273.5 offset.
double fourthPowerOfTenths(int64_t tenths);

// The distance state of a load: with whole metres m = word 5 / 10 (integer), a = word 14 / 1e9 m +
// word 15 / 1e8, b = m word 16 / 1e4 + word 17 / 1e3, c = m word 18 / 100 + word 19 / 10 (floats);
// the correction applies when m is not 0 and a or b is not 0.
struct DistanceState {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    int32_t mode = 1; // 1: no distance correction, 2: apply it

    static DistanceState of(const MeasureParamBlock& block);
    // The result in degrees of a temperature in tenths.
    float apply(int32_t tenths) const;
};

} // namespace calorix::thermo::compact
