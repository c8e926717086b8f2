/*
 * Builds the complete HTTP POST text for a camera command, signature included. A CameraRequestBody
 * carries two forms of the same parameters, the body that is sent and the JSON document whose hash
 * is signed, and both must describe the same values. buildCameraRequest joins them with path,
 * timestamp and application id.
 */
#include "calorix/livestream/CameraRequests.h"

#include "calorix/common/CameraSignature.h"

namespace calorix::livestream {

CameraRequestBody queryBody()
{
    return {"{}", "{}"};
}

CameraRequestBody commandBody(const FormPairs& pairs)
{
    // Keys are our own constants and values digits with an optional sign, so neither text needs
    // escaping.
    CameraRequestBody result;
    // Both texts grow in the same loop and order. Pairs a=1 and b=-2 give the body a=1&b=-2 and
    // the document {"a":"1","b":"-2"}, with numbers quoted; no pairs give an empty body and {}.
    result.signedDocument = "{";
    for (size_t i = 0; i < pairs.size(); ++i) {
        const std::string value = std::to_string(pairs[i].second);
        if (i > 0) {
            result.body += '&';
            result.signedDocument += ',';
        }
        result.body += pairs[i].first + "=" + value;
        result.signedDocument += "\"" + pairs[i].first + "\":\"" + value + "\"";
    }
    result.signedDocument += "}";
    return result;
}

std::string cameraRequestPath(const std::string& endpoint)
{
    return "/api/v1/measure/" + endpoint;
}

std::string buildCameraRequest(const std::string& address, const std::string& endpoint, const CameraRequestBody& body,
                               int64_t timestampSeconds, const std::string& applicationId)
{
    const std::string path = cameraRequestPath(endpoint);
    const std::string timestamp = std::to_string(timestampSeconds);
    // The path and timestamp strings signed here are the very ones written below, so the two
    // cannot differ.
    const std::string signature =
        cameraRequestSignature(path, timestamp, applicationId, sha256Hex(body.signedDocument));
    std::string request;
    request.reserve(400 + body.body.size());
    request += "POST " + path + " HTTP/1.1\r\n";
    request += "Host: " + address + ":" + std::to_string(kCameraCommandPort) + "\r\n";
    // Counts the bytes of the sent body, not of the signed document.
    request += "Content-Length: " + std::to_string(body.body.size()) + "\r\n";
    request += "Content-Type: application/x-www-form-urlencoded\r\n";
    request += "OV-AppId: " + applicationId + "\r\n";
    request += "OV-Timestamp: " + timestamp + "\r\n";
    request += std::string("OV-Algorithm: ") + kCameraSignatureAlgorithm + "\r\n";
    request += "OV-Signature: " + signature + "\r\n";
    request += "\r\n";
    request += body.body;
    return request;
}

} // namespace calorix::livestream
