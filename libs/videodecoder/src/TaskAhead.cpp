#include "TaskAhead.h"

#include <utility>

namespace calorix::irvideo {

void TaskAhead::start(std::function<bool()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_task = std::move(task);
        m_state = State::Queued;
        if (m_post) {
            m_stopping = false;
        } else if (!m_thread.joinable()) {
            m_stopping = false;
            m_thread = calorix::JoiningThread([this] { run(); });
        }
    }
    if (m_post) {
        // A function posted earlier may run this task, and this one a later task or none: each
        // runs whatever is queued when its turn comes.
        m_post([this] { runQueued(); });
        return;
    }
    m_changed.notify_all();
}

void TaskAhead::runQueued()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_stopping || m_state != State::Queued)
        return;
    runTaskLocked(lock);
}

void TaskAhead::runTaskLocked(std::unique_lock<std::mutex>& lock)
{
    m_state = State::Running;
    std::function<bool()> task = std::move(m_task);
    lock.unlock();
    const bool answer = task();
    lock.lock();
    m_answer = answer;
    m_state = State::Ran;
    m_changed.notify_all();
}

bool TaskAhead::finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_state == State::Queued) {
        m_state = State::RunHere;
        std::function<bool()> task = std::move(m_task);
        lock.unlock();
        const bool answer = task ? task() : false;
        lock.lock();
        m_state = State::Idle;
        return answer;
    }
    m_changed.wait(lock, [&] { return m_state != State::Running; });
    const bool answer = m_state == State::Ran && m_answer;
    m_state = State::Idle;
    m_task = nullptr;
    return answer;
}

void TaskAhead::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        if (m_state == State::Queued) {
            m_state = State::Idle;
            m_task = nullptr;
        }
    }
    m_changed.notify_all();
    m_thread.join();
    // A task running where it was posted ends before the state it uses may go.
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_state != State::Running; });
}

void TaskAhead::run()
{
    calorix::setCurrentThreadName(m_threadName);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_stopping || m_state == State::Queued; });
        if (m_stopping)
            return;
        runTaskLocked(lock);
    }
}

} // namespace calorix::irvideo
