#pragma once

#include <cstdint>

namespace calorix::modulemeasure {

// value / 2^bits rounded toward minus infinity, as an arithmetic right shift does, whatever the
// compiler makes of shifting a negative value.
inline int64_t shiftRightFloor(int64_t value, int bits)
{
    return value >= 0 ? value >> bits : -((-value - 1) >> bits) - 1;
}

} // namespace calorix::modulemeasure
