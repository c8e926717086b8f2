#pragma once

#include "calorix/common/SteadyClock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

// An auto-reset event: notify() sets it and wakes one waiter; a wait that finds it set clears it.
// Waits run on the given clock, so tests pace them.
class MatrixReadyEvent {
public:
    void notify()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_isSet = true;
        }
        m_condition.notify_one();
    }

    // Waits until the event is set, stop is set or the time is up; true (and the event cleared)
    // when it was set.
    bool waitFor(calorix::SteadyClock& clock, std::chrono::milliseconds timeout, const std::atomic<bool>& stop)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const calorix::SteadyClock::Duration deadline = clock.now() + timeout;
        while (!m_isSet && !stop.load() && clock.now() < deadline)
            clock.waitUntil(m_condition, lock, deadline);
        const bool wasSet = m_isSet;
        m_isSet = false;
        return wasSet;
    }

    // Wakes every waiter so it sees a stop flag set before.
    void wakeAll()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_condition.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_isSet = false;
};
