#include "calorix/common/HttpExchange.h"

#include "calorix/common/TcpConnection.h"

#include <Poco/Exception.h>
#include <Poco/Net/HTTPChunkedStream.h>
#include <Poco/Net/HTTPFixedLengthStream.h>
#include <Poco/Net/HTTPHeaderStream.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/HTTPSession.h>
#include <Poco/Net/HTTPStream.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/SocketAddress.h>
#include <Poco/Net/StreamSocket.h>
#include <Poco/Net/StreamSocketImpl.h>
#include <Poco/Timespan.h>

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <istream>
#include <sstream>

namespace calorix {

namespace {

using Clock = std::chrono::steady_clock;

// Poco's socket with our limits on every receive: each read waits at most the read time-out and
// never past the exchange's deadline, and the bytes of the whole response are counted against
// the cap. Poco's HTTP session reads the head and the body through here, so neither can stall
// or grow without bound. It also remembers why reading stopped.
class BoundedSocketImpl final : public Poco::Net::StreamSocketImpl {
public:
    BoundedSocketImpl(Clock::time_point deadline, const HttpExchangeLimits& limits)
        : m_deadline(deadline), m_limits(limits)
    {
    }
    // Takes over a connected descriptor.
    BoundedSocketImpl(int descriptor, Clock::time_point deadline, const HttpExchangeLimits& limits)
        : Poco::Net::StreamSocketImpl(descriptor), m_deadline(deadline), m_limits(limits)
    {
    }

    int receiveBytes(void* buffer, int length, int flags) override
    {
        setReceiveTimeout(nextWait(m_limits.ioTimeoutMs));
        int received = 0;
        try {
            received = Poco::Net::StreamSocketImpl::receiveBytes(buffer, length, flags);
        } catch (const Poco::TimeoutException&) {
            m_hasTimedOut = true;
            throw;
        } catch (const Poco::Exception&) {
            m_hasLostConnection = true;
            throw;
        }
        if (received <= 0) {
            m_hasLostConnection = true;
            return received;
        }
        m_receivedBytes += static_cast<size_t>(received);
        if (m_receivedBytes > m_limits.maxReplyBytes) {
            m_isTooLarge = true;
            throw Poco::Net::MessageException("reply too large");
        }
        return received;
    }

    // The time to wait next: the step's own time-out, but never past the deadline. Throws when
    // the deadline has passed.
    Poco::Timespan nextWait(int stepTimeoutMs)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
        if (left <= 0) {
            m_hasTimedOut = true;
            throw Poco::TimeoutException("exchange time-out");
        }
        const auto wait = std::min<int64_t>(left, std::max(stepTimeoutMs, 1));
        return Poco::Timespan(static_cast<Poco::Timespan::TimeDiff>(wait) * 1000);
    }

    bool hasTimedOut() const { return m_hasTimedOut; }
    bool hasLostConnection() const { return m_hasLostConnection; }
    bool isTooLarge() const { return m_isTooLarge; }

private:
    const Clock::time_point m_deadline;
    const HttpExchangeLimits m_limits;
    size_t m_receivedBytes = 0;
    bool m_hasTimedOut = false;
    bool m_hasLostConnection = false;
    bool m_isTooLarge = false;
};

// HTTPSession's constructors are protected; the session only buffers the socket for the streams.
class ResponseSession final : public Poco::Net::HTTPSession {
public:
    explicit ResponseSession(const Poco::Net::StreamSocket& socket) : HTTPSession(socket) {}
};

enum class BodyRead { Complete, TooLarge, Broken };

// Appends the stream's bytes to body until its end. A read error inside Poco's stream buffer
// (time-out, reset, bad chunk framing) leaves the stream bad rather than throwing.
BodyRead readBody(std::istream& stream, std::string& body, size_t maxBytes)
{
    char chunk[16384];
    for (;;) {
        stream.read(chunk, sizeof chunk);
        const std::streamsize count = stream.gcount();
        if (body.size() + static_cast<size_t>(count) > maxBytes)
            return BodyRead::TooLarge;
        body.append(chunk, static_cast<size_t>(count));
        if (stream.bad())
            return BodyRead::Broken;
        if (count <= 0 || stream.eof())
            return BodyRead::Complete;
    }
}

HttpExchangeStatus failureOf(const BoundedSocketImpl& socket, HttpExchangeStatus otherwise)
{
    if (socket.isTooLarge())
        return HttpExchangeStatus::TooLarge;
    if (socket.hasTimedOut())
        return HttpExchangeStatus::TimedOut;
    if (socket.hasLostConnection())
        return HttpExchangeStatus::NoReply;
    return otherwise;
}

void sendRequest(BoundedSocketImpl& socket, const std::string& request, int ioTimeoutMs)
{
    const char* bytes = request.data();
    size_t left = request.size();
    while (left > 0) {
        socket.setSendTimeout(socket.nextWait(ioTimeoutMs));
        const int chunk = static_cast<int>(std::min<size_t>(left, 1u << 20));
        const int sent = socket.sendBytes(bytes, chunk, MSG_NOSIGNAL);
        if (sent <= 0)
            throw Poco::Net::ConnectionResetException("send failed");
        bytes += sent;
        left -= static_cast<size_t>(sent);
    }
}

// The response's status code. Poco keeps any three-digit code in its status enum, whose named values
// end at 511: a code above that is no value our code may load from the enum, so the code is read
// back from the status line Poco writes.
int statusCodeOf(const Poco::Net::HTTPResponse& response)
{
    std::ostringstream head;
    response.write(head);
    std::istringstream line(head.str());
    std::string version;
    int code = 0;
    line >> version >> code;
    return code;
}

HttpExchangeReply readResponse(const BoundedSocketImpl& socketImpl, const Poco::Net::StreamSocket& socket,
                               size_t maxReplyBytes)
{
    HttpExchangeReply reply;
    ResponseSession session(socket);
    Poco::Net::HTTPResponse response;
    {
        Poco::Net::HTTPHeaderInputStream head(session);
        response.read(head);
    }
    reply.statusCode = statusCodeOf(response);
    BodyRead outcome = BodyRead::Complete;
    if (response.getChunkedTransferEncoding()) {
        Poco::Net::HTTPChunkedInputStream body(session);
        outcome = readBody(body, reply.body, maxReplyBytes);
        // Poco's chunked stream also ends quietly at a close; a whole body stops at its last
        // chunk without reading on to the close.
        if (outcome == BodyRead::Complete && socketImpl.hasLostConnection())
            outcome = BodyRead::Broken;
    } else if (response.hasContentLength()) {
        const Poco::Int64 length = response.getContentLength64();
        if (length < 0 || static_cast<uint64_t>(length) > maxReplyBytes) {
            reply.status = HttpExchangeStatus::TooLarge;
            return reply;
        }
        Poco::Net::HTTPFixedLengthInputStream body(session, length);
        outcome = readBody(body, reply.body, maxReplyBytes);
        // The fixed-length stream ends quietly at a close: a short body was cut off.
        if (outcome == BodyRead::Complete && reply.body.size() < static_cast<uint64_t>(length))
            outcome = BodyRead::Broken;
    } else {
        // No length: the body runs to the close.
        Poco::Net::HTTPInputStream body(session);
        outcome = readBody(body, reply.body, maxReplyBytes);
    }
    if (outcome == BodyRead::TooLarge)
        reply.status = HttpExchangeStatus::TooLarge;
    else if (outcome == BodyRead::Broken)
        reply.status = failureOf(socketImpl, HttpExchangeStatus::NoReply);
    else
        reply.status = HttpExchangeStatus::Replied;
    return reply;
}

// Runs the steps of one exchange, turns whatever stopped them into a status and closes the socket.
template <typename Steps>
HttpExchangeReply runExchange(const BoundedSocketImpl& socketImpl, Poco::Net::StreamSocket& socket, Steps&& steps)
{
    HttpExchangeReply reply;
    try {
        reply = steps();
    } catch (const Poco::TimeoutException&) {
        reply.status = failureOf(socketImpl, HttpExchangeStatus::TimedOut);
    } catch (const Poco::Net::NoMessageException&) {
        reply.status = failureOf(socketImpl, HttpExchangeStatus::NoReply);
    } catch (const Poco::Net::MessageException&) {
        reply.status = failureOf(socketImpl, HttpExchangeStatus::Malformed);
    } catch (const Poco::Exception&) {
        reply.status = failureOf(socketImpl, HttpExchangeStatus::NoReply);
    } catch (const std::exception&) {
        reply.status = failureOf(socketImpl, HttpExchangeStatus::NoReply);
    }
    if (reply.status != HttpExchangeStatus::Replied)
        reply.body.clear();
    try {
        socket.close();
    } catch (const Poco::Exception&) {
    }
    return reply;
}

} // namespace

const char* httpExchangeStatusName(HttpExchangeStatus status)
{
    switch (status) {
    case HttpExchangeStatus::Replied:
        return "replied";
    case HttpExchangeStatus::InvalidAddress:
        return "invalid address";
    case HttpExchangeStatus::NoReply:
        return "no reply";
    case HttpExchangeStatus::TimedOut:
        return "timed out";
    case HttpExchangeStatus::TooLarge:
        return "reply too large";
    case HttpExchangeStatus::Malformed:
        return "malformed reply";
    }
    return "unknown";
}

HttpExchangeReply httpExchange(const std::string& ipv4Address, uint16_t port, const std::string& request,
                               const HttpExchangeLimits& limits)
{
    if (port == 0 || !isIpv4DottedAddress(ipv4Address)) {
        HttpExchangeReply reply;
        reply.status = HttpExchangeStatus::InvalidAddress;
        return reply;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(limits.totalTimeoutMs, 0));
    auto* socketImpl = new BoundedSocketImpl(deadline, limits);
    // The socket owns the implementation from here on.
    Poco::Net::StreamSocket socket(socketImpl);
    return runExchange(*socketImpl, socket, [&] {
        socketImpl->connect(Poco::Net::SocketAddress(ipv4Address, port), socketImpl->nextWait(limits.connectTimeoutMs));
        sendRequest(*socketImpl, request, limits.ioTimeoutMs);
        return readResponse(*socketImpl, socket, limits.maxReplyBytes);
    });
}

HttpExchangeReply httpReadResponse(int connectedDescriptor, const HttpExchangeLimits& limits)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(limits.totalTimeoutMs, 0));
    auto* socketImpl = new BoundedSocketImpl(connectedDescriptor, deadline, limits);
    Poco::Net::StreamSocket socket(socketImpl);
    return runExchange(*socketImpl, socket, [&] { return readResponse(*socketImpl, socket, limits.maxReplyBytes); });
}

} // namespace calorix
