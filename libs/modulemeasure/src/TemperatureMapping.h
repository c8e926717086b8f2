#pragma once

// 8-bit mapping of temperature frames by module group (imageMapping_dll). Each method turns the
// temperatures into 16-bit working values with a fixed scale, maps those, and writes back the
// limits it used in degrees, quantised to its working units:
//   - group A: (t - 50) x 10 at a frame maximum of 200 degrees or more, else x 100; manual limits
//     map linearly, automatic ones through a 3 x 3 Gaussian and a blend of a linear and a
//     plateau-equalised curve;
//   - group M: t x 20 through the module library's frame engine;
//   - every other model: kelvin x 100 (kelvin x 10 above 200 degrees), linear around the mean.
// The working values saturate at their type's ends; NaN temperatures take the lowest one.
//
// Functions of their arguments alone; any thread may call them. Group M keeps its frame engine
// for the next call of the same size (see GroupMMapping.cpp), which changes no result. Memory
// failures throw std::bad_alloc.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calorix::modulemeasure {

struct TemperatureFrame {
    const float* values;
    int32_t width; // both at least 1
    int32_t height;

    size_t count() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
};

// The caller's limits: read first in manual mode, written back in both.
struct TemperatureLimits {
    float* maxTemp;
    float* minTemp;
    bool isAutomatic;
};

void mapTemperatureFrame(const char* model, float rangeMaxTemp, const TemperatureFrame& frame, uint8_t* gray,
                         const TemperatureLimits& limits);

void mapByKelvin(const TemperatureFrame& frame, uint8_t* gray, const TemperatureLimits& limits);
void mapGroupA(const TemperatureFrame& frame, uint8_t* gray, const TemperatureLimits& limits);
void mapGroupM(float rangeMaxTemp, const TemperatureFrame& frame, uint8_t* gray, const TemperatureLimits& limits);

// Group A's 3 x 3 smoothing kernel in 4096ths, row by row: w(i, j) = exp(-(i^2 + j^2) / 0.51),
// each rounded to 4096ths and then divided by the sum of the nine weights.
const std::vector<int32_t>& groupAGaussianKernel();

struct TemperatureExtremes {
    float lowest;  // +infinity when every value is NaN
    float highest; // -infinity when every value is NaN
};

// The smallest and largest temperatures, NaN values left out.
TemperatureExtremes temperatureExtremes(const TemperatureFrame& frame);

} // namespace calorix::modulemeasure
