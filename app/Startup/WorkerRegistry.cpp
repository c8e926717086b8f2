#include "Startup/WorkerRegistry.h"

#include <QThreadPool>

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

void WorkerRegistry::stopAll()
{
    QList<Entry> entries;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        entries.swap(m_entries);
    }
    // Cancel every worker first, so they wind down side by side rather than one after another.
    for (const Entry& entry : entries) {
        if (entry.thread && entry.cancel)
            entry.cancel();
    }
    for (const Entry& entry : entries) {
        if (!entry.thread)
            continue;
        entry.thread->quit();
        entry.thread->wait();
    }
    QThreadPool::globalInstance()->waitForDone();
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
