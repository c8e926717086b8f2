/*
 * Turns the JSON bodies of camera answers into structs, strings and integers. The parse functions
 * hand a lambda to readSuccess, which parses the body, checks "retmsg" and runs the lambda over
 * "message"; the small helpers below it check types and throw on a mismatch. The lambdas fill
 * local copies, and the caller's object is written after a result of 1, so a reply that fails
 * halfway leaves it as it was. The result is 1 for a success reply and 0 otherwise, except that
 * parseDeviceInfo gives -2 for an empty body.
 */
#include "calorix/livestream/CameraReplies.h"

#include <json/json.h>

#include <exception>
#include <memory>

namespace calorix::livestream::replies {

namespace {

// Bounds the parser's recursion. Nesting beyond it makes jsoncpp throw, which readSuccess turns
// into 0.
constexpr int kMaxDepth = 64;

// A JSON type the reply may not have where it has it; caught below like jsoncpp's own errors.
struct WrongType : std::exception {};

// Gives false for malformed text and drops the error message. It can also throw at the depth
// limit, so it has to run inside the try block of readSuccess.
bool parseBody(const std::string& body, Json::Value& root)
{
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(body.data(), body.data() + body.size(), &root, &errors);
}

// An object member that must be an object (or missing, which reads as empty).
const Json::Value& objectMember(const Json::Value& object, const char* name)
{
    // A missing name yields jsoncpp's shared null value and adds nothing to the object. Lookups on
    // that null give null again, so a missing object reads as zeros, empty strings and empty
    // lists.
    const Json::Value& value = object[name];
    if (!value.isNull() && !value.isObject())
        throw WrongType();
    return value;
}

// An array member, read from index 0 up to its size; missing reads as empty.
const Json::Value& arrayMember(const Json::Value& object, const char* name)
{
    const Json::Value& value = object[name];
    if (!value.isNull() && !value.isArray())
        throw WrongType();
    return value;
}

// Stricter than objectMember: a null element is refused too, because an index below the array's
// size always names something the camera sent.
const Json::Value& objectElement(const Json::Value& array, Json::ArrayIndex index)
{
    const Json::Value& value = array[index];
    if (!value.isObject())
        throw WrongType();
    return value;
}

// jsoncpp refuses strings, arrays, objects and numbers beyond 32 bits with an exception and cuts
// fractions toward zero, as the camera's numbers are to be read.
int32_t integer(const Json::Value& object, const char* name)
{
    // Missing or null reads as 0 and true as 1, while 2.7 gives 2 and -2.7 gives -2.
    return object[name].asInt();
}

// Reads each visited member of the object into its field.
auto integersOf(const Json::Value& object)
{
    // The visitor keeps a reference to the object, so it must not outlive it; the callers here use
    // it up within one forEach call.
    return [&object](const char* name, int32_t& field) { field = integer(object, name); };
}

// Missing or null reads as an empty string, and a number is turned into its digits, so a port sent
// as 554 or as "554" gives the same text. Arrays and objects throw.
std::string text(const Json::Value& object, const char* name)
{
    return object[name].asString();
}

// Runs the reader over "message" when the body is a success reply; 1 when both succeed.
template <typename Reader> int readSuccess(const std::string& body, Reader&& read)
{
    try {
        Json::Value root;
        if (!parseBody(body, root))
            return 0;
        // The root type is tested first because looking up a member by name in an array or a
        // number throws.
        if (!root.isObject() || text(root, "retmsg") != "success")
            return 0;
        // A success reply without "message" still runs the reader, over null, and counts as 1. The
        // references passed on point into root and end with this call.
        read(objectMember(root, "message"));
        return 1;
    } catch (const Json::Exception&) {
        return 0;
    } catch (const WrongType&) {
        return 0;
    }
}

// One element that is not an object, or whose number does not convert, throws and so fails the
// whole reply instead of shortening the list.
std::vector<IdValue> idValues(const Json::Value& object, const char* name)
{
    const Json::Value& list = arrayMember(object, name);
    std::vector<IdValue> values;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& element = objectElement(list, i);
        values.push_back({integer(element, "id"), integer(element, "value")});
    }
    return values;
}

MeasureContent measureContent(const Json::Value& element)
{
    MeasureContent content;
    // The forEach visitors supply the member names and the matching fields. The range integers sit
    // one level deeper in the JSON, though they land in the same content record.
    camerahttp::forEachContentInteger(content, integersOf(element));
    const Json::Value& range = objectMember(element, "measure_range");
    camerahttp::forEachMeasureRangeInteger(content, integersOf(range));
    camerahttp::forEachContentList(
        content, [&element](const char* name, std::vector<IdValue>& list) { list = idValues(element, name); });
    return content;
}

MeasureCurve measureCurve(const Json::Value& element)
{
    MeasureCurve curve;
    camerahttp::forEachCurveInteger(curve, integersOf(element));
    const Json::Value& bytes = arrayMember(element, "curve_data");
    // Bytes beyond the data area are dropped.
    const Json::ArrayIndex count = bytes.size() < MeasureCurve::kDataBytes ? bytes.size() : MeasureCurve::kDataBytes;
    // Keeps the low eight bits of each number: -1 becomes 255 and 300 becomes 44. The cast to
    // unsigned comes first so that the mask works on a well-defined pattern.
    for (Json::ArrayIndex i = 0; i < count; ++i)
        curve.curve_data[i] = static_cast<uint8_t>(static_cast<uint32_t>(bytes[i].asInt()) & 0xffu);
    return curve;
}

// Collects a record's (member, field) pairs for parseIntegers.
using IntegerMembers = std::vector<std::pair<const char*, int32_t*>>;
// Stores addresses of the visited fields, so the record must stay in place until parseIntegers has
// written through them.
auto collectInto(IntegerMembers& members)
{
    return [&members](const char* name, int32_t& field) { members.emplace_back(name, &field); };
}

} // namespace

int judgeCommand(const std::string& body)
{
    // The empty reader leaves just the checks of readSuccess: "retmsg" must be "success" and
    // "message" an object or absent.
    return readSuccess(body, [](const Json::Value&) {});
}

int parseDeviceInfo(const std::string& body, std::string& deviceName)
{
    // An empty body marks a camera of the older protocol.
    if (body.empty())
        return -2;
    std::string name;
    const int result = readSuccess(body, [&name](const Json::Value& message) { name = text(message, "device_name"); });
    if (result == 1)
        deviceName = name;
    return result;
}

int parseBaseMeasureParam(const std::string& body, BaseMeasureReply& reply)
{
    BaseMeasureReply parsed;
    const int result = readSuccess(body, [&parsed](const Json::Value& message) {
        const Json::Value& header = objectMember(message, "header");
        parsed.header.cameraName = text(header, "camera_name");
        camerahttp::forEachHeaderInteger(parsed.header, integersOf(header));
        const Json::Value& contents = arrayMember(message, "contents");
        for (Json::ArrayIndex i = 0; i < contents.size(); ++i)
            parsed.contents.push_back(measureContent(objectElement(contents, i)));
        const Json::Value& curves = arrayMember(message, "measure_curves");
        for (Json::ArrayIndex i = 0; i < curves.size(); ++i)
            parsed.curves.push_back(measureCurve(objectElement(curves, i)));
    });
    // Replaces the whole reply, so contents and curves from an earlier call do not mix with the
    // new ones.
    if (result == 1)
        reply = std::move(parsed);
    return result;
}

int parseRtspConfigInfo(const std::string& body, std::vector<RtspService>& services)
{
    std::vector<RtspService> parsed;
    const int result = readSuccess(body, [&parsed](const Json::Value& message) {
        const Json::Value& list = arrayMember(message, "service");
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            const Json::Value& element = objectElement(list, i);
            RtspService service;
            service.channel_id = integer(element, "channel_id");
            const Json::Value& channels = arrayMember(element, "channel_info");
            for (Json::ArrayIndex c = 0; c < channels.size(); ++c) {
                const Json::Value& entry = objectElement(channels, c);
                RtspChannelInfo channel;
                channel.type = integer(entry, "type");
                channel.uri = text(entry, "uri");
                channel.ip = text(entry, "ip");
                channel.port = text(entry, "port");
                channel.fps = integer(entry, "fps");
                channel.transfer_type = integer(entry, "transfer_type");
                service.channels.emplace(channel.type, std::move(channel)); // keeps the first of a type
            }
            parsed.push_back(std::move(service));
        }
    });
    if (result == 1)
        services = std::move(parsed);
    return result;
}

int parseGpsInfo(const std::string& body, CameraGpsInfo& gps)
{
    // Nothing is read from the body yet: this pass gathers names and field addresses, and gps
    // stays unchanged unless parseIntegers succeeds.
    IntegerMembers members;
    camerahttp::forEachGpsInteger(gps, collectInto(members));
    return parseIntegers(body, members);
}

int parsePaletteId(const std::string& body, PaletteSettings& palette)
{
    IntegerMembers members;
    camerahttp::forEachPaletteInteger(palette, collectInto(members));
    return parseIntegers(body, members);
}

int parseIntegers(const std::string& body, const std::vector<std::pair<const char*, int32_t*>>& members)
{
    // Values wait here until every member has converted. If the third of five throws, none of the
    // five targets has been touched.
    std::vector<int32_t> values(members.size());
    const int result = readSuccess(body, [&](const Json::Value& message) {
        for (size_t i = 0; i < members.size(); ++i)
            values[i] = integer(message, members[i].first);
    });
    if (result == 1) {
        for (size_t i = 0; i < members.size(); ++i)
            *members[i].second = values[i];
    }
    return result;
}

} // namespace calorix::livestream::replies
