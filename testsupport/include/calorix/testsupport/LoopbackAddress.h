#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::testsupport {

// A loopback address 127.0.0.N held for one test, for fake peers whose ports are fixed (a fake
// camera listens on the camera's own ports). The lease is a lock file under /tmp shared by every
// test process, so parallel tests never get the same address; at acquisition every requested port
// is checked to be free on it. 127.0.0.1 is never handed out.
class LoopbackLease {
public:
    LoopbackLease() = default;
    ~LoopbackLease();
    LoopbackLease(LoopbackLease&& other) noexcept;
    LoopbackLease& operator=(LoopbackLease&& other) noexcept;
    LoopbackLease(const LoopbackLease&) = delete;
    LoopbackLease& operator=(const LoopbackLease&) = delete;

    // Leases an address on which all `ports` are free; throws when none of 127.0.0.2-254 is.
    static LoopbackLease acquire(const std::vector<uint16_t>& ports);

    const std::string& address() const { return m_address; }
    bool isValid() const { return m_lockDescriptor >= 0; }

private:
    void release();

    std::string m_address;
    int m_lockDescriptor = -1;
};

// True when a TCP listener could bind address:port right now.
bool isTcpPortFree(const std::string& address, uint16_t port);

} // namespace calorix::testsupport
