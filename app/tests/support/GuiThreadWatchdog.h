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
// not have had a core, or waited for a thread of Qt's that had none. So a wait counts as a freeze
// only by what the GUI thread itself did during it: the CPU time it used (its own clock) plus the
// time it waited on a disk. A disk that does not answer holds its readers in a request of its file
// system (a FUSE folder's: the kernel's wait channel request_wait_answer or fuse_*), so that time
// counts: the GUI thread asleep in such a request itself, or asleep elsewhere (on a lock, joining a
// thread) while another thread of the program sits in one and none is ready to run (nothing but the
// disk can be what it waits for). Time it spent runnable but not running, or asleep while a thread
// of the program was ready to run (it may wait for that one, which the machine's load holds back),
// is the machine's and counts for nothing. A wait whose own work exceeds the limit is a freeze; the
// first one calls onFreeze (on the watchdog's thread), so a test can release what holds the GUI thread.
//
// Construct and destroy on the GUI thread, which must run an event loop meanwhile for pings to be
// served (QTest::qWaitFor, nested loops of the code under test).
class GuiThreadWatchdog : public QObject {
public:
    explicit GuiThreadWatchdog(std::chrono::milliseconds limit, std::function<void()> onFreeze = {});
    ~GuiThreadWatchdog() override;

    // The freezes seen so far, each as "<own work> ms (<on the disk> ms of it waiting on the disk,
    // <asleep> ms asleep otherwise; mostly in <kernel wait channel>) at <the GUI thread's frames,
    // innermost first>".
    QStringList freezes() const;
    // The longest own work of any wait, in milliseconds.
    int longestOwnWorkMs() const;

protected:
    void customEvent(QEvent* event) override;

private:
    void watch();
    // A thread's state letter and kernel wait channel, from /proc.
    static char threadState(pid_t thread, QString* waitChannel);
    // Whether the program's threads but the GUI thread and watcher hold one in a request of a disk,
    // and one ready to run.
    struct OtherThreads {
        bool isOneOnTheDisk = false;
        bool isOneRunnable = false;
    };
    OtherThreads otherThreads(pid_t watcher) const;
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
