#pragma once

// Conversions that stay defined for every input a file can carry. Parameter words come from
// outside, so a float may be NaN or out of range before it is turned into an integer, and integer
// sums of words may overflow 32 bits.

#include <cmath>
#include <cstdint>
#include <limits>

namespace calorix::thermo {

// What a conversion answers when its input cannot be converted (no curve, a NaN or infinite
// intermediate, a zero divisor). These values only cross the C interface; code inside the
// program turns them into NaN or an empty optional.
constexpr float kInvalidTemperature = -1000.0f;
constexpr int16_t kInvalidRaw = -32768;

// Truncates toward zero and saturates at the limits of Int; NaN gives the lowest value.
template <typename Int> Int truncateSaturating(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<Int>::lowest();
    if (value <= static_cast<double>(std::numeric_limits<Int>::lowest()))
        return std::numeric_limits<Int>::lowest();
    if (value >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

inline int32_t truncateToInt(double value)
{
    return truncateSaturating<int32_t>(value);
}

// "Taken as a 16-bit value": keeps the low 16 bits.
inline int16_t wrapToInt16(int64_t value)
{
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(value) & 0xffffu));
}

inline int64_t clampInt64(int64_t value, int64_t low, int64_t high)
{
    return value < low ? low : (value > high ? high : value);
}

inline int16_t clampToInt16(int64_t value)
{
    return static_cast<int16_t>(clampInt64(value, -32768, 32767));
}

// A parameter word divided by a constant: the quotient in double, rounded to float.
inline float quotient(int64_t numerator, double divisor)
{
    return static_cast<float>(static_cast<double>(numerator) / divisor);
}

// A double rounded to float; magnitudes beyond float's range become infinities instead of
// undefined behaviour.
inline float narrowToFloat(double value)
{
    if (value > static_cast<double>(std::numeric_limits<float>::max()))
        return std::numeric_limits<float>::infinity();
    if (value < -static_cast<double>(std::numeric_limits<float>::max()))
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

inline bool isFinite(float value)
{
    return std::isfinite(value);
}

inline float finiteOrInvalid(float temperature)
{
    return std::isfinite(temperature) ? temperature : kInvalidTemperature;
}

} // namespace calorix::thermo
