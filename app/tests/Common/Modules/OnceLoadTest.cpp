// A load that may block on a stalled disk holds the window no longer than its wait: the GUI thread
// starts it on the pool and goes on without the value, and takes it once the load has ended.

#include "Common/Modules/OnceLoad.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

namespace calorix::apptest {
namespace {

using namespace std::chrono_literals;

// A load held until the test lets it go, as a read blocked in the kernel holds it.
class HeldLoad {
public:
    int load()
    {
        loadingThread = QThread::currentThread();
        std::unique_lock<std::mutex> lock(m_mutex);
        ++loads;
        m_released.notify_all();
        m_released.wait(lock, [this] { return m_isReleased; });
        return 7;
    }
    bool waitUntilLoading()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_released.wait_for(lock, 10s, [this] { return loads.load() > 0; });
    }
    void release()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_isReleased = true;
        m_released.notify_all();
    }

    std::atomic<int> loads{0};
    std::atomic<QThread*> loadingThread{nullptr};

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_isReleased = false;
};

TEST(OnceLoad, TheGuiThreadWaitsForAHeldLoadOnlyAsLongAsItsWait)
{
    ASSERT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
    HeldLoad held;
    std::atomic<int> loaded{-1};
    OnceLoad<int> load([&held] { return held.load(); }, 20ms, [&loaded](const int& value) { loaded = value; });
    int timeOuts = 0;
    EXPECT_EQ(load.get(-1, [&timeOuts] { ++timeOuts; }), -1) << "the window goes on without the value";
    EXPECT_EQ(load.get(-1, [&timeOuts] { ++timeOuts; }), -1);
    EXPECT_EQ(timeOuts, 2);
    EXPECT_FALSE(load.isLoaded());

    held.release();
    load.setWait(10s);
    EXPECT_EQ(load.get(-1, [&timeOuts] { ++timeOuts; }), 7) << "taken once the load has ended";
    EXPECT_EQ(timeOuts, 2);
    EXPECT_EQ(loaded.load(), 7);
    EXPECT_EQ(held.loads.load(), 1);
    EXPECT_NE(held.loadingThread.load(), QThread::currentThread()) << "the GUI thread never loads itself";
}

// Any other thread that asks first loads on its own thread; the GUI thread that asks meanwhile waits
// its bounded time.
TEST(OnceLoad, AWorkerThatAsksFirstLoadsItself)
{
    HeldLoad held;
    OnceLoad<int> load([&held] { return held.load(); }, 20ms);
    auto worker = std::async(std::launch::async, [&load] { return load.get(-1); });
    ASSERT_TRUE(held.waitUntilLoading());
    EXPECT_EQ(load.get(-1), -1);
    held.release();
    ASSERT_EQ(worker.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(worker.get(), 7);
    EXPECT_EQ(load.get(-1), 7);
    EXPECT_EQ(held.loads.load(), 1);
}

} // namespace
} // namespace calorix::apptest
