/*
 * Supplies time and waiting through one interface, either from the machine's monotonic clock or
 * from a manual clock that a sleep moves forward at once. Deadlines are points counted from the
 * clock's epoch, not lengths of wait.
 */
#include "calorix/common/SteadyClock.h"

#include <thread>

namespace calorix {

namespace {

class SystemSteadyClock final : public SteadyClock {
public:
    Duration now() const override
    {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    }

    void sleepUntil(Duration deadline) override { std::this_thread::sleep_until(timePoint(deadline)); }

    void waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Duration deadline) override
    {
        condition.wait_until(lock, timePoint(deadline));
    }

private:
    static std::chrono::steady_clock::time_point timePoint(Duration deadline)
    {
        return std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(deadline));
    }
};

} // namespace

void SteadyClock::waitUntil(std::condition_variable&, std::unique_lock<std::mutex>& lock, Duration deadline)
{
    // The caller must hold the lock; a notify does not end this wait early.
    lock.unlock();
    sleepUntil(deadline);
    lock.lock();
}

SteadyClock& SteadyClock::system()
{
    static SystemSteadyClock clock;
    return clock;
}

void ManualClock::sleepUntil(Duration deadline)
{
    int64_t current = m_now.load();
    // A failed exchange reloads current, so time never goes back: at 80, sleeping until 50 leaves
    // 80.
    while (current < deadline.count() && !m_now.compare_exchange_weak(current, deadline.count())) {
    }
}

} // namespace calorix
