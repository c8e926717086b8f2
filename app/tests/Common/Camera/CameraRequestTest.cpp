/*
 * Checks how camera requests are built and signed and how replies are judged, all without a
 * network. The path, a millisecond time, the application id and the hash of a JSON document go
 * into the signature, which ends up in the last of five headers. Time and id are fixed here, so
 * results can be compared byte for byte. The reply parsers and the host and port checks are then
 * run over tables of good and bad input.
 */
#include "Common/Camera/CameraRequest.h"

#include "calorix/common/ModelCatalogue.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace camerarequest;

TEST(CameraRequest, SignatureMatchesTheKnownAnswer)
{
    EXPECT_EQ(sha256Hex("{}"), QByteArray("44136fa355b3678a1146ad16f7e8649e94fb4fc21fe77e8310c060f61caaff8a"));
    // The expected digest is a literal, so a change in how the parts are combined shows up here
    // even if every caller of signature() changes with it.
    EXPECT_EQ(signature(kDeviceInfoPath, 1700000000000, "12345678", sha256Hex("{}")),
              QByteArray("e50023e4640c97b2067d4e3a0cdf49cc6a9e67be1cea85696059565fe9ba9f2c"));
}

TEST(CameraRequest, DeviceInfoSendsNothingButSignsTheEmptyObject)
{
    // The body is empty, yet the signature header equals the known answer for the hash of "{}".
    // Signing the hash of the empty body would give another value.
    const SignedRequest request = deviceInfoRequest(1700000000000, "12345678");
    EXPECT_EQ(request.path, QByteArray(kDeviceInfoPath));
    EXPECT_TRUE(request.body.isEmpty());
    const HeaderList expected = {
        {"Content-Type", "application/json;charset=utf-8"},
        {"OV-AppId", "12345678"},
        {"OV-Timestamp", "1700000000000"},
        {"OV-Algorithm", "OV-Algorithm-Sha256"},
        {"OV-Signature", "e50023e4640c97b2067d4e3a0cdf49cc6a9e67be1cea85696059565fe9ba9f2c"},
    };
    // Comparing the lists also fixes the order of the headers.
    EXPECT_EQ(request.headers, expected);
}

TEST(CameraRequest, TaskDocumentIsCompactSortedAndUtf8)
{
    std::vector<HttpTaskInfo> tasks(2);
    tasks[0].name = QStringLiteral("Umspannwerk Süd");
    tasks[0].address = QStringLiteral("Halle 3 \"Nord\"");
    tasks[0].time = 1700000123456;
    tasks[0].album_list = {{0, QStringLiteral("Trafo 1")}, {7, QStringLiteral("热像")}};
    tasks[1].name = QStringLiteral("Empty");
    tasks[1].time = 5;
    const QByteArray document = taskListDocument(tasks);
    // Keys come out alphabetically (address, album_list, name, time) whatever order the fields
    // were set in. The pair {7, "热像"} becomes {"name":"热像","sn":7}, with the characters kept as
    // UTF-8 rather than escaped. One added space would change the bytes and so the hash.
    EXPECT_EQ(document,
              QByteArray(u8"{\"task_list\":["
                         u8"{\"address\":\"Halle 3 \\\"Nord\\\"\",\"album_list\":[{\"name\":\"Trafo 1\",\"sn\":0},"
                         u8"{\"name\":\"热像\",\"sn\":7}],\"name\":\"Umspannwerk Süd\",\"time\":1700000123456},"
                         u8"{\"address\":\"\",\"album_list\":[],\"name\":\"Empty\",\"time\":5}]}"));
    EXPECT_EQ(taskListDocument({}), QByteArray("{\"task_list\":[]}"));

    const SignedRequest request = taskListRequest(tasks, 1700000000000, "12345678");
    EXPECT_EQ(request.body, "jsonObject=" + document) << "not URL-encoded";
    // Index 4 is the signature, the fifth header. value() gives an empty pair when the list is too
    // short, so a missing header fails the comparison.
    EXPECT_EQ(request.headers.value(4).second, signature(kTaskListPath, 1700000000000, "12345678", sha256Hex(document)))
        << "the hash covers the document alone";
}

TEST(CameraRequest, ReplyRules)
{
    // The two parsers differ in strictness: a task list reply needs only retmsg "success", while
    // device info also needs a message object. A null deviceType in a row means the output stays
    // untouched, and "" means the reply was accepted but its type was not usable. That happens
    // when the type is missing, is not a string, holds a control character or is too long: 64
    // characters pass, 65 give "".
    const struct {
        const char* body;
        int deviceInfoResult;
        const char* deviceType;
        int taskListResult;
    } cases[] = {
        {R"({"retmsg":"success","message":{"device_type":"XMP-T100"}})", 0, "XMP-T100", 0},
        {R"({"retmsg":"success"})", -1, nullptr, 0},
        {R"({"retmsg":"success","message":{}})", 0, "", 0},
        {R"({"retmsg":"success","message":{"device_type":7}})", 0, "", 0},
        {R"({"retmsg":"success","message":"text"})", -1, nullptr, 0},
        {R"({"retmsg":"Success","message":{}})", -1, nullptr, -1},
        {R"({"retmsg":"failed","message":{}})", -1, nullptr, -1},
        {R"({"retmsg":true,"message":{}})", -1, nullptr, -1},
        {R"({"message":{}})", -1, nullptr, -1},
        {R"([{"retmsg":"success","message":{}}])", -1, nullptr, -1},
        {"not json", -1, nullptr, -1},
        {"", -1, nullptr, -1},
        {R"({"retmsg":"success","message":{"device_type":"bad\u0007type"}})", 0, "", 0},
        {R"({"retmsg":"success","message":{"device_type":"0123456789012345678901234567890123456789012345678901234567890123"}})",
         0, "0123456789012345678901234567890123456789012345678901234567890123", 0},
        {R"({"retmsg":"success","message":{"device_type":"01234567890123456789012345678901234567890123456789012345678901234"}})",
         0, "", 0},
    };
    for (const auto& c : cases) {
        // A starting value that no reply contains tells an untouched output from an emptied one.
        QString deviceType = QStringLiteral("unchanged");
        EXPECT_EQ(parseDeviceInfoReply(c.body, &deviceType), c.deviceInfoResult) << c.body;
        EXPECT_EQ(deviceType, c.deviceType ? QString::fromUtf8(c.deviceType) : QStringLiteral("unchanged")) << c.body;
        EXPECT_EQ(parseTaskListReply(c.body), c.taskListResult) << c.body;
    }
    // Outside input the parser must survive: duplicated keys (the last one counts), trailing bytes,
    // nesting beyond the limit.
    QString deviceType;
    EXPECT_EQ(
        parseDeviceInfoReply(
            R"({"retmsg":"success","message":{"device_type":"first"},"message":{"device_type":"last"}})", &deviceType),
        0);
    EXPECT_EQ(deviceType, QStringLiteral("last"));
    EXPECT_EQ(parseTaskListReply(R"({"retmsg":"success"} x)"), -1);
    // Eighty nested arrays are refused although the JSON is well formed; the three nested arrays
    // further down pass.
    const QByteArray deep = R"({"retmsg":"success","message":{"x":)" + QByteArray(80, '[') + QByteArray(80, ']') + "}}";
    EXPECT_EQ(parseDeviceInfoReply(deep, &deviceType), -1);
    EXPECT_EQ(parseDeviceInfoReply(R"({"retmsg":"success","message":{"x":[[[1]]]}})", &deviceType), 0);

    // This is well-formed JSON with retmsg "success", so only its length of over 70000 bytes can
    // cause the refusal.
    const QByteArray oversize = R"({"retmsg":"success","message":{},"padding":")" + QByteArray(70000, 'x') + "\"}";
    EXPECT_EQ(parseTaskListReply(oversize), -1);
}

TEST(CameraRequest, OnlyPlainAddressesAreAccepted)
{
    for (const char* host : {"192.168.1.10", "127.0.0.5", "camera-01.local", "cam"})
        EXPECT_TRUE(isValidHost(QLatin1String(host))) << host;
    // A host is a bare name or IPv4 address. Anything that would add a port, user, path, query or
    // scheme to the URL is refused, and so is a leading dot or hyphen.
    for (const char* host : {"", "a.b/x?", "user@h", "h:80", "-cam", ".cam", "cam era", "[::1]", "http://x"})
        EXPECT_FALSE(isValidHost(QLatin1String(host))) << host;
    for (const char* port : {"23021", "1", "65535"})
        EXPECT_TRUE(isValidPort(QLatin1String(port))) << port;
    // Ports run from 1 to 65535 and consist of digits alone, so "+80" fails although its number is
    // in range.
    for (const char* port : {"", "0", "65536", "-1", "+80", "80a", "123456"})
        EXPECT_FALSE(isValidPort(QLatin1String(port))) << port;
}

TEST(CameraRequest, ApplicationIdIsEightDigits)
{
    const QString id = QString::fromLatin1(calorix::catalogue::cameraApplicationId());
    // The pattern also bars a leading zero: 01234567 has eight digits but fails.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9][0-9]{7}$")).match(id).hasMatch()) << id.toStdString();
}

} // namespace
