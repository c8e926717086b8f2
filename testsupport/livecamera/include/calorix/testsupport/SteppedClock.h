#pragma once

// A clock that stands still until the test moves it, for code that paces itself with pauses. A
// sleep or wait with a deadline blocks until advance() reaches the deadline (a wait also returns
// when its condition is notified), so a test sees exactly which pause a thread is in and decides
// when it ends. Any thread may call it.

#include "calorix/common/SteadyClock.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace calorix::testsupport {

class SteppedClock : public SteadyClock {
public:
    explicit SteppedClock(Duration start = Duration::zero()) : m_now(start) {}

    Duration now() const override;
    void sleepUntil(Duration deadline) override;
    // The waiter's mutex and condition must outlive any advance() that may still wake them.
    void waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Duration deadline) override;

    // Moves the clock forward and wakes every sleeper and waiter whose deadline it reached.
    void advance(Duration step);
    // Waits (in real time, at most timeout) until some thread sleeps or waits with exactly this
    // deadline; false when none did.
    bool waitForPause(Duration deadline, std::chrono::milliseconds timeout) const;
    // The deadlines threads are paused on now, earliest first.
    std::vector<Duration> pausedDeadlines() const;

private:
    struct Waiter {
        std::condition_variable* condition;
        std::mutex* mutex;
        Duration deadline;
    };

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Duration m_now;
    std::vector<std::shared_ptr<Waiter>> m_waiters;
};

} // namespace calorix::testsupport
