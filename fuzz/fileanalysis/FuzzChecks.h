#pragma once

// What the file library's fuzz targets check with: a failed requirement stops the run, and every
// byte handed out is read so that a sanitizer sees a bad pointer.

#include "calorix/common/DebugOutput.h"

#include <cstdint>
#include <string>

namespace calorix::fileanalysis::fuzzing {

// The family choices' debug lines would drown the fuzzer's own output.
inline void silenceDebugOutputOnce()
{
    static const bool isSilenced = [] {
        setDebugSink([](const std::string&) {});
        return true;
    }();
    (void)isSilenced;
}

inline void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Where touch stores its sums: the optimiser cannot drop a store there, so the loads stay and the
// sanitizer checks each.
inline volatile uint64_t touchSink = 0;

// Reads length bytes at data; a null pointer handed out with bytes to read fails the run.
inline uint64_t touch(const void* data, int64_t length)
{
    require(data != nullptr || length <= 0);
    uint64_t sum = 0;
    for (int64_t i = 0; i < length; ++i)
        sum += static_cast<const uint8_t*>(data)[i];
    touchSink = sum;
    return sum;
}

// Every unit of every item of a SideList.
template <typename List> void touchList(const List& list, int64_t unitSize)
{
    using Traits = typename List::Traits;
    for (int i = 0; i < list.count(); ++i) {
        const auto& item = list.items()[i];
        require(Traits::count(item) >= 0);
        touch(Traits::units(item), int64_t{Traits::count(item)} * unitSize);
    }
}

} // namespace calorix::fileanalysis::fuzzing
