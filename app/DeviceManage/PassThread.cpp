#include "DeviceManage/PassThread.h"

#include <chrono>

namespace passthread {

constexpr std::chrono::milliseconds kPassInterval{10};

} // namespace passthread

void PassThread::start(std::function<void()> body)
{
    if (m_thread.joinable())
        return;
    m_stop = false;
    m_thread = calorix::JoiningThread(std::move(body));
}

void PassThread::runPasses(const std::function<void()>& pass)
{
    while (!m_stop.load()) {
        pass();
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto deadline = m_clock.now() + passthread::kPassInterval;
        while (!m_stop.load() && m_clock.now() < deadline)
            m_clock.waitUntil(m_wake, lock, deadline);
    }
}

void PassThread::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_wake.notify_all();
    }
    m_thread.join();
}
