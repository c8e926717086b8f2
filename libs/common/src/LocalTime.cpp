/*
 * Gives the local date and time, either from a replaceable source or from the system clock. The
 * source is shared state behind a mutex, and setting an empty one returns to the system clock.
 */
#include "calorix/common/LocalTime.h"

#include <ctime>
#include <memory>
#include <mutex>

namespace calorix {

namespace local_time {

std::mutex& sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const LocalTimeSource>& currentSource()
{
    static std::shared_ptr<const LocalTimeSource> source;
    return source;
}

LocalDateTime systemNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (::localtime_r(&now, &parts) == nullptr)
        return {};
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

} // namespace local_time

void setLocalTimeSource(LocalTimeSource source)
{
    std::shared_ptr<const LocalTimeSource> replacement;
    if (source)
        replacement = std::make_shared<const LocalTimeSource>(std::move(source));
    std::lock_guard<std::mutex> lock(local_time::sourceMutex());
    local_time::currentSource() = std::move(replacement);
}

LocalDateTime localTimeNow()
{
    std::shared_ptr<const LocalTimeSource> source;
    {
        // The lock covers only the copy; the source runs after it, so it may call
        // setLocalTimeSource without deadlock.
        std::lock_guard<std::mutex> lock(local_time::sourceMutex());
        source = local_time::currentSource();
    }
    return source ? (*source)() : local_time::systemNow();
}

} // namespace calorix
