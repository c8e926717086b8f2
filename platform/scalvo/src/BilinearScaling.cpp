#include "BilinearScaling.h"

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

std::vector<Tap> tapsFor(int outCount, int sourceCount, float scale)
{
    std::vector<Tap> taps(static_cast<size_t>(outCount));
    const double step = 1.0 / static_cast<double>(scale);
    for (int i = 0; i < outCount; ++i) {
        const double position = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(sourceCount - 1));
        const int first = static_cast<int>(position);
        const int second = std::min(first + 1, sourceCount - 1);
        taps[static_cast<size_t>(i)] = Tap{first, second, static_cast<float>(position - first)};
    }
    return taps;
}

template <typename Value> Value roundToValue(float value)
{
    const float lowest = static_cast<float>(std::numeric_limits<Value>::lowest());
    const float highest = static_cast<float>(std::numeric_limits<Value>::max());
    return static_cast<Value>(std::lround(std::clamp(value, lowest, highest)));
}

template <typename Value>
void scale(const Value* in, Value* out, int width, int height, int outWidth, int outHeight, float factor)
{
    const std::vector<Tap> columns = tapsFor(outWidth, width, factor);
    const std::vector<Tap> rows = tapsFor(outHeight, height, factor);
    for (int y = 0; y < outHeight; ++y) {
        const Tap& row = rows[static_cast<size_t>(y)];
        const Value* first = in + static_cast<size_t>(row.first) * static_cast<size_t>(width);
        const Value* second = in + static_cast<size_t>(row.second) * static_cast<size_t>(width);
        Value* target = out + static_cast<size_t>(y) * static_cast<size_t>(outWidth);
        for (int x = 0; x < outWidth; ++x) {
            const Tap& column = columns[static_cast<size_t>(x)];
            const float top = static_cast<float>(first[column.first]) * (1.0f - column.weight) +
                              static_cast<float>(first[column.second]) * column.weight;
            const float bottom = static_cast<float>(second[column.first]) * (1.0f - column.weight) +
                                 static_cast<float>(second[column.second]) * column.weight;
            target[x] = roundToValue<Value>(top * (1.0f - row.weight) + bottom * row.weight);
        }
    }
}

} // namespace

void scaleBilinear(const uint8_t* in, uint8_t* out, int width, int height, int outWidth, int outHeight, float factor)
{
    scale(in, out, width, height, outWidth, outHeight, factor);
}

void scaleBilinear(const int16_t* in, int16_t* out, int width, int height, int outWidth, int outHeight, float factor)
{
    scale(in, out, width, height, outWidth, outHeight, factor);
}

} // namespace calorix::scalvo
