#pragma once

// The engine's constant temperature tables. Both map a radiance-like index to a temperature in
// tenths of a degree Celsius and never decrease. The same tables serve every library that
// converts raw values, so they compute alike.

#include <cstdint>

namespace calorix::thermo {

constexpr int kT1Size = 40960;
constexpr int kT1LastIndex = kT1Size - 1;
constexpr int kT2Size = 16384;

// -450 (-45.0 degrees) at indices 0..1811, rising to 21000 (2100.0 degrees) from 40049 on.
extern const int16_t T1[kT1Size];
// T2[i] = min(T1[i], 8500): -45.0 to 850.0 degrees, the cap reached at index 11094.
extern const int16_t T2[kT2Size];

} // namespace calorix::thermo
