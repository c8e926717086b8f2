#pragma once

// Inside the room only: what a job, its call and its waiters share, and the list of running jobs
// the program's end reads.

#include "Common/UserFiles/RoomJob.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace calorix {
class SteadyClock;
}

struct RoomCall::State {
    enum class Phase { Running, Committing, Returned };

    State(RoomJobKind jobKind, QString jobWhat);

    void noteAnswer();
    bool isStalled() const;
    bool givesUp() const;
    // Sets the verdict why, unless the job returned, already has one, or commits (and why is the
    // user's). True when it did.
    bool giveUpUnlessDone(RoomOutcome why);
    std::optional<RoomOutcome> outcome();

    const RoomJobKind kind;
    const QString what;
    const std::shared_ptr<const calorix::SteadyClock> clock;
    std::atomic<int64_t> lastAnswer;
    std::atomic<bool> isGivenUp{false};

    std::mutex mutex;
    std::condition_variable changed;
    Phase phase = Phase::Running;
    std::optional<RoomOutcome> verdict;
};

namespace roomjobs {
void add(const std::shared_ptr<RoomCall::State>& job);
void remove(const std::shared_ptr<RoomCall::State>& job);
// The jobs running now.
std::vector<std::shared_ptr<RoomCall::State>> running();
} // namespace roomjobs
