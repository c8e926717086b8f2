#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace calorix {

enum class TcpStatus {
    Ok,
    InvalidAddress,  // not an IPv4 dotted address, or port 0
    ConnectRefused,
    ConnectTimeout,
    ConnectFailed,   // any other connect error (unreachable, no socket)
    NotConnected,
    SendTimeout,
    PeerReset,       // the peer reset or closed the connection while we were sending or reading
    ReceiveTimeout,
    ReplyTooLarge,   // the peer sent more than the cap
    Closed,          // orderly close by the peer with nothing (more) to read
};

const char* tcpStatusName(TcpStatus status);

// One TCP client connection to an IPv4 dotted address with time-outs on every step. Sends use
// MSG_NOSIGNAL, so a peer that resets the connection never raises SIGPIPE. Move-only; the
// destructor closes. One thread at a time.
class TcpConnection {
public:
    TcpConnection() = default;
    ~TcpConnection();
    TcpConnection(TcpConnection&& other) noexcept;
    TcpConnection& operator=(TcpConnection&& other) noexcept;
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    TcpStatus connect(const std::string& ipv4Address, uint16_t port, int timeoutMs);
    bool isConnected() const { return m_descriptor >= 0; }

    // Sends every byte or fails; timeoutMs bounds the whole send.
    TcpStatus sendAll(const void* data, size_t size, int timeoutMs);
    TcpStatus sendAll(const std::string& text, int timeoutMs) { return sendAll(text.data(), text.size(), timeoutMs); }
    // Tells the peer we will send no more (half-close); reading goes on.
    TcpStatus shutdownWrite();

    // Appends what arrives within timeoutMs, without letting `buffer` grow past maxTotalBytes.
    // Ok when bytes came, Closed when the peer closed with nothing more, ReplyTooLarge when the
    // buffer is full and the peer still has bytes to give.
    TcpStatus receiveSome(std::vector<uint8_t>& buffer, size_t maxTotalBytes, int timeoutMs);
    // Reads until the peer closes; timeoutMs bounds the whole read. Ok at an orderly close.
    TcpStatus receiveUntilClosed(std::vector<uint8_t>& reply, size_t maxBytes, int timeoutMs);

    void close();
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};

struct TcpExchangeOptions {
    int connectTimeoutMs = 3000;
    int sendTimeoutMs = 3000;
    int receiveTimeoutMs = 3000;
    size_t maxReplyBytes = 1 << 20;
    bool halfCloseAfterSend = true;
};

struct TcpExchangeResult {
    TcpStatus status = TcpStatus::NotConnected;
    std::vector<uint8_t> reply;
};

// Connects, sends the request, optionally half-closes, and reads the reply until the peer closes.
TcpExchangeResult tcpExchange(const std::string& ipv4Address, uint16_t port, const std::string& request,
                              const TcpExchangeOptions& options = {});

// Parses an IPv4 dotted address ("a.b.c.d"); false for anything else, host names included.
bool isIpv4DottedAddress(const std::string& text);

} // namespace calorix
