#pragma once

// Word-indexed access to the parameter blocks, as the camera's rows and calibrations address
// them ("measure word n", "extra word n"), and the saturating number conversions every value from
// a file or a camera goes through.

#include "calorix/common/InfraredParams.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace calorix::videoanalysis {

constexpr int kMeasureWordCount = int(sizeof(ImageMeasureParam) / 4);
constexpr int kExtraWordCount = int(sizeof(ImageExtraParam) / 4);

// The blocks hold int32 words (a few carry float or two uint16 in their bits); these move the raw
// 32 bits, so any word round-trips unchanged.
template <typename Block> int32_t blockWord(const Block& block, int index)
{
    static_assert(sizeof(Block) % 4 == 0, "a block of 32-bit words");
    int32_t value = 0;
    if (index >= 0 && size_t(index) < sizeof(Block) / 4)
        std::memcpy(&value, reinterpret_cast<const char*>(&block) + size_t(index) * 4, 4);
    return value;
}

template <typename Block> void setBlockWord(Block& block, int index, int32_t value)
{
    static_assert(sizeof(Block) % 4 == 0, "a block of 32-bit words");
    if (index >= 0 && size_t(index) < sizeof(Block) / 4)
        std::memcpy(reinterpret_cast<char*>(&block) + size_t(index) * 4, &value, 4);
}

// Toward zero, clamped to the int32 range; NaN gives 0.
inline int32_t saturatingTruncate(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (value >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(value);
}

// To the nearest integer, halves away from zero, clamped to the int32 range; NaN gives 0.
inline int32_t saturatingRound(double value)
{
    if (std::isnan(value))
        return 0;
    return saturatingTruncate(std::round(value));
}

inline int16_t saturatingInt16(double value)
{
    const int32_t wide = saturatingTruncate(value);
    return int16_t(wide < -32768 ? -32768 : wide > 32767 ? 32767 : wide);
}

} // namespace calorix::videoanalysis
