#pragma once

// Raw value to temperature and back for camera modules that calibrate with a block of four curves
// and two records of detector values (ModuleRecords.h): the per-curve step, the forward routine
// and the two inverse routines, in the four variants the module lines use.
//
// The curve block holds four curves of n values each, back to back. Entry i of every curve belongs
// to curve start + i / 10 degrees and the values rise with i. Curves 0 and 2 are the near curves
// (near gain and offset), 1 and 3 the far ones; curves 0 and 1 belong to the lower end of the
// current temperature range, 2 and 3 to its upper end. The forward reads the block as unsigned
// 16-bit values, the inverse as signed ones.
//
// Units: temperatures in degrees Celsius, raw values as the detector gives them. The routines are
// pure functions of their arguments (they change no record), so any thread may call them; results
// that cannot be computed (zero spans, NaN parameters) come back as kInvalidTemperature or
// kInvalidRaw.

#include "calorix/thermo/ModuleRecords.h"

#include <array>
#include <cstdint>

namespace calorix::thermo {

// The four members of the routine family. They differ in the reference temperature of the
// per-curve step, in the lens correction slope, in the emissivity stage and in the inverse.
enum class ModuleVariant : int32_t {
    Variant1 = 1, // reference: real-time shutter temperature; nominal slope; polynomial; inverse 1
    Variant2 = 2, // reference: current shutter temperature; clamped estimate or nominal; polynomial
    Variant3 = 3, // reference: real-time shutter temperature; clamped estimate; polynomial
    Variant4 = 4, // reference: current shutter temperature; estimate smoothed once; temperature table
};

// Which of the paired high/low values of the detector record a routine reads.
enum class ModuleGain : int32_t {
    Low = 0,
    High = 1,
};

// One curve of the block.
struct ModuleCurve {
    const uint16_t* values;
    int32_t length;
    // Checked once per load: the position search then takes a binary search.
    bool isNonDecreasing;
};

// A view of a caller's curve block (not owned) with the monotony of each curve.
class ModuleCurveBlock {
public:
    ModuleCurveBlock() = default;
    // count values in all: each curve holds count / 4 of them (a remainder is ignored).
    ModuleCurveBlock(const int16_t* values, int64_t count);

    // False without at least one value per curve; the routines must then not be called.
    bool isUsable() const { return m_length > 0; }
    int32_t length() const { return m_length; }
    const int16_t* values() const { return m_values; }
    ModuleCurve curve(int index) const;
    const int16_t* signedCurve(int index) const { return m_values + static_cast<int64_t>(index) * m_length; }

private:
    const int16_t* m_values = nullptr;
    int32_t m_length = 0;
    std::array<bool, 4> m_isNonDecreasing{};
};

// What a conversion needs besides the raw value or temperature and the two records.
struct ModuleConversion {
    ModuleVariant variant = ModuleVariant::Variant2;
    ModuleGain gain = ModuleGain::Low;
    // The lens correction slope of this variant and gain (moduleLensSlope), worked out once per
    // load.
    float lensSlope = 0.0f;
};

// The lens correction slope a variant uses with a gain. Variant 1: the nominal slope. Variants 2
// to 4: the estimate from the shutter values and lens temperatures, clamped to 0.5..2 (variant 4:
// 0.5..1.5) times the nominal slope, or the loaded slope when no estimate can be made; variant 2
// then takes the nominal slope when its switch is on, and variant 4 smooths the slope once
// towards the nominal one when its switch is on and the loaded status says it has not done so yet.
float moduleLensSlope(ModuleVariant variant, ModuleGain gain, const ModuleDetectorRecord& detector);

// The first index whose value exceeds t (the curve's length when none does); a binary search on
// a non-decreasing curve, a walk otherwise.
int32_t firstEntryAbove(const ModuleCurve& curve, int32_t t);

// The temperature of a raw value on one curve, with the lens and shutter corrections: the start
// temperature plus the position of the corrected value on the curve plus the curve's offset.
// curveIndex 0..3 selects the near (even) or far (odd) gain and offset.
float moduleCurveStep(int16_t raw, const ModuleCurve& curve, int curveIndex, const ModuleConversion& conversion,
                      const ModuleDetectorRecord& detector, const ModuleCurveSetRecord& curveSet);

// The temperature of a raw value: the curve steps weighted by where the focus temperature lies
// between its two range temperatures and, with distance compensation, by where the blend value
// lies between the near and far thresholds; then the emissivity stage (emissivity at or below
// 0.98) and the transmittance stage (transmittance strictly between 0.5 and 1), each when its
// switch is on. The block must be usable.
float moduleForward(int16_t raw, const ModuleCurveBlock& block, const ModuleConversion& conversion,
                    const ModuleDetectorRecord& detector, const ModuleCurveSetRecord& curveSet);

// The raw value of a temperature: inverse 1 for variant 1 (it also undoes the transmittance and
// emissivity stages and corrects with the nominal slope), inverse 2 for the others (curves and
// corrections only, with the conversion's slope). A temperature beyond the end of a curve reads
// 16383 there. The block must be usable.
int32_t moduleInverse(float temperature, const ModuleCurveBlock& block, const ModuleConversion& conversion,
                      const ModuleDetectorRecord& detector, const ModuleCurveSetRecord& curveSet);

} // namespace calorix::thermo
