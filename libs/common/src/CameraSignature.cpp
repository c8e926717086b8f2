#include "calorix/common/CameraSignature.h"

#include <Poco/SHA2Engine.h>

namespace calorix {

std::string sha256Hex(const void* data, size_t size)
{
    // Poco's digest: Poco Foundation is loaded anyway, OpenSSL would be one more library at start.
    Poco::SHA2Engine engine(Poco::SHA2Engine::SHA_256);
    engine.update(data, size);
    return Poco::DigestEngine::digestToHex(engine.digest());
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
