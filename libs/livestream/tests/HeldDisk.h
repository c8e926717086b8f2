#pragma once

// A disk for the recording files' write check (QueuedFile::WriteCheck) whose writes wait until the
// test lets them go: all at once (answer) or one at a time (letOneThrough).

#include "QueuedFile.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace calorix::livestream::test {

class HeldDisk {
public:
    // Writes at fromOffset or later wait; the ones before pass (a record's start, written at its open).
    QueuedFile::WriteCheck check(uint64_t fromOffset = 0)
    {
        return [state = m_state, fromOffset](uint64_t offset, size_t) {
            if (offset < fromOffset)
                return true;
            std::unique_lock<std::mutex> lock(state->mutex);
            ++state->waiting;
            state->changed.notify_all();
            state->changed.wait(lock, [&] { return state->answers || state->letThrough > 0; });
            if (!state->answers)
                --state->letThrough;
            --state->waiting;
            ++state->passed;
            state->changed.notify_all();
            return true;
        };
    }
    void answer()
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->answers = true;
        m_state->changed.notify_all();
    }
    void letOneThrough()
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        ++m_state->letThrough;
        m_state->changed.notify_all();
    }
    // Waits until a write waits on the disk and passed writes have passed.
    bool waitForHeld(int passed)
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        return m_state->changed.wait_for(lock, kWait,
                                         [&] { return m_state->waiting > 0 && m_state->passed >= passed; });
    }
    // Waits until passed writes have passed.
    bool waitForPassed(int passed)
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        return m_state->changed.wait_for(lock, kWait, [&] { return m_state->passed >= passed; });
    }
    // The writes that waited and passed.
    int passed() const
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->passed;
    }

private:
    static constexpr std::chrono::seconds kWait{30};
    // Shared with the checks, which a writer left behind may still hold.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool answers = false;
        int letThrough = 0;
        int waiting = 0;
        int passed = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace calorix::livestream::test
