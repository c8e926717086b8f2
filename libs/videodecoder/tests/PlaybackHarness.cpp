/*
 * Turns the decoder's callbacks into one list of events that tests can wait on and inspect, and
 * drives a decoder through its start and control calls. `Player::start` passes the log as the
 * callbacks' user pointer; the callbacks pack their arguments into events, and `PlaybackLog::add`
 * stamps them with the test's clock, stores them under the mutex and wakes the waiters. Timeouts
 * run on real time, apart from that clock. The log has to outlive the decoder that calls into it.
 */
#include "PlaybackHarness.h"

#include "calorix/testsupport/MediaFixtures.h"

extern "C" {
#include <libavutil/cpu.h>
}

namespace calorix::irvideo::testing {

namespace {

// The comma expression runs the call during static initialisation; the variable exists only to
// give it a place.
const bool g_mediaLogsQuiet = (calorix::testsupport::quietMediaLogs(), true);

PlaybackLog& logOf(void* user)
{
    return *static_cast<PlaybackLog*>(user);
}

} // namespace

OrvelDecoderCallbacks PlaybackLog::callbacks()
{
    OrvelDecoderCallbacks calls;
    calls.onDecodedVideo = [](const OrvelVideoFrameData* frame, void* user) {
        logOf(user).add({'V', frame->timestamp, 0, frame->length, {}, {}});
    };
    calls.onDecodedAudio = [](const OrvelAudioFrameData* frame, void* user) {
        logOf(user).add({'A', frame->timestamp, 0, frame->sampleCount, {}, {}});
    };
    calls.onDecodedIr = [](const OrvelIrFrameData* frame, void* user) {
        // A frame of fewer than two values gets -1 instead of a read past its end.
        PlaybackEvent event{'I', frame->count > 1 ? frame->data[1] : -1, 0, frame->count, {}, {}};
        event.values.assign(frame->data, frame->data + frame->count);
        logOf(user).add(std::move(event));
    };
    calls.onStreamInfo = [](int what, void* user) { logOf(user).add({'S', what, 0, 0, {}, {}}); };
    calls.onUserData = [](const void* data, int length, void* user) {
        logOf(user).add({'U', length, 0, 0, {}, std::string(static_cast<const char*>(data), size_t(length))});
    };
    calls.onDecodeError = [](int code, const char* message, void* user) {
        logOf(user).add({'E', code, 0, 0, {}, message});
    };
    calls.onDecodeState = [](int state, void* user) {
        PlaybackLog& log = logOf(user);
        // The hook runs before the event is logged, so whoever sees state 1 in the log knows the
        // hook has finished.
        if (state == 1 && log.onStarted)
            log.onStarted();
        log.add({'D', state, 0, 0, {}, {}});
    };
    return calls;
}

void PlaybackLog::add(PlaybackEvent event)
{
    event.clockUs = std::chrono::duration_cast<std::chrono::microseconds>(m_clock.now()).count();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copied, not moved, because `onEvent` still needs the event. That hook runs after the
        // lock is released and may call the log's own methods.
        m_events.push_back(event);
    }
    m_changed.notify_all();
    if (onEvent)
        onEvent(event);
}

bool PlaybackLog::waitFor(const std::function<bool(const std::vector<PlaybackEvent>&)>& done,
                          std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // `done` runs with the mutex held, so it must use the events it is given; calling `events()`
    // from it would deadlock.
    return m_changed.wait_for(lock, timeout, [&] { return done(m_events); });
}

bool PlaybackLog::waitForState(int state, int occurrences)
{
    return waitFor([&](const std::vector<PlaybackEvent>& events) {
        int seen = 0;
        for (const PlaybackEvent& event : events)
            seen += event.kind == 'D' && event.value == state;
        return seen >= occurrences;
    });
}

std::vector<PlaybackEvent> PlaybackLog::events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

std::vector<PlaybackEvent> PlaybackLog::eventsOf(char kind) const
{
    std::vector<PlaybackEvent> found;
    for (PlaybackEvent& event : events()) {
        if (event.kind == kind)
            found.push_back(std::move(event));
    }
    return found;
}

size_t PlaybackLog::count(char kind) const
{
    return eventsOf(kind).size();
}

void PlaybackLog::clearEvents()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
}

OrvelVideoDecodeOptions playbackOptions()
{
    OrvelVideoDecodeOptions options;
    options.videoFormat = VideoFrameFormatRgb24;
    options.audioSampleFormat = AudioSampleFormatS16;
    options.audioSampleRate = 44100;
    options.audioChannels = 2;
    return options;
}

ForcedCoreCount::ForcedCoreCount(int cores)
{
    av_cpu_force_count(cores);
}

ForcedCoreCount::~ForcedCoreCount()
{
    // Zero lifts the override altogether and does not bring back an earlier forced count, so these
    // objects do not nest.
    av_cpu_force_count(0);
}

bool Player::start(const std::string& path, const OrvelVideoDecodeOptions& options)
{
    decoder.setVideoFilePath(path.c_str());
    decoder.setDecodeOptions(options);
    decoder.setDecoderCallbacks(log.callbacks(), &log);
    return decoder.startVideoDecode();
}

bool Player::settle(const std::function<void()>& control)
{
    // Read before the call is issued: a loop that served it first would already be counted, and
    // the wait for a later turn could time out. Idleness alone is not enough, as the loop may be
    // idle from before.
    const uint64_t before = decoder.loopIterations();
    control();
    return decoder.waitForLoop([&](uint64_t turns, bool idle) { return turns > before && idle; },
                               std::chrono::seconds(20));
}

} // namespace calorix::irvideo::testing
