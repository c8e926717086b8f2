#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

// Converts raw values through a pure conversion, once per distinct value: a frame holds far fewer
// distinct raw values than pixels. One per batch and thread; not shared.
class RawTemperatureTable {
public:
    explicit RawTemperatureTable(const std::function<float(qint16)>& convert)
        : m_convert(convert), m_temperatures(65536), m_isKnown(65536, 0)
    {
    }

    float operator()(qint16 raw)
    {
        const size_t slot = quint16(raw);
        if (!m_isKnown[slot]) {
            m_temperatures[slot] = m_convert(raw);
            m_isKnown[slot] = 1;
        }
        return m_temperatures[slot];
    }

private:
    const std::function<float(qint16)>& m_convert;
    std::vector<float> m_temperatures;
    std::vector<uchar> m_isKnown;
};
