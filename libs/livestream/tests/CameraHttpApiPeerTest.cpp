/*
 * Runs CameraHttpApi against a FakeCamera and looks at both ends of each exchange: the result
 * codes and values the client hands out, and the requests the camera recorded. Scenarios set on
 * the camera per API path bend its replies, and the tests then check how the client judges them.
 * Across the tests, 1 stands for an accepted reply, 0 for a reply that was not accepted, and -1
 * for no complete reply or no request at all. Scenarios have to be in place before the call they
 * are meant for, and records are read back after the calls.
 */
#include "FakeCamera.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/CameraHttpApi.h"
#include "calorix/testsupport/LoopbackAddress.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace calorix::livestream {
namespace {

using test::FakeCamera;
using test::parseJson;

// The expected OV-Timestamp in the request head below spells this number out again, so the two
// have to change together.
constexpr int64_t kFixedSeconds = 1700000000;

// A camera that answers gets the shipped limits, which a peer the scheduler holds back on a busy
// machine does not miss; one silent on purpose gets short ones, whose passing the test waits for.
std::unique_ptr<CameraHttpApi> clientFor(const std::string& address, bool isSilent = false)
{
    auto api = std::make_unique<CameraHttpApi>(address);
    api->setClock([] { return kFixedSeconds; });
    HttpExchangeLimits limits;
    // The silent case asks two queries in a row, so the wait for a timeout is paid twice; limits
    // left at their defaults would stretch the test accordingly.
    if (isSilent) {
        limits.connectTimeoutMs = 2000;
        limits.ioTimeoutMs = 400;
        limits.totalTimeoutMs = 3000;
    }
    api->setLimits(limits);
    return api;
}

class CameraHttpApiPeerTest : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs against a camera that
    // did not start.
    void SetUp() override { ASSERT_TRUE(m_camera.isReady()); }

    // Declared before m_api because the client's initializer reads the camera's address; members
    // are destroyed in reverse, so the client also goes first. gtest builds a new fixture for each
    // test, so scenarios and records do not carry over.
    FakeCamera m_camera{FakeCamera::Protocol::Http};
    std::unique_ptr<CameraHttpApi> m_api = clientFor(m_camera.address());
};

TEST_F(CameraHttpApiPeerTest, EveryRequestIsSignedWithTheCatalogueIdAndItsHeadIsExact)
{
    std::string name;
    CameraGpsInfo gps;
    PaletteSettings palette;
    int32_t a = 0;
    int32_t b = 0;
    EXPECT_EQ(m_api->getDeviceInfo(name), 1);
    EXPECT_EQ(m_api->getBaseMeasureParam(), 1);
    EXPECT_EQ(m_api->getRtspConfigInfo(), 1);
    EXPECT_EQ(m_api->getGpsInfo(gps), 1);
    EXPECT_EQ(m_api->getPaletteId(palette), 1);
    EXPECT_EQ(m_api->getAtmosphericTransmittance(a), 1);
    EXPECT_EQ(m_api->getOpticalTransmittance(a), 1);
    EXPECT_EQ(m_api->getDistance(a), 1);
    EXPECT_EQ(m_api->getEmission(a, b), 1);
    EXPECT_EQ(m_api->getHumidity(a), 1);
    EXPECT_EQ(m_api->getReflectTemperature(a), 1);
    EXPECT_EQ(m_api->setAtmosphericTransmittance(80), 1);
    EXPECT_EQ(m_api->setDistance(-5), 1);
    EXPECT_EQ(m_api->setEmission(95, 1), 1);
    EXPECT_EQ(m_api->setFocus(2), 1);
    EXPECT_EQ(m_api->setHumidity(55), 1);
    EXPECT_EQ(m_api->setOpticalTransmittance(70), 1);
    EXPECT_EQ(m_api->setPaletteId(4), 1);
    EXPECT_EQ(m_api->setReflectTemperature(-250), 1);
    EXPECT_EQ(m_api->setRtspServerEnable(2), 1);
    EXPECT_EQ(m_api->shutter(1), 1);

    const std::vector<test::RecordedRequest> records = m_camera.records();
    // Records are indexed in call order below: the eleven queries are 0 to 10 and the ten commands
    // 11 to 20, so setDistance is 12. A call added or moved above shifts these indexes. The
    // assertion is fatal because the indexing relies on the size.
    ASSERT_EQ(records.size(), 21u);
    const std::string id = catalogue::cameraApplicationId();
    for (const test::RecordedRequest& record : records) {
        SCOPED_TRACE(record.path);
        EXPECT_EQ(record.verdict, "ok");
        // Comparing the whole head as one string pins the order, spelling and spacing of the
        // headers and rules out extra ones. The signature is copied from the record itself, so
        // this checks only its place; its value is covered by the camera's verdict and by the
        // known answers in the next test.
        const std::string head = "POST " + record.path + " HTTP/1.1\r\nHost: " + m_camera.address() +
                                 ":23021\r\nContent-Length: " + std::to_string(record.body.size()) +
                                 "\r\nContent-Type: application/x-www-form-urlencoded\r\nOV-AppId: " + id +
                                 "\r\nOV-Timestamp: 1700000000\r\nOV-Algorithm: OV-Algorithm-Sha256\r\nOV-Signature: " +
                                 record.header("OV-Signature") + "\r\n\r\n";
        EXPECT_EQ(record.head, head);
        // A SHA-256 digest is 32 bytes, which makes 64 hex digits.
        EXPECT_EQ(record.header("OV-Signature").size(), 64u);
    }
    // A query without arguments still carries a body, while commands send key=value pairs joined
    // by "&".
    EXPECT_EQ(records[0].body, "{}");
    EXPECT_EQ(records[12].path, test::kApiPrefix + "setDistance");
    EXPECT_EQ(records[12].body, "distance=-5");
    // "distance=-5" is 8 + 1 + 2 = 11 bytes; the minus sign counts.
    EXPECT_EQ(records[12].header("Content-Length"), "11");
    EXPECT_EQ(records[13].body, "emission=95&index=1");
    EXPECT_EQ(records[18].body, "reflect_temp=-250");
    EXPECT_EQ(records[19].body, "enable_server=2");
}

TEST(CameraHttpApiKnownAnswers, SignaturesOnAFixedClockMatchTheCamerasOwn)
{
    // The camera and the client must be given the same id, since the expected signatures below
    // belong to this id and the fixed clock.
    FakeCamera camera(FakeCamera::Protocol::Http, {"--app-id", "12345678"});
    ASSERT_TRUE(camera.isReady());
    auto api = clientFor(camera.address());
    api->setApplicationId("12345678");
    std::string name;
    EXPECT_EQ(api->getDeviceInfo(name), 1);
    EXPECT_EQ(api->setEmission(95, 1), 1);
    const auto records = camera.records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].header("OV-Signature"), "219572e01af77e97bd093457ad623a4cef8bdba7c801f1fc41302e6c24911aca");
    EXPECT_EQ(records[1].header("OV-Signature"), "cd83d1025e575ed0af5bef945e266de2640bc4f47bd729c49b6bced4af1e9d99");
    // The camera refuses the catalogue's id here: the id is part of what is signed.
    api->setApplicationId(catalogue::cameraApplicationId());
    // The result is 0 and not -1 because the refusal arrives as a reply.
    EXPECT_EQ(api->getDeviceInfo(name), 0);
}

TEST_F(CameraHttpApiPeerTest, QueriesHandOutTheCamerasValues)
{
    std::string name;
    ASSERT_EQ(m_api->getDeviceInfo(name), 1);
    EXPECT_FALSE(name.empty());
    CameraGpsInfo gps;
    ASSERT_EQ(m_api->getGpsInfo(gps), 1);
    EXPECT_EQ(gps.latitude_s, 12345);
    EXPECT_EQ(gps.altitude, 519000);
    PaletteSettings palette;
    ASSERT_EQ(m_api->getPaletteId(palette), 1);
    EXPECT_EQ(palette.palette_id, 3);
    EXPECT_EQ(palette.saturability, 60);
    int32_t emission = 0;
    int32_t index = 0;
    ASSERT_EQ(m_api->getEmission(emission, index), 1);
    EXPECT_EQ(emission, 95);
    EXPECT_EQ(index, 1);

    ASSERT_EQ(m_api->getBaseMeasureParam(), 1);
    EXPECT_EQ(m_api->baseMeasureHeader().cameraName, name);
    EXPECT_EQ(m_api->baseMeasureHeader().videoWidth, 384);
    ASSERT_EQ(m_api->measureCurves().size(), 1u);
    const std::vector<int16_t> curve = m_api->measureCurves()[0].values();
    // Fatal, because front() and back() on an empty vector are undefined.
    ASSERT_EQ(curve.size(), 8192u);
    EXPECT_EQ(curve.front(), -200);
    EXPECT_EQ(curve.back(), 1500);
    ASSERT_EQ(m_api->measureContents().size(), 1u);
    EXPECT_EQ(m_api->measureContents()[0].k.size(), 13u);

    ASSERT_EQ(m_api->getRtspConfigInfo(), 1);
    ASSERT_EQ(m_api->rtspServices().size(), 1u);
    EXPECT_EQ(m_api->rtspServices()[0].channels.count(0), 1u);
}

// Shows that the HTTP status does not decide the result: a 500 whose body reports success counts
// as 1, whereas a page that merely contains the word "success", or a retmsg with a trailing space,
// counts as 0. Each row is put to two queries because they differ on an empty body: getDeviceInfo
// gives -2, getDistance gives 0.
TEST_F(CameraHttpApiPeerTest, RepliesAreJudgedByTheirBodyAlone)
{
    struct Case {
        const char* name;
        Json::Value settings;
        int deviceInfo; // getDeviceInfo's result
        int distance;   // getDistance's result
    };
    auto settings = [](const char* json) { return parseJson(json); };
    const Case cases[] = {
        {"empty body", settings(R"({"body":""})"), -2, 0},
        {"failed", settings(R"({"reply":"other"})"), 0, 0},
        {"Success", settings(R"({"reply":"other_case"})"), 0, 0},
        {"success with a space", settings(R"({"body":"{\"retmsg\":\"success \"}"})"), 0, 0},
        {"html", settings(R"({"body":"<html><body>success</body></html>"})"), 0, 0},
        {"status 500 with success", settings(R"({"status":500,"reply":"only_retmsg"})"), 1, 1},
        {"wrong type", settings(R"({"message":{"distance":"x","device_name":[1]}})"), 0, 0},
        {"silent", settings(R"({"mode":"never"})"), -1, -1},
        {"closed mid-reply", settings(R"({"mode":"close_mid_reply"})"), -1, -1},
    };
    const std::unique_ptr<CameraHttpApi> silentApi = clientFor(m_camera.address(), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_camera.setScenario(test::kApiPrefix + "getDeviceInfo", c.settings);
        m_camera.setScenario(test::kApiPrefix + "getDistance", c.settings);
        // The client is picked by the row's name, so renaming the "silent" row would send it
        // through the client with the default limits.
        CameraHttpApi& api = std::string(c.name) == "silent" ? *silentApi : *m_api;
        // Both outputs start with values no row expects, so the checks below prove that the call
        // overwrote them, even when no reply came.
        std::string name = "unchanged";
        int32_t distance = 7;
        EXPECT_EQ(api.getDeviceInfo(name), c.deviceInfo);
        EXPECT_EQ(api.getDistance(distance), c.distance);
        EXPECT_EQ(name, "");
        EXPECT_EQ(distance, 0);
        m_camera.setScenario(test::kApiPrefix + "getDeviceInfo", Json::Value());
        m_camera.setScenario(test::kApiPrefix + "getDistance", Json::Value());
    }
}

// The default depends on the query: a failed getAtmosphericTransmittance hands back -1, where a
// failed getDistance hands back 0. The outputs are preset to other values so that the write is
// visible.
TEST_F(CameraHttpApiPeerTest, FailedQueriesHandBackTheirDefaults)
{
    m_camera.setScenario(test::kApiPrefix + "getAtmosphericTransmittance", parseJson(R"({"reply":"other"})"));
    m_camera.setScenario(test::kApiPrefix + "getGpsInfo", parseJson(R"({"reply":"only_retmsg"})"));
    int32_t transmittance = 5;
    EXPECT_EQ(m_api->getAtmosphericTransmittance(transmittance), 0);
    EXPECT_EQ(transmittance, -1);
    // A success without "message" reads every number as 0 and still succeeds.
    CameraGpsInfo gps;
    gps.altitude = 9;
    EXPECT_EQ(m_api->getGpsInfo(gps), 1);
    EXPECT_EQ(gps.altitude, 0);
    EXPECT_EQ(gps.gps_enable, 0);
}

TEST_F(CameraHttpApiPeerTest, AFailedBaseMeasureQueryEmptiesTheCaches)
{
    ASSERT_EQ(m_api->getBaseMeasureParam(), 1);
    // Without this check the emptiness asserted after the failed query would prove nothing.
    ASSERT_FALSE(m_api->measureCurves().empty());
    m_camera.setScenario(test::kApiPrefix + "getBaseMeasureParam", parseJson(R"({"reply":"other"})"));
    EXPECT_EQ(m_api->getBaseMeasureParam(), 0);
    EXPECT_TRUE(m_api->measureCurves().empty());
    EXPECT_TRUE(m_api->measureContents().empty());
    EXPECT_EQ(m_api->baseMeasureHeader().cameraName, "");
    EXPECT_EQ(m_api->baseMeasureHeader().videoFps, 0);

    // A shorter curve leaves zeros, not the earlier curve's bytes, behind its own.
    m_camera.setScenario(test::kApiPrefix + "getBaseMeasureParam",
                         parseJson(R"({"reply":"success","message":{"measure_curves":[
                             {"curve_length":4,"curve_data":[300,1]}]}})"));
    ASSERT_EQ(m_api->getBaseMeasureParam(), 1);
    const MeasureCurve curve = m_api->measureCurves().at(0);
    // Each element of curve_data holds one byte, so 300 (0x012c) keeps only its low byte, 0x2c =
    // 44.
    EXPECT_EQ(curve.curve_data[0], 44);
    EXPECT_EQ(curve.curve_data[1], 1);
    EXPECT_EQ(curve.curve_data[2], 0);
    // curve_length counts bytes, and values() joins them in pairs, low byte first. Four bytes 44,
    // 1, 0, 0 give 44 + 1 * 256 = 300 and then 0, although the reply supplied only two of them.
    EXPECT_EQ(curve.values(), (std::vector<int16_t>{0x012c, 0}));
}

// The address is written into the Host header, so a line break inside it would begin a header of
// its own. The second address starts with a valid IPv4 address to show that the whole string is
// judged, and both a query and a command are tried.
TEST_F(CameraHttpApiPeerTest, NoRequestLeavesForAnAddressThatIsNoIpv4Address)
{
    for (const char* address : {"localhost", "127.0.0.1\r\nX-Injected: 1", ""}) {
        CameraHttpApi api(address);
        std::string name;
        EXPECT_EQ(api.getDeviceInfo(name), -1) << address;
        EXPECT_EQ(api.setPaletteId(1), -1) << address;
    }
    EXPECT_TRUE(m_camera.records().empty());
}

TEST(CameraHttpApiRefused, NobodyListeningGivesNoReply)
{
    // The lease is a named local so that it lasts until both calls are done. Its port is the one
    // the client puts in its Host header. A refused connection ends in the same -1 as a silent
    // peer.
    const testsupport::LoopbackLease lease = testsupport::LoopbackLease::acquire({23021});
    auto api = clientFor(lease.address());
    std::string name;
    EXPECT_EQ(api->getDeviceInfo(name), -1);
    EXPECT_EQ(api->shutter(0), -1);
}

// Each thread has its own client and both talk to one camera, so this covers separate instances
// side by side, not one instance shared between threads. The values 111 and 222 differ so that a
// swapped reply shows up.
TEST_F(CameraHttpApiPeerTest, TwoThreadsNeverMixTheirReplies)
{
    m_camera.setScenario(test::kApiPrefix + "getDistance", parseJson(R"({"message":{"distance":111}})"));
    m_camera.setScenario(test::kApiPrefix + "getHumidity", parseJson(R"({"message":{"humidity":222}})"));
    CameraHttpApi second(m_camera.address());
    // Atomic because both threads may increment it. A failed call is counted as well as a wrong
    // value.
    std::atomic<int> mixed{0};
    auto run = [&mixed](CameraHttpApi& api, bool askDistance) {
        for (int i = 0; i < 15; ++i) {
            int32_t value = 0;
            const int result = askDistance ? api.getDistance(value) : api.getHumidity(value);
            if (result != 1 || value != (askDistance ? 111 : 222))
                ++mixed;
        }
    };
    // std::thread copies its arguments, and the lambda takes a non-const reference, so the client
    // has to be wrapped in std::ref.
    std::thread other(run, std::ref(second), false);
    run(*m_api, true);
    // The join must come before the counter is read and before second and mixed go out of scope;
    // destroying a thread that is still joinable would terminate the program.
    other.join();
    EXPECT_EQ(mixed.load(), 0);
}

} // namespace
} // namespace calorix::livestream
