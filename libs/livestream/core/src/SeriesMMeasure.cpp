/*
 * Converts raw values to temperatures and back for one device series. refreshParams derives
 * offsets, a divisor, a gain and a curve start from the bound parameter words, so it has to run
 * after those words or the curve change and before converting. y16ToTemperature turns the raw
 * value into a curve index, then corrects the curve value for distance, emissivity, reflected
 * temperature and output scale. Most steps cut their result to a 16-bit integer, which is part of
 * the result. toRaw has no inverse formula and searches the forward conversion instead.
 */
#include "calorix/livestream/SeriesMMeasure.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/NumericGuards.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace calorix::livestream {

namespace {

using thermo::kInvalidTemperature;

// "Taken as a 16-bit integer": truncated toward zero and saturated; empty for a non-finite value.
std::optional<int32_t> asInt16(double value)
{
    // For example, 2999.7 gives 2999, -3.9 gives -3 and 40000 gives 32767.
    if (!std::isfinite(value))
        return std::nullopt;
    return thermo::truncateSaturating<int16_t>(value);
}

// Zero degrees Celsius in tenths of a kelvin.
constexpr double kKelvinTenths = 2731.5;

} // namespace

SeriesMMeasure::SeriesMMeasure() = default;

SeriesMMeasure::~SeriesMMeasure() = default;

void SeriesMMeasure::refreshParams()
{
    if (!isLoaded())
        return;
    m_d155 = word(BlockWord::ShutterTemperature);
    // Stored in hundredths of a degree: 2500 gives 25.0.
    const double f = hundredthsInDouble(word(BlockWord::FocalTemperature));
    m_p = word(BlockWord::OffsetSquareTerm) / 1000.0 * f * f + word(BlockWord::OffsetLinearTerm) / 100.0 * f +
          word(BlockWord::RawOffset);
    m_q = word(BlockWord::DriftFactor) * (hundredthsInDouble(word(BlockWord::SensorTemperatureA)) -
                                          hundredthsInDouble(word(BlockWord::SensorTemperatureB))) +
          word(BlockWord::DriftTerm);
    const double h = f - hundredthsInDouble(word(BlockWord::DriftStartTemperature));
    m_s =
        (word(BlockWord::FocalCorrectionSquareTerm) * h * h / 1e4 +
         word(BlockWord::FocalCorrectionLinearTerm) * h / 1e4 + word(BlockWord::FocalCorrectionConstantTerm) / 1000.0) *
        word(BlockWord::FocalCorrectionScale) * (hundredthsInDouble(word(BlockWord::SensorTemperatureB)) - f) / 10.0;
    m_u = word(BlockWord::DivisorLinearTerm) * m_d155 / 100000.0 + word(BlockWord::DivisorBase) / 100.0 -
          m_d155 * m_d155 * word(BlockWord::DivisorSquareTerm) / 1e10;
    // The start is the first curve entry not below f in tenths: for f = 25.0, the first value of
    // at least 250. It is reset first, so a curve that never reaches f starts at 0 instead of
    // keeping the previous position.
    m_startIndex = 0;
    const int32_t entries = std::min(curveCount(), kCurveEntries);
    for (int32_t i = 0; i < entries; ++i) {
        if (curveValue(i) >= f * 10.0) {
            m_startIndex = i;
            break;
        }
    }
    // A factor of 10000 and a coefficient of 100 give a gain of 1.0. Its sign helps decide whether
    // temperatures rise or fall with the raw value, which toRaw has to find out.
    m_v = word(BlockWord::GainFactor) / 1e4 * (word(BlockWord::GainCoefficient) / 100.0);
}

float SeriesMMeasure::y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp)
{
    if (!isLoaded())
        return 0.0f;
    // The offset is subtracted once the shutter temperature reaches the switch value. With a
    // switch value of 30, a shutter word of 2999 keeps m_u, while 3000 uses the reduced divisor.
    const double divisor =
        word(BlockWord::DivisorSwitchTemperature) > m_d155 / 100.0 ? m_u : m_u - word(BlockWord::DivisorOffset) / 100.0;
    if (divisor == 0.0)
        return kInvalidTemperature;
    // The index below counts from m_startIndex. Humidity 60 is neutral; at 70 the whole position
    // is multiplied by 1 - 10 / 5000 = 0.998.
    const double x1 = (raw - m_q) / divisor;

    // In double: a stored humidity word may be any 32-bit value.
    const std::optional<int32_t> position =
        asInt16(((x1 + m_p + m_s) * m_v + m_startIndex + word(BlockWord::IndexOffset)) *
                (1.0 - (static_cast<double>(humidity) - 60.0) / 5000.0));
    if (!position)
        return kInvalidTemperature;
    // The index never leaves the curve, however short it is.
    const int32_t index = std::clamp(*position, 0, std::min(curveCount(), kCurveEntries) - 1);

    // The distance formula works in tenths of a kelvin. A curve value of 250 gives 2981.5, cut to
    // 2981.
    const std::optional<int32_t> kelvin = asInt16(curveValue(index) + kKelvinTenths);
    if (!kelvin)
        return kInvalidTemperature;
    const double d = distance;
    const double l = *kelvin;
    const std::optional<int32_t> atDistance = asInt16(
        (word(BlockWord::DistanceCoefficient0) / 1e8 * d + word(BlockWord::DistanceCoefficient1) / 1e8) * l * l / 10.0 +
        (word(BlockWord::DistanceCoefficient2) / 1e5 * d + word(BlockWord::DistanceCoefficient3) / 1e4) * l +
        (word(BlockWord::DistanceCoefficient4) / 1e3 * d + word(BlockWord::DistanceCoefficient5) / 100.0) * 10.0);
    if (!atDistance)
        return kInvalidTemperature;
    // If the distance step left 2981 unchanged, 2981 - 2731.5 = 249.5 would be cut to 249. Keeping
    // fractions between the steps would therefore change the results.
    std::optional<int32_t> tenths = asInt16(*atDistance - kKelvinTenths);

    const double e = emissivity;
    // The comparison is exact: 0.95f skips the correction, while a value just beside it goes
    // through the full polynomial.
    if (tenths && emissivity != 0.95f) {
        const double o = *tenths;
        tenths = asInt16((word(BlockWord::EmissivityTerm0) / 1e7 * e + word(BlockWord::EmissivityTerm1) / 1e7) * o * o /
                             10.0 +
                         (word(BlockWord::EmissivityTerm2) / 1e3 * e + word(BlockWord::EmissivityTerm3) / 1e3) * o +
                         (word(BlockWord::EmissivityTerm4) / 1e3 * e + word(BlockWord::EmissivityTerm5) / 1e3) * 10.0);
    }
    // The marker -1000.0 or below stands for the stored reflected temperature.
    const float reflected = reflectedTemp <= -1000.0f ? fromTenths(word(BlockWord::Reflected)) : reflectedTemp;
    if (tenths && reflected != 22.0f) {
        // For emissivity 1 this is 0.9923. With a reflected temperature of 30, 0.0077 * 300 /
        // 0.9923 = 2.3 is subtracted, so 250 becomes 247.
        const double tau = 1.122 * e * e - 0.7211 * e * e * e + 0.3561 * e + 0.2353;
        if (tau == 0.0)
            return kInvalidTemperature;
        tenths = asInt16(*tenths - (1.0 - tau) * (reflected * 10.0) / tau);
    }
    // The scale is a percentage used as a divisor: 200 halves the value and 100 keeps it. Zero
    // divides by 0.001 instead, which takes 250 to the limit of 32767, and a negative scale is
    // skipped.
    if (tenths && word(BlockWord::OutputScale) > 0)
        tenths = asInt16(*tenths / (word(BlockWord::OutputScale) / 100.0));
    else if (tenths && word(BlockWord::OutputScale) == 0)
        tenths = asInt16(*tenths / 0.001);
    if (!tenths)
        return kInvalidTemperature;
    // Only the low 16 bits count, read as signed: a word of 65535 is an offset of -1, or -0.1
    // degrees.
    const int16_t offset = static_cast<int16_t>(static_cast<uint32_t>(word(BlockWord::OutputOffset)) & 0xffffu);
    return static_cast<float>(thermo::clampToInt16(int64_t(*tenths) + offset)) / 10.0f;
}

int16_t SeriesMMeasure::toRaw(float temperature)
{
    if (!isLoaded())
        return 0;
    const int32_t emissivity = word(BlockWord::Emissivity);
    const int32_t distance = word(BlockWord::Distance);
    const int32_t reflected = word(BlockWord::Reflected);
    // Checked in stored units: emissivity 0.01 to 1.00, distance 0.5 to 500 and reflected
    // temperature -40 to 550 degrees.
    if (emissivity < 1 || emissivity > 100 || word(BlockWord::Humidity) > 100 || distance < 5 || distance > 5000 ||
        reflected < -400 || reflected > 5500)
        return -1;
    if (!std::isfinite(temperature))
        return thermo::kInvalidRaw;
    const auto forward = [&](int32_t raw) {
        return y16ToTemperature(static_cast<int16_t>(raw), fromHundredths(emissivity), fromTenths(distance),
                                word(BlockWord::Humidity), fromTenths(reflected));
    };
    // The chain rises or falls with the raw value as the sign of its gain says; search the raw
    // value whose temperature first reaches the target in that direction.
    int32_t low = -32768;
    int32_t high = 16383;
    const bool isRising = forward(high) >= forward(low);
    // The answer stays between low and high: middle is excluded only when it falls short of the
    // target. Rounding middle down makes each pass shrink the range, 16 passes at most. A target
    // beyond the last value ends at 16383.
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        const bool isBelow = isRising ? forward(middle) < temperature : forward(middle) > temperature;
        if (isBelow)
            low = middle + 1;
        else
            high = middle;
    }
    return static_cast<int16_t>(low);
}

int16_t SeriesMMeasure::temperatureToY16Low(float temperature, float, float, int, float)
{
    // The emissivity, distance, humidity and reflected temperature passed in are ignored; toRaw
    // uses the stored ones. The low and high variants therefore give the same result.
    return toRaw(temperature);
}

int16_t SeriesMMeasure::temperatureToY16High(float temperature, float, float, int, float)
{
    return toRaw(temperature);
}

float SeriesMMeasure::y16ToCurveTemperature(int16_t, float, float, int, float)
{
    return 0.0f;
}

} // namespace calorix::livestream
