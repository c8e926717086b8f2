#include "calorix/common/DebugOutput.h"

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace calorix {

namespace {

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

} // namespace

void setDebugSink(DebugSink sink)
{
    std::shared_ptr<const DebugSink> replacement;
    if (sink)
        replacement = std::make_shared<const DebugSink>(std::move(sink));
    std::lock_guard<std::mutex> lock(sinkMutex());
    currentSink() = std::move(replacement);
}

void debugOutput(const std::string& line)
{
    std::shared_ptr<const DebugSink> sink;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        sink = currentSink();
    }
    if (sink) {
        (*sink)(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void debugPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        std::vector<char> text(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, arguments);
        line.assign(text.data(), static_cast<size_t>(length));
    }
    va_end(arguments);
    debugOutput(line);
}

} // namespace calorix
