#pragma once

#include "calorix/thermo/SeriesH3Measure.h"

#include <array>

namespace calorix::thermo {

// Module-line family H2: H3's word 11, H's word 12, and an output polynomial scaled by word 125
// (ten-thousandths; 0 is written back as 10000). With c = word 125 / 10000 and the fixed
// coefficients k0..k5: A = c k0 + k1, B = k2 c + k3, C = k4 c + k5, and when c < 1 every
// result u becomes u A u + u B + C before word 7 / 10 is added.
class SeriesH2Measure : public SeriesH3Measure {
public:
    SeriesH2Measure();
    void refreshParams() override;

    float outputScale() const { return m_outputScale; }

protected:
    using Coefficients = std::array<float, 6>;
    // Family H4: its own coefficients and word 125 in hundredths.
    SeriesH2Measure(const Coefficients& coefficients, int32_t outputScaleUnit);

    // Word 125 (0 written back as the unit), the scale c and the polynomial's A, B and C.
    void refreshOutputPolynomial();
    float outputCorrection(float temperature) const override;
    bool hasOutputPolynomial() const { return m_outputScale < 1.0f; }
    // u A u + u B + C when c < 1, else u.
    float outputPolynomial(float value) const;

private:
    Coefficients m_coefficients;
    int32_t m_outputScaleUnit;
    float m_outputScale = 0.0f;
    float m_squareTerm = 0.0f;
    float m_linearTerm = 0.0f;
    float m_constantTerm = 0.0f;
};

} // namespace calorix::thermo
