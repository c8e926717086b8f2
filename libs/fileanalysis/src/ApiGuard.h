#pragma once

#include "LibraryState.h"

#include <exception>
#include <mutex>
#include <utility>

namespace calorix::fileanalysis {

// Runs an export's body under a lock of the library state; an exception (running out of memory,
// the only one the body can meet) becomes the export's failure value instead of crossing the C
// interface.
template <typename Result, typename Body> Result underLock(std::mutex& mutex, Result failure, Body&& body)
{
    try {
        std::lock_guard<std::mutex> lock(mutex);
        return body(libraryState());
    } catch (const std::exception&) {
        return failure;
    }
}

// The still file's lock.
template <typename Result, typename Body> Result underLibraryLock(Result failure, Body&& body)
{
    return underLock(libraryState().stillFileMutex, failure, std::forward<Body>(body));
}

// The record's lock.
template <typename Result, typename Body> Result underRecordLock(Result failure, Body&& body)
{
    return underLock(libraryState().recordMutex, failure, std::forward<Body>(body));
}

} // namespace calorix::fileanalysis
