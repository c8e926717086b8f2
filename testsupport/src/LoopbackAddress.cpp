/*
 * Leases 127.0.0.x addresses so that test processes running at once do not take the same ports. A
 * lease is a locked file per address plus a check that the ports can be bound. The lock lasts as
 * long as its descriptor stays open, and moving a lease hands that descriptor on.
 */
#include "calorix/testsupport/LoopbackAddress.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <random>
#include <stdexcept>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace calorix::testsupport {

// Tries a real bind and closes it again, so the answer holds only for that moment; the lock in
// acquire keeps other leaseholders away afterwards. A failed socket call counts as not free.
bool isTcpPortFree(const std::string& address, uint16_t port)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    const int reuse = 1; // as the peers bind: TIME_WAIT leftovers do not block them
    ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(port);
    ::inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr);
    const bool free = ::bind(descriptor, reinterpret_cast<sockaddr*>(&socketAddress), sizeof socketAddress) == 0;
    ::close(descriptor);
    return free;
}

LoopbackLease::~LoopbackLease()
{
    release();
}

LoopbackLease::LoopbackLease(LoopbackLease&& other) noexcept
    : m_address(std::move(other.m_address)), m_lockDescriptor(other.m_lockDescriptor)
{
    // Without this both destructors would close the same descriptor.
    other.m_lockDescriptor = -1;
}

LoopbackLease& LoopbackLease::operator=(LoopbackLease&& other) noexcept
{
    // On self-assignment, release would drop the very lock to be kept.
    if (this != &other) {
        release();
        m_address = std::move(other.m_address);
        m_lockDescriptor = other.m_lockDescriptor;
        other.m_lockDescriptor = -1;
    }
    return *this;
}

void LoopbackLease::release()
{
    if (m_lockDescriptor >= 0) {
        ::close(m_lockDescriptor); // drops the flock
        m_lockDescriptor = -1;
    }
}

LoopbackLease LoopbackLease::acquire(const std::vector<uint16_t>& ports)
{
    // Start at a random host number so parallel test processes rarely contend.
    std::random_device seed;
    const int first = 2 + static_cast<int>(seed() % 253);
    for (int step = 0; step < 253; ++step) {
        // Visits hosts 2 to 254 once each, wrapping round: from 254 the next is 2 + 253 % 253 = 2.
        const int host = 2 + (first - 2 + step) % 253;
        const std::string address = "127.0.0." + std::to_string(host);
        const std::string lockPath = "/tmp/calorix-loopback-" + std::to_string(host) + ".lock";
        const int descriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor < 0)
            continue;
        // Moves on instead of waiting when another holder has the address. Each open has its own
        // flock, so a second lease in this process is refused too.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            ::close(descriptor);
            continue;
        }
        bool allFree = true;
        for (uint16_t port : ports)
            allFree = allFree && isTcpPortFree(address, port);
        if (!allFree) {
            ::close(descriptor);
            continue;
        }
        LoopbackLease lease;
        lease.m_address = address;
        lease.m_lockDescriptor = descriptor;
        return lease;
    }
    throw std::runtime_error("no free loopback address for the requested ports");
}

} // namespace calorix::testsupport
