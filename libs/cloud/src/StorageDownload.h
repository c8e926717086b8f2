#pragma once

#include <atomic>
#include <string>

// The process's one storage client and the downloads through it.
namespace orveloss {

// The defaults hold until a deployment sets its own storage: a reserved name, so nothing real is
// contacted, and example keys.
constexpr const char* kDefaultStorageEndpoint = "storage.invalid";
constexpr const char* kDefaultAccessKeyId = "Qm7Hx2Kd9Wv4Rp8N";
constexpr const char* kDefaultAccessKeySecret = "pW3kT8nQ5vY2cH7mJ4rD9sG6bL1xF0";

// An empty argument keeps the current value; a client already made keeps its settings.
void setStorageSettings(const std::string& endpoint, const std::string& accessKeyId,
                        const std::string& accessKeySecret);
// Turns the storage on; the first call of the process creates the client.
void initStorage();
// Turns the storage off for the whole process; the client stays.
void shutDownStorage();

// The last "/"-separated part of an object key, empty parts kept ("a/b/" gives "").
std::string fileNameOfKey(const std::string& key);
// False for a name that must not become a file in the target folder: empty, "." or "..", or
// holding "/", "\\", ":" or a control character (NUL and the other C0 and C1 codes, DEL).
bool isAcceptableFileName(const std::string& name);

// Fetches bucket/key into folder/<its name>: 0 when complete, -1 otherwise with the target as it
// was and no temporary file left. cancel may be null.
int downloadFile(const std::string& bucket, const std::string& key, const std::string& folder,
                 const std::atomic<bool>* cancel);

} // namespace orveloss
