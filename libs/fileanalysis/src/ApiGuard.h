#pragma once

#include "LibraryState.h"

#include <exception>
#include <mutex>

namespace calorix::fileanalysis {

// Runs an export's body under the library lock; an exception (running out of memory, the only
// one the body can meet) becomes the export's failure value instead of crossing the C interface.
template <typename Result, typename Body> Result underLibraryLock(Result failure, Body&& body)
{
    try {
        LibraryState& state = libraryState();
        std::lock_guard<std::mutex> lock(state.stillFileMutex);
        return body(state);
    } catch (const std::exception&) {
        return failure;
    }
}

} // namespace calorix::fileanalysis
