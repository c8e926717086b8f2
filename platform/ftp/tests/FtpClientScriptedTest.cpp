// The client against the scripted server, for what a real server will not do.

#include "FtpClientTestSupport.h"

#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/ScriptedFtpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace calorix::ftp::test {
namespace {

using testsupport::LoopbackLease;
using testsupport::ScriptedFtpServer;

// Holds one leased loopback address for the whole test. Servers built from options() listen there,
// and because options() returns a fresh value, a test can change its copy before it builds a
// server.
class FtpClientScriptedTest : public testing::Test {
protected:
    ScriptedFtpServer::Options options() const
    {
        ScriptedFtpServer::Options options;
        options.address = m_lease.address();
        return options;
    }

    // Connects, logs in and queues `more`; returns the ids of what `more` queued.
    std::vector<int> run(FtpClient& client, const ScriptedFtpServer& server,
                         const std::function<std::vector<int>(FtpClient&)>& more)
    {
        // Nothing here waits: the commands are queued and their ids come back at once, so a test
        // has to run the event loop through its log before it checks a result.
        client.connectToHost(QString::fromStdString(server.address()), server.port());
        client.login(QStringLiteral("qzk"), QStringLiteral("pw"));
        return more(client);
    }

    static bool received(const ScriptedFtpServer& server, const std::string& prefix)
    {
        const std::vector<std::string> commands = server.commands();
        // rfind() with start position 0 can match only at the very beginning, which makes this a
        // "starts with" test: "RETR" matches "RETR a.jpg" but not "XRETR".
        return std::any_of(commands.begin(), commands.end(),
                           [&](const std::string& command) { return command.rfind(prefix, 0) == 0; });
    }

    LoopbackLease m_lease = LoopbackLease::acquire({});
};

TEST_F(FtpClientScriptedTest, APassiveReplyNamingAnotherAddressStillConnectsToTheControlPeer)
{
    // The named address is leased but nobody listens there: a client that went there would fail.
    const LoopbackLease elsewhere = LoopbackLease::acquire({});
    ScriptedFtpServer::Options serverOptions = options();
    // With EPSV refused the client has to fall back to PASV, the reply that carries an address as
    // well as a port.
    serverOptions.acceptsEpsv = false;
    serverOptions.passiveAddress = elsewhere.address();
    serverOptions.listings["SourceImage"].bytes = "-rw-r--r-- 1 u g 5 Jan 01 2024 IRI_1.jpg\r\n";
    serverOptions.files["SourceImage/IRI_1.jpg"].bytes = "12345";
    ScriptedFtpServer server(serverOptions);

    FtpClient client;
    FtpSignalLog log(client);
    const std::vector<int> ids = run(client, server, [](FtpClient& c) {
        // A braced list is evaluated left to right, so the listing is queued before the download
        // and ids[0] belongs to it.
        return std::vector<int>{c.list(QStringLiteral("SourceImage")), c.get(QStringLiteral("SourceImage/IRI_1.jpg"))};
    });
    // Commands finish in the order they were queued, so waiting for the last one covers both.
    // failed() throws for an id that has not finished, which is why this is an assertion.
    ASSERT_TRUE(log.waitForFinished(ids[1]));
    EXPECT_FALSE(log.failed(ids[0]));
    EXPECT_FALSE(log.failed(ids[1]));
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.data, "12345");
    // One data connection for the listing and one for the file. Both reached the server although
    // the PASV replies named the other address.
    EXPECT_EQ(server.dataConnectionCount(), 2);
    const std::vector<std::string> commands = server.commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "EPSV"), 1) << "refused once, not asked again";
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "PASV"), 2);
}

TEST_F(FtpClientScriptedTest, ReadsMultiLineRepliesAndDosListings)
{
    ScriptedFtpServer::Options serverOptions = options();
    serverOptions.greeting = "220-Welcome\r\n220-to the camera\r\n220 ready\r\n";
    // The middle line has no status code and still belongs to the reply, which ends only at "331"
    // followed by a space.
    serverOptions.replies["USER"] = "331-User ok.\r\n  the password, please\r\n331 Password\r\n";
    serverOptions.replies["PASS"] = "230-Hello\r\n230 Logged in\r\n";
    // The DOS form has a twelve-hour clock and a two-digit year: 02:05PM on 01-15-24 is expected
    // below as 14:05 on 15 January 2024.
    serverOptions.listings["SourceVideo"].bytes = "01-15-24  10:30AM       <DIR>          Old\r\n"
                                                  "01-15-24  02:05PM              123456 IRI_0001.mp4\r\n";
    ScriptedFtpServer server(serverOptions);

    FtpClient client;
    FtpSignalLog log(client);
    const std::vector<int> ids =
        run(client, server, [](FtpClient& c) { return std::vector<int>{c.list(QStringLiteral("SourceVideo"))}; });
    ASSERT_TRUE(log.waitForDone());
    EXPECT_EQ(log.lines.back(), QStringLiteral("done ok"));
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_TRUE(log.entries[0].isDir());
    EXPECT_EQ(log.entries[1].name(), QStringLiteral("IRI_0001.mp4"));
    EXPECT_EQ(log.entries[1].size(), 123456);
    EXPECT_EQ(log.entries[1].lastModified(), QDateTime(QDate(2024, 1, 15), QTime(14, 5)));
    EXPECT_EQ(client.state(), FtpClient::LoggedIn);
}

TEST_F(FtpClientScriptedTest, OversizedLinesFailTheCommandAndBreakTheConnectionOff)
{
    ScriptedFtpServer::Options serverOptions = options();
    // The first line is complete and yields an entry. The 8 MiB after it contain no line end, so
    // the line limit has to stop the client, not the end of the data.
    serverOptions.listings["SourceImage"].bytes =
        "-rw-r--r-- 1 u g 5 Jan 01 2024 first.jpg\r\n" + std::string(8 * 1024 * 1024, 'x');
    ScriptedFtpServer server(serverOptions);
    FtpClient client;
    FtpSignalLog log(client);
    const std::vector<int> ids = run(client, server, [](FtpClient& c) {
        // The second listing is queued only to show what happens to a command that is still
        // waiting when the connection is broken off.
        return std::vector<int>{c.list(QStringLiteral("SourceImage")), c.list(QStringLiteral("SourceImage"))};
    });
    ASSERT_TRUE(log.waitForDone());
    EXPECT_TRUE(log.failed(ids[0]));
    EXPECT_EQ(log.errorOf(ids[0]), FtpClient::ProtocolError);
    EXPECT_EQ(log.entries.size(), 1u) << "what came before the long line stays delivered";
    EXPECT_EQ(log.errorOf(ids[1]), FtpClient::NotConnected) << "the conversation was out of step";

    // The same for a control reply: a greeting without end.
    ScriptedFtpServer::Options chattyOptions = options();
    // 1 MiB without a line end never becomes a complete reply. The connect can finish only because
    // the parser gives up on the length.
    chattyOptions.greeting = "220 " + std::string(1024 * 1024, 'g');
    const LoopbackLease other = LoopbackLease::acquire({});
    chattyOptions.address = other.address();
    ScriptedFtpServer chatty(chattyOptions);
    FtpClient second;
    FtpSignalLog secondLog(second);
    const int connectId = second.connectToHost(QString::fromStdString(chatty.address()), chatty.port());
    ASSERT_TRUE(secondLog.waitForFinished(connectId));
    EXPECT_EQ(secondLog.errorOf(connectId), FtpClient::ProtocolError);
    EXPECT_EQ(second.state(), FtpClient::Unconnected);
}

TEST_F(FtpClientScriptedTest, AbortEndsAHungTransferAndEverythingQueued)
{
    ScriptedFtpServer::Options serverOptions = options();
    ScriptedFtpServer::File& file = serverOptions.files["SourceVideo/IRI_1.mp4"];
    file.bytes = std::string(4096, 'v');
    // The server sends 1000 of the 4096 bytes and then holds the transfer open, so the abort below
    // always meets a download that is under way and cannot complete by itself.
    file.hangs = true;
    file.bytesBeforeHang = 1000;
    ScriptedFtpServer server(serverOptions);

    FtpClient client;
    FtpSignalLog log(client);
    const std::vector<int> ids = run(client, server, [](FtpClient& c) {
        return std::vector<int>{c.get(QStringLiteral("SourceVideo/IRI_1.mp4")), c.close()};
    });
    // Once exactly 1000 bytes have come, nothing more is due until release(), so the line count
    // taken next is a steady base for comparison.
    ASSERT_TRUE(waitUntil([&] { return log.data.size() == 1000; }, 30000));
    const int linesBefore = log.lines.size();
    // abort() changes the state at once but leaves its signals to the event loop. A caller is
    // therefore not re-entered from inside its own call, and the failures show up only during
    // waitForDone().
    client.abort();
    EXPECT_EQ(log.lines.size(), linesBefore) << "no signal from inside abort";
    EXPECT_EQ(client.state(), FtpClient::Unconnected);
    ASSERT_TRUE(log.waitForDone());
    EXPECT_TRUE(log.failed(ids[0]));
    EXPECT_EQ(log.errorOf(ids[0]), FtpClient::Aborted);
    EXPECT_TRUE(log.failed(ids[1])) << "queued commands fail too";
    EXPECT_EQ(log.lines.back(), QStringLiteral("done error"));

    // What the server sends after the abort reaches nobody.
    server.release();
    // The loop has to run after release(), or late bytes would have no chance to arrive and the
    // size check would prove nothing.
    runEventLoopFor(200);
    EXPECT_EQ(log.data.size(), 1000);
}

TEST_F(FtpClientScriptedTest, ASilentServerLeavesTheConnectOpenUntilAbortOrDeletion)
{
    ScriptedFtpServer::Options serverOptions = options();
    // The TCP connection is accepted but no 220 line follows, so the connect command has nothing
    // that could complete it.
    serverOptions.greets = false;
    ScriptedFtpServer server(serverOptions);

    FtpClient client;
    FtpSignalLog log(client);
    const int connectId = client.connectToHost(QString::fromStdString(server.address()), server.port());
    ASSERT_TRUE(waitUntil([&] { return server.sessionCount() == 1; }, 30000));
    // The session exists by now. These 300 ms give a connect that wrongly finishes without a
    // greeting time to do so.
    runEventLoopFor(300);
    EXPECT_FALSE(log.isFinished(connectId)) << "connected, but not greeted";
    client.abort();
    ASSERT_TRUE(log.waitForFinished(connectId));
    EXPECT_EQ(log.errorOf(connectId), FtpClient::Aborted);

    auto deleted = std::make_unique<FtpClient>();
    FtpSignalLog deletedLog(*deleted);
    deleted->connectToHost(QString::fromStdString(server.address()), server.port());
    // The server may count the session before the queued notice of the connect's start has come.
    ASSERT_TRUE(waitUntil([&] { return server.sessionCount() == 2 && !deletedLog.lines.isEmpty(); }, 30000));
    // The log stays readable after the client is gone, since its handlers touch the client only
    // while a signal is being delivered.
    deleted.reset();
    runEventLoopFor(200);
    // Deletion is silent: the start is the only line, with no "finished" or "done" after it. The
    // id is connectId + 1 because numbering continues from one client to the next.
    EXPECT_EQ(deletedLog.lines, QStringList{QStringLiteral("started %1").arg(connectId + 1)});
}

TEST_F(FtpClientScriptedTest, NamesWithLineBreaksAreRefusedBeforeReachingTheServer)
{
    ScriptedFtpServer server(options());
    FtpClient client;
    FtpSignalLog log(client);
    const std::vector<int> ids = run(client, server, [](FtpClient& c) {
        // Sent as it stands, the first name would put a second command, DELE, on the control
        // connection. The explicit length 8 keeps the NUL and the "byte" after it in the last
        // name.
        return std::vector<int>{c.get(QStringLiteral("a.jpg\r\nDELE b.jpg")), c.list(QStringLiteral("x\ny")),
                                c.get(QString::fromUtf8("nul\0byte", 8))};
    });
    ASSERT_TRUE(log.waitForDone());
    for (int id : ids)
        EXPECT_TRUE(log.failed(id));
    // Neither the smuggled command nor the ones meant to carry the names were sent, so the whole
    // name is refused and not just cut at the break.
    EXPECT_FALSE(received(server, "DELE"));
    EXPECT_FALSE(received(server, "RETR"));
    EXPECT_FALSE(received(server, "LIST"));
    // A refused name fails only its command. Nothing went out of step with the server, so the
    // login survives.
    EXPECT_EQ(client.state(), FtpClient::LoggedIn);
}

} // namespace
} // namespace calorix::ftp::test
