#pragma once

#include <QList>
#include <QPointer>
#include <QThread>

#include <chrono>
#include <functional>
#include <mutex>

// The long-lived worker threads of the program, so that shutdown can stop and wait for every one
// of them before the database connections go. One-shot work runs on the global thread pool, which
// shutdown waits for as well. The program's end waits a bounded time: a worker still blocked then
// is left behind, and the program ends without running its teardown.
class WorkerRegistry {
public:
    // The program's one registry, created on first use; lives until exit.
    static WorkerRegistry& instance();

    // Registers a worker thread its owner holds. At shutdown cancel (when given) runs first, on the
    // GUI thread, then the thread is told to quit and waited for. A destroyed thread drops out by
    // itself, so owners that stop their threads earlier need not unregister. Any thread.
    void add(QThread* thread, std::function<void()> cancel = {});

    // Cancels, quits and waits for every registered thread, then waits for the global thread pool,
    // all within limit: true when every one ended in time. One that did not (a read blocked in the
    // kernel) is left running: its QThread must then outlive the program, which ends without
    // destroying it. Called by main after the event loop, from the GUI thread.
    bool stopAllWithin(std::chrono::milliseconds limit);

    // Registered threads that still run, plus busy threads of the global pool.
    int runningCount() const;

private:
    struct Entry {
        QPointer<QThread> thread;
        std::function<void()> cancel;
    };

    mutable std::mutex m_mutex;
    QList<Entry> m_entries;
};
