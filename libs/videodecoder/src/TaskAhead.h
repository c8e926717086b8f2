#pragma once

// One task at a time run on a thread of its own while the caller goes on; the caller takes its
// answer when it needs it, and runs the task itself when the thread has not begun it by then.
#include "calorix/common/Thread.h"

#include <condition_variable>
#include <functional>
#include <memory>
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
    // post may only be called until this object is destroyed. A function it was given may run (or
    // be dropped) at any time, also after this object is gone: it then runs nothing.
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
    // What the task's runners share. A posted function holds it, not this object, so one that
    // runs late finds it stopped (or handed a later task) instead of freed memory.
    struct Shared {
        enum class State { Idle, Queued, Running, Ran, RunHere };
        // Runs the queued task, if any, on the calling thread, as the own thread would.
        void runQueued();
        // Runs the queued task with the lock released and records its answer; locked again on return.
        void runTaskLocked(std::unique_lock<std::mutex>& lock);

        std::mutex mutex;
        std::condition_variable changed;
        State state = State::Idle;
        std::function<bool()> task;
        bool answer = false;
        bool isStopping = false;
    };
    using State = Shared::State;
    void run();

    const char* m_threadName = nullptr;
    const Poster m_post;
    const std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    calorix::JoiningThread m_thread;
};

} // namespace calorix::irvideo
