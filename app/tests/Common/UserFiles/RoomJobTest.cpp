// A job on a user's disk ends Done, GivenUp, Stalled or Ended, and its waiter never waits past the
// stall limit of a silent disk, counted from the request and again from each answer; a rename the
// disk holds past the limit is CommitStalled until it returns, never given up; the program's end
// finishes the user's saves while their disks answer and gives reads up.

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileRoom.h"

#include "calorix/common/SteadyClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace calorix::apptest {
namespace {

using namespace std::chrono_literals;

// The stall limit on a clock the test moves; a job that spins until released, as one blocked in the
// kernel does.
class RoomJobTest : public testing::Test {
protected:
    RoomJobTest() { setFileStallClockForTesting(m_clock); }
    ~RoomJobTest() override
    {
        *m_release = true;
        EXPECT_TRUE(userfileroom::waitForJobs(60s));
        setFileStallClockForTesting(nullptr);
        userfileroom::cancelProgramEndForTesting();
    }

    // Work that answers nothing until released and never asks whether it is given up.
    std::function<void(RoomCall&)> blocked()
    {
        return [release = m_release](RoomCall&) {
            while (!release->load())
                std::this_thread::sleep_for(1ms);
        };
    }

    std::shared_ptr<calorix::ManualClock> m_clock = std::make_shared<calorix::ManualClock>();
    std::shared_ptr<std::atomic<bool>> m_release = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(RoomJobTest, TheWaitEndsAtTheStallLimitCountedFromTheRequestAndFromEachAnswer)
{
    // Returned: Done.
    EXPECT_EQ(runInRoom([](RoomCall&) {}), RoomOutcome::Done);

    // Silent from the request on: ends when the limit has passed, not a millisecond before.
    RoomJob silent = RoomJob::start(blocked());
    m_clock->advance(kFileStallLimit - 1ms);
    EXPECT_FALSE(silent.pollWithin(20ms).has_value());
    m_clock->advance(1ms);
    EXPECT_EQ(silent.poll(), RoomOutcome::Stalled);

    // A disk that keeps answering is waited for however long it takes.
    auto ask = std::make_shared<std::atomic<bool>>(false);
    RoomJob answering = RoomJob::start([ask, release = m_release](RoomCall& call) {
        while (!release->load()) {
            if (ask->exchange(false))
                call.answered();
            std::this_thread::sleep_for(1ms);
        }
    });
    for (int i = 0; i < 20; ++i) {
        m_clock->advance(kFileStallLimit * 3 / 4);
        *ask = true;
        while (ask->load())
            std::this_thread::sleep_for(1ms);
        ASSERT_FALSE(answering.poll().has_value()) << "given up after " << i << " answers";
    }
    *m_release = true;
    EXPECT_EQ(answering.wait(), RoomOutcome::Done);
    // A verdict stays: the silent job returned since, and is still Stalled.
    EXPECT_EQ(silent.wait(), RoomOutcome::Stalled);
}

TEST_F(RoomJobTest, TheCallersWordGivesUpAtOnceButAWriteBeingCommittedIsWaitedFor)
{
    EXPECT_EQ(runInRoom(blocked(), [] { return true; }), RoomOutcome::GivenUp);

    // The job sees it was given up.
    auto sawGiveUp = std::make_shared<std::atomic<bool>>(false);
    RoomJob asking = RoomJob::start([sawGiveUp](RoomCall& call) {
        while (!call.givesUp())
            std::this_thread::sleep_for(1ms);
        *sawGiveUp = true;
    });
    asking.giveUp();
    EXPECT_EQ(asking.wait(), RoomOutcome::GivenUp);
    while (!sawGiveUp->load())
        std::this_thread::sleep_for(1ms);

    // Once the rename has begun, Cancel waits for it: the file was replaced, and the caller is told.
    auto renaming = std::make_shared<std::atomic<bool>>(false);
    RoomJob committing = RoomJob::start([renaming, release = m_release](RoomCall& call) {
        ASSERT_TRUE(call.beginCommit());
        *renaming = true;
        while (!release->load())
            std::this_thread::sleep_for(1ms);
    });
    while (!renaming->load())
        std::this_thread::sleep_for(1ms);
    committing.giveUp();
    EXPECT_FALSE(committing.pollWithin(20ms).has_value());
    *m_release = true;
    EXPECT_EQ(committing.wait(), RoomOutcome::Done);

    // A job given up before its rename is refused the rename.
    auto mayCommit = std::make_shared<std::atomic<int>>(-1);
    auto go = std::make_shared<std::atomic<bool>>(false);
    RoomJob late = RoomJob::start([mayCommit, go](RoomCall& call) {
        while (!go->load())
            std::this_thread::sleep_for(1ms);
        *mayCommit = call.beginCommit() ? 1 : 0;
    });
    late.giveUp();
    *go = true;
    EXPECT_EQ(late.wait(), RoomOutcome::GivenUp);
    while (mayCommit->load() < 0)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(mayCommit->load(), 0);
}

// A rename the disk holds is never given up: the waiter stops at the stall limit with CommitStalled
// (and a Cancel is kept for later), the rename goes on, and once it returns the job is Done, its
// result whole; its steps after the rename are given up, nobody waiting for them.
TEST_F(RoomJobTest, ARenameTheDiskHoldsIsUnsettledUntilItReturnsAndNeverGivenUp)
{
    struct Seen {
        std::atomic<bool> renaming{false};
        std::atomic<bool> release{false};
        std::atomic<bool> sawGiveUpWhileRenaming{false};
        std::atomic<bool> givesUpAfter{false};
        std::atomic<int> nextCommit{-1};
    };
    const auto renaming = [](const std::shared_ptr<Seen>& seen) {
        return [seen](RoomCall& call) {
            if (!call.beginCommit())
                return;
            seen->renaming = true;
            while (!seen->release.load()) {
                if (call.givesUp())
                    seen->sawGiveUpWhileRenaming = true;
                std::this_thread::sleep_for(1ms);
            }
            call.endCommit();
            seen->givesUpAfter = call.givesUp();
            seen->nextCommit = call.beginCommit() ? 1 : 0;
        };
    };
    struct Case {
        const char* name;
        bool passesTheLimit;
        std::optional<RoomOutcome> whileRenaming;
    };
    for (const Case& c : {Case{"the stall limit passes", true, RoomOutcome::CommitStalled},
                          Case{"the user cancels", false, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        auto seen = std::make_shared<Seen>();
        RoomJob job = RoomJob::start(renaming(seen), RoomJobKind::UserWork);
        while (!seen->renaming.load())
            std::this_thread::sleep_for(1ms);
        if (c.passesTheLimit)
            m_clock->advance(kFileStallLimit);
        else
            job.giveUp();
        EXPECT_EQ(job.pollWithin(20ms), c.whileRenaming);
        if (c.passesTheLimit) {
            job.giveUp(); // a Cancel now changes nothing
            EXPECT_EQ(job.wait(), RoomOutcome::CommitStalled) << "a worker's wait ends too";
            EXPECT_EQ(readResultOf(RoomOutcome::CommitStalled), ReadThroughResult::Stalled);
        }
        seen->release = true;
        while (seen->nextCommit.load() < 0)
            std::this_thread::sleep_for(1ms);
        EXPECT_EQ(job.wait(), RoomOutcome::Done);
        EXPECT_FALSE(seen->sawGiveUpWhileRenaming.load());
        EXPECT_TRUE(seen->givesUpAfter.load()) << "the steps after the rename are nobody's any more";
        EXPECT_EQ(seen->nextCommit.load(), 0);
    }
}

TEST_F(RoomJobTest, TheEndFinishesTheUsersWorkWhileItsDiskAnswersAndGivesReadsUp)
{
    std::vector<QString> order;
    {
        auto written = std::make_shared<std::atomic<bool>>(false);
        auto go = std::make_shared<std::atomic<bool>>(false);
        // The end begins; the save under way returns while the finishers still run: the end finished
        // it all the same, and says so.
        userfileroom::EndFinisher recording(QStringLiteral("the recording"), [&order, go, written] {
            order.push_back("finisher");
            *go = true;
            while (!written->load())
                std::this_thread::sleep_for(1ms);
        });
        userfileroom::EndFinisher dropped(QStringLiteral("dropped"), [&order] { order.push_back("dropped"); });
        { const userfileroom::EndFinisher gone(QStringLiteral("gone"), [&order] { order.push_back("gone"); }); }

        // A save whose disk answers, slowly: finished.
        RoomJob save = RoomJob::start(
            [written, go](RoomCall& call) {
                while (!go->load()) {
                    std::this_thread::sleep_for(1ms);
                    call.answered();
                }
                *written = !call.givesUp();
            },
            RoomJobKind::UserWork, QStringLiteral("the save of a.jpg"));
        // A save whose disk is silent: left, at its stall limit, moved on from another thread.
        RoomJob silentSave = RoomJob::start(blocked(), RoomJobKind::UserWork, QStringLiteral("the save of b.jpg"));
        // A read: not waited for.
        RoomJob ignored = RoomJob::start(blocked(), RoomJobKind::Read, QStringLiteral("the read of d.jpg"));

        std::thread passing([clock = m_clock, written] {
            while (!written->load())
                std::this_thread::sleep_for(1ms);
            for (int i = 0; i < 200; ++i) {
                clock->advance(kFileStallLimit / 100);
                std::this_thread::sleep_for(1ms);
            }
        });
        const userfileroom::UserWorkAtEnd atEnd = userfileroom::finishUserWork();
        passing.join();
        EXPECT_TRUE(written->load());
        EXPECT_TRUE(atEnd.finished.contains(QStringLiteral("the recording")));
        EXPECT_TRUE(atEnd.finished.contains(QStringLiteral("the save of a.jpg")));
        EXPECT_EQ(atEnd.leftBehind, QStringList{QStringLiteral("the save of b.jpg")});
        EXPECT_FALSE(atEnd.finished.contains(QStringLiteral("gone")));
        EXPECT_EQ(silentSave.poll(), RoomOutcome::Stalled);

        // Reads give up once the end has begun; the read still blocked is named.
        RoomJob read = RoomJob::start(blocked(), RoomJobKind::Read, QStringLiteral("the read of c.jpg"));
        EXPECT_FALSE(read.poll().has_value());
        userfileroom::beginProgramEnd();
        EXPECT_EQ(read.poll(), RoomOutcome::Ended);
        EXPECT_TRUE(userfileroom::runningJobNames().contains(QStringLiteral("the read of c.jpg")));
    }
    EXPECT_EQ(order, (std::vector<QString>{"finisher", "dropped"}));
}

// A finisher that hands its work to the room (a recording closed on a room thread) counts as
// finished only when that work returned; one whose disk fell silent is left, under its own name
// alone, and the end moves on at the stall limit.
TEST_F(RoomJobTest, AFinisherWhoseWorkRunsInTheRoomIsFinishedOnlyWhenItReturns)
{
    auto closed = std::make_shared<std::atomic<bool>>(false);
    userfileroom::EndFinisher healthy(QStringLiteral("the recording to a"), [closed] {
        RoomJob::start([closed](RoomCall&) { *closed = true; }, RoomJobKind::UserWork, QStringLiteral("closing a"));
    });
    userfileroom::EndFinisher silent(QStringLiteral("the recording to b"), [this] {
        RoomJob::start(blocked(), RoomJobKind::UserWork, QStringLiteral("closing b"));
    });
    std::atomic<bool> isDone{false};
    // The clock moves only once the healthy work has returned: a busy machine never ends it.
    std::thread passing([clock = m_clock, closed, &isDone] {
        while (!closed->load())
            std::this_thread::sleep_for(1ms);
        while (!isDone.load()) {
            clock->advance(kFileStallLimit / 100);
            std::this_thread::sleep_for(1ms);
        }
    });
    const userfileroom::UserWorkAtEnd atEnd = userfileroom::finishUserWork();
    isDone = true;
    passing.join();
    EXPECT_TRUE(closed->load());
    EXPECT_EQ(atEnd.finished, QStringList{QStringLiteral("the recording to a")});
    EXPECT_EQ(atEnd.leftBehind, QStringList{QStringLiteral("the recording to b")});
}

TEST_F(RoomJobTest, JobsInARowShareARoomThreadAndItsReader)
{
    const int startedBefore = userfileroom::threadsStarted();
    for (int i = 0; i < 8; ++i) {
        auto reader = std::make_shared<FileReadThrough*>();
        ASSERT_EQ(runInRoom([reader](RoomCall&) { *reader = userfileroom::threadReader(); }), RoomOutcome::Done);
        EXPECT_NE(*reader, nullptr);
    }
    EXPECT_LE(userfileroom::threadsStarted() - startedBefore, 1);
    EXPECT_EQ(userfileroom::threadReader(), nullptr) << "no reader outside the room";

    // A job left blocked keeps its thread; the next one runs beside it at once.
    RoomJob stuck = RoomJob::start(blocked());
    EXPECT_EQ(runInRoom([](RoomCall&) {}), RoomOutcome::Done);
    stuck.giveUp();
}

} // namespace
} // namespace calorix::apptest
