/*
 * Keeps a time that moves only in advance() and holds threads until it reaches their deadlines.
 * Each paused thread is listed in m_waiters, which waitForPause() and pausedDeadlines() read. A
 * test calls waitForPause() before advance(), so that the thread it means to wake is already
 * listed.
 */
#include "calorix/testsupport/SteppedClock.h"

#include <algorithm>

namespace calorix::testsupport {

SteadyClock::Duration SteppedClock::now() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_now;
}

void SteppedClock::sleepUntil(Duration deadline)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_now >= deadline)
        return;
    // The null condition marks a sleeper, which advance() wakes through m_changed and leaves out
    // of its list of waiters.
    auto waiter = std::make_shared<Waiter>(Waiter{nullptr, nullptr, deadline});
    m_waiters.push_back(waiter);
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_now >= deadline; });
    m_waiters.erase(std::find(m_waiters.begin(), m_waiters.end(), waiter));
    m_changed.notify_all();
}

// Can return before the deadline, so the caller has to test its own condition and the time again.
void SteppedClock::waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Duration deadline)
{
    auto waiter = std::make_shared<Waiter>(Waiter{&condition, lock.mutex(), deadline});
    {
        std::lock_guard<std::mutex> clockLock(m_mutex);
        if (m_now >= deadline)
            return;
        m_waiters.push_back(waiter);
        m_changed.notify_all();
    }
    // The caller holds its mutex from here into the wait, and advance() takes that mutex before it
    // notifies: the wake-up cannot fall between the two.
    condition.wait(lock);
    std::lock_guard<std::mutex> clockLock(m_mutex);
    m_waiters.erase(std::find(m_waiters.begin(), m_waiters.end(), waiter));
    m_changed.notify_all();
}

void SteppedClock::advance(Duration step)
{
    std::vector<std::shared_ptr<Waiter>> due;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_now += step;
        for (const auto& waiter : m_waiters) {
            if (waiter->condition != nullptr && waiter->deadline <= m_now)
                due.push_back(waiter);
        }
        m_changed.notify_all();
    }
    // Done after m_mutex is released: waitUntil() takes the clock's mutex while it holds the
    // caller's, and taking the two here in the opposite order could deadlock.
    for (const auto& waiter : due) {
        std::lock_guard<std::mutex> lock(*waiter->mutex);
        waiter->condition->notify_all();
    }
}

bool SteppedClock::waitForPause(Duration deadline, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] {
        return std::any_of(m_waiters.begin(), m_waiters.end(),
                           [&](const std::shared_ptr<Waiter>& waiter) { return waiter->deadline == deadline; });
    });
}

std::vector<SteadyClock::Duration> SteppedClock::pausedDeadlines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Duration> deadlines;
    for (const auto& waiter : m_waiters)
        deadlines.push_back(waiter->deadline);
    std::sort(deadlines.begin(), deadlines.end());
    return deadlines;
}

} // namespace calorix::testsupport
