#pragma once

#include <string>

namespace calorix::testsupport {

// Writes a fresh self-signed TLS server certificate and its private key (PEM, EC P-256) for the
// given name: an IPv4 address ("127.0.0.5") goes into the certificate as an IP address, anything
// else as a DNS name, and both as the common name. Valid from an hour ago for a day. Made at test
// time, so no key is ever committed. Throws std::runtime_error when OpenSSL fails.
void writeThrowawayCertificate(const std::string& name, const std::string& certificatePath,
                               const std::string& privateKeyPath);

} // namespace calorix::testsupport
