/*
 * Checks that a line emitted through the probe library reaches the sink this program has
 * installed, and no longer does once that sink is removed.
 */
#include "DebugHookProbe.h"
#include "calorix/common/DebugOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

CALORIX_DEFINE_DEBUG_OUTPUT_HOOK()

namespace calorix {
namespace {

TEST(DebugOutputHook, LinesOfAnotherLibraryReachTheProgramsSink)
{
    std::vector<std::string> lines;
    setDebugSink([&](const std::string& line) { lines.push_back(line); });
    DebugHookProbeEmit("from the library's own copy");
    // The sink refers to the local vector, so it must be removed before the test returns.
    setDebugSink({});
    DebugHookProbeEmit("to stderr once the program's sink is gone");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "from the library's own copy");
}

} // namespace
} // namespace calorix
