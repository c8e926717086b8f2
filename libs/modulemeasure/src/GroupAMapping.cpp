// Group A: temperatures less 50 degrees in tenths or hundredths; manual limits map linearly,
// automatic ones through a 3 x 3 Gaussian and a blend of a linear and a plateau-equalised curve
// whose weights follow the frame's span.

#include "TemperatureMapping.h"

#include "ArithmeticShift.h"

#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/Y16Stages.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace calorix::modulemeasure {

namespace groupa {

using thermo::clampInt64;

// Subtracting 50 degrees centres the 16-bit range on common temperatures: in hundredths it reaches
// from about -277.7 to 377.7 degrees.
constexpr float kTemperatureOffset = 50.0f;
// Moves the working values -32768..32767 onto bins 0..65535, so sums and indexes stay
// non-negative.
constexpr int64_t kHistogramOffset = 32768;
constexpr size_t kHistogramSize = 65536;
// Gray level both automatic curves are centred on: the linear one puts the frame's mean there, the
// equalised one spreads evenly around it.
constexpr int64_t kCentre = 110;

// The working unit: tenths from a maximum of 200 degrees on, hundredths below.
struct WorkingScale {
    float unitsPerDegree;

    // Truncates towards zero and saturates at the 16-bit limits: 36.5 degrees in hundredths is
    // (36.5 - 50) x 100 = -1350.
    int16_t units(float temperature) const
    {
        return thermo::clampToInt16(
            thermo::truncateSaturating<int64_t>((temperature - kTemperatureOffset) * unitsPerDegree));
    }
    // Inverse of units, apart from the fraction lost there: -1350 / 100 + 50 = 36.5.
    float celsius(int64_t units) const { return static_cast<float>(units) / unitsPerDegree + kTemperatureOffset; }
};

uint8_t toByte(int64_t value)
{
    return static_cast<uint8_t>(clampInt64(value, 0, 255));
}

void mapManual(const std::vector<int16_t>& work, int16_t high, int16_t low, uint8_t* gray)
{
    // Without a positive span the division below has no valid divisor, so the image becomes black.
    if (high <= low) {
        std::fill(gray, gray + work.size(), uint8_t{0});
        return;
    }
    // The integer division drops the remainder, so a value at high can stay short of 255: for a
    // span of 1000 the factor is 130 and 1000 x 130 >> 9 = 253.
    const int64_t factor = 130560 / (static_cast<int64_t>(high) - low); // 255 x 512 over the span
    for (size_t i = 0; i < work.size(); ++i) {
        const int16_t value = work[i];
        if (value < low)
            gray[i] = 0;
        else if (value > high)
            gray[i] = 255;
        else
            gray[i] = toByte(((static_cast<int64_t>(value) - low) * factor) >> 9);
    }
}

// The share of the linear curve, in 1024ths: all of it for narrow frames, falling towards a fifth
// as the span grows.
int64_t linearWeight(int64_t span)
{
    if (span <= 20)
        return 1024;
    if (span <= 100)
        return 820;
    // Falls in a straight line from about 820 to 204, so there is no visible jump at either end: a
    // span of 200 gives 204 + 100 x 616 / 200 = 512, an even blend.
    if (span < 300)
        return 204 + (300 - span) * 616 / 200;
    return 204;
}

// Both limits are in working units, with the histogram offset already taken off.
struct WorkingLimits {
    int16_t high;
    int16_t low;
};

// Builds one gray value per histogram bin and then looks each pixel up, so equal working values
// get equal grays. The frame must hold at least one value, because the mean divides by the count.
WorkingLimits mapBlended(const std::vector<int16_t>& frame, uint8_t* gray)
{
    const auto count = static_cast<int64_t>(frame.size());
    std::vector<uint32_t> histogram(kHistogramSize, 0);
    int64_t sum = 0;
    int64_t smallest = static_cast<int64_t>(kHistogramSize) - 1;
    int64_t largest = 0;
    for (const int16_t value : frame) {
        const int64_t bin = value + kHistogramOffset;
        ++histogram[static_cast<size_t>(bin)];
        sum += bin;
        smallest = std::min(smallest, bin);
        largest = std::max(largest, bin);
    }
    const int64_t mean = sum / count;

    // The limits leave out a thousandth of the pixels at each end.
    const int64_t threshold = count / 1000;
    // A frame of 327680 pixels skips bins until 327 pixels are passed; below 1000 pixels the
    // threshold is 0 and the limit is the extreme itself. Both searches end on an occupied bin,
    // and low never exceeds high.
    int64_t low = 0;
    int64_t running = 0;
    for (int64_t bin = smallest; bin <= largest; ++bin) {
        running += histogram[static_cast<size_t>(bin)];
        if (histogram[static_cast<size_t>(bin)] != 0 && running >= threshold) {
            low = bin;
            break;
        }
    }
    int64_t high = 0;
    running = 0;
    for (int64_t bin = largest; bin >= smallest; --bin) {
        running += histogram[static_cast<size_t>(bin)];
        if (histogram[static_cast<size_t>(bin)] != 0 && running >= threshold) {
            high = bin;
            break;
        }
    }

    const int64_t span = high - low + 1;
    // 225280 is 220 x 1024, so from a span of 128 on the gain stretches the span over 220 grays.
    // Narrower spans get a larger divisor, which holds back noise contrast: a span of 28 divides
    // by 28 + 400 = 428, giving a gain of 526.
    const int64_t divisor = span + (span < 128 ? 4 * (128 - span) : 0);
    const int64_t gain = std::min<int64_t>(225280 / divisor, 4096);
    // Places the mean at gray 110: with a mean of -1350 and a gain of 1024 the offset is 1460, and
    // 1460 - 1350 = 110.
    const int64_t linearOffset = kCentre - (mean - kHistogramOffset) * gain / 1024;

    const int64_t plateau = span < 128 ? 2 : 10;
    std::vector<uint32_t> runningSums(kHistogramSize, 0);
    uint32_t clipped = 0;
    for (int64_t bin = smallest; bin <= largest; ++bin) {
        // Capping each bin keeps a large uniform area from claiming most of the gray range.
        clipped += static_cast<uint32_t>(std::min<int64_t>(histogram[static_cast<size_t>(bin)], plateau));
        runningSums[static_cast<size_t>(bin)] = clipped;
    }
    // At least 1, since the bin at high is occupied. Bins above high have larger running sums and
    // overshoot the output span; toByte clamps the blended result.
    const int64_t total = runningSums[static_cast<size_t>(high)];
    // Narrow frames are not stretched: a span of 50 uses 50 grays, ending at 50 + 110 - 25 = 135
    // for the high limit.
    const int64_t outputSpan = std::min<int64_t>(span, 220);
    const int64_t weight = linearWeight(span);

    std::vector<uint8_t> grayOfBin(kHistogramSize, 0);
    for (int64_t bin = smallest; bin <= largest; ++bin) {
        const int16_t equalised =
            thermo::wrapToInt16(outputSpan * runningSums[static_cast<size_t>(bin)] / total + kCentre - outputSpan / 2);
        const int16_t linear = thermo::wrapToInt16(linearOffset + shiftRightFloor((bin - kHistogramOffset) * gain, 10));
        grayOfBin[static_cast<size_t>(bin)] =
            toByte(shiftRightFloor(equalised * (1024 - weight) + linear * weight, 10));
    }
    for (size_t i = 0; i < frame.size(); ++i)
        gray[i] = grayOfBin[static_cast<size_t>(frame[i] + kHistogramOffset)];
    return {thermo::wrapToInt16(high - kHistogramOffset), thermo::wrapToInt16(low - kHistogramOffset)};
}

} // namespace groupa

const std::vector<int32_t>& groupAGaussianKernel()
{
    static const std::vector<int32_t> kernel = [] {
        float weights[9];
        float sum = 0.0f;
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                const float weight = std::exp(-static_cast<float>(i * i + j * j) / 0.51f);
                weights[(i + 1) * 3 + j + 1] = weight;
                sum += weight;
            }
        }
        std::vector<int32_t> entries(9);
        for (int k = 0; k < 9; ++k) {
            // Rounded to 4096ths first and truncated after the division by the sum; this order
            // fixes the integers: 2494 in the centre, 351 at the sides and 49 in the corners, 4094
            // together.
            const auto rounded = static_cast<int32_t>(weights[k] * 4096.0f + 0.5f);
            entries[static_cast<size_t>(k)] = static_cast<int32_t>(static_cast<float>(rounded) / sum);
        }
        return entries;
    }();
    return kernel;
}

// The limits are read in manual mode and overwritten in both modes, so both pointers must be
// valid. Manual limits come back truncated to the working unit and saturated.
void mapGroupA(const TemperatureFrame& frame, uint8_t* gray, const TemperatureLimits& limits)
{
    using namespace groupa;
    float highest = temperatureExtremes(frame).highest;
    if (!limits.isAutomatic)
        highest = std::max(highest, *limits.maxTemp);
    // One scale serves the frame and its limits. A manual maximum of 500 degrees over a cool frame
    // must also select tenths, since in hundredths it would be 45000 and saturate.
    const WorkingScale scale{highest >= 200.0f ? 10.0f : 100.0f};
    const size_t count = frame.count();
    std::vector<int16_t> work(count);
    std::transform(frame.values, frame.values + count, work.begin(), [&](float t) { return scale.units(t); });

    WorkingLimits used{};
    if (limits.isAutomatic) {
        std::vector<int16_t> smoothed(count);
        thermo::y16::FrameBuffer<int16_t> widened;
        thermo::y16::convolve(work.data(), frame.width, frame.height, groupAGaussianKernel(), 3, smoothed.data(),
                              widened);
        // Histogram and reported limits come from the smoothed frame, so a single hot pixel counts
        // for less than its own temperature.
        used = mapBlended(smoothed, gray);
    } else {
        used = {scale.units(*limits.maxTemp), scale.units(*limits.minTemp)};
        mapManual(work, used.high, used.low, gray);
    }
    *limits.maxTemp = scale.celsius(used.high);
    *limits.minTemp = scale.celsius(used.low);
}

} // namespace calorix::modulemeasure
