#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace calorix {

// A semaphore that is either signalled or not. A release while it is already signalled is lost;
// an acquire takes the signal or blocks until one comes. shutdown() wakes every waiter for good:
// from then on every acquire returns false at once, so threads blocked on it can be joined.
class BinarySemaphore {
public:
    explicit BinarySemaphore(bool signalled = false) : m_signalled(signalled) {}
    BinarySemaphore(const BinarySemaphore&) = delete;
    BinarySemaphore& operator=(const BinarySemaphore&) = delete;

    void release();
    // False when the semaphore was shut down.
    bool acquire();
    // False on time-out or shut-down.
    bool tryAcquireFor(std::chrono::milliseconds timeout);
    // Takes the signal if there is one, never blocks.
    bool tryAcquire();
    void shutdown();
    bool isShutdown() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_signalled;
    bool m_shutdown = false;
};

} // namespace calorix
