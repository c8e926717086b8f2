// A raw record on a disk that stops answering: the open and the frame loads end at the stall limit
// or when the caller gives them up, and the read blocked in the kernel is left behind.

#include "FileAnalysisApi.h"
#include "RecordFixtures.h"
#include "RecordSource.h"

#include "calorix/common/SteadyClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>

#include <unistd.h>

namespace calorix::fileanalysis {
namespace {

using namespace std::chrono_literals;

// A disk whose reads answer (4 KB at most, as a page at a time) until it is told to stop: then
// every read blocks in the kernel until the disk is gone.
class StallingDisk {
public:
    explicit StallingDisk(int answeredReads) : m_state(std::make_shared<State>())
    {
        m_state->answeredReads = answeredReads;
        setRecordClockForTesting(&clock);
        setRecordReadForTesting(
            [state = m_state](int descriptor, uint8_t* buffer, size_t length, uint64_t offset) -> int64_t {
                std::unique_lock<std::mutex> lock(state->mutex);
                if (state->answeredReads != 0) {
                    if (state->answeredReads > 0)
                        --state->answeredReads;
                    lock.unlock();
                    const ssize_t got = ::pread(descriptor, buffer, std::min<size_t>(length, 4096), off_t(offset));
                    return got >= 0 ? int64_t(got) : int64_t(-errno);
                }
                ++state->blocked;
                state->changed.notify_all();
                state->changed.wait(lock, [&] { return state->isGone; });
                return -EIO;
            });
    }
    ~StallingDisk()
    {
        setRecordReadForTesting({});
        setRecordClockForTesting(nullptr);
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->isGone = true;
        m_state->changed.notify_all();
    }
    // Every read from now on blocks.
    void stall()
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->answeredReads = 0;
    }
    bool waitUntilBlocked()
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        return m_state->changed.wait_for(lock, 30s, [this] { return m_state->blocked > 0; });
    }

    ManualClock clock;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        int answeredReads = -1; // -1: every read answers
        int blocked = 0;
        bool isGone = false;
    };
    std::shared_ptr<State> m_state;
};

int askGivenUp(void* user)
{
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

class RecordStall : public testing::RecordTest {
protected:
    // A record of 4 x 3 frames, several pages long, so a far frame is read from the disk anew.
    std::string writeRecord(int frames)
    {
        const std::string path = dir.filePath("stall.irov");
        const RecordHeaderInfo header = testing::recordHeader("QXa-01", 4, 3);
        EXPECT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
        for (int seed = 0; seed < frames; ++seed)
            EXPECT_GT(testing::recordedFrame(4, 3, seed).write(), 0);
        EXPECT_EQ(api::stopRecord(), FileResultOk);
        return path;
    }

    // Runs call on its own thread, waits until a read blocks, ends the wait by giving up or by the
    // stall limit, and gives call's answer.
    template <typename Call> int endBlockedCall(StallingDisk& disk, Call call, bool byGivingUp)
    {
        std::future<int> answer = std::async(std::launch::async, call);
        EXPECT_TRUE(disk.waitUntilBlocked());
        EXPECT_EQ(answer.wait_for(100ms), std::future_status::timeout) << "a blocked read holds the call";
        if (byGivingUp) {
            givenUp = true;
        } else {
            // The read that blocked first may be one read ahead, before the call's own read began
            // its wait: each step passes the stall limit of whatever read waits then.
            for (int step = 0; step < 100 && answer.wait_for(0s) != std::future_status::ready; ++step) {
                disk.clock.advance(kRecordStallLimit);
                answer.wait_for(500ms);
            }
        }
        if (answer.wait_for(60s) != std::future_status::ready) {
            ADD_FAILURE() << "the call did not end";
            std::abort();
        }
        return answer.get();
    }

    std::atomic<bool> givenUp{false};
};

// The disk dead from the first read, or answering the first read and then not: the open ends at
// the stall limit or when given up, says which, and leaves no record open.
TEST_F(RecordStall, AnOpenEndsAtTheStallLimitOrWhenGivenUp)
{
    const std::string path = writeRecord(3);
    struct Case {
        const char* name;
        int answeredReads;
        bool byGivingUp;
        int result;
    };
    const Case cases[] = {
        {"dead, stall limit", 0, false, RecordOpenUnanswered},
        {"dead, given up", 0, true, RecordOpenGivenUp},
        {"answers once, stall limit", 1, false, RecordOpenUnanswered},
        {"answers once, given up", 1, true, RecordOpenGivenUp},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        givenUp = false;
        {
            StallingDisk disk(row.answeredReads);
            EXPECT_EQ(endBlockedCall(
                          disk, [&] { return api::openRecordCancellable(path.c_str(), &askGivenUp, &givenUp); },
                          row.byGivingUp),
                      row.result);
            EXPECT_EQ(api::closeRecord(), FileResultFailed) << "no record is open";
        }
        // The disk back: the same file opens, a second time by path only now.
        givenUp = false;
        ASSERT_EQ(api::openRecordCancellable(path.c_str(), &askGivenUp, &givenUp), FileResultOk);
        RecordHeaderInfo header{};
        ASSERT_EQ(api::getRecordHeaderInfo(&header), FileResultOk);
        EXPECT_EQ(header.frameCount, 3);
        EXPECT_EQ(api::closeRecord(), FileResultOk);
    }
}

// A disk that stops answering while the record plays: the frame load ends at the stall limit (or
// when given up) with the frame before kept, every later load fails at once, and the record closes.
TEST_F(RecordStall, AFrameLoadEndsAtTheStallLimitOrWhenGivenUpAndTheRecordCloses)
{
    const std::string path = writeRecord(40);
    for (const bool byGivingUp : {false, true}) {
        SCOPED_TRACE(byGivingUp ? "given up" : "stall limit");
        givenUp = false;
        StallingDisk disk(-1);
        ASSERT_EQ(api::openRecordCancellable(path.c_str(), &askGivenUp, &givenUp), FileResultOk);
        ASSERT_EQ(api::setRecordIndex(1), FileResultOk);
        int count = 0;
        const int16_t first = api::getRecordCurrFrameY16Data(&count)[0];
        disk.stall();
        EXPECT_EQ(endBlockedCall(
                      disk, [] { return api::setRecordIndex(39); }, byGivingUp),
                  RecordUnreadable);
        EXPECT_EQ(api::getRecordCurrFrameY16Data(&count)[0], first) << "the frame before stays";
        EXPECT_EQ(api::setRecordIndex(20), RecordUnreadable);
        EXPECT_EQ(api::closeRecord(), FileResultOk);
    }
}

} // namespace
} // namespace calorix::fileanalysis
