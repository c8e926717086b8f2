// A read that blocks (a failing disk, a dead share) is waited for only as long as the caller wants:
// it gives up between slices of the wait, while the read runs on to its end on a thread of its own.

#include "calorix/common/AbandonableReads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace calorix {
namespace {

using namespace std::chrono_literals;

// A medium that holds every read until the test opens it, telling when a read has come in.
class HeldMedium {
public:
    void open()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_isOpen = true;
        m_changed.notify_all();
    }
    bool waitForReads(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [&] { return m_reads >= count; });
    }
    int64_t read(uint8_t* buffer, size_t length)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_reads;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_isOpen; });
        std::memset(buffer, 'h', length);
        return int64_t(length);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_isOpen = false;
    int m_reads = 0;
};

// Tells the test when it is let go.
struct Ending {
    std::promise<void> ended;
    ~Ending() { ended.set_value(); }
};

TEST(AbandonableReads, ReadsThatReturnGiveTheirBytesAndAnswers)
{
    AbandonableReads reads;
    uint8_t buffer[8] = {};
    const auto fill = [](uint8_t* target, size_t length) {
        std::memset(target, 'x', length);
        return int64_t(length);
    };
    EXPECT_EQ(reads.run(fill, buffer, 5, {}), 5);
    EXPECT_EQ(std::memcmp(buffer, "xxxxx\0\0\0", 8), 0);
    EXPECT_EQ(reads.run([](uint8_t*, size_t) { return int64_t(0); }, buffer, 8, {}), 0);
    EXPECT_EQ(reads.run([](uint8_t*, size_t) { return int64_t(-5); }, buffer, 8, {}), -5);
    EXPECT_EQ(reads.run(fill, buffer, 8, [] { return true; }), AbandonableReads::kGivenUp) << "asked first";
}

TEST(AbandonableReads, ABlockedReadIsGivenUpAndTheNextWaitsForIt)
{
    const int blockedBefore = AbandonableReads::blockedReadsGivenUp();
    auto medium = std::make_shared<HeldMedium>();
    AbandonableReads reads;
    std::atomic<bool> givesUp{false};
    uint8_t buffer[4] = {};
    std::future<int64_t> first = std::async(std::launch::async, [&] {
        return reads.run([medium](uint8_t* target, size_t length) { return medium->read(target, length); }, buffer, 4,
                         [&] { return givesUp.load(); });
    });
    ASSERT_TRUE(medium->waitForReads(1));
    EXPECT_EQ(first.wait_for(0ms), std::future_status::timeout) << "held while the caller waits";
    givesUp = true;
    ASSERT_EQ(first.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(first.get(), AbandonableReads::kGivenUp);
    EXPECT_EQ(AbandonableReads::blockedReadsGivenUp(), blockedBefore + 1);

    // The reader is still held: a new read is given up behind it.
    EXPECT_EQ(reads.run([](uint8_t*, size_t) { return int64_t(1); }, buffer, 4, [] { return true; }),
              AbandonableReads::kGivenUp);
    medium->open();
    EXPECT_EQ(reads.run(
                  [](uint8_t* target, size_t) {
                      *target = 'n';
                      return int64_t(1);
                  },
                  buffer, 4, [] { return false; }),
              1);
    EXPECT_EQ(buffer[0], 'n');
    EXPECT_EQ(AbandonableReads::blockedReadsGivenUp(), blockedBefore);
}

TEST(AbandonableReads, GoingWhileAReadIsBlockedDoesNotWaitForIt)
{
    auto medium = std::make_shared<HeldMedium>();
    auto ending = std::make_shared<Ending>();
    std::future<void> ended = ending->ended.get_future();
    {
        AbandonableReads reads;
        std::atomic<bool> givesUp{false};
        uint8_t buffer[4] = {};
        std::future<int64_t> read = std::async(std::launch::async, [&] {
            return reads.run([medium, ending](uint8_t* target, size_t length) { return medium->read(target, length); },
                             buffer, 4, [&] { return givesUp.load(); });
        });
        ASSERT_TRUE(medium->waitForReads(1));
        givesUp = true;
        EXPECT_EQ(read.get(), AbandonableReads::kGivenUp);
    }
    ending.reset();
    EXPECT_EQ(ended.wait_for(0ms), std::future_status::timeout) << "the read still holds what it reads";
    medium->open();
    EXPECT_EQ(ended.wait_for(10s), std::future_status::ready) << "the read ended and let it go";
}

} // namespace
} // namespace calorix
