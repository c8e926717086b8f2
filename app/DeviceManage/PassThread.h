#pragma once

#include "calorix/common/SteadyClock.h"
#include "calorix/common/Thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

// The thread of a recorded-video source: one pass, then 10 ms on the source's clock, until stop().
// A source whose passes only answer changes gives runPasses a test for pending work: while it has
// none, the thread sleeps until wake() instead of passing every 10 ms for nothing.
// stop() cuts the wait short and joins, so a source closes without waiting out a pass interval.
// start, stop and isRunning belong to the source's serialised operations; wake and waitUntilIdle
// to any thread; runPasses to the thread.
class PassThread {
public:
    explicit PassThread(calorix::SteadyClock& clock) : m_clock(clock) {}
    ~PassThread() { stop(); }
    PassThread(const PassThread&) = delete;
    PassThread& operator=(const PassThread&) = delete;

    bool isRunning() const { return m_thread.joinable(); }
    // Runs body on a new thread unless one runs; body calls runPasses.
    void start(std::function<void()> body);
    // On the thread: pass, then the wait, until stop(). With hasWork, the wait lasts until wake()
    // while hasWork() is false (asked under the thread's lock, so a wake() cannot slip past it).
    void runPasses(const std::function<void()>& pass, const std::function<bool()>& hasWork = {});
    // Ends the current wait (or the next one) early.
    void wake();
    // Waits (in real time, at most timeout) until the thread sleeps for want of work and no wake()
    // is pending; false when it does not get there. For tests, which otherwise cannot know when
    // the passes a change calls for are over.
    bool waitUntilIdle(std::chrono::milliseconds timeout);
    // Ends the passes and joins the thread; nothing when none runs.
    void stop();

private:
    calorix::SteadyClock& m_clock;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idleChanged;
    bool m_isWoken = false; // under m_mutex
    bool m_isIdle = false;  // under m_mutex
    calorix::JoiningThread m_thread;
};
