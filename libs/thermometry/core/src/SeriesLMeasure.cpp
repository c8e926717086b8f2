/*
 * Converts raw readings to temperatures and back using the stored parameter words alone; the
 * emissivity, distance, humidity and reflected arguments of the public methods are ignored.
 * refreshParams() derives the drift, focal, divisor and gain terms, and the conversions combine
 * them with words read at call time, so it has to run after the words change and before a
 * conversion. The forward path goes from raw value to curve index, then through a distance
 * polynomial in tenths of a kelvin, the emissivity unblend and the output scale and offset. toRaw
 * walks the same chain backwards.
 */
#include "calorix/thermo/SeriesLMeasure.h"

#include "CorrectionSteps.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/TableSearch.h"

#include <algorithm>
#include <cmath>

namespace calorix::thermo {

namespace seriesl {

// Caps the usable curve length, so the highest index either direction can reach is 16383.
constexpr int32_t kIndexCount = 16384;
// 0 degrees Celsius in tenths of a kelvin.
constexpr double kKelvinTenths = 2731.5;
// toRaw returns the same marker, cast to the integer -1.
constexpr float kOutOfRange = -1.0f;

} // namespace seriesl

SeriesLMeasure::SeriesLMeasure() = default;

SeriesLMeasure::~SeriesLMeasure() = default;

// Both directions call this first and rely on it: a non-empty curve gives the index clamp a valid
// range, an emissivity of at least 1 keeps the unblend from dividing by zero, and humidity of at
// most 100 keeps humidityFactor() above zero. Reflected is in tenths, so -400 to 20000 means -40
// to 2000 degrees.
SeriesLMeasure::Check SeriesLMeasure::checkStoredValues() const
{
    if (!hasParams() || curveCount() <= 0)
        return Check::NothingLoaded;
    const int32_t emissivity = word(BlockWord::Emissivity);
    const int32_t distance = word(BlockWord::Distance);
    const int32_t reflected = word(BlockWord::Reflected);
    if (emissivity < 1 || emissivity > 100 || word(BlockWord::Humidity) > 100 || distance < 5 || distance > 5000 ||
        reflected < -400 || reflected > 20000)
        return Check::OutOfRange;
    return Check::Passed;
}

// Each coefficient is linear in the distance. They fit a polynomial a*T*T + b*T + c in kelvins;
// for a value t in tenths that becomes a*t*t/10 + b*t + 10*c, hence the factor 10 on the last one
// and the division by 10 where the square term is used.
SeriesLMeasure::DistancePolynomial SeriesLMeasure::distancePolynomial() const
{
    const double d = tenthsInDouble(word(BlockWord::Distance));
    return {word(BlockWord::DistanceCoefficient0) / 1e8 * d + word(BlockWord::DistanceCoefficient1) / 1e8,
            word(BlockWord::DistanceCoefficient2) / 1e5 * d + word(BlockWord::DistanceCoefficient3) / 1e4,
            (word(BlockWord::DistanceCoefficient4) / 1000.0 * d + word(BlockWord::DistanceCoefficient5) / 100.0) *
                10.0};
}

// Finds the first curve entry at or above the focal temperature: a word of 2500 is 25 degrees, so
// the scan looks for 250 tenths. It gives 0 when no entry reaches it.
int32_t SeriesLMeasure::focalIndex() const
{
    const double focalTenths = hundredthsInDouble(word(BlockWord::FocalTemperature)) * 10.0;
    const int32_t count = std::min(curveCount(), seriesl::kIndexCount);
    for (int32_t i = 0; i < count; ++i) {
        if (curveValue(i) >= focalTenths)
            return i;
    }
    return 0;
}

// With no parameters or an empty curve the derived fields keep their earlier values; the
// conversions make the same check and return before using them.
void SeriesLMeasure::refreshParams()
{
    if (!hasParams() || curveCount() <= 0)
        return;
    m_scaleTemperature = word(BlockWord::ShutterTemperature);
    m_rawOffset =
        static_cast<float>(word(BlockWord::DriftFactor)) * (exactHundredths(word(BlockWord::SensorTemperatureA)) -
                                                            exactHundredths(word(BlockWord::SensorTemperatureB))) +
        static_cast<float>(word(BlockWord::DriftTerm));
    const double focal = hundredthsInDouble(word(BlockWord::FocalTemperature));
    m_focalTerm = word(BlockWord::OffsetSquareTerm) / 1000.0 * focal * focal +
                  word(BlockWord::OffsetLinearTerm) / 100.0 * focal + word(BlockWord::RawOffset);
    const double fromReference = focal - hundredthsInDouble(word(BlockWord::DriftStartTemperature));
    // The last factor makes the whole correction zero when the focal temperature equals sensor
    // temperature B.
    m_focalCorrection = (word(BlockWord::FocalCorrectionSquareTerm) * fromReference * fromReference / 10000.0 +
                         word(BlockWord::FocalCorrectionLinearTerm) * fromReference / 10000.0 +
                         word(BlockWord::FocalCorrectionConstantTerm) / 1000.0) *
                        word(BlockWord::FocalCorrectionScale) *
                        (hundredthsInDouble(word(BlockWord::SensorTemperatureB)) - focal) / 10.0;
    const double c = m_scaleTemperature;
    // c stays in hundredths of a degree, which the large denominators allow for. With c = 2500, a
    // base word of 1000 and 100 for both other words, this is 0.25 + 1 - 0.0625 = 1.1875.
    m_divisor = word(BlockWord::DivisorLinearTerm) * c / 1e6 + word(BlockWord::DivisorBase) / 1000.0 -
                c * c * word(BlockWord::DivisorSquareTerm) / 1e10;
    // Saves the forward path a linear scan for each reading; toRaw repeats the scan itself.
    m_focalIndex = focalIndex();
    m_gain = word(BlockWord::GainFactor) / 10000.0 * (word(BlockWord::GainCoefficient) / 100.0);
}

// Neutral at 60 percent: 100 gives 0.992 and 0 gives 1.012. The forward path multiplies the index
// position by it and toRaw divides by it.
double SeriesLMeasure::humidityFactor() const
{
    return 1.0 - static_cast<double>(static_cast<int64_t>(word(BlockWord::Humidity)) - 60) / 5000.0;
}

// Once the shutter temperature reaches the switch word, the offset word is taken off in
// hundredths: at 25 degrees a switch of 30 leaves m_divisor alone, while a switch of 25 and an
// offset of 150 lower it by 1.5.
double SeriesLMeasure::divisor() const
{
    // The switch compares word 154 with word 155 in degrees.
    if (word(BlockWord::DivisorSwitchTemperature) > m_scaleTemperature / 100.0)
        return m_divisor;
    return m_divisor - word(BlockWord::DivisorOffset) / 100.0;
}

// Repeats the table search just when the reflected word differs from the one last looked up, since
// the conversions ask for the index once per reading.
uint16_t SeriesLMeasure::reflectedIndex()
{
    const int32_t reflected = word(BlockWord::Reflected);
    if (reflected != m_cachedReflectedTenths) {
        m_cachedReflectedTenths = reflected;
        m_cachedReflectedIndex = static_cast<uint16_t>(tableIndex(reflected));
    }
    return m_cachedReflectedIndex;
}

float SeriesLMeasure::y16ToTemperature(int16_t raw, float, float, int, float)
{
    const Check check = checkStoredValues();
    if (check != Check::Passed)
        return check == Check::NothingLoaded ? 0.0f : seriesl::kOutOfRange;
    const double dv = divisor();
    if (dv == 0.0)
        return kInvalidTemperature;
    const double x = (static_cast<double>(raw) - m_rawOffset) / dv;
    const double position =
        (x + m_focalTerm + m_focalCorrection) * m_gain + m_focalIndex + word(BlockWord::IndexOffset);
    // The wrap comes before the clamp, so a position of 40000 turns into -25536 and ends at index
    // 0, whereas 20000 ends at the last index.
    int32_t index = wrapToInt16(truncateToInt(position * humidityFactor()));
    index = std::clamp(index, 0, std::min(seriesl::kIndexCount, curveCount()) - 1);

    const DistancePolynomial p = distancePolynomial();
    // Each stage truncates. With a = 0, b = 1 and c = 0, a curve value of 250 becomes 2981.5, then
    // 2981, and returns as 249 tenths.
    const double kelvin = wrapToInt16(truncateToInt(curveValue(index) + seriesl::kKelvinTenths));
    const int16_t corrected = wrapToInt16(truncateToInt(p.a * kelvin * kelvin / 10.0 + p.b * kelvin + p.c));
    int32_t tenths = truncateToInt(corrected - seriesl::kKelvinTenths);
    const int32_t emissivity = word(BlockWord::Emissivity);
    // At 99 and 100 the unblend would return its input, so the table work is skipped.
    if (emissivity <= 98)
        tenths = tableBlendInverseFineSingle(wrapToInt16(tenths), reflectedIndex(), emissivity);

    const double outputScale = std::max(word(BlockWord::OutputScale), 10) / 100.0;
    const int32_t scaled = truncateToInt(tenths / outputScale);
    // The offset is in tenths and is added after the scaling: 300 tenths at a scale word of 50
    // become 600, and an offset of 5 makes that 60.5 degrees.
    return static_cast<float>(wrapToInt16(static_cast<int64_t>(scaled) + word(BlockWord::OutputOffset))) / 10.0f;
}

int16_t SeriesLMeasure::toRaw(float temperature)
{
    const Check check = checkStoredValues();
    if (check != Check::Passed)
        return check == Check::NothingLoaded ? 0 : static_cast<int16_t>(seriesl::kOutOfRange);
    // Both gain words are divisors further down.
    if (word(BlockWord::GainCoefficient) == 0 || word(BlockWord::GainFactor) == 0 || !isFinite(temperature))
        return kInvalidRaw;

    // The forward path adds the offset last, so it comes off first here, before the scale.
    int32_t tenths =
        wrapToInt16(static_cast<int64_t>(truncateToInt(temperature * 10.0f)) - word(BlockWord::OutputOffset));
    // The output scale is applied as stored here (0 as a thousandth), while the forward direction
    // divides by at least 0.1.
    tenths = word(BlockWord::OutputScale) != 0
                 ? truncateToInt(tenths * static_cast<double>(word(BlockWord::OutputScale)) / 100.0)
                 : truncateToInt(tenths * 0.001);
    const int32_t emissivity = word(BlockWord::Emissivity);
    if (emissivity <= 98)
        tenths = tableBlendForwardFine(wrapToInt16(tenths), reflectedIndex(), emissivity);

    const DistancePolynomial p = distancePolynomial();
    const double target = tenths + seriesl::kKelvinTenths;
    double curveTenths = 0.0;
    if (p.a != 0.0) {
        // Solves a/10*t*t + b*t + c = target for t in tenths of a kelvin; a negative discriminant
        // means that no curve value leads to the target.
        const double discriminant = p.b * p.b - 4.0 * (p.a / 10.0) * (p.c - target);
        if (discriminant < 0.0)
            return kInvalidRaw;
        // For a positive b this is the root that approaches the linear solution below as a shrinks
        // towards 0.
        curveTenths = (std::sqrt(discriminant) - p.b) / (2.0 * p.a / 10.0) - seriesl::kKelvinTenths;
    } else if (p.b != 0.0) {
        // Without a square term the polynomial is linear; the quadratic formula would divide by 0.
        curveTenths = (target - p.c) / p.b - seriesl::kKelvinTenths;
    } else {
        return kInvalidRaw;
    }
    const int32_t limit = std::min(seriesl::kIndexCount, curveCount());
    const int32_t index = steps::firstIndexAtLeast(curveData(), limit, truncateToInt(curveTenths));

    const double position = index / humidityFactor();
    const double focal = hundredthsInDouble(word(BlockWord::FocalTemperature));
    const double fromReference = focal - hundredthsInDouble(word(BlockWord::DriftStartTemperature));
    // The inverse's focal correction divides the square term by 1e6 where the forward one divides
    // by 10000.
    const double focalCorrection = (word(BlockWord::FocalCorrectionSquareTerm) * fromReference * fromReference / 1e6 +
                                    word(BlockWord::FocalCorrectionLinearTerm) * fromReference / 10000.0 +
                                    word(BlockWord::FocalCorrectionConstantTerm) / 1000.0) *
                                   word(BlockWord::FocalCorrectionScale) *
                                   (hundredthsInDouble(word(BlockWord::SensorTemperatureB)) - focal) / 10.0;
    // Undoes the gain and then removes the focal terms: with a coefficient word of 200 and a
    // factor word of 10000 the gain is 2, so 50 index steps become 25. The focal term is cut to a
    // 16-bit integer here, while the forward path adds it in full.
    const double x = (position - (static_cast<double>(focalIndex()) + word(BlockWord::IndexOffset))) * 100.0 /
                         word(BlockWord::GainCoefficient) * 10000.0 / word(BlockWord::GainFactor) -
                     wrapToInt16(truncateToInt(m_focalTerm)) - focalCorrection;
    // The upper end is capped at 16383 before the wrap; the lower end has no cap of its own.
    return wrapToInt16(truncateToInt(std::min(x * divisor() + m_rawOffset, 16383.0)));
}

// Gives the same result as temperatureToY16High, because toRaw has a single search direction.
int16_t SeriesLMeasure::temperatureToY16Low(float temperature, float, float, int, float)
{
    return toRaw(temperature);
}

int16_t SeriesLMeasure::temperatureToY16High(float temperature, float, float, int, float)
{
    return toRaw(temperature);
}

// Returns 0 for every input; this series gives no separate curve temperature here.
float SeriesLMeasure::y16ToCurveTemperature(int16_t, float, float, int, float)
{
    return 0.0f;
}

} // namespace calorix::thermo
