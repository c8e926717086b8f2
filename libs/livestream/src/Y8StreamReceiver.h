#pragma once

#include "StreamTimings.h"
#include "Y8Units.h"

#include "calorix/common/Thread.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct AVFormatContext;

namespace calorix::livestream {

// Receives the camera's visual stream (H.264 video and AAC sound over RTSP) with FFmpeg's RTSP
// demuxer (UDP, no parsing, no buffering), groups the payloads into access units
// (ReceiverAssembly) and queues them for the decode thread. run() is the receive thread's body.
//
// Events (the event callback): 1 the first session attempt was established (before any unit);
// -1 no session came about: the start time-out passed or the camera refused the stream before a
// unit arrived (given on the start-timeout thread); 0 the stream ended after a session was
// established: the camera ended it (end of stream, RTCP BYE), it stalled for three watchdog ticks
// in a row, or the receiver was stopped.
//
// The watchdog starts with the first payload and looks at the unit count every tick: one or two
// ticks in a row without a new unit restart the RTSP session ("Y8 reconnect"), the third ends it
// ("Y8 disconnect"). A restarted session counts nothing until its first payload; one that has
// none within the start time-out counts as a stall. FFmpeg's own keep-alive keeps the session.
class Y8StreamReceiver {
public:
    using EventCallback = std::function<void(int event)>;

    explicit Y8StreamReceiver(const StreamTimings& timings = {});
    // Waits for the watchdog and start-timeout threads; the receive thread must have ended.
    ~Y8StreamReceiver();
    Y8StreamReceiver(const Y8StreamReceiver&) = delete;
    Y8StreamReceiver& operator=(const Y8StreamReceiver&) = delete;

    // The receive thread: returns when the session has ended and no restart is due.
    void run(const std::string& url);
    // Ends run() (no restart); true when a session was active.
    bool requestStop();
    // A session was established and the receive thread still runs.
    bool isActive() const { return m_sessionActive.load(); }
    FrameQueue& queue() { return m_queue; }
    // The video stream's parameter sets (Annex B) and the sound stream's AudioSpecificConfig of the
    // current session; empty without them.
    std::vector<uint8_t> videoHeader() const;
    std::vector<uint8_t> audioHeader() const;
    int unitCount() const { return m_assembly.unitCount(); }
    // Set before run().
    void setEventCallback(EventCallback callback) { m_eventCallback = std::move(callback); }

private:
    enum class AttemptResult { Ended, Restart, Failed };

    AttemptResult runAttempt(const std::string& url);
    bool openSession(const std::string& url, AVFormatContext*& context, int& videoIndex, int& audioIndex);
    void readSession(AVFormatContext* context, int videoIndex, int audioIndex);
    void startWatchdog();
    void stopWatchdog();
    void watch();
    // A stall seen by the watchdog; false when it ended the stream.
    bool countStall(int& stalls);
    void signalStartFailure();
    void event(int code);
    static int interruptCheck(void* opaque);

    const StreamTimings m_timings;
    FrameQueue m_queue;
    ReceiverAssembly m_assembly{m_queue};
    EventCallback m_eventCallback;

    std::atomic<bool> m_sessionActive{false};
    std::atomic<bool> m_stopLoop{false};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_restartRequested{false};
    std::atomic<bool> m_disconnected{false};
    std::atomic<bool> m_waitingFirstUnit{true};
    std::atomic<bool> m_isOpening{false};
    std::atomic<int64_t> m_attemptStartMs{0};

    mutable std::mutex m_headerMutex;
    std::vector<uint8_t> m_videoHeader;
    std::vector<uint8_t> m_audioHeader;

    std::mutex m_watchdogMutex;
    std::condition_variable m_watchdogCondition;
    bool m_watchdogRunning = false;
    std::atomic<int64_t> m_restartedAtMs{-1}; // when the watchdog last restarted a session, -1 none pending
    JoiningThread m_watchdogThread;
    JoiningThread m_startTimeoutThread;
};

} // namespace calorix::livestream
