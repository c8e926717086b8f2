#pragma once

// A stored temperature recomputed for a new emissivity, distance and reflected temperature
// (getNewTemperature_dll). The model's group chooses the correction:
//   - group A: on table T2 with the fixed distance model; only emissivities and distances are
//     compared, and the old reflected temperature serves both sides;
//   - group B: on table T1, undoing the window, the atmosphere and the ambient drift, with the
//     picture's own distance coefficients;
//   - every other model: the temperature unchanged.
//
// Pure functions over constant tables; any thread may call them.

#include "OvModuleMeasure.h"

namespace calorix::modulemeasure {

struct StoredParameters {
    float emissivity;
    float distance;
    float reflectedTemp;
};

float correctedTemperature(const char* model, float temperature, const StoredParameters& before,
                           const StoredParameters& after, const ModuleCorrectionParams& params);

// Group A's correction; gear 0 takes one set of distance coefficients, every other gear the other.
float correctOnT2(float temperature, const StoredParameters& before, const StoredParameters& after, int32_t gear);

// Group B's correction; the temperature unchanged when an intermediate value is no finite number
// (an atmospheric transmittance of 5060 makes the gain zero).
float correctOnT1(float temperature, const StoredParameters& before, const StoredParameters& after,
                  const ModuleCorrectionParams& params);

} // namespace calorix::modulemeasure
