#pragma once

// The frames the file library's benchmarks measure.

#include <cmath>
#include <cstdint>
#include <vector>

#include "calorix/common/ParamBlockWords.h"

namespace calorix::fileanalysis::bench {

// A warm gradient with a hot spot (about 6000 distinct raw values at 640 x 512); the spot moves
// right by `shift` pixels.
inline std::vector<int16_t> warmFrame(int width, int height, int shift = 0)
{
    std::vector<int16_t> frame(static_cast<size_t>(width) * static_cast<size_t>(height));
    const double spotX = width * 5 / 8 + shift;
    const double spotY = height * 25 / 64;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double spot = 4000.0 * std::exp(-((x - spotX) * (x - spotX) + (y - spotY) * (y - spotY)) / 5000.0);
            frame[static_cast<size_t>(y * width + x)] = static_cast<int16_t>(3000 + x * 3 + y + spot);
        }
    }
    return frame;
}

// 16384 entries rising by half a tenth of a degree from -40.0.
inline std::vector<int16_t> risingCurve()
{
    std::vector<int16_t> curve(16384);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = static_cast<int16_t>(-400 + static_cast<int>(i) / 2);
    return curve;
}

// Size, emissivity 0.95, humidity 60 %, 2 m, reflected 21.5, ambient 23.0 and a gain close to 1.
inline void setMeasureWords(int32_t* words, int width, int height)
{
    words[BlockWord::Width] = width;
    words[BlockWord::Height] = height;
    words[BlockWord::Emissivity] = 95;
    words[BlockWord::Humidity] = 60;
    words[BlockWord::Distance] = 20;
    words[BlockWord::Reflected] = 215;
    words[BlockWord::Ambient] = 230;
    words[BlockWord::CurveStartValue] = -401;
    words[BlockWord::GainCoefficient] = 78;
}

} // namespace calorix::fileanalysis::bench
