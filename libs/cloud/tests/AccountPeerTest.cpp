/*
 * Calls the account functions of OrvelOss against a fake cloud service and checks their return
 * codes, their output arguments and the requests that reached the service. A test gives the
 * service a JSON scenario, makes the calls, then reads the recorded requests back as Record
 * objects. The plain http service is shared by the fixture's tests, so its scenario and records
 * are reset before each one. The wait and the extra trusted certificate are process-wide hooks and
 * have to be put back after use. The https test starts services of its own.
 */
#include "OrvelOss.h"

#include "CloudTestSupport.h"
#include "TestHooks.h"

#include "calorix/testsupport/FakeCloud.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using calorix::testsupport::FakeCloud;
using cloudtest::Record;

const char* const kLoginPath = "/v1/user/login";
// setAccountScenario gives each path in this list the same reply. A path missing here would keep
// the service's default answer, and the case tables would then test the wrong reply.
const char* const kAccountPaths[] = {kLoginPath, "/v1/user/checkcode", "/v1/user/mailverificationcode",
                                     "/v1/user/mailboxretrievepassword", "/v1/user/phoneretrievepassword"};

// One fake account service (plain http) for the suite; every test sets its scenario.
class AccountPeerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_service = std::make_unique<FakeCloud>(FakeCloud::Options{}); }
    static void TearDownTestSuite() { s_service.reset(); }

    // The service outlives the single test, so a scenario or record left from the previous one
    // would change the replies and the request counts here. The OrvelOss object is new for each
    // test and needs its server set again.
    void SetUp() override
    {
        s_service->setScenario("{}");
        s_service->clearRecords();
        m_oss.SetServer(s_service->serviceText());
    }
    // Runs after a failed assertion too, so a wait changed by one test cannot reach the next.
    void TearDown() override { orveloss::testhooks::setAccountWaitMs(0); }

    // The same settings for every account path.
    static void setAccountScenario(const std::string& settings)
    {
        std::string json = "{";
        // The text holds just "{" before the first path, so the size test leaves out the comma
        // there and puts one before each later path: {"/v1/user/login":S,"/v1/user/checkcode":S
        // and so on.
        for (const char* path : kAccountPaths)
            json += std::string(json.size() > 1 ? "," : "") + "\"" + path + "\":" + settings;
        s_service->setScenario(json + "}");
    }
    static QList<Record> records() { return cloudtest::parseRecords(s_service->records()); }

    static std::unique_ptr<FakeCloud> s_service;
    OrvelOss m_oss;
};

std::unique_ptr<FakeCloud> AccountPeerTest::s_service;

TEST_F(AccountPeerTest, RepliesGiveTheResultsAndTokensOfEveryCall)
{
    // Login tells two failures apart: -1 when there is no usable reply (status 500 or 302, an
    // empty or cut-off body) and -2 when JSON arrived but its success is not the number 1, so
    // true, "1" and a bare array all give -2. The other calls give -1 for both. The token is taken
    // from a usable reply even when success is 0, but not from a reply with a bad status.
    const struct {
        const char* settings;
        int login;
        const char* token; // null: left as it was
        int others;
    } cases[] = {
        {R"({"body": "{\"success\":1,\"token\":\"tok-9f2c61d0e4\"}"})", 0, "tok-9f2c61d0e4", 0},
        {R"({"body": "{\"success\":0,\"token\":\"tok-b7e1337aa0\"}"})", -2, "tok-b7e1337aa0", -1},
        {R"({"body": "{\"success\":true,\"token\":\"t\"}"})", -2, "t", -1},
        {R"({"body": "{\"success\":\"1\"}"})", -2, nullptr, -1},
        {R"({"body": "[1]"})", -2, nullptr, -1},
        {R"({"body": "<html><body>Internal error</body></html>", "status": 500})", -1, nullptr, -1},
        {R"({"body": "{\"success\":1,\"token\":\"t\"}", "status": 500})", -1, nullptr, -1},
        {R"({"body": "{\"success\":1,\"token\":\"t\"}", "status": 302})", -1, nullptr, -1},
        {R"({"body": ""})", -1, nullptr, -1},
        {R"({"body": "{\"success\":1}"})", 0, nullptr, 0},
        {R"({"body": "{\"success\":1,\"token\":\"tok-9f2c61d0e4\"}", "mode": "close_mid_body"})", -1, nullptr, -1},
    };
    for (const auto& c : cases) {
        setAccountScenario(c.settings);
        // A marker no reply contains, so that a token left alone can be told from one that was
        // emptied or overwritten.
        std::string token = "kept";
        EXPECT_EQ(m_oss.UserLogin("user", cloudtest::kPassword, token), c.login) << c.settings;
        EXPECT_EQ(token, c.token ? c.token : "kept") << c.settings;
        EXPECT_EQ(m_oss.UserCheckCode("13800000000"), c.others) << c.settings;
        EXPECT_EQ(m_oss.UserMailVerificationCode("a@b.invalid"), c.others) << c.settings;
        EXPECT_EQ(m_oss.UserMailboxRetrievePassword("a@b.invalid", "old", "new", "1234"), c.others) << c.settings;
        EXPECT_EQ(m_oss.UserPhoneRetrievePassword("13800000000", "new", "new", "1234"), c.others) << c.settings;
    }
}

TEST_F(AccountPeerTest, RequestsCarryTheirFieldsAsOneFormEach)
{
    std::string token;
    // The name holds the form's own separators, a plus, a space and a two-byte UTF-8 character,
    // each of which would split or change the field if sent as it is.
    ASSERT_EQ(m_oss.UserLogin("a&b=c+d \xc3\xa9", cloudtest::kPassword, token), 0);
    ASSERT_EQ(m_oss.UserMailboxRetrievePassword("a@b.invalid", "old pw", "new+pw", "0042"), 0);
    ASSERT_EQ(m_oss.UserPhoneRetrievePassword("+86 138", "n1", "n2", "7"), 0);

    const QList<Record> requests = records();
    ASSERT_EQ(requests.size(), 3);
    const Record& login = requests[0];
    EXPECT_EQ(login.path(), kLoginPath);
    EXPECT_EQ(login.entry.value("method").toString(), "POST");
    EXPECT_EQ(login.header("Content-Type"), "application/x-www-form-urlencoded");
    // The raw text pins the encoding, which the parsed fields below cannot show: a space goes out
    // as %20 and not as a plus, a real plus as %2B, and the last letter as its two bytes %C3%A9.
    // The password is sent as its MD5 digest.
    EXPECT_EQ(login.body().toStdString(),
              "username=a%26b%3Dc%2Bd%20%C3%A9&password=" + cloudtest::kPasswordDigest + "&type=1");
    using Fields = QList<QPair<QString, QString>>;
    EXPECT_EQ(login.fields(), (Fields{{"username", QString::fromUtf8("a&b=c+d \xc3\xa9")},
                                      {"password", QString::fromStdString(cloudtest::kPasswordDigest)},
                                      {"type", "1"}}));
    // Unlike in the login, both passwords travel as they were typed. The code is text, so "0042"
    // keeps its leading zeros.
    EXPECT_EQ(requests[1].fields(),
              (Fields{{"email", "a@b.invalid"}, {"password", "old pw"}, {"newpassword", "new+pw"}, {"code", "0042"}}));
    // The two new passwords differ and the call still returned 0: the library passes both on
    // without comparing them.
    EXPECT_EQ(requests[2].fields(),
              (Fields{{"phone", "+86 138"}, {"newpassword", "n1"}, {"renewpassword", "n2"}, {"code", "7"}}));
}

TEST_F(AccountPeerTest, ServersThatAreNotAHostAndPortSendNothing)
{
    // In turn: nothing at all, a path with a query, a user part, a full address with a path, and
    // port 0. A new object for each case makes sure no usable server remains from the one before.
    for (const char* server : {"", "x/y?", "user@host", "http://127.0.0.1/v1", "127.0.0.1:0"}) {
        OrvelOss oss;
        oss.SetServer(server);
        std::string token = "kept";
        EXPECT_EQ(oss.UserLogin("user", cloudtest::kPassword, token), -1) << server;
        EXPECT_EQ(token, "kept");
        EXPECT_EQ(oss.UserCheckCode("1"), -1) << server;
        QVector<DEVICE_INFO> devices;
        EXPECT_EQ(oss.GalleryDeviceList(cloudtest::kToken, devices), -1) << server;
    }
    // The -1 results alone could also come from a failed request; the empty record list shows that
    // the service was not asked.
    EXPECT_TRUE(records().isEmpty());
}

TEST_F(AccountPeerTest, ASilentServiceTimesOutAfterThreeSecondsWhileTheThreadKeepsWorking)
{
    setAccountScenario(R"({"mode": "never"})");
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(20);
    // The ticks can only be counted if the login runs an event loop on this thread while it waits.
    // At 20 ms each, three seconds allow about 150 ticks, so asking for more than 30 leaves room
    // for a busy machine.
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start();
    QElapsedTimer elapsed;
    elapsed.start();
    std::string token = "kept";
    EXPECT_EQ(m_oss.UserLogin("user", cloudtest::kPassword, token), -1);
    const qint64 waitedMs = elapsed.elapsed();
    // The lower bound lets the timer fire up to 10 ms early; the upper one leaves three seconds of
    // slack for a slow machine.
    EXPECT_GE(waitedMs, 2990);
    EXPECT_LT(waitedMs, 6000);
    EXPECT_GT(ticks, 30) << "the calling thread's timers ran during the wait";
    EXPECT_EQ(token, "kept");
}

TEST_F(AccountPeerTest, ALateReplyChangesNothing)
{
    // The first answer comes only once the next call has asked, so it is late whatever the
    // scheduler does, and arrives while that call waits for its own, 900 ms later. Only the first
    // wait is short: the service answers the second.
    orveloss::testhooks::setAccountWaitMs(300);
    // The after_path setting names the login itself, so the reply to the first login is released
    // by the second login's request.
    setAccountScenario(R"({"after_path": "/v1/user/login", "body": "{\"success\":1,\"token\":\"tok-9f2c61d0e4\"}"})");
    std::string lateToken = "kept";
    EXPECT_EQ(m_oss.UserLogin("user", cloudtest::kPassword, lateToken), -1);
    orveloss::testhooks::setAccountWaitMs(60000);
    setAccountScenario(R"({"delay_ms": 900, "body": "{\"success\":1,\"token\":\"tok-b7e1337aa0\"}"})");
    std::string token;
    EXPECT_EQ(m_oss.UserLogin("user", cloudtest::kPassword, token), 0);
    // The two replies carry different tokens. Taking the late one for the second call's answer
    // would give kToken here.
    EXPECT_EQ(token, cloudtest::kOtherToken);
    // The first call returned long before its reply came, so this string must not be written
    // through the reference that call was given.
    EXPECT_EQ(lateToken, "kept");
}

TEST_F(AccountPeerTest, OverlappingCallsOnOneObjectGetTheirOwnResults)
{
    // The login is answered only once the check code was asked for, and the check code 500 ms
    // later: the second call starts on the same thread while the first waits, and is still waiting
    // when the first one's answer arrives. Both waits are generous: the service answers both.
    orveloss::testhooks::setAccountWaitMs(60000);
    s_service->setScenario(
        R"({"/v1/user/login": {"after_path": "/v1/user/checkcode",
                               "body": "{\"success\":1,\"token\":\"tok-9f2c61d0e4\"}"},
            "/v1/user/checkcode": {"delay_ms": 500, "body": "{\"success\":0}"}})");
    // UserCheckCode is expected to return 0 or -1, so 1 would mean that the nested call never
    // finished.
    int innerResult = 1;
    // Nothing in the test runs an event loop except the waiting login, so the timer fires inside
    // it and UserCheckCode runs nested on the same stack. UserLogin can return only after the
    // nested call has, which is why innerResult is ready to check afterwards.
    QTimer::singleShot(50, [&] { innerResult = m_oss.UserCheckCode("13800000000"); });
    std::string token;
    EXPECT_EQ(m_oss.UserLogin("user", cloudtest::kPassword, token), 0);
    EXPECT_EQ(token, cloudtest::kToken);
    EXPECT_EQ(innerResult, -1);
}

TEST_F(AccountPeerTest, GalleryPagesAreWalkedInStepsOfOneHundred)
{
    // A page with fewer than 100 new records ends the walk, so 37 takes one request while 100
    // takes a second one, at start 100, which finds nothing. A first page of 150 is kept whole and
    // also ends it. If the second page gets no answer or repeats the first, the 100 records
    // already held stay and the result is 0. The result is -1 only when the list is empty at the
    // end: with no devices found, one preset record still gives 0.
    const struct {
        const char* settings;
        int presetRecords;
        int result;
        int records;
        QStringList starts;
    } cases[] = {
        {R"({"count": 0})", 0, -1, 0, {"0"}},
        {R"({"count": 37})", 0, 0, 37, {"0"}},
        {R"({"count": 100})", 0, 0, 100, {"0", "100"}},
        {R"({"count": 250})", 0, 0, 250, {"0", "100", "200"}},
        {R"({"count": 150, "ignore_limit": true})", 0, 0, 150, {"0"}},
        {R"({"count": 250, "never_from_start": 100})", 0, 0, 100, {"0", "100"}},
        {R"({"count": 0})", 1, 0, 1, {"0"}},
        {R"({"endless": "repeat"})", 0, 0, 100, {"0", "100"}},
    };
    // The full wait, though the unanswered page costs it: a shorter one cut off answered pages of a
    // sanitized build on a loaded machine.
    for (const auto& c : cases) {
        s_service->setScenario(std::string("{\"/v1/gallery/deviceList\":") + c.settings + "}");
        s_service->clearRecords();
        // The preset records stand for a list the caller has already filled; fetched devices must
        // be added behind them.
        QVector<DEVICE_INFO> devices(c.presetRecords);
        EXPECT_EQ(m_oss.GalleryDeviceList(cloudtest::kToken, devices), c.result) << c.settings;
        ASSERT_EQ(devices.size(), c.records) << c.settings;
        QStringList starts;
        for (const Record& request : records()) {
            starts.append(request.field("start"));
            EXPECT_EQ(request.field("limit"), "100");
            EXPECT_EQ(request.field("token").toStdString(), cloudtest::kToken);
        }
        EXPECT_EQ(starts, c.starts) << c.settings;
        // Fetched rows start after the preset ones, so the service's row 0 is at index
        // presetRecords.
        for (int index = c.presetRecords; index < devices.size(); ++index) {
            const int row = index - c.presetRecords;
            ASSERT_EQ(devices[index].bucket_name, "bucket-" + std::to_string(row)) << c.settings << " in order";
            // The two times start from different bases, so swapped fields would be noticed.
            EXPECT_EQ(devices[index].last_login_time, 1710000000 + row);
            EXPECT_EQ(devices[index].last_operate_time, 1700000000 + row);
        }
    }
}

TEST_F(AccountPeerTest, AServiceThatNeverStopsSendingFullPagesIsCutOffAtTenThousandRecords)
{
    // Each page is full and its records are new, so neither a short page nor a repeated one can
    // end the walk; only the limit does.
    s_service->setScenario(R"({"/v1/gallery/analyseList": {"endless": "distinct"}})");
    DEVICE_INFO device;
    device.mac_address = "00:1A:2B:00:00:01";
    device.bucket_name = "bucket-1";
    // Set although the request does not carry it: the field list checked below has no login time.
    device.last_login_time = 5;
    QVector<ANALYSE_INFO> files;
    EXPECT_EQ(m_oss.GalleryAnalyseList(cloudtest::kToken, device, "2024-01-01", "2024-12-31", files), 0);
    ASSERT_EQ(files.size(), 10000);
    EXPECT_EQ(files.last().file_name, "IRI_09999.jpg");
    EXPECT_EQ(files.last().mark, "device/9/IRI_09999.jpg");
    EXPECT_EQ(files.last().storage_type, "files-bucket");

    const QList<Record> requests = records();
    // 100 pages of 100 records make the 10000. The last page therefore starts at 99 * 100 = 9900
    // and its last record is number 9999.
    ASSERT_EQ(requests.size(), 100);
    using Fields = QList<QPair<QString, QString>>;
    EXPECT_EQ(requests.last().fields(), (Fields{{"token", QString::fromStdString(cloudtest::kToken)},
                                                {"bucket_name", "bucket-1"},
                                                {"mac_address", "00:1A:2B:00:00:01"},
                                                {"start_time", "2024-01-01"},
                                                {"end_time", "2024-12-31"},
                                                {"start", "9900"},
                                                {"limit", "100"}}));
}

// Uses services of its own, since the suite's speaks plain http. The trusted file is process-wide,
// so it is emptied again after each use.
TEST(AccountTlsPeerTest, HttpsNeedsTheServiceCertificateToBeTrusted)
{
    FakeCloud::Options options;
    options.transport = FakeCloud::Transport::Tls;
    FakeCloud service(options);
    OrvelOss oss;
    oss.SetServer(service.serviceText());
    std::string token;

    EXPECT_EQ(oss.UserLogin("user", cloudtest::kPassword, token), -1) << "an unknown certificate";
    // The connection is given up before a request is sent, so the user name and password digest do
    // not go to a service that is not trusted.
    EXPECT_TRUE(service.records().empty());

    orveloss::testhooks::setExtraTrustedCertificateFile(service.certificateFile());
    EXPECT_EQ(oss.UserLogin("user", cloudtest::kPassword, token), 0);
    // The token the service hands out when no scenario was set.
    EXPECT_EQ(token, "fake-token-5f1c");
    orveloss::testhooks::setExtraTrustedCertificateFile("");

    // The same service named by another name than its certificate's.
    FakeCloud::Options misnamedOptions = options;
    misnamedOptions.certificateName = "other.invalid";
    FakeCloud misnamed(misnamedOptions);
    // This certificate is trusted, so the host name is the one thing left that can make the login
    // fail.
    orveloss::testhooks::setExtraTrustedCertificateFile(misnamed.certificateFile());
    oss.SetServer(misnamed.serviceText());
    EXPECT_EQ(oss.UserLogin("user", cloudtest::kPassword, token), -1);
    EXPECT_TRUE(misnamed.records().empty());
    orveloss::testhooks::setExtraTrustedCertificateFile("");
}

} // namespace
