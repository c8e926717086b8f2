#pragma once

// A small blocking HTTP/1.1 client for peers that check the request head byte for byte (the
// camera's command interface): it sends exactly the bytes it is given, adds nothing, and reads
// one response with Poco's HTTP response parser and body streams. One connection per exchange,
// closed before the call returns. IPv4 dotted addresses only.
//
// Every wait is bounded: the connect, each read and each send by their own time-out, the whole
// exchange by a total time-out, and the reply (head and body) by a size cap. Sends never raise
// SIGPIPE. Any thread may call; calls share nothing.

#include <cstddef>
#include <cstdint>
#include <string>

namespace calorix {

enum class HttpExchangeStatus {
    Replied,        // a whole response arrived: status code and body are set
    InvalidAddress, // not an IPv4 dotted address; nothing was sent
    NoReply,        // refused, unreachable, reset, or closed before the response was complete
    TimedOut,       // a connect, send or read time-out, or the total time-out, ran out
    TooLarge,       // the response passed the size cap
    Malformed,      // bytes arrived that are no HTTP response
};

const char* httpExchangeStatusName(HttpExchangeStatus status);

struct HttpExchangeLimits {
    int connectTimeoutMs = 5000;
    int ioTimeoutMs = 5000; // each read and each send
    int totalTimeoutMs = 15000;
    size_t maxReplyBytes = 8u << 20;
};

// The response's headers are not handed out: the camera's clients judge the status code and body
// only.
struct HttpExchangeReply {
    HttpExchangeStatus status = HttpExchangeStatus::NoReply;
    int statusCode = 0; // the response's status code (200, 404, ...) when one was read
    std::string body;   // the response body, de-chunked
};

// Connects to ipv4Address:port, sends `request` (head and body, exactly), and reads one response.
HttpExchangeReply httpExchange(const std::string& ipv4Address, uint16_t port, const std::string& request,
                               const HttpExchangeLimits& limits = {});

// Reads one response from a connected stream socket with the same limits and closes it (the
// descriptor is taken over). For parsers fed from elsewhere than a camera, such as fuzzers.
HttpExchangeReply httpReadResponse(int connectedDescriptor, const HttpExchangeLimits& limits = {});

} // namespace calorix
