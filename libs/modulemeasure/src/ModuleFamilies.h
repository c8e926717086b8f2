#pragma once

// Raw module values to temperatures and back for the four parameter families. One call works on
// up to four curve segments: their temperatures are weighted by where the focus temperature lies
// between two calibrated ones and by where the object distance lies between the two calibration
// distances, then the emissivity and transmittance steps follow. The families differ in the curve
// reference temperature, the lens slope and the emissivity step:
//
//   family | curve reference      | lens slope                                 | emissivity step
//   0      | real-time shutter    | calibrated                                 | polynomial
//   1      | current shutter      | clamped estimate, calibrated with NUC on   | polynomial
//   2      | current shutter      | clamped estimate, smoothed once per call   | table T1
//   3      | real-time shutter    | clamped estimate                           | polynomial
//
// The reverse of families 1 to 3 only inverts the curves, with the current shutter reference and
// the current lens slope; family 0's also undoes the transmittance and emissivity steps.
//
// Pure functions of their arguments; any thread may call them.

#include "OvModuleMeasure.h"

#include <cstddef>
#include <cstdint>

namespace calorix::modulemeasure {

enum class MeasuringRange {
    Low,
    High,
};

// A view of the caller's four curve segments of segmentLength values each.
struct CurveBlock {
    const uint16_t* values = nullptr;
    int32_t segmentLength = 0;

    bool isUsable() const { return values != nullptr && segmentLength > 0; }
    const uint16_t* segment(int index) const { return values + static_cast<ptrdiff_t>(index) * segmentLength; }
};

bool isKnownFamily(int familyType);

// SetParaConfig_dll: at most 10 focus temperatures are stored.
void setParaConfig(ModuleParamConfig* out, const float* focusTemps, uint8_t count, float farDistance,
                   float nearDistance, float tableStartTemp, float upperTemp, float emissivity, float reflectedTemp,
                   float transmittance, int familyType);

// The temperature of a raw value; env is the call's working copy, into which families 1 to 3 write
// their lens slope for the later segments. A quiet NaN for an unknown family or an unusable block.
float moduleTemperature(uint16_t raw, const CurveBlock& curves, ModuleEnvParams env, const ModuleParamConfig& config,
                        int familyType, MeasuringRange range);

// The raw value of a temperature: the family type itself (cut to 16 bits) for an unknown family,
// -32768 for an unusable block or a temperature that is no finite number.
int16_t moduleRawValue(float temperature, const CurveBlock& curves, MeasuringRange range, const ModuleEnvParams& env,
                       const ModuleParamConfig& config, int familyType);

} // namespace calorix::modulemeasure
