/*
 * Carries a request and its reply over an IPv4 TCP socket, with a time limit on each phase. The
 * socket is non-blocking, so waiting happens in poll, and system errors are turned into TcpStatus
 * values. A connection owns one descriptor, -1 when there is none, and must be connected before it
 * can send or receive. tcpExchange runs the whole sequence: connect, send, optionally half-close,
 * then collect the reply until the peer closes.
 */
#include "calorix/common/TcpConnection.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace calorix {

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point deadlineAfter(int timeoutMs)
{
    return Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
}

int millisecondsLeft(Clock::time_point deadline)
{
    // Cut to whole milliseconds: with 0.9 ms left this gives 0, and poll then checks once without
    // waiting.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on the descriptor; returns the revents, 0 on time-out, -1 on error.
int waitFor(int descriptor, short events, int timeoutMs)
{
    pollfd entry{descriptor, events, 0};
    for (;;) {
        const int result = ::poll(&entry, 1, timeoutMs);
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return result;
        // May hold POLLERR or POLLHUP, which poll reports unasked; callers learn the cause from
        // their next socket call.
        return entry.revents;
    }
}

bool parseIpv4(const std::string& text, in_addr& address)
{
    // inet_pton takes four decimal parts only, so host names and short forms such as "127.1" are
    // refused and nothing is looked up.
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

} // namespace

const char* tcpStatusName(TcpStatus status)
{
    switch (status) {
    case TcpStatus::Ok: return "ok";
    case TcpStatus::InvalidAddress: return "invalid address";
    case TcpStatus::ConnectRefused: return "connection refused";
    case TcpStatus::ConnectTimeout: return "connect timed out";
    case TcpStatus::ConnectFailed: return "connect failed";
    case TcpStatus::NotConnected: return "not connected";
    case TcpStatus::SendTimeout: return "send timed out";
    case TcpStatus::PeerReset: return "connection reset by peer";
    case TcpStatus::ReceiveTimeout: return "receive timed out";
    case TcpStatus::ReplyTooLarge: return "reply too large";
    case TcpStatus::Closed: return "closed by peer";
    }
    // Reached only by a value outside the enumerators above.
    return "unknown";
}

bool isIpv4DottedAddress(const std::string& text)
{
    in_addr address{};
    return parseIpv4(text, address);
}

TcpConnection::~TcpConnection()
{
    close();
}

TcpConnection::TcpConnection(TcpConnection&& other) noexcept : m_descriptor(other.m_descriptor)
{
    // Without this both objects would close the same descriptor.
    other.m_descriptor = -1;
}

TcpConnection& TcpConnection::operator=(TcpConnection&& other) noexcept
{
    if (this != &other) {
        close();
        m_descriptor = other.m_descriptor;
        other.m_descriptor = -1;
    }
    return *this;
}

void TcpConnection::close()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}

TcpStatus TcpConnection::connect(const std::string& ipv4Address, uint16_t port, int timeoutMs)
{
    // An earlier connection is dropped even if the new attempt fails.
    close();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (port == 0 || !parseIpv4(ipv4Address, address.sin_addr))
        return TcpStatus::InvalidAddress;

    // Non-blocking from the start, so that connect, send and receive can all be bounded by poll.
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return TcpStatus::ConnectFailed;
    // Small writes go out at once instead of waiting to be merged; the result is ignored because
    // the connection works without it.
    const int noDelay = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);

    int result = ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (result < 0 && errno == EINPROGRESS) {
        const int events = waitFor(descriptor, POLLOUT, timeoutMs < 0 ? 0 : timeoutMs);
        if (events == 0) {
            ::close(descriptor);
            return TcpStatus::ConnectTimeout;
        }
        // Being writable only says that the attempt has ended; SO_ERROR tells whether it
        // succeeded.
        int error = 0;
        socklen_t length = sizeof error;
        if (events < 0 || ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &length) < 0)
            error = errno ? errno : ECONNABORTED;
        // Handed back through errno so that immediate and delayed failures share the branch below.
        errno = error;
        result = error == 0 ? 0 : -1;
    }
    if (result < 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        if (error == ECONNREFUSED)
            return TcpStatus::ConnectRefused;
        // The system can give up on the attempt before timeoutMs has passed.
        if (error == ETIMEDOUT)
            return TcpStatus::ConnectTimeout;
        return TcpStatus::ConnectFailed;
    }
    m_descriptor = descriptor;
    return TcpStatus::Ok;
}

TcpStatus TcpConnection::sendAll(const void* data, size_t size, int timeoutMs)
{
    if (m_descriptor < 0)
        return TcpStatus::NotConnected;
    // One deadline covers the whole buffer, however many sends it takes.
    const auto deadline = deadlineAfter(timeoutMs);
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t sent = 0;
    while (sent < size) {
        // MSG_NOSIGNAL makes a closed peer an error return here instead of a SIGPIPE, which would
        // end the process by default.
        const ssize_t result = ::send(m_descriptor, bytes + sent, size - sent, MSG_NOSIGNAL);
        if (result > 0) {
            sent += static_cast<size_t>(result);
            continue;
        }
        if (result < 0 && errno == EINTR)
            continue;
        if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Polls only when the socket's send buffer is full, so even a time-out of 0 sends
            // whatever fits.
            const int events = waitFor(m_descriptor, POLLOUT, millisecondsLeft(deadline));
            if (events == 0)
                return TcpStatus::SendTimeout;
            if (events < 0)
                return TcpStatus::PeerReset;
            continue;
        }
        return TcpStatus::PeerReset;
    }
    return TcpStatus::Ok;
}

TcpStatus TcpConnection::shutdownWrite()
{
    if (m_descriptor < 0)
        return TcpStatus::NotConnected;
    // The peer reads end of stream after the bytes already sent, while receiving here still works.
    if (::shutdown(m_descriptor, SHUT_WR) < 0)
        return TcpStatus::PeerReset;
    return TcpStatus::Ok;
}

// Appends one piece of at most 16384 bytes; Ok means at least one byte was added. maxTotalBytes
// limits the whole buffer, including what it held before the call.
TcpStatus TcpConnection::receiveSome(std::vector<uint8_t>& buffer, size_t maxTotalBytes, int timeoutMs)
{
    if (m_descriptor < 0)
        return TcpStatus::NotConnected;
    const auto deadline = deadlineAfter(timeoutMs);
    for (;;) {
        const int events = waitFor(m_descriptor, POLLIN, millisecondsLeft(deadline));
        if (events == 0)
            return TcpStatus::ReceiveTimeout;
        if (events < 0)
            return TcpStatus::PeerReset;

        // A reply of exactly the limit is valid if the peer then closes: with a limit of 100 and
        // 100 bytes held, one more byte gives ReplyTooLarge, end of stream gives Closed. MSG_PEEK
        // leaves that byte in the socket.
        if (buffer.size() >= maxTotalBytes) {
            // Full: find out whether the peer still has data or only closed.
            uint8_t probe = 0;
            const ssize_t peeked = ::recv(m_descriptor, &probe, 1, MSG_PEEK);
            if (peeked > 0)
                return TcpStatus::ReplyTooLarge;
            if (peeked == 0)
                return TcpStatus::Closed;
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            return TcpStatus::PeerReset;
        }

        uint8_t chunk[16384];
        const size_t room = maxTotalBytes - buffer.size();
        const ssize_t result = ::recv(m_descriptor, chunk, room < sizeof chunk ? room : sizeof chunk, 0);
        if (result > 0) {
            buffer.insert(buffer.end(), chunk, chunk + result);
            return TcpStatus::Ok;
        }
        if (result == 0)
            return TcpStatus::Closed;
        // Readiness can turn out to be false; the next round waits only for what is left of the
        // deadline.
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
            continue;
        return TcpStatus::PeerReset;
    }
}

TcpStatus TcpConnection::receiveUntilClosed(std::vector<uint8_t>& reply, size_t maxBytes, int timeoutMs)
{
    // Shared by all pieces: with 1000 ms, a piece arriving after 300 ms leaves about 700 for the
    // rest.
    const auto deadline = deadlineAfter(timeoutMs);
    for (;;) {
        const TcpStatus status = receiveSome(reply, maxBytes, millisecondsLeft(deadline));
        // The peer's close marks the end of the reply, so here it is success. On other statuses
        // the bytes received so far stay in reply.
        if (status == TcpStatus::Closed)
            return TcpStatus::Ok;
        if (status != TcpStatus::Ok)
            return status;
    }
}

TcpExchangeResult tcpExchange(const std::string& ipv4Address, uint16_t port, const std::string& request,
                              const TcpExchangeOptions& options)
{
    TcpExchangeResult result;
    // Closed by its destructor on every return path.
    TcpConnection connection;
    result.status = connection.connect(ipv4Address, port, options.connectTimeoutMs);
    if (result.status != TcpStatus::Ok)
        return result;
    result.status = connection.sendAll(request, options.sendTimeoutMs);
    if (result.status != TcpStatus::Ok)
        return result;
    // Lets a peer that reads to end of stream know the request is complete.
    if (options.halfCloseAfterSend) {
        result.status = connection.shutdownWrite();
        if (result.status != TcpStatus::Ok)
            return result;
    }
    result.status = connection.receiveUntilClosed(result.reply, options.maxReplyBytes, options.receiveTimeoutMs);
    return result;
}

} // namespace calorix
