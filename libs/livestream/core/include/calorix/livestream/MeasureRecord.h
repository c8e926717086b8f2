#pragma once

#include <cstdint>

namespace calorix::livestream {

// The per-frame measurement record handed to the caller's measurement callback, filled by the
// camera device from the current frame's parameters. The raw values stay valid until the next
// frame is decoded.
struct MeasureStreamCallBack {
    const int16_t* y16 = nullptr;
    int32_t y16Count = 0;
    int32_t paletteIndex = 0;
    int32_t emissivityHundredths = 0; // word 2
    int32_t word3 = 0;
    int32_t word9 = 0;
    int32_t humidityPercent = 0;            // word 4
    int32_t distanceDecimetres = 0;         // word 5
    int32_t reflectedTemperatureTenths = 0; // word 6
    int32_t width = 0;                      // word 0
    int32_t height = 0;                     // word 1
    int32_t detector[8] = {};               // values 0-7 of the detector block
    int32_t rangeIndex = 0;                 // word 27
    int32_t rangeMaxTenths = 0;
    int32_t rangeMinTenths = 0;
    int32_t lensKey = 0;                  // -1 for cameras of the HTTP interface
    int32_t atmosphericTransmittance = 0; // word 136
    int32_t opticalTransmittance = 0;     // word 137
    // From the image part (HTTP cameras); kept as they were when there is none.
    int32_t palette = 0;
    int32_t hue = 0;
    int32_t brightness = 0;
    int32_t saturability = 0;
};
static_assert(sizeof(MeasureStreamCallBack) == 120, "a pointer and 28 int32 values");

} // namespace calorix::livestream
