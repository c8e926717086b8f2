#pragma once

// A module curve block and records built in the test: four curves of `length` entries starting at
// 20.0 degrees, curve k holding 100 k + 10 i at entry i (so the curve a result came from shows),
// unit gains, no offsets, every correction off, no ranges.

#include "calorix/thermo/ModuleRecords.h"
#include "calorix/thermo/ModuleRoutines.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calorix::thermo::testing {

struct ModuleSetup {
    std::vector<int16_t> curves;
    ModuleDetectorRecord detector;
    ModuleCurveSetRecord curveSet;

    explicit ModuleSetup(int32_t length = 1000)
    {
        for (int k = 0; k < 4; ++k) {
            for (int32_t i = 0; i < length; ++i)
                curves.push_back(static_cast<int16_t>(100 * k + 10 * i));
        }
        detector.nearGain = 1.0f;
        detector.farGain = 1.0f;
        curveSet.curveStartTemperature = 20.0f;
        curveSet.emissivity = 1.0f;
        curveSet.transmittance = 1.0f;
    }

    int32_t length() const { return static_cast<int32_t>(curves.size() / 4); }
    ModuleCurveBlock block() const { return ModuleCurveBlock(curves.data(), static_cast<int64_t>(curves.size())); }
    int16_t& entry(int curve, int32_t index) { return curves[static_cast<std::size_t>(curve * length() + index)]; }
    // Every entry of a curve replaced, to show the curve takes no part.
    void spoil(int curve)
    {
        for (int32_t i = 0; i < length(); ++i)
            entry(curve, i) = 32767;
    }

    float forward(int16_t raw, const ModuleConversion& conversion = {}) const
    {
        return moduleForward(raw, block(), conversion, detector, curveSet);
    }
    int32_t inverse(float temperature, const ModuleConversion& conversion = {}) const
    {
        return moduleInverse(temperature, block(), conversion, detector, curveSet);
    }
};

// The temperature of `raw` on curve k of the setup without corrections: the first entry above it.
inline float curveTemperature(int curve, int32_t raw, int32_t length = 1000)
{
    int32_t index = 0;
    while (index < length && raw >= 100 * curve + 10 * index)
        ++index;
    return 20.0f + static_cast<float>(index) / 10.0f;
}

} // namespace calorix::thermo::testing
