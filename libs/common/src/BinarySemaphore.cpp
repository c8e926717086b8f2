/*
 * Passes one pending signal between threads: releases that come before an acquire collapse into
 * one, and a successful acquire consumes it. Shutdown wakes all waiters and wins over a pending
 * signal, so acquires fail from then on.
 */
#include "calorix/common/BinarySemaphore.h"

namespace calorix {

void BinarySemaphore::release()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled = true;
    }
    m_condition.notify_one();
}

bool BinarySemaphore::acquire()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is checked before sleeping and after each wakeup, so an earlier release is not
    // lost and a spurious wakeup does not return.
    m_condition.wait(lock, [this] { return m_signalled || m_shutdown; });
    if (m_shutdown)
        return false;
    m_signalled = false;
    return true;
}

bool BinarySemaphore::tryAcquireFor(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_condition.wait_for(lock, timeout, [this] { return m_signalled || m_shutdown; }))
        return false;
    if (m_shutdown)
        return false;
    m_signalled = false;
    return true;
}

bool BinarySemaphore::tryAcquire()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_shutdown || !m_signalled)
        return false;
    m_signalled = false;
    return true;
}

void BinarySemaphore::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_shutdown = true;
    }
    m_condition.notify_all();
}

bool BinarySemaphore::isShutdown() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shutdown;
}

} // namespace calorix
