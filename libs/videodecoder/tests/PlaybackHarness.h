#pragma once

// Plays files through the decoder's private object on a manual clock and records every callback
// with the clock time it came at.

#include "InfraredVideoDecoderPrivate.h"
#include "calorix/common/SteadyClock.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace calorix::irvideo::testing {

struct PlaybackEvent {
    // 'V' picture, 'A' sound, 'I' IR frame, 'S' stream info, 'U' user bytes, 'E' error, 'D' state.
    char kind = 0;
    // V, A: timestamp in microseconds; I: the frame's second value (its index in test
    // recordings); S: what; D: state; E: code; U: length.
    int64_t value = 0;
    int64_t clockUs = 0;
    int64_t count = 0;           // A: samples per channel; I: values; V: bytes
    std::vector<int16_t> values; // I
    std::string text;            // U: the bytes; E: the message
};

class PlaybackLog {
public:
    explicit PlaybackLog(const SteadyClock& clock) : m_clock(clock) {}

    OrvelDecoderCallbacks callbacks();
    // Runs inside onDecodeState(1), before the decode thread starts.
    std::function<void()> onStarted;
    // Runs inside every callback, on the thread that made it, after the event was logged.
    std::function<void(const PlaybackEvent&)> onEvent;

    bool waitFor(const std::function<bool(const std::vector<PlaybackEvent>&)>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(20));
    bool waitForState(int state, int occurrences = 1);
    std::vector<PlaybackEvent> events() const;
    std::vector<PlaybackEvent> eventsOf(char kind) const;
    size_t count(char kind) const;
    void clearEvents();

private:
    void add(PlaybackEvent event);

    const SteadyClock& m_clock;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<PlaybackEvent> m_events;
};

OrvelVideoDecodeOptions playbackOptions();

// The cores FFmpeg counts, and with them the video decoder's frame threads and so how many packets
// a picture comes out after its own; the real count again at the end.
class ForcedCoreCount {
public:
    explicit ForcedCoreCount(int cores);
    ~ForcedCoreCount();
    ForcedCoreCount(const ForcedCoreCount&) = delete;
    ForcedCoreCount& operator=(const ForcedCoreCount&) = delete;
};

struct Player {
    ManualClock clock{std::chrono::seconds(1000)};
    PlaybackLog log{clock};
    InfraredVideoDecoderPrivate decoder{clock};

    bool start(const std::string& path, const OrvelVideoDecodeOptions& options = playbackOptions());
    // Issues a control call and waits until the thread has served it and waits again.
    bool settle(const std::function<void()>& control);
};

} // namespace calorix::irvideo::testing
