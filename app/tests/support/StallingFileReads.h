#pragma once

// A disk that stops answering, for the reads of ReadThrough.h: see below.

#include "Common/UserFiles/ReadThrough.h"

#include "calorix/common/SteadyClock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <unistd.h>

namespace calorix::apptest {

// A disk that stops answering at its third read (or after answeredReads): that read and every later
// one (or, with onlyTheThird, that read alone) block in the kernel until the disk is gone.
//
// While it lives, the stall limit runs on a clock of its own that stands still, so a healthy read
// the scheduler holds back is never taken for a stalled one. With PassesTheLimit, each read that
// blocks moves that clock on by the stall limit: the read-through waiting for it ends Stalled. With
// StandsStill only the caller's word (or advanceStallClock) ends the wait.
class StallingFileReads {
public:
    enum class StallClock { StandsStill, PassesTheLimit };

    explicit StallingFileReads(StallClock stallClock = StallClock::StandsStill, bool onlyTheThird = false,
                               int answeredReads = 2)
    {
        setFileStallClockForTesting(m_clock);
        setFileReadForTesting([state = m_state, clock = m_clock, stallClock, onlyTheThird, answeredReads](
                                  int descriptor, uint8_t* buffer, size_t length, int64_t offset) -> int64_t {
            std::unique_lock<std::mutex> lock(state->mutex);
            const int read = ++state->reads;
            if (read <= answeredReads || (onlyTheThird && read > answeredReads + 1)) {
                lock.unlock();
                const ssize_t count = ::pread(descriptor, buffer, std::min<size_t>(length, 4096), off_t(offset));
                return count >= 0 ? int64_t(count) : int64_t(-errno);
            }
            state->isBlocked = true;
            if (stallClock == StallClock::PassesTheLimit)
                clock->advance(kFileStallLimit);
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return state->isGone; });
            return -EIO;
        });
    }
    ~StallingFileReads()
    {
        setFileReadForTesting({});
        setFileStallClockForTesting(nullptr);
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->isGone = true;
        m_state->changed.notify_all();
    }
    StallingFileReads(const StallingFileReads&) = delete;
    StallingFileReads& operator=(const StallingFileReads&) = delete;

    // Waits (10 s at most) until a read blocks.
    bool waitUntilBlocked()
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        return m_state->changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_state->isBlocked; });
    }
    int reads() const
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->reads;
    }
    bool isBlocked() const
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->isBlocked;
    }
    // Moves the stall limit's clock on.
    void advanceStallClock(std::chrono::milliseconds step) { m_clock->advance(step); }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int reads = 0;
        bool isBlocked = false;
        bool isGone = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
};

} // namespace calorix::apptest
