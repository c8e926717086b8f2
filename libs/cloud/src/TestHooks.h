#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Seams for the library's own tests; never exported.
namespace orveloss::testhooks {

// The account calls' wait in milliseconds; 0 restores the real one.
void setAccountWaitMs(int waitMs);
// A PEM file trusted besides the system's certificates, by the account calls and by a storage
// client created afterwards; empty: the system's only.
void setExtraTrustedCertificateFile(const std::string& path);
// Called on the downloading thread after each chunk of a body is written, with the bytes written
// so far: a test holds a download there.
void setChunkWrittenHook(std::function<void(uint64_t bytesWritten)> hook);
// Drops the process's storage client and turns the storage off, as at start.
void resetStorage();
// How many storage clients the process has created since start or the last reset.
int storageClientsCreated();

} // namespace orveloss::testhooks

namespace orveloss {
// What setExtraTrustedCertificateFile set; empty in the program.
std::string extraTrustedCertificateFile();
} // namespace orveloss
