#include "calorix/thermo/GrayMapping.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/NumericGuards.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace calorix::thermo {

namespace {

constexpr int16_t kInvalidPixel = -32768;
constexpr int32_t kMappingOffset = 32768;

int64_t frameCount(int width, int height)
{
    return width > 0 && height > 0 ? static_cast<int64_t>(width) * height : 0;
}

uint8_t toByte(int64_t value)
{
    return static_cast<uint8_t>(clampInt64(value, 0, 255));
}

enum class TailThreshold {
    Percent, // running count at least the work area's share of 65536
    Count,   // running count above 130
};

// The raw values where the running count of the valid pixels reaches the threshold from each
// end; an end never reached counts as index -1, raw 32767. Its loops run over every pixel and all
// 65536 counters: aligned to a cache line, their speed does not depend on where the code before
// them ends.
__attribute__((aligned(64))) void tailCut(const int16_t* values, int64_t count, TailThreshold threshold,
                                          MappingWorkArea& work, int16_t* high, int16_t* low)
{
    std::vector<uint32_t>& histogram = work.histogram;
    std::fill(histogram.begin(), histogram.end(), 0u);
    for (int64_t i = 0; i < count; ++i) {
        if (values[i] != kInvalidPixel)
            ++histogram[static_cast<size_t>(values[i] + kMappingOffset)];
    }
    const int64_t share = truncateSaturating<int64_t>(work.tailCutPercent * 65536.0f / 100.0f);
    const auto isReached = [&](int64_t running) {
        return threshold == TailThreshold::Percent ? running >= share : running > 130;
    };
    int64_t lowIndex = -1;
    int64_t running = 0;
    for (size_t i = 0; i < histogram.size(); ++i) {
        running += histogram[i];
        if (isReached(running)) {
            lowIndex = static_cast<int64_t>(i);
            break;
        }
    }
    int64_t highIndex = -1;
    running = 0;
    for (size_t i = histogram.size(); i-- > 0;) {
        running += histogram[i];
        if (isReached(running)) {
            highIndex = static_cast<int64_t>(i);
            break;
        }
    }
    *high = wrapToInt16(highIndex - kMappingOffset);
    *low = wrapToInt16(lowIndex - kMappingOffset);
}

void mapTailCutLinear(const int16_t* values, uint8_t* out, int width, int height, int16_t* high, int16_t* low,
                      bool chooseRange, TailThreshold threshold, MappingWorkArea& work)
{
    const int64_t count = frameCount(width, height);
    if (count == 0)
        return;
    if (chooseRange)
        tailCut(values, count, threshold, work, high, low);
    const int32_t difference = *high - *low;
    const float lowValue = *low;
    const float scale = difference != 0 ? 255.0f / static_cast<float>(difference) : 255.0f;
    const float offset = difference != 0 ? -255.0f * lowValue / static_cast<float>(difference) : -255.0f * lowValue;
    if (chooseRange) {
        for (int64_t i = 0; i < count; ++i) {
            const float v = static_cast<float>(values[i]) * scale + offset;
            out[i] = v < 0.0f ? 0 : (v > 255.0f ? 255 : static_cast<uint8_t>(v));
        }
        return;
    }
    // A range the user set: measured from its low end, with the step rounded up, a value at the
    // high end reaches 255 (value x scale + offset may fall just short of it, and the pixels there
    // read the maximum or above). Equal or reversed ends paint the values above low 255.
    const int16_t lowest = *low;
    const int32_t span = std::max(*high - lowest, 0);
    const float step =
        span > 0 ? std::nextafter(255.0f / static_cast<float>(span), std::numeric_limits<float>::infinity()) : 255.0f;
    for (int64_t i = 0; i < count; ++i) {
        const float v = static_cast<float>(values[i] - lowest) * step;
        out[i] = v < 0.0f ? 0 : (v > 255.0f ? 255 : static_cast<uint8_t>(v));
    }
}

// The 256 gray values share [low, high] equally, as the rows of the colour scale do: at or below
// low 0, at or above high 255. Ends that are equal or reversed leave only "above low" (255) and
// the rest (0). Out of line, so the automatic mapping beside its call compiles as it did.
__attribute__((noinline)) void mapRangeEvenly(const int16_t* values, uint8_t* out, int64_t count, int16_t high,
                                              int16_t low)
{
    if (high <= low) {
        for (int64_t i = 0; i < count; ++i)
            out[i] = values[i] > low ? 255 : 0;
        return;
    }
    const double span = static_cast<double>(high) - low;
    const double step = 256.0 / span;
    // Half a raw value's share keeps the products of exact multiples from rounding down a level:
    // this is floor((value - low) x 256 / span) without a division per pixel.
    const double guard = 0.5 / span;
    for (int64_t i = 0; i < count; ++i) {
        const int16_t value = values[i] > high ? high : (values[i] < low ? low : values[i]);
        const auto level = static_cast<int32_t>(static_cast<double>(value - low) * step + guard);
        out[i] = static_cast<uint8_t>(level > 255 ? 255 : level);
    }
}

// Running-count ends of a 32-bit histogram: the first index from the bottom and from the top at
// which the count reaches the threshold, or the given fallbacks.
struct HistogramEnds {
    int64_t low;
    int64_t high;
};

HistogramEnds histogramEnds(const std::vector<uint32_t>& histogram, int64_t threshold, int64_t lowFallback,
                            int64_t highFallback)
{
    HistogramEnds ends{lowFallback, highFallback};
    int64_t running = 0;
    for (size_t i = 0; i < histogram.size(); ++i) {
        running += histogram[i];
        if (running >= threshold) {
            ends.low = static_cast<int64_t>(i);
            break;
        }
    }
    running = 0;
    for (size_t i = histogram.size(); i-- > 0;) {
        running += histogram[i];
        if (running >= threshold) {
            ends.high = static_cast<int64_t>(i);
            break;
        }
    }
    return ends;
}

// The offset of a manual range: the level placed at the mean of the values strictly inside it,
// or at the middle of the range when none is.
template <typename Value>
int64_t manualOffset(const Value* values, int64_t count, int64_t low, int64_t high, int64_t gain, int64_t level)
{
    int64_t sum = 0;
    int64_t inside = 0;
    for (int64_t i = 0; i < count; ++i) {
        if (values[i] > low && values[i] < high) {
            sum += values[i];
            ++inside;
        }
    }
    if (inside > 0)
        return level - sum / inside * gain / 1024;
    return truncateSaturating<int64_t>(static_cast<double>(level) -
                                       static_cast<double>(gain) * static_cast<double>(low + high) * 0.5 / 1024);
}

constexpr int32_t kLowestRaw = -32767; // the lowest value that is not the invalid marker
constexpr int32_t kHighestRaw = 32767;
// How far beyond the 16-bit values a range's end may lie: far enough for any line through a
// calibration, near enough that a value's distance to it fits 32 bits.
constexpr double kFarthestEnd = 1 << 30;

// The last raw value at which holds is true, looked for from start in steps that double, then by
// halving: holds is true up to a point and false beyond it, as a temperature at or below a given
// one is on a curve whose temperatures rise with the raw values. The highest value when it holds
// from start up; none when it holds nowhere from start down (the invalid marker left out).
template <typename Holds> std::optional<int32_t> lastWhere(int32_t start, Holds holds)
{
    int32_t yes = kLowestRaw - 1;
    int32_t no = kHighestRaw + 1;
    if (holds(start)) {
        yes = start;
        for (int32_t step = 1; no > kHighestRaw && yes < kHighestRaw; step *= 2) {
            const int32_t probe = std::min(yes + step, kHighestRaw);
            (holds(probe) ? yes : no) = probe;
        }
        if (no > kHighestRaw)
            return yes;
    } else {
        no = start;
        for (int32_t step = 1; yes < kLowestRaw && no > kLowestRaw; step *= 2) {
            const int32_t probe = std::max(no - step, kLowestRaw);
            (holds(probe) ? yes : no) = probe;
        }
        if (yes < kLowestRaw)
            return std::nullopt;
    }
    while (no - yes > 1) {
        const int32_t middle = yes + (no - yes) / 2;
        (holds(middle) ? yes : no) = middle;
    }
    return yes;
}

// The first raw value at which holds is true (false below a point, true from it on); the lowest
// value when it holds from start down, none when it holds nowhere from start up.
template <typename Holds> std::optional<int32_t> firstWhere(int32_t start, Holds holds)
{
    const std::optional<int32_t> lastNot = lastWhere(start, [&](int32_t raw) { return !holds(raw); });
    if (!lastNot)
        return kLowestRaw;
    if (*lastNot == kHighestRaw)
        return std::nullopt;
    return *lastNot + 1;
}

// A computed end as a raw value on the 32-bit line.
int32_t toLineEnd(double raw)
{
    return static_cast<int32_t>(std::clamp(raw, -kFarthestEnd, kFarthestEnd));
}

int16_t toInt16(int32_t raw)
{
    return static_cast<int16_t>(std::clamp<int32_t>(raw, -32768, 32767));
}

uint16_t kelvinHundredths(float temperature)
{
    const float scaled = (temperature + 273.15f) * 100.0f;
    if (std::isnan(scaled))
        return 0;
    return static_cast<uint16_t>(clampInt64(truncateSaturating<int64_t>(scaled), 0, 65535));
}

// The loop of grayMapRangeLine, written without branches so that it runs on vectors: values
// clamped into [lowest, highest], which lie on the line, so the level needs no lower clamp; a
// masked loop sets the invalid marker's gray to 0.
template <bool isMarkerMasked>
void mapOnLineLoop(const int16_t* values, uint8_t* out, int64_t count, int16_t lowest, int16_t highest, int32_t low,
                   double step, double guard)
{
    for (int64_t i = 0; i < count; ++i) {
        const int16_t value = std::min(std::max(values[i], lowest), highest);
        const auto level = static_cast<int32_t>(static_cast<double>(value - low) * step + guard);
        const int32_t gray = std::min(level, 255);
        if constexpr (isMarkerMasked)
            out[i] = static_cast<uint8_t>(gray & -static_cast<int32_t>(values[i] != kInvalidPixel));
        else
            out[i] = static_cast<uint8_t>(gray);
    }
}

void mapOnLine(const int16_t* values, uint8_t* out, int64_t count, int16_t lowest, int16_t highest, int32_t low,
               double step, double guard, bool isMarkerMasked)
{
    if (isMarkerMasked)
        mapOnLineLoop<true>(values, out, count, lowest, highest, low, step, guard);
    else
        mapOnLineLoop<false>(values, out, count, lowest, highest, low, step, guard);
}

} // namespace

RawRangeLine placeTemperatureRange(baseMeasure& measure, const ConversionParams& params, float maxTemp, float minTemp,
                                   int16_t high, int16_t low)
{
    RawRangeLine line{low, high, static_cast<int16_t>(kLowestRaw), static_cast<int16_t>(kHighestRaw)};
    if (std::isnan(maxTemp) || std::isnan(minTemp))
        return line;
    const auto temperatureOf = [&](int32_t raw) {
        return measure.y16ToTemperature(static_cast<int16_t>(raw), params.emissivity, params.distance, params.humidity,
                                        params.reflectedTemp);
    };
    // The inverse's answers are where the searches for the crossings start: on a curve whose far
    // values wrap round to the other end, the crossing nearest them is the one the frame's values
    // meet.
    const int32_t lowStart = low == kInvalidPixel ? 0 : low;
    const int32_t highStart = high == kInvalidPixel ? 0 : high;
    const std::optional<int32_t> placedLow =
        lastWhere(lowStart, [&](int32_t raw) { return temperatureOf(raw) <= minTemp; });
    const std::optional<int32_t> placedHigh =
        firstWhere(highStart, [&](int32_t raw) { return temperatureOf(raw) >= maxTemp; });
    if (placedLow && placedHigh) {
        line.low = *placedLow;
        line.high = *placedHigh;
        return line;
    }
    // An end beyond the calibration, which no value reads. Past the calibration's ends the curve
    // reads its last temperature: every value there has the place of the end's own value, and the
    // line through the range goes on to the end the user set, so the frame's values keep the places
    // the scale gives their temperatures. The inverse's answer for such an end is no guide (a
    // temperature below absolute zero has none): the ends are looked for from the placed end, or
    // from 0, through values twice as far each step; a curve whose far values wrap round reads
    // hot again there, which the coldest reading passes over.
    const int32_t from = placedLow ? *placedLow : placedHigh.value_or(0);
    const auto coldEnd = [&] {
        int32_t coldest = from;
        float coldestTemp = temperatureOf(from);
        for (int32_t step = 1, probe = from; probe > kLowestRaw; step *= 2) {
            probe = std::max(from - step, kLowestRaw);
            const float t = temperatureOf(probe);
            if (t <= coldestTemp) {
                coldest = probe;
                coldestTemp = t;
            }
        }
        return lastWhere(coldest, [&](int32_t raw) { return temperatureOf(raw) <= coldestTemp; }).value_or(coldest);
    };
    const auto hotEnd = [&] {
        int32_t hottest = from;
        float hottestTemp = temperatureOf(from);
        for (int32_t step = 1, probe = from; probe < kHighestRaw; step *= 2) {
            probe = std::min(from + step, kHighestRaw);
            const float t = temperatureOf(probe);
            if (t >= hottestTemp) {
                hottest = probe;
                hottestTemp = t;
            }
        }
        return firstWhere(hottest, [&](int32_t raw) { return temperatureOf(raw) >= hottestTemp; }).value_or(hottest);
    };
    const int32_t lowAnchor = placedLow ? *placedLow : coldEnd();
    const int32_t highAnchor = placedHigh ? *placedHigh : hotEnd();
    const double lowAnchorTemp = temperatureOf(lowAnchor);
    const double highAnchorTemp = temperatureOf(highAnchor);
    int32_t lowEnd = lowAnchor;
    int32_t highEnd = highAnchor;
    if (highAnchor > lowAnchor && highAnchorTemp > lowAnchorTemp && std::isfinite(highAnchorTemp - lowAnchorTemp)) {
        const double rawPerDegree = (highAnchor - lowAnchor) / (highAnchorTemp - lowAnchorTemp);
        if (!placedLow)
            lowEnd = toLineEnd(std::floor(lowAnchor - (lowAnchorTemp - minTemp) * rawPerDegree));
        if (!placedHigh)
            highEnd = toLineEnd(std::ceil(highAnchor + (maxTemp - highAnchorTemp) * rawPerDegree));
    } else {
        // No line: the range lies wholly beyond one end of the calibration (or its temperatures do
        // not rise), and the missing end goes just past the other, so that every value is on the
        // side of the range its temperature is.
        if (!placedLow)
            lowEnd = std::min(lowAnchor, highAnchor) - 1;
        if (!placedHigh)
            highEnd = std::max(lowAnchor, highAnchor) + 1;
    }
    line.low = lowEnd;
    line.high = highEnd;
    // A placed end needs no bound: the values beyond it are beyond the range.
    if (!placedLow)
        line.lowest = toInt16(std::clamp(lowAnchor, lowEnd, std::max(lowEnd, highEnd)));
    if (!placedHigh)
        line.highest = toInt16(std::clamp(highAnchor, std::min(lowEnd, highEnd), highEnd));
    if (line.lowest > line.highest)
        std::swap(line.lowest, line.highest);
    return line;
}

void placeRangeEnds(baseMeasure& measure, const ConversionParams& params, float maxTemp, float minTemp, int16_t* high,
                    int16_t* low)
{
    if (*low == kInvalidPixel || *high == kInvalidPixel || std::isnan(maxTemp) || std::isnan(minTemp))
        return;
    const RawRangeLine line = placeTemperatureRange(measure, params, maxTemp, minTemp, *high, *low);
    *low = toInt16(line.low);
    *high = toInt16(line.high);
}

MappingCurve mappingCurveFor(const char* model, bool isFrameEngineAllowed)
{
    if (model != nullptr && model[0] == 'C')
        return MappingCurve::PercentCut;
    if (catalogue::contains(ModelList::MappingCountCut, model))
        return MappingCurve::CountCut;
    if (isFrameEngineAllowed && catalogue::contains(ModelList::MappingFrameEngine, model))
        return MappingCurve::FrameEngine;
    return MappingCurve::MeanCentred;
}

void grayMapPercentCut(const int16_t* values, uint8_t* out, int width, int height, int16_t* high, int16_t* low,
                       bool chooseRange, MappingWorkArea& work)
{
    mapTailCutLinear(values, out, width, height, high, low, chooseRange, TailThreshold::Percent, work);
}

void grayMapCountCut(const int16_t* values, uint8_t* out, int width, int height, int16_t* high, int16_t* low,
                     bool chooseRange, MappingWorkArea& work)
{
    mapTailCutLinear(values, out, width, height, high, low, chooseRange, TailThreshold::Count, work);
}

void grayMapMeanCentred(uint8_t* out, const int16_t* values, int width, int height, int16_t* high, int16_t* low,
                        bool chooseRange, MappingWorkArea& work)
{
    const int64_t count = frameCount(width, height);
    if (count == 0)
        return;
    // A range the user set is shown as the colour scale shows it: its ends at the ends of the
    // palette. Centred on the frame's mean, a range below the frame painted the hottest pixels in
    // the coldest colours.
    if (!chooseRange) {
        mapRangeEvenly(values, out, count, *high, *low);
        return;
    }
    tailCut(values, count, TailThreshold::Percent, work, high, low);
    int64_t sum = 0;
    int64_t valid = 0;
    for (int64_t i = 0; i < count; ++i) {
        if (values[i] != kInvalidPixel) {
            sum += values[i];
            ++valid;
        }
    }
    if (valid == 0) {
        std::fill(out, out + count, uint8_t{0});
        return;
    }
    const int64_t mean = sum / valid;
    const int32_t span = *high - *low + 1;
    // Narrow ranges are spread over fewer gray values, so noise does not take the whole scale.
    const int32_t divisor = span >= 128 ? span : 256 - span;
    const float gain = std::min(156672.0f / static_cast<float>(divisor), 4096.0f);
    const float base = 76.5f - static_cast<float>(mean) * gain / 1024.0f;
    // The ends as locals: read through the pointers, every byte written could have changed them.
    const int16_t highest = *high;
    const int16_t lowest = *low;
    for (int64_t i = 0; i < count; ++i) {
        const int16_t value = values[i] > highest ? highest : (values[i] < lowest ? lowest : values[i]);
        const float mapped = static_cast<float>(value) * gain / 1024.0f + base;
        out[i] = toByte(static_cast<int64_t>(mapped) + 25);
    }
}

void grayMapRangeLine(uint8_t* out, const int16_t* values, int width, int height, const RawRangeLine& line)
{
    const int64_t count = frameCount(width, height);
    if (count == 0)
        return;
    const int16_t lowest = line.lowest;
    const int16_t highest = line.highest;
    const int32_t low = line.low;
    if (line.high <= low) {
        for (int64_t i = 0; i < count; ++i) {
            const int16_t value = values[i] > highest ? highest : (values[i] < lowest ? lowest : values[i]);
            out[i] = values[i] != kInvalidPixel && value > low ? 255 : 0;
        }
        return;
    }
    const double span = static_cast<double>(line.high) - low;
    const double step = 256.0 / span;
    // As in mapRangeEvenly: floor((value - low) x 256 / span) without a division per pixel.
    const double guard = 0.5 / span;
    // Values clamped into the line as well, so that every level lies in 0..256.
    const auto lowerBound = static_cast<int16_t>(std::max<int32_t>(lowest, std::max(low, -32768)));
    const auto upperBound =
        static_cast<int16_t>(std::max<int32_t>(lowerBound, std::min<int32_t>(highest, std::min(line.high, 32767))));
    // The invalid marker lies below every bound; it needs a mask only when the lower bound does
    // not map to 0 (a range whose low end lies below the calibration).
    const bool isMarkerMasked = lowerBound > low;
    mapOnLine(values, out, count, lowerBound, upperBound, low, step, guard, isMarkerMasked);
}

void grayMapMeanLevel(const int16_t* values, uint8_t* out, int64_t count, int32_t range, int32_t level, int16_t* high,
                      int16_t* low, bool chooseRange)
{
    if (count <= 0)
        return;
    constexpr int32_t kLevelOffset = 16384;
    std::vector<uint32_t> histogram(65536, 0);
    int64_t sum = 0;
    for (int64_t i = 0; i < count; ++i) {
        const int32_t index = values[i] + kLevelOffset;
        if (index >= 0)
            ++histogram[static_cast<size_t>(index)];
        sum += values[i];
    }
    const int64_t mean = sum / count;
    int64_t span = 0;
    int64_t divisor = 0;
    if (chooseRange) {
        const HistogramEnds ends = histogramEnds(histogram, 655, 65535, 1);
        *low = wrapToInt16(ends.low - kLevelOffset);
        *high = wrapToInt16(ends.high - kLevelOffset);
        span = static_cast<int64_t>(*high) - *low + 1;
        divisor = span < 128 ? span + 2 * (128 - span) : span;
    } else {
        span = static_cast<int64_t>(*high) - *low + 1;
        divisor = std::max<int64_t>(span, 1);
    }
    const int64_t gain = std::min<int64_t>(static_cast<int64_t>(range) * 1024 / divisor, 8192);
    const int64_t offset =
        chooseRange ? level - mean * gain / 1024 : manualOffset(values, count, *low, *high, gain, level);
    for (int64_t i = 0; i < count; ++i)
        out[i] = toByte(offset + values[i] * gain / 1024);
}

void grayMapTemperatures(const float* temperatures, uint8_t* out, int64_t count, float* maxTemp, float* minTemp,
                         bool chooseRange)
{
    if (count <= 0)
        return;
    std::vector<uint16_t> kelvins(static_cast<size_t>(count));
    std::vector<uint32_t> histogram(65536, 0);
    int64_t sum = 0;
    for (int64_t i = 0; i < count; ++i) {
        const uint16_t k = kelvinHundredths(temperatures[i]);
        kelvins[static_cast<size_t>(i)] = k;
        ++histogram[k];
        sum += k;
    }
    const int64_t mean = sum / count;
    int64_t highK = 0;
    int64_t lowK = 0;
    int64_t divisor = 0;
    if (chooseRange) {
        const auto threshold = static_cast<int64_t>(static_cast<double>(count) * 0.01);
        const HistogramEnds ends = histogramEnds(histogram, threshold, 65535, 1);
        highK = ends.high;
        lowK = ends.low;
        const int64_t span = highK - lowK + 1;
        divisor = span < 128 ? 256 - span : span;
    } else {
        highK = kelvinHundredths(*maxTemp);
        lowK = kelvinHundredths(*minTemp);
        divisor = std::max<int64_t>(highK - lowK + 1, 1);
    }
    const int64_t gain = std::min<int64_t>(261120 / divisor, 8192);
    const int64_t offset =
        chooseRange ? 80 - gain * mean / 1024 : manualOffset(kelvins.data(), count, lowK, highK, gain, 80);
    for (int64_t i = 0; i < count; ++i)
        out[i] = toByte(offset + gain * kelvins[static_cast<size_t>(i)] / 1024);
    *maxTemp = static_cast<float>(highK) / 100.0f - 273.15f;
    *minTemp = static_cast<float>(lowK) / 100.0f - 273.15f;
}

bool validExtremes(const int16_t* values, int64_t count, int16_t* high, int16_t* low)
{
    bool isFound = false;
    int16_t highest = kInvalidPixel;
    int16_t lowest = 32767;
    for (int64_t i = 0; i < count; ++i) {
        if (values[i] == kInvalidPixel)
            continue;
        isFound = true;
        highest = std::max(highest, values[i]);
        lowest = std::min(lowest, values[i]);
    }
    if (isFound) {
        *high = highest;
        *low = lowest;
    }
    return isFound;
}

} // namespace calorix::thermo
