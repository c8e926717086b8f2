#pragma once

#include <string>
#include <vector>

namespace calorix::testsupport {

// A fake peer (camera, cloud service, FTP server) run as a child process of the test with Debian's
// /usr/bin/python3, whatever python comes first on PATH. The script gets "--lifetime <seconds>"
// and ends itself after that; the child is also killed when the test process dies, and the
// destructor stops it. A peer says it is listening by printing one line starting with "READY".
class PeerProcess {
public:
    struct Options {
        std::string script; // a file name under testsupport/peers, or an absolute path
        std::vector<std::string> arguments;
        int lifetimeSeconds = 120;
        // The wait ends at the peer's READY line; the deadline only bounds a peer that never comes
        // up. A Python peer starting its GStreamer pipeline under a full build's load took over 20 s.
        int readyTimeoutMs = 90000;
    };

    explicit PeerProcess(const Options& options);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // Waits for the READY line; false when the peer exits or stays silent until the time-out.
    bool waitReady();
    // The READY line without its "READY" word (peers may report their ports there).
    const std::string& readyInfo() const { return m_readyInfo; }
    // The next line the peer prints; false on time-out or end of output.
    bool readLine(std::string& line, int timeoutMs);
    bool isRunning();
    // SIGTERM, then SIGKILL if it does not end within a second; returns the exit status.
    int stop();
    int pid() const { return m_pid; }

    static std::string peersDirectory();
    static std::string pythonPath();

private:
    int m_pid = -1;
    int m_stdout = -1;
    int m_readyTimeoutMs;
    std::string m_pending;
    std::string m_readyInfo;
    int m_exitStatus = -1;
};

} // namespace calorix::testsupport
