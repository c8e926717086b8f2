#pragma once

// The bytes of one request to the camera's HTTP interface on port 23021. The camera checks the
// head byte for byte, so it is built here whole and sent as is:
//   POST /api/v1/measure/<endpoint> HTTP/1.1
//   Host: <address>:23021
//   Content-Length: <body bytes>
//   Content-Type: application/x-www-form-urlencoded
//   OV-AppId: <application id>
//   OV-Timestamp: <seconds since 1970 UTC>
//   OV-Algorithm: OV-Algorithm-Sha256
//   OV-Signature: <signature>
// each line ended by CR LF, a blank line, then the body without a line end. Queries send and sign
// "{}"; commands send a form ("emission=95&index=1") and sign the same pairs as a JSON object of
// strings ({"emission":"95","index":"1"}). Pure functions; any thread.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace calorix::livestream {

constexpr uint16_t kCameraCommandPort = 23021;

// One key with its integer value, in sending order.
using FormPairs = std::vector<std::pair<std::string, int64_t>>;

struct CameraRequestBody {
    std::string body;           // what is sent
    std::string signedDocument; // what the signature covers
};

CameraRequestBody queryBody();
CameraRequestBody commandBody(const FormPairs& pairs);

// "/api/v1/measure/" + endpoint
std::string cameraRequestPath(const std::string& endpoint);

// The whole request. address is the camera's dotted IPv4 text (checked by the caller).
std::string buildCameraRequest(const std::string& address, const std::string& endpoint, const CameraRequestBody& body,
                               int64_t timestampSeconds, const std::string& applicationId);

} // namespace calorix::livestream
