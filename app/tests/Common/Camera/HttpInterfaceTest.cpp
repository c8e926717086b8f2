/*
 * Runs HttpInterface against a fake camera in a separate process and checks return values, the
 * device type handed back and the requests the camera saw. SetUp leases a loopback address and
 * starts the camera on it; setScenario then changes how the camera answers on one path, client()
 * builds a client with a fixed clock, and records() reads back what arrived. The camera and the
 * test share the file m_records, which the camera writes and the test parses. Scenarios must be
 * set before the call they are meant to affect.
 */
#include "Common/Camera/HttpInterface.h"

#include "AppTestSupport.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/common/TcpConnection.h"
#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/PeerProcess.h"
#include "calorix/testsupport/TempDir.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <utility>

namespace {

using calorix::testsupport::LoopbackLease;
using calorix::testsupport::PeerProcess;

// The camera is told its address but not its port, so this must match both the port the script
// listens on and the "23021" given to the clients.
constexpr uint16_t kCameraPort = 23021;
// Fixes the timestamp header, so the expected signature can be computed in the test.
constexpr qint64 kFixedTimeMs = 1700000000000;

// One request as the fake camera recorded it.
struct RecordedRequest {
    QString method;
    QString path;
    QList<QPair<QString, QString>> headers;
    QString body;
    // The camera's own judgement of the request: "ok", or a reason such as "bad-signature:
    // application id".
    QString verdict;

    QString header(const QString& name) const
    {
        // Names are compared without regard to case, as HTTP treats them. The first match wins; an
        // absent header gives a null string, which compares equal to an empty one.
        for (const auto& header : headers) {
            if (header.first.compare(name, Qt::CaseInsensitive) == 0)
                return header.second;
        }
        return QString();
    }
};

// A fake camera on a leased loopback address for each test.
class HttpInterfaceTest : public testing::Test {
protected:
    // A new camera for each test keeps one test's scenarios from reaching the next.
    void SetUp() override { startCamera(m_camera, m_lease, {}); }

    // Camera and lease are output parameters because ASSERT_TRUE works only in a function
    // returning void. That also lets a test start a second camera beside m_camera.
    void startCamera(std::unique_ptr<PeerProcess>& camera, LoopbackLease& lease, std::vector<std::string> extra)
    {
        // The lease comes first, as its address is one of the camera's arguments.
        lease = LoopbackLease::acquire({kCameraPort});
        std::vector<std::string> arguments = {"--address", lease.address(), "--records", m_records};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        camera = std::make_unique<PeerProcess>(PeerProcess::Options{"fake_camera.py", arguments, 60});
        ASSERT_TRUE(camera->waitReady());
    }

    // The default wait is for cameras that answer: generous, as a busy machine may hold the reply
    // back and it costs nothing when the reply comes.
    std::unique_ptr<HttpInterface> client(const LoopbackLease& lease, int timeoutMs = 60000)
    {
        auto http = std::make_unique<HttpInterface>(QString::fromStdString(lease.address()), QStringLiteral("23021"));
        http->setClock([] { return kFixedTimeMs; });
        http->setReplyTimeoutMs(timeoutMs);
        return http;
    }
    std::unique_ptr<HttpInterface> client() { return client(m_lease); }

    // Changes the camera's behaviour for path through its control path.
    void setScenario(const QString& path, const QJsonObject& settings)
    {
        // The settings are wrapped under the path they apply to, for example
        // {"/api/v1/measure/getDeviceInfo":{"mode":"never"}}.
        const QByteArray body = QJsonDocument(QJsonObject{{path, settings}}).toJson(QJsonDocument::Compact);
        // The request is written by hand and sent over plain TCP, so preparing a scenario does not
        // rely on the client under test. Content-Length counts the bytes of the compact JSON, so
        // it must be taken from the encoded body.
        const std::string request =
            "POST /__control/scenario HTTP/1.1\r\nHost: camera\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body.toStdString();
        const calorix::TcpExchangeResult result = calorix::tcpExchange(m_lease.address(), kCameraPort, request);
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_EQ(result.status, calorix::TcpStatus::Ok) << calorix::tcpStatusName(result.status);
        ASSERT_NE(std::string(result.reply.begin(), result.reply.end()).find("{\"ok\":true}"), std::string::npos);
    }

    QList<RecordedRequest> records() const
    {
        QList<RecordedRequest> requests;
        const QByteArray text = calorix::apptest::readFile(QString::fromStdString(m_records));
        // The file holds one JSON object per line. The newline after the last one yields an empty
        // piece, which is skipped.
        for (const QByteArray& line : text.split('\n')) {
            if (line.isEmpty())
                continue;
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            RecordedRequest request{entry.value("method").toString(),
                                    entry.value("path").toString(),
                                    {},
                                    entry.value("body").toString(),
                                    entry.value("verdict").toString()};
            // Each header is a [name, value] pair in an array, so the order of arrival and
            // repeated names survive.
            for (const QJsonValue header : entry.value("headers").toArray())
                request.headers.append({header.toArray().at(0).toString(), header.toArray().at(1).toString()});
            requests.append(request);
        }
        return requests;
    }

    // The order of these members matters: m_records is built from m_folder, and destruction runs
    // backwards, so the camera goes before the address it uses and the folder it writes to.
    calorix::testsupport::TempDir m_folder;
    const std::string m_records = m_folder.filePath("requests.jsonl");
    LoopbackLease m_lease;
    std::unique_ptr<PeerProcess> m_camera;
};

// Written out rather than taken from camerarequest, so a changed path there shows as a mismatch
// with the recorded request.
const QString kDeviceInfoPath = QStringLiteral("/api/v1/measure/getDeviceInfo");
const QString kTaskListPath = QStringLiteral("/api/v1/measure/setTaskList");

TEST_F(HttpInterfaceTest, DeviceInfoRequestIsSignedAsTheCameraExpects)
{
    QString deviceType;
    ASSERT_EQ(client()->getDeviceInfo(deviceType), 0);
    EXPECT_EQ(deviceType, QStringLiteral("XMP-T100"));

    const QList<RecordedRequest> requests = records();
    ASSERT_EQ(requests.size(), 1);
    const RecordedRequest& request = requests.at(0);
    EXPECT_EQ(request.verdict, QStringLiteral("ok"));
    EXPECT_EQ(request.method, QStringLiteral("POST"));
    EXPECT_EQ(request.path, kDeviceInfoPath);
    EXPECT_TRUE(request.body.isEmpty());
    // Our five headers, in this order (the network stack adds its own around them).
    QStringList ours;
    for (const auto& header : request.headers) {
        if (header.first == "Content-Type" || header.first.startsWith("OV-"))
            ours.append(header.first);
    }
    EXPECT_EQ(ours, QStringList({"Content-Type", "OV-AppId", "OV-Timestamp", "OV-Algorithm", "OV-Signature"}));
    EXPECT_EQ(request.header("Content-Type"), QStringLiteral("application/json;charset=utf-8"));
    EXPECT_EQ(request.header("OV-AppId"), QLatin1String(calorix::catalogue::cameraApplicationId()));
    EXPECT_EQ(request.header("OV-Timestamp"), QStringLiteral("1700000000000"));
    // The body arrives empty, but the signature is computed over "{}", as in the request builder.
    EXPECT_EQ(request.header("OV-Signature").toLatin1(),
              camerarequest::signature(camerarequest::kDeviceInfoPath, kFixedTimeMs,
                                       calorix::catalogue::cameraApplicationId(), camerarequest::sha256Hex("{}")));
}

TEST_F(HttpInterfaceTest, TaskListsAreUploadedAsSignedForms)
{
    std::vector<HttpTaskInfo> tasks(1);
    tasks[0].name = QStringLiteral("Schaltanlage Nord – Feld 3");
    tasks[0].address = QStringLiteral("变电站");
    tasks[0].time = 1718100000123;
    tasks[0].album_list = {{0, QStringLiteral("Trafo")}, {2, QStringLiteral("Kabel")}};
    EXPECT_EQ(client()->setTaskList(tasks), 0);
    // An empty list makes a request of its own, so two records are expected below.
    EXPECT_EQ(client()->setTaskList({}), 0) << "an empty list is still sent";

    const QList<RecordedRequest> requests = records();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0).path, kTaskListPath);
    EXPECT_EQ(requests.at(0).verdict, QStringLiteral("ok")) << "hashed as the body's UTF-8";
    EXPECT_EQ(requests.at(0).body, "jsonObject=" + QString::fromUtf8(camerarequest::taskListDocument(tasks)));
    // 1718100000123 does not fit in 32 bits and must arrive digit for digit, not in exponent form.
    EXPECT_TRUE(requests.at(0).body.contains(QStringLiteral("\"time\":1718100000123"))) << "an integer";
    EXPECT_EQ(requests.at(1).body, QStringLiteral("jsonObject={\"task_list\":[]}"));
    EXPECT_EQ(requests.at(1).verdict, QStringLiteral("ok"));
}

TEST_F(HttpInterfaceTest, RepliesDecideResultAndDeviceType)
{
    // Each named reply is served on both paths, since the two calls judge it differently:
    // "only_retmsg" fails for device info, which needs a message object, but is enough for a task
    // list.
    const struct {
        const char* reply;
        int deviceInfoResult;
        const char* deviceType; // null: unchanged
        int taskListResult;
    } cases[] = {
        {"success", 0, "Xample Field 12", 0}, {"only_retmsg", -1, nullptr, 0},
        {"no_device_type", 0, "", 0},         {"message_not_object", -1, nullptr, 0},
        {"other", -1, nullptr, -1},           {"other_case", -1, nullptr, -1},
        {"non_string", -1, nullptr, -1},      {"no_retmsg", -1, nullptr, -1},
        {"not_json", -1, nullptr, -1},        {"array", -1, nullptr, -1},
        {"oversize", -1, nullptr, -1},
    };
    for (const auto& c : cases) {
        const QJsonObject settings{{"reply", c.reply}, {"device_type", "Xample Field 12"}};
        setScenario(kDeviceInfoPath, settings);
        setScenario(kTaskListPath, settings);
        QString deviceType = QStringLiteral("unchanged");
        EXPECT_EQ(client()->getDeviceInfo(deviceType), c.deviceInfoResult) << c.reply;
        EXPECT_EQ(deviceType, c.deviceType ? QString::fromUtf8(c.deviceType) : QStringLiteral("unchanged")) << c.reply;
        EXPECT_EQ(client()->setTaskList({}), c.taskListResult) << c.reply;
    }
}

TEST_F(HttpInterfaceTest, BrokenExchangesFail)
{
    // An error status, a connection dropped partway through the reply, and JSON that lacks its
    // final brace. Each must give -1 and leave the output alone.
    const QJsonObject cases[] = {
        {{"status", 500}},
        {{"mode", "close_mid_reply"}},
        {{"body", "{\"retmsg\":\"success\",\"message\":{}"}},
    };
    for (const QJsonObject& settings : cases) {
        setScenario(kDeviceInfoPath, settings);
        QString deviceType = QStringLiteral("unchanged");
        EXPECT_EQ(client()->getDeviceInfo(deviceType), -1) << QJsonDocument(settings).toJson().toStdString();
        EXPECT_EQ(deviceType, QStringLiteral("unchanged"));
    }
}

TEST_F(HttpInterfaceTest, SilentCameraTimesOutAfterThreeSeconds)
{
    setScenario(kDeviceInfoPath, {{"mode", "never"}});
    // Built directly because client() would set a timeout of 60000 ms, and here the default must
    // apply.
    auto http = std::make_unique<HttpInterface>(QString::fromStdString(m_lease.address()), QStringLiteral("23021"));
    QString deviceType = QStringLiteral("unchanged");
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(http->getDeviceInfo(deviceType), -1);
    // Five milliseconds of slack keep a timer that fires marginally early from failing the test.
    EXPECT_GE(elapsed.elapsed(), HttpInterface::kDefaultReplyTimeoutMs - 5);
    EXPECT_EQ(deviceType, QStringLiteral("unchanged"));
}

TEST_F(HttpInterfaceTest, LateReplyIsIgnored)
{
    setScenario(kDeviceInfoPath, {{"delay_ms", 700}, {"device_type", "late"}});
    // The client gives up after 150 ms while the camera answers after 700 ms. The same object
    // makes the second call, so the first reply falls due roughly 550 ms into a wait that lasts
    // about 1500 ms; a client that mixed the two up would report "late".
    auto http = client(m_lease, 150);
    QString deviceType = QStringLiteral("unchanged");
    EXPECT_EQ(http->getDeviceInfo(deviceType), -1);
    EXPECT_EQ(deviceType, QStringLiteral("unchanged"));

    // Answered after the first reply came, so that one arrives while this call waits.
    setScenario(kDeviceInfoPath, {{"delay_ms", 1500}, {"device_type", "on time"}});
    http->setReplyTimeoutMs(60000);
    EXPECT_EQ(http->getDeviceInfo(deviceType), 0);
    EXPECT_EQ(deviceType, QStringLiteral("on time")) << "the late reply never lands in a later call";
}

TEST_F(HttpInterfaceTest, MalformedAddressesSendNothing)
{
    for (const char* host : {"a.b/x?", "user@h", "", "127.0.0.1:80"}) {
        HttpInterface http(QLatin1String(host), QStringLiteral("23021"));
        QString deviceType = QStringLiteral("unchanged");
        EXPECT_EQ(http.getDeviceInfo(deviceType), -1) << host;
        EXPECT_EQ(http.setTaskList({}), -1) << host;
    }
    // The host is that of the running camera, so if "23021/x" were cut down to 23021 the request
    // would arrive and the empty record list below would fail.
    HttpInterface badPort(QString::fromStdString(m_lease.address()), QStringLiteral("23021/x"));
    QString deviceType;
    EXPECT_EQ(badPort.getDeviceInfo(deviceType), -1);
    EXPECT_TRUE(records().isEmpty());
}

TEST_F(HttpInterfaceTest, ACameraExpectingAnotherIdRefusesTheSignature)
{
    // The lease is declared before the camera so that the camera is destroyed first.
    LoopbackLease otherLease;
    std::unique_ptr<PeerProcess> otherCamera;
    startCamera(otherCamera, otherLease, {"--app-id", "12345678"});
    QString deviceType;
    EXPECT_EQ(client(otherLease)->getDeviceInfo(deviceType), -1);
    // Both cameras write to the same m_records, but only the second is contacted, so the single
    // record is its own.
    ASSERT_EQ(records().size(), 1);
    EXPECT_EQ(records().at(0).verdict, QStringLiteral("bad-signature: application id"));
}

TEST_F(HttpInterfaceTest, WorksOnAWorkerThread)
{
    // The answer comes back through a promise: the end of a QThread is signalled inside Qt, where
    // ThreadSanitizer does not see it.
    std::promise<std::pair<int, QString>> answer;
    std::future<std::pair<int, QString>> answered = answer.get_future();
    const std::string address = m_lease.address();
    // The client is created inside the thread because a QObject belongs to the thread that makes
    // it. The promise is captured by reference and so must outlive the worker; the address is
    // copied.
    std::unique_ptr<QThread> worker(QThread::create([&answer, address] {
        HttpInterface http(QString::fromStdString(address), QStringLiteral("23021"));
        http.setReplyTimeoutMs(60000);
        QString deviceType;
        const int result = http.getDeviceInfo(deviceType);
        answer.set_value({result, deviceType});
    }));
    worker->start();
    // Waiting with a limit comes before get(), which would block for good if the worker never
    // answered.
    ASSERT_EQ(answered.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    ASSERT_TRUE(worker->wait(60000));
    const auto [result, deviceType] = answered.get();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(deviceType, QStringLiteral("XMP-T100"));
}

TEST_F(HttpInterfaceTest, DestroyingTheClientDuringTheWaitEndsTheCall)
{
    setScenario(kDeviceInfoPath, {{"mode", "never"}});
    // QPointer turns null when the object is deleted, which is how the test later sees that the
    // client is gone.
    QPointer<HttpInterface> http =
        new HttpInterface(QString::fromStdString(m_lease.address()), QStringLiteral("23021"));
    // The timer can fire only while getDeviceInfo runs an event loop on this thread. The client is
    // then deleted inside its own call, so that method must not touch its members once the wait is
    // over.
    QTimer::singleShot(100, [http] { delete http.data(); });
    QString deviceType = QStringLiteral("unchanged");
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(http->getDeviceInfo(deviceType), -1);
    // Returning before the default timeout shows that the deletion ended the wait, not the timer.
    EXPECT_LT(elapsed.elapsed(), HttpInterface::kDefaultReplyTimeoutMs);
    EXPECT_TRUE(http.isNull());
    EXPECT_EQ(deviceType, QStringLiteral("unchanged"));
}

} // namespace
