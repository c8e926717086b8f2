/*
 * Scales a picture by any positive factor with bilinear interpolation split into two directions.
 * The source position of every output column and row is worked out once beforehand; each output
 * row then blends two source rows already interpolated along their length, and the result is
 * rounded to the value type. Rows are taken from top to bottom, which lets a cache of two source
 * rows serve the whole picture. Factor 2 leaves this path for the integer kernels.
 */
#include "BilinearScaling.h"

#include "TwofoldScaling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace calorix::scalvo {

namespace {

// Where one output row or column samples the source: the two neighbours and the weight of the
// second.
struct Tap {
    int first;
    int second;
    float weight;
};

// Two sources by 1.5 give three outputs at -0.17 (clamped to 0), 0.5 and 1.17 (clamped to 1), so
// the taps are (0, 1, 0), (0, 1, 0.5) and (1, 1, 0).
std::vector<Tap> tapsFor(int outCount, int sourceCount, float scale)
{
    std::vector<Tap> taps(static_cast<size_t>(outCount));
    const double step = 1.0 / static_cast<double>(scale);
    for (int i = 0; i < outCount; ++i) {
        const double position = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(sourceCount - 1));
        const int first = static_cast<int>(position);
        // At the last source both neighbours are the same element, which keeps the read inside the
        // row; the weight is 0 there.
        const int second = std::min(first + 1, sourceCount - 1);
        taps[static_cast<size_t>(i)] = Tap{first, second, static_cast<float>(position - first)};
    }
    return taps;
}

// Rounds half away from zero and saturates; a truncating conversion is much quicker than lround.
template <typename Value> Value roundToValue(float value)
{
    const float lowest = static_cast<float>(std::numeric_limits<Value>::lowest());
    const float highest = static_cast<float>(std::numeric_limits<Value>::max());
    // Clamping comes before the conversion because a float outside the range of the target integer
    // has no defined result. The half added afterwards cannot push past the limit: 32767.5
    // truncates to 32767.
    const float clamped = std::clamp(value, lowest, highest);
    return static_cast<Value>(static_cast<int>(clamped + (clamped >= 0.0f ? 0.5f : -0.5f)));
}

// Source rows interpolated along the row, the two most recent kept: output rows walk down the
// source, so each source row is interpolated once.
template <typename Value> class RowCache {
public:
    RowCache(const Value* in, int width, const std::vector<Tap>& columns) : m_in(in), m_width(width), m_columns(columns)
    {
        for (Slot& slot : m_slots)
            slot.values.resize(columns.size());
    }

    // The row `row`, never evicting the row `keep`.
    const float* row(int row, int keep)
    {
        for (Slot& slot : m_slots)
            if (slot.row == row)
                return slot.values.data();
        // Going from rows 0 and 1 to rows 1 and 2, row 1 is found and row 2 replaces row 0.
        // Without `keep`, fetching one row of a pair could overwrite the other, whose pointer the
        // caller still holds.
        Slot& slot = m_slots[0].row == keep ? m_slots[1] : m_slots[0];
        const Value* source = m_in + static_cast<size_t>(row) * static_cast<size_t>(m_width);
        for (size_t x = 0; x < m_columns.size(); ++x) {
            const Tap& column = m_columns[x];
            slot.values[x] = static_cast<float>(source[column.first]) * (1.0f - column.weight) +
                             static_cast<float>(source[column.second]) * column.weight;
        }
        slot.row = row;
        return slot.values.data();
    }

private:
    struct Slot {
        // -1 matches no source row, so an unused slot is never taken for a filled one.
        int row = -1;
        std::vector<float> values;
    };
    const Value* m_in;
    int m_width;
    // Held by reference: the taps must outlive the cache.
    const std::vector<Tap>& m_columns;
    Slot m_slots[2];
};

template <typename Value>
void scale(const Value* in, Value* out, int width, int height, int outWidth, int outHeight, float factor)
{
    const std::vector<Tap> columns = tapsFor(outWidth, width, factor);
    const std::vector<Tap> rows = tapsFor(outHeight, height, factor);
    RowCache<Value> cache(in, width, columns);
    for (int y = 0; y < outHeight; ++y) {
        const Tap& row = rows[static_cast<size_t>(y)];
        const float* upper = cache.row(row.first, row.second);
        const float* lower = cache.row(row.second, row.first);
        Value* target = out + static_cast<size_t>(y) * static_cast<size_t>(outWidth);
        for (int x = 0; x < outWidth; ++x)
            target[x] = roundToValue<Value>(upper[x] * (1.0f - row.weight) + lower[x] * row.weight);
    }
}

} // namespace

void scaleBilinear(const uint8_t* in, uint8_t* out, int width, int height, int outWidth, int outHeight, float factor)
{
    // The output sides are not passed on, since at this factor they are exactly 2 width and 2
    // height.
    if (factor == 2.0f)
        scaleBilinearTwofold(in, out, width, height);
    else
        scale(in, out, width, height, outWidth, outHeight, factor);
}

void scaleBilinear(const int16_t* in, int16_t* out, int width, int height, int outWidth, int outHeight, float factor)
{
    if (factor == 2.0f)
        scaleBilinearTwofold(in, out, width, height);
    else
        scale(in, out, width, height, outWidth, outHeight, factor);
}

} // namespace calorix::scalvo
