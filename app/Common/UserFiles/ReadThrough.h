#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace calorix {
class SteadyClock;
}

// Reading a user's file through once, off the GUI thread, at a bound: an open or a read of a failing
// disk or a dead network share can block in the kernel for a minute. The open and each read run
// through calorix::AbandonableReads, so the caller stops waiting when the user gives up or when
// nothing has answered (the open, or a read with a byte) for the stall limit, the recordings' figure.
// In a room job (RoomJob.h) every delivery also counts as the job's answer; on a worker thread
// outside one (thumbnails on the pool) these bounds are all there is: the program's end neither
// finishes nor names such a read, it gives it up. A file read through once lies in the system's
// cache, so the readers that parse it next find its bytes there.

enum class ReadThroughResult {
    Read,
    CannotOpen, // missing, not permitted, or not a regular file
    Failed,     // a read failed
    GivenUp,    // the caller's givesUp said yes first
    Stalled,    // no read delivered a byte for the stall limit
    TooLarge,   // larger than the caller takes: refused from its size, nothing read
};

// An open of a user's file ends when no read has delivered a byte for this long.
constexpr std::chrono::milliseconds kFileStallLimit{4000};

// Reads users' files through, one after another (a folder's thumbnails): one reader thread and one
// buffer serve them all. One thread at a time.
class FileReadThrough {
public:
    FileReadThrough();
    ~FileReadThrough();
    FileReadThrough(const FileReadThrough&) = delete;
    FileReadThrough& operator=(const FileReadThrough&) = delete;

    // The regular file at path whole into bytes (when Read), refused (TooLarge) from its size before
    // a byte is read when it holds more than largestBytes. givesUp (may be empty) is asked before
    // each read and every few milliseconds while one waits, on the calling thread; from the
    // program's end on (userfileroom::beginProgramEnd) every read gives up as if it had said yes. A
    // file that reads shorter than its size ends where its reads end.
    ReadThroughResult readAtMost(const QString& path, uint64_t largestBytes, const std::function<bool()>& givesUp,
                                 QByteArray* bytes);

    // What readInto hands a file to, on the calling thread: first its size (false refuses the file:
    // Failed, nothing handed on and nothing read after the first block, which is read with the open),
    // then its bytes in order, a block at a time from the reader's own buffer (false: Failed, the rest
    // unread). The blocks are valid during the call only.
    struct ReadSink {
        std::function<bool(uint64_t size)> begin;
        std::function<bool(const uint8_t* bytes, size_t count)> take;
    };
    // The file whole, handed to sink as it is read (into a snapshot's memory file) with no buffer of
    // the file's size between, and read as readAtMost reads it: refused (TooLarge) from its size
    // before sink is asked when it holds more than largestBytes (and than an int's range).
    // *readBytes: how many bytes were read, fewer than the size for a file that reads shorter. A read
    // given up or stalled hands nothing to sink afterwards, even from a read still blocked in the
    // kernel.
    ReadThroughResult readInto(const QString& path, uint64_t largestBytes, const std::function<bool()>& givesUp,
                               const ReadSink& sink, uint64_t* readBytes);

    // Only what a decoder of a JPEG file's picture needs: its application segments from APP2 on
    // (where a radiometric picture keeps its frames and tables; Adobe's APP14 aside) are skipped
    // unread, and nothing after its end marker is read. bytes (when Read) then hold that picture as a
    // JPEG stream of its own. A file that is no JPEG is read whole; one larger than a still
    // (calorix::kLargestStillBytes) is refused (TooLarge) after its first bytes, as is a view that
    // would keep more. A file that reads shorter than its size ends where its reads end.
    ReadThroughResult readView(const QString& path, const std::function<bool()>& givesUp, QByteArray* bytes);

    // A picture's view and its partner's (see readView), both kept, at half the waits for the
    // reader thread.
    ReadThroughResult readViews(const QString& path, const QString& partnerPath, const std::function<bool()>& givesUp,
                                QByteArray* bytes, QByteArray* partnerBytes);

private:
    struct Reader;
    // Files larger than a still are read through, not kept. With sink, the bytes go there instead
    // of into bytes, and their count into sunkBytes.
    ReadThroughResult readWhole(const QString& path, const std::function<bool()>& givesUp, QByteArray* bytes,
                                uint64_t largestBytes, const ReadSink* sink = nullptr, uint64_t* sunkBytes = nullptr);
    // kept: one per path, the first also the buffer they are read into.
    ReadThroughResult readViewsOf(const QStringList& paths, const std::function<bool()>& givesUp,
                                  QByteArray* const* kept);
    // Leaves the reader thread to a read given up, and says why it was.
    ReadThroughResult leaveBlockedRead(bool isStalled);
    std::unique_ptr<Reader> m_reader;
};

// Tests: how the reads run (pread's arguments and answer: a count or -errno) and the clock the
// stall limit runs on; an empty read and a null clock restore the real ones. On a clock the test
// moves, a read the scheduler holds back is never taken for a stalled one.
using FileRead = std::function<int64_t(int descriptor, uint8_t* buffer, size_t length, int64_t offset)>;
void setFileReadForTesting(FileRead read);
void setFileStallClockForTesting(std::shared_ptr<const calorix::SteadyClock> clock);
// The clock the stall limits of the room run on: the tests' or the system's. Any thread.
std::shared_ptr<const calorix::SteadyClock> fileStallClock();
