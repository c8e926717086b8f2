/*
 * Checks the system clock against real time and a thread, and the manual clock by plain
 * arithmetic: it starts at 10 ms, and its sleeps and waits move the time without waiting.
 */
#include "calorix/common/SteadyClock.h"

#include <gtest/gtest.h>

#include <thread>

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

TEST(SteadyClock, WaitsEndOnNotificationOrDeadline)
{
    std::mutex mutex;
    std::condition_variable condition;
    bool notified = false;
    std::unique_lock<std::mutex> lock(mutex);
    std::thread notifier([&] {
        // The test thread holds the mutex until its wait releases it, so the flag cannot change
        // between the check and the wait and the notification is not missed.
        std::lock_guard<std::mutex> guard(mutex);
        notified = true;
        condition.notify_all();
    });
    SteadyClock& clock = SteadyClock::system();
    const auto deadline = clock.now() + std::chrono::hours(1);
    // The flag is checked again because a condition variable may also wake without a notification.
    while (!notified)
        clock.waitUntil(condition, lock, deadline); // a notification ends the wait, not the hour
    EXPECT_LT(clock.now(), deadline);
    lock.unlock();
    notifier.join();

    ManualClock manual(10ms);
    lock.lock();
    // Nobody notifies any more, so only the deadline can end this wait.
    manual.waitUntil(condition, lock, 70ms);
    EXPECT_EQ(manual.nowMs(), 70) << "the manual clock jumps to the deadline";
    EXPECT_TRUE(lock.owns_lock());
}

} // namespace
} // namespace calorix
