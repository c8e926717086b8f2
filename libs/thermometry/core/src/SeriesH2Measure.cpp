/*
 * Refreshes the offsets and scales of a curve conversion and adds a quadratic output correction
 * whose three terms depend on a stored scale word. refreshParams computes everything ahead, so
 * that outputCorrection evaluates just the finished polynomial for a temperature.
 */
#include "calorix/thermo/SeriesH2Measure.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/NumericGuards.h"

namespace calorix::thermo {

namespace {

// The single-precision values of the module's coefficients.
constexpr std::array<float, 6> kSeriesH2Coefficients = {0.00089217827f, -0.00088875019f, -1.0423886f,
                                                        2.0408347f,     31.831232f,      -31.743565f};

} // namespace

// With a unit of 10000, a scale word of 10000 means a factor of exactly 1.
SeriesH2Measure::SeriesH2Measure() : SeriesH2Measure(kSeriesH2Coefficients, 10000) {}

SeriesH2Measure::SeriesH2Measure(const Coefficients& coefficients, int32_t outputScaleUnit)
    : m_coefficients(coefficients), m_outputScaleUnit(outputScaleUnit)
{
}

void SeriesH2Measure::refreshParams()
{
    const float a = exactTenths(word(BlockWord::Ambient));
    const float b = exactTenths(word(BlockWord::LastShutterTemperature)) - a;
    refreshOffsetA(b, a - quotient(word(BlockWord::SecondOffsetTemperature), 100.0));
    refreshLinearOffsetB(
        quotient(static_cast<int64_t>(word(BlockWord::LensTemperature)) - word(BlockWord::LastLensTemperature), 10.0));
    refreshScales(word(BlockWord::CurveStartValue));
    refreshOutputPolynomial();
}

void SeriesH2Measure::refreshOutputPolynomial()
{
    int32_t scaleWord = word(BlockWord::OutputScaleH2);
    // Zero counts as not set and is replaced by the unit. The local value is replaced too, so the
    // factor is 1 even when there is no writable block to store it in.
    if (scaleWord == 0) {
        scaleWord = m_outputScaleUnit;
        writeWord(BlockWord::OutputScaleH2, scaleWord);
    }
    const Coefficients& k = m_coefficients;
    const float c = quotient(scaleWord, m_outputScaleUnit);
    m_outputScale = c;
    m_squareTerm = c * k[0] + k[1];
    m_linearTerm = k[2] * c + k[3];
    m_constantTerm = k[4] * c + k[5];
}

float SeriesH2Measure::outputPolynomial(float value) const
{
    if (!hasOutputPolynomial())
        return value;
    return value * m_squareTerm * value + value * m_linearTerm + m_constantTerm;
}

float SeriesH2Measure::outputCorrection(float temperature) const
{
    return outputPolynomial(temperature);
}

} // namespace calorix::thermo
