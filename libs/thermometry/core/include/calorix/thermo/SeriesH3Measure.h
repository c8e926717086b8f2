#pragma once

#include "calorix/thermo/BaseMeasure.h"

#include <optional>

namespace calorix::thermo {

// Module-line family H3, the model of families H, H2, H4 and Pellura. The raw value is scaled by
// a fixed gain (word 13 / 100), shifted by the offsets words 11 and 12, which refreshParams
// computes from polynomial corrections and writes into the block, and scaled by the humidity of
// the load (word 4 enters once; the humidity argument of a conversion is not used):
//   s     = truncate(raw * gain) + word 12 + word 11 + start index, taken as 16 bits
//   index = truncate(s * humidityScale) taken as 16 bits, clamped to the curve;
//   humidityScale = 1 - (word 4 - 70) / 5000
// Temperature = curve[index] / 10, distance and emissivity corrections, plus word 7 / 10.
// Family words: 7 result offset (tenths), 9 reference temperature, 20..23, 34, 35, 45..47,
// 56..60 polynomial coefficients and temperatures.
class SeriesH3Measure : public baseMeasure {
public:
    void refreshParams() override;
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
    // The curve index of the raw value before it is clamped, as a float: not a temperature.
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;

    float humidityScale() const { return m_humidityScale; }

protected:
    // Gain word 13 / 100, the humidity scale, and the start index (first curve entry above
    // startValue).
    void refreshScales(int64_t startValue);
    // word 11 = truncate(word 21 / 1e5 x^2 + word 22 / 1000 x + word 35), plus the second
    // polynomial word 56 / 1e5 a2^2 + word 57 / 1000 a2 when a2 is given (H2, H3, H4); written
    // into the block.
    void refreshOffsetA(float x, std::optional<float> a2);
    // word 12 = truncate(difference * (word 34 / 100) + word 20 / 10), written into the block.
    void refreshLinearOffsetB(float difference);
    void writeWord(int index, int32_t value);

    // The clamped curve index of a raw value in the conversions (Pellura drops the shift).
    virtual int32_t curveIndexOf(int16_t raw) const;
    // What the index computation adds to the scaled raw value: word 12 + word 11 + start index
    // (0 in Pellura).
    virtual int64_t indexShift() const;
    // Word 7 in degrees (tenths here, hundredths in Pellura).
    virtual float resultOffset() const;
    // H2 and H4 map the corrected temperature through their output polynomial.
    virtual float outputCorrection(float temperature) const { return temperature; }

    // The curve index of a scaled value: negative gives 0, beyond the curve the last entry.
    int32_t clampedIndex(int64_t index) const;

private:
    // s of a raw value (the index before the humidity scale).
    int16_t shiftedRaw(int16_t raw) const;
    // The curve index a temperature is found at after the inverse corrections (the high form also
    // through inverseDistanceOnIndex); empty without a curve or for a non-finite temperature.
    std::optional<int32_t> searchIndex(float temperature, float emissivity, float distance, float reflectedTemp,
                                       bool fromLowEnd);
    int16_t toRaw(float temperature, float emissivity, float distance, float reflectedTemp, bool fromLowEnd);

    float m_humidityScale = 0.0f;
};

} // namespace calorix::thermo
