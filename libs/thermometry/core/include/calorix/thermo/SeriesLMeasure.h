#pragma once

#include "calorix/thermo/BaseMeasure.h"

namespace calorix::thermo {

// Absolute-temperature family L. Its conversions ignore their emissivity, distance, humidity and
// reflected-temperature arguments and use the stored words 2, 4, 5 and 6; stored values out of
// range (word 2 outside 1..100, word 4 above 100, word 5 outside 5..5000, word 6 outside
// -400..20000) make them answer -1 (-1.0), a missing block or curve 0.
//   x = (raw - F) / Dv  (Dv - word 145 / 100 when word 154 <= word 155 / 100)
//   index = truncate(((x + H + J) K + i2 + word 159) (1 - (word 4 - 60) / 5000))
//   the curve value in tenths of a kelvin (2731.5) through the quadratic distance polynomial,
//   then the emissivity through T1 (unless word 2 > 98), the output scale word 162 / 100 and
//   the offset word 35.
// F, H, J, Dv, K and the focal index i2 are computed by refreshParams from words 13, 20..22, 28,
// 34, 138..160 (temperatures in hundredths).
class SeriesLMeasure : public baseMeasure {
public:
    SeriesLMeasure();
    ~SeriesLMeasure() override;

    void refreshParams() override;
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;

private:
    enum class Check { Passed, NothingLoaded, OutOfRange };
    Check checkStoredValues() const;
    struct DistancePolynomial {
        double a;
        double b;
        double c;
    };
    DistancePolynomial distancePolynomial() const;
    // The focal index: the first curve entry (of the first 16384) at or above word 158 / 10.
    int32_t focalIndex() const;
    // Dv (less word 145 / 100 when the switch word 154 says so).
    double divisor() const;
    // 1 - (word 4 - 60) / 5000.
    double humidityFactor() const;
    // The cached T1 index of word 6.
    uint16_t reflectedIndex();
    int16_t toRaw(float temperature);

    // The T1 index of word 6, searched again when word 6 changes (the first conversion always
    // searches: no stored value equals the initial key).
    int32_t m_cachedReflectedTenths = -10086;
    uint16_t m_cachedReflectedIndex = 0;
    double m_scaleTemperature = 0.0; // c, word 155
    double m_focalTerm = 0.0;        // H
    double m_rawOffset = 0.0;        // F
    double m_focalCorrection = 0.0;  // J
    double m_divisor = 0.0;          // Dv
    double m_gain = 0.0;             // K
    int32_t m_focalIndex = 0;        // i2
};

} // namespace calorix::thermo
