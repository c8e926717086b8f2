#pragma once

#include "calorix/thermo/MeasureParamBlock.h"
#include "calorix/thermo/ModuleRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace calorix::thermo {

// Which offset words a curve value loses before it becomes a temperature.
enum class CurveMode : int {
    Plain = 0,           // curve value / 10
    LessOffsetA = 1,     // (curve value - word 11) / 10
    LessBothOffsets = 3, // (curve value - word 12 - word 11) / 10
};

// The measurement object behind a thermometry handle and the base of every measurement family.
// It holds the parameter block, the calibration curve, the raw frame, the records of a still-image
// load and the model name, and it provides the conversions most families share: the gain, the
// curve lookup both ways, the distance correction and its inverse, and the emissivity correction
// (a closed formula, or the T1 table when block word 130 is 1).
//
// Units: temperatures in degrees Celsius, emissivity as a fraction, distance in metres, humidity
// in percent; inside the block the same quantities are integers (see MeasureParamBlock).
//
// Block and curve are either owned copies (setParams, setCurve) or borrowed from a caller that
// keeps its own (bindParams, bindCurve); families read both only through the accessors, so every
// library that holds its own block and curve can use the same family classes.
//
// Not thread-safe: conversions update the cached reflected temperature, so one object serves one
// thread at a time. Conversions are only meaningful after a load followed by refreshParams();
// before that the block reads as all zeros.
//
// Conversions whose input cannot be converted (no curve, a NaN or infinite intermediate, a zero
// divisor) answer kInvalidTemperature or kInvalidRaw.
class baseMeasure {
public:
    baseMeasure();
    virtual ~baseMeasure();
    baseMeasure(const baseMeasure&) = delete;
    baseMeasure& operator=(const baseMeasure&) = delete;

    // Slot 0: recomputes the derived values (gain, start index, family values) after a load.
    virtual void refreshParams() = 0;
    // Slots 1 and 2: the raw value of an object temperature, the curve searched from its low or
    // its high end.
    virtual int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                        float reflectedTemp) = 0;
    virtual int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                         float reflectedTemp) = 0;
    // Slot 3: the object temperature of a raw value.
    virtual float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                   float reflectedTemp) = 0;
    // Slot 4: the family's raw-to-curve conversion without the offset words.
    virtual float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                        float reflectedTemp) = 0;
    // Slot 5: a stored temperature recomputed under other parameters; 0.0 unless a family has it.
    virtual float temperatureWithNewParams(float temperature, float emissivity, float distance, int humidity,
                                           float reflectedTemp);
    // Slot 6: apparent temperature to object temperature for emissivity and reflected temperature
    // (-1000.0 or below: the stored reflected temperature).
    virtual float emissivityCorrection(float temperature, float emissivity, float reflectedTemp);

    // --- Parameters, curve, frame --------------------------------------------------------------

    // Copies all 163 words into the object's own block (created on first use).
    void setParams(const MeasureParamBlock& block);
    // Measures with the caller's block, which must outlive its use; nullptr forgets any block.
    // Some families write derived words into the block they measure with (see writableParams).
    void bindParams(MeasureParamBlock* block);
    // Back to the state before the first load: no block (curve, frame and records stay).
    void clearParams() noexcept;
    bool hasParams() const { return m_block != &emptyBlock(); }
    const MeasureParamBlock& params() const { return *m_block; }
    int32_t word(int index) const { return m_block->words[index]; }

    // Copies count values (a negative count, or null values, loads as empty). The buffer is
    // reallocated only when the count changes.
    void setCurve(const int16_t* values, int32_t count);
    // Measures with the caller's curve, which must outlive its use.
    void bindCurve(const int16_t* values, int32_t count);
    const int16_t* curveData() const { return m_curve; }
    int32_t curveCount() const { return m_curveCount; }
    int16_t curveValue(int32_t index) const { return m_curve[index]; }

    void setRawFrame(const int16_t* values, int32_t count);
    const int16_t* rawFrame() const { return m_rawFrame.get(); }
    int32_t rawFrameCount() const { return m_rawFrameCount; }

    void setModelName(std::string model) { m_modelName = std::move(model); }
    std::string modelName() const { return m_modelName; }

    // Still-image load only: the records for the module routines and the grid recomputation, and
    // the selector (extra word 0).
    void setStillImageRecords(std::unique_ptr<ModuleDetectorRecord> detector,
                              std::unique_ptr<ModuleCurveSetRecord> curveSet,
                              std::unique_ptr<RecomputeParamRecord> recompute, int32_t selector) noexcept;
    ModuleDetectorRecord* moduleDetectorRecord() const { return m_detectorRecord.get(); }
    ModuleCurveSetRecord* moduleCurveSetRecord() const { return m_curveSetRecord.get(); }
    RecomputeParamRecord* recomputeParamRecord() const { return m_recomputeRecord.get(); }
    int32_t selector() const { return m_selector; }

    // Created on first use (may throw std::bad_alloc).
    MappingWorkArea& mappingWorkArea();

    // --- Shared conversions --------------------------------------------------------------------

    // The stored gain when humidity equals word 4, otherwise computed for that humidity.
    float gainFor(int humidity) const;
    // The curve value at the raw value's index, less the offsets of mode, in degrees; NaN without
    // a curve.
    float curveTemperature(int32_t raw, int humidity, CurveMode mode) const;
    // The raw value whose curve entry first reaches the temperature (from the low end) or last
    // stays below it (from the high end), clamped to 16 bits; kInvalidRaw when it cannot be
    // computed.
    int16_t rawFromTemperature(float temperature, int humidity, bool fromLowEnd, CurveMode mode) const;
    float distanceCorrection(float temperature, float distance) const;
    float inverseDistanceCorrection(float temperature, float distance) const;
    int32_t inverseDistanceOnIndex(int32_t index, float distance) const;
    // Object temperature to apparent temperature: the inverse of emissivityCorrection.
    float inverseEmissivityCorrection(float temperature, float emissivity, float reflectedTemp);

    // --- Derived values ------------------------------------------------------------------------

    float gain() const { return m_gain; }
    int32_t startIndex() const { return m_startIndex; }
    float rawOffset() const { return m_rawOffset; }
    float driftDelta() const { return m_driftDelta; }
    int32_t cachedReflectedTenths() const { return m_cachedReflectedTenths; }
    uint16_t cachedReflectedIndex() const { return m_cachedReflectedIndex; }

    // True for families whose conversions change state that later conversions read; callers must
    // then convert value by value in their own order rather than through a lookup table.
    bool hasStatefulConversion() const { return m_hasStatefulConversion; }

protected:
    struct DistanceTerms {
        float a;
        float b;
        float c;
    };

    float computeGain(int humidity) const;
    // Stores the gain for word 4 and moves the start index to the first curve entry above
    // startValue (it keeps its value when there is none).
    void refreshGainAndStart(int64_t startValue);
    void setRawOffset(float value) { m_rawOffset = value; }
    void setDriftDelta(float value) { m_driftDelta = value; }
    void setStatefulConversion(bool value) { m_hasStatefulConversion = value; }
    void setGain(float gain) { m_gain = gain; }
    void setStartIndex(int32_t index) { m_startIndex = index; }
    // Moves the start index to the first curve entry above startValue; false (the index kept)
    // when there is none.
    bool refreshStartIndex(int64_t startValue);
    // The loaded block, for families that write derived words into it; null before a load.
    MeasureParamBlock* writableParams() { return m_writableBlock; }
    // The table mode's arguments: temperature in tenths taken as 16 bits, the reflected
    // temperature's T1 index (-1000.0 or below: the stored one; cached, searched again only when
    // its tenths change) and the emissivity in hundredths.
    struct TableArguments {
        int16_t tenths;
        uint16_t reflectedIndex;
        int hundredths;
    };
    TableArguments tableArguments(float temperature, float emissivity, float reflectedTemp);
    // Step 5 of the formula correction for a reflected temperature already chosen: the
    // temperature unchanged outside 0.01 <= e < 0.98 or when the radiance balance is not positive.
    static float emissivityFormula(float temperature, float emissivity, float reflected);
    float storedOrGivenReflected(float reflectedTemp) const;

    // The curve index of a pre-corrected raw value; empty without a curve.
    std::optional<int32_t> curveIndexFor(int32_t raw, int humidity) const;
    float curveEntryTemperature(int32_t index, CurveMode mode) const;
    // rawFromTemperature without the clamp to a sentinel: empty when it cannot be computed.
    std::optional<int32_t> searchRaw(float temperature, int humidity, bool fromLowEnd, CurveMode mode) const;
    std::optional<int32_t> rawForIndex(int32_t index, int humidity) const;
    // Word 27 = 1 adds word 28 to a corrected raw value and clamps it; otherwise the value is
    // truncated and taken as 16 bits. Empty for a non-finite value.
    std::optional<int32_t> applyRawOffsetSwitch(float corrected) const;
    // The inverse step: word 27 = 1 subtracts word 28, taken as 16 bits.
    int32_t removeRawOffsetSwitch(int32_t raw) const;
    // The tail of every raw-to-temperature conversion: the virtual emissivity correction of an
    // apparent temperature, with non-finite input or output answered as kInvalidTemperature.
    float objectTemperature(float apparent, float emissivity, float reflectedTemp);

private:
    static const MeasureParamBlock& emptyBlock();
    DistanceTerms distanceTerms(float distance) const;
    float snappedReflected(float reflectedTemp) const;

    std::string m_modelName;
    int32_t m_selector = 0;
    std::unique_ptr<ModuleDetectorRecord> m_detectorRecord;
    std::unique_ptr<ModuleCurveSetRecord> m_curveSetRecord;
    std::unique_ptr<RecomputeParamRecord> m_recomputeRecord;
    std::unique_ptr<MeasureParamBlock> m_ownedBlock;
    const MeasureParamBlock* m_block;
    MeasureParamBlock* m_writableBlock = nullptr;
    std::unique_ptr<MappingWorkArea> m_mappingWorkArea;
    std::unique_ptr<int16_t[]> m_ownedCurve;
    int32_t m_ownedCurveCount = 0;
    const int16_t* m_curve = nullptr;
    int32_t m_curveCount = 0;
    std::unique_ptr<int16_t[]> m_rawFrame;
    int32_t m_rawFrameCount = 0;
    float m_gain = 0.0f;
    int32_t m_startIndex = 0;
    float m_rawOffset = 0.0f;
    float m_driftDelta = 0.0f;
    int32_t m_cachedReflectedTenths = -999999;
    uint16_t m_cachedReflectedIndex = 0;
    bool m_hasStatefulConversion = false;
};

} // namespace calorix::thermo
