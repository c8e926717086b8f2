// A read that blocks (a failing disk, a dead share) is waited for only as long as the caller wants:
// it gives up between slices of the wait, while the read runs on to its end on a thread of its own.

#include "calorix/common/AbandonableReads.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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

// The byte at offset of the sources below.
uint8_t byteAt(uint64_t offset)
{
    return uint8_t((offset * 131) ^ (offset >> 9));
}

// A source of size bytes that counts its reads, fails with an error at one offset and, when told,
// holds the reads that start at or past an offset until the test lets them go.
class CountedSource {
public:
    explicit CountedSource(uint64_t size, uint64_t failsAt = UINT64_MAX) : m_size(size), m_failsAt(failsAt) {}
    int64_t read(uint64_t offset, uint8_t* buffer, size_t length)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_reads;
        if (offset >= m_holdFrom) {
            m_isHolding = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_holdFrom == UINT64_MAX; });
            m_isHolding = false;
        }
        if (offset == m_failsAt)
            return -EIO;
        if (offset >= m_size)
            return 0;
        const size_t count = size_t(std::min<uint64_t>(length, m_size - offset));
        for (size_t at = 0; at < count; ++at)
            buffer[at] = byteAt(offset + at);
        return int64_t(count);
    }
    int reads()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_reads;
    }
    void holdFrom(uint64_t offset)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_holdFrom = offset;
        m_changed.notify_all();
    }
    bool waitUntilHolding()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [this] { return m_isHolding; });
    }
    bool isHolding()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_isHolding;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const uint64_t m_size;
    const uint64_t m_failsAt;
    uint64_t m_holdFrom = UINT64_MAX;
    bool m_isHolding = false;
    int m_reads = 0;
};

AbandonableReads::ReadAt readsOf(const std::shared_ptr<CountedSource>& source)
{
    return [source](uint64_t offset, uint8_t* buffer, size_t length) { return source->read(offset, buffer, length); };
}

// Reads by offset give the source's bytes however they go: on through the file in pieces of a
// packet's or a buffer's size (read ahead, so the source is asked once a block), back, forward
// over a gap, across the end; the source's error and end come where they are.
TEST(AbandonableReads, ReadsByOffsetGiveTheSourcesBytesWhereverTheyGo)
{
    constexpr uint64_t kSize = 8 << 20;
    const struct {
        const char* name;
        std::vector<std::pair<uint64_t, size_t>> reads; // offset, length; an empty length ends a run on
    } cases[] = {
        {"back and forth", {{100, 10}, {0, 4096}, {5000000, 300000}, {4999990, 20}, {kSize - 5, 100}, {70000, 1}}},
        {"over gaps", {{0, 32768}, {40000, 4096}, {300000, 400000}, {2000000, 8}, {2000008, 65536}}},
        {"at and past the end", {{kSize - 1, 4}, {kSize, 4096}, {kSize + 100, 16}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = std::make_shared<CountedSource>(kSize);
        AbandonableReads reads(readsOf(source));
        for (const auto& [offset, length] : c.reads) {
            std::vector<uint8_t> buffer(length);
            const int64_t got = reads.readAt(offset, buffer.data(), length, {});
            const auto expected = int64_t(std::min<uint64_t>(length, offset < kSize ? kSize - offset : 0));
            ASSERT_GE(got, expected == 0 ? 0 : 1) << offset;
            ASSERT_LE(got, expected) << offset;
            for (int64_t at = 0; at < got; ++at)
                ASSERT_EQ(buffer[size_t(at)], byteAt(offset + uint64_t(at))) << offset << " + " << at;
        }
    }

    // On through the file as FFmpeg reads a recording: a buffer's worth, then a packet.
    auto source = std::make_shared<CountedSource>(kSize);
    AbandonableReads reads(readsOf(source));
    std::vector<uint8_t> file;
    int pieces = 0;
    while (file.size() < kSize) {
        uint8_t buffer[300000];
        const size_t wanted = pieces++ % 2 == 0 ? 32768 : sizeof buffer;
        const int64_t got = reads.readAt(file.size(), buffer, wanted, [] { return false; });
        ASSERT_GT(got, 0) << file.size();
        file.insert(file.end(), buffer, buffer + got);
    }
    EXPECT_EQ(reads.readAt(kSize, file.data(), 10, {}), 0) << "the end";
    for (size_t at = 0; at < file.size(); ++at)
        ASSERT_EQ(file[at], byteAt(at)) << at;
    EXPECT_LE(source->reads(), int(kSize / AbandonableReads::kLargestBlockBytes) + 10)
        << "a block at a time, for " << pieces << " reads";

    auto failing = std::make_shared<CountedSource>(kSize, 65536);
    AbandonableReads failingReads(readsOf(failing));
    uint8_t buffer[4096];
    EXPECT_EQ(failingReads.readAt(65536, buffer, sizeof buffer, {}), -EIO);
    EXPECT_EQ(failingReads.readAt(0, buffer, sizeof buffer, {}), int64_t(sizeof buffer)) << "elsewhere it reads";
}

// A block read ahead that the medium holds in the kernel holds nothing else: the bytes read before
// it are still read at once, a read that needs it is given up, and the block read later has the
// right bytes. Going while it is held does not wait for it.
TEST(AbandonableReads, ABlockReadAheadThatIsHeldHoldsNoOneElse)
{
    constexpr uint64_t kSize = 16 << 20;
    auto source = std::make_shared<CountedSource>(kSize);
    auto reads = std::make_unique<AbandonableReads>(readsOf(source));
    std::vector<uint8_t> buffer(AbandonableReads::kLargestBlockBytes);
    uint64_t offset = 0;
    // On until the blocks are the largest and read ahead.
    while (offset < 4 * AbandonableReads::kLargestBlockBytes) {
        const int64_t got = reads->readAt(offset, buffer.data(), 65536, {});
        ASSERT_GT(got, 0);
        offset += uint64_t(got);
    }
    source->holdFrom(offset + 1);
    // Read on through the block read last: the one after it is asked for and held. Reads give up
    // only once the source holds one: a block read ahead before the hold, and still on its way on a
    // busy machine, is waited for, so a block asked for after the hold is what is held.
    const auto whenHeld = [&source] { return source->isHolding(); };
    int64_t got = 0;
    while ((got = reads->readAt(offset, buffer.data(), 4096, whenHeld)) > 0)
        offset += uint64_t(got);
    ASSERT_TRUE(source->waitUntilHolding());
    EXPECT_EQ(got, AbandonableReads::kGivenUp) << "the next block is held";
    std::memset(buffer.data(), 'c', buffer.size());
    EXPECT_EQ(reads->readAt(kSize - 100, buffer.data(), 16, [] { return true; }), AbandonableReads::kGivenUp)
        << "a read elsewhere waits for the held one";
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 'c'), std::ptrdiff_t(buffer.size())) << "nothing written";
    EXPECT_EQ(reads->readAt(0, buffer.data(), 16, [] { return true; }), 16)
        << "the first block, read where reads jumped, is kept";
    EXPECT_EQ(buffer[15], byteAt(15));
    source->holdFrom(UINT64_MAX);
    ASSERT_EQ(reads->readAt(offset, buffer.data(), 4096, {}), 4096);
    EXPECT_EQ(buffer[0], byteAt(offset));

    source->holdFrom(0);
    while ((got = reads->readAt(offset, buffer.data(), 4096, whenHeld)) > 0)
        offset += uint64_t(got);
    ASSERT_TRUE(source->waitUntilHolding());
    // The held block is let go only below: waiting for it would never end, so the bound is generous.
    const auto going = std::chrono::steady_clock::now();
    reads.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - going, 60s) << "went without waiting for the held block";
    source->holdFrom(UINT64_MAX);
}

// The clock of a read's stall limit: it stands still until the source holds a read, then reads
// heldFor later, so a healthy read held back by the scheduler never counts.
class ClockWhileHeld final : public SteadyClock {
public:
    ClockWhileHeld(CountedSource& source, Duration heldFor) : m_source(source), m_heldFor(heldFor) {}
    Duration now() const override { return m_source.isHolding() ? m_heldFor : Duration::zero(); }
    void sleepUntil(Duration) override {}

private:
    CountedSource& m_source;
    const Duration m_heldFor;
};

// Within the stall limit, a read held by its medium for the whole limit is given up as stalled,
// one held for less waits and gives its bytes, and the caller's own give-up is no stall; a read
// that gave up stalled leaves the medium's read behind, as any read given up.
TEST(AbandonableReads, AReadHeldForTheStallLimitIsGivenUpAsStalled)
{
    constexpr uint64_t kSize = 1 << 20;
    const struct {
        const char* name;
        std::chrono::milliseconds heldFor;
        bool callerGivesUp;
        int64_t expected; // 0: the bytes
    } cases[] = {
        {"for the limit", AbandonableReads::kStallLimit, false, AbandonableReads::kStalled},
        {"for less", AbandonableReads::kStallLimit - 1ms, false, 0},
        {"given up by the caller", AbandonableReads::kStallLimit, true, AbandonableReads::kGivenUp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = std::make_shared<CountedSource>(kSize);
        const ClockWhileHeld clock(*source, c.heldFor);
        AbandonableReads reads(readsOf(source));
        uint8_t buffer[64] = {};
        ASSERT_EQ(reads.readAtWithinStallLimit(0, buffer, 16, {}, clock), 16) << "a read the medium answers";
        source->holdFrom(4096);
        // A read held for less than the limit is waited for: the medium lets it go once it holds it.
        std::thread release;
        if (c.expected == 0)
            release = std::thread([&source] {
                if (source->waitUntilHolding())
                    source->holdFrom(UINT64_MAX);
            });
        const int64_t got = reads.readAtWithinStallLimit(
            4096, buffer, sizeof buffer, [&] { return c.callerGivesUp && source->isHolding(); }, clock);
        if (release.joinable())
            release.join();
        if (c.expected == 0) {
            ASSERT_EQ(got, int64_t(sizeof buffer));
            EXPECT_EQ(buffer[0], byteAt(4096));
        } else {
            EXPECT_EQ(got, c.expected);
        }
        source->holdFrom(UINT64_MAX);
    }
}

// Bytes at hand (a file's pages in memory) are read on the caller's thread, straight into its
// buffer, while the reader thread reads the others: an at-hand read neither waits for a read the
// medium holds nor is given up with it. A source that can never tell is asked once.
TEST(AbandonableReads, BytesAtHandAreReadByTheCallerAndTheRestByTheReader)
{
    constexpr uint64_t kSize = 4 << 20;
    constexpr uint64_t kMb = 1 << 20;
    auto source = std::make_shared<CountedSource>(kSize);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> wasAskedElsewhere{false};
    // The first and the third MB are in memory.
    auto inMemory = [&](uint64_t offset, uint8_t* buffer, size_t length) -> int64_t {
        if (std::this_thread::get_id() != caller)
            wasAskedElsewhere = true;
        if (offset >= kSize)
            return 0;
        const uint64_t mb = offset / kMb;
        if (mb != 0 && mb != 2)
            return -EAGAIN;
        const size_t count = size_t(std::min<uint64_t>(length, (mb + 1) * kMb - offset));
        for (size_t at = 0; at < count; ++at)
            buffer[at] = byteAt(offset + at);
        return int64_t(count);
    };
    AbandonableReads reads(readsOf(source), inMemory);
    std::vector<uint8_t> file;
    int pieces = 0;
    while (file.size() < kSize) {
        uint8_t buffer[300000];
        const size_t wanted = pieces++ % 2 == 0 ? 32768 : sizeof buffer;
        const int64_t got = reads.readAt(file.size(), buffer, wanted, {});
        ASSERT_GT(got, 0) << file.size();
        file.insert(file.end(), buffer, buffer + got);
    }
    EXPECT_EQ(reads.readAt(kSize, file.data(), 10, {}), 0) << "the end";
    for (size_t at = 0; at < file.size(); ++at)
        ASSERT_EQ(file[at], byteAt(at)) << at;
    EXPECT_FALSE(wasAskedElsewhere);

    // The medium holds every read of the reader thread.
    AbandonableReads heldReads(readsOf(source), inMemory);
    source->holdFrom(0);
    uint8_t buffer[4096];
    // Asked first before the read is handed over: this one gives up once it waits.
    EXPECT_EQ(heldReads.readAt(kMb + 10, buffer, sizeof buffer, [asked = 0]() mutable { return ++asked > 1; }),
              AbandonableReads::kGivenUp);
    ASSERT_TRUE(source->waitUntilHolding());
    for (const uint64_t offset : {uint64_t(100), 2 * kMb + 5, kMb - 8}) {
        std::memset(buffer, 'c', sizeof buffer);
        const int64_t got = heldReads.readAt(offset, buffer, sizeof buffer, [] { return true; });
        ASSERT_GT(got, 0) << offset;
        EXPECT_EQ(buffer[0], byteAt(offset)) << offset;
        EXPECT_EQ(buffer[got - 1], byteAt(offset + uint64_t(got) - 1)) << offset;
    }
    EXPECT_EQ(heldReads.readAt(3 * kMb, buffer, sizeof buffer, [] { return true; }), AbandonableReads::kGivenUp);
    source->holdFrom(UINT64_MAX);
    ASSERT_EQ(heldReads.readAt(kMb + 10, buffer, sizeof buffer, {}), int64_t(sizeof buffer));
    EXPECT_EQ(buffer[0], byteAt(kMb + 10));

    int asked = 0;
    AbandonableReads cannotTell(readsOf(source), [&](uint64_t, uint8_t*, size_t) -> int64_t {
        ++asked;
        return -EOPNOTSUPP;
    });
    for (const uint64_t offset : {uint64_t(0), 3 * kMb, kMb}) {
        ASSERT_EQ(cannotTell.readAt(offset, buffer, sizeof buffer, {}), int64_t(sizeof buffer));
        EXPECT_EQ(buffer[7], byteAt(offset + 7));
    }
    EXPECT_EQ(asked, 1);
}

// A file's bytes at hand are the file's bytes, as far as they are in memory; what is not in memory
// or past the size given is not read, and a file system that cannot tell says so.
TEST(AbandonableReads, AFilesBytesAtHandAreItsBytes)
{
    std::string bytes(200000, '\0');
    for (size_t at = 0; at < bytes.size(); ++at)
        bytes[at] = char(byteAt(at));
    const testsupport::TempDir folder;
    const int descriptor = ::open(folder.writeFile("recording.mp4", bytes).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    const FileBytesAtHand atHand(descriptor, bytes.size());
    std::vector<uint8_t> buffer(bytes.size() + 100);
    for (const uint64_t offset : {uint64_t(0), uint64_t(70001), uint64_t(bytes.size()), uint64_t(1) << 40}) {
        const int64_t got = atHand.read(offset, buffer.data(), buffer.size());
        if (offset >= bytes.size()) {
            // The file may have grown since: not known here.
            EXPECT_TRUE(got == -EAGAIN || got == -EOPNOTSUPP) << offset << ": " << got;
            continue;
        }
        if (got == -EAGAIN || got == -EOPNOTSUPP)
            continue;
        ASSERT_EQ(got, int64_t(bytes.size() - offset)) << offset;
        EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + got, bytes.begin() + std::ptrdiff_t(offset),
                               [](uint8_t a, char b) { return a == uint8_t(b); }));
    }
    // Out of memory, nothing is read; another descriptor of the file asks the same pages.
    ASSERT_EQ(::fdatasync(descriptor), 0);
    ASSERT_EQ(::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED), 0);
    std::memset(buffer.data(), 'c', buffer.size());
    const int64_t dropped = atHand.read(4096, buffer.data(), 8192);
    if (dropped != -EOPNOTSUPP) {
        EXPECT_EQ(dropped, -EAGAIN);
        EXPECT_EQ(buffer[0], 'c');
    }
    ::close(descriptor);
}
} // namespace
} // namespace calorix
