/*
 * Turns raw values into temperatures and back through a calibration curve of tenths of a degree,
 * and supplies the distance and emissivity corrections that go with it. The parameter block and
 * the curve can each be copied in or borrowed, and lookups go through one current pointer either
 * way. The setters do not derive anything: refreshGainAndStart has to run after a change of block
 * or curve, or m_gain and m_startIndex still describe the previous one. Going forward, raw times
 * gain plus the start index selects a curve entry; going back, a search finds the entry and
 * rawForIndex undoes the gain.
 */
#include "calorix/thermo/BaseMeasure.h"

#include "CorrectionSteps.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/TableSearch.h"

#include <cmath>
#include <cstring>

namespace calorix::thermo {

namespace {

// Replaces the buffer only when the count changes; a failed allocation leaves it as it was.
void copyValues(std::unique_ptr<int16_t[]>& buffer, int32_t& bufferCount, const int16_t* values, int32_t count)
{
    // A null pointer or negative count is treated as an empty input, which also releases the
    // buffer held so far.
    if (count < 0 || values == nullptr)
        count = 0;
    if (count != bufferCount) {
        std::unique_ptr<int16_t[]> fresh(count > 0 ? new int16_t[static_cast<size_t>(count)] : nullptr);
        buffer = std::move(fresh);
        bufferCount = count;
    }
    // The test keeps a null source or destination away from memcpy, which does not allow one even
    // for zero bytes.
    if (count > 0)
        std::memcpy(buffer.get(), values, static_cast<size_t>(count) * sizeof(int16_t));
}

// Emissivities outside [0.01, 0.98) (NaN too) leave the formula correction out. The bounds are the
// float values callers pass for 0.01 and 0.98.
bool emissivityInFormulaRange(float emissivity)
{
    return emissivity >= 0.01f && emissivity < 0.98f;
}

} // namespace

// One constant block shared by all instances stands in when no parameters are set, so m_block can
// be read without a null test.
const MeasureParamBlock& baseMeasure::emptyBlock()
{
    static const MeasureParamBlock block;
    return block;
}

baseMeasure::baseMeasure() : m_block(&emptyBlock()) {}

baseMeasure::~baseMeasure() = default;

float baseMeasure::temperatureWithNewParams(float, float, float, int, float)
{
    return 0.0f;
}

void baseMeasure::setParams(const MeasureParamBlock& block)
{
    // The owned block is allocated once and then overwritten, so its address stays the same over
    // repeated calls. The caller's block is copied and may go away afterwards.
    if (!m_ownedBlock)
        m_ownedBlock = std::make_unique<MeasureParamBlock>(MeasureParamBlock::withDefaults());
    *m_ownedBlock = block;
    m_block = m_ownedBlock.get();
    m_writableBlock = m_ownedBlock.get();
}

// Borrows the block without taking ownership: it must outlive its use here, and later changes to
// it are seen. With null, reads go to the empty block while m_writableBlock stays null, so the
// shared constant block is never offered for writing.
void baseMeasure::bindParams(MeasureParamBlock* block)
{
    m_block = block != nullptr ? block : &emptyBlock();
    m_writableBlock = block;
}

// The owned block stays allocated, ready for the next setParams.
void baseMeasure::clearParams() noexcept
{
    m_block = &emptyBlock();
    m_writableBlock = nullptr;
}

void baseMeasure::setCurve(const int16_t* values, int32_t count)
{
    copyValues(m_ownedCurve, m_ownedCurveCount, values, count);
    // copyValues may have replaced the buffer, so the current pointer is taken again after it; a
    // borrowed curve is dropped here too.
    m_curve = m_ownedCurve.get();
    m_curveCount = m_ownedCurveCount;
}

// The array is not copied and must stay alive while it is bound. Pointer and count are set
// together, so an empty curve is always null with count 0, which is what the m_curveCount tests
// rely on.
void baseMeasure::bindCurve(const int16_t* values, int32_t count)
{
    const bool isEmpty = values == nullptr || count <= 0;
    m_curve = isEmpty ? nullptr : values;
    m_curveCount = isEmpty ? 0 : count;
}

void baseMeasure::setRawFrame(const int16_t* values, int32_t count)
{
    copyValues(m_rawFrame, m_rawFrameCount, values, count);
}

void baseMeasure::setStillImageRecords(std::unique_ptr<ModuleDetectorRecord> detector,
                                       std::unique_ptr<ModuleCurveSetRecord> curveSet,
                                       std::unique_ptr<RecomputeParamRecord> recompute, int32_t selector) noexcept
{
    m_detectorRecord = std::move(detector);
    m_curveSetRecord = std::move(curveSet);
    m_recomputeRecord = std::move(recompute);
    m_selector = selector;
}

// Created at the first request and kept, so later frames reuse its buffers and whatever settings
// it holds.
MappingWorkArea& baseMeasure::mappingWorkArea()
{
    if (!m_mappingWorkArea)
        m_mappingWorkArea = std::make_unique<MappingWorkArea>();
    return *m_mappingWorkArea;
}

// The humidity acts weakly: 70 gives a term of 70 and 20 gives 69. With humidity 70 and a
// coefficient of 10, the gain is 70 * 18 * 10 / 0.98 / 100000, about 0.1286.
float baseMeasure::computeGain(int humidity) const
{
    // 0.98 is the single-precision constant, widened.
    const double humidityTerm = (static_cast<double>(humidity) - 70.0) / 50.0 + 70.0;
    const double gain =
        humidityTerm * 18.0 * word(BlockWord::GainCoefficient) / static_cast<double>(0.98f) / 100.0 / 1000.0;
    return narrowToFloat(gain);
}

// The cached gain answers only for the block's own humidity; another humidity is computed each
// time. A changed gain coefficient or humidity word needs refreshGainAndStart before this is right
// again.
float baseMeasure::gainFor(int humidity) const
{
    return humidity == word(BlockWord::Humidity) ? m_gain : computeGain(humidity);
}

void baseMeasure::refreshGainAndStart(int64_t startValue)
{
    m_gain = computeGain(word(BlockWord::Humidity));
    refreshStartIndex(startValue);
}

// Takes the first entry strictly above startValue. When there is none, m_startIndex keeps its
// earlier value and the false result is the only sign of it.
bool baseMeasure::refreshStartIndex(int64_t startValue)
{
    for (int32_t index = 0; index < m_curveCount; ++index) {
        if (m_curve[index] > startValue) {
            m_startIndex = index;
            return true;
        }
    }
    return false;
}

std::optional<int32_t> baseMeasure::curveIndexFor(int32_t raw, int humidity) const
{
    if (m_curveCount <= 0)
        return std::nullopt;
    // Summed in 64 bits so that adding the start index cannot overflow. Raw 1000 with gain 0.5 and
    // start index 200 gives 700, which a curve of 600 entries limits to 599.
    const int64_t index =
        static_cast<int64_t>(truncateToInt(static_cast<float>(raw) * gainFor(humidity))) + m_startIndex;
    return static_cast<int32_t>(clampInt64(index, 0, m_curveCount - 1));
}

// The index is not checked, so it must lie within the current curve, as a result of curveIndexFor
// does. The mode decides which offset words are subtracted from the tenths; searchRaw adds the
// same ones back.
float baseMeasure::curveEntryTemperature(int32_t index, CurveMode mode) const
{
    int64_t value = m_curve[index];
    if (mode == CurveMode::LessBothOffsets)
        value = value - word(BlockWord::CurveOffsetB) - word(BlockWord::CurveOffsetA);
    else if (mode == CurveMode::LessOffsetA)
        value -= word(BlockWord::CurveOffsetA);
    return static_cast<float>(value) / 10.0f;
}

float baseMeasure::curveTemperature(int32_t raw, int humidity, CurveMode mode) const
{
    const std::optional<int32_t> index = curveIndexFor(raw, humidity);
    return index ? curveEntryTemperature(*index, mode) : std::nanf("");
}

std::optional<int32_t> baseMeasure::rawForIndex(int32_t index, int humidity) const
{
    // A gain of 0 makes this quotient infinite or NaN, which the next test turns into an empty
    // result.
    const float raw = static_cast<float>(static_cast<int64_t>(index) - m_startIndex) / gainFor(humidity);
    if (!isFinite(raw))
        return std::nullopt;
    return clampToInt16(truncateToInt(raw));
}

// The two directions give the entries on either side of a target that falls between two. On a
// curve 100, 200, 300 a temperature of 25.0 with no offsets becomes 250: from the low end the
// search stops at index 2, from the high end at index 1. If nothing matches, the last or the first
// index is used.
std::optional<int32_t> baseMeasure::searchRaw(float temperature, int humidity, bool fromLowEnd, CurveMode mode) const
{
    if (m_curveCount <= 0 || !isFinite(temperature))
        return std::nullopt;
    int64_t target = truncateToInt(temperature * 10.0f);
    if (mode == CurveMode::LessBothOffsets)
        target += static_cast<int64_t>(word(BlockWord::CurveOffsetA)) + word(BlockWord::CurveOffsetB);
    else if (mode == CurveMode::LessOffsetA)
        target += word(BlockWord::CurveOffsetA);

    int32_t index = fromLowEnd ? m_curveCount - 1 : 0;
    if (fromLowEnd) {
        for (int32_t i = 0; i < m_curveCount; ++i) {
            if (m_curve[i] >= target) {
                index = i;
                break;
            }
        }
    } else {
        for (int32_t i = m_curveCount - 1; i >= 0; --i) {
            if (m_curve[i] <= target) {
                index = i;
                break;
            }
        }
    }
    return rawForIndex(index, humidity);
}

int16_t baseMeasure::rawFromTemperature(float temperature, int humidity, bool fromLowEnd, CurveMode mode) const
{
    return static_cast<int16_t>(searchRaw(temperature, humidity, fromLowEnd, mode).value_or(kInvalidRaw));
}

// With MeasureRange 1 the offset is added and the sum saturates, so 32700 plus 100 becomes 32767;
// in other ranges no offset applies and the value wraps to 16 bits.
std::optional<int32_t> baseMeasure::applyRawOffsetSwitch(float corrected) const
{
    if (!isFinite(corrected))
        return std::nullopt;
    if (word(BlockWord::MeasureRange) == 1) {
        float shifted = corrected + static_cast<float>(word(BlockWord::RawOffset));
        shifted = shifted < -32768.0f ? -32768.0f : (shifted > 32767.0f ? 32767.0f : shifted);
        return truncateToInt(shifted);
    }
    return wrapToInt16(truncateToInt(corrected));
}

int32_t baseMeasure::removeRawOffsetSwitch(int32_t raw) const
{
    return word(BlockWord::MeasureRange) == 1 ? wrapToInt16(static_cast<int64_t>(raw) - word(BlockWord::RawOffset))
                                              : raw;
}

baseMeasure::DistanceTerms baseMeasure::distanceTerms(float distance) const
{
    const int first = BlockWord::DistanceCoefficient0;
    return {quotient(word(first), 1e9) * distance + quotient(word(first + 1), 1e8),
            quotient(word(first + 2), 1e4) * distance + quotient(word(first + 3), 1e3),
            quotient(word(first + 4), 100.0) * distance + quotient(word(first + 5), 10.0)};
}

float baseMeasure::distanceCorrection(float temperature, float distance) const
{
    // Written as a negated comparison so that a NaN distance also leaves the temperature alone.
    if (!(distance > 0.0f))
        return temperature;
    const DistanceTerms terms = distanceTerms(distance);
    if (terms.a == 0.0f && terms.b == 0.0f)
        return temperature;
    // The polynomial yields tenths of a kelvin. With a and c 0 and b 10, 25.0 becomes 298.5, then
    // 2985, and returns as 25.0.
    const float x = temperature + 273.5f;
    const float sum = terms.a * x * x + terms.b * x + terms.c;
    return static_cast<float>(static_cast<double>(sum) / 10.0 - 273.5);
}

// The inverse runs in double: the root's difference cancels most of its digits when a is small.
float baseMeasure::inverseDistanceCorrection(float temperature, float distance) const
{
    if (!(distance > 0.0f))
        return temperature;
    const DistanceTerms terms = distanceTerms(distance);
    return steps::DistanceModel{terms.a, terms.b, terms.c}.inverse(temperature);
}

// Solves the same polynomial for a curve index instead of a temperature, so no kelvin offset is
// added or removed. With a and c 0 and b 10, index 500 gives y 5000 and comes back as 500.
int32_t baseMeasure::inverseDistanceOnIndex(int32_t index, float distance) const
{
    const DistanceTerms terms = distanceTerms(distance);
    const double a = terms.a;
    const double b = terms.b;
    const double c = terms.c;
    const double y = static_cast<double>(index) * 10.0;
    if (a != 0.0)
        return truncateToInt((std::sqrt(4.0 * a * y + b * b - 4.0 * a * c) - b) / a * 0.5);
    if (b != 0.0)
        return truncateToInt((y - c) / b);
    return index;
}

// A value of -1000 or lower asks for the reflected temperature stored in the block.
float baseMeasure::storedOrGivenReflected(float reflectedTemp) const
{
    return reflectedTemp <= -1000.0f ? fromTenths(word(BlockWord::Reflected)) : reflectedTemp;
}

// Within 2 degrees of the ambient word, the ambient value replaces the given one. With ambient
// 250, a reflected 24.0 differs by 10 tenths and becomes 25.0, while 22.0 differs by 30 and stays.
float baseMeasure::snappedReflected(float reflectedTemp) const
{
    const float reference = static_cast<float>(word(BlockWord::Ambient));
    const float difference = reference - 10.0f * reflectedTemp;
    return std::fabs(static_cast<double>(difference)) <= 20.0 ? fromTenths(word(BlockWord::Ambient)) : reflectedTemp;
}

baseMeasure::TableArguments baseMeasure::tableArguments(float temperature, float emissivity, float reflectedTemp)
{
    const int32_t reflectedTenths = truncateToInt(storedOrGivenReflected(reflectedTemp) * 10.0f);
    // The table index is looked up again only when the reflected tenths change, since a frame
    // usually repeats them for each pixel.
    if (reflectedTenths != m_cachedReflectedTenths) {
        m_cachedReflectedTenths = reflectedTenths;
        m_cachedReflectedIndex = static_cast<uint16_t>(tableIndex(reflectedTenths));
    }
    return {wrapToInt16(truncateToInt(temperature * 10.0f)), m_cachedReflectedIndex,
            truncateToInt(emissivity * 100.0f)};
}

// Mode 1 works on table blends in tenths and uses the reflected temperature without snapping it to
// ambient; other modes use the formula, with snapping. The inverse correction chooses in the same
// way, so the pair stays matched.
float baseMeasure::emissivityCorrection(float temperature, float emissivity, float reflectedTemp)
{
    if (word(BlockWord::EmissivityMode) == 1) {
        const TableArguments table = tableArguments(temperature, emissivity, reflectedTemp);
        return static_cast<float>(tableBlendInverse(table.tenths, table.reflectedIndex, table.hundredths)) / 10.0f;
    }
    return emissivityFormula(temperature, emissivity, snappedReflected(storedOrGivenReflected(reflectedTemp)));
}

float baseMeasure::emissivityFormula(float temperature, float emissivity, float reflected)
{
    if (!emissivityInFormulaRange(emissivity))
        return temperature;
    // Removes the reflected share from the fourth power, then divides by emissivity. With 27
    // degrees for both temperatures and emissivity 0.5, 8.1e9 less 4.05e9, divided by 0.5, is
    // 8.1e9 again, so 27 comes back. A remainder of 0 or less has no usable root and leaves the
    // temperature as it was.
    const float radiance =
        std::pow(temperature + 273.0f, 4.0f) - (1.0f - emissivity) * std::pow(reflected + 273.0f, 4.0f);
    if (radiance > 0.0f)
        return std::pow(radiance / emissivity, 0.25f) - 273.0f;
    return temperature;
}

float baseMeasure::inverseEmissivityCorrection(float temperature, float emissivity, float reflectedTemp)
{
    if (word(BlockWord::EmissivityMode) == 1) {
        const TableArguments table = tableArguments(temperature, emissivity, reflectedTemp);
        return static_cast<float>(tableBlendForward(table.tenths, table.reflectedIndex, table.hundredths)) / 10.0f;
    }
    if (!emissivityInFormulaRange(emissivity))
        return temperature;
    const float reflected = snappedReflected(storedOrGivenReflected(reflectedTemp));
    const float objectPart = std::pow(temperature + 273.0f, 4.0f);
    const float reflectedPart = (1.0f - emissivity) * std::pow(reflected + 273.0f, 4.0f);
    if (objectPart - reflectedPart > 0.0f)
        return std::pow(objectPart * emissivity + reflectedPart, 0.25f) - 273.0f;
    return temperature;
}

// The outer step for callers: a non-finite input or result becomes kInvalidTemperature instead of
// spreading as NaN.
float baseMeasure::objectTemperature(float apparent, float emissivity, float reflectedTemp)
{
    if (!isFinite(apparent))
        return kInvalidTemperature;
    return finiteOrInvalid(emissivityCorrection(apparent, emissivity, reflectedTemp));
}

} // namespace calorix::thermo
