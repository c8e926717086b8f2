#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace calorix {

// A monotonic clock that code pacing playback or time-outs reads through, so tests can replace
// it. Times are durations since an arbitrary epoch of the clock.
class SteadyClock {
public:
    using Duration = std::chrono::nanoseconds;

    virtual ~SteadyClock() = default;
    virtual Duration now() const = 0;
    // Blocks the calling thread until now() >= deadline.
    virtual void sleepUntil(Duration deadline) = 0;
    // Waits on `condition` (the caller holds `lock`) until it is notified or now() >= deadline.
    // It may return early, so callers wait in a loop on their own predicate. This default sleeps
    // with the lock released and cannot be woken; the system clock waits on the condition, so a
    // notification ends the wait at once.
    virtual void waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, Duration deadline);

    int64_t nowMs() const { return std::chrono::duration_cast<std::chrono::milliseconds>(now()).count(); }
    void sleepFor(Duration duration) { sleepUntil(now() + duration); }

    // The process-wide clock on std::chrono::steady_clock.
    static SteadyClock& system();
};

// A clock that stands still until told. sleepUntil() moves it forward to the deadline at once, so
// paced code runs at full speed in tests while seeing the times it asked for.
class ManualClock : public SteadyClock {
public:
    explicit ManualClock(Duration start = Duration::zero()) : m_now(start.count()) {}

    Duration now() const override { return Duration(m_now.load()); }
    void sleepUntil(Duration deadline) override;
    void advance(Duration step) { m_now.fetch_add(step.count()); }
    void set(Duration time) { m_now.store(time.count()); }

private:
    std::atomic<int64_t> m_now;
};

} // namespace calorix
