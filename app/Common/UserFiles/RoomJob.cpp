/*
 * Runs a piece of disk work on a room thread and lets its waiter stop waiting without stopping the
 * thread. Both sides share one state, so a job left behind still has it after the waiter has gone.
 * The waiter's looks apply the stall limit and record a verdict; the job learns of it when it next
 * asks givesUp. The mutex guards the phase, the verdict and the commit flags, while the give-up
 * flag and the time of the last answer are also read without it.
 */
#include "Common/UserFiles/RoomJob.h"

#include "Common/UserFiles/ReadThrough.h"
#include "Common/UserFiles/RoomJobState.h"
#include "Common/UserFiles/UserFileRoom.h"

#include "calorix/common/SteadyClock.h"

#include <chrono>

namespace {

// How often a waiting worker looks at its givesUp and the stall limit.
constexpr std::chrono::milliseconds kLookEvery{20};

thread_local RoomCall::State* t_runningJob = nullptr;

} // namespace

// The stall limit counts from here, before the work is handed to the room, so any delay in
// starting it counts too. lastAnswer reads clock, so clock must be declared before it in State.
RoomCall::State::State(RoomJobKind jobKind, QString jobWhat)
    : kind(jobKind), what(std::move(jobWhat)), clock(fileStallClock()), lastAnswer(clock->now().count())
{
}

void RoomCall::State::noteAnswer()
{
    lastAnswer = clock->now().count();
}

bool RoomCall::State::isStalled() const
{
    // With the last answer at 1000 ms, 4999 ms is still in time and 5000 ms is stalled.
    return clock->now() - calorix::SteadyClock::Duration(lastAnswer.load()) >= kFileStallLimit;
}

bool RoomCall::State::giveUpUnlessDone(RoomOutcome why)
{
    const std::lock_guard<std::mutex> lock(mutex);
    // A job whose rename stalled is told by its return: nothing gives it up any more.
    if (phase == Phase::Returned || verdict || isCommitStalled)
        return false;
    // A write's rename is waited for: the Cancel counts once it returned.
    if (phase == Phase::Committing && why == RoomOutcome::GivenUp) {
        isCancelPending = true;
        return false;
    }
    // The first verdict stands: a later call finds it set and returns false.
    verdict = why;
    isGivenUp = true;
    changed.notify_all();
    return true;
}

std::optional<RoomOutcome> RoomCall::State::outcome()
{
    const std::lock_guard<std::mutex> lock(mutex);
    // The verdict goes first, so a job given up keeps that outcome when it returns later. Returned
    // goes before the stalled commit, which turns CommitStalled into Done.
    if (verdict)
        return verdict;
    if (phase == Phase::Returned)
        return RoomOutcome::Done;
    if (isCommitStalled)
        return RoomOutcome::CommitStalled;
    return std::nullopt;
}

std::optional<RoomOutcome> RoomCall::State::look()
{
    if (const std::optional<RoomOutcome> known = outcome())
        return known;
    if (kind == RoomJobKind::Read && userfileroom::isProgramEnding()) {
        giveUpUnlessDone(RoomOutcome::Ended);
    } else if (isStalled()) {
        // A rename that stalled may still land: the waiter is told so, and the job goes on.
        std::unique_lock<std::mutex> lock(mutex);
        if (phase == Phase::Committing) {
            isCommitStalled = true;
            changed.notify_all();
        } else {
            // giveUpUnlessDone takes the same mutex, which must be free by then. It checks the
            // phase again, so a job that returned in between stays Done.
            lock.unlock();
            giveUpUnlessDone(RoomOutcome::Stalled);
        }
    }
    return outcome();
}

RoomCall::RoomCall(std::shared_ptr<State> state) : m_state(std::move(state))
{
    State* const raw = m_state.get();
    m_givesUp = [raw] { return raw->givesUp(); };
}

bool RoomCall::State::givesUp() const
{
    return isGivenUp.load() || (kind == RoomJobKind::Read && userfileroom::isProgramEnding());
}

bool RoomCall::givesUp() const
{
    return m_state->givesUp();
}

void RoomCall::answered()
{
    m_state->noteAnswer();
}

bool RoomCall::beginCommit()
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    // A job can be given up without a verdict: endCommit sets only the flag, and a second commit
    // must be refused then too.
    if (m_state->verdict || m_state->isGivenUp.load())
        return false;
    m_state->phase = State::Phase::Committing;
    return true;
}

void RoomCall::endCommit()
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    if (m_state->phase != State::Phase::Committing)
        return;
    m_state->phase = State::Phase::Running;
    // Nobody waits for the steps after it any more, or the user asked them away.
    if (m_state->isCommitStalled || m_state->isCancelPending)
        m_state->isGivenUp = true;
}

RoomJob::RoomJob(std::shared_ptr<RoomCall::State> state) : m_state(std::move(state)) {}

RoomJob RoomJob::start(std::function<void(RoomCall&)> work, RoomJobKind kind, QString what)
{
    auto state = std::make_shared<RoomCall::State>(kind, std::move(what));
    // Added before the work can run, so that its removal on the room thread cannot come first.
    roomjobs::add(state);
    userfileroom::run([state, work = std::move(work)]() mutable {
        {
            RoomCall call(state);
            t_runningJob = state.get();
            work(call);
            t_runningJob = nullptr;
            work = nullptr; // what it captured goes before it counts as returned
        }
        roomjobs::remove(state);
        userfileroom::jobReturning();
        const std::lock_guard<std::mutex> lock(state->mutex);
        // Set last, so whoever sees Done knows the work's captures are gone and the job is off the
        // list.
        state->phase = RoomCall::State::Phase::Returned;
        state->changed.notify_all();
    });
    return RoomJob(std::move(state));
}

std::optional<RoomOutcome> RoomJob::poll()
{
    if (!m_state)
        return RoomOutcome::GivenUp;
    return m_state->look();
}

std::optional<RoomOutcome> RoomJob::pollWithin(std::chrono::milliseconds limit)
{
    if (m_state) {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        // The stall limit is looked at only after this wait, so a long limit delays noticing it.
        m_state->changed.wait_for(lock, limit, [this] {
            return m_state->phase == RoomCall::State::Phase::Returned || m_state->verdict.has_value();
        });
    }
    return poll();
}

RoomOutcome RoomJob::wait(const std::function<bool()>& givesUp)
{
    if (!m_state)
        return RoomOutcome::GivenUp;
    for (;;) {
        if (const std::optional<RoomOutcome> outcome = poll())
            return *outcome;
        // Giving up does not end the loop by itself: the next poll returns the verdict, or nothing
        // while a commit holds the Cancel back.
        if (givesUp && givesUp())
            giveUp();
        std::unique_lock<std::mutex> lock(m_state->mutex);
        m_state->changed.wait_for(lock, kLookEvery, [this] {
            return m_state->phase == RoomCall::State::Phase::Returned || m_state->verdict.has_value();
        });
    }
}

void RoomJob::giveUp()
{
    if (m_state)
        m_state->giveUpUnlessDone(RoomOutcome::GivenUp);
}

RoomOutcome runInRoom(std::function<void(RoomCall&)> work, const std::function<bool()>& givesUp, RoomJobKind kind,
                      const QString& what)
{
    return RoomJob::start(std::move(work), kind, what).wait(givesUp);
}

namespace userfileroom {

void answered()
{
    if (t_runningJob)
        t_runningJob->noteAnswer();
}

} // namespace userfileroom
