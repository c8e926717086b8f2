#pragma once

#include <functional>
#include <string>

namespace calorix {

// Where the libraries' diagnostic lines go: stderr unless the program installs a sink (it routes
// them into its logger). Any thread may write; the sink is called without any lock held, so it
// may itself write diagnostics.
using DebugSink = std::function<void(const std::string& line)>;

// Installs the sink; an empty function restores stderr.
void setDebugSink(DebugSink sink);
void debugOutput(const std::string& line);
void debugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace calorix
