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
    // user's: the Cancel is then kept for the commit's end). True when it did.
    bool giveUpUnlessDone(RoomOutcome why);
    // The outcome known without asking the clock: the verdict, Done once returned, CommitStalled
    // while a rename the waiter stopped waiting for is still under way.
    std::optional<RoomOutcome> outcome();
    // poll's look: the outcome, after ending the wait at the stall limit or the program's end.
    std::optional<RoomOutcome> look();

    const RoomJobKind kind;
    const QString what;
    const std::shared_ptr<const calorix::SteadyClock> clock;
    std::atomic<int64_t> lastAnswer;
    std::atomic<bool> isGivenUp{false};

    std::mutex mutex;
    std::condition_variable changed;
    Phase phase = Phase::Running;
    std::optional<RoomOutcome> verdict;
    // The stall limit passed while committing: the waiter was told CommitStalled, and the job is
    // left to finish its rename. For good.
    bool isCommitStalled = false;
    // The user's Cancel came while committing: the job's steps after the commit are given up.
    bool isCancelPending = false;
};

// RoomJob's own handle on a job the room knows (the program's end waits through it).
struct RoomJobAccess {
    static RoomJob jobOf(std::shared_ptr<RoomCall::State> state) { return RoomJob(std::move(state)); }
};

namespace roomjobs {
void add(const std::shared_ptr<RoomCall::State>& job);
void remove(const std::shared_ptr<RoomCall::State>& job);
// The jobs running now.
std::vector<std::shared_ptr<RoomCall::State>> running();
} // namespace roomjobs
