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

// Offsets both layouts share.
enum SharedOffset : int {
    StartValue = 0,     // int16, tenths
    RawBase = 2,        // uint16, set to the start index when that is not 0
    OffsetProduct = 8,  // int64, set
    QuadraticTerm = 16, // int64, set
    Coefficient24 = 24,
    Coefficient26 = 26,
    Coefficient28 = 28,
    Coefficient30 = 30,
    Coefficient32 = 32,
    Coefficient36 = 36,
    QuadraticReference = 40,
    Coefficient44 = 44, // int32
    Coefficient48 = 48,
    Coefficient50 = 50,
    Coefficient52 = 52,
};

// Where a layout keeps the fields of the steps both families share ("set": written back).
struct RecordLayout {
    int gainResult;            // int32, set
    int gainFactor;            // uint16, ten-thousandths
    int gainFactorHundredths;  // int16
    int rawSum;                // uint16, set
    int scaleNumerator;        // uint16, set: 5060 minus the scale base
    int scaleBase;             // int16
    int scaledRaw;             // int32, set
    int scaleDenominator;      // uint16, set
    int denominatorInput;      // int16
    int curveIndex;            // int32, set
    int curveValue;            // int32, set
    int curveOffset;           // int16, set: the hundredths below / 100
    int curveOffsetHundredths; // int16
    int offsetCurveValue;      // int32, set
    int background;            // int16, tenths
    int backgroundKelvin;      // double, set
    int backgroundPower;       // double, set
    int kelvin;                // double, set
    int kelvinPower;           // double, set
    int mixedPower;            // double, set
    int mixedRoot;             // double, set
    int emissivityLessOne;     // uint16, hundredths minus one
};

// The refresh steps both families share: the raw base (a start index that is not 0), the
// quadratic term at `temperature` (tenths), the scale numerator and denominator, the curve offset
// and the background with its fourth power.
void refreshSharedFields(const MeasureParamBlock& block, MeasureParamBlock* out, const RecordLayout& layout,
                         int32_t startIndex, int64_t temperature);

// The conversion both families share, from the raw value with its offsets (`shifted`): times the
// two gain factors, plus the raw base, scaled into a curve index (0 for a zero denominator, at
// most 16383 and the curve's last entry), the curve value less the curve offset blended with the
// background by the emissivity in fourth powers of kelvin. Returns the blended temperature in
// kelvin (273.5 offset), NaN when the blend has no real root; every intermediate is written back.
double blendedKelvin(const MeasureParamBlock& block, MeasureParamBlock* out, const RecordLayout& layout,
                     int64_t shifted, const int16_t* curve, int32_t count);

// 64-bit products wrap as the module's arithmetic does, instead of overflowing.
inline int64_t wrappingProduct(int64_t left, int64_t right)
{
    return static_cast<int64_t>(static_cast<uint64_t>(left) * static_cast<uint64_t>(right));
}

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
