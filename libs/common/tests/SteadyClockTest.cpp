#include "calorix/common/SteadyClock.h"

#include <gtest/gtest.h>

namespace calorix {
namespace {

using namespace std::chrono_literals;

TEST(SteadyClock, SystemClockIsMonotonic)
{
    SteadyClock& clock = SteadyClock::system();
    const auto first = clock.now();
    clock.sleepUntil(first); // a deadline already reached returns at once
    EXPECT_GE(clock.now(), first);
}

TEST(SteadyClock, ManualClockJumpsToDeadlinesAndNeverBack)
{
    ManualClock clock(10ms);
    EXPECT_EQ(clock.nowMs(), 10);
    clock.sleepFor(40ms);
    EXPECT_EQ(clock.nowMs(), 50);
    clock.sleepUntil(20ms);
    EXPECT_EQ(clock.nowMs(), 50) << "an earlier deadline does not move time back";
    clock.advance(5ms);
    EXPECT_EQ(clock.nowMs(), 55);
}

} // namespace
} // namespace calorix
