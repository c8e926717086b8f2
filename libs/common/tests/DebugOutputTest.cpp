/*
 * Checks that a sink receives formatted text and may itself log while it is being called.
 */
#include "calorix/common/DebugOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calorix {
namespace {

TEST(DebugOutput, SinkReceivesFormattedLinesAndMayWriteItself)
{
    std::vector<std::string> lines;
    setDebugSink([&](const std::string& line) {
        // Storing the line before logging makes the size 2 in the nested call, which ends the
        // recursion there.
        lines.push_back(line);
        if (lines.size() == 1)
            debugOutput("nested"); // a sink that logs must not deadlock
    });
    debugPrintf("frame %d of %s", 3, "video");
    setDebugSink({});
    debugOutput("to stderr, not the sink");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "frame 3 of video");
    EXPECT_EQ(lines[1], "nested");
}

} // namespace
} // namespace calorix
