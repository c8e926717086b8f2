/*
 * Keeps one callback record for the whole library: opening replaces it and returns the fixed
 * handle 1, closing empties it.
 */
#include "AbiProbe.h"

namespace {
AbiProbeCallbacks g_callbacks{};
}

int32_t AbiProbeOpen(const AbiProbeCallbacks* callbacks)
{
    // A null record is refused before the stored one is touched.
    if (!callbacks)
        return AbiProbeRefused;
    g_callbacks = *callbacks;
    return 1;
}

#ifndef ABI_PROBE_WITHOUT_CLOSE
AbiProbeResult AbiProbeClose(int32_t handle)
{
    g_callbacks = AbiProbeCallbacks{};
    return handle == 1 ? AbiProbeOk : AbiProbeRefused;
}
#endif

#ifdef ABI_PROBE_ADDED_FUNCTION
int32_t AbiProbeReopen(int32_t handle)
{
    return handle == 1 ? AbiProbeOk : AbiProbeRefused;
}
#endif
