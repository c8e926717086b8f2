#include "calorix/thermo/FrameTemperatures.h"

#include "calorix/thermo/NumericGuards.h"

#include <cstring>
#include <new>

namespace calorix::thermo {

namespace {

constexpr int16_t kInvalidMarker = -32768;

bool sameBits(float left, float right)
{
    return std::memcmp(&left, &right, sizeof left) == 0;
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
    try {
        m_temperatures.resize(static_cast<size_t>(highest - lowest + 1));
    } catch (const std::bad_alloc&) {
        return false; // the value-by-value path needs no memory
    }
    for (int32_t raw = lowest; raw <= highest; ++raw) {
        m_temperatures[static_cast<size_t>(raw - lowest)] = measure.y16ToTemperature(
            static_cast<int16_t>(raw), params.emissivity, params.distance, params.humidity, params.reflectedTemp);
    }
    m_lowest = lowest;
    m_params = params;
    m_isValid = true;
    return true;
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
        // A table built for another frame of the same load still answers the values it covers.
        for (size_t i = 0; i < count; ++i)
            out[i] = table->covers(frame[i]) ? table->temperatureOf(frame[i]) : convertOne(frame[i]);
        return;
    }
    for (size_t i = 0; i < count; ++i)
        out[i] = convertOne(frame[i]);
}

} // namespace calorix::thermo
