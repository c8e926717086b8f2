#pragma once

#include "calorix/common/SteadyClock.h"
#include "calorix/common/Thread.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

// The thread of a recorded-video source: one pass, then 10 ms on the source's clock, until stop().
// stop() cuts the wait short and joins, so a source closes without waiting out a pass interval.
// start, stop and isRunning belong to the source's serialised operations; runPasses to the thread.
class PassThread {
public:
    explicit PassThread(calorix::SteadyClock& clock) : m_clock(clock) {}
    ~PassThread() { stop(); }
    PassThread(const PassThread&) = delete;
    PassThread& operator=(const PassThread&) = delete;

    bool isRunning() const { return m_thread.joinable(); }
    // Runs body on a new thread unless one runs; body calls runPasses.
    void start(std::function<void()> body);
    // On the thread: pass, then the wait, until stop().
    void runPasses(const std::function<void()>& pass);
    // Ends the passes and joins the thread; nothing when none runs.
    void stop();

private:
    calorix::SteadyClock& m_clock;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    calorix::JoiningThread m_thread;
};
