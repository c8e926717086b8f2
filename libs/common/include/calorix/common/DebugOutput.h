#pragma once

#include <functional>
#include <string>

namespace calorix {

// Where diagnostic lines go. Each shared library links its own hidden copy of this code, so a
// sink installed in one copy (the program's) is not seen by the others. A copy without a sink
// therefore hands its lines to the process-wide hook CalorixDebugOutputHook when the program
// exports one (CALORIX_DEFINE_DEBUG_OUTPUT_HOOK below and calorix_export_debug_output_hook() in
// CMake), and to stderr otherwise. Any thread may write; the sink is called without any lock held,
// so it may itself write diagnostics.
using DebugSink = std::function<void(const std::string& line)>;

// Installs the sink of this copy; an empty function removes it again. On stderr each line ends with
// one line feed (its own, when it has one).
void setDebugSink(DebugSink sink);
void debugOutput(const std::string& line);
void debugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Gives the line to this copy's sink, or stderr; never to the hook. What the hook calls.
void deliverToInstalledSink(const std::string& line);

} // namespace calorix

// Defines the process-wide hook in the program (one translation unit of the executable).
#define CALORIX_DEFINE_DEBUG_OUTPUT_HOOK()                                                                            \
    extern "C" __attribute__((visibility("default"))) void CalorixDebugOutputHook(const char* line)                  \
    {                                                                                                                 \
        ::calorix::deliverToInstalledSink(line ? line : "");                                                         \
    }
