#pragma once

// Paths a user may hand an open function by accident, and a way to call an open that might hang
// without hanging the test.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace calorix::testsupport {

class TempDir;

struct OddPath {
    std::string name; // for messages
    std::string path;
};

// In dir, each named with the given extension: a FIFO with no writer, a folder, a path that does
// not exist and, when hugeBytes is above 0, a file of that size that begins with hugeStart (a
// valid file, say) and is sparse after it, so it takes no disk space.
std::vector<OddPath> makeOddPaths(const TempDir& dir, const std::string& extension, uint64_t hugeBytes = 0,
                                  const std::string& hugeStart = {});

// Runs call in a child process and gives what it returned, or nothing when it did not return
// within timeout (the child is then killed). The call must not use test assertions. The default
// tells a call that hangs from one a busy machine holds back: it costs nothing when the call returns.
std::optional<int64_t> callInChild(const std::function<int64_t()>& call,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(60));

// The processor time this process has used so far (every thread, user and system). A bound on how
// much work a call does, measured in it, holds on a busy machine, where wall time also counts the
// waits for a core.
std::chrono::milliseconds processorTimeUsed();

} // namespace calorix::testsupport
