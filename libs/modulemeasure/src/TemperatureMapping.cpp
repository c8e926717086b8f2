#include "TemperatureMapping.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/NumericGuards.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace calorix::modulemeasure {

namespace kelvin {

constexpr size_t kHistogramSize = 65536;
constexpr int64_t kAutomaticLevel = 80;
constexpr int64_t kManualLevel = 128;
constexpr int64_t kGainNumerator = 261120; // 255 x 1024

// Kelvin in hundredths, or in tenths for frames reaching above 200 degrees; the tenths take
// 273.1 for the zero, as the stored limits do.
struct KelvinScale {
    float zeroCelsius;
    float unitsPerKelvin;

    uint16_t units(float temperature) const
    {
        const float scaled = (temperature + zeroCelsius) * unitsPerKelvin;
        if (std::isnan(scaled))
            return 0;
        return static_cast<uint16_t>(thermo::clampInt64(thermo::truncateSaturating<int64_t>(scaled), 0, 65535));
    }
    float celsius(int64_t units) const { return static_cast<float>(units) / unitsPerKelvin - zeroCelsius; }
};

KelvinScale scaleFor(float highest)
{
    return highest > 200.0f ? KelvinScale{273.1f, 10.0f} : KelvinScale{273.15f, 100.0f};
}

struct KelvinRange {
    int64_t low;
    int64_t high;
};

// Where the running count reaches 1 % of the pixels from each end (65535 and 1 when never).
KelvinRange automaticRange(const std::vector<uint32_t>& histogram, size_t count)
{
    const auto threshold = static_cast<int64_t>(static_cast<double>(count) * 0.01);
    KelvinRange range{65535, 1};
    int64_t running = 0;
    for (size_t i = 0; i < kHistogramSize; ++i) {
        running += histogram[i];
        if (running >= threshold) {
            range.low = static_cast<int64_t>(i);
            break;
        }
    }
    running = 0;
    for (size_t i = kHistogramSize; i-- > 0;) {
        running += histogram[i];
        if (running >= threshold) {
            range.high = static_cast<int64_t>(i);
            break;
        }
    }
    return range;
}

// A manual range centres the mean of the values strictly inside it, or the range's middle when
// none is.
int64_t manualOffset(const std::vector<uint16_t>& units, const KelvinRange& range, int64_t gain)
{
    int64_t sum = 0;
    int64_t inside = 0;
    for (const uint16_t value : units) {
        if (value > range.low && value < range.high) {
            sum += value;
            ++inside;
        }
    }
    if (inside > 0)
        return kManualLevel - gain * (sum / inside) / 1024;
    return thermo::truncateSaturating<int64_t>(static_cast<double>(kManualLevel) -
                                               static_cast<double>(range.high + range.low) * static_cast<double>(gain) *
                                                   0.5 / 1024);
}

} // namespace kelvin

TemperatureExtremes temperatureExtremes(const TemperatureFrame& frame)
{
    TemperatureExtremes extremes{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    const size_t count = frame.count();
    for (size_t i = 0; i < count; ++i) {
        const float value = frame.values[i];
        // Comparisons with NaN are false, so NaN values never become an extreme.
        if (value < extremes.lowest)
            extremes.lowest = value;
        if (value > extremes.highest)
            extremes.highest = value;
    }
    return extremes;
}

void mapByKelvin(const TemperatureFrame& frame, uint8_t* gray, const TemperatureLimits& limits)
{
    using namespace kelvin;
    const size_t count = frame.count();
    float highest = temperatureExtremes(frame).highest;
    if (!limits.isAutomatic)
        highest = std::max(highest, *limits.maxTemp);
    const KelvinScale scale = scaleFor(highest);

    std::vector<uint16_t> units(count);
    std::vector<uint32_t> histogram(kHistogramSize, 0);
    int64_t sum = 0;
    for (size_t i = 0; i < count; ++i) {
        units[i] = scale.units(frame.values[i]);
        ++histogram[units[i]];
        sum += units[i];
    }
    const int64_t mean = sum / static_cast<int64_t>(count);

    KelvinRange range{};
    int64_t gain = 0;
    int64_t offset = 0;
    if (limits.isAutomatic) {
        range = automaticRange(histogram, count);
        const int64_t span = range.high - range.low + 1;
        // Narrow frames spread over fewer gray values, so noise does not take the whole scale.
        const int64_t divisor = span + 2 * std::max<int64_t>(0, 128 - span);
        gain = std::min<int64_t>(kGainNumerator / divisor, 8192);
        offset = kAutomaticLevel - mean * gain / 1024;
    } else {
        range = {scale.units(*limits.minTemp), scale.units(*limits.maxTemp)};
        // A maximum below the minimum counts as a span of one value.
        const int64_t span = std::max<int64_t>(range.high - range.low + 1, 1);
        gain = kGainNumerator / span;
        offset = manualOffset(units, range, gain);
    }
    for (size_t i = 0; i < count; ++i)
        gray[i] = static_cast<uint8_t>(thermo::clampInt64(units[i] * gain / 1024 + offset, 0, 255));
    *limits.maxTemp = scale.celsius(range.high);
    *limits.minTemp = scale.celsius(range.low);
}

void mapTemperatureFrame(const char* model, float rangeMaxTemp, const TemperatureFrame& frame, uint8_t* gray,
                         const TemperatureLimits& limits)
{
    if (catalogue::contains(ModelList::ModuleGroupA, model))
        mapGroupA(frame, gray, limits);
    else if (catalogue::contains(ModelList::ModuleGroupM, model))
        mapGroupM(rangeMaxTemp, frame, gray, limits);
    else
        mapByKelvin(frame, gray, limits);
}

} // namespace calorix::modulemeasure
