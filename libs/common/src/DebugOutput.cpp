/*
 * Sends each debug line to exactly one destination. debugOutput tries the installed sink, then the
 * hook exported by the executable, then stderr, and stops at the first one present. The sink is
 * shared state behind a mutex; debugPrintf only formats its text and passes it on to debugOutput.
 */
#include "calorix/common/DebugOutput.h"

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <vector>

namespace calorix {

namespace {

// Built on first use, so a static initialiser in another source file can already log or set a
// sink.
std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const DebugSink>& currentSink()
{
    static std::shared_ptr<const DebugSink> sink;
    return sink;
}

using DebugOutputHook = void (*)(const char* line);

// The program's hook, looked up once; null when the executable exports none.
DebugOutputHook processHook()
{
    static const DebugOutputHook hook =
        reinterpret_cast<DebugOutputHook>(::dlsym(RTLD_DEFAULT, "CalorixDebugOutputHook"));
    return hook;
}

// Lines that carry their own line feed (some callers must emit one exactly) get no second one.
void writeLineToStderr(const std::string& line)
{
    const bool hasLineFeed = !line.empty() && line.back() == '\n';
    std::fprintf(stderr, hasLineFeed ? "%s" : "%s\n", line.c_str());
}

// Returns a counted copy, so the sink runs outside the lock: it may call setDebugSink itself, and
// a sink replaced during a call lives until that call ends.
std::shared_ptr<const DebugSink> installedSink()
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    return currentSink();
}

} // namespace

void setDebugSink(DebugSink sink)
{
    // Stays null for an empty sink, which brings the hook and stderr back into use.
    std::shared_ptr<const DebugSink> replacement;
    if (sink)
        replacement = std::make_shared<const DebugSink>(std::move(sink));
    std::lock_guard<std::mutex> lock(sinkMutex());
    currentSink() = std::move(replacement);
}

// Passes over the process hook, so a hook that forwards its line through here is not entered
// again.
void deliverToInstalledSink(const std::string& line)
{
    if (const std::shared_ptr<const DebugSink> sink = installedSink()) {
        (*sink)(line);
        return;
    }
    writeLineToStderr(line);
}

void debugOutput(const std::string& line)
{
    if (const std::shared_ptr<const DebugSink> sink = installedSink()) {
        (*sink)(line);
        return;
    }
    if (const DebugOutputHook hook = processHook()) {
        hook(line.c_str());
        return;
    }
    writeLineToStderr(line);
}

void debugPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // Measuring uses up an argument list, so it runs on a copy and the original is left for the
    // real formatting.
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        // One extra byte for the terminator: "%d" with 42 measures 2 and needs 3.
        std::vector<char> text(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, arguments);
        line.assign(text.data(), static_cast<size_t>(length));
    }
    va_end(arguments);
    debugOutput(line);
}

} // namespace calorix
