/*
 * Feeds address texts to parseServiceAddress and checks either the parsed scheme, host and port or
 * the refusal. Accepted addresses also go through hostHeaderValue, so each row covers both
 * directions.
 */
#include "calorix/objectstorage/ServiceAddress.h"

#include <gtest/gtest.h>

namespace {

using calorix::objectstorage::parseServiceAddress;
using calorix::objectstorage::Scheme;

TEST(ServiceAddressTest, AcceptedFormsGiveSchemeHostAndPort)
{
    // Rows without a scheme expect Https and 443. The explicit default ports, 443 for Https and 80
    // for Http, must vanish from the Host header, while ports 1 and 65535 mark the ends of the
    // range.
    const struct {
        const char* text;
        Scheme scheme;
        const char* host;
        uint16_t port;
        const char* hostHeader;
    } cases[] = {
        {"account.invalid:443", Scheme::Https, "account.invalid", 443, "account.invalid"},
        {"storage.invalid", Scheme::Https, "storage.invalid", 443, "storage.invalid"},
        {"10.0.0.7:8443", Scheme::Https, "10.0.0.7", 8443, "10.0.0.7:8443"},
        {"http://127.0.0.9:5000", Scheme::Http, "127.0.0.9", 5000, "127.0.0.9:5000"},
        {"http://cloud-1.example.invalid", Scheme::Http, "cloud-1.example.invalid", 80, "cloud-1.example.invalid"},
        {"HTTP://host:80", Scheme::Http, "host", 80, "host"},
        {"https://host:1", Scheme::Https, "host", 1, "host:1"},
        {"host:65535", Scheme::Https, "host", 65535, "host:65535"},
    };
    for (const auto& c : cases) {
        const auto address = parseServiceAddress(c.text);
        // Must be an ASSERT: the checks below dereference the optional.
        ASSERT_TRUE(address.has_value()) << c.text;
        EXPECT_EQ(address->scheme, c.scheme) << c.text;
        EXPECT_EQ(address->host, c.host) << c.text;
        EXPECT_EQ(address->port, c.port) << c.text;
        EXPECT_EQ(calorix::objectstorage::hostHeaderValue(*address), c.hostHeader) << c.text;
    }
}

TEST(ServiceAddressTest, AnythingThatCouldChangeTheRequestIsRefused)
{
    for (const char* text : {"",
                             "x/y?",
                             "user@host",
                             "host:",
                             "host:0",
                             "host:65536",
                             "host:80:81",
                             "host:8a",
                             "host/path",
                             "host?q=1",
                             "host#frag",
                             "ftp://host",
                             "http://",
                             "http://user:pw@host",
                             "https://host/",
                             " host",
                             "host ",
                             "-host",
                             "ho st",
                             "ho_st",
                             "256.1.1.1",
                             "1.2.3",
                             "01.2.3.4",
                             "[::1]:80",
                             "host\r\nX-Injected: 1",
                             "h\xc3\xa9st"}) {
        EXPECT_FALSE(parseServiceAddress(text).has_value()) << text;
    }
}

} // namespace
