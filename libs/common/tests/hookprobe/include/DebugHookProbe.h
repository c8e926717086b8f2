#pragma once

#include "calorix_debug_hook_probe_export.h"

// A shared library with its own copy of the common code, standing for any library of ours.
extern "C" CALORIX_DEBUG_HOOK_PROBE_EXPORT void DebugHookProbeEmit(const char* line);
