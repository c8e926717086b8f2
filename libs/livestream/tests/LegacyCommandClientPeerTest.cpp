/*
 * Runs LegacyCommandClient against a scripted camera that speaks the older text protocol. A test
 * sets the camera's state or a fault through setScenario, calls the client, and checks its result,
 * the data it holds or the requests the camera recorded. The fixture gives each test a new camera
 * and builds the client from its address, so the camera member must be declared first. A fetched
 * parameter set stays in the client and is looked up by key until a later successful fetch
 * replaces it.
 */
#include "FakeCamera.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/LegacyCommandClient.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

namespace calorix::livestream {
namespace {

using test::FakeCamera;
using test::parseJson;

class LegacyCommandClientPeerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test talks
        // to a camera that did not start.
        ASSERT_TRUE(m_camera.isReady());
        // Every camera here answers: the receive limit only bounds how long a reply the scheduler
        // holds back on a busy machine may take before a test fails.
        CommandSocket::Timeouts timeouts;
        timeouts.receiveMs = 60000;
        m_client.setTimeouts(timeouts);
    }

    void setFixParams(const char* json)
    {
        // Wraps the given object as the fix_params of the scenario's "camera" entry, which
        // describes what the camera holds, not how it answers one request.
        m_camera.setScenario("camera", parseJson(std::string(R"({"fix_params":)") + json + "}"));
    }

    FakeCamera m_camera{FakeCamera::Protocol::Legacy};
    LegacyCommandClient m_client{m_camera.address()};
};

TEST_F(LegacyCommandClientPeerTest, CommandsCheckTheirValuesAndTheEcho)
{
    // Palette 6 is refused before anything is sent: the first recorded request below is the one
    // for 5.
    EXPECT_FALSE(m_client.setColorPalette(6));
    EXPECT_TRUE(m_client.setColorPalette(5));
    EXPECT_TRUE(m_client.setFocus(7));
    EXPECT_TRUE(m_client.setShutter(5));
    EXPECT_TRUE(m_client.requestRtspReconnect());
    // Values out of range are not refused for these two commands: focus 7 goes out as 0 and
    // shutter 5 as 1.
    EXPECT_EQ(m_camera.recordedNames(), (std::vector<std::string>{"set_color_palette=5", "set_focus=0", "set_shutter=1",
                                                                  "set_reconnect_rtsp=0"}));
    const std::string head = m_camera.records()[0].head;
    // Compared as a whole, because the form is unusual: the request target starts with the
    // question mark, without a slash, and Host carries no port.
    EXPECT_EQ(head, "GET ?set_color_palette=5 HTTP/1.1\r\nAccept: */*\r\nUser-Agent: ovSync\r\nHost: " +
                        m_camera.address() + "\r\nConnection: Close\r\nCache-Control: no-cache\r\n\r\n");

    // The echo must carry the value sent, after at least one byte.
    m_camera.setScenario("set_shutter", parseJson(R"({"value":0})"));
    // The camera echoes 0 to a request for 1, so the command counts as failed although a reply
    // came.
    EXPECT_FALSE(m_client.setShutter(1));
    m_camera.setScenario("set_shutter", parseJson(R"({"reply":"OK&set_shutter=1"})"));
    // Here the value is right but the key stands at byte 0, which does not count. The next reply
    // differs only by the line break in front and succeeds.
    EXPECT_FALSE(m_client.setShutter(1));
    m_camera.setScenario("set_shutter", parseJson(R"({"reply":"\r\nOK&set_shutter=1"})"));
    EXPECT_TRUE(m_client.setShutter(1));
}

TEST_F(LegacyCommandClientPeerTest, KeysEmissivityModeAndPosition)
{
    int32_t key = 0;
    EXPECT_TRUE(m_client.fetchParamsKey(key));
    EXPECT_EQ(key, 4711);
    EXPECT_EQ(m_client.queryEmissMode(), 1);
    m_camera.setScenario("camera", parseJson(R"({"params_key":0,"emiss_mode":0})"));
    // A key of 0 is a failure, while a mode of 0 in the next check is a normal answer.
    EXPECT_FALSE(m_client.fetchParamsKey(key));
    EXPECT_EQ(m_client.queryEmissMode(), 0);

    EXPECT_EQ(m_client.gpsRecord().altitude, 0);
    m_client.fetchGps();
    EXPECT_EQ(m_client.gpsRecord().latitude_s, 12345);
    EXPECT_EQ(m_client.gpsRecord().altitude, 519000);
    // A short answer is no position: the record stays.
    m_camera.setScenario("camera", parseJson(R"({"gps":[0,0,0,0,0,0,0,0,0,0,1],"gps_length":40})"));
    // The values in this answer are all 0 or 1, so taking any of them as the altitude would
    // replace the 519000.
    m_client.fetchGps();
    EXPECT_EQ(m_client.gpsRecord().altitude, 519000);
}

TEST_F(LegacyCommandClientPeerTest, FetchesBothLayoutsThroughThePermutedAlphabet)
{
    // Both records start with 1, 2 and differ only in the third key, so a lookup has to compare
    // all three. A record is three keys and eleven values, which makes values[10] the last.
    setFixParams(R"({"model":"QXa-06","width":8,"height":6,"word25":9,
                     "records":[[1,2,0,10,11,12,13,14,15,16,17,18,19,20],[1,2,1,0,0,0,0,0,0,0,0,0,0,5]],
                     "curves":[[1,0,2,[-200,-100,0,100]],[1,1,2,[5]]]})");
    ASSERT_TRUE(m_client.fetchFixParams());
    ASSERT_TRUE(m_client.fixHeader());
    EXPECT_EQ(m_client.fixHeader()->model(), "QXa-06");
    EXPECT_EQ(m_client.fixHeader()->word25, 9);
    ASSERT_TRUE(m_client.findFixRecord(1, 2, 1));
    EXPECT_EQ(m_client.findFixRecord(1, 2, 1)->values[10], 5);
    // These keys exist as a curve but not as a record; the two are looked up separately.
    EXPECT_FALSE(m_client.findFixRecord(1, 0, 2));
    ASSERT_TRUE(m_client.findCurve(1, 0, 2));
    EXPECT_EQ(m_client.findCurve(1, 0, 2)->values, (std::vector<int16_t>{-200, -100, 0, 100}));

    // The model name in the header selects the layout, so it is taken from the catalogue's own
    // list.
    const std::string rangeKeyed = catalogue::models(ModelList::LiveRangeKeyed)[0];
    std::string record = "[2";
    // Adds 33 values after the range 2: thirty-two ones and a final 7, found again at values[32].
    for (int i = 0; i < 33; ++i)
        record += i == 32 ? ",7" : ",1";
    record += "]";
    setFixParams((R"({"model":")" + rangeKeyed + R"(","records":[)" + record + R"(],"curves":[[2,[1,2,3]]]})").c_str());
    ASSERT_TRUE(m_client.fetchFixParams());
    EXPECT_EQ(m_client.fixHeader()->model(), rangeKeyed);
    ASSERT_TRUE(m_client.findRangeRecord(2));
    EXPECT_EQ(m_client.findRangeRecord(2)->values[32], 7);
    EXPECT_FALSE(m_client.findFixRecord(1, 2, 1)) << "a new set replaces both record lists";
    // Curves of this layout have a single key, 2, which is held as the middle key with zeros on
    // both sides.
    ASSERT_TRUE(m_client.findCurve(0, 2, 0));
    EXPECT_EQ(m_client.findCurve(0, 2, 0)->values.size(), 3u);
}

TEST_F(LegacyCommandClientPeerTest, ABadCurveHeadKeepsTheCurvesBeforeIt)
{
    setFixParams(R"({"records":[[1,0,0,0,0,0,0,0,0,0,0,0,0,0]],
                     "curves":[[1,0,0,[1,2]],{"keys":[1,0,1],"values":[3],"byte_length":-2},[1,0,2,[4]]]})");
    // The fetch still succeeds. The third curve is well formed but lost, because reading ends at
    // the head with byte length -2.
    ASSERT_TRUE(m_client.fetchFixParams());
    EXPECT_TRUE(m_client.findCurve(1, 0, 0));
    EXPECT_FALSE(m_client.findCurve(1, 0, 1));
    EXPECT_FALSE(m_client.findCurve(1, 0, 2));
}

TEST_F(LegacyCommandClientPeerTest, AFailedRefetchKeepsTheSetAndAResetIsJustAFailure)
{
    ASSERT_TRUE(m_client.fetchFixParams());
    // Three ways to fail: the connection is closed, it is reset, or a reply arrives without the
    // expected key. The set fetched before must outlast them all.
    for (const char* mode : {R"({"mode":"close"})", R"({"mode":"reset"})", R"({"reply":"no key here"})"}) {
        m_camera.setScenario("get_fix_params", parseJson(mode));
        EXPECT_FALSE(m_client.fetchFixParams()) << mode;
        EXPECT_TRUE(m_client.fixHeader()) << mode;
        EXPECT_TRUE(m_client.findCurve(1, 0, 0)) << mode;
    }
    m_camera.setScenario("set_focus", parseJson(R"({"mode":"reset"})"));
    EXPECT_FALSE(m_client.setFocus(1));
}

TEST_F(LegacyCommandClientPeerTest, CacheFileWriteAndReadGiveTheSameSet)
{
    testsupport::TempDir folder;
    const std::string path = folder.filePath("params.cache");
    // -1 means there was nothing to work with, here no set and below no file; -2 means the file
    // was read but its content was refused.
    EXPECT_EQ(m_client.writeCacheFile(path), -1) << "nothing held";
    ASSERT_TRUE(m_client.fetchFixParams());
    ASSERT_EQ(m_client.writeCacheFile(path), 1);

    // This client sends no request, so what it holds afterwards can only come from the file.
    LegacyCommandClient other("127.0.0.1");
    EXPECT_EQ(other.readCacheFile(folder.filePath("missing")), -1);
    ASSERT_EQ(other.readCacheFile(path), 1);
    EXPECT_EQ(other.fixHeader()->model(), m_client.fixHeader()->model());
    EXPECT_EQ(other.findFixRecord(1, 0, 0)->values[4], m_client.findFixRecord(1, 0, 0)->values[4]);
    EXPECT_EQ(other.findCurve(1, 0, 0)->values, m_client.findCurve(1, 0, 0)->values);

    const std::string bytes = testsupport::readFileBytes(path);
    // Only the first four bytes change and the length stays, so the refusal is due to the magic
    // alone.
    const std::string wrongMagic = folder.writeFile("wrong", "****" + bytes.substr(4));
    const std::string truncated = folder.writeFile("cut", bytes.substr(0, bytes.size() - 3));
    LegacyCommandClient fresh("127.0.0.1");
    EXPECT_EQ(fresh.readCacheFile(wrongMagic), -2);
    EXPECT_EQ(fresh.readCacheFile(truncated), -2);
    // Two refused files leave a new client without any set, not with the part that could be read.
    EXPECT_FALSE(fresh.fixHeader());
}

TEST(LegacyCommandClient, NothingIsSentToAnAddressThatIsNoIpv4Address)
{
    // Copied into a request head, the line break in this address would start a header line of its
    // own. The commands must fail instead.
    LegacyCommandClient client("127.0.0.1\r\nX: y");
    int32_t key = 0;
    EXPECT_FALSE(client.fetchParamsKey(key));
    EXPECT_FALSE(client.fetchFixParams());
    EXPECT_FALSE(client.setFocus(1));
    EXPECT_FALSE(client.requestRtspReconnect());
}

} // namespace
} // namespace calorix::livestream
