/*
 * Reads a file from start to end in pieces and stops early when the caller gives up or no piece
 * arrives within the stall limit. Each piece goes through AbandonableReads, so a read blocked in
 * the kernel can be left behind, after which FileReadThrough continues with a new Reader. The
 * process-wide settings, guarded by their mutex, can replace the read function and the limit; a
 * read copies them once at its start, so changes reach only later reads.
 */
#include "Common/ReadThrough.h"

#include "calorix/common/AbandonableReads.h"
#include "calorix/common/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>

#include <unistd.h>

namespace {

constexpr size_t kReadBytes = size_t(1) << 20;

struct ReadThroughSettings {
    std::mutex mutex;
    std::shared_ptr<const FileRead> read;
    std::chrono::milliseconds stallLimit{0};
};

ReadThroughSettings& settings()
{
    // Never deleted, so a thread still reading while the process ends finds the settings intact.
    static ReadThroughSettings* const shared = new ReadThroughSettings;
    return *shared;
}

} // namespace

// Kept from file to file so that the buffer is reused, and replaced as a whole when a read is
// abandoned.
struct FileReadThrough::Reader {
    calorix::AbandonableReads reads;
    calorix::FileBytes buffer;
};

FileReadThrough::FileReadThrough() : m_reader(std::make_unique<Reader>()) {}

FileReadThrough::~FileReadThrough() = default;

ReadThroughResult FileReadThrough::read(const QString& path, const std::function<bool()>& givesUp, QByteArray* bytes)
{
    // The shared pointer keeps the function alive for this read even if setFileReadForTesting
    // replaces it meanwhile.
    std::shared_ptr<const FileRead> testRead;
    std::chrono::milliseconds stallLimit = kFileStallLimit;
    {
        ReadThroughSettings& shared = settings();
        const std::lock_guard<std::mutex> lock(shared.mutex);
        testRead = shared.read;
        if (shared.stallLimit.count() > 0)
            stallLimit = shared.stallLimit;
    }
    // Shared with the read below, so the descriptor stays open for a read that outlasts this call.
    auto file = std::make_shared<calorix::RegularFile>();
    if (file->open(QFile::encodeName(path).toStdString()) != calorix::RegularFileResult::Opened)
        return ReadThroughResult::CannotOpen;
    const uint64_t size = file->size();
    if (bytes) {
        bytes->clear();
        // A file above the limit is still read to its end and answers Read, but leaves the
        // caller's array empty.
        if (size > calorix::kLargestStillBytes)
            bytes = nullptr; // read through, but not kept
        else
            bytes->reserve(int(size));
    }
    calorix::FileBytes& buffer = m_reader->buffer;
    // No larger than the file: a picture of a few hundred kilobytes costs no megabyte.
    if (buffer.size() < std::min<uint64_t>(size, kReadBytes))
        buffer.resize(size_t(std::min<uint64_t>(size, kReadBytes)));
    uint64_t offset = 0;
    auto lastProgress = std::chrono::steady_clock::now();
    bool isStalled = false;
    // The caller's wish is asked first, so it is reported as GivenUp even when the stall limit has
    // passed as well.
    const auto stops = [&] {
        if (givesUp && givesUp())
            return true;
        isStalled = std::chrono::steady_clock::now() - lastProgress >= stallLimit;
        return isStalled;
    };
    // A 2.5 MB file takes pieces of 1, 1 and 0.5 MB when each read is filled; a shorter read just
    // moves the offset less. An empty file skips the loop and answers Read.
    while (offset < size) {
        // Captures by value only: an abandoned read may still run after this function has returned
        // and its locals are gone.
        const int64_t got = m_reader->reads.run(
            [file, testRead, offset](uint8_t* target, size_t length) -> int64_t {
                if (testRead)
                    return (*testRead)(file->descriptor(), target, length, int64_t(offset));
                for (;;) {
                    // pread takes the offset explicitly and moves no file position. A read
                    // interrupted by a signal is repeated; other errors come back as negative
                    // errno, which the loop tells from a byte count by the sign.
                    const ssize_t count = ::pread(file->descriptor(), target, length, off_t(offset));
                    if (count >= 0 || errno != EINTR)
                        return count >= 0 ? int64_t(count) : int64_t(-errno);
                }
            },
            buffer.data(), size_t(std::min<uint64_t>(buffer.size(), size - offset)), stops);
        if (got == calorix::AbandonableReads::kGivenUp) {
            // The next file must not wait behind the read left blocked in the kernel.
            m_reader = std::make_unique<Reader>();
            return isStalled ? ReadThroughResult::Stalled : ReadThroughResult::GivenUp;
        }
        if (got < 0)
            return ReadThroughResult::Failed;
        if (got == 0)
            break; // shorter than it was: the parsers say what they make of it
        if (bytes)
            bytes->append(reinterpret_cast<const char*>(buffer.data()), int(got));
        offset += uint64_t(got);
        // The stall limit counts from the last piece that arrived, not from the start, so a slow
        // but steady file is read to its end.
        lastProgress = std::chrono::steady_clock::now();
    }
    return ReadThroughResult::Read;
}

ReadThroughResult readThroughFile(const QString& path, const std::function<bool()>& givesUp)
{
    FileReadThrough reader;
    return reader.read(path, givesUp);
}

void setFileReadForTesting(FileRead read)
{
    ReadThroughSettings& shared = settings();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    // An empty function is stored as null, which brings pread back.
    shared.read = read ? std::make_shared<const FileRead>(std::move(read)) : nullptr;
}

void setFileStallLimitForTesting(std::chrono::milliseconds limit)
{
    ReadThroughSettings& shared = settings();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    // Zero brings back kFileStallLimit.
    shared.stallLimit = limit;
}
