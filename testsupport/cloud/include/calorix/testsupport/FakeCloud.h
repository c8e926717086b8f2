#pragma once

#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/PeerProcess.h"
#include "calorix/testsupport/TempDir.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace calorix::testsupport {

// One role of the fake cloud (testsupport/peers/cloud) on a leased loopback address and a free
// port, plain or TLS. For TLS a throwaway certificate is made for the address (or for
// certificateName, to test host-name checks); certificateFile() is what a client must trust.
class FakeCloud {
public:
    enum class Role { Account, Storage };
    enum class Transport { Plain, Tls };
    struct Options {
        Role role = Role::Account;
        Transport transport = Transport::Plain;
        std::string keyId;           // storage: the key id requests must carry
        std::string keySecret;       // storage: the secret they are signed with
        std::string certificateName; // TLS: the name the certificate is made for (default: the address)
        int lifetimeSeconds = 120;
    };

    explicit FakeCloud(const Options& options);
    ~FakeCloud();
    FakeCloud(const FakeCloud&) = delete;
    FakeCloud& operator=(const FakeCloud&) = delete;

    const std::string& address() const { return m_lease.address(); }
    uint16_t port() const { return m_port; }
    // How a client names this peer: "http://127.0.0.N:port" when plain, "127.0.0.N:port" (https, the
    // default scheme) with TLS.
    std::string serviceText() const;
    const std::string& certificateFile() const { return m_certificateFile; }

    // Replaces the scenario (see the peer's README.md), atomically: the next request sees it whole.
    void setScenario(const std::string& json) const;
    // The requests recorded so far, one JSON text each, in arrival order.
    std::vector<std::string> records() const;
    void clearRecords() const;

private:
    Options m_options;
    TempDir m_folder;
    LoopbackLease m_lease;
    std::string m_certificateFile;
    std::string m_scenarioFile;
    std::string m_recordsFile;
    std::unique_ptr<PeerProcess> m_peer;
    uint16_t m_port = 0;
};

// `count` bytes of a generated storage object starting at `offset`: byte i is
// P[i % 65521] with P[j] = ((j * 131) ^ (j >> 7)) & 0xFF.
std::string cloudObjectBytes(uint64_t offset, size_t count);

} // namespace calorix::testsupport
