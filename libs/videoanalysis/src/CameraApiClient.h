#pragma once

// The video library's client of the camera's signed HTTP interface (port 23021). Every operation
// sends one POST to "/api/v1/measure/<endpoint>", blocks until the reply has been judged and
// returns the camera's result:
//   0      the reply's "retcode" is 0; the endpoint's members were read into the record
//   1      no usable reply: transfer failed or timed out (5 s), status other than 200, an empty or
//          non-JSON body, no "retcode" (or an empty one, or one without leading digits), a member
//          that does not convert; also a "retcode" of 1
//   other  the camera's non-zero "retcode"
// Records are filled only on 0. Queries send "{}"; commands send one member as the JSON library's
// indented text; the signature covers the body as sent. The client keeps only its address, so
// several threads may use one client at once. Replies are untrusted input (capped at 8 MiB).

#include "calorix/common/CameraHttpRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace calorix::videoanalysis {

constexpr uint16_t kCameraApiPort = 23021;

struct CameraDeviceInfo {
    std::string device_name;
    std::string device_type;
    std::string device_mac;
    std::string device_sn;
    std::string system_version;
    std::string soft_version;
    std::string hard_version;
};

using camerahttp::BaseMeasureHeader;
using camerahttp::IdValue;
using camerahttp::MeasureContent;
// The curve data is the bytes of the reply's "curve_data", as many as it holds.
using camerahttp::MeasureCurve;
using camerahttp::PaletteSettings;

struct BaseMeasureParam {
    BaseMeasureHeader header;
    std::vector<MeasureContent> contents;
    std::vector<MeasureCurve> curves;
};

// As the camera sends them; seconds and altitude in thousandths.
struct CameraGpsRecord {
    int32_t gps_enable = 0;
    int32_t latitude_ref = 0;
    int32_t latitude_d = 0;
    int32_t latitude_m = 0;
    int32_t latitude_s = 0;
    int32_t longitude_ref = 0;
    int32_t longitude_d = 0;
    int32_t longitude_m = 0;
    int32_t longitude_s = 0;
    int32_t altitude_ref = 0;
    int32_t altitude = 0;
};

class CameraApiClient {
public:
    CameraApiClient() = default;
    // address: the camera's dotted IPv4 text; anything else fails every request without sending.
    explicit CameraApiClient(std::string address, uint16_t port = kCameraApiPort);

    const std::string& address() const { return m_address; }

    int32_t getDeviceInfo(CameraDeviceInfo& info) const;
    int32_t getBaseMeasureParam(BaseMeasureParam& param) const;
    int32_t getPaletteId(PaletteSettings& palette) const;
    int32_t getGpsInfo(CameraGpsRecord& gps) const;
    int32_t getAtmosphericTransmittance(int32_t& value) const;
    int32_t getOpticalTransmittance(int32_t& value) const;
    int32_t setFocus(int32_t action) const;
    int32_t shutter(int32_t mode) const;
    int32_t setRtspServerEnable() const;

    // The request bytes of one call, signed with the given time (seconds since 1970).
    static std::string buildRequest(const std::string& address, uint16_t port, const std::string& endpoint,
                                    const std::string& body, int64_t timestampSeconds);
    // {"key" : value} as the JSON library's indented text (indent 2, no final line end).
    static std::string commandBody(const char* key, int32_t value);

private:
    // Sends the request and judges the reply; on 0, message holds the reply's "message".
    int32_t exchange(const char* endpoint, const std::string& body, Json::Value* message) const;

    std::string m_address;
    uint16_t m_port = kCameraApiPort;
};

// Judging a reply that arrived: httpStatus and the body. Returns the result as above and, on 0,
// the reply's "message" member. printed receives the line a refused reply prints. Any body is
// judged without an exception.
int32_t judgeCameraReply(const std::string& path, int httpStatus, const std::string& body, Json::Value& message,
                         std::string* printed = nullptr);

// The record readers of the endpoints: false when a member does not convert (the record may then
// be partly filled; callers read into a fresh record and copy it out on success).
bool readDeviceInfo(const Json::Value& message, CameraDeviceInfo& info);
bool readBaseMeasureParam(const Json::Value& message, BaseMeasureParam& param);
bool readPaletteSettings(const Json::Value& message, PaletteSettings& palette);
bool readGpsRecord(const Json::Value& message, CameraGpsRecord& gps);

} // namespace calorix::videoanalysis
