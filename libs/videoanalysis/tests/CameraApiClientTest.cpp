// The camera API client's request bytes, its signature and how it judges replies.

#include "CameraApiClient.h"
#include "calorix/common/CameraSignature.h"
#include "calorix/common/ModelCatalogue.h"

#include <json/json.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace camera_api_client_test {

using namespace calorix::videoanalysis;

// Gives the value of one request header, or an empty string when it is not there, so a missing
// header fails the comparison that uses it. The search text starts with the line break before the
// name: a name inside another header's value does not match, and neither does the request line,
// which has no line break before it.
std::string headerValue(const std::string& request, const std::string& name)
{
    const size_t start = request.find("\r\n" + name + ": ");
    if (start == std::string::npos)
        return {};
    // The 4 skips the line break and the ": " around the name: for "Host" the value begins 8
    // characters after the match.
    const size_t value = start + name.size() + 4;
    return request.substr(value, request.find("\r\n", value) - value);
}

TEST(CameraApiClient, SignsTheCommandBodyAsSent)
{
    const std::string body = CameraApiClient::commandBody("focus_action", 3);
    // The body is compared to the byte, spaces and line breaks included, because the signature
    // covers its SHA-256 digest: another layout of the same JSON would need another signature.
    EXPECT_EQ(body, "{\n  \"focus_action\" : 3\n}");
    // 2 characters for the opening brace and its line break, 20 for the member's line, 2 for the
    // closing line.
    EXPECT_EQ(body.size(), 24u);
    // The published example: application id 12345678 at 1700000000 seconds.
    EXPECT_EQ(
        calorix::cameraRequestSignature("/api/v1/measure/setFocus", "1700000000", "12345678", calorix::sha256Hex(body)),
        "063ffadbe74c00ade77f89b1d8e7376c8e118e27809702eb371ca187784c2f13");

    const std::string request = CameraApiClient::buildRequest("127.0.0.9", 23021, "setFocus", body, 1700000000);
    // Searching backwards from position 0 can only match at the very start, so this checks what
    // the request begins with.
    EXPECT_EQ(request.rfind("POST /api/v1/measure/setFocus HTTP/1.1\r\n", 0), 0u);
    EXPECT_EQ(headerValue(request, "Host"), "127.0.0.9:23021");
    EXPECT_EQ(headerValue(request, "Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(headerValue(request, "Content-Length"), "24");
    EXPECT_EQ(headerValue(request, "OV-Timestamp"), "1700000000");
    EXPECT_EQ(headerValue(request, "OV-Algorithm"), "OV-Algorithm-Sha256");
    EXPECT_EQ(headerValue(request, "OV-AppId"), calorix::catalogue::cameraApplicationId());
    // The application id comes from the catalogue here, not from the example above, so the
    // expected signature is computed from the same path, time and body digest instead of being
    // written out.
    EXPECT_EQ(headerValue(request, "OV-Signature"),
              calorix::cameraRequestSignature("/api/v1/measure/setFocus", "1700000000",
                                              calorix::catalogue::cameraApplicationId(), calorix::sha256Hex(body)));
    // The blank line that ends the headers stands right before the body, and no byte follows the
    // body, in keeping with the Content-Length of 24.
    EXPECT_EQ(request.substr(request.size() - body.size() - 4), "\r\n\r\n" + body);
}

TEST(CameraApiClient, JudgesTheRetcode)
{
    struct Case {
        int status;
        std::string body;
        int32_t result;
        std::string printed;
    };
    // A retcode counts by its leading digits, as text or as a number: "12x" gives 12, and
    // 99999999999 is held at 2147483647. A reply without a usable retcode gives 1, as does status
    // 500 even when its body says "0".
    const Case cases[] = {
        {200, R"({"retcode":"0","retmsg":"ok","message":{"a":1}})", 0, ""},
        {200, R"({"retcode":0,"retmsg":"success","message":{"a":1}})", 0, ""},
        {200, R"({"retcode":"","retmsg":"success"})", 1, ""},
        {200, R"({"retmsg":"success"})", 1, ""},
        {200, R"({"retcode":"7","retmsg":"busy"})", 7,
         "/api/v1/measure/shutter response failed, retcode7, retmsg: busy"},
        {200, R"({"retcode":"12x","retmsg":"odd"})", 12,
         "/api/v1/measure/shutter response failed, retcode12, retmsg: odd"},
        {200, R"({"retcode":"abc","message":{"a":1}})", 1, ""}, // no digits is no answer
        {200, R"({"retcode":"1"})", 1, "/api/v1/measure/shutter response failed, retcode1, retmsg: "},
        {200, R"({"retcode":"99999999999"})", 2147483647, ""},
        {500, R"({"retcode":"0","message":{"a":1}})", 1, ""},
        {200, "", 1, ""},
        {200, "this is not json", 1, "It's invalid json string (http)"},
        {200, R"([{"retcode":"0"}])", 1, ""},
        {200, std::string(100, '[') + std::string(100, ']'), 1, "It's invalid json string (http)"}, // too deep
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.body);
        Json::Value message;
        std::string printed;
        EXPECT_EQ(judgeCameraReply("/api/v1/measure/shutter", entry.status, entry.body, message, &printed),
                  entry.result);
        // An empty text in the table means the printed line is not checked for that case, not that
        // nothing was printed.
        if (!entry.printed.empty()) {
            EXPECT_EQ(printed, entry.printed);
        }
        // The message is looked into only for accepted replies; both of those in the table carry
        // "a" as 1.
        if (entry.result == 0) {
            EXPECT_EQ(message["a"].asInt(), 1);
        }
    }
}

// The outcome of the parse is not reported, so the text given here has to be valid JSON; the tests
// below are about members that do not convert, not about broken text.
Json::Value parsed(const std::string& text)
{
    Json::Value value;
    std::istringstream stream(text);
    std::string errors;
    Json::parseFromStream(Json::CharReaderBuilder(), stream, &value, &errors);
    return value;
}

TEST(CameraApiClient, ReadsMembersAndRefusesThoseThatDoNotConvert)
{
    BaseMeasureParam param;
    ASSERT_TRUE(readBaseMeasureParam(
        parsed(R"({"header":{"camera_name":"QTN-01","video_fps":"25","video_width":384.9,"video_height":288},
                   "contents":[{"measure_gear":1,"measure_range":{"index":2,"max":150,"min":-20},"k_f":true,
                                "distance":[{"id":0,"value":7}],"k":[{"id":3,"value":-4}]}],
                   "measure_curves":[{"gear":1,"curve_length":4,"curve_data":[1,300,-1,0]}]})"),
        param));
    EXPECT_EQ(param.header.cameraName, "QTN-01");
    EXPECT_EQ(param.header.videoFps, 25);
    // 384.9 loses its fraction and is not rounded to 385.
    EXPECT_EQ(param.header.videoWidth, 384);
    ASSERT_EQ(param.contents.size(), 1u);
    EXPECT_EQ(param.contents[0].measure_range_index, 2);
    EXPECT_EQ(param.contents[0].measure_range_min, -20);
    EXPECT_EQ(param.contents[0].k_f, 1);
    EXPECT_EQ(param.contents[0].distance[0].value, 7);
    EXPECT_EQ(param.contents[0].k[0].value, -4);
    ASSERT_EQ(param.curves.size(), 1u);
    // Curve values are kept as their low 8 bits: 300 becomes 300 - 256 = 44, and -1 becomes 255.
    EXPECT_EQ(param.curves[0].curve_data, (std::vector<uint8_t>{1, 44, 255, 0}));

    // Each text has one member that does not convert, and that one is enough to refuse the whole
    // reading, even deep in a list. 4294967296 is 2 to the power of 32, one more than 32 bits can
    // hold.
    for (const char* bad : {R"({"header":{"video_fps":"25fps"}})", R"({"header":{"video_fps":[1]}})",
                            R"({"header":{"video_fps":4294967296}})", R"({"contents":[{"k":[{"value":"x"}]}]})",
                            R"({"measure_curves":[{"curve_data":["a"]}]})"}) {
        BaseMeasureParam refused;
        EXPECT_FALSE(readBaseMeasureParam(parsed(bad), refused)) << bad;
    }
    CameraDeviceInfo info;
    ASSERT_TRUE(readDeviceInfo(parsed(R"({"device_name":"QTN-01-Z","device_sn":12})"), info));
    EXPECT_EQ(info.device_name, "QTN-01-Z");
    EXPECT_EQ(info.device_sn, "12"); // any other member as its JSON text
}

TEST(CameraApiClient, FailsWithoutSendingForAnAddressThatIsNotDottedIpv4)
{
    const CameraApiClient client("camera.example");
    CameraDeviceInfo info;
    // A mark to show that a failed call leaves the caller's record as it was.
    info.device_name = "kept";
    EXPECT_EQ(client.getDeviceInfo(info), 1);
    EXPECT_EQ(info.device_name, "kept");
    EXPECT_EQ(client.setFocus(1), 1);
}

} // namespace camera_api_client_test
