/*
 * Checks how the text of a camera's JSON reply turns into a result code and filled structs. The
 * cases hand a literal body to one parser and compare its return value: 1 for success, 0 for a
 * refused reply and -2 for an empty device info body. Where a refusal is tested, the output
 * argument is preset to a marker first, so the test also sees that the caller's data was left
 * alone. No camera or socket takes part.
 */
#include "calorix/livestream/CameraReplies.h"

#include <gtest/gtest.h>

namespace calorix::livestream {
namespace {

using namespace replies;

// The text must match in case and length, and it must be a string member of a top-level object: an
// array around the same object, or an object in place of the string, gives 0. A retcode of 7 does
// not matter as long as retmsg says success.
TEST(CameraReplies, OnlyTheExactSuccessTextSucceeds)
{
    struct Case {
        const char* body;
        int result;
    };
    const Case cases[] = {
        {R"({"retmsg":"success"})", 1},
        {R"({"retmsg":"success","retcode":7, /* comments are tolerated */ "message":{}})", 1},
        {R"({"retmsg":"Success"})", 0},
        {R"({"retmsg":"success "})", 0},
        {R"({"retmsg":"successful"})", 0},
        {R"({"retmsg":"failed"})", 0},
        {R"({"message":{}})", 0},
        {R"([{"retmsg":"success"}])", 0},
        {R"({"retmsg":{"text":"success"}})", 0},
        {"<html><body>success</body></html>", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(judgeCommand(c.body), c.result) << c.body;
}

TEST(CameraReplies, DeviceInfoTellsAnEmptyBodyApart)
{
    std::string name = "kept";
    // Only here does an empty body have its own code; judgeCommand answers 0 to the same input.
    EXPECT_EQ(parseDeviceInfo("", name), -2);
    // The refused reply does carry a device_name, so "kept" surviving shows that retmsg is judged
    // before the name is handed out.
    EXPECT_EQ(parseDeviceInfo(R"({"retmsg":"failed","message":{"device_name":"x"}})", name), 0);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(parseDeviceInfo(R"({"retmsg":"success","message":{"device_name":"QXk-03"}})", name), 1);
    EXPECT_EQ(name, "QXk-03");
}

TEST(CameraReplies, MissingMembersReadAsZeroAndWrongTypesRefuseTheReply)
{
    struct Case {
        const char* name;
        const char* message;
        int result;
        int32_t distance;
    };
    // The two int32 rows mark the border: 2147483647 is accepted, and one more is refused rather
    // than wrapped to a negative number. -12.9 becomes -12, not the -13 that rounding down would
    // give.
    const Case cases[] = {
        {"no message", nullptr, 1, 0},
        {"empty message", "{}", 1, 0},
        {"fraction cut toward zero", R"({"distance":-12.9})", 1, -12},
        {"largest int32", R"({"distance":2147483647})", 1, 2147483647},
        {"beyond int32", R"({"distance":2147483648})", 0, -1},
        {"text", R"({"distance":"12"})", 0, -1},
        {"object", R"({"distance":{}})", 0, -1},
        {"message is text", R"("distance")", 0, -1},
        {"message is an array", "[1]", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null message leaves the member out of the reply altogether, which is a different input
        // from an empty object; both must give 1 and a distance of 0.
        const std::string body = c.message ? std::string(R"({"retmsg":"success","message":)") + c.message + "}"
                                           : std::string(R"({"retmsg":"success"})");
        // -1 is none of the values an accepted row expects, so finding it afterwards proves that
        // nothing was written, not even the 0 of an absent member.
        int32_t distance = -1;
        EXPECT_EQ(parseIntegers(body, {{"distance", &distance}}), c.result);
        EXPECT_EQ(distance, c.distance);
    }
}

TEST(CameraReplies, BaseMeasureReadsEveryListInOrder)
{
    // The plain numbers of the contents entry differ from one another, so a value that lands in
    // the wrong field shows up.
    const char* body = R"({"retmsg":"success","message":{
        "header":{"camera_name":"QXk-03","video_fps":25,"video_width":384,"video_height":288},
        "contents":[{"index":0,"measure_gear":1,"camera_lens":2,"measure_range":{"index":3,"max":150,"min":-20},
                     "k_f":4,"k_j":5,"b_r":6,"t_k":7,"s_delta_y16":8,"delta_y16":9,"drift_cold_start_temp":10,
                     "shutter_cold_start_temp":11,"distance":[{"id":0,"value":20},{"id":1,"value":21}],
                     "emission":[{"id":0,"value":30}],"k":[],"b":[{"id":9,"value":40}]}],
        "measure_curves":[{"index":0,"gear":1,"lens":2,"tempRang":3,"curve_length":5,"curve_data":[300,1,-1,2]}]}})";
    BaseMeasureReply reply;
    ASSERT_EQ(parseBaseMeasureParam(body, reply), 1);
    EXPECT_EQ(reply.header.cameraName, "QXk-03");
    EXPECT_EQ(reply.header.videoHeight, 288);
    ASSERT_EQ(reply.contents.size(), 1u);
    const MeasureContent& content = reply.contents[0];
    EXPECT_EQ(content.measure_range_index, 3);
    EXPECT_EQ(content.measure_range_min, -20);
    EXPECT_EQ(content.shutter_cold_start_temp, 11);
    ASSERT_EQ(content.distance.size(), 2u);
    EXPECT_EQ(content.distance[1].value, 21);
    // An empty list in the reply is valid and gives an empty vector, not a refusal.
    EXPECT_TRUE(content.k.empty());
    EXPECT_EQ(content.b[0].id, 9);
    ASSERT_EQ(reply.curves.size(), 1u);
    const MeasureCurve& curve = reply.curves[0];
    // Only the low 8 bits of a byte count: 300 gives 44; the rest of the area stays zero.
    EXPECT_EQ(curve.curve_data[0], 44);
    // -1 keeps its low 8 bits and reads as 255. The list has four entries, so index 4 is the first
    // byte it does not reach.
    EXPECT_EQ(curve.curve_data[2], 255);
    EXPECT_EQ(curve.curve_data[4], 0);
    // Bytes pair up low byte first: 44 and 1 give 0x012c, 255 and 2 give 0x02ff. The curve_length
    // of 5 leaves a fifth byte without a partner, and it yields no value.
    EXPECT_EQ(curve.values(), (std::vector<int16_t>{0x012c, 0x02ff}));
}

TEST(CameraReplies, ReplyShapesThatRefuseTheBaseMeasureParameters)
{
    // Each message puts one wrong kind of value at a different depth, from the header itself down
    // to an id inside a distance list. One such value refuses the whole reply.
    const char* messages[] = {
        R"({"contents":{"index":0}})",
        R"({"contents":[7]})",
        R"({"header":[1]})",
        R"({"measure_curves":[{"curve_data":["1"]}]})",
        R"({"contents":[{"measure_range":5}]})",
        R"({"contents":[{"distance":[{"id":"x"}]}]})",
    };
    for (const char* message : messages) {
        BaseMeasureReply reply;
        // The marker must survive even when the fault sits deep in a list, so the caller never
        // sees a half-filled reply.
        reply.header.videoFps = 99;
        EXPECT_EQ(parseBaseMeasureParam(std::string(R"({"retmsg":"success","message":)") + message + "}", reply), 0)
            << message;
        EXPECT_EQ(reply.header.videoFps, 99);
    }
}

TEST(CameraReplies, ExcessCurveBytesAreDroppedAndDeepNestingRefused)
{
    std::string data;
    // Builds ten entries more than the byte area holds, with a comma before all but the first.
    for (size_t i = 0; i < MeasureCurve::kDataBytes + 10; ++i)
        data += (i ? ",7" : "7");
    BaseMeasureReply reply;
    ASSERT_EQ(parseBaseMeasureParam(R"({"retmsg":"success","message":{"measure_curves":[{"curve_length":40000,)"
                                    R"("curve_data":[)" +
                                        data + "]}]}}",
                                    reply),
              1);
    EXPECT_EQ(reply.curves[0].curve_data.size(), MeasureCurve::kDataBytes);
    // The size of the area bounds the values here, although curve_length says 40000.
    EXPECT_EQ(reply.curves[0].values().size(), MeasureCurve::kDataBytes / 2);

    // The brackets are balanced and retmsg says success, so the depth of 500 arrays alone is what
    // makes the result 0.
    const std::string deep =
        std::string(R"({"retmsg":"success","x":)") + std::string(500, '[') + std::string(500, ']') + "}";
    EXPECT_EQ(judgeCommand(deep), 0);
}

TEST(CameraReplies, RtspServicesKeepTheFirstChannelOfAType)
{
    const char* body = R"({"retmsg":"success","message":{"service":[{"channel_id":4,"channel_info":[
        {"type":0,"uri":"first","transfer_type":1},{"type":0,"uri":"second"},{"type":1,"uri":"other"}]}]}})";
    std::vector<RtspService> services;
    ASSERT_EQ(parseRtspConfigInfo(body, services), 1);
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0].channel_id, 4);
    // Three channels of two types leave two entries: the second one of type 0 is dropped and does
    // not overwrite "first".
    ASSERT_EQ(services[0].channels.size(), 2u);
    EXPECT_EQ(services[0].channels.at(0).uri, "first");
    EXPECT_EQ(services[0].channels.at(0).transfer_type, 1);
}

} // namespace
} // namespace calorix::livestream
