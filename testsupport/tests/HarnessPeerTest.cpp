/*
 * Checks the loopback leases and the peer process: a lease yields an address, a script is started
 * on it, and the port must be free again once the peer has ended. The tests share one port number,
 * so it is the address that keeps peers apart.
 */
#include "calorix/common/TcpConnection.h"
#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/PeerProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace calorix::testsupport {
namespace {

constexpr uint16_t kEchoPort = 47123; // fixed, like a camera's ports

TEST(Harness, LeasesDistinctLoopbackAddresses)
{
    LoopbackLease first = LoopbackLease::acquire({kEchoPort});
    // The first lease is still held here, so the same port must lead to another address.
    LoopbackLease second = LoopbackLease::acquire({kEchoPort});
    EXPECT_NE(first.address(), second.address());
    EXPECT_NE(first.address(), "127.0.0.1");
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(first.address().rfind("127.0.0.", 0), 0u);
}

TEST(Harness, PeerProcessServesOnItsLeasedAddressAndStops)
{
    LoopbackLease lease = LoopbackLease::acquire({kEchoPort});
    PeerProcess peer({"echo_peer.py", {"--address", lease.address(), "--port", std::to_string(kEchoPort)}, 30});
    // The exchange has to wait for this, or it could connect before the peer listens.
    ASSERT_TRUE(peer.waitReady());

    const TcpExchangeResult result = tcpExchange(lease.address(), kEchoPort, "hello");
    ASSERT_EQ(result.status, TcpStatus::Ok) << tcpStatusName(result.status);
    EXPECT_EQ(std::string(result.reply.begin(), result.reply.end()), "echo:hello");

    peer.stop();
    EXPECT_FALSE(peer.isRunning());
    EXPECT_TRUE(isTcpPortFree(lease.address(), kEchoPort));
}

TEST(Harness, PeerEndsItselfAfterItsLifetime)
{
    LoopbackLease lease = LoopbackLease::acquire({kEchoPort});
    // The last argument is the lifetime, 1 here against 30 above, so the peer ends before stop()
    // is called.
    PeerProcess peer({"echo_peer.py", {"--address", lease.address(), "--port", std::to_string(kEchoPort)}, 1});
    ASSERT_TRUE(peer.waitReady());
    std::string line;
    // The peer's output ends when it exits by itself.
    while (peer.readLine(line, 10000)) {
    }
    peer.stop();
    EXPECT_TRUE(isTcpPortFree(lease.address(), kEchoPort));
}

} // namespace
} // namespace calorix::testsupport
