#pragma once

#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

// Converts floats through a pure conversion, remembering recent results in a direct-mapped table
// keyed by the value's bits: the temperatures of a frame repeat, so most pixels cost a lookup and
// the result is the conversion's own. One per batch and thread; not shared.
class FloatConversionCache {
public:
    explicit FloatConversionCache(const std::function<float(float)>& convert)
        : m_convert(convert), m_keys(kSlots, kNoKey), m_values(kSlots)
    {
    }

    float operator()(float value)
    {
        // NaN is no key (the empty slots hold one) and never worth remembering.
        if (std::isnan(value))
            return m_convert(value);
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        const size_t slot = (bits * 2654435761u) >> (32 - kSlotBits);
        if (m_keys[slot] != bits) {
            m_keys[slot] = bits;
            m_values[slot] = m_convert(value);
        }
        return m_values[slot];
    }

private:
    static constexpr int kSlotBits = 16;
    static constexpr size_t kSlots = size_t(1) << kSlotBits;
    static constexpr quint32 kNoKey = 0xFFFFFFFFu; // a NaN pattern

    const std::function<float(float)>& m_convert;
    std::vector<quint32> m_keys;
    std::vector<float> m_values;
};
