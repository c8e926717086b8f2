#pragma once

// The measure words the measurement tests start from: a small frame, emissivity 0.95, humidity
// 70 %, 2.0 m, a reflected temperature of 20.0 degrees, a curve start value below the test
// curves and gain coefficient 78 (a gain near 1). Tests change the fields they are about.

#include "calorix/common/ParamBlockWords.h"

#include <cstdint>

namespace calorix::testsupport {

struct MeasureWordsRecipe {
    int32_t width = 4;
    int32_t height = 3;
    int32_t emissivityHundredths = 95;
    int32_t humidityPercent = 70;
    int32_t distanceTenths = 20;
    int32_t reflectedTenths = 200;
    int32_t curveStartValue = -401;
    int32_t gainCoefficient = 78;

    // Writes the fields into a block's 163 words; the other words stay.
    void writeInto(int32_t* words) const
    {
        words[BlockWord::Width] = width;
        words[BlockWord::Height] = height;
        words[BlockWord::Emissivity] = emissivityHundredths;
        words[BlockWord::Humidity] = humidityPercent;
        words[BlockWord::Distance] = distanceTenths;
        words[BlockWord::Reflected] = reflectedTenths;
        words[BlockWord::CurveStartValue] = curveStartValue;
        words[BlockWord::GainCoefficient] = gainCoefficient;
    }
};

} // namespace calorix::testsupport
