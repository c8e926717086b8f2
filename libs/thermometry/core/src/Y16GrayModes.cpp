// The gray modes of the frame engine (16-bit frame to one byte a pixel) and the local
// equalisation of the detail path.

#include "calorix/thermo/Y16Stages.h"

#include "calorix/thermo/VectorClones.h"

#include "Y16Internal.h"

#include <algorithm>
#include <cmath>

namespace calorix::thermo::y16 {

namespace {

using detail::clampToByteRange;

struct CutIndices {
    int32_t low;  // 65536 when never reached
    int32_t high; // 0 when never reached
};

struct HistogramSummary {
    int64_t indexSum;
    int32_t lowestIndex; // of the occupied counters
    int32_t highestIndex;
};

// Fills the 16-bit histogram (counters stop at 65535).
HistogramSummary fillSaturatingHistogram(const int16_t* frame, size_t count, FrameBuffer<uint16_t>& histogram)
{
    std::fill(histogram.begin(), histogram.end(), uint16_t{0});
    HistogramSummary summary{0, static_cast<int32_t>(kHistogramSize) - 1, 0};
    for (size_t i = 0; i < count; ++i) {
        const int32_t index = frame[i] + kHistogramOffset;
        uint16_t& counter = histogram[static_cast<size_t>(index)];
        if (counter < 65535)
            ++counter;
        summary.indexSum += index;
        summary.lowestIndex = std::min(summary.lowestIndex, index);
        summary.highestIndex = std::max(summary.highestIndex, index);
    }
    return summary;
}

// The first index from each end at which the running count reaches n x tail / 1000 on a non-zero
// counter.
CutIndices tailCut(const FrameBuffer<uint16_t>& histogram, size_t count, int32_t tailPerMille)
{
    const int64_t cut = static_cast<int64_t>(count) * tailPerMille / 1000;
    CutIndices indices{static_cast<int32_t>(kHistogramSize), 0};
    int64_t running = 0;
    for (size_t i = 0; i < kHistogramSize; ++i) {
        running += histogram[i];
        if (running >= cut && histogram[i] != 0) {
            indices.low = static_cast<int32_t>(i);
            break;
        }
    }
    running = 0;
    for (size_t i = kHistogramSize; i-- > 0;) {
        running += histogram[i];
        if (running >= cut && histogram[i] != 0) {
            indices.high = static_cast<int32_t>(i);
            break;
        }
    }
    return indices;
}

// mapLinear in 32 bits, in which the compiler vectorises it.
CALORIX_VECTOR_CLONES
void mapLinearNarrow(const int16_t* frame, size_t count, int32_t gain, int32_t offset, uint8_t* out)
{
    for (size_t i = 0; i < count; ++i) {
        const int32_t value = offset + frame[i] * gain / 1024;
        out[i] = static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
    }
}

// offset + (value x gain) / 1024, the division truncating toward zero, clamped to a byte.
void mapLinear(const int16_t* frame, size_t count, int64_t gain, int64_t offset, uint8_t* out)
{
    constexpr int64_t kGainLimit = 65536;       // below it, x 32768 stays within 32 bits
    constexpr int64_t kOffsetLimit = 1LL << 30; // and so does the sum with such an offset
    if (gain > -kGainLimit && gain < kGainLimit && offset >= -kOffsetLimit && offset <= kOffsetLimit) {
        mapLinearNarrow(frame, count, static_cast<int32_t>(gain), static_cast<int32_t>(offset), out);
        return;
    }
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<uint8_t>(clampToByteRange(offset + frame[i] * gain / 1024));
}

// out[i] = grayOfValue[frame[i] + 32768].
CALORIX_VECTOR_CLONES
void lookUpGray(const int16_t* __restrict frame, size_t count, const uint8_t* __restrict grayOfValue,
                uint8_t* __restrict out)
{
    for (size_t i = 0; i < count; ++i)
        out[i] = grayOfValue[static_cast<size_t>(frame[i] + kHistogramOffset)];
}

// Mode 0 on the frame's histogram, already in the workspace.
LinearResult linearOnHistogram(const int16_t* frame, size_t count, const LinearParams& params,
                               const HistogramSummary& summary, const GrayWorkspace& workspace, uint8_t* out)
{
    const int64_t indexSum = summary.indexSum;
    const auto n = static_cast<int64_t>(count);
    const int64_t mean = n > 0 ? indexSum / n - kHistogramOffset : 0;
    const CutIndices cut = tailCut(workspace.histogram, count, params.tailPerMille);
    const int32_t lowRaw = cut.low - kHistogramOffset;
    const int32_t highRaw = cut.high - kHistogramOffset;
    const int64_t span = static_cast<int64_t>(highRaw) - lowRaw + 1;
    // Narrow frames widen by four per missing unit, so noise is not blown up to full contrast.
    int64_t divisor = span < params.minimumSpan ? span + 4 * (params.minimumSpan - span) : span;
    if (divisor == 0)
        divisor = 1;
    const int64_t gain = std::min<int64_t>(static_cast<int64_t>(params.range) * 1024 / divisor,
                                           static_cast<int64_t>(params.gainCap) * 1024);
    const int64_t offset = params.level - mean * gain / 1024;
    mapLinear(frame, count, gain, offset, out);
    return {lowRaw, highRaw, static_cast<int32_t>(mean), static_cast<int32_t>(span), static_cast<int32_t>(gain)};
}

// Mode 1 on the frame's histogram, already in the workspace.
PlateauResult plateauOnHistogram(const int16_t* frame, size_t count, const PlateauParams& params,
                                 const HistogramSummary& summary, GrayWorkspace& workspace, uint8_t* out)
{
    const CutIndices cut = tailCut(workspace.histogram, count, params.tailPerMille);
    const int64_t span = static_cast<int64_t>(cut.high) - cut.low + 1;
    int64_t plateau = std::clamp<int64_t>(params.plateau, 0, 65535);
    if (span < 128)
        plateau /= 4;
    uint32_t running = 0;
    for (size_t i = 0; i < kHistogramSize; ++i) {
        running += static_cast<uint32_t>(std::min<int64_t>(workspace.histogram[i], plateau));
        workspace.runningSums[i] = running;
    }
    const int64_t total = workspace.runningSums[kHistogramSize - 1];
    const int64_t outputSpan = std::min<int64_t>(params.span, span);
    const int64_t centre = outputSpan < 255 ? 128 - outputSpan / 2 : -((outputSpan - 255) / 2);
    // Every pixel of one value maps alike: one division per occupied value, not per pixel.
    for (int32_t index = summary.lowestIndex; index <= summary.highestIndex; ++index) {
        const int64_t value =
            static_cast<int64_t>(workspace.runningSums[static_cast<size_t>(index)]) * outputSpan / (total + 1);
        workspace.grayOfValue[static_cast<size_t>(index)] =
            static_cast<uint8_t>(clampToByteRange(value - 128 + centre + params.level));
    }
    lookUpGray(frame, count, workspace.grayOfValue.data(), out);
    return {static_cast<int32_t>(span), static_cast<int32_t>(plateau)};
}

} // namespace

LinearResult grayModeLinear(const int16_t* frame, size_t count, const LinearParams& params, GrayWorkspace& workspace,
                            uint8_t* out)
{
    const HistogramSummary summary = fillSaturatingHistogram(frame, count, workspace.histogram);
    return linearOnHistogram(frame, count, params, summary, workspace, out);
}

PlateauResult grayModePlateau(const int16_t* frame, size_t count, const PlateauParams& params, GrayWorkspace& workspace,
                              uint8_t* out)
{
    const HistogramSummary summary = fillSaturatingHistogram(frame, count, workspace.histogram);
    return plateauOnHistogram(frame, count, params, summary, workspace, out);
}

LinearAndPlateau grayModesLinearAndPlateau(const int16_t* frame, size_t count, const LinearParams& linear,
                                           const PlateauParams& plateau, GrayWorkspace& workspace, uint8_t* linearOut,
                                           uint8_t* plateauOut)
{
    // Neither curve changes the histogram, so one filling serves both.
    const HistogramSummary summary = fillSaturatingHistogram(frame, count, workspace.histogram);
    const LinearResult linearResult = linearOnHistogram(frame, count, linear, summary, workspace, linearOut);
    const PlateauResult plateauResult = plateauOnHistogram(frame, count, plateau, summary, workspace, plateauOut);
    return {linearResult, plateauResult};
}

float grayBlendWeight(int32_t span)
{
    if (span <= 20)
        return 1.0f;
    if (span <= 100)
        return 0.8f;
    if (span < 300)
        return 0.2f + 0.8f * static_cast<float>(300 - span) / 200.0f;
    return 0.2f;
}

CALORIX_VECTOR_CLONES
void blendGray(const uint8_t* linear, const uint8_t* plateau, size_t count, float weight, uint8_t* out)
{
    const float rest = 1.0f - weight;
    for (size_t i = 0; i < count; ++i) {
        const float value = static_cast<float>(linear[i]) * weight + static_cast<float>(plateau[i]) * rest;
        // Clamping before the truncation gives the same bytes and keeps the loop vectorisable;
        // NaN (from a NaN weight) gives 0.
        const float clamped = value >= 0.0f ? (value <= 255.0f ? value : 255.0f) : 0.0f;
        out[i] = static_cast<uint8_t>(static_cast<int32_t>(clamped));
    }
}

int32_t manualGain(int16_t maximum, int16_t minimum, int32_t smallSpan)
{
    const int64_t minimumSpan = smallSpan != 0 ? 64 : 128;
    const int64_t widening = smallSpan != 0 ? 16 : 8;
    int64_t span = static_cast<int64_t>(maximum) - minimum + 1;
    if (span < minimumSpan)
        span += (minimumSpan - span) * widening;
    if (span == 0)
        span = 1;
    return static_cast<int32_t>(std::min<int64_t>(522240 / span, 4096));
}

void grayModeManual(const int16_t* frame, size_t count, int16_t maximum, int16_t minimum, int32_t smallSpan,
                    uint8_t* out)
{
    const int64_t gain = manualGain(maximum, minimum, smallSpan);
    mapLinear(frame, count, gain, -(minimum * gain / 1024), out);
}

// mapLinearNarrow with every value at or above top at 255.
CALORIX_VECTOR_CLONES
void mapLinearNarrowUpTo(const int16_t* frame, size_t count, int32_t gain, int32_t offset, int16_t top, uint8_t* out)
{
    for (size_t i = 0; i < count; ++i) {
        // Above the minimum the line is at least 0, so 255 more is 255 once clamped: an addition
        // vectorises more tightly than a choice.
        const int32_t raw = frame[i];
        const int32_t value = offset + raw * gain / 1024 + (raw >= top ? 255 : 0);
        out[i] = static_cast<uint8_t>(std::min(std::max(value, 0), 255));
    }
}

// 255 above minimum, else 0.
CALORIX_VECTOR_CLONES
void mapAbove(const int16_t* frame, size_t count, int16_t minimum, uint8_t* out)
{
    for (size_t i = 0; i < count; ++i)
        out[i] = frame[i] > minimum ? 255 : 0;
}

void grayModeManualKeepingSides(const int16_t* frame, size_t count, int16_t maximum, int16_t minimum, int32_t smallSpan,
                                uint8_t* out)
{
    if (maximum <= minimum) {
        mapAbove(frame, count, minimum, out);
        return;
    }
    // The line maps the minimum to 0 and rises with the values, so only its top needs a bound:
    // none when the line reaches 255 by the maximum (510 gray values over a span that was not
    // widened). The gain is at most 4096 and the offset within 4 x 32768, so all stays in 32 bits.
    const int32_t gain = manualGain(maximum, minimum, smallSpan);
    const int32_t offset = -(minimum * gain / 1024);
    if (offset + maximum * gain / 1024 >= 255)
        mapLinearNarrow(frame, count, gain, offset, out);
    else
        mapLinearNarrowUpTo(frame, count, gain, offset, maximum, out);
}

void grayModeWindowedLinear(const int16_t* frame, size_t count, int16_t maximum, int16_t minimum, int32_t range,
                            int32_t level, uint8_t* out)
{
    const int64_t halfRange = range >> 1;
    const int64_t low = level - halfRange;
    const int64_t high = level + halfRange;
    const bool hasSpan = maximum > minimum;
    const int64_t gain = hasSpan ? halfRange * 2 * 512 / (static_cast<int64_t>(maximum) - minimum) : 0;
    for (size_t i = 0; i < count; ++i) {
        const int64_t value = frame[i];
        int64_t gray = 0;
        if (value < minimum)
            gray = low;
        else if (!hasSpan || value > maximum)
            gray = high;
        else
            gray = detail::shiftRightKeepingSign((value - minimum) * gain, 9) + low;
        out[i] = static_cast<uint8_t>(clampToByteRange(gray));
    }
}

namespace {

// Tile boundaries along one axis: `tiles` tiles of extent / tiles pixels, the last taking the
// remainder.
struct TileAxis {
    int32_t tiles;
    int32_t size;
    int32_t extent;

    int32_t start(int32_t tile) const { return tile * size; }
    int32_t end(int32_t tile) const { return tile == tiles - 1 ? extent : (tile + 1) * size; }
    float centre(int32_t tile) const { return static_cast<float>(start(tile) + end(tile)) * 0.5f; }

    // The two tiles around a position and the weight of the second.
    void neighbours(int32_t position, int32_t& first, int32_t& second, float& weight) const
    {
        const float p = static_cast<float>(position) + 0.5f;
        if (p <= centre(0)) {
            first = second = 0;
            weight = 0.0f;
            return;
        }
        if (p >= centre(tiles - 1)) {
            first = second = tiles - 1;
            weight = 0.0f;
            return;
        }
        first = 0;
        while (first + 1 < tiles - 1 && centre(first + 1) <= p)
            ++first;
        second = first + 1;
        weight = (p - centre(first)) / (centre(second) - centre(first));
    }
};

TileAxis tileAxis(int32_t tiles, int32_t extent)
{
    const int32_t fitted = std::clamp(tiles, 1, extent);
    return {fitted, extent / fitted, extent};
}

// One tile's table: its histogram clipped, the excess spread evenly, the running sums scaled to
// the output span around the middle.
void buildTileTable(const uint8_t* image, int32_t width, const TileAxis& across, const TileAxis& down, int32_t tx,
                    int32_t ty, int64_t clipFactor, int64_t outputSpan, int32_t* table)
{
    int64_t histogram[256] = {};
    for (int32_t y = down.start(ty); y < down.end(ty); ++y) {
        for (int32_t x = across.start(tx); x < across.end(tx); ++x)
            ++histogram[image[static_cast<size_t>(y) * width + x]];
    }
    const int64_t area = static_cast<int64_t>(across.end(tx) - across.start(tx)) * (down.end(ty) - down.start(ty));
    const int64_t limit = area * clipFactor / 1024 + 1;
    int64_t excess = 0;
    for (int64_t& bin : histogram) {
        if (bin > limit) {
            excess += bin - limit;
            bin = limit;
        }
    }
    for (int v = 0; v < 256; ++v)
        histogram[v] += excess / 256 + (v < excess % 256 ? 1 : 0);
    int64_t running[256];
    int64_t sum = 0;
    for (int v = 0; v < 256; ++v) {
        sum += histogram[v];
        running[v] = sum;
    }
    const int64_t last = running[255] > 0 ? running[255] : 1;
    for (int v = 0; v < 256; ++v)
        table[v] = clampToByteRange((255 - outputSpan) / 2 + outputSpan * running[v] / last);
}

int64_t meanOf(const uint8_t* image, size_t count)
{
    int64_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += image[i];
    return count > 0 ? sum / static_cast<int64_t>(count) : 0;
}

} // namespace

void equaliseLocally(uint8_t* image, int32_t width, int32_t height, const EqualisationSettings& settings,
                     EqualisationState& state)
{
    const TileAxis across = tileAxis(settings.tilesAcross, width);
    const TileAxis down = tileAxis(settings.tilesDown, height);
    const size_t tileCount = static_cast<size_t>(across.tiles) * static_cast<size_t>(down.tiles);
    const size_t count = detail::pixelCount(width, height);

    const auto [lowest, highest] = std::minmax_element(image, image + count);
    const int64_t range = static_cast<int64_t>(*highest) - *lowest + 1;
    const int64_t outputSpan = static_cast<int64_t>(settings.outputSpan) * std::min<int64_t>(range, 128) / 128;
    state.tables.resize(tileCount * 256);
    for (int32_t ty = 0; ty < down.tiles; ++ty) {
        for (int32_t tx = 0; tx < across.tiles; ++tx) {
            int32_t* table = state.tables.data() + (static_cast<size_t>(ty) * across.tiles + tx) * 256;
            buildTileTable(image, width, across, down, tx, ty, settings.clipFactor, outputSpan, table);
        }
    }
    // The first frame (and a changed grid) stores its own tables before it is mapped.
    if (state.frameCount == 0 || state.storedTables.size() != state.tables.size())
        state.storedTables.assign(state.tables.begin(), state.tables.end());
    std::vector<uint8_t> ownTables(state.tables.begin(), state.tables.end());
    const std::vector<uint8_t>& tables = settings.usesPreviousTables ? state.storedTables : ownTables;

    state.equalised.resize(count);
    for (int32_t y = 0; y < height; ++y) {
        int32_t top = 0;
        int32_t bottom = 0;
        float wy = 0.0f;
        down.neighbours(y, top, bottom, wy);
        for (int32_t x = 0; x < width; ++x) {
            int32_t left = 0;
            int32_t right = 0;
            float wx = 0.0f;
            across.neighbours(x, left, right, wx);
            const size_t index = static_cast<size_t>(y) * width + x;
            const uint8_t v = image[index];
            const auto entry = [&](int32_t tx, int32_t ty) {
                return static_cast<float>(tables[(static_cast<size_t>(ty) * across.tiles + tx) * 256 + v]);
            };
            const float upper = (1.0f - wx) * entry(left, top) + wx * entry(right, top);
            const float lower = (1.0f - wx) * entry(left, bottom) + wx * entry(right, bottom);
            state.equalised[index] =
                static_cast<uint8_t>(clampToByteRange(static_cast<int64_t>((1.0f - wy) * upper + wy * lower + 0.5f)));
        }
    }
    state.storedTables = std::move(ownTables);
    ++state.frameCount;

    // Keep the image's brightness: shift the equalised image to the original mean.
    const int64_t shift = meanOf(image, count) - meanOf(state.equalised.data(), count);
    for (size_t i = 0; i < count; ++i)
        image[i] = static_cast<uint8_t>(clampToByteRange(state.equalised[i] + shift));
}

} // namespace calorix::thermo::y16
