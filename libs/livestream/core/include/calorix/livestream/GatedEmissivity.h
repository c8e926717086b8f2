#pragma once

#include "calorix/thermo/BaseMeasure.h"
#include "calorix/thermo/NumericGuards.h"

#include "calorix/common/MeasureValues.h"

#include <cmath>
#include <cstdlib>

namespace calorix::livestream {

// The camera library's emissivity correction over a shared gain family (A-F). Outside the table
// mode it differs from the engine's twice:
//  - the gate: an emissivity outside [0.01, 0.98) leaves the temperature unchanged only when
//    word 8 is 0 or word 7 is 1; otherwise the correction runs with that emissivity;
//  - the reference snap: the reflected temperature r becomes word 9 / 10 unless
//    |truncate(word 9 - 10 r)| > 20.
// The table mode (word 130 = 1) is the engine's.
template <typename Family> class GatedEmissivity final : public Family {
public:
    float emissivityCorrection(float temperature, float emissivity, float reflectedTemp) override
    {
        if (this->word(BlockWord::EmissivityMode) == 1)
            return Family::emissivityCorrection(temperature, emissivity, reflectedTemp);
        const bool isInFormulaRange = emissivity >= 0.01f && emissivity < 0.98f;
        if (!isInFormulaRange &&
            (this->word(BlockWord::EmissivityGate) == 0 || this->word(BlockWord::ResultOffset) == 1))
            return temperature;
        const float reflected =
            reflectedTemp <= -1000.0f ? fromTenths(this->word(BlockWord::Reflected)) : reflectedTemp;
        const float reference = static_cast<float>(this->word(BlockWord::Ambient));
        const int64_t distance = thermo::truncateToInt(reference - reflected * 10.0f);
        const float chosen = std::llabs(distance) > 20 ? reflected : fromTenths(this->word(BlockWord::Ambient));
        const float radiance =
            std::pow(temperature + 273.0f, 4.0f) - std::pow(chosen + 273.0f, 4.0f) * (1.0f - emissivity);
        if (radiance > 0.0f)
            return std::pow(radiance / emissivity, 0.25f) - 273.0f;
        return temperature;
    }
};

} // namespace calorix::livestream
