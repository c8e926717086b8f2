#pragma once

// Module records built in the tests; only the public header is needed.

#include "OvModuleMeasure.h"

#include <cstring>

namespace calorix::modulemeasure::testing {

// Gains 1, offsets 0, every switch off, shutter temperatures that put the reference at entry 0.
inline ModuleEnvParams plainEnv()
{
    ModuleEnvParams env;
    std::memset(&env, 0, sizeof env);
    env.fNearKf = 1.0f;
    env.fFarKf = 1.0f;
    return env;
}

// Lens correction on with a slope to estimate (a shutter step of 30 over a lens change of 5: 6),
// to smooth (NUC on, not yet smoothed) and to apply (the lens 10 degrees above the later event);
// calibrated slopes 4, current ones 3. Focus gear 1, halfway between the two focus temperatures
// of a configuration with 30 and 40.
inline ModuleEnvParams estimatingEnv()
{
    ModuleEnvParams env = plainEnv();
    env.bLensCorrection = 1;
    env.bNUCShutter = 1;
    env.fRealTimeLensTemp = 40.0f;
    env.fCurrentLensTemp = 30.0f;
    env.fLastLensTemp = 25.0f;
    env.sLastShutterValue = 100;
    env.sCurrentShutterValue = 130;
    env.fInitHighLensCorrK = env.fInitLowLensCorrK = 4.0f;
    env.fHighLensCorrK = env.fLowLensCorrK = 3.0f;
    env.ucFocusGear = 1;
    env.fRealTimeFocusTemp = 35.0f;
    return env;
}

} // namespace calorix::modulemeasure::testing
