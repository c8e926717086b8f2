#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace calorix::objectstorage {

enum class Scheme { Https, Http };

// Where a web service is reached. Built from checked parts only, so no text can reach the request
// path or smuggle in user information.
struct ServiceAddress {
    Scheme scheme = Scheme::Https;
    std::string host; // a dotted IPv4 address or a host name (letters, digits, '-' and '.')
    uint16_t port = 443;
};

// Reads "host", "host:port", "http://host[:port]" or "https://host[:port]" (scheme letters in any
// case). Without a scheme the service is reached over https; plain http only when the text says so.
// The default port is the scheme's. Anything else (a path, a query, user information, spaces, a port
// outside 1-65535, another scheme) gives nothing.
std::optional<ServiceAddress> parseServiceAddress(const std::string& text);

// "host" when the port is the scheme's default, else "host:port": the Host header's value.
std::string hostHeaderValue(const ServiceAddress& address);

} // namespace calorix::objectstorage
