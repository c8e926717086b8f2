#pragma once

#include "calorix/common/SteadyClock.h"

#include <functional>
#include <mutex>
#include <utility>

namespace calorix::testsupport {

// The clock of a stall limit over a medium the test holds: it stands still while isHeld() answers
// false, so a healthy read the scheduler holds back never counts, and moves on by step each time it
// is read while isHeld() answers true, so a held read passes a limit of one step.
class ClockWhileHeld final : public SteadyClock {
public:
    ClockWhileHeld(std::function<bool()> isHeld, Duration step) : m_isHeld(std::move(isHeld)), m_step(step) {}

    Duration now() const override
    {
        const bool isHeld = m_isHeld();
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (isHeld)
            m_now += m_step;
        return m_now;
    }
    void sleepUntil(Duration) override {}

private:
    const std::function<bool()> m_isHeld;
    const Duration m_step;
    mutable std::mutex m_mutex;
    mutable Duration m_now{0};
};

} // namespace calorix::testsupport
