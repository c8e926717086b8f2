#include "calorix/objectstorage/ServiceAddress.h"

#include <cctype>

namespace calorix::objectstorage {

namespace {

bool isDottedIpv4(const std::string& host)
{
    int parts = 0;
    size_t position = 0;
    // The <= lets a trailing dot produce one more, empty part, which is refused.
    while (position <= host.size()) {
        const size_t dot = host.find('.', position);
        const std::string part = host.substr(position, dot == std::string::npos ? std::string::npos : dot - position);
        if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0'))
            return false;
        for (const char character : part) {
            if (!std::isdigit(static_cast<unsigned char>(character)))
                return false;
        }
        // At most three digits are left here, so stoi cannot throw or overflow.
        if (std::stoi(part) > 255)
            return false;
        ++parts;
        if (dot == std::string::npos)
            break;
        position = dot + 1;
    }
    return parts == 4;
}

bool isHostName(const std::string& host)
{
    if (host.empty() || host.size() > 253 || !std::isalnum(static_cast<unsigned char>(host[0])))
        return false;
    for (const char character : host) {
        if (!std::isalnum(static_cast<unsigned char>(character)) && character != '-' && character != '.')
            return false;
    }
    return true;
}

bool startsWithCaseless(const std::string& text, const char* prefix)
{
    size_t index = 0;
    for (; prefix[index] != '\0'; ++index) {
        // Only the text is folded, so the prefix must be given in lower case.
        if (index >= text.size() ||
            std::tolower(static_cast<unsigned char>(text[index])) != static_cast<unsigned char>(prefix[index]))
            return false;
    }
    return true;
}

} // namespace

std::optional<ServiceAddress> parseServiceAddress(const std::string& text)
{
    ServiceAddress address;
    std::string rest = text;
    if (startsWithCaseless(text, "http://")) {
        address.scheme = Scheme::Http;
        address.port = 80;
        rest = text.substr(7);
    } else if (startsWithCaseless(text, "https://")) {
        rest = text.substr(8);
    }

    std::string host = rest;
    // Splitting at the first colon leaves "80:81" as the port of "host:80:81", and the digit check
    // refuses it.
    const size_t colon = rest.find(':');
    if (colon != std::string::npos) {
        host = rest.substr(0, colon);
        const std::string port = rest.substr(colon + 1);
        // Five digits keep the number within int; the range check then refuses 65536.
        if (port.empty() || port.size() > 5)
            return std::nullopt;
        for (const char character : port) {
            if (!std::isdigit(static_cast<unsigned char>(character)))
                return std::nullopt;
        }
        const int value = std::stoi(port);
        if (value < 1 || value > 65535)
            return std::nullopt;
        address.port = static_cast<uint16_t>(value);
    }
    // Digits and dots only are meant as an address: "256.1.1.1" is refused, not looked up as a name.
    bool onlyDigitsAndDots = !host.empty();
    for (const char character : host)
        onlyDigitsAndDots =
            onlyDigitsAndDots && (std::isdigit(static_cast<unsigned char>(character)) || character == '.');
    if (onlyDigitsAndDots ? !isDottedIpv4(host) : !isHostName(host))
        return std::nullopt;
    address.host = host;
    return address;
}

std::string hostHeaderValue(const ServiceAddress& address)
{
    // The port is left out when it is the scheme's default: Https with 443 gives "host", Https
    // with 8443 gives "host:8443".
    const uint16_t defaultPort = address.scheme == Scheme::Https ? 443 : 80;
    return address.port == defaultPort ? address.host : address.host + ":" + std::to_string(address.port);
}

} // namespace calorix::objectstorage
