#pragma once

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

// A value loaded once, for the whole process, by a load that may block on a stalled disk. A thread
// that asks while the load runs elsewhere waits for it at most the wait given, then goes on without
// the value; the GUI thread never runs the load itself but starts it on a thread of its own, so the
// window waits only that long. Any thread.
template <typename Value> class OnceLoad {
public:
    // onLoaded runs when the load has ended, under the lock that onTimeOut runs under.
    OnceLoad(std::function<Value()> load, std::chrono::milliseconds wait,
             std::function<void(const Value&)> onLoaded = {})
        : m_load(std::move(load)), m_onLoaded(std::move(onLoaded)), m_wait(wait)
    {
    }

    // The loaded value; fallback when the load has not ended within the wait, after onTimeOut ran
    // (under the lock that the load's end takes, so it never runs after that end).
    Value get(const Value& fallback, const std::function<void()>& onTimeOut = {})
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_isStarted) {
            m_isStarted = true;
            if (!isGuiThread()) {
                lock.unlock();
                finish(m_load());
                lock.lock();
                return m_value;
            }
            // A thread of its own, not Qt's pool: the sanitizer sees the hand-over through its start.
            // Let go: a load held by a stalled disk may last as long as the process, and the
            // program's loads are objects that live as long.
            std::thread([this] { finish(m_load()); }).detach();
        }
        if (!m_done.wait_for(lock, m_wait, [this] { return m_isLoaded; })) {
            if (onTimeOut)
                onTimeOut();
            return fallback;
        }
        return m_value;
    }

    bool isLoaded() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_isLoaded;
    }
    // For tests: how long askers wait.
    void setWait(std::chrono::milliseconds wait)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wait = wait;
    }

private:
    static bool isGuiThread()
    {
        const QCoreApplication* application = QCoreApplication::instance();
        return application && QThread::currentThread() == application->thread();
    }

    void finish(Value value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_value = std::move(value);
        m_isLoaded = true;
        if (m_onLoaded)
            m_onLoaded(m_value);
        m_done.notify_all();
    }

    const std::function<Value()> m_load;
    const std::function<void(const Value&)> m_onLoaded;
    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    std::chrono::milliseconds m_wait;
    bool m_isStarted = false;
    bool m_isLoaded = false;
    Value m_value{};
};
