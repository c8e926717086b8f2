#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace calorix {

class SteadyClock;

// Blocking reads that the caller can stop waiting for. A read of a local file returns in
// microseconds, but on a failing disk, a dead network share or a stick pulled out it can block in
// the kernel for a minute, where no flag of ours reaches it, and so hold an open that is meant to
// end at its stall limit or when the user gives up. Here each read runs on a reader thread of this
// object, into a buffer of its own; the caller waits for it and asks `givesUp` between short slices
// of the wait. A read given up runs on until the kernel returns it and touches nothing of the
// caller's meanwhile; a later read waits for it first (asking givesUp the same way).
//
// Reads of one source by offset (readAt) are read ahead: the caller copies from blocks the reader
// thread read, and a caller reading on gets the next block read while it works through this one,
// so it waits for the reader (and pays the hand-over) once a block, not once a read. Where the
// source also tells what is at hand (a file's bytes already in memory, FileBytesAtHand), readAt takes
// those on the caller's thread straight into its buffer: no hand-over and no second copy, and no
// wait for a device either. Only bytes not at hand are handed to the reader thread.
//
// One caller thread at a time. Destroying the object while a read given up is still blocked does
// not wait for it: the reader thread is handed to a process-wide keeper, which joins it at the next
// hand-over after its read has returned, or at exit (and lets it go at exit if it never returns).
class AbandonableReads {
public:
    // What a read answers when givesUp said yes before the read returned.
    static constexpr int64_t kGivenUp = std::numeric_limits<int64_t>::min();
    // What readAtWithinStallLimit answers when the device delivered nothing for kStallLimit.
    static constexpr int64_t kStalled = kGivenUp + 1;
    // A read that has waited this long without a byte is taken for one whose device stopped
    // answering (a failing disk, a dead share): a slow medium delivers something long before, and
    // a sleeping disk spinning up answers within seconds.
    static constexpr std::chrono::milliseconds kStallLimit{4000};
    // How long the caller waits between two questions to givesUp.
    static constexpr int kSliceMs = 20;

    // A read as the reader thread runs it: up to length bytes into buffer; the count read, 0 at the
    // end, or a negative error code. It owns (or shares) everything it reads from, since it may
    // outlive the call that started it.
    using Read = std::function<int64_t(uint8_t* buffer, size_t length)>;
    // The source of reads by offset, as the reader thread runs it: up to length bytes at offset into
    // buffer, answering as Read does (0 at or past the end). It owns (or shares) what it reads from.
    using ReadAt = std::function<int64_t(uint64_t offset, uint8_t* buffer, size_t length)>;
    // The largest block readAt reads at once.
    static constexpr size_t kLargestBlockBytes = size_t(1) << 20;

    AbandonableReads();
    // Reads from source by offset (readAt).
    explicit AbandonableReads(ReadAt source);
    // Reads from source by offset, taking first what atHand gives on the caller's thread (after the
    // first read, which the reader thread reads). atHand answers as ReadAt does where the bytes are
    // at hand and never waits for a device; -EAGAIN (or another negative errno) where they are not,
    // and the reader thread reads them; -EOPNOTSUPP where it can never tell, and it is asked no more.
    AbandonableReads(ReadAt source, ReadAt atHand);
    ~AbandonableReads();
    AbandonableReads(const AbandonableReads&) = delete;
    AbandonableReads& operator=(const AbandonableReads&) = delete;

    // Runs read on the reader thread and copies what it read into buffer. Its answer, or kGivenUp
    // when givesUp (asked at once and then every kSliceMs while the read runs) answered true first.
    int64_t run(Read read, uint8_t* buffer, size_t length, const std::function<bool()>& givesUp);

    // Up to length bytes of the source at offset into buffer, answering as run() does; fewer than
    // asked where a block ends. A read that goes on where the last one ended is read in blocks that
    // grow to kLargestBlockBytes, the next one read ahead while the caller copies from this one; a
    // read elsewhere reads what it asks for and no more. givesUp is asked only when the caller waits
    // for the reader. For an object made with a source, which then reads with readAt only.
    int64_t readAt(uint64_t offset, uint8_t* buffer, size_t length, const std::function<bool()>& givesUp);
    // readAt that also stops waiting, answering kStalled, once it has waited kStallLimit on clock
    // (from the call on) without the reader delivering. The one stall limit of every reader of a
    // file that plays or opens while the user waits; givesUp is asked first.
    int64_t readAtWithinStallLimit(uint64_t offset, uint8_t* buffer, size_t length,
                                   const std::function<bool()>& givesUp, const SteadyClock& clock);

    // The reads of all objects given up and still blocked in the kernel (for tests and the log).
    static int blockedReadsGivenUp();

    // What the caller and the reader thread share (the source file's own).
    struct State;

private:
    std::shared_ptr<State> m_state;
};

// The bytes of a regular file that the system's page cache holds, read without touching the
// device. Which pages are in memory is asked first (mincore on a mapping that is never read through):
// a read that missed the cache could start the device's read-ahead on the caller's thread, and with
// it the file system's own reads of where the bytes lie, which a failing disk holds.
class FileBytesAtHand {
public:
    // For the open descriptor of a file of size bytes; the caller keeps it open while this lives.
    FileBytesAtHand(int descriptor, uint64_t size);
    ~FileBytesAtHand();
    FileBytesAtHand(const FileBytesAtHand&) = delete;
    FileBytesAtHand& operator=(const FileBytesAtHand&) = delete;

    // Up to length bytes at offset, as far as the pages from offset on are in memory and within the
    // size given: the count, -EAGAIN where the first page is not in memory or lies past that size,
    // -EOPNOTSUPP where the file cannot be asked (not mappable, or a file system that cannot read
    // this way).
    int64_t read(uint64_t offset, uint8_t* buffer, size_t length) const;

private:
    const int m_descriptor;
    const uint64_t m_size;
    void* m_mapping = nullptr;
};

} // namespace calorix
