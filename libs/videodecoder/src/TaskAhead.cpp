/*
 * Runs one task at a time ahead of need, on an own thread or through a poster, with one mutex
 * guarding the state both sides share. start() queues the task, whichever side first moves it out
 * of Queued under the lock runs it, and finish() takes the answer and sets Idle again. Calls to
 * start() and finish() therefore alternate.
 */
#include "TaskAhead.h"

#include <utility>

namespace calorix::irvideo {

void TaskAhead::start(std::function<bool()> task)
{
    Shared& shared = *m_shared;
    {
        std::lock_guard<std::mutex> lock(shared.mutex);
        shared.task = std::move(task);
        shared.state = State::Queued;
        if (m_post) {
            shared.isStopping = false;
        } else if (!m_thread.joinable()) {
            // Cleared before the thread exists, or run() would see an earlier stop and return at
            // once.
            shared.isStopping = false;
            m_thread = calorix::JoiningThread([this] { run(); });
        }
    }
    if (m_post) {
        // A function posted earlier may run this task, and this one a later task or none: each
        // runs whatever is queued when its turn comes.
        m_post([shared = m_shared] { shared->runQueued(); });
        return;
    }
    shared.changed.notify_all();
}

void TaskAhead::Shared::runQueued()
{
    std::unique_lock<std::mutex> lock(mutex);
    if (isStopping || state != State::Queued)
        return;
    runTaskLocked(lock);
}

void TaskAhead::Shared::runTaskLocked(std::unique_lock<std::mutex>& lock)
{
    state = State::Running;
    // Destroyed before the caller's lock is released, so whoever sees Ran knows the task's
    // captures are gone.
    std::function<bool()> current = std::move(task);
    lock.unlock();
    const bool got = current();
    lock.lock();
    answer = got;
    state = State::Ran;
    changed.notify_all();
}

bool TaskAhead::finish()
{
    Shared& shared = *m_shared;
    std::unique_lock<std::mutex> lock(shared.mutex);
    if (shared.state == State::Queued) {
        // Claims the task: a thread or posted function that wakes now no longer finds Queued and
        // leaves it alone.
        shared.state = State::RunHere;
        std::function<bool()> task = std::move(shared.task);
        lock.unlock();
        const bool answer = task ? task() : false;
        lock.lock();
        shared.state = State::Idle;
        return answer;
    }
    shared.changed.wait(lock, [&] { return shared.state != State::Running; });
    // A task dropped by stop() left Idle behind, which gives false rather than an older answer.
    const bool answer = shared.state == State::Ran && shared.answer;
    shared.state = State::Idle;
    shared.task = nullptr;
    return answer;
}

void TaskAhead::stop()
{
    Shared& shared = *m_shared;
    {
        std::lock_guard<std::mutex> lock(shared.mutex);
        shared.isStopping = true;
        if (shared.state == State::Queued) {
            shared.state = State::Idle;
            shared.task = nullptr;
        }
    }
    shared.changed.notify_all();
    // Joined with the mutex free, since run() needs it to see isStopping and to record a running
    // task's answer.
    m_thread.join();
    // A task running where it was posted ends before the state it uses may go.
    std::unique_lock<std::mutex> lock(shared.mutex);
    shared.changed.wait(lock, [&] { return shared.state != State::Running; });
}

void TaskAhead::run()
{
    calorix::setCurrentThreadName(m_threadName);
    Shared& shared = *m_shared;
    std::unique_lock<std::mutex> lock(shared.mutex);
    for (;;) {
        shared.changed.wait(lock, [&] { return shared.isStopping || shared.state == State::Queued; });
        if (shared.isStopping)
            return;
        shared.runTaskLocked(lock);
    }
}

} // namespace calorix::irvideo
