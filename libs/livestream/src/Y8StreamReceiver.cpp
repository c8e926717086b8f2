/*
 * Keeps an RTSP session over UDP running and feeds its payloads to m_assembly. run opens a
 * session, reads it until something stops it and starts over only if a restart was asked for. A
 * watchdog thread, started by the first accepted payload, compares unit counts and steers run
 * through atomic flags: m_stopLoop ends the current session, while m_restartRequested and
 * m_disconnected decide what follows. Events go out as 1 for the first session, 0 for the end of
 * an established reception and -1 for a failed start.
 */
#include "Y8StreamReceiver.h"

#include "LibraryThread.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/SteadyClock.h"

#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace calorix::livestream {

namespace {

// Stalls 1 and 2 in a row restart the session, the third ends it.
constexpr int kStallsToDisconnect = 3;

std::vector<uint8_t> extradataOf(const AVFormatContext* context, int index)
{
    if (index < 0)
        return {};
    const AVCodecParameters* parameters = context->streams[index]->codecpar;
    if (parameters->extradata == nullptr || parameters->extradata_size <= 0)
        return {};
    // Copied, since the parameters go away with the context.
    return std::vector<uint8_t>(parameters->extradata, parameters->extradata + parameters->extradata_size);
}

} // namespace

Y8StreamReceiver::Y8StreamReceiver(const StreamTimings& timings) : m_timings(timings) {}

// Ends the helper threads but does not wait for run, which must have returned before the members
// go.
Y8StreamReceiver::~Y8StreamReceiver()
{
    m_stopRequested = true;
    m_stopLoop = true;
    stopWatchdog();
    m_startTimeoutThread.join();
}

std::vector<uint8_t> Y8StreamReceiver::videoHeader() const
{
    std::lock_guard<std::mutex> lock(m_headerMutex);
    return m_videoHeader;
}

std::vector<uint8_t> Y8StreamReceiver::audioHeader() const
{
    std::lock_guard<std::mutex> lock(m_headerMutex);
    return m_audioHeader;
}

bool Y8StreamReceiver::requestStop()
{
    m_stopRequested = true;
    m_stopLoop = true;
    return m_sessionActive.load();
}

void Y8StreamReceiver::event(int code)
{
    if (m_eventCallback)
        m_eventCallback(code);
}

int Y8StreamReceiver::interruptCheck(void* opaque)
{
    auto* receiver = static_cast<Y8StreamReceiver*>(opaque);
    if (receiver->m_stopLoop.load())
        return 1;
    // A session that is not established within the start time-out fails; restarted sessions
    // (established before) are the watchdog's.
    if (receiver->m_isOpening.load() && !receiver->m_sessionActive.load() &&
        receiver->m_timings.visualClock->nowMs() - receiver->m_attemptStartMs.load() >
            receiver->m_timings.visualStartTimeout.count()) {
        debugOutput("Y8 capture thread: timeout event...\n");
        receiver->m_stopLoop = true;
        return 1;
    }
    return 0;
}

void Y8StreamReceiver::run(const std::string& url)
{
    markStreamThread("y8 receive");
    m_assembly.resetUnitCount();
    m_sessionActive = false;
    m_queue.open();
    bool wasEstablished = false;
    bool wasAnnounced = false;
    for (;;) {
        m_restartRequested = false;
        // A restart's stop is cleared here, while a requested stop or a disconnect carries over
        // into the new attempt.
        m_stopLoop = m_stopRequested.load() || m_disconnected.load();
        m_waitingFirstUnit = true;
        m_attemptStartMs = m_timings.visualClock->nowMs();

        AVFormatContext* context = nullptr;
        int videoIndex = -1;
        int audioIndex = -1;
        if (!openSession(url, context, videoIndex, audioIndex)) {
            // Refused or timed out before any unit: the start failed. Later (a restart that is
            // refused) the stream simply ends.
            if (!m_stopRequested.load() && !wasEstablished && m_assembly.unitCount() == 0)
                signalStartFailure();
            break;
        }
        // Stays true across restarts, which exempts them from the start time-out in
        // interruptCheck.
        m_sessionActive = true;
        if (wasEstablished)
            debugOutput("Y8 reconnected\n"); // a restart's session is open: its first payload is awaited
        wasEstablished = true;
        if (!wasAnnounced && m_assembly.unitCount() == 0) {
            wasAnnounced = true;
            event(1);
        }
        readSession(context, videoIndex, audioIndex);
        avformat_close_input(&context);
        // A session that ended by itself, with no restart asked for, ends the reception too.
        if (!m_restartRequested.load() || m_stopRequested.load() || m_disconnected.load())
            break;
    }
    m_sessionActive = false;
    // The decode thread waits on the queue: it sees the end at once instead of at its next look.
    m_queue.close();
    // Joined before the last event, so no watchdog is left to ask for a restart after it.
    stopWatchdog();
    // A failed start has its own event, and a stop before the first session is established reports
    // neither.
    if (wasEstablished)
        event(0);
}

bool Y8StreamReceiver::openSession(const std::string& url, AVFormatContext*& context, int& videoIndex, int& audioIndex)
{
    context = avformat_alloc_context();
    if (context == nullptr)
        return false;
    context->interrupt_callback.callback = &Y8StreamReceiver::interruptCheck;
    context->interrupt_callback.opaque = this;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "udp", 0);
    // FFmpeg takes this option in microseconds: 5000 ms become 5000000.
    const int64_t timeoutMicroseconds = int64_t(m_timings.visualStartTimeout.count()) * 1000;
    av_dict_set(&options, "timeout", std::to_string(timeoutMicroseconds).c_str(), 0);
    av_dict_set(&options, "fflags", "nobuffer+noparse", 0);
    m_isOpening = true;
    const int result = avformat_open_input(&context, url.c_str(), nullptr, &options);
    m_isOpening = false;
    av_dict_free(&options);
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        debugOutput("Y8 capture thread: sdp error...\n");
        debugPrintf("Failed to get a SDP description: %s", text);
        return false;
    }
    videoIndex = av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    audioIndex = av_find_best_stream(context, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // One of the two is enough; a missing one has a negative index, which matches no packet in
    // readSession.
    if (videoIndex < 0 && audioIndex < 0) {
        debugOutput("This session has no media subsessions (i.e., no \"m=\" lines)\n");
        avformat_close_input(&context);
        return false;
    }
    std::vector<uint8_t> videoHeader = extradataOf(context, videoIndex);
    {
        // Stored before run sends event 1, so a listener can read both headers as soon as it is
        // told.
        std::lock_guard<std::mutex> lock(m_headerMutex);
        m_videoHeader = videoHeader;
        m_audioHeader = extradataOf(context, audioIndex);
    }
    m_assembly.startSession(std::move(videoHeader));
    return true;
}

void Y8StreamReceiver::readSession(AVFormatContext* context, int videoIndex, int audioIndex)
{
    AVPacket* packet = av_packet_alloc();
    while (packet != nullptr && !m_stopLoop.load()) {
        // The end of the stream (also after RTCP BYE on every stream), an error or an interrupt.
        if (av_read_frame(context, packet) < 0)
            break;
        const int kind =
            packet->stream_index == videoIndex ? VideoUnit : (packet->stream_index == audioIndex ? AudioUnit : -1);
        if (kind >= 0 && m_assembly.addPayload(kind, packet->data, static_cast<size_t>(packet->size), packet->pts)) {
            m_waitingFirstUnit = false;
            // The awaited payload has come, and -1 keeps the watchdog from measuring an old
            // restart.
            m_restartedAtMs = -1;
            startWatchdog();
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
}

void Y8StreamReceiver::signalStartFailure()
{
    if (m_startTimeoutThread.joinable())
        return;
    // Runs on a thread of its own, so the callback does not hold up the end of run.
    m_startTimeoutThread = JoiningThread([this] {
        markStreamThread("y8 start timeout");
        event(-1);
    });
}

void Y8StreamReceiver::startWatchdog()
{
    std::lock_guard<std::mutex> lock(m_watchdogMutex);
    if (m_watchdogThread.joinable())
        return;
    m_watchdogRunning = true;
    m_watchdogThread = JoiningThread([this] { watch(); });
}

void Y8StreamReceiver::stopWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_watchdogMutex);
        // Changed under the lock, so watch cannot miss it between testing the flag and going to
        // sleep.
        m_watchdogRunning = false;
    }
    m_watchdogCondition.notify_all();
    // Joined without the lock, which watch needs to wake up and leave.
    m_watchdogThread.join();
}

bool Y8StreamReceiver::countStall(int& stalls)
{
    if (++stalls < kStallsToDisconnect) {
        debugOutput("Y8 reconnect\n");
        // The restart fields are set before m_stopLoop: run reads m_restartRequested as soon as
        // the session ends, and would otherwise take the restart for an end.
        m_restartRequested = true;
        m_waitingFirstUnit = true;
        m_restartedAtMs = m_timings.visualClock->nowMs();
        if (m_sessionActive.load())
            m_stopLoop = true;
        return true;
    }
    debugOutput("Y8 disconnect\n");
    m_disconnected = true;
    m_stopLoop = true;
    return false;
}

// With the defaults, data that stops for good and restarts that open but deliver nothing, the
// first look records the count, the look at 1 s counts stall 1 and restarts, and at about 6 s and
// 11 s the unanswered restarts become stalls 2 and 3, the last ending the stream. A new unit sets
// the stalls back to 0.
void Y8StreamReceiver::watch()
{
    markStreamThread("y8 watchdog");
    int stalls = 0;
    // No unit count equals -1, so the first look is not taken for a stall.
    int last = -1;
    std::unique_lock<std::mutex> lock(m_watchdogMutex);
    while (m_watchdogRunning) {
        if (m_waitingFirstUnit.load()) {
            const int64_t restartedAt = m_restartedAtMs.load();
            if (restartedAt >= 0 &&
                m_timings.visualClock->nowMs() - restartedAt >= m_timings.visualStartTimeout.count() &&
                !countStall(stalls))
                break;
        } else if (const int units = m_assembly.unitCount(); units != last) {
            stalls = 0;
            last = units;
        } else if (!countStall(stalls)) {
            break;
        }
        SteadyClock& clock = *m_timings.visualClock;
        const SteadyClock::Duration nextTick = clock.now() + m_timings.watchdogTick;
        // Loops because a wait may end early; a stop leaves it before the tick is due.
        while (m_watchdogRunning && clock.now() < nextTick)
            clock.waitUntil(m_watchdogCondition, lock, nextTick);
    }
}

} // namespace calorix::livestream
