#pragma once

// Helpers the frame engine's source files share.

#include <cstddef>
#include <cstdint>

namespace calorix::thermo::y16::detail {

inline size_t pixelCount(int32_t width, int32_t height)
{
    return static_cast<size_t>(width) * static_cast<size_t>(height);
}

// Right shift of a signed value that keeps the sign (floor division by a power of two): the
// weights in 4096ths rely on it for negative raw values.
inline int64_t shiftRightKeepingSign(int64_t value, int bits)
{
    return value >= 0 ? value >> bits : -((-value - 1) >> bits) - 1;
}

inline int32_t clampToByteRange(int64_t value)
{
    return value < 0 ? 0 : (value > 255 ? 255 : static_cast<int32_t>(value));
}

} // namespace calorix::thermo::y16::detail
