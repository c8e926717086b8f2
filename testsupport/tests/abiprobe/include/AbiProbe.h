#pragma once

// A tiny library that shows the interface check at work in the harness's own tests. Its variants
// are built from the same source with one of the ABI_PROBE_* definitions, each a change a caller
// built with this header could notice.

#include <cstdint>

#define ABI_PROBE_EXPORT __attribute__((visibility("default")))

enum AbiProbeResult : int32_t {
    AbiProbeOk = 0,
#ifdef ABI_PROBE_RENUMBERED
    AbiProbeRefused = -2,
#else
    AbiProbeRefused = -1,
#endif
};

// Six callbacks and the value handed back to them; the library copies the record.
struct AbiProbeCallbacks {
    void (*onState)(int32_t state, void* user);
    void (*onPicture)(const uint8_t* rgb, int32_t width, int32_t height, int64_t pts, void* user);
    void (*onSound)(const uint8_t* data, int32_t length, int64_t pts, void* user);
    void (*onFrame)(const int16_t* values, int32_t count, void* user);
    void (*onDisplay)(const void* palette, const void* mapping, void* user);
    void (*onStream)(const void* info, void* user);
    void* userData;
#ifdef ABI_PROBE_GROWN_RECORD
    int32_t (*isGivenUp)(void* user);
#endif
};

extern "C" {
ABI_PROBE_EXPORT int32_t AbiProbeOpen(const AbiProbeCallbacks* callbacks);
#ifndef ABI_PROBE_WITHOUT_CLOSE
ABI_PROBE_EXPORT AbiProbeResult AbiProbeClose(int32_t handle);
#endif
#ifdef ABI_PROBE_ADDED_FUNCTION
ABI_PROBE_EXPORT int32_t AbiProbeReopen(int32_t handle);
#endif
}
