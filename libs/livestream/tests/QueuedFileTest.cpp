#include "QueuedFile.h"

#include "HeldDisk.h"

#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace calorix::livestream {
namespace {

constexpr auto kEventWait = std::chrono::seconds(30);

std::vector<char> chunk(size_t size, int index)
{
    return std::vector<char>(size, static_cast<char>('a' + index % 26));
}

// A disk that holds the writes while more is queued than the budget takes: nothing queued is lost.
// Whether the disk wrote since the oldest bytes waiting came tells a silent disk from a slow one.
TEST(QueuedFile, BytesPastTheBudgetAreRefusedAndEverythingQueuedIsWrittenOnceTheDiskAnswers)
{
    constexpr size_t kChunk = 1000;
    constexpr size_t kBudget = 10 * kChunk;
    const struct {
        const char* name;
        bool writesOneMeanwhile; // the disk writes one chunk after the first three were queued
        QueuedFile::Lag lag;
    } cases[] = {
        {"a disk that stopped answering", false, QueuedFile::Lag::Silent},
        {"a slow disk", true, QueuedFile::Lag::Slow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir folder;
        const std::string path = folder.filePath("x.bin");
        test::HeldDisk disk;
        QueuedFile::Options options;
        options.check = disk.check();
        options.budgetBytes = kBudget;
        const std::shared_ptr<QueuedFile> file = QueuedFile::create(path, options);
        ASSERT_NE(file, nullptr);
        std::string expected;
        const auto queue = [&](int index) {
            const std::vector<char> bytes = chunk(kChunk, index);
            if (!file->writeAt(expected.size(), bytes.data(), bytes.size()))
                return false;
            expected.append(bytes.begin(), bytes.end());
            return true;
        };
        ASSERT_TRUE(queue(0));
        ASSERT_TRUE(disk.waitForHeld(0)) << "the first write waits on the disk";
        ASSERT_TRUE(queue(1));
        ASSERT_TRUE(queue(2));
        if (c.writesOneMeanwhile) {
            disk.letOneThrough();
            ASSERT_TRUE(disk.waitForHeld(1));
        }
        int index = 3;
        while (queue(index))
            ++index;
        EXPECT_EQ(file->fallenBehind(), c.lag);
        EXPECT_FALSE(file->hasFailed()) << "nothing is thrown away";
        EXPECT_GE(expected.size(), kBudget);
        EXPECT_FALSE(file->writeAt(0, "x", 1)) << "still past the budget";
        EXPECT_TRUE(file->post([](QueuedFile::Writer& writer, bool) { return writer.writeAt(0, "Z", 1); }))
            << "a step without bytes (a closing one) is still taken";
        expected[0] = 'Z';
        file->close();
        EXPECT_FALSE(file->waitClosed(0));
        disk.answer();
        ASSERT_TRUE(file->waitClosed());
        EXPECT_FALSE(file->hasFailed());
        EXPECT_EQ(testsupport::readFileBytes(path), expected);
    }
}

// A write whose system call fails tells its error; one the write check refuses fails as on a full disk.
TEST(QueuedFile, AFailedWriteSaysWhyAndEndsTheFile)
{
    const std::shared_ptr<QueuedFile> full = QueuedFile::create("/dev/full");
    ASSERT_NE(full, nullptr);
    ASSERT_TRUE(full->writeAt(0, "abc", 3));
    full->close();
    ASSERT_TRUE(full->waitClosed());
    EXPECT_TRUE(full->hasFailed());
    EXPECT_EQ(full->failure(), ENOSPC);
    EXPECT_EQ(full->fallenBehind(), QueuedFile::Lag::None);

    testsupport::TempDir folder;
    QueuedFile::Options options;
    options.check = [](uint64_t offset, size_t) { return offset == 0; };
    const std::shared_ptr<QueuedFile> file = QueuedFile::create(folder.filePath("x.bin"), options);
    ASSERT_TRUE(file->writeAt(0, "abc", 3));
    ASSERT_TRUE(file->writeAt(3, "def", 3));
    file->close();
    ASSERT_TRUE(file->waitClosed());
    EXPECT_TRUE(file->hasFailed());
    EXPECT_EQ(file->failure(), ENOSPC);
    EXPECT_FALSE(file->writeAt(6, "g", 1)) << "closed";
    EXPECT_EQ(testsupport::readFileBytes(folder.filePath("x.bin")), "abc");
}

// A write that has looked at the abandon for the last time but is not yet in the kernel holds the
// abandon until it is: no write begins after the abandon returned.
TEST(QueuedFile, AnAbandonReturnsOnlyOnceNoWriteCanBeginAnyMore)
{
    testsupport::TempDir folder;
    const std::string path = folder.filePath("x.bin");
    struct Window {
        std::mutex mutex;
        std::condition_variable changed;
        bool isHolding = true;
        int held = 0;
    };
    auto window = std::make_shared<Window>();
    std::atomic<bool> hasAbandonReturned{false};
    std::atomic<int> writesAfterAbandon{0};
    QueuedFile::Options options;
    options.beforeSystemCall = [window, &hasAbandonReturned, &writesAfterAbandon] {
        std::unique_lock<std::mutex> lock(window->mutex);
        ++window->held;
        window->changed.notify_all();
        window->changed.wait(lock, [&] { return !window->isHolding; });
        if (hasAbandonReturned.load())
            ++writesAfterAbandon;
    };
    const std::shared_ptr<QueuedFile> file = QueuedFile::create(path, options);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->writeAt(0, "abc", 3));
    ASSERT_TRUE(file->writeAt(3, "def", 3));
    {
        std::unique_lock<std::mutex> lock(window->mutex);
        ASSERT_TRUE(window->changed.wait_for(lock, kEventWait, [&] { return window->held == 1; }));
    }
    std::future<void> abandoning = std::async(std::launch::async, [&] {
        file->abandon();
        hasAbandonReturned = true;
    });
    // Long enough for an abandon that does not wait to return: it must not.
    EXPECT_EQ(abandoning.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    EXPECT_TRUE(file->hasFailed()) << "abandoned meanwhile";
    {
        const std::lock_guard<std::mutex> lock(window->mutex);
        window->isHolding = false;
        window->changed.notify_all();
    }
    ASSERT_EQ(abandoning.wait_for(kEventWait), std::future_status::ready);
    ASSERT_TRUE(file->waitClosed());
    EXPECT_EQ(writesAfterAbandon.load(), 0);
    EXPECT_EQ(testsupport::readFileBytes(path), "abc") << "the write under way landed, the next one did not";
    const std::lock_guard<std::mutex> lock(window->mutex);
    EXPECT_EQ(window->held, 1);
}

} // namespace
} // namespace calorix::livestream
