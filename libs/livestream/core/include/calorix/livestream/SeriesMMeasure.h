#pragma once

#include "calorix/thermo/BaseMeasure.h"

namespace calorix::livestream {

// Family M, the camera library's own (one model, range-keyed calibration). The curve holds
// 16384 temperatures in tenths. refreshParams derives, from the block:
//   f = word 158 / 100; p = word 21 / 1000 f^2 + word 22 / 100 f + word 28
//   q = word 34 (word 156 - word 157) / 100 + word 20
//   h = f - word 160 / 100; s = (word 140 h^2 / 10^4 + word 141 h / 10^4 + word 142 / 1000) word 138
//       (word 157 / 100 - f) / 10
//   u = word 143 word 155 / 10^5 + word 153 / 100 - word 155^2 word 144 / 10^10
//   v = word 152 / 10^4 * word 13 / 100; start = first curve index at or above 10 f
// and y16ToTemperature runs raw -> (raw - q) / u (u - word 145 / 100 unless word 154 > word 155 /
// 100) -> curve index (scaled by the fpa argument) -> tenths of a kelvin -> the distance
// polynomial -> the emissivity polynomial (unless e = 0.95) -> the reflected term (unless
// r = 22.0) -> the output scale word 162 / 100 (0: a thousandth) -> + word 35's low 16 bits.
// Values pass between the steps as 16-bit integers (saturating). A zero divisor or a non-finite
// step gives -1000.0; without curve or block 0.0. The curve-temperature slot always gives 0.0.
// The temperature-to-raw slots invert slot 3 by search with the stored emissivity, distance and
// reflected temperature: 0 without curve or block, -1 for stored values out of range, at most 16383.
class SeriesMMeasure final : public thermo::baseMeasure {
public:
    static constexpr int32_t kCurveEntries = 16384;

    SeriesMMeasure();
    ~SeriesMMeasure() override;

    void refreshParams() override;
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;

private:
    bool isLoaded() const { return hasParams() && curveCount() > 0; }
    int16_t toRaw(float temperature);

    double m_p = 0.0;
    double m_q = 0.0;
    double m_s = 0.0;
    double m_u = 0.0;
    double m_v = 0.0;
    double m_d155 = 0.0;
    int32_t m_startIndex = 0;
};

} // namespace calorix::livestream
