#include "calorix/thermo/FrameTemperatures.h"

#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/VectorClones.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace calorix::thermo {

namespace {

constexpr int16_t kInvalidMarker = -32768;
constexpr size_t kTableSize = 65536;

bool sameBits(float left, float right)
{
    return std::memcmp(&left, &right, sizeof left) == 0;
}

struct RawRange {
    int16_t belowLowest; // the lowest valid value less one, 32767 when there is none
    int16_t highest;     // the highest value, the marker when there is nothing else
};

// Minimum of raw - 1 in 16 bits, which turns the marker into the largest value: a plain minimum and
// maximum that the compiler vectorises.
CALORIX_VECTOR_CLONES
RawRange rawRange(const int16_t* frame, size_t count)
{
    int16_t belowLowest = 32767;
    int16_t highest = kInvalidMarker;
    for (size_t i = 0; i < count; ++i) {
        const int16_t raw = frame[i];
        belowLowest = std::min(belowLowest, static_cast<int16_t>(static_cast<uint16_t>(raw) - 1u));
        highest = std::max(highest, raw);
    }
    return {belowLowest, highest};
}

// out[i] = temperatures[frame[i] as a 16-bit pattern]. Kept out of line with its pointers marked
// as not overlapping, so the compiler vectorises the index arithmetic (and, with AVX2, the loads).
CALORIX_VECTOR_CLONES
void gatherTemperatures(const int16_t* __restrict frame, size_t count, const float* __restrict temperatures,
                        float* __restrict out)
{
    for (size_t i = 0; i < count; ++i)
        out[i] = temperatures[static_cast<uint16_t>(frame[i])];
}

} // namespace

bool ConversionParams::isSameAs(const ConversionParams& other) const
{
    return sameBits(emissivity, other.emissivity) && sameBits(distance, other.distance) && humidity == other.humidity &&
           sameBits(reflectedTemp, other.reflectedTemp);
}

bool RawTemperatureTable::build(baseMeasure& measure, const int16_t* frame, size_t count,
                                const ConversionParams& params)
{
    m_isValid = false;
    if (measure.hasStatefulConversion())
        return false;
    int32_t lowest = 32767;
    int32_t highest = kInvalidMarker;
    for (size_t i = 0; i < count; ++i) {
        const int32_t raw = frame[i];
        if (raw == kInvalidMarker)
            continue;
        lowest = raw < lowest ? raw : lowest;
        highest = raw > highest ? raw : highest;
    }
    if (highest < lowest || static_cast<size_t>(highest - lowest + 1) > count)
        return false;
    if (!m_temperatures) {
        m_temperatures.reset(new (std::nothrow) float[kTableSize]);
        if (!m_temperatures)
            return false; // the value-by-value path needs no memory
    }
    m_lowest = 1;
    m_highest = 0;
    for (int32_t raw = lowest; raw <= highest; ++raw) {
        m_temperatures[static_cast<uint16_t>(raw)] = measure.y16ToTemperature(
            static_cast<int16_t>(raw), params.emissivity, params.distance, params.humidity, params.reflectedTemp);
    }
    m_temperatures[static_cast<uint16_t>(kInvalidMarker)] = kInvalidTemperature;
    m_lowest = lowest;
    m_highest = highest;
    m_params = params;
    m_isValid = true;
    return true;
}

bool RawTemperatureTable::coversFrame(const int16_t* frame, size_t count) const
{
    const RawRange range = rawRange(frame, count);
    if (range.highest == kInvalidMarker)
        return true; // nothing but markers
    return range.belowLowest + 1 >= m_lowest && range.highest <= m_highest;
}

void RawTemperatureTable::lookUp(const int16_t* frame, size_t count, float* out) const
{
    gatherTemperatures(frame, count, m_temperatures.get(), out);
}

void convertFrame(baseMeasure& measure, const int16_t* frame, size_t count, const ConversionParams& params, float* out,
                  RawTemperatureTable* table)
{
    const auto convertOne = [&](int16_t raw) {
        return raw == kInvalidMarker ? kInvalidTemperature
                                     : measure.y16ToTemperature(raw, params.emissivity, params.distance,
                                                                params.humidity, params.reflectedTemp);
    };
    if (table != nullptr && (table->isValidFor(params) || table->build(measure, frame, count, params))) {
        if (table->coversFrame(frame, count)) {
            table->lookUp(frame, count, out);
            return;
        }
        // A table built for another frame of the same load still answers the values it covers.
        for (size_t i = 0; i < count; ++i)
            out[i] = table->covers(frame[i]) ? table->temperatureOf(frame[i]) : convertOne(frame[i]);
        return;
    }
    for (size_t i = 0; i < count; ++i)
        out[i] = convertOne(frame[i]);
}

} // namespace calorix::thermo
