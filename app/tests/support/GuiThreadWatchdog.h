#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <csignal>
#include <pthread.h>
#include <sys/types.h>

namespace calorix::apptest {

// Watches that the GUI thread serves its events: a thread of its own posts a ping to the GUI thread
// every few milliseconds and measures how long each waits to be served.
//
// A long wait alone proves nothing on a machine that six builds share: the GUI thread may simply
// not have had a core. So a wait counts as a freeze only by what the GUI thread itself did during
// it: the CPU time it used (its own clock) plus the time it was seen asleep (state S or D in
// /proc: waiting in a read, on a lock, on a thread). Time it spent runnable but not running is the
// machine's and counts for nothing. A wait whose own work exceeds the limit is a freeze; the first
// one calls onFreeze (on the watchdog's thread), so a test can release what holds the GUI thread.
//
// Construct and destroy on the GUI thread, which must run an event loop meanwhile for pings to be
// served (QTest::qWaitFor, nested loops of the code under test).
class GuiThreadWatchdog : public QObject {
public:
    explicit GuiThreadWatchdog(std::chrono::milliseconds limit, std::function<void()> onFreeze = {});
    ~GuiThreadWatchdog() override;

    // The freezes seen so far, each as "<own work> ms (<asleep> ms asleep, mostly in <kernel wait
    // channel>) at <the GUI thread's frames, innermost first>".
    QStringList freezes() const;
    // The longest own work of any wait, in milliseconds.
    int longestOwnWorkMs() const;

protected:
    void customEvent(QEvent* event) override;

private:
    void watch();
    // The GUI thread's state letter and kernel wait channel, from /proc.
    char guiThreadState(QString* waitChannel) const;
    std::chrono::nanoseconds guiThreadCpuTime() const;

    const std::chrono::milliseconds m_limit;
    const std::function<void()> m_onFreeze;
    const pid_t m_guiThreadId;
    clockid_t m_guiThreadClock{};
    pthread_t m_guiThread{};
    struct sigaction m_previousAction {};
    std::atomic<bool> m_isStopping{false};
    // The sequence number of the last ping the GUI thread served.
    std::atomic<unsigned> m_served{0};
    mutable std::mutex m_mutex;
    // The ping to post next, made by the GUI thread as it serves the one before (under m_mutex).
    QEvent* m_nextPing = nullptr;
    std::condition_variable m_stopped;
    QStringList m_freezes;
    int m_longestOwnWorkMs = 0;
    std::thread m_thread;
};

} // namespace calorix::apptest
