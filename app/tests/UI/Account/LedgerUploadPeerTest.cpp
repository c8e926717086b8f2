#include "LedgerTestSupport.h"

#include "Common/TranslateKey.h"

#include "calorix/common/TcpConnection.h"
#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/PeerProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

namespace ledgeruploadtest {

using calorix::testsupport::DialogAnswerer;
using calorix::testsupport::LoopbackLease;
using calorix::testsupport::PeerProcess;

// The dialog is given an address without a port, so this number has to stay equal to the port it
// connects to.
constexpr uint16_t kCameraPort = 23021;
const QString kTaskListPath = QStringLiteral("/api/v1/measure/setTaskList");
// The time of day, milliseconds included, goes into the uploaded task times, so a running clock
// would make them impossible to compare exactly.
const QDateTime kFixedNow(QDate(2030, 1, 2), QTime(13, 45, 30, 250), Qt::LocalTime);

// A fake camera on a leased loopback address that records what it was sent.
class FakeCamera {
public:
    explicit FakeCamera(const std::string& recordsPath) : m_records(recordsPath)
    {
        // The lease comes before the process, because its address is one of the process arguments.
        m_lease = LoopbackLease::acquire({kCameraPort});
        m_peer = std::make_unique<PeerProcess>(
            PeerProcess::Options{"fake_camera.py", {"--address", m_lease.address(), "--records", m_records}, 60});
        EXPECT_TRUE(m_peer->waitReady());
    }

    QString address() const { return QString::fromStdString(m_lease.address()); }

    // Changes how the camera answers the task list.
    void setTaskListScenario(const QJsonObject& settings) const
    {
        // Gives, for example, {"/api/v1/measure/setTaskList":{"reply":"other"}}: the settings
        // apply to that path.
        const QByteArray body = QJsonDocument(QJsonObject{{kTaskListPath, settings}}).toJson(QJsonDocument::Compact);
        // Content-Length must count bytes, which QByteArray's size does.
        const std::string request =
            "POST /__control/scenario HTTP/1.1\r\nHost: camera\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n" + body.toStdString();
        const calorix::TcpExchangeResult result = calorix::tcpExchange(m_lease.address(), kCameraPort, request);
        ASSERT_EQ(result.status, calorix::TcpStatus::Ok);
    }

    // The task documents the camera received, in order (each checked for its signature).
    QList<QJsonObject> taskLists() const
    {
        // The file is read afresh on each call and never emptied here, so the result covers all
        // uploads since the camera started. Tests compare totals, not differences.
        QList<QJsonObject> lists;
        const QByteArray text = calorix::apptest::readFile(QString::fromStdString(m_records));
        for (const QByteArray& line : text.split('\n')) {
            // Splitting text that ends in a newline leaves an empty last piece.
            if (line.isEmpty())
                continue;
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            EXPECT_EQ(entry.value("path").toString(), kTaskListPath);
            EXPECT_EQ(entry.value("verdict").toString(), QStringLiteral("ok"));
            const QString body = entry.value("body").toString();
            EXPECT_TRUE(body.startsWith(QStringLiteral("jsonObject=")));
            // 11 is the length of "jsonObject=", so jsonObject={"task_list":[]} leaves
            // {"task_list":[]} to parse.
            lists.append(QJsonDocument::fromJson(body.mid(11).toUtf8()).object());
        }
        return lists;
    }

private:
    std::string m_records;
    LoopbackLease m_lease;
    // Declared after the lease so that it is destroyed first: the address stays leased until the
    // process object is gone.
    std::unique_ptr<PeerProcess> m_peer;
};

class LedgerUploadTest : public calorix::apptest::LedgerTest {
protected:
    // The clock and chooser belong to this one dialog. A later plain openLedger builds a dialog
    // without them, which the last test uses to reach the program's own connection dialog.
    LedgerDlg& openLedgerAt(const QString& ip)
    {
        LedgerDlg& dialog = openLedger(ip);
        dialog.setClock([] { return kFixedNow; });
        dialog.setConnectionChooser([this](QWidget* parent) {
            m_chooserParents.append(parent);
            return m_nextAddress;
        });
        return dialog;
    }

    // Presses the upload button; the busy box is shown and let be (the answerer leaves busy boxes
    // alone), then the message is confirmed.
    QString upload(DialogAnswerer& answerer)
    {
        // The answerer keeps boxes from earlier clicks, so only a growing count shows that this
        // click brought up a message. Without a new one the result is an empty string.
        const int before = answerer.seen().size();
        // The answer has to be queued before the click, since the message opens and is answered
        // while click is still running.
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        click("btn_TaskUpload");
        EXPECT_EQ(answerer.pendingCount(), 0);
        EXPECT_TRUE(answerer.errors().isEmpty());
        return answerer.seen().size() > before ? answerer.seen().last().text(QStringLiteral("labelCWBText"))
                                               : QString();
    }

    // A stored task has only a date; the clock adds the time of day. 2024-03-05 becomes 2024-03-05
    // 13:45:30.250 local time, in milliseconds since the epoch.
    qint64 expectedTime(const QDate& date) const { return QDateTime(date, kFixedNow.time()).toMSecsSinceEpoch(); }

    calorix::testsupport::TempDir m_recordFolder;
    // What the chooser returns; an empty optional stands for a user who leaves the connection
    // dialog.
    std::optional<QString> m_nextAddress;
    QList<QWidget*> m_chooserParents;
};

TEST_F(LedgerUploadTest, CheckedTasksArriveInRowOrderWithTheirAlbumsAndDates)
{
    FakeCamera camera(m_recordFolder.filePath("camera.jsonl"));
    storeTask(QStringLiteral("Pumps"), QStringLiteral("2024-03-05"), QStringLiteral("West"));
    // Sits between the two checked rows and has an album of its own, so sending unchecked tasks or
    // mixing up albums would show.
    storeTask(QStringLiteral("Skipped"), QStringLiteral("2024-03-06"), QStringLiteral("Nowhere"),
              {QStringLiteral("x")});
    storeTask(QStringLiteral("变电站"), QStringLiteral("2024-11-20"), QStringLiteral("北区"),
              {QStringLiteral("Trafo"), QStringLiteral("Kabel")});
    openLedgerAt(camera.address());

    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    click("btn_TaskUpload");
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")),
              translateKey("LEDGER_PLEASE_SELECT_TASK_TIPS"));
    EXPECT_TRUE(camera.taskLists().isEmpty()) << "nothing checked, nothing sent";

    // Row 2 is checked before row 0, so the order asserted below can only come from the rows, not
    // from the order of checking.
    taskList()->item(2)->setCheckState(Qt::Checked);
    taskList()->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(upload(answerer), translateKey("LEDGER_TASK_UPLOAD_SUCCESS_TIPS"));

    const QList<QJsonObject> lists = camera.taskLists();
    ASSERT_EQ(lists.size(), 1);
    const QJsonArray tasks = lists.at(0).value("task_list").toArray();
    ASSERT_EQ(tasks.size(), 2);
    const QJsonObject pumps = tasks.at(0).toObject();
    EXPECT_EQ(pumps.value("name").toString(), QStringLiteral("Pumps"));
    EXPECT_EQ(pumps.value("address").toString(), QStringLiteral("West"));
    EXPECT_EQ(pumps.value("time").toVariant().toLongLong(), expectedTime(QDate(2024, 3, 5)));
    // A missing key would give an undefined value, which is not equal to an empty array, so the
    // key itself must be sent.
    EXPECT_EQ(pumps.value("album_list"), QJsonArray()) << "a task without albums sends an empty list";
    const QJsonObject substation = tasks.at(1).toObject();
    EXPECT_EQ(substation.value("name").toString(), QStringLiteral("变电站"));
    EXPECT_EQ(substation.value("address").toString(), QStringLiteral("北区"));
    EXPECT_EQ(substation.value("time").toVariant().toLongLong(), expectedTime(QDate(2024, 11, 20)));
    // Albums are numbered from 1 in the order they were stored: Trafo is 1 and Kabel is 2.
    EXPECT_EQ(substation.value("album_list"),
              QJsonArray({QJsonObject{{"sn", 1}, {"name", "Trafo"}}, QJsonObject{{"sn", 2}, {"name", "Kabel"}}}));
    EXPECT_EQ(taskList()->item(0)->checkState(), Qt::Checked) << "check marks stay";
    // A success does not bring up the connection chooser.
    EXPECT_TRUE(m_chooserParents.isEmpty());
}

TEST_F(LedgerUploadTest, ARefusingOrSilentCameraOffersAnotherConnectionForTheNextUpload)
{
    const struct {
        const char* what;
        QJsonObject scenario;
    } cases[] = {
        {"refusing", QJsonObject{{"reply", "other"}}},
        {"silent", QJsonObject{{"mode", "never"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The names carry the case, so the second round does not read records left by the first.
        FakeCamera first(m_recordFolder.filePath(std::string(c.what) + "-first.jsonl"));
        FakeCamera second(m_recordFolder.filePath(std::string(c.what) + "-second.jsonl"));
        first.setTaskListScenario(c.scenario);
        storeTask(QString::fromLatin1(c.what), QStringLiteral("2024-03-05"), QStringLiteral("West"));
        // Only the silent camera's wait is short: every other camera answers, which a busy machine
        // may hold back.
        openLedgerAt(first.address()).setReplyTimeoutMs(c.scenario.contains("mode") ? 400 : 60000);
        // The fixture lives through both rounds, so the entry from the first round would break the
        // count of 1 below.
        m_chooserParents.clear();
        m_nextAddress = second.address();
        // Tasks pile up in the database over the rounds; the last row is the one just stored.
        taskList()->item(taskList()->count() - 1)->setCheckState(Qt::Checked);

        DialogAnswerer answerer;
        EXPECT_EQ(upload(answerer), translateKey("LEDGER_TASK_UPLOAD_FAIL_TIPS"));
        // The failed upload did reach the first camera, in the silent case too: only the answer
        // was missing.
        EXPECT_EQ(first.taskLists().size(), 1);
        ASSERT_EQ(m_chooserParents.size(), 1) << "the connection dialog follows the message";
        EXPECT_EQ(m_chooserParents.at(0), &ledger());
        EXPECT_EQ(child<QLineEdit>("line_Ip")->text(), second.address());
        EXPECT_TRUE(second.taskLists().isEmpty()) << "the upload is not repeated by itself";

        // Undoes the 400 ms limit of the silent case, which would otherwise hold for the second
        // camera too.
        ledger().setReplyTimeoutMs(60000);
        EXPECT_EQ(upload(answerer), translateKey("LEDGER_TASK_UPLOAD_SUCCESS_TIPS"));
        EXPECT_EQ(second.taskLists().size(), 1);
        // Still 1: the second upload went to the chosen address only.
        EXPECT_EQ(first.taskLists().size(), 1);
    }
}

TEST_F(LedgerUploadTest, LeavingTheConnectionDialogOrAnInvalidAddressSendsNothing)
{
    FakeCamera camera(m_recordFolder.filePath("camera.jsonl"));
    storeTask(QStringLiteral("Pumps"), QStringLiteral("2024-03-05"), QStringLiteral("West"));
    // The suffix makes the text no valid address, although a camera is listening at the part
    // before it and would record anything that arrived.
    openLedgerAt(camera.address() + QStringLiteral("/x?"));
    m_nextAddress.reset();
    taskList()->item(0)->setCheckState(Qt::Checked);

    DialogAnswerer answerer;
    EXPECT_EQ(upload(answerer), translateKey("LEDGER_TASK_UPLOAD_FAIL_TIPS"));
    EXPECT_EQ(m_chooserParents.size(), 1);
    EXPECT_EQ(child<QLineEdit>("line_Ip")->text(), camera.address() + QStringLiteral("/x?")) << "left: unchanged";

    // The program's own connection dialog, closed by its close button, changes nothing either.
    openLedger(QString());
    taskList()->item(0)->setCheckState(Qt::Checked);
    // Answers are used in order: the first confirms the failure message, the second closes the
    // connection dialog that follows it.
    answerer.clickButton(QStringLiteral("btnCWBConfirm")).clickButton(QStringLiteral("btnSCTClose"));
    click("btn_TaskUpload");
    ASSERT_EQ(answerer.pendingCount(), 0);
    EXPECT_EQ(answerer.seen().last().dialogObjectName, QStringLiteral("SelectConnectType"));
    EXPECT_TRUE(child<QLineEdit>("line_Ip")->text().isEmpty());
    // Covers both halves of the test, as the camera has been recording since the start.
    EXPECT_TRUE(camera.taskLists().isEmpty());
}

} // namespace ledgeruploadtest
