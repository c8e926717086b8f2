#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace calorix::testsupport {

// An in-process TCP server on a loopback address for tests of client code. Each accepted
// connection is handed to the handler on the server's thread, one after another; the handler owns
// the descriptor and closes it. The destructor stops accepting, wakes handlers that wait for the
// stop and joins.
class LoopbackTcpServer {
public:
    using Handler = std::function<void(int connection, LoopbackTcpServer& server)>;

    struct Options {
        std::string address = "127.0.0.1";
        uint16_t port = 0; // 0: any free port
        int backlog = 16;
        bool accepting = true; // false: listen but never accept
    };

    LoopbackTcpServer(Handler handler, const Options& options);
    explicit LoopbackTcpServer(Handler handler) : LoopbackTcpServer(std::move(handler), Options{}) {}
    ~LoopbackTcpServer();

    const std::string& address() const { return m_address; }
    uint16_t port() const { return m_port; }
    // For handlers that keep a connection open: blocks until the server is being destroyed.
    void waitUntilStopped();
    int acceptedCount() const { return m_accepted.load(); }

    // Helpers for handlers.
    static std::string readUntilClosed(int connection);
    static void sendAll(int connection, const std::string& bytes);
    // Closes with SO_LINGER 0, so the peer sees a reset.
    static void resetConnection(int connection);

private:
    void run();

    Handler m_handler;
    std::string m_address;
    uint16_t m_port = 0;
    int m_listener = -1;
    int m_wakePipe[2] = {-1, -1};
    bool m_accepting;
    std::atomic<int> m_accepted{0};
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace calorix::testsupport
