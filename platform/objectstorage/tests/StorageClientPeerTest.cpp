/*
 * Runs StorageClient over real sockets against FakeCloud, a storage peer whose replies each test
 * describes as a JSON scenario. A test calls getObject with a CollectingSink and then checks the
 * outcome, the bytes that arrived and, in some cases, the peer's records of what it was asked. The
 * suite needs the process-wide initialise switch on, so the test that turns it off must turn it on
 * again.
 */
#include "calorix/objectstorage/ObjectStorage.h"

#include "calorix/testsupport/FakeCloud.h"
#include "calorix/testsupport/LoopbackAddress.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

using calorix::objectstorage::ClientConfiguration;
using calorix::objectstorage::GetObjectOutcome;
using calorix::objectstorage::ObjectMetadata;
using calorix::objectstorage::StorageClient;
using calorix::testsupport::cloudObjectBytes;
using calorix::testsupport::FakeCloud;

// The fake storage and the clients share this pair, so a signature matches unless a test passes
// another secret.
const std::string kKeyId = "Qm7Hx2Kd9Wv4Rp8N";
const std::string kSecret = "pW3kT8nQ5vY2cH7mJ4rD9sG6bL1xF0";

// Keeps what arrives; may refuse the object, stop after some bytes, or report its first byte.
class CollectingSink : public calorix::objectstorage::ObjectSink {
public:
    bool begin(const ObjectMetadata& metadata) override
    {
        // Noted before the answer, so the announced length is known even when the object is
        // refused.
        announced = metadata.contentLength;
        return !refuse;
    }
    bool write(const char* data, size_t size) override
    {
        // The bytes of the write that ends the transfer are kept too.
        bytes.append(data, size);
        // A promise may be fulfilled only once and a second set_value would throw, so the exchange
        // lets just the first write through.
        if (!firstBytes.exchange(true))
            firstBytesArrived.set_value();
        // With the default SIZE_MAX no test body reaches the limit; with 1 the first write already
        // returns false.
        return bytes.size() < stopAfter;
    }
    bool isCancelled() const override { return cancel; }

    std::string bytes;
    uint64_t announced = 0;
    bool refuse = false;
    size_t stopAfter = SIZE_MAX;
    // Atomic because a test sets it on its own thread while the download's thread reads it.
    std::atomic<bool> cancel{false};
    std::atomic<bool> firstBytes{false};
    std::promise<void> firstBytesArrived;
};

// Wraps the entries in the outer object: "b/k": {"size": 10} becomes {"objects": {"b/k": {"size":
// 10}}}. Entries are named by bucket and key.
std::string objectScenario(const std::string& settings)
{
    return "{\"objects\": {" + settings + "}}";
}

class StorageClientPeerTest : public testing::Test {
protected:
    // Without this each getObject would end as "NotInitialised" before connecting.
    static void SetUpTestSuite() { calorix::objectstorage::initialise(); }

    static FakeCloud::Options storageOptions(FakeCloud::Transport transport = FakeCloud::Transport::Plain)
    {
        FakeCloud::Options options;
        options.role = FakeCloud::Role::Storage;
        options.transport = transport;
        options.keyId = kKeyId;
        options.keySecret = kSecret;
        return options;
    }

    // The key id is fixed; a test varies only the secret or the time-outs and trust settings.
    StorageClient client(const std::string& secret = kSecret, ClientConfiguration configuration = {}) const
    {
        return StorageClient(m_storage.serviceText(), kKeyId, secret, configuration);
    }

    // googletest builds a new fixture for each test, so the records checked in a test come from
    // its own requests.
    FakeCloud m_storage{storageOptions()};
};

TEST_F(StorageClientPeerTest, ObjectsArriveWholeThroughSignedRequests)
{
    const std::string key = "dir one/IRI_\xc3\xa4+1.jpg";
    // 300007 bytes are more than two full 131072-byte receives, so the body has to be put together
    // from several writes.
    m_storage.setScenario(objectScenario("\"photos/dir one/IRI_\xc3\xa4+1.jpg\": {\"size\": 300007},"
                                         "\"photos/a/../empty\": {\"size\": 0}"));
    CollectingSink sink;
    const GetObjectOutcome outcome = client().getObject("photos", key, sink);
    ASSERT_TRUE(outcome.isSuccess) << outcome.errorCode << " " << outcome.errorMessage;
    EXPECT_EQ(outcome.metadata.contentLength, 300007u);
    EXPECT_EQ(sink.announced, 300007u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both bodies in full.
    EXPECT_TRUE(sink.bytes == cloudObjectBytes(0, 300007)) << "every byte in order";

    CollectingSink empty;
    // An announced length of 0 is a success, with nothing written to the sink.
    ASSERT_TRUE(client().getObject("photos", "a/../empty", empty).isSuccess);
    EXPECT_TRUE(empty.bytes.empty());

    const auto records = m_storage.records();
    ASSERT_EQ(records.size(), 2u);
    // The record shows the path as it was sent, still escaped, and the verdict shows that the
    // storage accepted the signature made over it.
    EXPECT_NE(records[0].find("\"path\": \"/photos/dir%20one/IRI_%C3%A4%2B1.jpg\""), std::string::npos) << records[0];
    EXPECT_NE(records[0].find("\"verdict\": \"ok\""), std::string::npos) << records[0];
    EXPECT_NE(records[1].find("\"path\": \"/photos/a/%2E%2E/empty\""), std::string::npos) << "not shortened";
    EXPECT_NE(records[1].find("\"verdict\": \"ok\""), std::string::npos) << records[1];
}

TEST_F(StorageClientPeerTest, RefusalsAndBrokenBodiesFail)
{
    // The "short" entry announces 5000 bytes for an object of 1000, so the body ends early. Status
    // 799 lies above the codes Poco names and tests that the number still comes back unchanged.
    m_storage.setScenario(objectScenario(R"("b/short": {"size": 1000, "announce": 5000},
        "b/unannounced": {"size": 1000, "omit_length": true},
        "b/cut": {"size": 200000, "mode": "close_mid_body"},
        "b/forbidden": {"size": 10, "status": 403},
        "b/odd": {"size": 10, "status": 799})"));
    // "missing" has no entry in the scenario, and the storage answers it with 404.
    const struct {
        const char* key;
        const char* code;
    } cases[] = {
        {"short", "IncompleteBody"}, {"unannounced", "MissingContentLength"},
        {"cut", "IncompleteBody"},   {"forbidden", "403"},
        {"missing", "404"},          {"odd", "799"},
    };
    for (const auto& c : cases) {
        CollectingSink sink;
        const GetObjectOutcome outcome = client().getObject("b", c.key, sink);
        EXPECT_FALSE(outcome.isSuccess) << c.key;
        EXPECT_EQ(outcome.errorCode, c.code) << c.key << ": " << outcome.errorMessage;
        EXPECT_FALSE(outcome.errorMessage.empty()) << c.key;
    }
}

TEST_F(StorageClientPeerTest, AWrongSecretIsRefusedByTheStorageAndNeverShown)
{
    m_storage.setScenario(objectScenario(R"("b/k": {"size": 10})"));
    CollectingSink sink;
    // Differs from kSecret in its first letter only.
    const std::string wrongSecret = "xW8xK2oH0lT5aK4dR1iV3eZ2pZ4pC9";
    const GetObjectOutcome outcome = client(wrongSecret).getObject("b", "k", sink);
    EXPECT_EQ(outcome.errorCode, "403");
    // The outcome's message must not carry the secret, as it may end up in a log.
    EXPECT_EQ(outcome.errorMessage.find(wrongSecret), std::string::npos);
    const auto records = m_storage.records();
    ASSERT_EQ(records.size(), 1u);
    // Shows that the 403 comes from the signature check and not from some other refusal.
    EXPECT_NE(records[0].find("bad-signature: signature differs"), std::string::npos) << records[0];
    EXPECT_EQ(records[0].find(wrongSecret), std::string::npos) << "the secret itself is never sent";
}

TEST_F(StorageClientPeerTest, TheSinkDecidesWhetherTheTransferGoesOn)
{
    m_storage.setScenario(objectScenario(R"("b/k": {"size": 500000})"));
    CollectingSink refusing;
    // begin returns false, so the client gives up after the head and write is not called.
    refusing.refuse = true;
    EXPECT_EQ(client().getObject("b", "k", refusing).errorCode, "Stopped");
    EXPECT_TRUE(refusing.bytes.empty());

    CollectingSink stopping;
    // The first write is at most one 131072-byte chunk and already returns false, so far less than
    // 500000 bytes can have been collected.
    stopping.stopAfter = 1;
    EXPECT_EQ(client().getObject("b", "k", stopping).errorCode, "Stopped");
    EXPECT_LT(stopping.bytes.size(), 500000u);
}

TEST_F(StorageClientPeerTest, ACancelEndsAWaitForData)
{
    m_storage.setScenario(objectScenario(R"("b/held": {"size": 400000, "mode": "hold_mid_body"})"));
    const StorageClient storage = client();
    CollectingSink sink;
    // Waiting for the first bytes makes sure that the cancel falls into the body phase and not
    // before the connection.
    std::future<void> arrived = sink.firstBytesArrived.get_future();
    // The future of std::async waits for its task when destroyed. As it is declared after the
    // client and the sink, both outlive the download even if an ASSERT leaves the test early.
    auto download = std::async(std::launch::async, [&] { return storage.getObject("b", "held", sink); });
    ASSERT_EQ(arrived.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    sink.cancel = true;
    // The storage holds the rest back for good: only the cancel can end the wait before the
    // minute-long inactivity limit.
    ASSERT_EQ(download.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const GetObjectOutcome outcome = download.get();
    EXPECT_EQ(outcome.errorCode, "Cancelled") << outcome.errorMessage;
    EXPECT_LT(sink.bytes.size(), 400000u);
}

TEST_F(StorageClientPeerTest, SilenceAndAbsentPeersFailWithinTheirLimits)
{
    m_storage.setScenario(objectScenario(R"("b/silent": {"size": 10, "mode": "never"})"));
    ClientConfiguration impatient;
    // Short enough for a quick test; the silent storage sends no head, so the receive times out
    // while the client waits for one.
    impatient.inactivityTimeoutMs = 300;
    CollectingSink sink;
    EXPECT_EQ(client(kSecret, impatient).getObject("b", "silent", sink).errorCode, "Timeout");

    // The lease supplies a loopback address for a peer that is absent, so the connect itself has
    // to fail, and before its time-out.
    const auto lease = calorix::testsupport::LoopbackLease::acquire({45123});
    const StorageClient nobody("http://" + lease.address() + ":45123", kKeyId, kSecret);
    EXPECT_EQ(nobody.getObject("b", "k", sink).errorCode, "ConnectFailed");
}

TEST_F(StorageClientPeerTest, NothingIsSentWithoutAValidEndpointOrWhileShutDown)
{
    CollectingSink sink;
    // The endpoint is checked before the arguments, and both before the switch.
    EXPECT_EQ(StorageClient("x/y?", kKeyId, kSecret).getObject("b", "k", sink).errorCode, "InvalidEndpoint");
    EXPECT_EQ(client().getObject("", "k", sink).errorCode, "InvalidArgument");
    EXPECT_EQ(client().getObject("b", "", sink).errorCode, "InvalidArgument");
    // The switch is shared by the whole process, so this also affects clients that already exist.
    calorix::objectstorage::shutDown();
    EXPECT_FALSE(calorix::objectstorage::isInitialised());
    EXPECT_EQ(client().getObject("b", "k", sink).errorCode, "NotInitialised");
    // Must be reached for the sake of later tests; the checks above are EXPECTs, which do not
    // leave the test when they fail.
    calorix::objectstorage::initialise();
    EXPECT_TRUE(calorix::objectstorage::isInitialised());
    // The refusals must come before any connection, so the storage has recorded nothing.
    EXPECT_TRUE(m_storage.records().empty());
}

TEST_F(StorageClientPeerTest, OneClientServesSeveralThreadsAtOnce)
{
    m_storage.setScenario(objectScenario(R"("b/one": {"size": 700001}, "b/two": {"size": 650003})"));
    // One const client is used by both threads, each with its own sink. The two sizes differ, so
    // bodies that were mixed up would not compare equal.
    const StorageClient storage = client();
    CollectingSink first;
    CollectingSink second;
    auto one = std::async(std::launch::async, [&] { return storage.getObject("b", "one", first); });
    auto two = std::async(std::launch::async, [&] { return storage.getObject("b", "two", second); });
    EXPECT_TRUE(one.get().isSuccess);
    EXPECT_TRUE(two.get().isSuccess);
    EXPECT_TRUE(first.bytes == cloudObjectBytes(0, 700001));
    EXPECT_TRUE(second.bytes == cloudObjectBytes(0, 650003));
}

TEST_F(StorageClientPeerTest, HttpsNeedsATrustedCertificateForTheHost)
{
    FakeCloud secure(storageOptions(FakeCloud::Transport::Tls));
    FakeCloud::Options misnamedOptions = storageOptions(FakeCloud::Transport::Tls);
    // This peer's certificate names another host than the one the client connects to.
    misnamedOptions.certificateName = "other.invalid";
    FakeCloud misnamed(misnamedOptions);
    for (const FakeCloud* peer : {&secure, &misnamed})
        peer->setScenario(objectScenario(R"("b/k": {"size": 200003})"));

    ClientConfiguration trusting;
    // Trust comes only from this file, as the peer's certificate is not among the default roots;
    // the untrusted attempt below shows the difference.
    trusting.extraTrustedCertificateFile = secure.certificateFile();
    CollectingSink sink;
    const GetObjectOutcome outcome =
        StorageClient(secure.serviceText(), kKeyId, kSecret, trusting).getObject("b", "k", sink);
    ASSERT_TRUE(outcome.isSuccess) << outcome.errorCode << " " << outcome.errorMessage;
    EXPECT_TRUE(sink.bytes == cloudObjectBytes(0, 200003));

    CollectingSink untrusted;
    EXPECT_EQ(StorageClient(secure.serviceText(), kKeyId, kSecret).getObject("b", "k", untrusted).errorCode,
              "TlsFailed");
    // The misnamed certificate is trusted here, so the host name is the only reason left for the
    // handshake to fail.
    ClientConfiguration trustingMisnamed;
    trustingMisnamed.extraTrustedCertificateFile = misnamed.certificateFile();
    CollectingSink wrongHost;
    EXPECT_EQ(StorageClient(misnamed.serviceText(), kKeyId, kSecret, trustingMisnamed)
                  .getObject("b", "k", wrongHost)
                  .errorCode,
              "TlsFailed");
    // The one record belongs to the successful transfer; the untrusted attempt ended in the
    // handshake.
    EXPECT_EQ(secure.records().size(), 1u) << "a refused peer is never sent the request";
    EXPECT_TRUE(misnamed.records().empty());
}

} // namespace
