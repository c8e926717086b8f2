#pragma once

// Records that a still-image load builds beside the parameter block for the module routines and
// the grid-kind recomputation. Field comments name the record word each field comes from
// ("extra word k": word k of the record's extra block; "measure word k": of its measure block).
// "Raw" fields carry the record's 32 bits unchanged; "/10" and "/100" fields convert an integer.

#include <cstdint>
#include <vector>

namespace calorix::thermo {

// The module routines' detector values. Fields carry the names of the picture's parameters they
// come from; where the routines use a value in another role, the comment says which.
struct ModuleDetectorRecord {
    uint8_t measureDataVersion = 0;             // low byte of extra word 120
    int32_t lensCorrectionSwitch = 0;           // raw extra word 17; role: shutter drift correction on
    int32_t shutterCorrectionSwitch = 0;        // raw extra word 12; role: lens temperature correction on
    int32_t distanceCompensationSwitch = 0;     // raw extra word 22; 1: blend the near and far curves
    int32_t emissivityCorrectionSwitch = 0;     // raw extra word 23
    int32_t transmittanceCorrectionSwitch = 0;  // raw extra word 24
    int32_t nucShutterSwitch = 0;               // raw extra word 25; role: use the nominal slope
    int32_t nucShutterStatus = 0;               // raw extra word 26; role: slope already smoothed
    int16_t lastShutterValue = 0;               // low half of extra word 27; role: shutter reading r1
    int16_t currentShutterValue = 0;            // high half of extra word 27; role: shutter reading r2
    float originalShutterTemperature = 0;       // raw extra word 29; role: lens reference temperature
    float lastShutterTemperature = 0;           // extra word 8 / 10
    float currentShutterTemperature = 0;        // extra word 5 / 10; role: reference temperature B
    float realTimeShutterTemperature = 0;       // extra word 7 / 10; role: lens temperature (reference A)
    float realTimeLensTemperature = 0;          // extra word 14 / 10; role: shutter temperature Ta
    float currentLensTemperature = 0;           // extra word 13 / 10; role: shutter temperature Tb
    float lastLensTemperature = 0;              // extra word 15 / 10; role: shutter temperature Tc
    float realTimeFocusTemperature = 0;         // extra word 21 / 10; role: places the module between ranges
    float highShutterCorrectionCoefficient = 0; // raw extra word 30; role: lens coefficient, high gain
    float lowShutterCorrectionCoefficient = 0;  // raw extra word 31; role: lens coefficient, low gain
    float nearGain = 0;                         // raw extra word 32; curves 0 and 2
    float nearOffset = 0;                       // raw extra word 33
    float farGain = 0;                          // raw extra word 35; curves 1 and 3
    float farOffset = 0;                        // raw extra word 36
    float initialHighLensCorrection = 0;        // raw extra word 38; role: nominal shutter slope, high gain
    float initialLowLensCorrection = 0;         // raw extra word 39; role: nominal shutter slope, low gain
    float highLensCorrection = 0;               // raw extra word 40; role: shutter slope, high gain
    float lowLensCorrection = 0;                // raw extra word 41; role: shutter slope, low gain
    float lastFocusTemperature = 0;             // raw extra word 28
    uint8_t focusGear = 0;                      // low byte of extra word 65; role: range index
    float realDistance = 0;                     // raw extra word 42; role: blend value between near and far
    float distanceCoefficients[6] = {};         // raw extra words 43..48
};

struct ModuleCurveSetRecord {
    static constexpr int kRangeSlots = 10;

    uint8_t rangeCount = 0;                    // low byte of extra word 49
    float rangeTemperatures[kRangeSlots] = {}; // raw extra words 50..59 (degrees), first min(count, 10)
    uint8_t curveSetKind = 2;                  // always 2
    float nearThreshold = 0;                   // raw extra word 34; a blend value at or below it: near curves
    float farThreshold = 0;                    // raw extra word 37; at or above it: far curves
    float currentLensTemperature = 0;          // extra word 13 / 10
    float lastLensTemperature = 0;             // extra word 15 / 10
    float emissivity = 0;                      // measure word 0 / 100
    float transmittance = 0;                   // extra word 69 / 100
    float reflectedTemperature = 0;            // measure word 5 / 10
    float curveStartTemperature = 0;           // measure word 14 / 10
    float rangeMaximum = 0;                    // measure word 13 / 10
    float farGain = 0;                         // raw extra word 35
    float farOffset = 0;                       // raw extra word 36
};

// Thirteen 32-bit fields for the grid-kind recomputation. Roles in the grid chain (GridMeasure): field 0 gives the
// atmospheric factor 1 - (v - 60) / 5000 and field 1 the transmission blend's emissivity (the picture's atmospheric and
// optical transmittance; -1 when unset); field 4 also picks the module recomputation's coefficient set.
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
