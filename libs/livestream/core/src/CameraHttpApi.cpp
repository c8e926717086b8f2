/*
 * Sends requests to a camera over HTTP and turns the replies into values and integer result codes.
 * The getters go through query(), which hands the reply body to a parser, and the setters go
 * through command(), which has the reply judged as a success or failure. Both rely on post(),
 * which builds the request and lets one exchange run at a time across all client objects. A result
 * of 1 means success. The measure parameters and the RTSP services are cached in the object under
 * a separate mutex and read back as copies, while the other getters write to the caller's
 * variables.
 */
#include "calorix/livestream/CameraHttpApi.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/common/TcpConnection.h"
#include "calorix/livestream/CameraReplies.h"
#include "calorix/livestream/CameraRequests.h"

#include <ctime>

namespace calorix::livestream {

namespace {

// The cameras serve one request at a time, whichever client object sends it.
std::mutex& requestMutex()
{
    // One mutex serves the whole process, so requests to different cameras also wait for one
    // another. Being a local static, it is initialised on first use, even when several threads
    // arrive together.
    static std::mutex mutex;
    return mutex;
}

} // namespace

std::vector<int16_t> MeasureCurve::values() const
{
    // A negative length counts as 0 and a long one is cut to the size of the data array, so the
    // loop cannot read past it. An odd last byte is dropped: a length of 5 gives two values.
    const size_t bytes = curve_length <= 0 ? 0 : std::min<size_t>(static_cast<size_t>(curve_length), kDataBytes);
    std::vector<int16_t> result(bytes / 2);
    // The low byte comes first: 0x34, 0x12 becomes 0x1234, and 0xFF, 0xFF becomes -1.
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<int16_t>(static_cast<uint16_t>(curve_data[2 * i] | (curve_data[2 * i + 1] << 8)));
    return result;
}

// The system clock and the catalogue's application id are defaults that setClock() and
// setApplicationId() can replace.
CameraHttpApi::CameraHttpApi(std::string address)
    : m_address(std::move(address)), m_secondsSinceEpoch([] { return static_cast<int64_t>(std::time(nullptr)); }),
      m_applicationId(catalogue::cameraApplicationId())
{
}

void CameraHttpApi::setClock(std::function<int64_t()> secondsSinceEpoch)
{
    // No lock guards this assignment, while post() calls the function on the requesting thread.
    // Set the clock before requests start; the same holds for the application id and the limits.
    m_secondsSinceEpoch = std::move(secondsSinceEpoch);
}

void CameraHttpApi::setApplicationId(std::string applicationId)
{
    m_applicationId = std::move(applicationId);
}

void CameraHttpApi::setLimits(const HttpExchangeLimits& limits)
{
    m_limits = limits;
}

// The copy is made under the lock, so a later refresh does not alter what the caller holds.
BaseMeasureHeader CameraHttpApi::baseMeasureHeader() const
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return m_header;
}

std::vector<MeasureContent> CameraHttpApi::measureContents() const
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return m_contents;
}

std::vector<MeasureCurve> CameraHttpApi::measureCurves() const
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return m_curves;
}

std::vector<RtspService> CameraHttpApi::rtspServices() const
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return m_rtspServices;
}

// The result is 1 with a body when the camera replied and 0 when the reply exceeded the limits. In
// other cases Reply keeps its initial result, which query() and command() pass on to the caller.
CameraHttpApi::Reply CameraHttpApi::post(const char* endpoint, const std::string& body,
                                         const std::string& signedDocument) const
{
    Reply reply;
    // The address goes into the Host line: anything but a dotted IPv4 address is refused before
    // a byte is sent (httpExchange checks it again before connecting).
    if (!isIpv4DottedAddress(m_address))
        return reply;
    // Taken before the request is built, so the clock is read when the request's turn comes and
    // not before the wait. It is held until the exchange ends, so a slow camera delays other
    // requests.
    std::lock_guard<std::mutex> lock(requestMutex());
    const std::string request =
        buildCameraRequest(m_address, endpoint, {body, signedDocument}, m_secondsSinceEpoch(), m_applicationId);
    HttpExchangeReply exchanged = httpExchange(m_address, kCameraCommandPort, request, m_limits);
    if (exchanged.status == HttpExchangeStatus::Replied) {
        reply.result = 1;
        reply.body = std::move(exchanged.body);
    } else if (exchanged.status == HttpExchangeStatus::TooLarge) {
        reply.result = 0;
    }
    return reply;
}

// The handler runs only after a successful exchange, and its own result then replaces the 1. It is
// called before query() returns and with the request mutex already released, so the getters'
// lambdas can capture their locals by reference.
template <typename Handler> int CameraHttpApi::query(const char* endpoint, Handler&& handler) const
{
    const CameraRequestBody body = queryBody();
    const Reply reply = post(endpoint, body.body, body.signedDocument);
    const int result = reply.result == 1 ? handler(reply.body) : reply.result;
    if (result != 1)
        debugPrintf("camera request %s: %d", endpoint, result);
    return result;
}

// Sends the pairs as a command. A camera that answers is not enough for a 1: judgeCommand()
// decides from the reply body.
int CameraHttpApi::command(const char* endpoint, const FormPairs& pairs) const
{
    const CameraRequestBody body = commandBody(pairs);
    const Reply reply = post(endpoint, body.body, body.signedDocument);
    const int result = reply.result == 1 ? replies::judgeCommand(reply.body) : reply.result;
    if (result != 1)
        debugPrintf("camera request %s: %d", endpoint, result);
    return result;
}

int CameraHttpApi::getDeviceInfo(std::string& deviceName)
{
    // Cleared first, so a failed exchange leaves an empty name and not the one from an earlier
    // call.
    deviceName.clear();
    return query("getDeviceInfo", [&](const std::string& body) { return replies::parseDeviceInfo(body, deviceName); });
}

int CameraHttpApi::getBaseMeasureParam()
{
    replies::BaseMeasureReply parsed;
    const int result = query("getBaseMeasureParam",
                             [&](const std::string& body) { return replies::parseBaseMeasureParam(body, parsed); });
    // Replaced whole, with empty values when the request failed.
    setBaseMeasure(std::move(parsed.header), std::move(parsed.contents), std::move(parsed.curves));
    return result;
}

// The three parts change under one lock, so no getter sees a half-replaced part. The getters lock
// separately, however, so two calls in a row may straddle a refresh.
void CameraHttpApi::setBaseMeasure(BaseMeasureHeader header, std::vector<MeasureContent> contents,
                                   std::vector<MeasureCurve> curves)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_header = std::move(header);
    m_contents = std::move(contents);
    m_curves = std::move(curves);
}

int CameraHttpApi::getRtspConfigInfo()
{
    // The reply is parsed into a local list, so the cache mutex is not held during network traffic
    // and readers are not blocked by it. A failed exchange empties the cached list.
    std::vector<RtspService> services;
    const int result = query("getRtspConfigInfo",
                             [&](const std::string& body) { return replies::parseRtspConfigInfo(body, services); });
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_rtspServices = std::move(services);
    return result;
}

int CameraHttpApi::getGpsInfo(CameraGpsInfo& gps)
{
    // Reset to defaults first, so values from an earlier call do not survive a failed exchange.
    gps = CameraGpsInfo();
    return query("getGpsInfo", [&](const std::string& body) { return replies::parseGpsInfo(body, gps); });
}

int CameraHttpApi::getPaletteId(PaletteSettings& palette)
{
    palette = PaletteSettings();
    return query("getPaletteId", [&](const std::string& body) { return replies::parsePaletteId(body, palette); });
}

int CameraHttpApi::getAtmosphericTransmittance(int32_t& transmittance)
{
    // The preset -1 is what the caller finds after a failed exchange. The getters for distance,
    // emission, humidity and reflected temperature preset 0 instead, so there the return value is
    // what tells a failure from a reading.
    transmittance = -1;
    return query("getAtmosphericTransmittance", [&](const std::string& body) {
        return replies::parseIntegers(body, {{"atmosphericTransmittance", &transmittance}});
    });
}

int CameraHttpApi::getOpticalTransmittance(int32_t& transmittance)
{
    transmittance = -1;
    return query("getOpticalTransmittance", [&](const std::string& body) {
        return replies::parseIntegers(body, {{"opticalTransmittance", &transmittance}});
    });
}

int CameraHttpApi::getDistance(int32_t& distance)
{
    distance = 0;
    return query("getDistance", [&](const std::string& body) {
        return replies::parseIntegers(body, {{"distance", &distance}});
    });
}

int CameraHttpApi::getEmission(int32_t& emission, int32_t& index)
{
    emission = 0;
    index = 0;
    return query("getEmission", [&](const std::string& body) {
        // Both values come from a single reply, so they belong together.
        return replies::parseIntegers(body, {{"emission", &emission}, {"index", &index}});
    });
}

int CameraHttpApi::getHumidity(int32_t& humidity)
{
    humidity = 0;
    return query("getHumidity", [&](const std::string& body) {
        return replies::parseIntegers(body, {{"humidity", &humidity}});
    });
}

int CameraHttpApi::getReflectTemperature(int32_t& reflectTemperature)
{
    reflectTemperature = 0;
    return query("getReflectTemperature", [&](const std::string& body) {
        return replies::parseIntegers(body, {{"reflect_temp", &reflectTemperature}});
    });
}

// Like the other setters, this passes the number on as given, with no range check here, and leaves
// cached values untouched.
int CameraHttpApi::setAtmosphericTransmittance(int32_t transmittance)
{
    return command("setAtmosphericTransmittance", {{"atmosphericTransmittance", transmittance}});
}

int CameraHttpApi::setDistance(int32_t distance)
{
    return command("setDistance", {{"distance", distance}});
}

int CameraHttpApi::setEmission(int32_t emission, int32_t index)
{
    // Emission and index travel in one command, so no other request can come between them.
    return command("setEmission", {{"emission", emission}, {"index", index}});
}

int CameraHttpApi::setFocus(int32_t focusAction)
{
    return command("setFocus", {{"focus_action", focusAction}});
}

int CameraHttpApi::setHumidity(int32_t humidity)
{
    return command("setHumidity", {{"humidity", humidity}});
}

int CameraHttpApi::setOpticalTransmittance(int32_t transmittance)
{
    return command("setOpticalTransmittance", {{"opticalTransmittance", transmittance}});
}

int CameraHttpApi::setPaletteId(int32_t paletteId)
{
    return command("setPaletteId", {{"palette_id", paletteId}});
}

int CameraHttpApi::setReflectTemperature(int32_t reflectTemperature)
{
    return command("setReflectTemperature", {{"reflect_temp", reflectTemperature}});
}

int CameraHttpApi::setRtspServerEnable(int32_t enable)
{
    return command("setRtspServerEnable", {{"enable_server", enable}});
}

int CameraHttpApi::shutter(int32_t shutterMode)
{
    return command("shutter", {{"shutter_mode", shutterMode}});
}

} // namespace calorix::livestream
