/*
 * Keeps one count per 16-bit value and reads percentiles by walking those counts in order, then
 * builds from the 1st and 99th a linear map onto 8 bits.
 */
#include "ValueStretch.h"

#include <algorithm>
#include <cmath>

namespace calorix::seamora {

ValueHistogram::ValueHistogram() : m_counts(65536, 0) {}

void ValueHistogram::add(const int16_t* values, size_t count)
{
    // Adding 32768 turns -32768 .. 32767 into bins 0 .. 65535, so every input has a bin.
    for (size_t i = 0; i < count; ++i)
        ++m_counts[static_cast<size_t>(values[i] + 32768)];
    m_total += count;
}

void ValueHistogram::clear()
{
    std::fill(m_counts.begin(), m_counts.end(), 0u);
    m_total = 0;
}

int16_t ValueHistogram::percentile(double fraction) const
{
    if (m_total == 0)
        return 0;
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    // The rank counts from 0, so fraction 1 asks for the last value, not one past it.
    const uint64_t rank = static_cast<uint64_t>(std::floor(clamped * static_cast<double>(m_total - 1)));
    uint64_t seen = 0;
    for (size_t bin = 0; bin < m_counts.size(); ++bin) {
        seen += m_counts[bin];
        if (seen > rank)
            return static_cast<int16_t>(static_cast<int>(bin) - 32768);
    }
    return 32767;
}

ValueStretch ValueStretch::fromPercentiles(const ValueHistogram& histogram)
{
    ValueStretch stretch;
    stretch.low = histogram.percentile(0.01);
    stretch.high = histogram.percentile(0.99);
    // Equal percentiles would make toByte divide by zero.
    if (stretch.high <= stretch.low)
        stretch.high = stretch.low + 1.0f;
    return stretch;
}

uint8_t ValueStretch::toByte(float value) const
{
    const float scaled = (value - low) * 255.0f / (high - low);
    // Negated so that NaN also ends at 0.
    if (!(scaled > 0.0f))
        return 0;
    if (scaled >= 255.0f)
        return 255;
    return static_cast<uint8_t>(scaled + 0.5f);
}

} // namespace calorix::seamora
