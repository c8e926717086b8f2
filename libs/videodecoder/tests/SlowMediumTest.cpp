// Good recordings open whatever the medium: an open is bounded by its progress, so a slow stick, a
// network share or a busy machine that delivers every read opens a recording of any length, while
// a medium that stops delivering ends the open at the stall limit.
#include "BoundedInput.h"
#include "PlaybackHarness.h"
#include "TestRecording.h"
#include "calorix/testsupport/ClockWhileHeld.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace calorix::irvideo::testing {
namespace {

using namespace std::chrono_literals;

constexpr int64_t kPictureUs = 40000; // 25 pictures a second

// A recorder-made recording of `frames` pictures with IR frames, made once per run. Small pictures:
// what an open costs grows with the fragments (one a picture), not their size. Sound too, but not
// for ten minutes, whose encoding would cost the test ten seconds.
const std::string& recordingOf(int frames)
{
    static calorix::testsupport::TempDir folder;
    static std::mutex mutex;
    static std::map<int, std::string> made;
    const std::lock_guard<std::mutex> lock(mutex);
    std::string& path = made[frames];
    if (path.empty()) {
        TestRecordingRecipe recipe = everyStreamRecipe(frames);
        recipe.width = recipe.irWidth = 32;
        recipe.height = recipe.irHeight = 24;
        recipe.audio = frames <= 1500;
        const std::string written = folder.filePath("recording" + std::to_string(frames) + ".mp4");
        if (writeTestRecording(written, recipe).ok)
            path = written;
    }
    return path;
}

// Where a medium stops answering: after this many reads from its start-th read of the first
// bytes (the index check reads them first, FFmpeg's open next). The open's clock then reads when.
struct Stop {
    int start = 1;
    int reads = 0;
    std::optional<SteadyClock::Duration> at;
};

// The medium: every read of the recording costs `delay`, spent on the open's clock when one is
// given (so a long recording costs the test no wall time) or slept. With a stop, the medium stops
// answering there: each read then gives nothing after 100 ms.
class SlowMedium final : public RecordingBytes {
public:
    SlowMedium(std::unique_ptr<RecordingBytes> file, std::chrono::microseconds delay, ManualClock* clock,
               Stop* stop = nullptr)
        : m_file(std::move(file)), m_delay(delay), m_clock(clock), m_stop(stop)
    {
    }
    uint64_t size() const override { return m_file->size(); }
    int64_t readAt(uint64_t offset, uint8_t* buffer, size_t length) override
    {
        if (m_stop) {
            // A pass over the file starts where the reads go back, as in ReadGate below.
            m_startsRead += m_reads++ == 0 || offset < m_lastOffset ? 1 : 0;
            m_lastOffset = offset;
            if (m_startsRead >= m_stop->start && m_readsSinceStart++ >= m_stop->reads) {
                if (!m_stop->at)
                    m_stop->at = m_clock->now();
                m_clock->advance(100ms);
                return -EAGAIN;
            }
        }
        if (m_clock)
            m_clock->advance(m_delay);
        else
            std::this_thread::sleep_for(m_delay);
        return m_file->readAt(offset, buffer, length);
    }

private:
    std::unique_ptr<RecordingBytes> m_file;
    const std::chrono::microseconds m_delay;
    ManualClock* const m_clock;
    Stop* const m_stop;
    int m_startsRead = 0;
    int m_readsSinceStart = 0;
    int m_reads = 0;
    uint64_t m_lastOffset = 0;
};

bool hasPictureAt(const std::vector<PlaybackEvent>& events, int64_t timestampUs)
{
    return std::any_of(events.begin(), events.end(),
                       [&](const PlaybackEvent& event) { return event.kind == 'V' && event.value == timestampUs; });
}

// Recordings of 6 s, a minute and ten minutes, each read costing nothing, a quarter of a
// millisecond or 4 ms. The former limit of 4 s for the whole open refused the slow cases: each
// fragment's index is read (by the index check, then by FFmpeg), so the time an open takes grows
// with the recording. Now each opens and plays its first and its last picture.
TEST(SlowMedium, RecordingsOfAnyLengthOpenWhateverEachReadCosts)
{
    const struct {
        int frames;
        std::chrono::microseconds delay;
        bool slept; // the delay really passes, on the system clock
    } cases[] = {
        {150, 0us, false},
        {150, 250us, false},
        {150, 4000us, false},
        {1500, 0us, false},
        {1500, 250us, false},
        {1500, 4000us, false},
        {15000, 0us, false},
        {15000, 250us, false},
        {15000, 4000us, false},
        // On the system clock, as a slow medium does it: cases the former limit refused.
        {150, 4000us, true},
        {1500, 250us, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frames) + " frames, " + std::to_string(c.delay.count()) + " us a read" +
                     (c.slept ? ", slept" : ""));
        const std::string& path = recordingOf(c.frames);
        ASSERT_FALSE(path.empty());
        ManualClock openClock;
        Player player;
        player.decoder.setRecordingSource(
            [&](const std::string& file) -> std::unique_ptr<RecordingBytes> {
                std::unique_ptr<RecordingBytes> bytes = openRecordingFile(file);
                if (!bytes)
                    return nullptr;
                return std::make_unique<SlowMedium>(std::move(bytes), c.delay, c.slept ? nullptr : &openClock);
            },
            c.slept ? SteadyClock::system() : static_cast<SteadyClock&>(openClock));
        ASSERT_TRUE(player.start(path));
        // Reads that go on through the file are read in blocks, so fewer reads cost their delay.
        if (c.frames == 15000 && c.delay == 4000us) {
            EXPECT_GT(openClock.now(), 3 * 4s) << "the open read on for three times the former limit";
        }
        const int64_t lastUs = int64_t(c.frames - 1) * kPictureUs;
        EXPECT_TRUE(player.log.waitFor([](const std::vector<PlaybackEvent>& events) {
            return hasPictureAt(events, 0);
        })) << "the first picture";
        ASSERT_TRUE(player.decoder.seek(lastUs));
        EXPECT_TRUE(player.log.waitFor([&](const std::vector<PlaybackEvent>& events) {
            return hasPictureAt(events, lastUs);
        })) << "the last picture";
        player.decoder.stopVideoDecode();
    }
}

// A medium that stops answering, while the index is checked or while FFmpeg reads the stream
// information: the open ends once it has gone the stall limit without a byte, on the open's
// clock.
TEST(SlowMedium, AMediumThatStopsAnsweringEndsTheOpenAtTheStallLimit)
{
    const std::string& path = recordingOf(150);
    ASSERT_FALSE(path.empty());
    const struct {
        const char* name;
        Stop stop;
    } cases[] = {
        {"in the index check", {1, 20, std::nullopt}},
        {"in FFmpeg's open", {2, 3, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock openClock;
        Stop stop = c.stop;
        Player player;
        player.decoder.setRecordingSource(
            [&](const std::string& file) -> std::unique_ptr<RecordingBytes> {
                return std::make_unique<SlowMedium>(openRecordingFile(file), 1ms, &openClock, &stop);
            },
            openClock);
        const auto before = std::chrono::steady_clock::now();
        EXPECT_FALSE(player.start(path));
        EXPECT_LT(std::chrono::steady_clock::now() - before, 20s) << "the stall costs the open's clock, not the test's";
        ASSERT_TRUE(stop.at.has_value());
        const SteadyClock::Duration waited = openClock.now() - *stop.at;
        EXPECT_GE(waited, kOpenStallLimit);
        EXPECT_LE(waited, kOpenStallLimit + 200ms);
    }
}

// Where a medium holds a read in the kernel, as a failing disk or a dead share holds one for ten
// seconds or a minute: the read that starts its held-th pass over the file (the index check's
// first, FFmpeg's open next) and every read after it wait until the test lets them go. Shared with the test, since a
// read given up goes on after the open has ended.
class ReadGate {
public:
    explicit ReadGate(int held) : m_held(held) {}
    // Whether the read at offset waits; counts it.
    bool holds(uint64_t offset)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // A pass starts where the reads go back (blocks an earlier pass read are kept, so a pass
        // need not read the first bytes again).
        m_passes += m_reads++ == 0 || offset < m_lastOffset ? 1 : 0;
        m_lastOffset = offset;
        if (m_passes < m_held)
            return false;
        m_isHolding = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_isReleased; });
        m_isHolding = false;
        return true;
    }
    bool waitUntilHolding()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, 20s, [this] { return m_isHolding; });
    }
    bool isHolding()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_isHolding;
    }
    void release()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_isReleased = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const int m_held;
    int m_passes = 0;
    int m_reads = 0;
    uint64_t m_lastOffset = 0;
    bool m_isHolding = false;
    bool m_isReleased = false;
};

class HeldMedium final : public RecordingBytes {
public:
    HeldMedium(std::unique_ptr<RecordingBytes> file, std::shared_ptr<ReadGate> gate)
        : m_file(std::move(file)), m_gate(std::move(gate))
    {
    }
    uint64_t size() const override { return m_file->size(); }
    int64_t readAt(uint64_t offset, uint8_t* buffer, size_t length) override
    {
        m_gate->holds(offset);
        return m_file->readAt(offset, buffer, length);
    }

private:
    std::unique_ptr<RecordingBytes> m_file;
    std::shared_ptr<ReadGate> m_gate;
};

// The open's question whether to give up, which the decoder asks while it waits for a read; the
// test waits for it to be asked again to know that the open has seen the clock it set.
class GiveUpQuestion {
public:
    bool ask()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ++m_asked;
        m_changed.notify_all();
        return m_givesUp;
    }
    bool waitForMoreAsks(int more)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const int target = m_asked + more;
        return m_changed.wait_for(lock, 20s, [&] { return m_asked >= target; });
    }
    void giveUp()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_givesUp = true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_asked = 0;
    bool m_givesUp = false;
};

// One read held in the kernel no longer holds the open with it: the open ends at the stall limit
// on its own clock, or at once when its caller gives up, while the read is still held; the read
// then ends on its own when the medium lets it go. Held in the index check and in FFmpeg's open.
TEST(SlowMedium, AReadHeldInTheKernelEndsTheOpenAtTheStallLimitOrWhenGivenUp)
{
    const std::string& path = recordingOf(150);
    ASSERT_FALSE(path.empty());
    for (const bool givenUp : {false, true}) {
        for (const int held : {1, 2}) {
            SCOPED_TRACE(std::string(givenUp ? "given up" : "stall limit") + ", pass " + std::to_string(held));
            ManualClock openClock;
            auto gate = std::make_shared<ReadGate>(held);
            GiveUpQuestion question;
            Player player;
            player.decoder.setRecordingSource(
                [gate](const std::string& file) -> std::unique_ptr<RecordingBytes> {
                    return std::make_unique<HeldMedium>(openRecordingFile(file), gate);
                },
                openClock);
            player.decoder.setOpenGiveUp([&question] { return question.ask(); });
            std::future<bool> opening = std::async(std::launch::async, [&] { return player.start(path); });
            ASSERT_TRUE(gate->waitUntilHolding());
            if (givenUp) {
                question.giveUp();
            } else {
                // Just short of the limit the open waits on; at the limit it ends.
                openClock.advance(kOpenStallLimit - 1ms);
                ASSERT_TRUE(question.waitForMoreAsks(2));
                EXPECT_EQ(opening.wait_for(0s), std::future_status::timeout);
                openClock.advance(1ms);
            }
            ASSERT_EQ(opening.wait_for(20s), std::future_status::ready) << "the open ended while the read is held";
            EXPECT_FALSE(opening.get());
            EXPECT_TRUE(gate->isHolding()) << "the read itself is still held";
            gate->release();
            player.decoder.stopVideoDecode();
        }
    }
}

// A medium that answers a few KB a read until the test stops it; from then on every read is held in
// the kernel until the test ends. Its stall limit's clock counts only while a read is held.
class MediumThatStops {
public:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool isStopped = false;
        bool isReleased = false;
        int held = 0;
    };
    class Bytes final : public RecordingBytes {
    public:
        Bytes(std::unique_ptr<RecordingBytes> file, std::shared_ptr<State> state)
            : m_file(std::move(file)), m_state(std::move(state))
        {
        }
        uint64_t size() const override { return m_file->size(); }
        int64_t readAt(uint64_t offset, uint8_t* buffer, size_t length) override
        {
            std::unique_lock<std::mutex> lock(m_state->mutex);
            if (m_state->isStopped) {
                ++m_state->held;
                m_state->changed.notify_all();
                m_state->changed.wait(lock, [this] { return m_state->isReleased; });
                return -EIO;
            }
            lock.unlock();
            return m_file->readAt(offset, buffer, std::min<size_t>(length, 4096));
        }

    private:
        std::unique_ptr<RecordingBytes> m_file;
        std::shared_ptr<State> m_state;
    };
    ~MediumThatStops()
    {
        const std::lock_guard<std::mutex> lock(state->mutex);
        state->isReleased = true;
        state->changed.notify_all();
    }
    void stop()
    {
        const std::lock_guard<std::mutex> lock(state->mutex);
        state->isStopped = true;
    }
    int held() const
    {
        const std::lock_guard<std::mutex> lock(state->mutex);
        return state->held;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
    calorix::testsupport::ClockWhileHeld clock{[state = state] {
                                                   const std::lock_guard<std::mutex> lock(state->mutex);
                                                   return state->held > 0 && !state->isReleased;
                                               },
                                               kOpenStallLimit};
};

// The medium stops answering while the recording plays: the read that waits on it ends at the
// stall limit, and decoding ends there with AVERROR(ETIMEDOUT), neither retried nor played to an
// end, and without waiting on the medium again.
TEST(SlowMedium, AMediumThatStopsAnsweringWhileItPlaysEndsPlaybackAtTheStallLimit)
{
    // A minute: more than the open and the first pictures' read-ahead read.
    const std::string& path = recordingOf(1500);
    ASSERT_FALSE(path.empty());
    MediumThatStops medium;
    Player player;
    player.decoder.setRecordingSource(
        [state = medium.state](const std::string& file) -> std::unique_ptr<RecordingBytes> {
            return std::make_unique<MediumThatStops::Bytes>(openRecordingFile(file), state);
        },
        medium.clock);
    // At the first picture: the player's clock runs as fast as the pictures come.
    player.log.onEvent = [&medium](const PlaybackEvent& event) {
        if (event.kind == 'V')
            medium.stop();
    };
    ASSERT_TRUE(player.start(path));
    ASSERT_TRUE(player.log.waitForState(0)) << "decoding ended";
    const std::vector<PlaybackEvent> errors = player.log.eventsOf('E');
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].value, AVERROR(ETIMEDOUT));
    EXPECT_TRUE(player.decoder.hasReadStalled());
    EXPECT_EQ(player.log.count('D') - 1, 1u) << "no end shown, only the start and the thread's end";
    EXPECT_LT(player.log.count('V'), 1500u);
    EXPECT_EQ(medium.held(), 1) << "a medium that stopped answering is not waited on again";
    player.decoder.stopVideoDecode();
}

// Reads that keep delivering never stall an open, however long it takes; an open that reads far
// more than its file (a damaged file sending the reader round in circles) ends at its budget.
TEST(SlowMedium, AnOpenEndsAtItsStallLimitOrItsBudget)
{
    ManualClock clock;
    OpenProgress progress(clock);
    progress.arm(1000);
    for (int read = 0; read < 9; ++read) {
        clock.advance(kOpenStallLimit - 100ms);
        progress.delivered(100);
        EXPECT_FALSE(progress.stalled()) << read;
    }
    progress.delivered(101);
    EXPECT_TRUE(progress.stalled());
    EXPECT_TRUE(progress.isOverBudget());
    progress.disarm();
    EXPECT_TRUE(progress.stalled()) << "until the next open";

    progress.arm(1000);
    EXPECT_FALSE(progress.stalled());
    clock.advance(kOpenStallLimit);
    EXPECT_TRUE(progress.stalled());
    EXPECT_FALSE(progress.isOverBudget());
}

} // namespace
} // namespace calorix::irvideo::testing
