/*
 * Supplies the bytes of a record from a plain file, from a file whose reads can be ended early, or
 * from memory, all behind one interface. A readAt succeeds only when every requested byte was
 * delivered; the file sources loop over partial reads to get there. The watched source also
 * remembers whether a read stalled or the caller gave up, so that its user can tell these from a
 * damaged file. The functions at the end open the path and hand the open file to the source. The
 * test read and clock are shared by the process and are picked up when a watched source is opened.
 */
#include "RecordSource.h"

#include "calorix/common/AbandonableReads.h"
#include "calorix/common/ByteReader.h"
#include "calorix/common/RegularFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace calorix::fileanalysis {

namespace record_source {

// Owns the descriptor and closes it on destruction, which is why copying is ruled out: two copies
// would close it twice. The size is the one given at construction and does not follow later
// changes of the file.
class FileSource final : public RecordSource {
public:
    FileSource(int descriptor, uint64_t size) : m_descriptor(descriptor), m_size(size) {}
    ~FileSource() override { ::close(m_descriptor); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    uint64_t size() const override { return m_size; }

    // pread may deliver less than asked, so the loop moves on by what it got: 10 bytes may arrive
    // as 6 and then 4. When it fails, the destination may already hold the first part.
    bool readAt(uint64_t offset, void* destination, uint64_t count) override
    {
        auto* bytes = static_cast<uint8_t*>(destination);
        while (count > 0) {
            const ssize_t got = ::pread(m_descriptor, bytes, static_cast<size_t>(count), static_cast<off_t>(offset));
            // A signal interrupted the call before any byte was read, so the same range is asked
            // for again.
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false; // an error, or the file became shorter
            bytes += got;
            offset += static_cast<uint64_t>(got);
            count -= static_cast<uint64_t>(got);
        }
        return true;
    }

private:
    int m_descriptor;
    uint64_t m_size;
};

// The mutex guards both values, as they may be set while another thread opens a source. The clock
// is not owned and must outlive the sources opened with it.
struct TestingSeams {
    std::mutex mutex;
    RecordPositionalRead read;
    const SteadyClock* clock = nullptr;
};

TestingSeams& testingSeams()
{
    static TestingSeams seams;
    return seams;
}

// Returns the bytes read, 0 at the end of the file, or the negated errno. Carrying the error in
// the result matters because errno belongs to the thread that made the call.
int64_t systemRead(int descriptor, uint8_t* buffer, size_t length, uint64_t offset)
{
    for (;;) {
        const ssize_t got = ::pread(descriptor, buffer, length, static_cast<off_t>(offset));
        if (got >= 0)
            return got;
        if (errno != EINTR)
            return -errno;
    }
}

// A file read where the wait can end (openWatchedRecordFile). What the reader thread reads from it
// shares, since a read given up may outlive the source.
class WatchedFileSource final : public RecordSource {
public:
    // Members are initialised in the order they are declared, so m_atHand tests `read` before the
    // capture for m_reads moves it away, and m_file is set before either uses it. The first
    // callback holds its own share of the file and no `this`, so it can outlive this object; the
    // second one uses members and must not.
    WatchedFileSource(RegularFile file, RecordPositionalRead read, const SteadyClock& clock,
                      std::function<bool()> givesUp)
        : m_file(std::make_shared<RegularFile>(std::move(file))), m_clock(clock), m_givesUp(std::move(givesUp)),
          // A test's read stands for the disk: nothing may come past it from memory.
          m_atHand(read ? nullptr : std::make_unique<FileBytesAtHand>(m_file->descriptor(), m_file->size())),
          m_reads(
              [file = m_file, read = std::move(read)](uint64_t offset, uint8_t* buffer, size_t length) -> int64_t {
                  // Without this test the subtraction below would wrap around. Reads stop at the
                  // size known to the file object: with 100 bytes, asking for 64 at offset 90 is
                  // cut to 10.
                  if (offset >= file->size())
                      return 0;
                  length = static_cast<size_t>(std::min<uint64_t>(length, file->size() - offset));
                  return read ? read(file->descriptor(), buffer, length, offset)
                              : systemRead(file->descriptor(), buffer, length, offset);
              },
              [this](uint64_t offset, uint8_t* buffer, size_t length) -> int64_t {
                  if (!m_atHand)
                      return -EOPNOTSUPP;
                  if (offset >= m_file->size())
                      return 0;
                  return m_atHand->read(offset, buffer,
                                        static_cast<size_t>(std::min<uint64_t>(length, m_file->size() - offset)));
              })
    {
    }

    uint64_t size() const override { return m_file->size(); }

    bool readAt(uint64_t offset, void* destination, uint64_t count) override
    {
        // Both states are final: after a stall or a give-up each further read fails at once
        // instead of waiting on the disk again.
        if (m_hasStalled.load() || m_wasGivenUp.load())
            return false;
        auto* bytes = static_cast<uint8_t*>(destination);
        // Wraps the caller's question so that a yes is recorded before the wait ends; wasGivenUp
        // can then explain the failed read.
        const std::function<bool()> givesUp = [this] {
            if (m_givesUp && m_givesUp()) {
                m_wasGivenUp = true;
                return true;
            }
            return false;
        };
        while (count > 0) {
            const size_t length = static_cast<size_t>(std::min<uint64_t>(count, AbandonableReads::kLargestBlockBytes));
            // Bytes in memory are taken here, without the reader thread and its read-ahead: a
            // replay jumps from frame to frame and reads each one whole.
            int64_t got = m_hasRead && m_atHand ? m_atHand->read(offset, bytes, length) : -EAGAIN;
            // Whatever memory did not deliver, be it an error, nothing at all or the skipped first
            // attempt, goes through the reader thread, whose result decides.
            if (got <= 0)
                got = m_reads.readAtWithinStallLimit(offset, bytes, length, givesUp, m_clock);
            if (got == AbandonableReads::kStalled)
                m_hasStalled = true;
            // Given up (the reason is noted), an error, or the file became shorter.
            if (got <= 0)
                return false;
            // Set only after a successful read, so memory is not tried directly until one read has
            // come through m_reads.
            m_hasRead = true;
            bytes += got;
            offset += static_cast<uint64_t>(got);
            count -= static_cast<uint64_t>(got);
        }
        return true;
    }

    bool hasStalled() const override { return m_hasStalled.load(); }
    bool wasGivenUp() const override { return m_wasGivenUp.load(); }
    // Unlike wasGivenUp, this asks the caller, which lets a loop served from memory notice a
    // give-up. Once the answer was yes, the caller is not asked again.
    bool isGivenUpNow() override
    {
        if (!m_wasGivenUp.load() && m_givesUp && m_givesUp())
            m_wasGivenUp = true;
        return m_wasGivenUp.load();
    }

private:
    const std::shared_ptr<RegularFile> m_file;
    // Only a reference is kept, so the clock must live as long as this source.
    const SteadyClock& m_clock;
    const std::function<bool()> m_givesUp;
    const std::unique_ptr<FileBytesAtHand> m_atHand;
    std::atomic<bool> m_hasStalled{false};
    std::atomic<bool> m_wasGivenUp{false};
    // The first read goes to the reader thread: it may stamp the file's access time, a write that a
    // failing disk holds.
    bool m_hasRead = false;
    // Last: destroyed first, while what its caller-side reads use still exists.
    AbandonableReads m_reads;
};

class MemorySource final : public RecordSource {
public:
    explicit MemorySource(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    uint64_t size() const override { return m_bytes.size(); }

    bool readAt(uint64_t offset, void* destination, uint64_t count) override
    {
        // The range is checked as a whole before copying, so a refused read leaves the destination
        // untouched.
        if (!rangeFits(offset, count, m_bytes.size()))
            return false;
        // An empty vector may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (count > 0)
            std::memcpy(destination, m_bytes.data() + offset, static_cast<size_t>(count));
        return true;
    }

private:
    std::vector<uint8_t> m_bytes;
};

} // namespace record_source

std::unique_ptr<RecordSource> openRecordFile(const std::string& path)
{
    RegularFile file;
    if (file.open(path) != RegularFileResult::Opened)
        return nullptr;
    const uint64_t size = file.size();
    // From here on the descriptor no longer belongs to `file`. If creating the source throws,
    // nothing else would close it, hence the catch below.
    const int descriptor = file.release();
    try {
        return std::make_unique<record_source::FileSource>(descriptor, size);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
}

// Returns null when the path cannot be opened. An empty `givesUp` is allowed and means that the
// caller never gives up.
std::unique_ptr<RecordSource> openWatchedRecordFile(const std::string& path, std::function<bool()> givesUp)
{
    RegularFile file;
    if (file.open(path) != RegularFileResult::Opened)
        return nullptr;
    RecordPositionalRead read;
    const SteadyClock* clock = nullptr;
    {
        // The lock covers only the copying of the two values, not the creation of the source. An
        // empty read later selects systemRead, and a null clock selects the system clock.
        record_source::TestingSeams& seams = record_source::testingSeams();
        const std::lock_guard<std::mutex> lock(seams.mutex);
        read = seams.read;
        clock = seams.clock;
    }
    return std::make_unique<record_source::WatchedFileSource>(
        std::move(file), std::move(read), clock ? *clock : SteadyClock::system(), std::move(givesUp));
}

// Affects watched sources opened afterwards; those already open keep the read they copied. An
// empty function brings back the system's read.
void setRecordReadForTesting(RecordPositionalRead read)
{
    record_source::TestingSeams& seams = record_source::testingSeams();
    const std::lock_guard<std::mutex> lock(seams.mutex);
    seams.read = std::move(read);
}

// Null brings back the system clock for sources opened later.
void setRecordClockForTesting(const SteadyClock* clock)
{
    record_source::TestingSeams& seams = record_source::testingSeams();
    const std::lock_guard<std::mutex> lock(seams.mutex);
    seams.clock = clock;
}

std::unique_ptr<RecordSource> recordInMemory(std::vector<uint8_t> bytes)
{
    return std::make_unique<record_source::MemorySource>(std::move(bytes));
}

} // namespace calorix::fileanalysis
