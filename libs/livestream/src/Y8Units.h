#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace calorix::livestream {

enum UnitKind : int { VideoUnit = 0, AudioUnit = 1 };

// One access unit of the visual stream: for video all NAL units of one presentation time in
// Annex-B form, for sound one AAC frame.
struct MediaUnit {
    int kind = VideoUnit;
    std::vector<uint8_t> data;
    int64_t pts = 0;
    // Video: holds an IDR picture; sound: always.
    bool isKey = false;
};

// Whether an Annex-B unit's first picture NAL unit is an IDR picture.
bool holdsIdrPicture(const uint8_t* data, size_t size);

// The units between the receive thread and the decode thread.
class FrameQueue {
public:
    static constexpr size_t kCapacity = 50;

    // False when full (the unit stays with the caller).
    bool push(MediaUnit& unit);
    // Swaps the oldest unit into unit; waits up to wait for one, or until the queue is closed. False
    // when none came.
    bool pop(MediaUnit& unit, std::chrono::milliseconds wait);
    int count() const;
    void clear();
    // Ends every wait of pop() at once, now and until open(): the receiver's session ended. Units
    // still queued are popped as before.
    void close();
    void open();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    std::deque<MediaUnit> m_units;
    bool m_closed = false;
};

// Groups the payloads of the receiver's two streams into access units by presentation time and
// queues them: a unit is queued when the next presentation time of its stream arrives, and the
// first video unit of a session starts with the stream's parameter sets (the video header).
//
// A full queue drops the unit; once a video unit was dropped, the video units after it are
// dropped too until a key unit fits, since a picture that lost its reference would be decoded
// wrong until the next IDR. Units grow with their data up to kMaxUnitBytes; a longer one is
// dropped like a unit that did not fit.
class ReceiverAssembly {
public:
    static constexpr size_t kMaxUnitBytes = 16 * 1024 * 1024;

    explicit ReceiverAssembly(FrameQueue& queue) : m_queue(queue) {}

    // A new RTSP session: the pending units are dropped, the next video unit carries the header.
    void startSession(std::vector<uint8_t> videoHeader);
    // One payload; true when it is the session's first payload.
    bool addPayload(int kind, const uint8_t* data, size_t size, int64_t pts);

    // Units completed since the receive thread began (queued or dropped).
    int unitCount() const { return m_unitCount.load(); }
    void resetUnitCount() { m_unitCount = 0; }
    uint64_t droppedUnits() const { return m_droppedUnits; }

private:
    struct Pending {
        bool hasPayload = false;
        bool isOversized = false;
        int64_t pts = 0;
        MediaUnit unit;
    };

    void finish(Pending& pending);
    void queue(MediaUnit& unit);

    FrameQueue& m_queue;
    std::vector<uint8_t> m_videoHeader;
    bool m_headerPending = false;
    bool m_hasSessionPayload = false;
    bool m_isDroppingVideo = false;
    Pending m_pending[2];
    std::atomic<int> m_unitCount{0};
    uint64_t m_droppedUnits = 0;
};

// The decode thread's display thinning: every picture is decoded, but only every skip-th is
// shown. Each shown picture checks the queue depth: five checks in a row with more than 25
// queued units and a queue that is not shrinking raise the skip by one; five with at most 25 and
// a queue that is not growing lower it (not below 1).
class SkipFactor {
public:
    // Called once per video unit with the queue's current depth; true when its picture is shown.
    bool next(int queueDepth);
    int skip() const { return m_skip; }

private:
    int m_skip = 1;
    int m_counter = 0;
    int m_up = 0;
    int m_down = 0;
    int m_previousDepth = 0;
};

} // namespace calorix::livestream
