#pragma once

// Small synthetic measurement set-ups shared by the engine's tests.

#include "calorix/thermo/BaseMeasure.h"
#include "calorix/thermo/CurveTables.h"
#include "calorix/thermo/MeasureParamBlock.h"
#include "calorix/thermo/TableSearch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace calorix::thermo::testing {

// curve[i] = -400 + i tenths: index i belongs to -40.0 + i / 10 degrees.
inline std::vector<int16_t> linearCurve(int count = 3000)
{
    std::vector<int16_t> curve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        curve[static_cast<size_t>(i)] = static_cast<int16_t>(-400 + i);
    return curve;
}

// Humidity 70 and gain coefficient 78: gain 1.0028571 (raw 1000 -> index 1002). The curve start
// value lies below the curve (start index 0); offsets 10 and 20 tenths; no other correction.
using WordChanges = std::vector<std::pair<int, int32_t>>;

inline MeasureParamBlock neutralBlock(const WordChanges& changes = {})
{
    MeasureParamBlock block = MeasureParamBlock::withDefaults();
    block.words[BlockWord::Width] = 4;
    block.words[BlockWord::Height] = 3;
    block.words[BlockWord::Emissivity] = 100;
    block.words[BlockWord::Humidity] = 70;
    block.words[BlockWord::Reflected] = 200;
    block.words[BlockWord::CurveStartValue] = -401;
    block.words[BlockWord::CurveOffsetA] = 10;
    block.words[BlockWord::CurveOffsetB] = 20;
    block.words[BlockWord::GainCoefficient] = 78;
    for (const auto& [word, value] : changes)
        block.words[word] = value;
    return block;
}

// Distance coefficients with a real quadratic term: a = 1e-6 * d + 1e-6, b = 10, c = 0.1 * d.
inline void addDistanceCoefficients(MeasureParamBlock& block)
{
    block.words[BlockWord::DistanceCoefficient0] = 1000;
    block.words[BlockWord::DistanceCoefficient1] = 100;
    block.words[BlockWord::DistanceCoefficient2] = 0;
    block.words[BlockWord::DistanceCoefficient3] = 10000;
    block.words[BlockWord::DistanceCoefficient4] = 10;
    block.words[BlockWord::DistanceCoefficient5] = 0;
}

template <typename Family>
std::unique_ptr<Family> loadedMeasure(const MeasureParamBlock& block, const std::vector<int16_t>& curve = linearCurve())
{
    auto measure = std::make_unique<Family>();
    measure->setParams(block);
    measure->setCurve(curve.data(), static_cast<int32_t>(curve.size()));
    measure->refreshParams();
    return measure;
}

// The degrees of linearCurve()'s entry at index, less the offsets a family subtracts.
inline float curveDegrees(int index, int subtracted)
{
    return static_cast<float>(-400 + index - subtracted) / 10.0f;
}

// Converts each temperature from `from` to `to` tenths (in steps of `step` tenths; the inverses
// cut temperatures to tenths) to a raw value through both inverse slots and checks that it comes
// back within one curve step: between the temperatures of the raw values one below and one above,
// widened by `allowance` degrees plus, when given, the step of T1 at the temperature (families
// whose inverse blends through T1 without interpolation). Returns the first temperature that does
// not, as text, or an empty string.
inline std::string roundTripMiss(baseMeasure& measure, int from, int to, int step, float emissivity, float distance,
                                 float reflectedTemp, float allowance = 0.0f, bool addsTableStep = false)
{
    const auto forward = [&](int raw) {
        return measure.y16ToTemperature(static_cast<int16_t>(raw), emissivity, distance, 70, reflectedTemp);
    };
    for (int tenths = from; tenths <= to; tenths += step) {
        const float temperature = static_cast<float>(tenths) / 10.0f;
        for (bool fromLowEnd : {true, false}) {
            const int raw = fromLowEnd
                                ? measure.temperatureToY16Low(temperature, emissivity, distance, 70, reflectedTemp)
                                : measure.temperatureToY16High(temperature, emissivity, distance, 70, reflectedTemp);
            float margin = allowance + 1e-4f;
            if (addsTableStep) {
                const int index = std::min(tableIndex(tenths), kT1LastIndex - 1);
                margin += static_cast<float>(T1[index + 1] - T1[index]) / 10.0f;
            }
            const float below = std::min(forward(raw - 1), forward(raw + 1)) - margin;
            const float above = std::max(forward(raw - 1), forward(raw + 1)) + margin;
            if (!(below <= temperature && temperature <= above)) {
                return std::to_string(temperature) + (fromLowEnd ? " low -> raw " : " high -> raw ") +
                       std::to_string(raw) + " -> " + std::to_string(forward(raw));
            }
        }
    }
    return {};
}

} // namespace calorix::thermo::testing
