#pragma once

#include "calorix/testsupport/LoopbackTcpServer.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace calorix::testsupport {

// An FTP server of scripted answers, for what a real server will not do: a greeting never sent, a
// RETR never answered, a passive reply naming another address, refusals, DOS listings, oversized
// lines. Control connections are served by one LoopbackTcpServer (each on a thread of its own, so
// a hung session does not hold up the next), data connections by a second one on the same address.
// It knows USER, PASS, TYPE, EPSV, PASV, LIST, RETR and QUIT; other commands get 502.
class ScriptedFtpServer {
public:
    struct Listing {
        std::string bytes;
        // The final reply. A negative one ("550 ...\r\n") is sent instead of the listing.
        std::string reply = "226 Transfer complete\r\n";
    };
    struct File {
        std::string bytes;
        // After "150" and the first bytesBeforeHang bytes, the transfer stands still until
        // release() (then the rest and "226" follow) or the server stops.
        bool hangs = false;
        size_t bytesBeforeHang = 0;
    };
    struct Options {
        std::string address; // a leased 127.0.0.N
        uint16_t port = 0;   // 0: any free port
        bool greets = true;  // false: accepts, never says a word
        std::string greeting = "220 Scripted FTP server\r\n";
        bool acceptsEpsv = true;
        std::string passiveAddress; // the address PASV names; empty: the server's own
        // Verb ("USER") -> raw reply sent instead of the usual one (multi-line replies, refusals).
        std::map<std::string, std::string> replies;
        std::map<std::string, Listing> listings; // LIST argument -> listing
        std::map<std::string, File> files;       // RETR argument -> file
    };

    explicit ScriptedFtpServer(Options options);
    ~ScriptedFtpServer();
    ScriptedFtpServer(const ScriptedFtpServer&) = delete;
    ScriptedFtpServer& operator=(const ScriptedFtpServer&) = delete;

    const std::string& address() const { return m_options.address; }
    uint16_t port() const;
    uint16_t dataPort() const;
    // Every command line received so far, in order.
    std::vector<std::string> commands() const;
    // Waits until a command line starting with prefix has come; false on time-out.
    bool waitForCommand(const std::string& prefix, int timeoutMs) const;
    int sessionCount() const;
    int dataConnectionCount() const;
    // Lets held transfers go on.
    void release();
    // How many transfers have sent their bytes before the hang and stood still (released or not).
    int heldTransfers() const;

private:
    void serveSession(int connection);
    bool readLine(int connection, std::string& buffer, std::string& line);
    int takeDataConnection(int timeoutMs);
    // Sends bytes over the next data connection; false when none came or the server stopped.
    bool transfer(int connection, const std::string& bytes, const File* file);

    Options m_options;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    bool m_released = false;
    int m_heldTransfers = 0;
    std::vector<std::string> m_commands;
    std::vector<int> m_dataConnections;
    std::set<int> m_sessionConnections;
    std::vector<std::thread> m_sessions;
    std::unique_ptr<LoopbackTcpServer> m_dataServer;
    std::unique_ptr<LoopbackTcpServer> m_controlServer;
};

} // namespace calorix::testsupport
