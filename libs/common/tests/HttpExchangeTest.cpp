#include "calorix/common/HttpExchange.h"
#include "calorix/testsupport/LoopbackTcpServer.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace calorix {
namespace {

using testsupport::LoopbackTcpServer;

const std::string kRequest = "POST /x HTTP/1.1\r\nHost: a:1\r\nContent-Length: 2\r\n\r\n{}";

// Reads exactly `size` bytes of the request (the client does not half-close).
std::string readRequest(int connection, size_t size)
{
    std::string bytes;
    char chunk[4096];
    while (bytes.size() < size) {
        const ssize_t got = ::recv(connection, chunk, std::min(sizeof chunk, size - bytes.size()), 0);
        if (got <= 0)
            break;
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return bytes;
}

// A server that checks nothing, answers `reply` and closes (or keeps the connection open until
// the test ends when keepOpen is set).
LoopbackTcpServer replyingServer(std::string reply, bool keepOpen = false)
{
    return LoopbackTcpServer([reply, keepOpen](int connection, LoopbackTcpServer& server) {
        readRequest(connection, kRequest.size());
        LoopbackTcpServer::sendAll(connection, reply);
        if (keepOpen)
            server.waitUntilStopped();
        ::close(connection);
    });
}

// For peers that stay silent on purpose: the time-out is what the test waits for, and no healthy
// exchange races it.
HttpExchangeLimits fastLimits()
{
    HttpExchangeLimits limits;
    limits.connectTimeoutMs = 500;
    limits.ioTimeoutMs = 300;
    limits.totalTimeoutMs = 1000;
    return limits;
}

// For peers that answer: the shipped limits, which a peer the scheduler holds back on a busy machine
// does not miss, and which cost nothing when it answers.
HttpExchangeLimits answeredLimits()
{
    return HttpExchangeLimits();
}

TEST(HttpExchange, SendsExactlyTheGivenBytesAndReadsTheBody)
{
    std::string received;
    LoopbackTcpServer server([&received](int connection, LoopbackTcpServer&) {
        received = readRequest(connection, kRequest.size());
        LoopbackTcpServer::sendAll(connection, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
        // Anything sent after the request shows up here once the client closes.
        received += LoopbackTcpServer::readUntilClosed(connection);
        ::close(connection);
    });
    const HttpExchangeReply reply = httpExchange(server.address(), server.port(), kRequest);
    ASSERT_EQ(reply.status, HttpExchangeStatus::Replied) << httpExchangeStatusName(reply.status);
    EXPECT_EQ(reply.body, "hello");
    EXPECT_EQ(received, kRequest);
}

TEST(HttpExchange, ReadsEveryBodyFraming)
{
    struct Case {
        const char* name;
        std::string reply;
        bool keepOpen;
        int statusCode;
        std::string body;
    };
    const Case cases[] = {
        {"length, connection kept open", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nabcd", true, 200, "abcd"},
        {"chunked, connection kept open",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n", true, 200, "abcde"},
        {"until close", "HTTP/1.0 500 Internal Server Error\r\n\r\n{\"retmsg\":\"success\"}", false, 500,
         "{\"retmsg\":\"success\"}"},
        {"empty body", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", true, 200, ""},
        {"a code past the named ones", "HTTP/1.1 799 Odd\r\nContent-Length: 2\r\n\r\nok", true, 799, "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackTcpServer server = replyingServer(c.reply, c.keepOpen);
        const HttpExchangeReply reply = httpExchange(server.address(), server.port(), kRequest, answeredLimits());
        ASSERT_EQ(reply.status, HttpExchangeStatus::Replied) << httpExchangeStatusName(reply.status);
        EXPECT_EQ(reply.statusCode, c.statusCode);
        EXPECT_EQ(reply.body, c.body);
    }
}

TEST(HttpExchange, ReportsRepliesThatNeverCompleteWithoutABody)
{
    struct Case {
        const char* name;
        std::string reply;
        bool keepOpen;
        HttpExchangeStatus status;
    };
    const Case cases[] = {
        {"closed before any byte", "", false, HttpExchangeStatus::NoReply},
        {"closed inside the head", "HTTP/1.1 200 OK\r\nContent-Le", false, HttpExchangeStatus::NoReply},
        {"closed inside a fixed body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", false,
         HttpExchangeStatus::NoReply},
        {"closed inside a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nabc", false,
         HttpExchangeStatus::NoReply},
        {"silent", "", true, HttpExchangeStatus::TimedOut},
        {"body never finishes", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", true, HttpExchangeStatus::TimedOut},
        {"length beyond the cap", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n", true,
         HttpExchangeStatus::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackTcpServer server = replyingServer(c.reply, c.keepOpen);
        const bool isTimeOut = c.status == HttpExchangeStatus::TimedOut;
        const HttpExchangeReply reply =
            httpExchange(server.address(), server.port(), kRequest, isTimeOut ? fastLimits() : answeredLimits());
        EXPECT_EQ(reply.status, c.status) << httpExchangeStatusName(reply.status);
        EXPECT_TRUE(reply.body.empty());
    }
}

TEST(HttpExchange, CapsTheBytesOfEveryFraming)
{
    HttpExchangeLimits limits = answeredLimits();
    limits.maxReplyBytes = 1000;
    const std::string big(2000, 'x');
    for (const std::string& reply :
         {"HTTP/1.1 200 OK\r\n\r\n" + big, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7d0\r\n" + big,
          "HTTP/1.1 200 OK\r\nX-Padding: " + big + "\r\n\r\n"}) {
        LoopbackTcpServer server = replyingServer(reply);
        EXPECT_EQ(httpExchange(server.address(), server.port(), kRequest, limits).status, HttpExchangeStatus::TooLarge);
    }
}

TEST(HttpExchange, TotalTimeOutBoundsATricklingPeer)
{
    // A byte every 100 ms for as long as the client reads: no read waits long, and the reply never
    // ends. The read time-out is far beyond the test's bound, so only the 1 s total can end the
    // exchange (a scheduler that holds either side back makes no other outcome).
    LoopbackTcpServer server([](int connection, LoopbackTcpServer&) {
        readRequest(connection, kRequest.size());
        const std::string head = "HTTP/1.1 200 OK\r\nX-Slow: ";
        LoopbackTcpServer::sendAll(connection, head);
        // Until the client has given up and the sends fail.
        while (::send(connection, "x", 1, MSG_NOSIGNAL) == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the peer's pace
        ::close(connection);
    });
    HttpExchangeLimits limits = fastLimits();
    limits.ioTimeoutMs = 120000;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(httpExchange(server.address(), server.port(), kRequest, limits).status, HttpExchangeStatus::TimedOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

TEST(HttpExchange, RefusedAndInvalidAddresses)
{
    uint16_t freePort = 0;
    {
        LoopbackTcpServer server([](int connection, LoopbackTcpServer&) { ::close(connection); });
        freePort = server.port();
    }
    EXPECT_EQ(httpExchange("127.0.0.1", freePort, kRequest).status, HttpExchangeStatus::NoReply);
    for (const char* address : {"localhost", "127.0.0.1\r\nX: y", "", "::1"})
        EXPECT_EQ(httpExchange(address, 80, kRequest).status, HttpExchangeStatus::InvalidAddress) << address;
}

} // namespace
} // namespace calorix
