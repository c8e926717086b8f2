#pragma once

// Records that a still-image load builds beside the parameter block for the module routines and
// the grid-kind recomputation. Field comments name the record word each field comes from
// ("extra word k": word k of the record's extra block; "measure word k": of its measure block).
// "Raw" fields carry the record's 32 bits unchanged; "/10" and "/100" fields convert an integer.

#include <cstdint>
#include <vector>

namespace calorix::thermo {

struct ModuleDetectorRecord {
    uint8_t measureDataVersion = 0;     // low byte of extra word 120
    int32_t shutterSwitch = 0;          // raw extra word 17
    int32_t lensSwitch = 0;             // raw extra word 12
    int32_t lensBlendMode = 0;          // raw extra word 22
    int32_t emissivitySwitch = 0;       // raw extra word 23
    int32_t transmittanceSwitch = 0;    // raw extra word 24
    int32_t nominalSlopeSwitch = 0;     // raw extra word 25
    int32_t smoothingLatch = 0;         // raw extra word 26
    int16_t shutterReading1 = 0;        // low half of extra word 27
    int16_t shutterReading2 = 0;        // high half of extra word 27
    float lensReferenceTemperature = 0; // raw extra word 29
    float shutterTemperatureA = 0;      // extra word 8 / 10
    float referenceTemperatureB = 0;    // extra word 5 / 10
    float lensTemperature = 0;          // extra word 7 / 10
    float shutterTemperatureTa = 0;     // extra word 14 / 10
    float shutterTemperatureTb = 0;     // extra word 13 / 10
    float shutterTemperatureTc = 0;     // extra word 15 / 10
    float rangeTemperature = 0;         // extra word 21 / 10
    float lensCoefficientHigh = 0;      // raw extra word 30
    float lensCoefficientLow = 0;       // raw extra word 31
    float lens0Gain = 0;                // raw extra word 32
    float lens0Offset = 0;              // raw extra word 33
    float lens1Gain = 0;                // raw extra word 35
    float lens1Offset = 0;              // raw extra word 36
    float nominalSlopeHigh = 0;         // raw extra word 38
    float nominalSlopeLow = 0;          // raw extra word 39
    float shutterSlopeHigh = 0;         // raw extra word 40
    float shutterSlopeLow = 0;          // raw extra word 41
    float lastFocusTemperature = 0;     // raw extra word 28
    uint8_t rangeIndex = 0;             // low byte of extra word 65
    float lensBlendValue = 0;           // raw extra word 42
    float distanceCoefficients[6] = {}; // raw extra words 43..48
};

struct ModuleCurveSetRecord {
    static constexpr int kRangeSlots = 10;

    uint8_t rangeCount = 0;                          // low byte of extra word 49
    int32_t rangeTemperatureWords[kRangeSlots] = {}; // raw extra words 50..59, first min(count, 10)
    uint8_t curveSetKind = 2;                        // always 2
    float lowerLensThreshold = 0;                    // raw extra word 34
    float upperLensThreshold = 0;                    // raw extra word 37
    float currentLensTemperature = 0;                // extra word 13 / 10
    float lastLensTemperature = 0;                   // extra word 15 / 10
    float emissivity = 0;                            // measure word 0 / 100
    float transmittance = 0;                         // extra word 69 / 100
    float reflectedTemperature = 0;                  // measure word 5 / 10
    float curveStartTemperature = 0;                 // measure word 14 / 10
    float rangeMaximum = 0;                          // measure word 13 / 10
    float lens1Gain = 0;                             // raw extra word 35
    float lens1Offset = 0;                           // raw extra word 36
};

// Thirteen 32-bit fields for the grid-kind recomputation.
struct RecomputeParamRecord {
    int32_t storedHumidity = 0;           // 0: raw measure word 7
    float storedEmissivity = 0;           // 1: measure word 8 / 100
    float storedReflected = 0;            // 2: measure word 6 / 10
    float windowTemperature = 0;          // 3: measure word 10 / 10
    int32_t windowType = 0;               // 4: raw extra word 0
    int32_t windowConstant = 0;           // 5: raw extra word 95
    int32_t windowSlope = 0;              // 6: raw extra word 76
    int32_t distanceCoefficients[6] = {}; // 7..12: raw extra words 97..102
};

static_assert(sizeof(RecomputeParamRecord) == 13 * 4, "thirteen 32-bit fields");

// Work area of the mapping exports: a histogram over every 16-bit raw value and its settings.
struct MappingWorkArea {
    std::vector<uint32_t> histogram = std::vector<uint32_t>(65536, 0);
    float tailCutPercent = 0.1f;
    int32_t centre = 127;
    int32_t range = 255;
};

} // namespace calorix::thermo
