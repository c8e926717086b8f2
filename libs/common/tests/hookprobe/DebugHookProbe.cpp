/*
 * Passes the given line to the debug output built into this library.
 */
#include "DebugHookProbe.h"

#include "calorix/common/DebugOutput.h"

void DebugHookProbeEmit(const char* line)
{
    calorix::debugOutput(line);
}
