#pragma once

#include <cstdint>

namespace calorix::thermo {

// The parameter block every measurement family reads: 163 signed 32-bit words, rebuilt from the
// caller's record on every load. Temperatures are in tenths of a degree Celsius, emissivity in
// hundredths, distance in tenths of a metre, humidity in percent. The words shared by the base are
// named in BlockWord; the family words are documented with each family.
struct MeasureParamBlock {
    static constexpr int kWordCount = 163;

    int32_t words[kWordCount] = {};

    // A fresh block: all zero except words 155-157 = 2300 and word 162 = 100.
    static MeasureParamBlock withDefaults();
};

static_assert(sizeof(MeasureParamBlock) == 652, "the block is 163 words of 32 bits");

namespace BlockWord {
enum : int {
    Width = 0,
    Height = 1,
    Emissivity = 2,           // hundredths
    Humidity = 4,             // percent; also the humidity the stored gain belongs to
    Distance = 5,             // tenths of a metre
    Reflected = 6,            // tenths of a degree
    ReferenceTemperature = 9, // tenths; replaces a reflected temperature within 2.0 degrees of it
    CurveStartValue = 10,     // the start index is the first curve entry above it
    CurveOffsetA = 11,        // tenths, subtracted from curve values
    CurveOffsetB = 12,        // tenths, subtracted from curve values
    GainCoefficient = 13,
    DistanceCoefficient0 = 14,  // a0..a5 in words 14..19
    EmissivityMode = 130,       // 1: emissivity correction through the temperature table
    DistanceCoefficient6 = 131, // a6..a8 in words 131..133
    DefaultTemperature0 = 155,  // 155..157 default 2300
    DefaultScale = 162,         // default 100
};
} // namespace BlockWord

inline MeasureParamBlock MeasureParamBlock::withDefaults()
{
    MeasureParamBlock block;
    for (int word = BlockWord::DefaultTemperature0; word < BlockWord::DefaultTemperature0 + 3; ++word)
        block.words[word] = 2300;
    block.words[BlockWord::DefaultScale] = 100;
    return block;
}

} // namespace calorix::thermo
