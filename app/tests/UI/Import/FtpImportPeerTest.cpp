// The camera import against a real FTP server (pyftpdlib) and the scripted one, each on a loopback
// address of its own at the camera's port.

#include "UI/Common/CustomLoadBox.h"
#include "UI/Import/FtpImportDlg.h"

#include "ImportTestSupport.h"

#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/PeerProcess.h"
#include "calorix/testsupport/ScriptedFtpServer.h"
#include "calorix/testsupport/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using calorix::apptest::readFile;
using calorix::apptest::writeFile;
using calorix::testsupport::LoopbackLease;
using calorix::testsupport::PeerProcess;
using calorix::testsupport::ScriptedFtpServer;
using calorix::testsupport::TempDir;
using importtest::finishedText;
using importtest::folderEntries;
using importtest::listedFile;
using importtest::MessageAnswerer;
using importtest::progressText;
using importtest::WhenReady;

namespace {

// Repeatable content for a size and seed, so a test can rebuild the expected bytes instead of
// storing them. Without the i >> 9 term the bytes would repeat every 256, and a lost or doubled
// block could pass unnoticed. With seed 1, byte 0 is 17 and byte 512 is 18, because 512 * 31 adds
// nothing in the low eight bits.
QByteArray patternBytes(int size, int seed)
{
    // The loop below writes all the bytes, so none is read uninitialized.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed * 17 + (i >> 9)) & 0xFF);
    return bytes;
}

// pyftpdlib on a leased 127.0.0.N at the camera's port, serving a folder the test fills.
class CameraFtpServer {
public:
    // Members are built in the order they are declared, so the leased address and the root folder
    // exist before the body hands both to the script. They are also destroyed in reverse, m_peer
    // before the folder it serves and the lease on its address.
    CameraFtpServer(const std::string& user, const std::string& password)
        : m_lease(LoopbackLease::acquire({FtpImportDlg::kCameraPort}))
    {
        PeerProcess::Options options;
        options.script = "ftp/ftp_server.py";
        options.arguments = {"--address", m_lease.address(), "--port", std::to_string(FtpImportDlg::kCameraPort),
                             "--root", m_root.path(), "--user", user, "--password", password};
        m_peer = std::make_unique<PeerProcess>(options);
    }

    // Tests assert this before the dialog connects; otherwise a slow start of the server would
    // look like a camera that refuses.
    bool waitReady() { return m_peer->waitReady(); }
    QString address() const { return QString::fromStdString(m_lease.address()); }
    QString path(const QString& relativePath) const
    {
        return QString::fromStdString(m_root.path()) + QLatin1Char('/') + relativePath;
    }
    // Works before and after the server is up, because it only writes below the served root.
    // Missing parent folders are made first: "SourceImage/IRI_1.jpg" creates SourceImage.
    void addFile(const QString& relativePath, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(relativePath)).absolutePath());
        writeFile(path(relativePath), bytes);
    }

private:
    LoopbackLease m_lease;
    TempDir m_root;
    std::unique_ptr<PeerProcess> m_peer;
};

// One LIST line in the Unix "ls -l" form, ended by CRLF. unixLine("a.jpg", 4) gives "-rw-r--r-- 1
// cam cam 4 Jan 01 2024 a.jpg". The size is only what the listing says; the bytes served are set
// separately in Options::files. The name is taken as a std::string, so one with a NUL inside
// survives whole.
std::string unixLine(const std::string& name, size_t size)
{
    return "-rw-r--r-- 1 cam cam " + std::to_string(size) + " Jan 01 2024 " + name + "\r\n";
}

// Matches the full command with its path, not a prefix: "RETR SourceImage/b.jpg" is found only
// when exactly that file was asked for.
bool received(const ScriptedFtpServer& server, const std::string& command)
{
    // Kept in a local so that begin() and end() belong to the same list.
    const std::vector<std::string> commands = server.commands();
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

class FtpImportPeerTest : public importtest::ImportTest {
protected:
    // The base class goes first: it installs the fresh data folder and the credential store that
    // the dialogs of a test work with.
    void SetUp() override
    {
        ImportTest::SetUp();
        m_treeFolder = QString::fromStdString(m_tree.path());
    }

    // The button has to exist, as the pointer is not checked. The click is delivered
    // synchronously, so the work its handler does, nested event loops included, is over when this
    // returns. The tests therefore read the table right after a refresh.
    static void click(const QWidget& dialog, const char* name)
    {
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    static QTableWidget& table(const QWidget& dialog)
    {
        return *dialog.findChild<QTableWidget*>(QStringLiteral("FileWidget"));
    }
    // Names from column 0 in the table's own order; each row needs an item there.
    static QStringList rowNames(const QWidget& dialog)
    {
        QStringList names;
        for (int row = 0; row < table(dialog).rowCount(); ++row)
            names << table(dialog).item(row, 0)->text();
        return names;
    }
    // Clicks download and returns the messages shown until it ended.
    static QStringList download(FtpImportDlg& dialog)
    {
        // Has to exist before the click: the closing message appears while the click is still
        // running, and with nobody to confirm it the click would not return.
        MessageAnswerer answerer;
        click(dialog, "btnDownLoad");
        return answerer.messages();
    }
    // Puts the scripted server at the port the dialog uses. Only the address text is taken from
    // the lease, so the caller keeps the lease alive for as long as the server runs.
    static ScriptedFtpServer::Options scriptedCamera(const LoopbackLease& lease)
    {
        ScriptedFtpServer::Options options;
        options.address = lease.address();
        options.port = FtpImportDlg::kCameraPort;
        return options;
    }

    // A new folder for each test, standing in for the folder picked in the tree. Tests that skip
    // setDownloadFolder() get a folder below the data folder instead.
    TempDir m_tree;
    QString m_treeFolder;
};

TEST_F(FtpImportPeerTest, RefreshListsThePictureFolderAndADownloadFillsTheTreeFolder)
{
    // The login comes from the settings and the store, not the built-in default.
    writeSetting(QStringLiteral("CameraFtp/user"), QStringLiteral("field-user"));
    m_store->write(QStringLiteral("calorix.camera-ftp"), QStringLiteral("field-pass"));
    CameraFtpServer camera("field-user", "field-pass");
    camera.addFile(QStringLiteral("SourceImage/IRI_1.jpg"), patternBytes(300000, 1));
    camera.addFile(QStringLiteral("SourceImage/VIS_1.jpg"), patternBytes(2000, 2));
    // A file in another folder, there to show that the refresh lists the picture folder alone.
    camera.addFile(QStringLiteral("SourceVideo/clip.mp4"), patternBytes(10, 3));
    ASSERT_TRUE(camera.waitReady());

    FtpImportDlg dialog(camera.address());
    dialog.setDownloadFolder(m_treeFolder);
    click(dialog, "btnRefresh");
    QStringList names = rowNames(dialog);
    // Sorted because the test does not depend on the order in which the server lists its files.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("IRI_1.jpg"), QStringLiteral("VIS_1.jpg")}));
    EXPECT_EQ(table(dialog).item(0, 1)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(importtest::shownBusyBox(&dialog), nullptr) << "the busy box closes with the refresh";

    click(dialog, "btnAllSelect");
    // One closing message in all, saying two rows selected and two fetched.
    EXPECT_EQ(download(dialog), QStringList{finishedText(2, 2)});
    EXPECT_EQ(folderEntries(m_treeFolder), (QStringList{QStringLiteral("IRI_1.jpg"), QStringLiteral("VIS_1.jpg")}));
    EXPECT_EQ(readFile(m_treeFolder + QStringLiteral("/IRI_1.jpg")), patternBytes(300000, 1));
    EXPECT_EQ(readFile(m_treeFolder + QStringLiteral("/VIS_1.jpg")), patternBytes(2000, 2));
    EXPECT_EQ(dialog.downloadFolder(), m_treeFolder);
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + QStringLiteral("/folder"))) << "the tree's folder is used as it is";
}

TEST_F(FtpImportPeerTest, TheY16RadioListsBothFoldersAndEachRowIsFetchedFromItsOwnIntoOneDatedFolder)
{
    CameraFtpServer camera("qzk", "qzk");
    camera.addFile(QStringLiteral("SourceVideoY16/a.irov"), patternBytes(5000, 4));
    // The two folder names differ by one letter and each holds one file, so both rows appear only
    // if both folders were listed.
    camera.addFile(QStringLiteral("SouceVideoY16/b.irov"), patternBytes(7000, 5));
    // Same name as a row of the Y16 listing but in the picture folder. If the download took its
    // folder from the radio now checked instead of from the row, this content would arrive and the
    // comparison with patternBytes(5000, 4) would fail.
    camera.addFile(QStringLiteral("SourceImage/a.irov"), "not this one");
    ASSERT_TRUE(camera.waitReady());

    FtpImportDlg dialog(camera.address());
    click(dialog, "btnIrovRadio");
    click(dialog, "btnRefresh");
    EXPECT_EQ(rowNames(dialog), (QStringList{QStringLiteral("a.irov"), QStringLiteral("b.irov")}));
    // Another radio without a refresh keeps the rows and where they came from.
    click(dialog, "btnImageRadio");
    click(dialog, "btnAllSelect");
    EXPECT_EQ(download(dialog), QStringList{finishedText(2, 2)});

    // No download folder was set, so the dialog made one itself. The next check wants it to be the
    // single entry below "folder" in the data folder.
    const QString folder = dialog.downloadFolder();
    ASSERT_EQ(folderEntries(dataFolder() + QStringLiteral("/folder")), QStringList{QFileInfo(folder).fileName()});
    EXPECT_EQ(readFile(folder + QStringLiteral("/a.irov")), patternBytes(5000, 4));
    EXPECT_EQ(readFile(folder + QStringLiteral("/b.irov")), patternBytes(7000, 5));

    // A second download goes into the same folder and replaces its files whole.
    camera.addFile(QStringLiteral("SourceVideoY16/a.irov"), patternBytes(6000, 6));
    // The rows are not ticked again: the count of two shows that the ticks outlast a download.
    EXPECT_EQ(download(dialog), QStringList{finishedText(2, 2)});
    EXPECT_EQ(dialog.downloadFolder(), folder);
    EXPECT_EQ(folderEntries(dataFolder() + QStringLiteral("/folder")), QStringList{QFileInfo(folder).fileName()});
    EXPECT_EQ(readFile(folder + QStringLiteral("/a.irov")), patternBytes(6000, 6));
    // Hidden files are listed too, so a leftover temporary file would break this.
    EXPECT_EQ(folderEntries(folder), (QStringList{QStringLiteral("a.irov"), QStringLiteral("b.irov")}));
}

TEST_F(FtpImportPeerTest, AnExistingFileIsReplacedByACompleteCopyAndKeptWhenTheGetFails)
{
    CameraFtpServer camera("qzk", "qzk");
    camera.addFile(QStringLiteral("SourceImage/IRI_1.jpg"), patternBytes(4000, 7));
    camera.addFile(QStringLiteral("SourceImage/IRI_2.jpg"), patternBytes(4000, 8));
    ASSERT_TRUE(camera.waitReady());
    // Both targets exist beforehand with other content, so the result tells a replaced file from a
    // kept one.
    writeFile(m_treeFolder + QStringLiteral("/IRI_1.jpg"), "old one");
    writeFile(m_treeFolder + QStringLiteral("/IRI_2.jpg"), "old two");

    FtpImportDlg dialog(camera.address());
    dialog.setDownloadFolder(m_treeFolder);
    click(dialog, "btnRefresh");
    // Both rows have to be in the table before the file is removed below, or the failing get would
    // not be tried at all.
    ASSERT_EQ(table(dialog).rowCount(), 2);
    // Listed, then gone: its get fails with 550.
    ASSERT_TRUE(QFile::remove(camera.path(QStringLiteral("SourceImage/IRI_2.jpg"))));
    click(dialog, "btnAllSelect");
    // Two rows selected, one fetched: the failed get is left out of the second number and brings
    // no message of its own.
    EXPECT_EQ(download(dialog), QStringList{finishedText(2, 1)});
    EXPECT_EQ(readFile(m_treeFolder + QStringLiteral("/IRI_1.jpg")), patternBytes(4000, 7));
    EXPECT_EQ(readFile(m_treeFolder + QStringLiteral("/IRI_2.jpg")), QByteArray("old two"));
    EXPECT_EQ(folderEntries(m_treeFolder), (QStringList{QStringLiteral("IRI_1.jpg"), QStringLiteral("IRI_2.jpg")}))
        << "no temporary file left";
}

TEST_F(FtpImportPeerTest, NamesThatAreNoPlainFileNamesAreNeitherFetchedNorCounted)
{
    const LoopbackLease lease = LoopbackLease::acquire({FtpImportDlg::kCameraPort});
    ScriptedFtpServer::Options options = scriptedCamera(lease);
    // The length is given because the constructor taking only a pointer would stop at the NUL and
    // yield "nul". The five characters are n, u, l, NUL and x.
    const std::string withNul("nul\0x", 5);
    options.listings["SourceImage"].bytes = unixLine("../x", 3) + unixLine("a/b", 3) + unixLine("..", 3) +
                                            unixLine(withNul, 3) + unixLine("ok.jpg", 3);
    // The odd names are served too, so a get for one of them would succeed and show up below
    // instead of failing for lack of a file.
    for (const std::string& name : std::vector<std::string>{"../x", "a/b", "..", withNul, "ok.jpg"})
        options.files["SourceImage/" + name].bytes = "abc";
    ScriptedFtpServer server(options);

    FtpImportDlg dialog(QString::fromStdString(lease.address()));
    // One level down on purpose: "../x" written from here would land in m_treeFolder, where the
    // test can see it.
    const QString subfolder = m_treeFolder + QStringLiteral("/import");
    ASSERT_TRUE(QDir().mkpath(subfolder));
    dialog.setDownloadFolder(subfolder);
    click(dialog, "btnRefresh");
    ASSERT_EQ(table(dialog).rowCount(), 5) << "every listed entry is shown";
    // A sixth row, with an empty name, which is added by hand on top of the five from the listing.
    dialog.onListClicked(listedFile(QString()));
    click(dialog, "btnAllSelect");
    // All six rows count as selected, but only ok.jpg as fetched.
    EXPECT_EQ(download(dialog), QStringList{finishedText(6, 1)});

    EXPECT_EQ(folderEntries(subfolder), QStringList{QStringLiteral("ok.jpg")});
    EXPECT_EQ(folderEntries(m_treeFolder), QStringList{QStringLiteral("import")}) << "nothing written beside it";
    const std::vector<std::string> commands = server.commands();
    // Counts the commands that begin with RETR whatever their path, so a get under an altered name
    // would be noticed as well.
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                            [](const std::string& command) { return command.rfind("RETR", 0) == 0; }),
              1);
    EXPECT_TRUE(received(server, "RETR SourceImage/ok.jpg"));
    EXPECT_EQ(server.sessionCount(), 2) << "one for the listing, one for the one plain name";
}

TEST_F(FtpImportPeerTest, ASilentOrStoppedCameraEndsTheDownloadWithNothingFetched)
{
    for (const bool isSilent : {true, false}) {
        // A new lease for each pass. In the second pass no server is started on it, so the
        // connection is refused.
        const LoopbackLease lease = LoopbackLease::acquire({FtpImportDlg::kCameraPort});
        std::unique_ptr<ScriptedFtpServer> server;
        if (isSilent) {
            // Accepts and never greets.
            ScriptedFtpServer::Options options = scriptedCamera(lease);
            options.greets = false;
            server = std::make_unique<ScriptedFtpServer>(options);
        }
        FtpImportDlg dialog(QString::fromStdString(lease.address()));
        FtpImportWaits waits;
        // The silent camera has to use up its wait, hence the short one. The refused connection
        // gets a long one, so that finishing within 20000 ms proves that no time-out was involved.
        waits.connectMs = isSilent ? 400 : 20000;
        dialog.setWaits(waits);
        dialog.setDownloadFolder(m_treeFolder);

        // Runs over both the refresh and the download, so the bound at the end covers two refused
        // connections together.
        QElapsedTimer clock;
        clock.start();
        click(dialog, "btnRefresh");
        EXPECT_EQ(table(dialog).rowCount(), 0);
        EXPECT_EQ(importtest::shownBusyBox(&dialog), nullptr);
        // The refresh brought no rows, so three are added by hand to give the download something
        // to try.
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            dialog.onListClicked(listedFile(QString::fromLatin1(name)));
        click(dialog, "btnAllSelect");
        EXPECT_EQ(download(dialog), QStringList{finishedText(3, 0)}) << isSilent;
        EXPECT_TRUE(folderEntries(m_treeFolder).isEmpty()) << isSilent;
        // Two sessions are the refresh and the first row. Trying b.jpg and c.jpg as well would
        // make four.
        if (isSilent)
            EXPECT_EQ(server->sessionCount(), 2) << "one time-out ends the download: later rows are not tried";
        else
            EXPECT_LT(clock.elapsed(), waits.connectMs) << "a refused connection fails at once";
    }
}

TEST_F(FtpImportPeerTest, ATimedOutTransfersLateDataNeverReachesTheNextFile)
{
    const LoopbackLease lease = LoopbackLease::acquire({FtpImportDlg::kCameraPort});
    ScriptedFtpServer::Options options = scriptedCamera(lease);
    options.listings["SourceImage"].bytes = unixLine("a.jpg", 8) + unixLine("b.jpg", 6);
    // This transfer stays held until release() is called, while b.jpg is sent without a stop. The
    // different letters and lengths would show any byte of a.jpg that ended up in b.jpg.
    options.files["SourceImage/a.jpg"] = {"AAAAAAAA", true, 4};
    options.files["SourceImage/b.jpg"].bytes = "bbbbbb";
    ScriptedFtpServer server(options);

    // The first transfer's wait runs out once the camera holds it, and only then: the shipped waits
    // stay, which no healthy command misses.
    FtpImportDlg dialog(QString::fromStdString(lease.address()));
    dialog.setDownloadFolder(m_treeFolder);
    click(dialog, "btnRefresh");
    click(dialog, "btnAllSelect");

    QString firstProgress;
    QString secondProgress;
    // Both watchers are set up before download(), which does not return until the download is
    // over; they are polled by the event loop that runs meanwhile.
    WhenReady atFirst([&] { return server.heldTransfers() == 1; },
                      [&] {
                          // Read before the wait is run out, because afterwards the box moves on
                          // to the next file.
                          firstProgress = importtest::busyBoxProgress(&dialog);
                          dialog.runOutWait();
                      });
    // The hung transfer goes on only once the next file is asked for.
    WhenReady atSecond([&] { return received(server, "RETR SourceImage/b.jpg"); },
                       [&] {
                           secondProgress = importtest::busyBoxProgress(&dialog);
                           server.release();
                       });
    EXPECT_EQ(download(dialog), QStringList{finishedText(2, 1)});
    EXPECT_EQ(firstProgress, progressText(1, 2));
    EXPECT_EQ(secondProgress, progressText(2, 2));
    // The timed-out a.jpg leaves nothing behind, neither a part nor a temporary file.
    EXPECT_EQ(folderEntries(m_treeFolder), QStringList{QStringLiteral("b.jpg")});
    EXPECT_EQ(readFile(m_treeFolder + QStringLiteral("/b.jpg")), QByteArray("bbbbbb"));
    // The three are the listing, the get that timed out and the get of b.jpg.
    EXPECT_EQ(server.sessionCount(), 3) << "the second file came over a fresh client";
}

TEST_F(FtpImportPeerTest, CancelDuringTheSecondGetKeepsTheFirstFileAndTriesNoFurtherRow)
{
    const LoopbackLease lease = LoopbackLease::acquire({FtpImportDlg::kCameraPort});
    ScriptedFtpServer::Options options = scriptedCamera(lease);
    options.listings["SourceImage"].bytes = unixLine("a.jpg", 4) + unixLine("b.jpg", 8) + unixLine("c.jpg", 4);
    options.files["SourceImage/a.jpg"].bytes = "aaaa";
    // The only held file, so the download is still busy with it when cancel is clicked.
    options.files["SourceImage/b.jpg"] = {"BBBBBBBB", true, 3};
    options.files["SourceImage/c.jpg"].bytes = "cccc";
    ScriptedFtpServer server(options);

    FtpImportDlg dialog(QString::fromStdString(lease.address()));
    dialog.setDownloadFolder(m_treeFolder);
    // An earlier copy of the file that will be cancelled; it has to come through unchanged.
    writeFile(m_treeFolder + QStringLiteral("/b.jpg"), "older b");
    click(dialog, "btnRefresh");
    click(dialog, "btnAllSelect");

    QString progress;
    bool wasCancelled = false;
    // Waits for the request of b.jpg, by which time a.jpg is done. Cancelling sooner could leave
    // the first file unfinished and change the counts below.
    WhenReady whenHeld([&] { return received(server, "RETR SourceImage/b.jpg"); },
                       [&] {
                           progress = importtest::busyBoxProgress(&dialog);
                           wasCancelled = importtest::clickBusyBoxCancel(&dialog);
                       });
    EXPECT_EQ(download(dialog), QStringList{finishedText(3, 1)});
    EXPECT_TRUE(wasCancelled);
    // The number counts the file in progress: with one file finished and the second running it
    // shows 2 of 3.
    EXPECT_EQ(progress, progressText(2, 3));
    EXPECT_EQ(folderEntries(m_treeFolder), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    EXPECT_EQ(readFile(m_treeFolder + QStringLiteral("/a.jpg")), QByteArray("aaaa"));
    EXPECT_EQ(readFile(m_treeFolder + QStringLiteral("/b.jpg")), QByteArray("older b")) << "no partial copy";
    // The count alone could not tell a row that failed from one never tried, so the commands are
    // checked for the third file.
    EXPECT_FALSE(received(server, "RETR SourceImage/c.jpg"));
    EXPECT_EQ(importtest::shownBusyBox(&dialog), nullptr);
}

} // namespace
