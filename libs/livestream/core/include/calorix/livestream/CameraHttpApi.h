#pragma once

#include "calorix/common/HttpExchange.h"
#include "calorix/livestream/CameraHttpRecords.h"
#include "calorix/livestream/CameraRecords.h"
#include "calorix/livestream/CameraRequests.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace calorix::livestream {

// The camera library's client of the newer cameras' signed HTTP interface (see CameraRequests.h
// and CameraReplies.h). One object serves one camera address; every operation sends one request
// on its own connection, waits for the answer on the calling thread and returns:
//    1  a reply arrived, its body is JSON and its "retmsg" is "success"; its values were taken
//    0  a reply arrived but is refused (no JSON, another "retmsg", members of the wrong type,
//       more than 8 MiB)
//   -1  no reply: the address is no dotted IPv4 address, the connection failed, was closed before
//       the response was complete, or the camera did not answer in time (connect 5 s, each read
//       5 s, 15 s in all)
//   -2  getDeviceInfo only: the reply body was empty (a camera of the older protocol)
// Query outputs receive the reply's values on 1 and their defaults otherwise. The object keeps the
// latest base-measure and RTSP results; each such query replaces them, with empty values when it
// fails.
//
// Threads: any thread may call any operation. Each request keeps its reply to itself; requests of
// all objects of the process run one at a time (a process-wide lock), as the cameras expect.
// Camera data is untrusted: the RTSP uri, ip and port it reports are kept but never used.
// Only the endpoint and a failed result go to the debug output; bodies never do.
class CameraHttpApi {
public:
    explicit CameraHttpApi(std::string address);

    BaseMeasureHeader baseMeasureHeader() const;
    std::vector<MeasureContent> measureContents() const;
    std::vector<MeasureCurve> measureCurves() const;
    std::vector<RtspService> rtspServices() const;

    // Queries (defaults on failure in brackets).
    int getDeviceInfo(std::string& deviceName);              // ""
    int getBaseMeasureParam();                               // the object's caches emptied
    int getRtspConfigInfo();                                 // the object's services emptied
    int getGpsInfo(CameraGpsInfo& gps);                      // all zero
    int getPaletteId(PaletteSettings& palette);              // all zero
    int getAtmosphericTransmittance(int32_t& transmittance); // -1
    int getOpticalTransmittance(int32_t& transmittance);     // -1
    int getDistance(int32_t& distance);                      // 0
    int getEmission(int32_t& emission, int32_t& index);      // 0, 0
    int getHumidity(int32_t& humidity);                      // 0
    int getReflectTemperature(int32_t& reflectTemperature);  // 0

    // Commands: the values are sent unchanged.
    int setAtmosphericTransmittance(int32_t transmittance);
    int setDistance(int32_t distance);
    int setEmission(int32_t emission, int32_t index);
    int setFocus(int32_t focusAction);
    int setHumidity(int32_t humidity);
    int setOpticalTransmittance(int32_t transmittance);
    int setPaletteId(int32_t paletteId);
    int setReflectTemperature(int32_t reflectTemperature);
    int setRtspServerEnable(int32_t enable);
    int shutter(int32_t shutterMode);

    // Test seams: the seconds clock of the timestamp, the application id (default: the
    // catalogue's) and the time-outs and size cap.
    void setClock(std::function<int64_t()> secondsSinceEpoch);
    void setApplicationId(std::string applicationId);
    void setLimits(const HttpExchangeLimits& limits);
    // Takes a calibration as a successful getBaseMeasureParam would (benchmarks and fuzzing,
    // without a camera).
    void setBaseMeasure(BaseMeasureHeader header, std::vector<MeasureContent> contents,
                        std::vector<MeasureCurve> curves);

private:
    struct Reply {
        int result = -1;
        std::string body;
    };
    // Sends one request and judges nothing: result -1 without a body, 0 for a body over the cap,
    // otherwise 1 with the body for the caller's handler.
    Reply post(const char* endpoint, const std::string& body, const std::string& signedDocument) const;
    template <typename Handler> int query(const char* endpoint, Handler&& handler) const;
    int command(const char* endpoint, const FormPairs& pairs) const;

    const std::string m_address;
    std::function<int64_t()> m_secondsSinceEpoch;
    std::string m_applicationId;
    HttpExchangeLimits m_limits;

    mutable std::mutex m_cacheMutex;
    BaseMeasureHeader m_header;
    std::vector<MeasureCurve> m_curves;
    std::vector<MeasureContent> m_contents;
    std::vector<RtspService> m_rtspServices;
};

} // namespace calorix::livestream
