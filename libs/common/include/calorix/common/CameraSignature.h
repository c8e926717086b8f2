#pragma once

// The signature of the camera's HTTP command interface, shared by the program and the camera
// libraries so the recipe exists once. The camera checks every byte:
//   bodyHash  = sha256Hex(signed document)
//   S         = "POST" \n path \n timestamp \n applicationId \n "OV-Algorithm-Sha256" \n bodyHash
//   signature = sha256Hex(sha256Hex(S))
// where each separator \n is two characters, a backslash and a lower-case n (not a line feed),
// and the outer hash runs over the 64 hex characters of the inner one, not its raw bytes.
// Pure functions; any thread.

#include <cstddef>
#include <string>

namespace calorix {

constexpr char kCameraSignatureAlgorithm[] = "OV-Algorithm-Sha256";

// The 64 lower-case hexadecimal digits of the SHA-256 of the bytes.
std::string sha256Hex(const void* data, size_t size);
inline std::string sha256Hex(const std::string& text)
{
    return sha256Hex(text.data(), text.size());
}

// The signature of one request. timestamp is the decimal text the request's header carries
// (seconds or milliseconds, whichever the client sends).
std::string cameraRequestSignature(const std::string& path, const std::string& timestamp,
                                   const std::string& applicationId, const std::string& bodyHashHex);

} // namespace calorix
