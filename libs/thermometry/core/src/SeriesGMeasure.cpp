/*
 * Converts between raw 16-bit readings and temperatures through a curve table, working on a
 * private copy of the parameter block. refreshParams takes the copy and derives the start index
 * and two table indices from it, so it has to run before the conversions. convert goes from raw
 * value to curve entry, then through the distance, emissivity, window and transmission steps;
 * toRaw walks back from transmission to distance and then searches the curve. The public methods
 * forward to these two, which leave the object unchanged and report failure through
 * kInvalidTemperature and kInvalidRaw.
 */
#include "calorix/thermo/SeriesGMeasure.h"

#include "CorrectionSteps.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/TableSearch.h"

namespace calorix::thermo {

namespace seriesg {

// Word 137 is a transmission flag in practice: any positive value means full transmission, since
// 100 times a stored percentage would blend far off the table.
constexpr int kFullTransmission = 100;

} // namespace seriesg

// Compares the new block with the copy before overwriting it, since afterwards the old words are
// gone. The start index is recomputed on each call, but the two tableIndex lookups run just on the
// first load or when their word has changed.
void SeriesGMeasure::refreshParams()
{
    const MeasureParamBlock& block = params();
    const bool isReflectedChanged = !m_isLoaded || block.words[BlockWord::Reflected] != ownWord(BlockWord::Reflected);
    const bool isWindowChanged =
        !m_isLoaded || block.words[BlockWord::SeriesGWindowTemperature] != ownWord(BlockWord::SeriesGWindowTemperature);
    m_ownBlock = block;
    m_isLoaded = true;
    // Must follow the copy above, because the search reads the start value through ownWord.
    refreshStartIndexFromBothEnds();
    if (isReflectedChanged)
        m_reflectedIndex = static_cast<uint16_t>(tableIndex(ownWord(BlockWord::Reflected)));
    if (isWindowChanged)
        m_windowIndex = static_cast<uint16_t>(tableIndex(ownWord(BlockWord::SeriesGWindowTemperature)));
}

// Centres the start index on a run of equal curve values by searching from both ends and taking
// the midpoint. With the curve 100, 150, 200, 200, 200, 300 and a start value of 200, low is 5,
// high is 1 and the start index becomes 3.
void SeriesGMeasure::refreshStartIndexFromBothEnds()
{
    const int32_t startValue = ownWord(BlockWord::CurveStartValue);
    int32_t low = 0;
    for (int32_t i = 0; i < curveCount(); ++i) {
        if (curveValue(i) > startValue) {
            low = i;
            break;
        }
    }
    // If no entry from index 1 upwards lies below the start value, high stays at the start index
    // already set, so the result then depends on that earlier value. The upward search falls back
    // to 0 instead.
    int32_t high = startIndex();
    for (int32_t i = curveCount() - 1; i >= 1; --i) {
        if (curveValue(i) < startValue) {
            high = i;
            break;
        }
    }
    setStartIndex(static_cast<int32_t>((static_cast<int64_t>(low) + high) / 2));
}

// An argument of -1000 or lower selects the stored reflected temperature. The comparison is made
// in whole tenths, so 25.04 matches a stored 250 and reuses the cached index; other values cost a
// new table lookup.
uint16_t SeriesGMeasure::reflectedIndexFor(float reflectedTemp) const
{
    const int32_t stored = ownWord(BlockWord::Reflected);
    if (reflectedTemp <= -1000.0f)
        reflectedTemp = fromTenths(stored);
    const int32_t tenths = truncateToInt(reflectedTemp * 10.0f);
    return tenths == stored ? m_reflectedIndex : static_cast<uint16_t>(tableIndex(tenths));
}

float SeriesGMeasure::convert(int16_t raw, float emissivity, float distance, float reflectedTemp) const
{
    if (curveCount() <= 0)
        return kInvalidTemperature;
    // The sum is formed in 64 bits and then wrapped, not clamped, to 16 bits.
    const int16_t shifted = wrapToInt16(static_cast<int64_t>(raw) + ownWord(BlockWord::RawOffset) -
                                        ownWord(BlockWord::CurveOffsetB) - ownWord(BlockWord::CurveOffsetA));
    // The gain is stored in hundredths of an index per raw step. A shifted value of 250 with a
    // gain of 80 gives 200 steps, so a start index of 1000 leads to entry 1200; readings beyond
    // either end of the curve take the end entry.
    const int64_t step = truncateToInt(static_cast<double>(shifted) * ownWord(BlockWord::GainCoefficient) / 100.0);
    const auto index = static_cast<int32_t>(clampInt64(startIndex() + step, 0, curveCount() - 1));
    float temperature =
        static_cast<float>(curveValue(index)) / 10.0f + quotient(ownWord(BlockWord::OutputOffset), 100.0);
    temperature = steps::DistanceModel::sixCoefficients(&m_ownBlock.words[BlockWord::DistanceCoefficient0], distance)
                      .forwardRoundingPolynomial(temperature);
    // The polynomial can yield a value that is not finite, which must be caught before it is
    // turned into integer table tenths. The same check is repeated after the window step for the
    // same reason.
    if (!isFinite(temperature))
        return kInvalidTemperature;
    temperature =
        static_cast<float>(tableBlendInverseFine(steps::tableTenths(temperature), reflectedIndexFor(reflectedTemp),
                                                 truncateToInt(emissivity * 100.0f))) /
        10.0f;
    // An empty reference means that this window type has no correction, and the step is skipped.
    // Slope and constant are stored in ten-thousandths, so 9500 stands for 0.95.
    if (const std::optional<float> reference = steps::windowReference(ownWord(BlockWord::SeriesGWindowType), 0)) {
        temperature = steps::windowForward(temperature, quotient(ownWord(BlockWord::SeriesGWindowSlope), 10000.0),
                                           quotient(ownWord(BlockWord::SeriesGWindowConstant), 10000.0),
                                           exactTenths(ownWord(BlockWord::Ambient)) - *reference);
    }
    if (!isFinite(temperature))
        return kInvalidTemperature;
    // Runs last on the way to a temperature, so toRaw has to undo it first.
    if (hasTransmissionStep()) {
        temperature = static_cast<float>(tableBlendInverseFine(steps::tableTenths(temperature), transmissionIndex(),
                                                               transmissionHundredths())) /
                      10.0f;
    }
    return temperature;
}

int SeriesGMeasure::transmissionHundredths() const
{
    return seriesg::kFullTransmission;
}

// Applies the inverse of the nine-coefficient model, which reads its coefficients from the copied
// block. A distance of zero or less leaves the value unchanged.
float SeriesGMeasure::removeDistance(float apparent, float distance) const
{
    return distance > 0.0f ? steps::DistanceModel::nineCoefficients(m_ownBlock, distance).inverse(apparent) : apparent;
}

// Inverts the six-coefficient model, the one convert applies in the forward direction, again
// leaving the value alone for distances of zero or less.
float SeriesGMeasure::removeForwardDistance(float apparent, float distance) const
{
    if (distance <= 0.0f)
        return apparent;
    return steps::DistanceModel::sixCoefficients(&m_ownBlock.words[BlockWord::DistanceCoefficient0], distance)
        .inverse(apparent);
}

// A zero gain is refused at the start because rawOf divides by it. The steps then run in the
// reverse order of convert, and a window step without a finite inverse ends in kInvalidRaw.
int16_t SeriesGMeasure::toRaw(float temperature, float emissivity, float distance, float reflectedTemp) const
{
    if (curveCount() <= 0 || ownWord(BlockWord::GainCoefficient) == 0 || !isFinite(temperature))
        return kInvalidRaw;
    float apparent = temperature;
    if (hasTransmissionStep()) {
        apparent = static_cast<float>(tableBlendForwardFine(steps::tableTenths(apparent), transmissionIndex(),
                                                            transmissionHundredths())) /
                   10.0f;
    }
    if (const std::optional<float> reference = steps::windowReference(ownWord(BlockWord::SeriesGWindowType), 0)) {
        const std::optional<float> unwindowed =
            steps::windowInverse(apparent, quotient(ownWord(BlockWord::SeriesGWindowSlope), 10000.0),
                                 quotient(ownWord(BlockWord::SeriesGWindowConstant), 10000.0),
                                 exactTenths(ownWord(BlockWord::Ambient)) - *reference);
        if (!unwindowed || !isFinite(*unwindowed))
            return kInvalidRaw;
        apparent = *unwindowed;
    }
    apparent = static_cast<float>(tableBlendForwardFine(steps::tableTenths(apparent), reflectedIndexFor(reflectedTemp),
                                                        truncateToInt(emissivity * 100.0f))) /
               10.0f;
    apparent = removeDistance(apparent, distance);
    if (!isFinite(apparent))
        return kInvalidRaw;

    // The output offset was added after the curve lookup, so it comes off before the search. The
    // target is in tenths, the unit of the curve values.
    const int64_t target = truncateToInt((apparent - quotient(ownWord(BlockWord::OutputOffset), 100.0)) * 10.0f);
    // Reverses the gain step for one index. With start index 1000 and gain 80, index 1200 gives
    // 200 * 100 / 80 = 250, to which the two curve offsets are added; the raw offset is left for
    // the caller's final subtraction. Each candidate is clamped to 16 bits before averaging, so an
    // extreme index cannot pull the mean beyond that range.
    const auto rawOf = [&](int32_t index) {
        const int64_t rawSteps =
            (static_cast<int64_t>(index) - startIndex()) * 100 / ownWord(BlockWord::GainCoefficient);
        return static_cast<int64_t>(clampToInt16(static_cast<int64_t>(ownWord(BlockWord::CurveOffsetA)) +
                                                 ownWord(BlockWord::CurveOffsetB) + rawSteps));
    };
    // Two searches are needed because a target may fall between entries or on a run of equal ones.
    // Averaging their raw values gives one answer in the middle, which is why the Low and High
    // methods below return the same number.
    const int64_t high = rawOf(steps::lastIndexAtMost(curveData(), curveCount(), target));
    const int64_t low = rawOf(steps::firstIndexAtLeast(curveData(), curveCount(), target));
    return wrapToInt16((high + low) / 2 - ownWord(BlockWord::RawOffset));
}

float SeriesGMeasure::y16ToTemperature(int16_t raw, float emissivity, float distance, int, float reflectedTemp)
{
    return convert(raw, emissivity, distance, reflectedTemp);
}

float SeriesGMeasure::y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int, float reflectedTemp)
{
    return convert(raw, emissivity, distance, reflectedTemp);
}

int16_t SeriesGMeasure::temperatureToY16Low(float temperature, float emissivity, float distance, int,
                                            float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, reflectedTemp);
}

int16_t SeriesGMeasure::temperatureToY16High(float temperature, float emissivity, float distance, int,
                                             float reflectedTemp)
{
    return toRaw(temperature, emissivity, distance, reflectedTemp);
}

} // namespace calorix::thermo
