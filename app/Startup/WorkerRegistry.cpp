/*
 * Ends the registered threads and the global pool against one shared time budget. add files a
 * thread with its cancel callback under the mutex; stopAllWithin takes the whole list out, then
 * cancels, quits and waits in separate passes, so the threads wind down together.
 */
#include "Startup/WorkerRegistry.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThreadPool>

#include <algorithm>

WorkerRegistry& WorkerRegistry::instance()
{
    static WorkerRegistry registry;
    return registry;
}

void WorkerRegistry::add(QThread* thread, std::function<void()> cancel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.append(Entry{thread, std::move(cancel)});
}

bool WorkerRegistry::stopAllWithin(std::chrono::milliseconds limit)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // Each wait gets only what is left: with a limit of 2500 ms and 2000 used, the next gets 500.
    // The clamp matters, as Qt reads -1 as no timeout.
    const auto leftMs = [&elapsed, limit] { return int(std::max<qint64>(0, limit.count() - elapsed.elapsed())); };
    QList<Entry> entries;
    {
        // Swapping under the lock lets the callbacks run without the mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        entries.swap(m_entries);
    }
    // Cancel every worker first, so they wind down side by side rather than one after another.
    for (const Entry& entry : entries) {
        if (entry.thread && entry.cancel)
            entry.cancel();
    }
    bool hasEveryOneEnded = true;
    for (const Entry& entry : entries) {
        if (entry.thread)
            entry.thread->quit();
    }
    for (const Entry& entry : entries) {
        if (entry.thread && !entry.thread->wait(QDeadlineTimer(leftMs())))
            hasEveryOneEnded = false;
    }
    // The pool is waited for first, so a thread that overran does not skip it.
    return QThreadPool::globalInstance()->waitForDone(leftMs()) && hasEveryOneEnded;
}

int WorkerRegistry::runningCount() const
{
    int running = QThreadPool::globalInstance()->activeThreadCount();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Entry& entry : m_entries) {
        if (entry.thread && entry.thread->isRunning())
            ++running;
    }
    return running;
}
