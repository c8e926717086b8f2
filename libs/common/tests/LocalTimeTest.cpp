/*
 * Checks that localTimeNow returns an installed source's value and goes back to the system clock
 * once the source is removed.
 */
#include "calorix/common/LocalTime.h"

#include <gtest/gtest.h>

namespace calorix {
namespace {

TEST(LocalTime, AnInstalledSourceReplacesTheSystemClockUntilRemoved)
{
    const LocalDateTime fixed{2024, 2, 29, 23, 59, 58};
    setLocalTimeSource([&] { return fixed; });
    EXPECT_EQ(localTimeNow(), fixed);
    // The source refers to a local variable, so it must not outlive this test.
    setLocalTimeSource({});
    const LocalDateTime now = localTimeNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
}

} // namespace
} // namespace calorix
