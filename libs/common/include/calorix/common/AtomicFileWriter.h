#pragma once

#include "calorix/common/SteadyClock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace calorix {

enum class AtomicWriteResult {
    Written,
    CannotCreate, // no temporary file could be made beside the target (after every attempt)
    CannotWrite,  // the data, the flush or the final rename failed
    GivenUp,      // the watch gave up before the rename: the temporary file is removed, the target as it was
};

// What a watched write tells and asks between its steps (all optional): answered after every step
// that came back (the temporary file made, each block written, the flush), givesUp before each
// step, beginCommit just before the rename (false: given up, nothing renamed).
struct AtomicWriteWatch {
    std::function<void()> answered;
    std::function<bool()> givesUp;
    std::function<bool()> beginCommit;
};

// Replaces a file as a whole or not at all: the bytes go to a new temporary file in the target's
// folder, which is flushed to disk and renamed onto the target. Readers see the old file or the
// new one, never a mixture, and a failure leaves the old file as it was and no temporary file
// behind. An existing target keeps its permission bits; a new one gets 0666 less the umask. A
// symbolic link is followed, so the file it points at is replaced and the link stays.
//
// Making the temporary file is tried kCreateAttempts times, kRetryDelay apart on the clock (a
// file briefly held by another program, a folder being made). Tests replace the clock and the
// creation step through the setters.
//
// One writer may be used by one thread at a time; write() itself keeps no state between calls.
class AtomicFileWriter {
public:
    static constexpr int kCreateAttempts = 4;
    static constexpr std::chrono::milliseconds kRetryDelay{100};

    // Makes a new file at exactly this path (it must not exist) and returns a descriptor open for
    // writing, or -1 with errno set.
    using TemporaryCreator = std::function<int(const std::string& temporaryPath)>;

    AtomicFileWriter();

    // The clock that paces the attempts; it must outlive the writer.
    void setClock(SteadyClock& clock) { m_clock = &clock; }
    // An empty function restores the default (open with O_CREAT | O_EXCL).
    void setTemporaryCreator(TemporaryCreator creator) { m_createTemporary = std::move(creator); }

    AtomicWriteResult write(const std::string& path, const void* data, uint64_t size) const;
    // The same in blocks of kWatchedBlockBytes, told to watch between the steps: a caller on another
    // thread can bound each step and give the write up, and a write given up leaves no temporary
    // file once its step returns.
    AtomicWriteResult write(const std::string& path, const void* data, uint64_t size,
                            const AtomicWriteWatch& watch) const;
    static constexpr uint64_t kWatchedBlockBytes = uint64_t(1) << 20;

private:
    SteadyClock* m_clock;
    TemporaryCreator m_createTemporary;
};

} // namespace calorix
