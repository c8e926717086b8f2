/*
 * Downloads objects from a fake storage through OrvelOss and checks the return code, the bytes
 * written and the exact contents of the target folder. Scenarios name objects as bucket/key, so
 * "b/c2.jpg" is fetched with bucket "b" and key "c2.jpg". The storage client belongs to the
 * process and takes its settings when it is created, so a test must drop the old client, give the
 * settings and then call InitOss, in that order. The chunk hook is shared as well and is removed
 * after use.
 */
#include "OrvelOss.h"

#include "CloudTestSupport.h"
#include "TestHooks.h"

#include "calorix/testsupport/FakeCloud.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <dirent.h>
#include <fstream>
#include <future>
#include <memory>
#include <set>
#include <sys/stat.h>

namespace {

using calorix::testsupport::cloudObjectBytes;
using calorix::testsupport::FakeCloud;
using calorix::testsupport::readFileBytes;

// The fake storage gets the same key pair as the library, because it checks the signature of each
// request against it.
FakeCloud::Options storageOptions(FakeCloud::Transport transport)
{
    FakeCloud::Options options;
    options.role = FakeCloud::Role::Storage;
    options.transport = transport;
    options.keyId = cloudtest::kKeyId;
    options.keySecret = cloudtest::kKeySecret;
    return options;
}

// Hidden names are listed too, so a temporary file left behind would show up. A folder that cannot
// be opened gives an empty set.
std::set<std::string> folderEntries(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* directory = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(directory)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        ::closedir(directory);
    }
    return names;
}

bool exists(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

// Counts lines, not occurrences: a line holding the text twice counts once.
int countLinesWith(const QStringList& lines, const QString& text)
{
    int count = 0;
    for (const QString& line : lines)
        count += line.contains(text) ? 1 : 0;
    return count;
}

// One fake storage (plain http) for the suite; every test starts from a process without a storage
// client, pointed at it.
class DownloadPeerTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_storage = std::make_unique<FakeCloud>(storageOptions(FakeCloud::Transport::Plain));
    }
    static void TearDownTestSuite() { s_storage.reset(); }

    void SetUp() override
    {
        // The client has to go first: one already made would keep its old settings and InitOss
        // would not replace it.
        orveloss::testhooks::resetStorage();
        OrvelOss::SetStorageSettings(s_storage->serviceText(), cloudtest::kKeyId, cloudtest::kKeySecret);
        s_storage->setScenario("{}");
        s_storage->clearRecords();
        m_oss.InitOss();
    }
    void TearDown() override
    {
        // The hook may refer to local variables of the finished test, so it must not be called by
        // a later download.
        orveloss::testhooks::setChunkWrittenHook(nullptr);
        orveloss::testhooks::resetStorage();
    }

    static void setObjects(const std::string& objects) { s_storage->setScenario("{\"objects\": {" + objects + "}}"); }

    static std::unique_ptr<FakeCloud> s_storage;
    calorix::testsupport::TempDir m_folder;
    OrvelOss m_oss;
};

std::unique_ptr<FakeCloud> DownloadPeerTest::s_storage;

TEST_F(DownloadPeerTest, TheKeysLastPartNamesTheFileInTheFolder)
{
    setObjects(R"("b/a/b/c.jpg": {"size": 1000}, "b/c2.jpg": {"size": 7}, "b/a/b/": {"size": 5},
                  "b/..": {"size": 5}, "b/x\\y": {"size": 5}, "b/C:x": {"size": 5}, "b/d/tab\tname": {"size": 5})");
    const struct {
        const char* key;
        int result;
        const char* file; // null: nothing written
    } cases[] = {
        {"a/b/c.jpg", 0, "c.jpg"}, {"c2.jpg", 0, "c2.jpg"}, {"a/b/", -1, nullptr},        {"..", -1, nullptr},
        {"x\\y", -1, nullptr},     {"C:x", -1, nullptr},    {"d/tab\tname", -1, nullptr}, {"", -1, nullptr},
    };
    // Grows with each accepted key. Comparing the whole folder after every case also shows that a
    // refused key neither added nor removed a file.
    std::set<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(m_oss.DownLoadFiles("b", c.key, m_folder.path()), c.result) << c.key;
        if (c.file)
            expected.insert(c.file);
        EXPECT_EQ(folderEntries(m_folder.path()), expected) << c.key << ": no subfolder, no leftover";
    }
    EXPECT_TRUE(readFileBytes(m_folder.filePath("c.jpg")) == cloudObjectBytes(0, 1000));
    // Only c.jpg and c2.jpg, two of the eight keys, led to a request.
    EXPECT_EQ(s_storage->records().size(), 2u) << "refused names are never fetched";
}

TEST_F(DownloadPeerTest, FilesAreWrittenWholeAndReplacedOnlyByWholeCopies)
{
    setObjects(R"("b/empty.bin": {"size": 0}, "b/IRI_1.jpg": {"size": 1000})");
    ASSERT_EQ(m_oss.DownLoadFiles("b", "empty.bin", m_folder.path()), 0);
    // An object of zero bytes must still produce a file, so its existence is checked apart from
    // its contents.
    EXPECT_TRUE(exists(m_folder.filePath("empty.bin")));
    EXPECT_TRUE(readFileBytes(m_folder.filePath("empty.bin")).empty());

    ASSERT_EQ(m_oss.DownLoadFiles("b", "IRI_1.jpg", m_folder.path()), 0);
    setObjects(R"("b/IRI_1.jpg": {"size": 300011})");
    ASSERT_EQ(m_oss.DownLoadFiles("b", "IRI_1.jpg", m_folder.path()), 0);
    EXPECT_TRUE(readFileBytes(m_folder.filePath("IRI_1.jpg")) == cloudObjectBytes(0, 300011)) << "replaced";

    // Bodies that end early or never announce their length leave the copy there alone.
    setObjects(
        R"("b/IRI_1.jpg": {"size": 1000, "announce": 2000}, "b/x/IRI_1.jpg": {"size": 90000, "mode": "close_mid_body"},
                  "b/y/IRI_1.jpg": {"size": 10, "omit_length": true})");
    // The three keys end in the same name and so aim at the same target. The first sends 1000 of
    // 2000 announced bytes, the second breaks off, and the third sends its 10 bytes without a
    // length, so there is nothing to measure them against.
    for (const char* key : {"IRI_1.jpg", "x/IRI_1.jpg", "y/IRI_1.jpg"}) {
        EXPECT_EQ(m_oss.DownLoadFiles("b", key, m_folder.path()), -1) << key;
        EXPECT_TRUE(readFileBytes(m_folder.filePath("IRI_1.jpg")) == cloudObjectBytes(0, 300011)) << key;
        // A temporary file from one of the failed downloads would be a third name here.
        EXPECT_EQ(folderEntries(m_folder.path()), (std::set<std::string>{"IRI_1.jpg", "empty.bin"})) << key;
    }
}

TEST_F(DownloadPeerTest, AMissingFolderIsNeitherCreatedNorFetchedFor)
{
    setObjects(R"("b/c.jpg": {"size": 10})");
    const std::string missing = m_folder.filePath("missing");
    EXPECT_EQ(m_oss.DownLoadFiles("b", "c.jpg", missing), -1);
    EXPECT_EQ(m_oss.DownLoadFiles("b", "c.jpg", ""), -1);
    EXPECT_FALSE(exists(missing));
    // The folder is checked before the storage is asked, so a useless target costs no request.
    EXPECT_TRUE(s_storage->records().empty());
}

TEST_F(DownloadPeerTest, ACancelMidBodyLeavesTheTargetAsItWas)
{
    // The second object's body stops midway with the connection open. No further chunk arrives
    // there, so the cancel has to be noticed while the download is waiting for data.
    setObjects(R"("b/big.bin": {"size": 3000000}, "b/held/big.bin": {"size": 3000000, "mode": "hold_mid_body"})");
    m_folder.writeFile("big.bin", "the old copy");
    const struct {
        const char* key;
        bool cancelWhileHeld; // else once the download waits for the storage again
    } cases[] = {{"big.bin", true}, {"held/big.bin", false}};
    for (const auto& c : cases) {
        // The download is held after its first chunk until the test lets it go.
        std::atomic<bool> cancel{false};
        std::promise<void> firstChunk;
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> held{false};
        orveloss::testhooks::setChunkWrittenHook([&](uint64_t) {
            // Only the first chunk signals and waits. A second set_value on the same promise would
            // throw, and later chunks have to pass freely.
            if (!held.exchange(true)) {
                firstChunk.set_value();
                released.wait();
            }
        });
        std::future<void> arrived = firstChunk.get_future();
        // The async policy forces a thread of its own. A deferred call would not start before
        // get(), and the wait for the first chunk would run out.
        auto download =
            std::async(std::launch::async, [&] { return m_oss.DownLoadFiles("b", c.key, m_folder.path(), &cancel); });
        // From here on a chunk is known to be written, so the cancel falls in the middle of the
        // body and not before the download started.
        ASSERT_EQ(arrived.wait_for(std::chrono::seconds(20)), std::future_status::ready) << c.key;
        // Set before the release, so the flag is already true when the download wakes up in the
        // hook.
        if (c.cancelWhileHeld)
            cancel = true;
        release.set_value();
        // Matters for the second case, where the download has been let go before the flag is set;
        // in the first case it is already true.
        cancel = true;
        ASSERT_EQ(download.wait_for(std::chrono::seconds(20)), std::future_status::ready) << c.key;
        EXPECT_EQ(download.get(), -1) << c.key;
        EXPECT_EQ(readFileBytes(m_folder.filePath("big.bin")), "the old copy") << c.key;
        EXPECT_EQ(folderEntries(m_folder.path()), std::set<std::string>{"big.bin"}) << c.key;
        // The hook captures this round's promises and flag by reference, so it is removed before
        // they are destroyed.
        orveloss::testhooks::setChunkWrittenHook(nullptr);
    }
}

TEST_F(DownloadPeerTest, RefusalsOfTheStorageAreReportedOnTheDebugOutput)
{
    setObjects(R"("b/forbidden.jpg": {"size": 10, "status": 403})");
    // The capture covers the whole run. Skipping the lines that were there before leaves those of
    // these two downloads, and each failure must give exactly one line with its status.
    const QStringList before = cloudtest::capturedDiagnostics();
    EXPECT_EQ(m_oss.DownLoadFiles("b", "absent.jpg", m_folder.path()), -1);
    EXPECT_EQ(m_oss.DownLoadFiles("b", "forbidden.jpg", m_folder.path()), -1);
    const QStringList after = cloudtest::capturedDiagnostics().mid(before.size());
    EXPECT_EQ(countLinesWith(after, "downloadFile failed: 404"), 1) << after.join('\n').toStdString();
    EXPECT_EQ(countLinesWith(after, "downloadFile failed: 403"), 1) << after.join('\n').toStdString();
    EXPECT_TRUE(folderEntries(m_folder.path()).empty());
}

TEST_F(DownloadPeerTest, AWrongSecretIsRefusedByTheStorage)
{
    // SetUp has already created a client with the right secret, and that client would go on using
    // it.
    orveloss::testhooks::resetStorage();
    OrvelOss::SetStorageSettings("", "", "wR0ngSecretwR0ngSecretwR0ngSec");
    m_oss.InitOss();
    setObjects(R"("b/c.jpg": {"size": 10})");
    EXPECT_EQ(m_oss.DownLoadFiles("b", "c.jpg", m_folder.path()), -1);
    const auto records = cloudtest::parseRecords(s_storage->records());
    ASSERT_EQ(records.size(), 1);
    // The request did arrive, so the refusal came from the storage's own signature check and not
    // from the library.
    EXPECT_EQ(records[0].verdict(), "bad-signature: signature differs");
    // The settings belong to the process, so the right secret is put back.
    OrvelOss::SetStorageSettings("", "", cloudtest::kKeySecret);
}

TEST_F(DownloadPeerTest, TheStorageIsOnePerProcessAndUnInitTurnsItOffForEveryObject)
{
    setObjects(R"("b/c.jpg": {"size": 10})");
    // Undoes the InitOss of SetUp and sets the count of created clients back to zero.
    orveloss::testhooks::resetStorage();
    const QStringList before = cloudtest::capturedDiagnostics();
    EXPECT_EQ(m_oss.DownLoadFiles("b", "c.jpg", m_folder.path()), -1) << "before any InitOss";
    EXPECT_EQ(countLinesWith(cloudtest::capturedDiagnostics().mid(before.size()), "downloadFile failed:"), 1);

    OrvelOss other;
    // InitOss and UnInitOss act as a switch and not as a counter: after two UnInitOss calls in a
    // row, a single InitOss is enough. Either object may throw the switch, and both must see the
    // same result.
    const struct {
        std::function<void()> step;
        int download;
    } steps[] = {
        {[&] { m_oss.InitOss(); }, 0}, {[&] { other.UnInitOss(); }, -1}, {[&] { m_oss.UnInitOss(); }, -1},
        {[&] { other.InitOss(); }, 0}, {[&] { m_oss.InitOss(); }, 0},
    };
    for (size_t index = 0; index < std::size(steps); ++index) {
        steps[index].step();
        EXPECT_EQ(m_oss.DownLoadFiles("b", "c.jpg", m_folder.path()), steps[index].download) << index;
        EXPECT_EQ(other.DownLoadFiles("b", "c.jpg", m_folder.path()), steps[index].download) << index;
    }
    // The three InitOss calls in the steps shared one client.
    EXPECT_EQ(orveloss::testhooks::storageClientsCreated(), 1);
    // Settings given after the client exists do not replace it.
    OrvelOss::SetStorageSettings("http://127.0.0.1:1", "", "");
    m_oss.InitOss();
    EXPECT_EQ(m_oss.DownLoadFiles("b", "c.jpg", m_folder.path()), 0);
    OrvelOss::SetStorageSettings(s_storage->serviceText(), "", "");
}

TEST(DownloadTlsPeerTest, HttpsStorageWorksWithItsCertificateTrusted)
{
    FakeCloud storage(storageOptions(FakeCloud::Transport::Tls));
    storage.setScenario(R"({"objects": {"b/IRI_2.jpg": {"size": 70001}}})");
    calorix::testsupport::TempDir folder;
    orveloss::testhooks::resetStorage();
    // Has to come before InitOss, because a storage client takes the trusted certificate when it
    // is created.
    orveloss::testhooks::setExtraTrustedCertificateFile(storage.certificateFile());
    OrvelOss::SetStorageSettings(storage.serviceText(), cloudtest::kKeyId, cloudtest::kKeySecret);
    OrvelOss oss;
    oss.InitOss();
    EXPECT_EQ(oss.DownLoadFiles("b", "IRI_2.jpg", folder.path()), 0);
    EXPECT_TRUE(readFileBytes(folder.filePath("IRI_2.jpg")) == cloudObjectBytes(0, 70001));

    // A client made without that trust refuses the same storage.
    orveloss::testhooks::resetStorage();
    // The endpoint and keys stay as they were, so the missing trust is all that differs for the
    // new client.
    orveloss::testhooks::setExtraTrustedCertificateFile("");
    oss.InitOss();
    EXPECT_EQ(oss.DownLoadFiles("b", "IRI_2.jpg", folder.path()), -1);
    // Still the one request of the first client: the second gave up before sending any.
    EXPECT_EQ(storage.records().size(), 1u);
    orveloss::testhooks::resetStorage();
}

} // namespace
