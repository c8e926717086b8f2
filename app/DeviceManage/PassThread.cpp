/*
 * Repeats a job on a thread of its own, with both kinds of wait between rounds sharing one mutex
 * and condition variable, so another thread can end either at once.
 */
#include "DeviceManage/PassThread.h"

namespace passthread {

constexpr std::chrono::milliseconds kPassInterval{10};

} // namespace passthread

void PassThread::start(std::function<void()> body)
{
    if (m_thread.joinable())
        return;
    m_stop = false;
    m_thread = calorix::JoiningThread(std::move(body));
}

void PassThread::runPasses(const std::function<void()>& pass, const std::function<bool()>& hasWork)
{
    while (!m_stop.load()) {
        pass();
        std::unique_lock<std::mutex> lock(m_mutex);
        if (hasWork && !m_isWoken && !hasWork()) {
            m_isIdle = true;
            m_idleChanged.notify_all();
            m_wake.wait(lock, [this] { return m_stop.load() || m_isWoken; });
            m_isIdle = false;
        } else {
            const auto deadline = m_clock.now() + passthread::kPassInterval;
            while (!m_stop.load() && !m_isWoken && m_clock.now() < deadline)
                m_clock.waitUntil(m_wake, lock, deadline);
        }
        // Cleared only after the wait, so a wake() that arrives during pass() skips the wait and
        // brings the next pass at once.
        m_isWoken = false;
    }
}

void PassThread::wake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_isWoken = true;
    m_wake.notify_all();
}

bool PassThread::waitUntilIdle(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idleChanged.wait_for(lock, timeout, [this] { return m_isIdle && !m_isWoken; });
}

void PassThread::stop()
{
    {
        // Under the mutex the flag cannot change between a wait's test and its sleep, where the
        // notification would be lost.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_wake.notify_all();
    }
    m_thread.join();
}
