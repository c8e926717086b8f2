#pragma once

// One task at a time run on a thread of its own while the caller goes on; the caller takes its
// answer when it needs it, and runs the task itself when the thread has not begun it by then.
#include "calorix/common/Thread.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

namespace calorix::irvideo {

class TaskAhead {
public:
    // Hands a function to another thread, which runs it or drops it unrun.
    using Poster = std::function<void(std::function<void()>)>;

    // Tasks run on a thread of this name, started on first use.
    explicit TaskAhead(const char* threadName) : m_threadName(threadName) {}
    // Tasks run wherever post sends them, so a thread that already has work wakes up once for both.
    // post may only be called until this object is destroyed, and the functions it was given must
    // have been run or dropped by then.
    explicit TaskAhead(Poster post) : m_post(std::move(post)) {}
    ~TaskAhead() { stop(); }
    TaskAhead(const TaskAhead&) = delete;
    TaskAhead& operator=(const TaskAhead&) = delete;

    // Hands task to the thread (started on first use). The previous task must have been finished.
    void start(std::function<bool()> task);
    // The answer of the task started last: waits while the thread runs it, runs it here when the
    // thread has not begun it. Everything the task wrote is then visible to the caller.
    bool finish();
    // Ends the thread after the task it runs, if any; a task not begun is dropped unrun.
    void stop();

private:
    enum class State { Idle, Queued, Running, Ran, RunHere };
    void run();
    // Runs the queued task, if any, on the calling thread, as the own thread would.
    void runQueued();
    // Runs the queued task with the lock released and records its answer; locked again on return.
    void runTaskLocked(std::unique_lock<std::mutex>& lock);

    const char* m_threadName = nullptr;
    const Poster m_post;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Idle;
    std::function<bool()> m_task;
    bool m_answer = false;
    bool m_stopping = false;
    calorix::JoiningThread m_thread;
};

} // namespace calorix::irvideo
