#pragma once

// The entry points one replay runner holds: each fuzz target's LLVMFuzzerTestOneInput, renamed by
// calorix_add_fuzz so that the targets of a folder link into one program.

#include <cstddef>
#include <cstdint>

namespace calorix::fuzzreplay {

struct Entry {
    const char* name;
    int (*testOneInput)(const uint8_t* data, size_t size);
};

// Ends with an entry whose name is null; generated for each runner.
extern const Entry entries[];

} // namespace calorix::fuzzreplay
