#pragma once

#include "calorix/thermo/BaseMeasure.h"

namespace calorix::thermo {

// New-protocol family K. Family A's gain and start index, then:
//   raw' = raw + word 22 - word 12 - word 11 (16 bits); t = curve[index] / 10 - word 35 / 100
//   nine-coefficient distance correction (words 14..19, 131..133; no sign test on the distance)
//   emissivity always through the T1 table (tableBlendInverseFine; word 130 is not read)
//   window correction: word 33 type 1 or 2 (reference 3 or 23 degrees), window temperature
//   word 134 / 10, slope word 21 / 10000, constant word 23 / 10000.
// The inverse runs the steps backwards with the integer tableBlendForward.
class SeriesKMeasure : public baseMeasure {
public:
    SeriesKMeasure();
    ~SeriesKMeasure() override;

    void refreshParams() override;
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
    // curve[index] / 10 of the raw value without offsets or corrections.
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;

protected:
    // Family K2: other words for the raw offset and the window slope.
    SeriesKMeasure(int rawOffsetWord, int windowSlopeWord);

private:
    struct Window {
        float slope;
        float constant;
        float offset; // window temperature minus the type's reference
    };
    // Empty for types other than 1 and 2.
    std::optional<Window> window() const;
    int16_t toRaw(float temperature, float emissivity, float distance, int humidity, float reflectedTemp,
                  bool fromLowEnd);

    int m_rawOffsetWord;
    int m_windowSlopeWord;
};

} // namespace calorix::thermo
