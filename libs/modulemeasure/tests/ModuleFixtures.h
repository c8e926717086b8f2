#pragma once

// Curve blocks and records built in the tests.

#include "ModuleFamilies.h"
#include "RecordFixtures.h"

#include <cstring>
#include <vector>

namespace calorix::modulemeasure::testing {

// Four segments of length values each: segment s holds first[s] + step[s] x i.
struct CurveFixture {
    std::vector<uint16_t> values;
    int32_t segmentLength;

    CurveFixture(int32_t length, const int (&first)[4], const int (&step)[4]) : segmentLength(length)
    {
        for (int s = 0; s < 4; ++s) {
            for (int32_t i = 0; i < length; ++i)
                values.push_back(static_cast<uint16_t>(first[s] + step[s] * i));
        }
    }

    CurveBlock block() const { return {values.data(), segmentLength}; }
    uint16_t* segment(int s) { return values.data() + s * segmentLength; }
};

// Every segment entry equal to its index, so a segment step answers (corrected raw + 1) / 10 from a
// table start of 0 while the raw value stays inside the segment.
inline CurveFixture identityCurves(int32_t length = 4000)
{
    return CurveFixture(length, {0, 0, 0, 0}, {1, 1, 1, 1});
}

struct ConfigValues {
    std::vector<float> focusTemps;
    float farDistance = 3.0f;
    float nearDistance = 1.0f;
    float tableStartTemp = 0.0f;
    float emissivity = 1.0f;
    float reflectedTemp = 20.0f;
    float transmittance = 1.0f;
};

inline ModuleParamConfig configOf(const ConfigValues& v)
{
    ModuleParamConfig config;
    std::memset(&config, 0, sizeof config);
    static const float none = 0.0f;
    const float* focusTemps = v.focusTemps.empty() ? &none : v.focusTemps.data();
    setParaConfig(&config, focusTemps, static_cast<uint8_t>(v.focusTemps.size()), v.farDistance, v.nearDistance,
                  v.tableStartTemp, 600.0f, v.emissivity, v.reflectedTemp, v.transmittance, 0);
    return config;
}

} // namespace calorix::modulemeasure::testing
