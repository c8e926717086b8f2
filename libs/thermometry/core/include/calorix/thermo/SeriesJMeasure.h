#pragma once

#include "calorix/thermo/CompactModuleMeasure.h"

#include <bitset>

namespace calorix::thermo {

// Compact module family J. It computes in tenths of a kelvin (273.5 offset) from 16-bit copies of
// its parameters, which refreshParams takes from the block and which belong to this object alone.
// Its conversion ignores the emissivity, distance, humidity and reflected-temperature arguments.
// Stored values out of range make it answer -1.0 after writing the range's message to the debug
// output, each message at most once per load. It has no temperature-to-raw conversion (slots 1
// and 2 answer 0) and no curve-temperature slot (0.0).
class SeriesJMeasure : public CompactModuleMeasure {
public:
    // The parameters, by block word (16 bits unless marked).
    struct Parameters {
        uint16_t emissivity = 0;       // E, word 2, hundredths
        uint16_t humidity = 0;         // H, word 4, percent
        uint16_t distance = 0;         // D, word 5, tenths of a metre
        int16_t reflected = 0;         // R, word 6, tenths
        int16_t gain = 0;              // K13, word 13, hundredths
        int16_t driftTerm = 0;         // C20, word 20
        int16_t ambientFactor = 0;     // C34, word 34
        int16_t squareTerm = 0;        // C21, word 21
        int16_t linearTerm = 0;        // C22, word 22
        int16_t curveOffset = 0;       // C35, word 35, hundredths of a tenth
        int32_t distanceSquare = 0;    // D14, word 14
        int32_t distanceLinear = 0;    // D15, word 15
        int16_t moduleGain = 0;        // P48, word 48, ten-thousandths
        int16_t outputShift = 0;       // P49, word 49
        int16_t switches = 0;          // P50, word 50: bit 0 plain gain for negative values
        int16_t moduleFactor = 0;      // P51, word 51
        int16_t atmospheric = 0;       // A, word 46, tenths
        int16_t secondTemperature = 0; // B, word 47, tenths
        int16_t focal = 0;             // S, word 45, tenths
        int16_t module = 0;            // W, word 10, tenths
        int16_t rawOffset = 0;         // P53, word 53
        uint16_t modifyFactor = 0;     // M, word 54, hundredths
        int16_t outputOffset = 0;      // N, word 55, hundredths of a tenth
    };

    void refreshParams() override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;

    const Parameters& parameters() const { return m_parameters; }

private:
    // True when every stored value is in range; otherwise reports the first failing range.
    bool checkRanges();
    void report(size_t check, const char* message);

    Parameters m_parameters;
    std::bitset<6> m_isReported;
};

} // namespace calorix::thermo
