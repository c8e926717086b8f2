/*
 * Runs whole exchanges against a server on the loopback interface: connect, send the request, read
 * the reply until the peer closes. Each server handler plays one kind of peer, such as a silent or
 * a resetting one, and the test expects the one status that belongs to it. Timeouts are shortened
 * to 150 or 200 ms to keep the failing cases quick.
 */
#include "calorix/common/TcpConnection.h"
#include "calorix/testsupport/LoopbackTcpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace calorix {
namespace {

using testsupport::LoopbackTcpServer;

std::string text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

TEST(TcpExchange, SendsRequestAndReadsReplyUntilClose)
{
    LoopbackTcpServer server([](int connection, LoopbackTcpServer&) {
        // Returns only once the client has shut down its sending side. Without that half-close the
        // server would wait for more request and the client for the reply.
        const std::string request = LoopbackTcpServer::readUntilClosed(connection); // ends at our half-close
        LoopbackTcpServer::sendAll(connection, "reply to " + request);
        ::close(connection);
    });
    const TcpExchangeResult result = tcpExchange(server.address(), server.port(), "GET STATE");
    ASSERT_EQ(result.status, TcpStatus::Ok) << tcpStatusName(result.status);
    EXPECT_EQ(text(result.reply), "reply to GET STATE");
}

TEST(TcpExchange, RefusesAnythingButADottedIpv4Address)
{
    // Host names, IPv6, incomplete addresses and even a trailing space are refused; no name is
    // resolved.
    for (const char* address : {"localhost", "", "127.0.0", "::1", "127.0.0.1 "}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(tcpExchange(address, 80, "x").status, TcpStatus::InvalidAddress);
    }
    // Port 0 shares the status of a bad address.
    EXPECT_EQ(tcpExchange("127.0.0.1", 0, "x").status, TcpStatus::InvalidAddress);
}

TEST(TcpExchange, ConnectRefusedWhenNobodyListens)
{
    uint16_t freePort = 0;
    {
        // The server only lends its port number: it is gone at the end of this block, so the
        // connect meets a port where nobody listens.
        LoopbackTcpServer server([](int connection, LoopbackTcpServer&) { ::close(connection); });
        freePort = server.port();
    }
    EXPECT_EQ(tcpExchange("127.0.0.1", freePort, "x").status, TcpStatus::ConnectRefused);
}

TEST(TcpExchange, ConnectTimesOutWhenTheListenQueueIsFull)
{
    // A listener that never accepts and whose queue is full drops new handshakes.
    LoopbackTcpServer::Options options;
    options.backlog = 0;
    options.accepting = false;
    LoopbackTcpServer server([](int connection, LoopbackTcpServer&) { ::close(connection); }, options);
    // The fillers stay open until the test ends and so keep the queue occupied. Their results are
    // ignored, since some of them are expected to time out themselves.
    std::vector<TcpConnection> fillers(4);
    for (TcpConnection& filler : fillers)
        filler.connect(server.address(), server.port(), 200);

    TcpExchangeOptions exchangeOptions;
    exchangeOptions.connectTimeoutMs = 200;
    EXPECT_EQ(tcpExchange(server.address(), server.port(), "x", exchangeOptions).status, TcpStatus::ConnectTimeout);
}

TEST(TcpExchange, ReceiveTimesOutWhenThePeerStaysSilent)
{
    LoopbackTcpServer server([](int connection, LoopbackTcpServer& self) {
        // Keeps the connection open without a reply until the server is stopped; closing earlier
        // would end the exchange as a normal empty reply.
        self.waitUntilStopped();
        ::close(connection);
    });
    TcpExchangeOptions options;
    options.receiveTimeoutMs = 150;
    EXPECT_EQ(tcpExchange(server.address(), server.port(), "x", options).status, TcpStatus::ReceiveTimeout);
}

TEST(TcpExchange, PeerResetDuringSendIsReportedWithoutSigpipe)
{
    LoopbackTcpServer server([](int connection, LoopbackTcpServer&) {
        // Reset only once data flows: a reset that races the client's connect check under load
        // would be reported as a failed connect.
        char first[1];
        ::recv(connection, first, sizeof first, 0);
        LoopbackTcpServer::resetConnection(connection);
    });
    // Far more than the socket buffers hold, so the send is still going when the reset arrives.
    const std::string request(32u << 20, 'y');
    const TcpExchangeResult result = tcpExchange(server.address(), server.port(), request);
    // Writing to a reset socket raises SIGPIPE by default, which would end the test process, so
    // getting here at all is part of the check.
    EXPECT_EQ(result.status, TcpStatus::PeerReset) << tcpStatusName(result.status);
}

TEST(TcpExchange, ReplyOverTheCapIsRefused)
{
    LoopbackTcpServer server([](int connection, LoopbackTcpServer&) {
        LoopbackTcpServer::readUntilClosed(connection);
        LoopbackTcpServer::sendAll(connection, std::string(5000, 'z'));
        ::close(connection);
    });
    TcpExchangeOptions options;
    options.maxReplyBytes = 1000;
    TcpExchangeResult result = tcpExchange(server.address(), server.port(), "x", options);
    EXPECT_EQ(result.status, TcpStatus::ReplyTooLarge);
    // The first 1000 of the 5000 bytes are kept, so a filled reply is no sign of success; the
    // status decides.
    EXPECT_EQ(result.reply.size(), 1000u);

    options.maxReplyBytes = 5000;
    result = tcpExchange(server.address(), server.port(), "x", options);
    EXPECT_EQ(result.status, TcpStatus::Ok) << "a reply exactly at the cap is whole";
}

} // namespace
} // namespace calorix
