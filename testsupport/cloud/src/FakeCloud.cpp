/*
 * Starts a fake cloud peer as a separate process and talks to it through files in a temporary
 * folder. The constructor leases an address, makes a certificate when TLS is asked for, starts the
 * peer and learns its port. After that setScenario() replaces the file the peer is told to answer
 * from, and records() reads back the file it appends requests to. cloudObjectBytes() stands apart
 * and computes expected object content.
 */
#include "calorix/testsupport/FakeCloud.h"

#include "calorix/testsupport/ThrowawayCertificate.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace calorix::testsupport {

namespace {
// A prime just under 64 KiB, so the pattern does not line up with power-of-two blocks: bytes 65536
// apart come from pattern positions 15 apart.
constexpr uint64_t kPatternLength = 65521;
} // namespace

// The file paths come from m_folder, which must therefore stay declared before them in the class.
// The scenario file is not created here; setScenario() writes it.
FakeCloud::FakeCloud(const Options& options)
    : m_options(options), m_lease(LoopbackLease::acquire({})), m_scenarioFile(m_folder.filePath("scenario.json")),
      m_recordsFile(m_folder.filePath("records.jsonl"))
{
    std::vector<std::string> arguments = {"--role",     options.role == Role::Account ? "account" : "storage",
                                          "--address",  m_lease.address(),
                                          "--scenario", m_scenarioFile,
                                          "--records",  m_recordsFile};
    if (options.role == Role::Storage) {
        arguments.insert(arguments.end(), {"--key-id", options.keyId, "--key-secret", options.keySecret});
    }
    if (options.transport == Transport::Tls) {
        m_certificateFile = m_folder.filePath("certificate.pem");
        const std::string keyFile = m_folder.filePath("key.pem");
        // A certificateName other than the address lets a test see a client refuse the host name.
        // The files must exist before the peer is started with their paths.
        writeThrowawayCertificate(options.certificateName.empty() ? m_lease.address() : options.certificateName,
                                  m_certificateFile, keyFile);
        arguments.insert(arguments.end(), {"--tls-certificate", m_certificateFile, "--tls-key", keyFile});
    }
    m_peer = std::make_unique<PeerProcess>(PeerProcess::Options{"fake_cloud.py", arguments, options.lifetimeSeconds});
    if (!m_peer->waitReady())
        throw std::runtime_error("the fake cloud did not start");
    // The peer reports its port as decimal text once it is ready; text without a number makes
    // std::stoi throw.
    m_port = static_cast<uint16_t>(std::stoi(m_peer->readyInfo()));
}

// Members go in reverse order of declaration, so the peer process object is destroyed before the
// address lease and the folder it uses.
FakeCloud::~FakeCloud() = default;

std::string FakeCloud::serviceText() const
{
    const std::string hostAndPort = address() + ":" + std::to_string(m_port);
    return m_options.transport == Transport::Plain ? "http://" + hostAndPort : hostAndPort;
}

void FakeCloud::setScenario(const std::string& json) const
{
    // Written beside the real file so that the rename stays within one file system, where it
    // replaces the old scenario in one step. If writing fails, the old scenario remains.
    const std::string temporary = m_scenarioFile + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json;
        if (!out.flush())
            throw std::runtime_error("cannot write the fake cloud's scenario");
    }
    if (std::rename(temporary.c_str(), m_scenarioFile.c_str()) != 0)
        throw std::runtime_error("cannot replace the fake cloud's scenario");
}

std::vector<std::string> FakeCloud::records() const
{
    std::vector<std::string> lines;
    // A file that does not exist yet simply gives no records.
    std::ifstream in(m_recordsFile);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

void FakeCloud::clearRecords() const
{
    // The peer appends; truncating in place keeps its file handle valid.
    std::ofstream(m_recordsFile, std::ios::trunc);
}

// Each byte depends only on its position, so any range can be computed by itself; offset 65520
// with count 2 gives P[65520], then P[0]. The shifted term keeps the low byte from repeating every
// 256 positions: P[0] is 0, but P[256] is 2.
std::string cloudObjectBytes(uint64_t offset, size_t count)
{
    std::string bytes(count, '\0');
    for (size_t index = 0; index < count; ++index) {
        const uint64_t j = (offset + index) % kPatternLength;
        bytes[index] = static_cast<char>(((j * 131) ^ (j >> 7)) & 0xFF);
    }
    return bytes;
}

} // namespace calorix::testsupport
