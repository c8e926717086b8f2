#pragma once

// Plain records the camera library shares with its callers (position, palette settings, local
// measurement parameters). Fixed layouts: they cross the library boundary as bytes.

#include <cstdint>

namespace calorix::livestream {

// The camera's position, as getGpsInfo and the older protocol's position answer give it; field
// names are those of the camera's JSON reply.
struct CameraGpsInfo {
    int32_t gps_enable = 0;    // non-zero: the position is valid
    int32_t latitude_ref = 0;  // 0 north, non-zero south
    int32_t latitude_d = 0;    // degrees
    int32_t latitude_m = 0;    // minutes
    int32_t latitude_s = 0;    // seconds x 1000
    int32_t longitude_ref = 0; // 0 east, non-zero west
    int32_t longitude_d = 0;
    int32_t longitude_m = 0;
    int32_t longitude_s = 0;  // seconds x 1000
    int32_t altitude_ref = 0; // passed on unchanged
    int32_t altitude = 0;     // metres x 1000
};
static_assert(sizeof(CameraGpsInfo) == 44, "the older protocol sends exactly these 44 bytes");

// The camera's palette and picture settings (getPaletteId).
struct PaletteSettings {
    int32_t palette_id = 0;
    int32_t palette_flag = 0;
    int32_t hue = 0;
    int32_t brightness = 0;
    int32_t saturability = 0;
};

// The values that replace measurement words 2 to 6 while local mode is on.
struct CameraLocalParam {
    int32_t emissivityHundredths = 0;       // word 2
    int32_t word3 = 0;                      // word 3
    int32_t humidityPercent = 0;            // word 4
    int32_t distanceDecimetres = 0;         // word 5
    int32_t reflectedTemperatureTenths = 0; // word 6
};
static_assert(sizeof(CameraLocalParam) == 20, "five int32 values");

} // namespace calorix::livestream
