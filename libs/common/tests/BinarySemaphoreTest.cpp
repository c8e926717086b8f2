/*
 * Checks that BinarySemaphore holds at most one signal, that a blocked acquire returns once it is
 * released, and that shutdown turns waiters away with false. The threaded tests report through
 * atomics, which are read for their final values only after the threads have been joined.
 */
#include "calorix/common/BinarySemaphore.h"
#include "calorix/common/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace calorix {
namespace {

using namespace std::chrono_literals;

TEST(BinarySemaphore, ReleaseWhileSignalledIsLost)
{
    BinarySemaphore semaphore;
    semaphore.release();
    semaphore.release();
    EXPECT_TRUE(semaphore.tryAcquire());
    EXPECT_FALSE(semaphore.tryAcquire()) << "the second release was lost";
    EXPECT_FALSE(semaphore.tryAcquireFor(1ms));

    BinarySemaphore initiallySignalled(true);
    EXPECT_TRUE(initiallySignalled.tryAcquire());
    EXPECT_FALSE(initiallySignalled.tryAcquire());
}

TEST(BinarySemaphore, AcquireBlocksUntilReleased)
{
    BinarySemaphore semaphore;
    BinarySemaphore started;
    std::atomic<bool> acquired{false};
    JoiningThread waiter([&] {
        started.release();
        acquired = semaphore.acquire();
    });
    // Waiting for this signal ensures the thread is running before acquired is checked; otherwise
    // the check could pass merely because the thread had not started.
    ASSERT_TRUE(started.tryAcquireFor(5s));
    EXPECT_FALSE(acquired.load());
    semaphore.release();
    waiter.join();
    EXPECT_TRUE(acquired.load());
    EXPECT_FALSE(semaphore.tryAcquire()) << "the waiter took the signal";
}

TEST(BinarySemaphore, ShutdownWakesEveryWaiter)
{
    BinarySemaphore semaphore;
    std::atomic<int> woken{0};
    std::atomic<int> refused{0};
    {
        JoiningThread first([&] { refused += semaphore.acquire() ? 0 : 1; ++woken; });
        JoiningThread second([&] { refused += semaphore.tryAcquireFor(60s) ? 0 : 1; ++woken; });
        // Shutdown may come before either thread has begun to wait, and both orders must give
        // false. The closing brace joins the threads, so the counts below are final.
        semaphore.shutdown();
    }
    EXPECT_EQ(woken.load(), 2);
    EXPECT_EQ(refused.load(), 2);
    semaphore.release();
    EXPECT_FALSE(semaphore.acquire()) << "a shut-down semaphore refuses at once";
    EXPECT_TRUE(semaphore.isShutdown());
}

} // namespace
} // namespace calorix
