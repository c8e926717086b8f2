#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace calorix {

// Blocking reads that the caller can stop waiting for. A read of a local file returns in
// microseconds, but on a failing disk, a dead network share or a stick pulled out it can block in
// the kernel for a minute, where no flag of ours reaches it, and so hold an open that is meant to
// end at its stall limit or when the user gives up. Here each read runs on a reader thread of this
// object, into a buffer of its own; the caller waits for it and asks `givesUp` between short slices
// of the wait. A read given up runs on until the kernel returns it and touches nothing of the
// caller's meanwhile; a later read waits for it first (asking givesUp the same way).
//
// One caller thread at a time. Destroying the object while a read given up is still blocked does
// not wait for it: the reader thread is handed to a process-wide keeper, which joins it once its
// read has returned (and lets it go at exit if it never does).
class AbandonableReads {
public:
    // What a read answers when givesUp said yes before the read returned.
    static constexpr int64_t kGivenUp = std::numeric_limits<int64_t>::min();
    // How long the caller waits between two questions to givesUp.
    static constexpr int kSliceMs = 20;

    // A read as the reader thread runs it: up to length bytes into buffer; the count read, 0 at the
    // end, or a negative error code. It owns (or shares) everything it reads from, since it may
    // outlive the call that started it.
    using Read = std::function<int64_t(uint8_t* buffer, size_t length)>;

    AbandonableReads();
    ~AbandonableReads();
    AbandonableReads(const AbandonableReads&) = delete;
    AbandonableReads& operator=(const AbandonableReads&) = delete;

    // Runs read on the reader thread and copies what it read into buffer. Its answer, or kGivenUp
    // when givesUp (asked at once and then every kSliceMs while the read runs) answered true first.
    int64_t run(Read read, uint8_t* buffer, size_t length, const std::function<bool()>& givesUp);

    // The reads of all objects given up and still blocked in the kernel (for tests and the log).
    static int blockedReadsGivenUp();

    // What the caller and the reader thread share (the source file's own).
    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace calorix
