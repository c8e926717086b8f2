/*
 * Sends requests to a camera over HTTP and turns its JSON replies into plain records. Queries and
 * commands share one path: a JSON body is wrapped in a signed POST, sent in a single exchange, and
 * the reply is judged by its retcode. Queries then pass the reply's message member to a reader
 * that fills a fresh record, while commands stop at the result. 0 means success, 1 stands for
 * transport, format and conversion failures, and other values are the camera's own retcode. The
 * client reads only its address and port, so its calls need no particular order.
 */
#include "CameraApiClient.h"

#include "calorix/common/CameraSignature.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/HttpExchange.h"
#include "calorix/common/ModelCatalogue.h"

#include <json/json.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

namespace calorix::videoanalysis {

namespace cameraapi {

constexpr char kPathPrefix[] = "/api/v1/measure/";
constexpr char kQueryBody[] = "{}";

// Strings come back without quotes, and other kinds as compact JSON text. A retcode sent as 0 or
// as "0" therefore gives the same text, which lets judgeCameraReply parse both in one way.
std::string memberText(const Json::Value& value)
{
    if (value.isString())
        return value.asString();
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

// A member into an int32: numbers (fractions cut toward zero), booleans and texts of decimal
// digits; a missing member leaves out alone. False for anything else or a value outside int32.
bool readInt(const Json::Value& object, const char* key, int32_t& out)
{
    // A parent that is no object counts as a missing member, so an absent measure_range or header
    // leaves its fields at their defaults instead of failing the record.
    if (!object.isObject() || !object.isMember(key))
        return true;
    const Json::Value& value = object[key];
    if (value.isBool()) {
        out = value.asBool() ? 1 : 0;
        return true;
    }
    // JsonCpp also counts a real number without a fraction as an integer here, so 25.0 takes this
    // branch and 25.7 the next. 3000000000 fits int64 but not int32 and is refused rather than
    // wrapped.
    if (value.isInt64() || value.isUInt64()) {
        if (!value.isInt())
            return false;
        out = value.asInt();
        return true;
    }
    if (value.isDouble()) {
        // Cutting comes before the range check, so 2147483647.5 is accepted as 2147483647. The
        // negated comparison also refuses NaN, and the check must precede the cast, which is
        // undefined for values outside int32.
        const double number = std::trunc(value.asDouble());
        if (!(number >= double(std::numeric_limits<int32_t>::min()) &&
              number <= double(std::numeric_limits<int32_t>::max())))
            return false;
        out = int32_t(number);
        return true;
    }
    if (value.isString()) {
        const std::string text = value.asString();
        // Skips one leading minus. Empty text and a lone "-" have no digits left and are refused,
        // and the limit of ten digits, leading zeros included, keeps the sum below far inside
        // int64.
        size_t position = !text.empty() && text[0] == '-' ? 1 : 0;
        if (position == text.size() || text.size() - position > 10)
            return false;
        int64_t number = 0;
        for (; position < text.size(); ++position) {
            if (text[position] < '0' || text[position] > '9')
                return false;
            number = number * 10 + (text[position] - '0');
        }
        // The sign is applied while the number is still 64 bits wide: "-2147483648" is first
        // gathered as 2147483648, which int32 could not hold, and passes the range check once
        // negated.
        number = text[0] == '-' ? -number : number;
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
            return false;
        out = int32_t(number);
        return true;
    }
    // An explicit null acts like a missing member and leaves out alone; arrays and objects are
    // refused.
    return value.isNull();
}

// Cannot refuse a value: a missing member keeps out as it is, a number becomes its digits, and a
// JSON null becomes the text "null".
void readText(const Json::Value& object, const char* key, std::string& out)
{
    if (object.isObject() && object.isMember(key))
        out = memberText(object[key]);
}

// A missing or null list is accepted as empty. On failure, entries read so far stay in out, so the
// caller has to drop the whole record, as readRecord does.
bool readIdValues(const Json::Value& list, std::vector<IdValue>& out)
{
    if (!list.isArray())
        return list.isNull();
    for (const Json::Value& element : list) {
        IdValue entry;
        if (!element.isObject())
            return false;
        if (!readInt(element, "id", entry.id) || !readInt(element, "value", entry.value))
            return false;
        out.push_back(entry);
    }
    return true;
}

// Reads each visited member of the object into its field while all convert; ok turns false at the
// first that does not.
auto integersOf(const Json::Value& object, bool& ok)
{
    // The visitor keeps references to object and ok, so both must outlive the visit. Once ok is
    // false, the short circuit leaves the remaining fields unread.
    return [&object, &ok](const char* key, int32_t& field) { ok = ok && readInt(object, key, field); };
}

// Plain integers sit directly in the element, the range limits one level down in measure_range,
// and the id/value lists in members of their own. All three visits share ok, so one bad value
// refuses the whole content.
bool readContent(const Json::Value& element, MeasureContent& content)
{
    if (!element.isObject())
        return false;
    bool ok = true;
    camerahttp::forEachContentInteger(content, integersOf(element, ok));
    camerahttp::forEachMeasureRangeInteger(content, integersOf(element["measure_range"], ok));
    camerahttp::forEachContentList(content, [&element, &ok](const char* key, std::vector<IdValue>& list) {
        ok = ok && readIdValues(element[key], list);
    });
    return ok;
}

bool readCurve(const Json::Value& element, MeasureCurve& curve)
{
    if (!element.isObject())
        return false;
    bool ok = true;
    camerahttp::forEachCurveInteger(curve, integersOf(element, ok));
    if (!ok)
        return false;
    const Json::Value& data = element["curve_data"];
    // A curve without data is accepted and keeps an empty curve_data; a value of another type than
    // array or null refuses the curve.
    if (!data.isArray())
        return data.isNull();
    curve.curve_data.reserve(data.size());
    for (const Json::Value& byte : data) {
        if (!byte.isIntegral())
            return false;
        // Keeps the low eight bits, so a byte written as signed or unsigned gives the same result:
        // -1 and 255 both become 255.
        curve.curve_data.push_back(uint8_t(byte.asLargestInt() & 0xFF));
    }
    return true;
}

} // namespace cameraapi

using cameraapi::readInt;
using cameraapi::readText;

CameraApiClient::CameraApiClient(std::string address, uint16_t port) : m_address(std::move(address)), m_port(port) {}

// Builds an object with one member. The line breaks from the indentation are part of the body, and
// buildRequest hashes and measures exactly this text, so it must not be reformatted afterwards.
std::string CameraApiClient::commandBody(const char* key, int32_t value)
{
    Json::Value document(Json::objectValue);
    document[key] = value;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    return Json::writeString(writer, document);
}

// The endpoint "shutter" becomes the path "/api/v1/measure/shutter". The caller supplies the time,
// so the clock is not read here.
std::string CameraApiClient::buildRequest(const std::string& address, uint16_t port, const std::string& endpoint,
                                          const std::string& body, int64_t timestampSeconds)
{
    const std::string path = cameraapi::kPathPrefix + endpoint;
    const std::string timestamp = std::to_string(timestampSeconds);
    const std::string applicationId = catalogue::cameraApplicationId();
    // The signature covers the path, timestamp, application id and the hash of the body. The
    // request line, headers and body below must carry these same strings, or the signature no
    // longer matches what is sent.
    const std::string signature = cameraRequestSignature(path, timestamp, applicationId, sha256Hex(body));
    std::string request = "POST " + path + " HTTP/1.1\r\n";
    request += "Host: " + address + ":" + std::to_string(port) + "\r\n";
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    request += "Content-Type: application/x-www-form-urlencoded\r\n";
    request += "OV-AppId: " + applicationId + "\r\n";
    request += "OV-Timestamp: " + timestamp + "\r\n";
    request += std::string("OV-Algorithm: ") + kCameraSignatureAlgorithm + "\r\n";
    // The second line break is the blank line that ends the HTTP headers; a header added after it
    // would be taken as part of the body.
    request += "OV-Signature: " + signature + "\r\n\r\n";
    return request + body;
}

// Returns 0, the camera's retcode, or 1 when the reply holds no usable retcode. message is written
// only on 0. printed may be null, and it stays untouched for failures that have no text, such as a
// status other than 200.
int32_t judgeCameraReply(const std::string& path, int httpStatus, const std::string& body, Json::Value& message,
                         std::string* printed)
{
    if (httpStatus != 200 || body.empty())
        return 1;
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = 64;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    bool isJson = false;
    try {
        isJson = reader->parse(body.data(), body.data() + body.size(), &root, &errors);
    } catch (const Json::Exception&) {
        // The reader throws instead of failing when the nesting passes the stack limit.
        isJson = false;
    }
    if (!isJson) {
        if (printed)
            *printed = "It's invalid json string (http)";
        return 1;
    }
    if (!root.isObject() || !root.isMember("retcode"))
        return 1;
    const std::string retcode = cameraapi::memberText(root["retcode"]);
    int64_t result = 0;
    size_t digits = 0;
    // Reads the leading digits and caps the result at the int32 maximum. 4294967296 becomes
    // 2147483647, whereas cutting it to 32 bits would give 0 and pass for success. The cap also
    // keeps a long row of digits from overflowing int64. "-1" has no leading digit and ends in the
    // check below.
    for (; digits < retcode.size() && retcode[digits] >= '0' && retcode[digits] <= '9'; ++digits)
        result = std::min<int64_t>(result * 10 + (retcode[digits] - '0'), std::numeric_limits<int32_t>::max());
    // A retcode without leading digits is no answer, not success.
    if (digits == 0)
        return 1;
    if (result != 0) {
        if (printed) {
            const std::string retmsg = root.isMember("retmsg") ? cameraapi::memberText(root["retmsg"]) : "";
            *printed = path + " response failed, retcode" + std::to_string(result) + ", retmsg: " + retmsg;
        }
        return int32_t(result);
    }
    // A successful reply without a message yields null, which the readers accept as a record with
    // nothing filled in.
    message = root.isMember("message") ? root["message"] : Json::Value();
    return 0;
}

// Blocks the calling thread until the reply or a failure. message may be null, as commands pass
// it, and is replaced only when the result is 0.
int32_t CameraApiClient::exchange(const char* endpoint, const std::string& body, Json::Value* message) const
{
    // Wall-clock seconds since the Unix epoch; a steady clock would not do, as its start has no
    // fixed relation to calendar time.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string request = buildRequest(m_address, m_port, endpoint, body, now);
    HttpExchangeLimits limits;
    limits.connectTimeoutMs = 5000;
    limits.ioTimeoutMs = 5000;
    // 8u << 20 is 8,388,608 bytes. Curve bytes arrive as decimal numbers in a JSON array, up to
    // three digits and a comma each, so a reply can be several times larger than the curves it
    // carries.
    limits.maxReplyBytes = 8u << 20;
    const HttpExchangeReply reply = httpExchange(m_address, m_port, request, limits);
    if (reply.status != HttpExchangeStatus::Replied) {
        debugOutput(httpExchangeStatusName(reply.status));
        return 1;
    }
    Json::Value replyMessage;
    std::string printed;
    const int32_t result = judgeCameraReply(cameraapi::kPathPrefix + std::string(endpoint), reply.statusCode,
                                            reply.body, replyMessage, &printed);
    if (!printed.empty())
        debugOutput(printed);
    if (result == 0 && message)
        *message = std::move(replyMessage);
    return result;
}

namespace cameraapi {

// Reads the record of a successful reply into a fresh copy, so the caller's record changes only on 0.
template <typename Record, typename Reader>
int32_t readRecord(int32_t result, const Json::Value& message, Record& out, Reader reader)
{
    // A failed exchange passes its code on unchanged, and the reader never sees the message.
    if (result != 0)
        return result;
    // Value-initialised, so a plain int32_t record starts at 0. A reply that lacks the requested
    // transmittance therefore succeeds and stores 0 in the caller's value.
    Record fresh{};
    // JsonCpp reports an impossible conversion by throwing, for example a curve byte beyond int64.
    // Catching it here turns that into result 1 with the caller's record untouched.
    try {
        if (!reader(message, fresh))
            return 1;
    } catch (const std::exception&) {
        return 1;
    }
    out = std::move(fresh);
    return 0;
}

} // namespace cameraapi

bool readDeviceInfo(const Json::Value& message, CameraDeviceInfo& info)
{
    readText(message, "device_name", info.device_name);
    readText(message, "device_type", info.device_type);
    readText(message, "device_mac", info.device_mac);
    readText(message, "device_sn", info.device_sn);
    readText(message, "system_version", info.system_version);
    readText(message, "soft_version", info.soft_version);
    readText(message, "hard_version", info.hard_version);
    return true;
}

bool readBaseMeasureParam(const Json::Value& message, BaseMeasureParam& param)
{
    // A null message succeeds with the defaults; any other non-object is refused here, before the
    // member lookups below, which JsonCpp allows only on objects or null.
    if (!message.isObject())
        return message.isNull();
    const Json::Value& header = message["header"];
    readText(header, "camera_name", param.header.cameraName);
    bool ok = true;
    camerahttp::forEachHeaderInteger(param.header, cameraapi::integersOf(header, ok));
    if (!ok)
        return false;
    // Both lists follow the same rule: absent or null is skipped, another type refuses the record,
    // and one bad element refuses it too.
    for (const char* listName : {"contents", "measure_curves"}) {
        const Json::Value& list = message[listName];
        if (!list.isArray()) {
            if (!list.isNull())
                return false;
            continue;
        }
        for (const Json::Value& element : list) {
            // The first letter tells the lists apart, 'c' for contents and 'm' for measure_curves.
            // Another list name in the loop would need a different test.
            if (listName[0] == 'c') {
                MeasureContent content;
                if (!cameraapi::readContent(element, content))
                    return false;
                param.contents.push_back(std::move(content));
            } else {
                MeasureCurve curve;
                if (!cameraapi::readCurve(element, curve))
                    return false;
                param.curves.push_back(std::move(curve));
            }
        }
    }
    return true;
}

bool readPaletteSettings(const Json::Value& message, PaletteSettings& palette)
{
    bool ok = true;
    camerahttp::forEachPaletteInteger(palette, cameraapi::integersOf(message, ok));
    return ok;
}

bool readGpsRecord(const Json::Value& message, CameraGpsRecord& gps)
{
    bool ok = true;
    camerahttp::forEachGpsInteger(gps, cameraapi::integersOf(message, ok));
    return ok;
}

int32_t CameraApiClient::getDeviceInfo(CameraDeviceInfo& info) const
{
    Json::Value message;
    // readRecord takes message by reference and looks at it only in its body, after exchange has
    // filled it, so the evaluation order of the arguments does not matter. The other queries rely
    // on this as well.
    return cameraapi::readRecord(exchange("getDeviceInfo", cameraapi::kQueryBody, &message), message, info,
                                 readDeviceInfo);
}

int32_t CameraApiClient::getBaseMeasureParam(BaseMeasureParam& param) const
{
    Json::Value message;
    return cameraapi::readRecord(exchange("getBaseMeasureParam", cameraapi::kQueryBody, &message), message, param,
                                 readBaseMeasureParam);
}

int32_t CameraApiClient::getPaletteId(PaletteSettings& palette) const
{
    Json::Value message;
    return cameraapi::readRecord(exchange("getPaletteId", cameraapi::kQueryBody, &message), message, palette,
                                 readPaletteSettings);
}

int32_t CameraApiClient::getGpsInfo(CameraGpsRecord& gps) const
{
    Json::Value message;
    return cameraapi::readRecord(exchange("getGpsInfo", cameraapi::kQueryBody, &message), message, gps, readGpsRecord);
}

int32_t CameraApiClient::getAtmosphericTransmittance(int32_t& value) const
{
    Json::Value message;
    return cameraapi::readRecord(
        exchange("getAtmosphericTransmittance", cameraapi::kQueryBody, &message), message, value,
        [](const Json::Value& reply, int32_t& out) { return readInt(reply, "atmosphericTransmittance", out); });
}

int32_t CameraApiClient::getOpticalTransmittance(int32_t& value) const
{
    Json::Value message;
    return cameraapi::readRecord(
        exchange("getOpticalTransmittance", cameraapi::kQueryBody, &message), message, value,
        [](const Json::Value& reply, int32_t& out) { return readInt(reply, "opticalTransmittance", out); });
}

int32_t CameraApiClient::setFocus(int32_t action) const
{
    // The action goes out as given. With no message requested, the result is the camera's retcode,
    // or 1 when no usable answer came.
    return exchange("setFocus", commandBody("focus_action", action), nullptr);
}

int32_t CameraApiClient::shutter(int32_t mode) const
{
    return exchange("shutter", commandBody("shutter_mode", mode), nullptr);
}

int32_t CameraApiClient::setRtspServerEnable() const
{
    return exchange("setRtspServerEnable", commandBody("enable_server", 2), nullptr);
}

} // namespace calorix::videoanalysis
