/*
 * Converts raw readings to temperatures from parameters narrowed once per load into a compact
 * structure. refreshParams fills that structure and rearms the messages, so it must run before
 * y16ToTemperature. Each conversion first checks the parameter ranges, then corrects the raw value
 * for distance, ambient and focal temperature, maps it to a curve index and finally applies
 * emissivity and output adjustments. Much of the arithmetic truncates or wraps to 16 bits between
 * steps, so the order of operations is part of the result.
 */
#include "calorix/thermo/SeriesJMeasure.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/CompactModuleRecord.h"
#include "calorix/thermo/NumericGuards.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace calorix::thermo {

namespace seriesj {

// The conversion uses at most 16384 curve entries, even if the curve is longer.
constexpr int32_t kLastIndex = 16383;

int16_t low16(int32_t value)
{
    return wrapToInt16(value);
}

uint16_t lowUnsigned16(int32_t value)
{
    return static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xffffu);
}

} // namespace seriesj

// The helpers keep the low 16 bits of a word, signed or unsigned according to the field. The two
// distance coefficients stay at full width because they enter a 64-bit product.
void SeriesJMeasure::refreshParams()
{
    using seriesj::low16;
    using seriesj::lowUnsigned16;
    Parameters& p = m_parameters;
    p.emissivity = lowUnsigned16(word(BlockWord::Emissivity));
    p.humidity = lowUnsigned16(word(BlockWord::Humidity));
    p.distance = lowUnsigned16(word(BlockWord::Distance));
    p.reflected = low16(word(BlockWord::Reflected));
    p.gain = low16(word(BlockWord::GainCoefficient));
    p.driftTerm = low16(word(BlockWord::DriftTerm));
    p.ambientFactor = low16(word(BlockWord::DriftFactor));
    p.squareTerm = low16(word(BlockWord::OffsetSquareTerm));
    p.linearTerm = low16(word(BlockWord::OffsetLinearTerm));
    p.curveOffset = low16(word(BlockWord::OutputOffset));
    p.distanceSquare = word(BlockWord::DistanceCoefficient0);
    p.distanceLinear = word(BlockWord::DistanceCoefficient1);
    p.moduleGain = low16(word(BlockWord::SeriesJModuleGain));
    p.outputShift = low16(word(BlockWord::SeriesJOutputShift));
    p.switches = low16(word(BlockWord::SeriesJSwitches));
    p.moduleFactor = low16(word(BlockWord::SeriesJModuleFactor));
    p.atmospheric = low16(word(BlockWord::SeriesJAtmosphericTemperature));
    p.secondTemperature = low16(word(BlockWord::SeriesJSecondTemperature));
    p.focal = low16(word(BlockWord::SeriesJFocalTemperature));
    p.module = low16(word(BlockWord::SeriesJModuleTemperature));
    p.rawOffset = low16(word(BlockWord::SeriesJRawOffset));
    p.modifyFactor = lowUnsigned16(word(BlockWord::SeriesJModifyFactor));
    p.outputOffset = low16(word(BlockWord::SeriesJOutputOffset));
    // Lets each range message appear once more for the new parameters.
    m_isReported.reset();
}

void SeriesJMeasure::report(size_t check, const char* message)
{
    // One line per load, not one per pixel of a frame.
    if (m_isReported.test(check))
        return;
    m_isReported.set(check);
    debugOutput(message);
}

// Stops at the first failing check, so one bad load reports a single problem at a time.
bool SeriesJMeasure::checkRanges()
{
    const Parameters& p = m_parameters;
    struct Check {
        bool isOutOfRange;
        const char* message;
    };
    // A check's position here is also its bit in m_isReported, so the bitset must have room for
    // each entry that is added.
    const Check checks[] = {
        {p.emissivity == 0 || p.emissivity > 100, "Error!!! convertGray2Temper: emiss out of reign!!!"},
        {p.humidity > 100, "Error!!! Y16ValueToTemp: relHum out of reign!!!"},
        {p.distance < 5 || p.distance > 5000, "Error!!! convertGray2Temper: distance out of reign!!!"},
        {p.reflected < -400 || p.reflected > 5500, "Error!!! Y16ValueToTemp: reflectedTemper out of reign!!!"},
        {p.atmospheric < -400 || p.atmospheric > 1000, "Error!!! Y16ValueToTemp: atmosphericTemper out of reign!!!"},
        {p.modifyFactor == 0 || p.modifyFactor > 200, "Error!!! Y16ValueToTemp: modifyK out of reign!!!"},
    };
    for (size_t i = 0; i < std::size(checks); ++i) {
        if (checks[i].isOutOfRange) {
            report(i, checks[i].message);
            return false;
        }
    }
    return true;
}

// The per-call emissivity, distance and reflected arguments are ignored in favour of the loaded
// parameters. A range failure returns -1.0f, while an empty curve or a failed calculation returns
// kInvalidTemperature.
float SeriesJMeasure::y16ToTemperature(int16_t raw, float, float, int, float)
{
    if (!checkRanges())
        return -1.0f;
    const int32_t count = curveCount() < seriesj::kLastIndex + 1 ? curveCount() : seriesj::kLastIndex + 1;
    if (count <= 0)
        return kInvalidTemperature;
    const Parameters& p = m_parameters;

    // Stays 0 if no curve value reaches the focal temperature.
    int32_t focalIndex = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (curveValue(i) >= p.focal) {
            focalIndex = i;
            break;
        }
    }

    // Distance: k = (dd D14 - D15) dd + 10000 in 32 bits, dd = whole metres above 0.5 m.
    const int16_t shifted = wrapToInt16(static_cast<int32_t>(raw) - p.rawOffset);
    const int64_t metres = wholeMetres(p.distance) - 5;
    // The factor is in ten-thousandths. With metres = 10, a square term of 3 and a linear term of
    // 20, it is (30 - 20) * 10 + 10000 = 10100, a divisor of 1.01. The unsigned casts keep the low
    // 32 bits, which can come out as zero, hence the check that follows.
    const auto distanceFactor = static_cast<int32_t>(
        static_cast<uint32_t>(static_cast<uint64_t>((metres * p.distanceSquare - p.distanceLinear) * metres) + 10000u));
    if (distanceFactor == 0)
        return kInvalidTemperature;
    const int16_t corrected =
        wrapToInt16(truncateToInt(static_cast<float>(shifted) / (static_cast<float>(distanceFactor) / 10000.0f)));

    const float focalOffset = static_cast<float>(p.focal - 300);
    // A temperature difference of 20 with factor 50 and drift term 30 gives (1000 + 300) / 100 =
    // 13.
    const float ambientTerm =
        (static_cast<float>(p.atmospheric - p.secondTemperature) * p.ambientFactor + 10.0f * p.driftTerm) / 100.0f;
    // The float sum is truncated before the integer division, so a total below 100000 in size
    // contributes nothing. A focal value of 350, square term 40 and linear term 200 give (100000 +
    // 100000) / 100000 = 2.
    const int32_t focalTerm =
        truncateToInt(p.squareTerm * focalOffset * focalOffset + 10.0f * p.linearTerm * focalOffset) / 100000;
    const int16_t value =
        wrapToInt16(static_cast<int64_t>(truncateToInt(static_cast<float>(corrected) + ambientTerm)) - focalTerm);

    // Bit 0 of the switches makes negative values skip the module gain. A module gain of 10000 is
    // neutral: a gain of 150 then means 1.5 on both branches.
    const float gain = value < 0 && (p.switches & 1) != 0
                           ? static_cast<float>(p.gain) / 100.0f
                           : static_cast<float>(p.moduleGain) * p.gain / 100.0f / 10000.0f;
    // The module term vanishes at 230; at 250 with a factor of 5 it lowers the position by 10
    // entries.
    const int32_t position = truncateToInt(gain * value + static_cast<float>(focalIndex) -
                                           static_cast<float>((p.module - 230) * p.moduleFactor) / 10.0f);
    // Humidity is neutral at 60 and scales the position by 0.992 at 100. Clamping comes after
    // this, so the index is valid whatever the scale does.
    const int32_t scaled =
        truncateToInt(static_cast<float>(position) * (1.0f - static_cast<float>(p.humidity - 60) / 5000.0f));
    const auto index = static_cast<int32_t>(clampInt64(scaled, 0, count - 1));
    const int16_t curveTenths = wrapToInt16(static_cast<int32_t>(curveValue(index)) - p.curveOffset / 100);

    double kelvinTenths = curveTenths + 2735.0;
    // From 98 upwards the blend with the background is skipped and the curve value is used as it
    // is.
    if (p.emissivity < 98) {
        // Background: the reflected temperature unless it is within 2.0 degrees of the atmosphere.
        const int32_t background = std::abs(p.reflected - p.atmospheric) > 20 ? p.reflected : p.atmospheric;
        const double backgroundPower = compact::fourthPowerOfTenths(background);
        // Removes the background share in fourth powers. The divisor is the emissivity plus one,
        // so 94 scales the difference by 100 / 95.
        const double mixed =
            (compact::fourthPowerOfTenths(curveTenths) - backgroundPower) * 100.0 / (p.emissivity + 1) +
            backgroundPower;
        kelvinTenths = 10.0 * std::pow(mixed, 0.25);
    }
    // A strong background can make the mixed power negative, and its root is then NaN.
    if (!std::isfinite(kelvinTenths))
        return kInvalidTemperature;
    const int16_t tenths = wrapToInt16(static_cast<int64_t>(truncateToInt(p.outputShift + kelvinTenths)) - 2735);
    // Both divisions truncate separately: 365 tenths with a modify factor of 102 give 372, and an
    // output offset of 150 adds 1, for a result of 37.3 degrees.
    const int64_t modified = static_cast<int64_t>(tenths) * p.modifyFactor / 100 + p.outputOffset / 100;
    return static_cast<float>(wrapToInt16(modified)) / 10.0f;
}

} // namespace calorix::thermo
