#pragma once

#include "calorix/common/ParamBlockWords.h"

#include <cstdint>
#include <initializer_list>

namespace calorix::thermo {

// The parameter block every measurement family reads: 163 signed 32-bit words, rebuilt from the
// caller's record on every load. Temperatures are in tenths of a degree Celsius, emissivity in
// hundredths, distance in tenths of a metre, humidity in percent. The words are named in
// BlockWord (calorix/common/ParamBlockWords.h).
struct MeasureParamBlock {
    static constexpr int kWordCount = BlockWord::kWordCount;

    int32_t words[kWordCount] = {};

    // A fresh block: all zero except words 155-157 = 2300 and word 162 = 100.
    static MeasureParamBlock withDefaults();
};

static_assert(sizeof(MeasureParamBlock) == 652, "the block is 163 words of 32 bits");

inline MeasureParamBlock MeasureParamBlock::withDefaults()
{
    MeasureParamBlock block;
    for (int word : {BlockWord::ShutterTemperature, BlockWord::SensorTemperatureA, BlockWord::SensorTemperatureB})
        block.words[word] = 2300;
    block.words[BlockWord::OutputScale] = 100;
    return block;
}

} // namespace calorix::thermo
