/*
 * Feeds literal JSON bodies to the reply readers and checks both the returned code and what is
 * left in the caller's output. The login and status readers run over one shared table, so their
 * differing codes for the same body stand side by side. The page readers append to a list the
 * caller owns, so the tests start from lists that already hold records or count what was added.
 */
#include "ReplyReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace orveloss;

TEST(ReplyReaderTest, OnlyTheNumberOneIsSuccessAndTokensAreTakenWhateverTheResult)
{
    // For login, -2 means the body parsed to an object or array without a numeric success of 1,
    // and -1 that it is no JSON or a bare value; the status reader answers -1 for both.
    // 18446744073709551617 is 2^64 + 1, which would pass as 1 if it wrapped to 64 bits.
    const struct {
        const char* body;
        int login;
        const char* token; // null: left as it was
        int status;
    } cases[] = {
        {R"({"success":1,"token":"abc"})", 0, "abc", 0},
        {R"({"success":0,"token":"refused-but-written"})", -2, "refused-but-written", -1},
        {R"({"success":1.0})", 0, nullptr, 0},
        {R"({"success":1e0,"token":17})", 0, "", 0},
        {R"({"success":true,"token":null})", -2, "", -1},
        {R"({"success":"1"})", -2, nullptr, -1},
        {R"({"success":2})", -2, nullptr, -1},
        {R"({"success":1.5})", -2, nullptr, -1},
        {R"({"success":-1})", -2, nullptr, -1},
        {R"({"success":18446744073709551617})", -2, nullptr, -1},
        {R"({"success":1e400,"token":"t"})", -2, "t", -1},
        {R"({"Success":1})", -2, nullptr, -1},
        {R"({})", -2, nullptr, -1},
        {"[1]", -2, nullptr, -1},
        {R"([{"success":1,"token":"inside an array"}])", -2, nullptr, -1},
        {"1", -1, nullptr, -1},
        {R"("text")", -1, nullptr, -1},
        {"null", -1, nullptr, -1},
        {"", -1, nullptr, -1},
        {"<html><body>Server error</body></html>", -1, nullptr, -1},
        {R"({"success":1)", -1, nullptr, -1},
        {R"({"success":1} trailing)", -1, nullptr, -1},
        {R"({"success":1,"token":"caf\u00e9"})", 0, "caf\xc3\xa9", 0},
    };
    for (const auto& c : cases) {
        // The preset text tells an absent token, which leaves it alone, from one that is present
        // but no string (17 or null), which empties it.
        std::string token = "kept";
        EXPECT_EQ(readLoginReply(QByteArray(c.body), token), c.login) << c.body;
        EXPECT_EQ(token, c.token ? c.token : "kept") << c.body;
        EXPECT_EQ(readStatusReply(QByteArray(c.body)), c.status) << c.body;
    }
}

TEST(ReplyReaderTest, NestingBeyondTheLimitIsNotJson)
{
    const auto nested = [](int depth) {
        return QByteArray("{\"success\":1,\"x\":") + QByteArray(depth, '[') + QByteArray(depth, ']') + "}";
    };
    std::string token;
    // The outer object adds one level, so 61 levels are still read.
    EXPECT_EQ(readLoginReply(nested(60), token), 0);
    EXPECT_EQ(readLoginReply(nested(100000), token), -1);
}

TEST(ReplyReaderTest, RowsBecomeRecordsFieldByFieldAndAreNeverSkipped)
{
    // Fractions are cut toward zero (12.9 gives 12, -7.9 gives -7), while strings, booleans and
    // numbers outside the signed 64-bit range give 0 instead of the nearest limit.
    // 18446744073709551621 is 2^64 + 5 and must not wrap to 5. Both 64-bit limits must come
    // through exactly, which a detour through double would break for the upper one.
    const QByteArray body = R"({"success":1,"rows":[
        {"mac_address":"00:1A","bucket_name":"b1","last_operate_time":12.9,"last_login_time":-7.9},
        {"last_login_time":"1710000000","last_operate_time":true},
        {"last_login_time":1e30,"last_operate_time":18446744073709551615},
        {"last_login_time":-9223372036854775808,"last_operate_time":9223372036854775807},
        5,
        {"mac_address":7,"bucket_name":null,"extra":"ignored"},
        {"last_login_time":-1e300,"last_operate_time":9.3e18},
        {"last_login_time":18446744073709551621,"last_operate_time":-9223372036854775809},
        {"last_login_time":1e-400,"last_operate_time":-2e999,"mac_address":"-5e999 in a text"}
    ]})";
    QVector<DEVICE_INFO> devices(1); // what the list held stays in front
    ASSERT_EQ(readDevicePage(body, devices), 0);
    // One record from before plus nine rows; the bare 5 counts too, as an empty record, so row
    // positions are kept.
    ASSERT_EQ(devices.size(), 10);
    const struct {
        const char* mac;
        const char* bucket;
        int64_t operateTime;
        int64_t loginTime;
    } expected[] = {
        {"", "", 0, 0}, {"00:1A", "b1", 12, -7}, {"", "", 0, 0}, {"", "", 0, 0}, {"", "", INT64_MAX, INT64_MIN},
        {"", "", 0, 0}, {"", "", 0, 0},          {"", "", 0, 0}, {"", "", 0, 0}, {"-5e999 in a text", "", 0, 0},
    };
    for (int index = 0; index < devices.size(); ++index) {
        EXPECT_EQ(devices[index].mac_address, expected[index].mac) << index;
        EXPECT_EQ(devices[index].bucket_name, expected[index].bucket) << index;
        EXPECT_EQ(devices[index].last_operate_time, expected[index].operateTime) << index;
        EXPECT_EQ(devices[index].last_login_time, expected[index].loginTime) << index;
    }

    QVector<ANALYSE_INFO> files;
    ASSERT_EQ(
        readAnalysePage(
            R"({"success":1,"rows":[{"file_name":"IRI_1.jpg","storage_type":"s","mark":"a/IRI_1.jpg"},[]]})", files),
        0);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].file_name, "IRI_1.jpg");
    EXPECT_EQ(files[0].storage_type, "s");
    EXPECT_EQ(files[0].mark, "a/IRI_1.jpg");
    EXPECT_TRUE(files[1].file_name.empty() && files[1].mark.empty());
}

TEST(ReplyReaderTest, PagesWithoutSuccessOrRowsAddNothing)
{
    // An empty rows array is reported as -1 just like a missing one, so a caller cannot tell an
    // empty page from a failed one by the code.
    for (const char* body :
         {R"({"success":1,"rows":[]})", R"({"success":1})", R"({"success":1,"rows":{"0":{}}})",
          R"({"success":0,"rows":[{}]})", R"({"success":true,"rows":[{}]})", R"([{"rows":[{}]}])", "not json"}) {
        QVector<DEVICE_INFO> devices(2);
        EXPECT_EQ(readDevicePage(QByteArray(body), devices), -1) << body;
        EXPECT_EQ(devices.size(), 2) << body;
    }
}

} // namespace
