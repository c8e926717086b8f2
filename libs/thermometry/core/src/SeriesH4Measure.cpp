/*
 * Reuses the scaled output polynomial of SeriesH2Measure with its own coefficients, reads its
 * temperatures in hundredths and evaluates the polynomial in kelvin. It also replaces a reflected
 * temperature close to ambient by the ambient one before the emissivity formula.
 */
#include "calorix/thermo/SeriesH4Measure.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/NumericGuards.h"

#include <cmath>

namespace calorix::thermo {

namespace {

constexpr std::array<float, 6> kSeriesH4Coefficients = {1.5428126e-05f, 4.8144851e-05f, -0.21289441f,
                                                        1.1516185f,     59.940712f,     -47.345242f};

} // namespace

// The unit is 100 here, so a scale word of 100 gives a factor of 1. At that factor the polynomial
// maps 300 K to about 299.9 K.
SeriesH4Measure::SeriesH4Measure() : SeriesH2Measure(kSeriesH4Coefficients, 100) {}

// The integer division in the lens difference drops the last digit before the float division: 57
// becomes 5 and then 0.5, not 0.57.
void SeriesH4Measure::refreshParams()
{
    const float a = exactHundredths(word(BlockWord::Ambient));
    const float b = exactHundredths(word(BlockWord::LastShutterTemperature)) - a;
    refreshOffsetA(b, a - quotient(word(BlockWord::SecondOffsetTemperature), 100.0));
    // The difference is first cut to whole degrees in integers.
    refreshLinearOffsetB(quotient(
        (static_cast<int64_t>(word(BlockWord::LensTemperature)) - word(BlockWord::LastLensTemperature)) / 10, 10.0));
    refreshScales(wholeDegrees(word(BlockWord::CurveStartValue)));
    refreshOutputPolynomial();
}

float SeriesH4Measure::outputCorrection(float temperature) const
{
    // Leaving early matters for precision, since adding and subtracting 273.15 in float could
    // change the low digits of an uncorrected temperature.
    if (!hasOutputPolynomial())
        return temperature;
    return outputPolynomial(temperature + 273.15f) - 273.15f;
}

float SeriesH4Measure::emissivityCorrection(float temperature, float emissivity, float reflectedTemp)
{
    float reflected = storedOrGivenReflected(reflectedTemp);
    const float reference = static_cast<float>(wholeDegrees(word(BlockWord::Ambient)));
    // The comparison is made at ten times the reflected temperature, so the limit of 20 means 2.0
    // degrees, inclusive. Within it the ambient value is used at its full hundredths resolution.
    if (std::fabs(static_cast<double>(reference - 10.0f * reflected)) <= 20.0)
        reflected = exactHundredths(word(BlockWord::Ambient));
    return emissivityFormula(temperature, emissivity, reflected);
}

} // namespace calorix::thermo
