#pragma once

#include <cstdint>
#include <functional>

namespace calorix {

// A calendar date and time in the local time zone, as files stamp it.
struct LocalDateTime {
    int32_t year = 0;   // four digits
    int32_t month = 0;  // 1..12
    int32_t day = 0;    // 1..31
    int32_t hour = 0;   // 0..23
    int32_t minute = 0; // 0..59
    int32_t second = 0; // 0..60

    bool operator==(const LocalDateTime& other) const
    {
        return year == other.year && month == other.month && day == other.day && hour == other.hour &&
               minute == other.minute && second == other.second;
    }
};

// Where the libraries read the local date and time when they stamp what they write: the system
// clock in the local time zone unless a source is installed (tests install a fixed one). Any
// thread may read or install; the source is called without any lock held.
using LocalTimeSource = std::function<LocalDateTime()>;

// Installs the source; an empty function restores the system clock.
void setLocalTimeSource(LocalTimeSource source);
LocalDateTime localTimeNow();

} // namespace calorix
