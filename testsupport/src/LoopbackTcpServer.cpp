/*
 * Listens on one address and passes accepted connections to a handler, one at a time, on a single
 * background thread. The handler must close its connection, since the loop does not, and the next
 * accept waits until it returns. Destruction sets the stop flag, wakes waiting handlers and the
 * poll, joins the thread and only then closes the descriptors.
 */
#include "calorix/testsupport/LoopbackTcpServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace calorix::testsupport {

LoopbackTcpServer::LoopbackTcpServer(Handler handler, const Options& options)
    : m_handler(std::move(handler)), m_address(options.address), m_accepting(options.accepting)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        throw std::runtime_error("socket failed");
    const int reuse = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(options.port);
    if (::inet_pton(AF_INET, m_address.c_str(), &address.sin_addr) != 1)
        throw std::runtime_error("bad address " + m_address);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, options.backlog) != 0) {
        ::close(m_listener);
        throw std::runtime_error("cannot listen on " + m_address);
    }
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    // With port 0 the kernel picks the port, so the real one is read back from the socket.
    m_port = ntohs(address.sin_port);
    if (::pipe2(m_wakePipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    // Started last, because run uses the listener and the wake pipe at once.
    m_thread = std::thread([this] { run(); });
}

LoopbackTcpServer::~LoopbackTcpServer()
{
    {
        // Setting the flag under the mutex keeps waitUntilStopped from missing the notification
        // between its check and its sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    const char wake = 1;
    (void)!::write(m_wakePipe[1], &wake, 1);
    // Hangs if a handler blocks on anything that stopping does not end.
    m_thread.join();
    ::close(m_listener);
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
}

// Lets a handler hold its connection open until the destructor starts.
void LoopbackTcpServer::waitUntilStopped()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stopped.wait(lock, [this] { return m_stopping; });
}

void LoopbackTcpServer::run()
{
    for (;;) {
        // When not accepting, the listener is polled for no events: clients can still connect into
        // the kernel's backlog but are not served.
        pollfd entries[2] = {{m_wakePipe[0], POLLIN, 0}, {m_listener, static_cast<short>(m_accepting ? POLLIN : 0), 0}};
        if (::poll(entries, 2, -1) < 0 && errno != EINTR)
            return;
        // Tested before the listener, so stopping wins over a waiting client.
        if (entries[0].revents)
            return;
        if (entries[1].revents & POLLIN) {
            const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            ++m_accepted;
            m_handler(connection, *this);
        }
    }
}

// Returns what arrived before the peer closed or the connection failed; there is no time limit.
std::string LoopbackTcpServer::readUntilClosed(int connection)
{
    std::string received;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count > 0)
            received.append(buffer, static_cast<size_t>(count));
        else if (count < 0 && errno == EINTR)
            continue;
        else
            return received;
    }
}

void LoopbackTcpServer::sendAll(int connection, const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a vanished peer into an error return; SIGPIPE would by default end
        // the process.
        const ssize_t count = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        sent += static_cast<size_t>(count);
    }
}

// Lingering for zero seconds makes close send a reset instead of an orderly end. The descriptor is
// closed here, so callers must not close it again.
void LoopbackTcpServer::resetConnection(int connection)
{
    const linger abortive{1, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    ::close(connection);
}

} // namespace calorix::testsupport
