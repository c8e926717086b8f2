/*
 * Converts 16-bit raw readings to degrees and back, using stored parameter words and a curve. The
 * forward path shifts the raw value, looks up the curve, then applies the distance model, the
 * emissivity and reflection unblend and the optional window step. toRaw undoes these steps in the
 * opposite order, and the two public inverse methods differ just in the curve search they ask it
 * for. Failures come back as kInvalidTemperature or kInvalidRaw.
 */
#include "calorix/thermo/SeriesKMeasure.h"

#include "CorrectionSteps.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/TableSearch.h"

namespace calorix::thermo {

SeriesKMeasure::SeriesKMeasure() : SeriesKMeasure(BlockWord::SeriesKRawOffset, BlockWord::SeriesKWindowSlope) {}

// The two word numbers are parameters so that a derived class can read another raw offset and
// slope while sharing the remaining window words.
SeriesKMeasure::SeriesKMeasure(int rawOffsetWord, int windowSlopeWord)
    : m_rawOffsetWord(rawOffsetWord), m_windowSlopeWord(windowSlopeWord)
{
}

SeriesKMeasure::~SeriesKMeasure() = default;

void SeriesKMeasure::refreshParams()
{
    refreshGainAndStart(word(BlockWord::CurveStartValue));
}

// Slope and constant are stored in ten-thousandths, so a slope word of 10000 means 1.0. Without a
// reference the result is empty, and both conversion directions skip the window step.
std::optional<SeriesKMeasure::Window> SeriesKMeasure::window() const
{
    const std::optional<float> reference = steps::windowReference(word(BlockWord::SeriesKWindowType), 1);
    if (!reference)
        return std::nullopt;
    return Window{quotient(word(m_windowSlopeWord), 10000.0), quotient(word(BlockWord::SeriesKWindowConstant), 10000.0),
                  exactTenths(word(BlockWord::SeriesKWindowTemperature)) - *reference};
}

float SeriesKMeasure::y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp)
{
    // The sum is formed in 64 bits and then wrapped, not saturated: 33000 becomes -32536 before
    // the curve lookup.
    const int16_t shifted = wrapToInt16(static_cast<int64_t>(raw) + word(m_rawOffsetWord) -
                                        word(BlockWord::CurveOffsetB) - word(BlockWord::CurveOffsetA));
    const std::optional<int32_t> index = curveIndexFor(shifted, humidity);
    if (!index)
        return kInvalidTemperature;
    float temperature =
        curveEntryTemperature(*index, CurveMode::Plain) - quotient(word(BlockWord::OutputOffset), 100.0);
    temperature = steps::DistanceModel::nineCoefficients(params(), distance).forward(temperature);
    if (!isFinite(temperature))
        return kInvalidTemperature;
    const TableArguments object = tableArguments(temperature, emissivity, reflectedTemp);
    temperature =
        static_cast<float>(tableBlendInverseFine(object.tenths, object.reflectedIndex, object.hundredths)) / 10.0f;
    if (const std::optional<Window> w = window())
        temperature = steps::windowForward(temperature, w->slope, w->constant, w->offset);
    return finiteOrInvalid(temperature);
}

// Looks up the curve at the unshifted raw value, without the output offset, distance, emissivity
// or window corrections.
float SeriesKMeasure::y16ToCurveTemperature(int16_t raw, float, float, int humidity, float)
{
    const std::optional<int32_t> index = curveIndexFor(raw, humidity);
    return index ? curveEntryTemperature(*index, CurveMode::Plain) : kInvalidTemperature;
}

int16_t SeriesKMeasure::toRaw(float temperature, float emissivity, float distance, int humidity, float reflectedTemp,
                              bool fromLowEnd)
{
    if (curveCount() <= 0)
        return kInvalidRaw;
    float apparent = temperature;
    if (const std::optional<Window> w = window()) {
        const std::optional<float> unwindowed = steps::windowInverse(apparent, w->slope, w->constant, w->offset);
        if (!unwindowed)
            return kInvalidRaw;
        apparent = *unwindowed;
    }
    if (!isFinite(apparent))
        return kInvalidRaw;
    const TableArguments table = tableArguments(apparent, emissivity, reflectedTemp);
    // This blend works on whole table indexes while the forward path interpolates, so a round trip
    // need not return the starting raw value.
    apparent = static_cast<float>(tableBlendForward(table.tenths, table.reflectedIndex, table.hundredths)) / 10.0f;
    apparent = steps::DistanceModel::nineCoefficients(params(), distance).inverse(apparent);
    if (!isFinite(apparent))
        return kInvalidRaw;

    // The offset goes back on in degrees before the scaling to tenths: 25.0 with an offset word of
    // 50 gives a target of 255.
    const int64_t target = truncateToInt((apparent + quotient(word(BlockWord::OutputOffset), 100.0)) * 10.0f);
    // Over curve entries 249, 250, 250, 251 a target of 250 gives the first 250 from the low end
    // and the last one otherwise.
    const int32_t index = fromLowEnd ? steps::firstIndexAtLeast(curveData(), curveCount(), target)
                                     : steps::lastIndexAtMost(curveData(), curveCount(), target);
    // A zero gain makes this infinite or NaN, which the check below turns into kInvalidRaw.
    const float rawSteps = static_cast<float>(static_cast<int64_t>(index) - startIndex()) / gainFor(humidity);
    if (!isFinite(rawSteps))
        return kInvalidRaw;
    // The three offsets carry the opposite signs to those in y16ToTemperature. The result
    // saturates here, where the forward sum wraps.
    return clampToInt16(static_cast<int64_t>(word(BlockWord::CurveOffsetA)) + truncateToInt(rawSteps) +
                        word(BlockWord::CurveOffsetB) - word(m_rawOffsetWord));
}

int16_t SeriesKMeasure::temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                            float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, humidity, reflectedTemp, true);
}

int16_t SeriesKMeasure::temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                             float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, humidity, reflectedTemp, false);
}

} // namespace calorix::thermo
