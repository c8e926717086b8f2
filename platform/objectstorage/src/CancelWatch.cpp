/*
 * Polls a sink from a second thread, which starts in the constructor and ends on cancellation or
 * destruction. The mutex guards only the finished flag.
 */
#include "CancelWatch.h"

#include <chrono>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace calorix::objectstorage {

namespace {
// How often the sink's cancel request is looked at.
constexpr std::chrono::milliseconds kCancelPollInterval(100);
} // namespace

// The thread starts last, after every member it uses is ready, because m_thread is declared last.
CancelWatch::CancelWatch(int socketDescriptor, const ObjectSink& sink, std::atomic<bool>& fired)
    : m_descriptor(::fcntl(socketDescriptor, F_DUPFD_CLOEXEC, 0)), m_sink(sink), m_fired(fired),
      m_thread([this] { run(); })
{
}

CancelWatch::~CancelWatch()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
    }
    m_wake.notify_all();
    m_thread.join();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void CancelWatch::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_finished) {
        if (m_sink.isCancelled()) {
            // Set before the shutdown, so a requesting thread woken by it can already see the
            // cause.
            m_fired = true;
            if (m_descriptor >= 0)
                ::shutdown(m_descriptor, SHUT_RDWR);
            return;
        }
        m_wake.wait_for(lock, kCancelPollInterval);
    }
}

} // namespace calorix::objectstorage
