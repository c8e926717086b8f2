/*
 * Downloads a storage object into a folder through a temporary file, using one storage client
 * shared by the whole process. Settings are stored first, initStorage builds the client from them
 * once, and downloadFile copies the client pointer under the lock and then transfers without
 * holding it. The body flows from the client through FileSink into TemporaryFile, which is renamed
 * onto the target after the length has been checked. On any earlier return the temporary file's
 * destructor removes the partial data.
 */
#include "StorageDownload.h"
#include "TestHooks.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/objectstorage/ObjectStorage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace orveloss {

namespace {

using calorix::objectstorage::GetObjectOutcome;
using calorix::objectstorage::StorageClient;

// The mutex guards all the other fields. The client is held by shared_ptr so that a running
// download keeps it alive even if resetStorage drops it here.
struct StorageState {
    std::mutex mutex;
    std::string endpoint = kDefaultStorageEndpoint;
    std::string accessKeyId = kDefaultAccessKeyId;
    std::string accessKeySecret = kDefaultAccessKeySecret;
    std::shared_ptr<const StorageClient> client;
    int clientsCreated = 0;
    std::function<void(uint64_t)> chunkWrittenHook;
};

StorageState& storageState()
{
    // Built on first use, and the language makes that initialisation thread-safe, so threads may
    // arrive here together.
    static StorageState state;
    return state;
}

// A file of the download's own beside the target: created new (never an existing file), removed
// unless it was renamed onto the target.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& folder)
    {
        std::random_device seed;
        // Two 32-bit draws form one 64-bit seed, which keeps parallel downloads into the same
        // folder from picking the same name.
        std::mt19937_64 generator((static_cast<uint64_t>(seed()) << 32) ^ seed());
        for (int attempt = 0; attempt < 16 && m_descriptor < 0; ++attempt) {
            char name[40];
            // The name is 11 + 16 + 5 = 32 characters plus the terminator, so it fits the 40
            // bytes.
            std::snprintf(name, sizeof name, "/.download-%016llx.part", static_cast<unsigned long long>(generator()));
            m_path = folder + name;
            // O_EXCL makes open fail with EEXIST if the name is taken. Only that error is worth
            // another name; others, such as a missing permission, end the loop at once.
            m_descriptor = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_descriptor < 0 && errno != EEXIST)
                break;
        }
        if (m_descriptor < 0)
            m_error = errno;
        // Kept apart from the descriptor, because commitTo gives the descriptor up before the
        // rename and the file must still be removed if the rename fails.
        m_exists = m_descriptor >= 0;
    }
    ~TemporaryFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (m_exists && !m_committed)
            ::unlink(m_path.c_str());
    }
    // A copy would close the same descriptor and delete the same file twice.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    int error() const { return m_error; }
    int descriptor() const { return m_descriptor; }

    // Flushes the bytes to disk and renames the file onto the target in one step.
    bool commitTo(const std::string& target)
    {
        if (::fsync(m_descriptor) != 0 || ::close(m_descriptor) != 0) {
            m_error = errno;
            m_descriptor = -1;
            return false;
        }
        m_descriptor = -1;
        // Both names are in the same folder and so normally on one file system, where rename
        // replaces an existing target atomically. Readers see the old file or the complete new
        // one.
        if (::rename(m_path.c_str(), target.c_str()) != 0) {
            m_error = errno;
            return false;
        }
        m_committed = true;
        return true;
    }

private:
    std::string m_path;
    int m_descriptor = -1;
    int m_error = 0;
    bool m_exists = false;
    bool m_committed = false;
};

// Borrows the descriptor and the cancel flag without owning them, so both must outlive the sink.
class FileSink : public calorix::objectstorage::ObjectSink {
public:
    FileSink(int descriptor, const std::atomic<bool>* cancel, std::function<void(uint64_t)> chunkWritten)
        : m_descriptor(descriptor), m_cancel(cancel), m_chunkWritten(std::move(chunkWritten))
    {
    }

    bool write(const char* data, size_t size) override
    {
        size_t done = 0;
        while (done < size) {
            // write may take fewer bytes than asked, so the loop goes on from where it stopped. If
            // 3000 of 8192 bytes were taken, the next call offers the remaining 5192.
            const ssize_t count = ::write(m_descriptor, data + done, size - done);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0) {
                // A count of 0 sets no errno, so EIO stands in. writeError must be non-zero after
                // a failed write, because downloadFile uses it to tell a disk error from a storage
                // error.
                m_writeError = count < 0 ? errno : EIO;
                return false;
            }
            done += static_cast<size_t>(count);
        }
        m_written += size;
        if (m_chunkWritten)
            m_chunkWritten(m_written);
        return true;
    }
    bool isCancelled() const override { return m_cancel && m_cancel->load(); }

    uint64_t written() const { return m_written; }
    int writeError() const { return m_writeError; }

private:
    int m_descriptor;
    const std::atomic<bool>* m_cancel;
    std::function<void(uint64_t)> m_chunkWritten;
    uint64_t m_written = 0;
    int m_writeError = 0;
};

bool isDirectory(const std::string& folder)
{
    struct stat status {};
    // A NUL inside the text would cut the path short at c_str(), and stat would then check a
    // different folder from the one named.
    return !folder.empty() && folder.find('\0') == std::string::npos && ::stat(folder.c_str(), &status) == 0 &&
           S_ISDIR(status.st_mode);
}

void reportFailure(const std::string& code, const std::string& message)
{
    calorix::debugOutput("downloadFile failed: " + code + " " + message);
}

} // namespace

void setStorageSettings(const std::string& endpoint, const std::string& accessKeyId, const std::string& accessKeySecret)
{
    StorageState& state = storageState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!endpoint.empty())
        state.endpoint = endpoint;
    if (!accessKeyId.empty())
        state.accessKeyId = accessKeyId;
    if (!accessKeySecret.empty())
        state.accessKeySecret = accessKeySecret;
}

void initStorage()
{
    calorix::objectstorage::initialise();
    StorageState& state = storageState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // An existing client is kept with the settings it was built from, so a change made by
    // setStorageSettings after this point has no effect on it.
    if (state.client)
        return;
    calorix::objectstorage::ClientConfiguration configuration;
    configuration.extraTrustedCertificateFile = extraTrustedCertificateFile();
    state.client =
        std::make_shared<const StorageClient>(state.endpoint, state.accessKeyId, state.accessKeySecret, configuration);
    ++state.clientsCreated;
}

void shutDownStorage()
{
    calorix::objectstorage::shutDown();
}

// "a/b/c.txt" gives "c.txt", and a key without a slash is returned whole. "a/b/" gives an empty
// name, which isAcceptableFileName refuses.
std::string fileNameOfKey(const std::string& key)
{
    const size_t slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

bool isAcceptableFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (size_t index = 0; index < name.size(); ++index) {
        const auto byte = static_cast<unsigned char>(name[index]);
        // Bytes from 0x80 up pass this test, so names in UTF-8 are accepted apart from the control
        // codes checked next.
        if (byte < 0x20 || byte == 0x7F || byte == '/' || byte == '\\' || byte == ':')
            return false;
        // U+0080 to U+009F, the C1 control codes, in UTF-8.
        if (byte == 0xC2 && index + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[index + 1]);
            if (next >= 0x80 && next <= 0x9F)
                return false;
        }
    }
    return true;
}

int downloadFile(const std::string& bucket, const std::string& key, const std::string& folder,
                 const std::atomic<bool>* cancel)
{
    const std::string name = fileNameOfKey(key);
    // The name and the folder are checked before the storage state is looked at, so these refusals
    // are not reported on the debug output.
    if (!isAcceptableFileName(name) || !isDirectory(folder))
        return -1;

    std::shared_ptr<const StorageClient> client;
    std::function<void(uint64_t)> chunkWritten;
    {
        StorageState& state = storageState();
        std::lock_guard<std::mutex> lock(state.mutex);
        // The client and the hook are copied so that the lock is released before the transfer.
        // Otherwise one long download would block every other one, as well as initStorage.
        client = state.client;
        chunkWritten = state.chunkWrittenHook;
    }
    if (!client || !calorix::objectstorage::isInitialised()) {
        reportFailure("NotInitialised", "the storage is not initialised");
        return -1;
    }

    // Declared before the sink, so the sink that borrows its descriptor is destroyed first.
    TemporaryFile temporary(folder);
    if (!temporary.isOpen()) {
        reportFailure("WriteFailed", std::strerror(temporary.error()));
        return -1;
    }
    FileSink sink(temporary.descriptor(), cancel, std::move(chunkWritten));
    const GetObjectOutcome outcome = client->getObject(bucket, key, sink);
    if (!outcome.isSuccess) {
        // A local write error takes precedence, since it names the cause more precisely than the
        // transfer failure that comes with it.
        if (sink.writeError() != 0)
            reportFailure("WriteFailed", std::strerror(sink.writeError()));
        else
            reportFailure(outcome.errorCode, outcome.errorMessage);
        return -1;
    }
    // Compares the bytes that reached the file with the announced length, so a body that was cut
    // short cannot replace the target.
    if (sink.written() != outcome.metadata.contentLength) {
        reportFailure("IncompleteBody", "the file does not hold the announced length");
        return -1;
    }
    if (!temporary.commitTo(folder + "/" + name)) {
        reportFailure("WriteFailed", std::strerror(temporary.error()));
        return -1;
    }
    return 0;
}

namespace testhooks {

void setChunkWrittenHook(std::function<void(uint64_t bytesWritten)> hook)
{
    StorageState& state = storageState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Downloads copy the hook when they start, so a new one affects only later downloads. An empty
    // function turns it off.
    state.chunkWrittenHook = std::move(hook);
}

void resetStorage()
{
    calorix::objectstorage::shutDown();
    StorageState& state = storageState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Drops only this reference. The endpoint, the keys and the hook keep their values, so the
    // next initStorage builds a new client from the current settings.
    state.client.reset();
    state.clientsCreated = 0;
}

int storageClientsCreated()
{
    StorageState& state = storageState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.clientsCreated;
}

} // namespace testhooks

} // namespace orveloss
