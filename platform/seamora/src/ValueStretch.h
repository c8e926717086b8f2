#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calorix::seamora {

// Counts of every signed 16-bit value, for exact percentiles without sorting.
class ValueHistogram {
public:
    ValueHistogram();
    void add(const int16_t* values, size_t count);
    void clear();
    void add(int16_t value)
    {
        ++m_counts[static_cast<size_t>(value + 32768)];
        ++m_total;
    }
    uint64_t total() const { return m_total; }
    // The value at the given fraction (0 .. 1) of the sorted values; 0 when empty.
    int16_t percentile(double fraction) const;
    int16_t minimum() const { return percentile(0.0); }
    int16_t maximum() const { return percentile(1.0); }

private:
    std::vector<uint32_t> m_counts; // enough for nine frames of 8192 x 8192

    uint64_t m_total = 0;
};

// A linear map of a value range onto 8 bits, the one all frames share while they are matched.
struct ValueStretch {
    float low = 0.0f;
    float high = 1.0f;

    static ValueStretch fromPercentiles(const ValueHistogram& histogram);
    uint8_t toByte(float value) const;
};

} // namespace calorix::seamora
