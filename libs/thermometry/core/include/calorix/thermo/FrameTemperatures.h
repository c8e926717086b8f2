#pragma once

#include "calorix/thermo/BaseMeasure.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace calorix::thermo {

// The four values a raw-to-temperature conversion takes besides the raw value.
struct ConversionParams {
    float emissivity;
    float distance;
    int humidity;
    float reflectedTemp;

    // Equal when every field holds the same bits (so NaN equals NaN).
    bool isSameAs(const ConversionParams& other) const;
};

// Temperatures of every raw value between a frame's lowest and highest valid value, computed with
// the family's own per-value conversion. Built once per load and parameter set, it turns the
// conversion of a whole frame into a lookup per pixel with the same results.
class RawTemperatureTable {
public:
    // Forgets the table; call whenever the object is loaded again.
    void invalidate() { m_isValid = false; }
    // Whether the table was built for these parameters and not invalidated since.
    bool isValidFor(const ConversionParams& params) const { return m_isValid && m_params.isSameAs(params); }
    // Builds the table for the valid values of frame[0..count). Returns false (and stays invalid)
    // when the family's conversion keeps state, the frame spans more values than it has pixels,
    // or memory runs out.
    bool build(baseMeasure& measure, const int16_t* frame, size_t count, const ConversionParams& params);
    bool covers(int16_t raw) const { return raw >= m_lowest && raw <= m_highest; }
    // Whether the table covers every value of frame[0..count) but the invalid marker.
    bool coversFrame(const int16_t* frame, size_t count) const;
    // The temperature of a raw value the table covers, and kInvalidTemperature for the marker.
    float temperatureOf(int16_t raw) const { return m_temperatures[static_cast<uint16_t>(raw)]; }
    // One lookup a value, without a branch; only for a frame the table covers (coversFrame).
    void lookUp(const int16_t* frame, size_t count, float* out) const;

private:
    // One entry for each 16-bit value, indexed by its bit pattern; only the covered values and the
    // marker are written (the rest is never read, so its memory is never touched).
    std::unique_ptr<float[]> m_temperatures;
    int32_t m_lowest = 1;
    int32_t m_highest = 0;
    ConversionParams m_params{};
    bool m_isValid = false;
};

// Writes the temperature of each of count raw values into out: kInvalidTemperature for the
// invalid marker -32768, otherwise the family's y16ToTemperature. Uses (and builds) the table
// when one is given and pays off; the results equal the value-by-value conversion either way.
void convertFrame(baseMeasure& measure, const int16_t* frame, size_t count, const ConversionParams& params, float* out,
                  RawTemperatureTable* table);

} // namespace calorix::thermo
