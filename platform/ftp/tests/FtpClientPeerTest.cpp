// The client against pyftpdlib, a real server, on a leased loopback address and the camera's port.

#include "FtpClientTestSupport.h"

#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/PeerProcess.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>
#include <set>

namespace calorix::ftp::test {
namespace {

using testsupport::LoopbackLease;
using testsupport::PeerProcess;
using testsupport::TempDir;

// The port is the same in all these tests, so they are kept apart by the leased address.
constexpr quint16 kCameraFtpPort = 21210;

// Bytes an ASCII-mode transfer would change: every value, CR and LF alone and together.
QByteArray pictureBytes(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    // Seven is odd, so each run of 256 bytes holds every value once; i / 256 shifts each run by
    // one, so neighbouring runs differ and a lost or repeated block shows up.
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((i * 7 + i / 256) & 0xff));
    // Replaces four bytes by four, so the size stays as asked; size must be at least 104.
    bytes.replace(100, 4, "\r\n\n\r");
    return bytes;
}

// Gives each test its own server process, folder tree and address. SetUp fills the folder before
// starting the server, and the tests then drive a real client against it through the event loop.
class FtpClientPeerTest : public testing::Test {
protected:
    void SetUp() override
    {
        QDir(QString::fromStdString(m_root.path())).mkpath(QStringLiteral("SourceImage"));
        m_root.writeFile("SourceImage/IRI_20240301.jpg", m_picture.toStdString());
        // Only the name of this one matters, as a second entry in the listing.
        m_root.writeFile("SourceImage/VIS_20240301.jpg", "visible");
        // The user and password must match the ones the tests log in with.
        m_peer = std::make_unique<PeerProcess>(
            PeerProcess::Options{"ftp/ftp_server.py",
                                 {"--address", m_lease.address(), "--port", std::to_string(kCameraFtpPort), "--root",
                                  m_root.path(), "--user", "qzk", "--password", "s3cret"},
                                 60});
        // A fatal failure here makes gtest skip the test body, so no test runs against a server
        // that is not up.
        ASSERT_TRUE(m_peer->waitReady());
    }

    QString host() const { return QString::fromStdString(m_lease.address()); }

    // The verbs the server got so far, in order.
    std::vector<std::string> serverCommands()
    {
        std::string line;
        // Reads until no further line arrives in time. "COMMAND EPSV" is stored as "EPSV"; the
        // verbs gather in m_commands, so a later call returns the earlier ones too.
        while (m_peer->readLine(line, 200)) {
            if (line.rfind("COMMAND ", 0) == 0)
                m_commands.push_back(line.substr(8));
        }
        return m_commands;
    }

    // Members are destroyed in reverse order, so the server object goes before the folder it
    // serves and the address it listens on. Keep m_peer below both.
    LoopbackLease m_lease = LoopbackLease::acquire({kCameraFtpPort});
    TempDir m_root;
    // 307217 bytes, a size that is no multiple of a usual buffer size, so the last block is a
    // partial one.
    const QByteArray m_picture = pictureBytes(300 * 1024 + 17);
    std::unique_ptr<PeerProcess> m_peer;
    std::vector<std::string> m_commands;
};

// Queues a whole session before the event loop runs, then compares the complete signal log, the
// received bytes and the verbs the server saw.
TEST_F(FtpClientPeerTest, ConnectsLogsInListsFetchesAndClosesInOrder)
{
    FtpClient client;
    FtpSignalLog log(client);
    const int connectId = client.connectToHost(host(), kCameraFtpPort);
    const int loginId = client.login(QStringLiteral("qzk"), QStringLiteral("s3cret"));
    const int listId = client.list(QStringLiteral("SourceImage"));
    const int getId = client.get(QStringLiteral("SourceImage/IRI_20240301.jpg"));
    const int closeId = client.close();
    // Commands are only queued so far, so the state is unchanged and no handler can run before the
    // caller has the command's id.
    EXPECT_TRUE(log.lines.isEmpty()) << "no signal from inside a call";
    EXPECT_EQ(client.state(), FtpClient::Unconnected);
    EXPECT_TRUE(client.hasPendingCommands());
    EXPECT_GT(connectId, 0);
    for (int next : {loginId, listId, getId, closeId})
        EXPECT_GT(next, connectId);
    EXPECT_TRUE(connectId < loginId && loginId < listId && listId < getId && getId < closeId);

    ASSERT_TRUE(log.waitForDone());
    const QString ok = QStringLiteral("finished %1 ok");
    QStringList expected = {QStringLiteral("started %1").arg(connectId), ok.arg(connectId),
                            QStringLiteral("started %1").arg(loginId), ok.arg(loginId),
                            QStringLiteral("started %1").arg(listId)};
    // Five lines are expected before the entries, so the two entries sit at indexes 5 and 6.
    // Stopping here keeps the at() calls below in range.
    ASSERT_GE(log.lines.size(), expected.size() + 2);
    // Listing order is the server's: compare the entries as a set.
    std::set<QString> listed;
    for (int i = expected.size(); i < expected.size() + 2; ++i)
        listed.insert(log.lines.at(i));
    EXPECT_EQ(listed,
              (std::set<QString>{QStringLiteral("entry IRI_20240301.jpg"), QStringLiteral("entry VIS_20240301.jpg")}));
    const QString firstEntry = log.lines.at(expected.size());
    const QString secondEntry = log.lines.at(expected.size() + 1);
    // The entries go back in the order they were seen, which lets the final comparison be strict
    // about everything else, including "done ok" as the very last line.
    expected << firstEntry << secondEntry << ok.arg(listId) << QStringLiteral("started %1").arg(getId)
             << QStringLiteral("readyRead") << ok.arg(getId) << QStringLiteral("started %1").arg(closeId)
             << ok.arg(closeId) << QStringLiteral("done ok");
    EXPECT_EQ(log.lines, expected);

    EXPECT_EQ(log.data, m_picture) << "binary transfer, bytes equal";
    // The listing and the picture are independent results: sizes and times come from parsed
    // listing lines, not from the download.
    ASSERT_EQ(log.entries.size(), 2u);
    for (const FtpUrlInfo& entry : log.entries) {
        EXPECT_TRUE(entry.isFile());
        EXPECT_FALSE(entry.isDir());
        EXPECT_TRUE(entry.lastModified().isValid());
        if (entry.name() == QLatin1String("IRI_20240301.jpg")) {
            EXPECT_EQ(entry.size(), m_picture.size());
        }
    }
    EXPECT_EQ(log.stateAfter(connectId), FtpClient::Connected);
    EXPECT_EQ(log.stateAfter(loginId), FtpClient::LoggedIn);
    EXPECT_EQ(log.stateAfter(closeId), FtpClient::Unconnected);
    EXPECT_EQ(client.state(), FtpClient::Unconnected);

    const std::vector<std::string> commands = serverCommands();
    // The transfers worked and PASV is absent, so EPSV alone must have opened the data
    // connections.
    EXPECT_NE(std::find(commands.begin(), commands.end(), "EPSV"), commands.end());
    EXPECT_EQ(std::find(commands.begin(), commands.end(), "PASV"), commands.end()) << "EPSV first";
    EXPECT_NE(std::find(commands.begin(), commands.end(), "TYPE"), commands.end());
}

// A command the server refuses fails alone: the listing queued after two failures still delivers
// both entries. There is no close in the batch, so the client must still be logged in at the end.
TEST_F(FtpClientPeerTest, AMissingFolderFailsItsListingAndTheConnectionGoesOn)
{
    FtpClient client;
    FtpSignalLog log(client);
    client.connectToHost(host(), kCameraFtpPort);
    client.login(QStringLiteral("qzk"), QStringLiteral("s3cret"));
    const int missingId = client.list(QStringLiteral("SouceVideoY16"));
    const int missingFileId = client.get(QStringLiteral("SourceImage/none.jpg"));
    const int listId = client.list(QStringLiteral("SourceImage"));
    ASSERT_TRUE(log.waitForDone());
    EXPECT_TRUE(log.failed(missingId));
    EXPECT_TRUE(log.failed(missingFileId));
    EXPECT_FALSE(log.failed(listId));
    EXPECT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.lines.back(), QStringLiteral("done error")) << "one of the batch failed";
    EXPECT_EQ(client.state(), FtpClient::LoggedIn);
}

TEST_F(FtpClientPeerTest, DeletingTheClientMidTransferEmitsNothing)
{
    // Large enough to be under way when the first bytes arrive.
    m_root.writeFile("SourceImage/IRI_big.jpg", std::string(32 * 1024 * 1024, 'b'));
    // Held by pointer so that the test chooses the moment of destruction while the log lives on.
    auto client = std::make_unique<FtpClient>();
    FtpSignalLog log(*client);
    client->connectToHost(host(), kCameraFtpPort);
    client->login(QStringLiteral("qzk"), QStringLiteral("s3cret"));
    client->get(QStringLiteral("SourceImage/IRI_big.jpg"));
    // Leaves a command waiting behind the transfer, so deletion meets both a running and a queued
    // one.
    client->close();
    ASSERT_TRUE(waitUntil([&] { return !log.data.isEmpty(); }, 30000));
    const int linesBefore = log.lines.size();
    client.reset();
    // Gives events that were already posted a chance to arrive; without it, a late signal would go
    // unnoticed.
    runEventLoopFor(300);
    EXPECT_EQ(log.lines.size(), linesBefore);

    // And from inside one of its own signals.
    FtpClient* inner = new FtpClient;
    int readyReads = 0;
    // The handler deletes the sender while the signal is still being emitted, so the client must
    // not touch its own members after emitting. The captured locals outlive the connection, and
    // the pointer must not be used once the handler has run.
    QObject::connect(inner, &FtpClient::readyRead, [&] {
        ++readyReads;
        delete inner;
    });
    inner->connectToHost(host(), kCameraFtpPort);
    inner->login(QStringLiteral("qzk"), QStringLiteral("s3cret"));
    inner->get(QStringLiteral("SourceImage/IRI_big.jpg"));
    ASSERT_TRUE(waitUntil([&] { return readyReads > 0; }, 30000));
    runEventLoopFor(300);
    // A second signal would mean that the deleted client went on working, and would delete it
    // twice.
    EXPECT_EQ(readyReads, 1);
}

// Uses no fixture, since a server on this address would accept the connection. The connect reports
// the refusal itself, while the commands queued behind it, close included, report NotConnected.
TEST(FtpClientUnreachableTest, ARefusedConnectFailsItAndTheQueuedCommandsAtOnce)
{
    const LoopbackLease lease = LoopbackLease::acquire({kCameraFtpPort}); // nobody listens there
    FtpClient client;
    FtpSignalLog log(client);
    const int connectId = client.connectToHost(QString::fromStdString(lease.address()), kCameraFtpPort);
    const int loginId = client.login(QStringLiteral("qzk"), QStringLiteral("s3cret"));
    const int listId = client.list(QStringLiteral("SourceImage"));
    const int closeId = client.close();
    ASSERT_TRUE(log.waitForDone());
    EXPECT_TRUE(log.failed(connectId));
    EXPECT_EQ(log.errorOf(connectId), FtpClient::ConnectionRefused);
    EXPECT_TRUE(log.failed(loginId));
    EXPECT_EQ(log.errorOf(loginId), FtpClient::NotConnected);
    EXPECT_TRUE(log.failed(listId));
    EXPECT_TRUE(log.failed(closeId));
    EXPECT_EQ(log.errorOf(closeId), FtpClient::NotConnected);
    EXPECT_EQ(log.lines.back(), QStringLiteral("done error"));
    EXPECT_EQ(client.state(), FtpClient::Unconnected);

    // A command on a client that never connected fails the same way, from the event loop.
    FtpClient idle;
    FtpSignalLog idleLog(idle);
    // No connect was queued, so there is no earlier failure to inherit; the command has to find
    // out by itself that there is no connection.
    const int getId = idle.get(QStringLiteral("x"));
    EXPECT_TRUE(idleLog.lines.isEmpty());
    ASSERT_TRUE(idleLog.waitForFinished(getId));
    EXPECT_EQ(idleLog.errorOf(getId), FtpClient::NotConnected);
}

} // namespace
} // namespace calorix::ftp::test
