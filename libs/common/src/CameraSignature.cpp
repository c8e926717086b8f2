#include "calorix/common/CameraSignature.h"

#include <openssl/evp.h>

namespace calorix {

std::string sha256Hex(const void* data, size_t size)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_Digest(data, size, digest, &digestLength, EVP_sha256(), nullptr) != 1)
        return std::string();
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digestLength * 2);
    for (unsigned int i = 0; i < digestLength; ++i) {
        hex.push_back(digits[digest[i] >> 4]);
        hex.push_back(digits[digest[i] & 0x0f]);
    }
    return hex;
}

std::string cameraRequestSignature(const std::string& path, const std::string& timestamp,
                                   const std::string& applicationId, const std::string& bodyHashHex)
{
    // Backslash and n, two characters: the camera's separator, not a line feed.
    const std::string separator = "\\n";
    const std::string signString = "POST" + separator + path + separator + timestamp + separator + applicationId +
                                   separator + kCameraSignatureAlgorithm + separator + bodyHashHex;
    return sha256Hex(sha256Hex(signString));
}

} // namespace calorix
