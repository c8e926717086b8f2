// The 16-bit stages of the frame engine: tables, border extension, filters and geometry.

#include "calorix/thermo/Y16Stages.h"

#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/VectorClones.h"

#include "Y16Internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace calorix::thermo::y16 {

namespace {

using detail::pixelCount;
using detail::shiftRightKeepingSign;

int32_t rangeWeight(const RangeTable& table, int32_t difference)
{
    const int32_t magnitude = std::abs(difference);
    return table[static_cast<size_t>(std::min(magnitude, kRangeTableSize - 1))];
}

// exp(-squaredDistance / denominator); a zero denominator (sigma 0) keeps only the centre.
float gaussianWeight(float squaredDistance, float denominator)
{
    if (!(denominator > 0.0f))
        return squaredDistance == 0.0f ? 1.0f : 0.0f;
    return std::exp(-squaredDistance / denominator);
}

} // namespace

RangeTable rangeTable(int32_t sigma)
{
    RangeTable table{};
    const float twoSigmaSquared = 2.0f * static_cast<float>(sigma) * static_cast<float>(sigma);
    for (int i = 0; i < kRangeTableSize; ++i) {
        const float weight = gaussianWeight(static_cast<float>(i * i), twoSigmaSquared);
        table[static_cast<size_t>(i)] = truncateToInt(weight * 4096.0f + 0.5f);
    }
    return table;
}

TemporalTable temporalTable(int32_t sigma)
{
    TemporalTable table{};
    const float sigmaSquared = static_cast<float>(sigma) * static_cast<float>(sigma);
    for (int i = 0; i < kTemporalTableSize; ++i) {
        const float x = gaussianWeight(static_cast<float>(i * i) * 0.5f, sigmaSquared);
        const float ratio = 2.0f * x / (x + 1.0f);
        table[static_cast<size_t>(i)] = truncateToInt(std::pow(ratio, 5.0f) * 4096.0f);
    }
    return table;
}

std::vector<int32_t> gaussianKernel(int32_t size, int32_t sigmaTenths)
{
    const int32_t half = (size - 1) / 2;
    const float denominator = static_cast<float>(2 * static_cast<int64_t>(sigmaTenths) * sigmaTenths) / 100.0f;
    std::vector<float> weights;
    float sum = 0.0f;
    for (int32_t y = -half; y < size - half; ++y) {
        for (int32_t x = -half; x < size - half; ++x) {
            const float weight = gaussianWeight(static_cast<float>(x * x + y * y), denominator);
            weights.push_back(weight);
            sum += weight;
        }
    }
    std::vector<int32_t> kernel;
    kernel.reserve(weights.size());
    for (const float weight : weights) {
        const int32_t rounded = truncateToInt(weight * 4096.0f + 0.5f);
        kernel.push_back(sum > 0.0f ? truncateToInt(static_cast<float>(rounded) / sum) : 0);
    }
    return kernel;
}

void widenFrame(const int16_t* frame, int32_t width, int32_t height, int32_t padX, int32_t padY,
                FrameBuffer<int16_t>& widened)
{
    const size_t widenedWidth = static_cast<size_t>(width) + 2 * static_cast<size_t>(padX);
    widened.resize(widenedWidth * (static_cast<size_t>(height) + 2 * static_cast<size_t>(padY)));
    for (int32_t y = 0; y < height; ++y) {
        const int16_t* source = frame + static_cast<size_t>(y) * width;
        int16_t* row = widened.data() + (static_cast<size_t>(y) + padY) * widenedWidth;
        std::fill(row, row + padX, source[0]);
        std::memcpy(row + padX, source, static_cast<size_t>(width) * sizeof(int16_t));
        std::fill(row + padX + width, row + widenedWidth, source[width - 1]);
    }
    const int16_t* first = widened.data() + static_cast<size_t>(padY) * widenedWidth;
    const int16_t* last = widened.data() + (static_cast<size_t>(padY) + height - 1) * widenedWidth;
    for (int32_t y = 0; y < padY; ++y) {
        std::memcpy(widened.data() + static_cast<size_t>(y) * widenedWidth, first, widenedWidth * sizeof(int16_t));
        std::memcpy(widened.data() + (static_cast<size_t>(padY) + height + y) * widenedWidth, last,
                    widenedWidth * sizeof(int16_t));
    }
}

void edgePreservingAverage(const int16_t* frame, int32_t width, int32_t height, int32_t windowWidth,
                           int32_t windowHeight, const RangeTable& table, int16_t* out, int16_t* meanWeights,
                           FrameBuffer<int16_t>& widened)
{
    const int32_t padX = windowWidth / 2;
    const int32_t padY = windowHeight / 2;
    widenFrame(frame, width, height, padX, padY, widened);
    const size_t widenedWidth = static_cast<size_t>(width) + 2 * static_cast<size_t>(padX);
    const int64_t taps = static_cast<int64_t>(windowWidth) * windowHeight;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const int32_t centre = frame[static_cast<size_t>(y) * width + x];
            int64_t weightedSum = 0;
            int64_t weightSum = 0;
            // The window's top-left tap in the widened frame.
            const int16_t* corner = widened.data() + static_cast<size_t>(y) * widenedWidth + x;
            for (int32_t dy = 0; dy < windowHeight; ++dy) {
                const int16_t* row = corner + static_cast<size_t>(dy) * widenedWidth;
                for (int32_t dx = 0; dx < windowWidth; ++dx) {
                    const int32_t tap = row[dx];
                    const int32_t weight = rangeWeight(table, tap - centre);
                    weightedSum += static_cast<int64_t>(tap) * weight;
                    weightSum += weight;
                }
            }
            const size_t index = static_cast<size_t>(y) * width + x;
            out[index] = weightSum > 0 ? static_cast<int16_t>(weightedSum / weightSum) : static_cast<int16_t>(centre);
            if (meanWeights != nullptr)
                meanWeights[index] = static_cast<int16_t>(weightSum / taps);
        }
    }
}

void convolve(const int16_t* frame, int32_t width, int32_t height, const std::vector<int32_t>& kernel, int32_t size,
              int16_t* out, FrameBuffer<int16_t>& widened)
{
    const int32_t pad = size / 2;
    widenFrame(frame, width, height, pad, pad, widened);
    const size_t widenedWidth = static_cast<size_t>(width) + 2 * static_cast<size_t>(pad);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const int16_t* corner = widened.data() + static_cast<size_t>(y) * widenedWidth + x;
            int64_t sum = 0;
            for (int32_t dy = 0; dy < size; ++dy) {
                const int16_t* row = corner + static_cast<size_t>(dy) * widenedWidth;
                const int32_t* weights = kernel.data() + static_cast<size_t>(dy) * size;
                for (int32_t dx = 0; dx < size; ++dx)
                    sum += static_cast<int64_t>(row[dx]) * weights[dx];
            }
            out[static_cast<size_t>(y) * width + x] = clampToInt16(shiftRightKeepingSign(sum, 12));
        }
    }
}

void StripeBuffers::allocate(int32_t width, int32_t height)
{
    const size_t count = pixelCount(width, height);
    smoothed.resize(count);
    meanWeights.resize(count);
    residuals.resize(count);
    columnOffsets.resize(static_cast<size_t>(width));
    rowOffsets.resize(static_cast<size_t>(height));
}

void StripeBuffers::release()
{
    *this = StripeBuffers{};
}

namespace {

// Windows up to this wide sum 16-bit taps weighing at most 4096 within 32 bits.
constexpr int32_t kWidestColumnWindow = 15;
constexpr int32_t kHeaviestWeight = 4096;

// The row-by-row column pass covers the usual settings: such windows, a limit that is not negative
// (which keeps every residual within 32 bits) and a table of weights from 0 to 4096 whose centre
// weighs something (so no pixel's weights sum to zero), as rangeTable() makes them.
bool suitsColumnRows(const StripeSettings& settings, const RangeTable& table)
{
    return settings.window <= kWidestColumnWindow && settings.clamp >= 0 && table[0] > 0 &&
           std::all_of(table.begin(), table.end(),
                       [](int32_t weight) { return weight >= 0 && weight <= kHeaviestWeight; });
}

// pairs[p] weighs pixels p and p + distance of a row, for the count first p.
CALORIX_VECTOR_CLONES
void weighPairs(const int16_t* __restrict row, size_t count, size_t distance, const RangeTable& table,
                int16_t* __restrict pairs)
{
    for (size_t p = 0; p < count; ++p)
        pairs[p] = static_cast<int16_t>(rangeWeight(table, row[p + distance] - row[p]));
}

// weightSums[x] += weights[x] and weightedSums[x] += taps[x] x weights[x]; 16-bit weights let the
// products be formed from 16-bit lanes.
CALORIX_VECTOR_CLONES
void addTaps(const int16_t* __restrict taps, const int16_t* __restrict weights, size_t count,
             int32_t* __restrict weightSums, int32_t* __restrict weightedSums)
{
    for (size_t x = 0; x < count; ++x) {
        weightSums[x] += weights[x];
        weightedSums[x] += taps[x] * weights[x];
    }
}

// The clamped residual of each pixel against its weighted average, 0 for an untrusted pixel.
CALORIX_VECTOR_CLONES
void trustedResiduals(const int16_t* __restrict pixels, const int32_t* __restrict weightSums,
                      const int32_t* __restrict weightedSums, size_t count, int32_t limit, int32_t trustedWeightSum,
                      int32_t* __restrict residuals, int32_t* __restrict isTrusted)
{
    for (size_t x = 0; x < count; ++x) {
        const int32_t weightSum = weightSums[x];
        // The truncated quotient in double is exact: the dividend stays below 2^31 and the divisor
        // below 2^22.
        const auto smoothed =
            static_cast<int32_t>(static_cast<double>(weightedSums[x]) / static_cast<double>(weightSum));
        const int32_t residual = pixels[x] - smoothed;
        const int32_t clamped = residual < -limit ? -limit : (residual > limit ? limit : residual);
        const bool trusted = weightSum >= trustedWeightSum;
        residuals[x] = trusted ? clamped : 0;
        isTrusted[x] = trusted ? 1 : 0;
    }
}

// The column direction row by row, over contiguous memory: each pixel's horizontal edge-preserving
// average, its residual and its column's sums are computed while the row is in the cache, with no
// whole-frame buffers in between. A pair of pixels weighs the same from either side, so each pair
// is looked up once; the rest is plain arithmetic on rows that the compiler vectorises.
class ColumnStripeSums {
public:
    ColumnStripeSums(int32_t width, const StripeSettings& settings, const RangeTable& table)
        : m_width(static_cast<size_t>(width)), m_left(static_cast<size_t>(std::max(1, settings.window) / 2)),
          m_right(static_cast<size_t>(std::max(1, settings.window)) - 1 - m_left), m_length(m_width + 2 * m_left),
          m_limit(settings.clamp),
          // The mean weight (the sum divided by the window, truncated) reaches the threshold
          // exactly when the sum reaches threshold x window; sums of weights stay within 32 bits.
          m_trustedWeightSum(static_cast<int32_t>(clampInt64(
              static_cast<int64_t>(settings.weightThreshold) * std::max(1, settings.window), INT32_MIN, INT32_MAX))),
          m_table(table), m_pairWeights(m_left * m_length), m_weightSums(m_width), m_weightedSums(m_width),
          m_residuals(m_width), m_isTrusted(m_width), m_sums(m_width, 0), m_trusted(m_width, 0)
    {
    }

    // Adds the residuals of one widened row (its edges repeated window / 2 times on each side).
    void addRow(const int16_t* row)
    {
        for (size_t d = 1; d <= m_left; ++d)
            weighPairs(row, m_length - d, d, m_table, m_pairWeights.data() + (d - 1) * m_length);
        const int16_t* pixels = row + m_left;
        const int32_t centreWeight = m_table[0];
        for (size_t x = 0; x < m_width; ++x) {
            m_weightSums[x] = centreWeight;
            m_weightedSums[x] = pixels[x] * centreWeight;
        }
        for (size_t d = 1; d <= m_left; ++d) {
            // Pixel x sits at x + left; its pair with the tap d to its left is stored at that
            // tap, its pair with the tap d to its right at the pixel itself.
            const int16_t* pair = m_pairWeights.data() + (d - 1) * m_length;
            addTaps(pixels - d, pair + m_left - d, m_width, m_weightSums.data(), m_weightedSums.data());
            if (d <= m_right)
                addTaps(pixels + d, pair + m_left, m_width, m_weightSums.data(), m_weightedSums.data());
        }
        trustedResiduals(pixels, m_weightSums.data(), m_weightedSums.data(), m_width, m_limit, m_trustedWeightSum,
                         m_residuals.data(), m_isTrusted.data());
        for (size_t x = 0; x < m_width; ++x) {
            m_sums[x] += m_residuals[x];
            m_trusted[x] += m_isTrusted[x];
        }
    }

    const std::vector<int64_t>& sums() const { return m_sums; }
    const std::vector<int64_t>& trusted() const { return m_trusted; }

private:
    size_t m_width;
    size_t m_left;   // taps left of the centre
    size_t m_right;  // taps right of it
    size_t m_length; // of a widened row
    int32_t m_limit; // not negative
    int32_t m_trustedWeightSum;
    const RangeTable& m_table;
    std::vector<int16_t> m_pairWeights; // for distance d, the pair (p, p + d) at (d - 1) x length + p
    std::vector<int32_t> m_weightSums;
    std::vector<int32_t> m_weightedSums;
    std::vector<int32_t> m_residuals;
    std::vector<int32_t> m_isTrusted;
    std::vector<int64_t> m_sums;
    std::vector<int64_t> m_trusted;
};

// One row of the stripe filter's output: each pixel less its column's offset (offsets given) or
// less the row's offset, saturated to 16 bits; the offsets lie within +-65536.
CALORIX_VECTOR_CLONES
void subtractOffsets(const int16_t* row, const int32_t* columnOffsets, int32_t rowOffset, size_t count, int16_t* out)
{
    const auto saturated = [](int32_t value) {
        return static_cast<int16_t>(value < -32768 ? -32768 : (value > 32767 ? 32767 : value));
    };
    if (columnOffsets != nullptr) {
        for (size_t x = 0; x < count; ++x)
            out[x] = saturated(row[x] - columnOffsets[x]);
    } else {
        for (size_t x = 0; x < count; ++x)
            out[x] = saturated(row[x] - rowOffset);
    }
}

} // namespace

void removeStripes(const int16_t* frame, int32_t width, int32_t height, StripeDirection direction,
                   const StripeSettings& settings, const RangeTable& table, StripeBuffers& buffers, int16_t* out)
{
    const bool isColumns = direction == StripeDirection::Columns;
    const size_t count = pixelCount(width, height);
    if (buffers.smoothed.size() != count || buffers.columnOffsets.size() != static_cast<size_t>(width) ||
        buffers.rowOffsets.size() != static_cast<size_t>(height))
        buffers.allocate(width, height);
    const int32_t window = std::max(1, settings.window);
    const int32_t limit = settings.clamp;
    // One offset per column (or row): the mean residual of its trusted pixels.
    FrameBuffer<int32_t>& offsets = isColumns ? buffers.columnOffsets : buffers.rowOffsets;
    const size_t lines = static_cast<size_t>(isColumns ? width : height);
    std::vector<int64_t> sums(lines, 0);
    std::vector<int64_t> trusted(lines, 0);
    if (isColumns && suitsColumnRows(settings, table)) {
        ColumnStripeSums columns(width, settings, table);
        const int32_t pad = window / 2;
        buffers.widened.resize(static_cast<size_t>(width) + 2 * static_cast<size_t>(pad));
        int16_t* row = buffers.widened.data();
        for (int32_t y = 0; y < height; ++y) {
            const int16_t* source = frame + static_cast<size_t>(y) * width;
            std::fill(row, row + pad, source[0]);
            std::memcpy(row + pad, source, static_cast<size_t>(width) * sizeof(int16_t));
            std::fill(row + pad + width, row + 2 * pad + width, source[width - 1]);
            columns.addRow(row);
        }
        sums = columns.sums();
        trusted = columns.trusted();
    } else {
        edgePreservingAverage(frame, width, height, isColumns ? window : 1, isColumns ? 1 : window, table,
                              buffers.smoothed.data(), buffers.meanWeights.data(), buffers.widened);
        for (size_t i = 0; i < count; ++i) {
            const int32_t residual = frame[i] - buffers.smoothed[i];
            buffers.residuals[i] = static_cast<int32_t>(clampInt64(residual, -limit, limit));
        }
        for (int32_t y = 0; y < height; ++y) {
            const size_t rowStart = static_cast<size_t>(y) * width;
            for (int32_t x = 0; x < width; ++x) {
                const size_t index = rowStart + static_cast<size_t>(x);
                if (buffers.meanWeights[index] >= settings.weightThreshold) {
                    const size_t line = static_cast<size_t>(isColumns ? x : y);
                    sums[line] += buffers.residuals[index];
                    ++trusted[line];
                }
            }
        }
    }
    for (size_t line = 0; line < lines; ++line) {
        const int64_t mean = trusted[line] > 0 ? sums[line] / trusted[line] : 0;
        offsets[line] = static_cast<int32_t>(clampInt64(mean, -limit, limit));
    }
    // An offset beyond +-65536 saturates every pixel as 65536 does, so 32 bits suffice below.
    std::vector<int32_t> lineOffsets(lines);
    for (size_t line = 0; line < lines; ++line)
        lineOffsets[line] = static_cast<int32_t>(clampInt64(offsets[line], -65536, 65536));
    for (int32_t y = 0; y < height; ++y) {
        const size_t start = static_cast<size_t>(y) * width;
        subtractOffsets(frame + start, isColumns ? lineOffsets.data() : nullptr,
                        isColumns ? 0 : lineOffsets[static_cast<size_t>(y)], static_cast<size_t>(width), out + start);
    }
}

void TemporalState::allocate(int32_t width, int32_t height)
{
    const size_t count = pixelCount(width, height);
    previous.resize(count);
    motion.resize(count);
    blended.resize(count);
    differences.resize((static_cast<size_t>(width) + 4) * (static_cast<size_t>(height) + 2));
}

void TemporalState::release()
{
    *this = TemporalState{};
}

void temporalFilter(const int16_t* frame, int32_t width, int32_t height, const TemporalTable& table,
                    TemporalState& state, int16_t* out)
{
    const size_t count = pixelCount(width, height);
    if (state.frameCount++ == 0) {
        std::memcpy(out, frame, count * sizeof(int16_t));
        std::memcpy(state.previous.data(), frame, count * sizeof(int16_t));
        return;
    }
    // A 4 x 2 window: two columns on each side, one row above and below.
    widenFrame(frame, width, height, 2, 1, state.widenedCurrent);
    widenFrame(state.previous.data(), width, height, 2, 1, state.widenedPrevious);
    for (size_t i = 0; i < state.differences.size(); ++i)
        state.differences[i] = std::abs(state.widenedCurrent[i] - state.widenedPrevious[i]);
    const size_t widenedWidth = static_cast<size_t>(width) + 4;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            // Rows y - 1 and y, columns x - 1 .. x + 2 of the frame.
            int32_t sum = 0;
            for (int32_t row = 0; row < 2; ++row) {
                const int32_t* line = state.differences.data() + (static_cast<size_t>(y) + row) * widenedWidth + x + 1;
                sum += line[0] + line[1] + line[2] + line[3];
            }
            const int32_t motion = sum >> 3;
            const size_t index = static_cast<size_t>(y) * width + x;
            state.motion[index] = static_cast<int16_t>(std::min(motion, 32767));
            const int32_t current = frame[index];
            if (motion > kTemporalTableSize - 1) {
                state.blended[index] = static_cast<int16_t>(current);
                continue;
            }
            const int64_t weight = table[static_cast<size_t>(motion)];
            const int64_t mixed = current * (4096 - weight) + state.previous[index] * weight;
            state.blended[index] = clampToInt16(shiftRightKeepingSign(mixed, 12));
        }
    }
    std::memcpy(out, state.blended.data(), count * sizeof(int16_t));
    std::memcpy(state.previous.data(), state.blended.data(), count * sizeof(int16_t));
}

void frameDifference(const uint16_t* a, const uint16_t* b, const uint16_t* gains, size_t count, int16_t* out)
{
    for (size_t i = 0; i < count; ++i) {
        const int64_t difference = static_cast<int64_t>(a[i]) - b[i];
        out[i] = clampToInt16(difference * (gains[i] & 0x7fff) / 8192);
    }
}

void replaceBadPixels(int16_t* frame, int32_t width, int32_t height, const uint16_t* map)
{
    constexpr uint16_t kBadPixel = 0x8000;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t index = static_cast<size_t>(y) * width + x;
            if ((map[index] & kBadPixel) == 0)
                continue;
            int16_t good[8];
            int count = 0;
            for (int32_t dy = -1; dy <= 1; ++dy) {
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    const int32_t nx = x + dx;
                    const int32_t ny = y + dy;
                    if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    const size_t neighbour = static_cast<size_t>(ny) * width + nx;
                    if ((map[neighbour] & kBadPixel) == 0)
                        good[count++] = frame[neighbour];
                }
            }
            if (count == 0)
                continue;
            // Insertion sort of at most eight values.
            for (int i = 1; i < count; ++i) {
                const int16_t value = good[i];
                int j = i;
                for (; j > 0 && good[j - 1] > value; --j)
                    good[j] = good[j - 1];
                good[j] = value;
            }
            frame[index] = (count % 2 == 1) ? good[count / 2]
                                            : static_cast<int16_t>(good[count / 2 - 1] / 2 + good[count / 2] / 2);
        }
    }
}

void flipFrame(const int16_t* frame, int32_t width, int32_t height, int32_t mode, int16_t* out)
{
    const bool isMirrored = mode == 0 || mode == 2;
    const bool isUpsideDown = mode == 1 || mode == 2;
    for (int32_t y = 0; y < height; ++y) {
        const int32_t sourceY = isUpsideDown ? height - 1 - y : y;
        for (int32_t x = 0; x < width; ++x) {
            const int32_t sourceX = isMirrored ? width - 1 - x : x;
            out[static_cast<size_t>(y) * width + x] = frame[static_cast<size_t>(sourceY) * width + sourceX];
        }
    }
}

bool rotateFrame(const int16_t* frame, int32_t width, int32_t height, int32_t mode, int16_t* out)
{
    if (mode == 1 || (mode != 0 && mode != 2)) {
        flipFrame(frame, width, height, mode == 1 ? 2 : -1, out);
        return false;
    }
    // The output has `height` columns and `width` rows.
    for (int32_t i = 0; i < width; ++i) {
        for (int32_t j = 0; j < height; ++j) {
            const size_t source = mode == 0 ? static_cast<size_t>(height - 1 - j) * width + i
                                            : static_cast<size_t>(j) * width + (width - 1 - i);
            out[static_cast<size_t>(i) * height + j] = frame[source];
        }
    }
    return true;
}

} // namespace calorix::thermo::y16
