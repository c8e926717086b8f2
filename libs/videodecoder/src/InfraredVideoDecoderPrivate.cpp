/*
 * Opens a recording for decoding, takes the caller's control calls and closes everything again. A
 * start resets the control state, opens the input and its decoders and only then launches the
 * decode thread, which owns the FFmpeg state until it has finished. Control calls never touch that
 * state: they store atomics and then wake the thread, which acts on them in its own loop. What the
 * caller may read of the open file is copied into records under m_recordsMutex, and settings the
 * thread reads without a lock are refused while it runs. Closing requires that the thread has
 * ended.
 */
#include "InfraredVideoDecoderPrivate.h"

#include "BoundedInput.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/FrameRate.h"
#include "calorix/common/RegularFile.h"
#include "calorix/irvideo/CodeTables.h"

extern "C" {
#include <libavutil/cpu.h>
}

#include <algorithm>
#include <cstring>

using namespace calorix::irvideo;
using calorix::debugOutput;

namespace calorix::irvideo {

double streamFrameRate(AVRational average, AVRational base)
{
    // A zero denominator gives no number, which the rule passes over.
    return usableFrameRate(av_q2d(average), av_q2d(base));
}

int videoDecodeThreads(int width, int height, int cpuCount)
{
    // Frame threads pay only with a second core to run on. With only two cores the conversion and
    // the IR frames take the second one: frame threads there cost more decoding time (context
    // copies, hand-overs, thread switches) and decode no faster, so the decode thread decodes alone.
    // From three cores a camera-sized picture takes one thread per core, at most six: at top speed
    // on eight cores three threads decoded 1.4 times as fast as FFmpeg on one thread, four 1.7
    // times, six 2.1 times, at the same CPU time per picture. Larger pictures take one per core, at
    // most five, as each thread holds pictures of its own.
    constexpr int64_t kLargestSmallPicturePixels = 1280 * 1024;
    constexpr int kMostSmallPictureThreads = 6;
    constexpr int kMostLargePictureThreads = 5;
    if (cpuCount <= 1)
        return 1;
    // The product is taken in 64 bits so that large dimensions cannot overflow an int. The limit
    // is 1310720 pixels: on eight cores 640 x 480 gets six threads and 1920 x 1080 (2073600
    // pixels) five; on two cores the first gets one and the second two. An unknown size counts as
    // small.
    if (width <= 0 || height <= 0 || int64_t(width) * height <= kLargestSmallPicturePixels)
        return cpuCount <= 2 ? 1 : std::min(cpuCount, kMostSmallPictureThreads);
    return std::min(cpuCount, kMostLargePictureThreads);
}

bool isOpenableInput(const std::string& path)
{
    // Network addresses are FFmpeg's to open; its reads give up when decoding is stopped. Anything
    // else is a local file, which FFmpeg's open would wait on for ever when it is a FIFO or a device.
    const std::optional<std::string> file = localFilePath(path);
    // No local path means a network address, which passes unchecked.
    return !file || calorix::isReadableRegularFile(*file);
}

} // namespace calorix::irvideo

InfraredVideoDecoderPrivate::InfraredVideoDecoderPrivate(SteadyClock& clock) : m_clock(clock) {}

// The thread must be joined before anything is freed, as it uses the decoders, queues and input
// that clearDecoder() lets go.
InfraredVideoDecoderPrivate::~InfraredVideoDecoderPrivate()
{
    stopVideoDecode();
    clearDecoder();
}

bool InfraredVideoDecoderPrivate::isDecoding() const
{
    // State 0 alone is not enough: the thread reports it before its own clean-up is over, and
    // until m_threadFinished is set it may still touch the members. A thread that has finished but
    // is not yet joined counts as not decoding.
    return m_decoderState.load() != 0 || (m_thread.joinable() && !m_threadFinished.load());
}

void InfraredVideoDecoderPrivate::setVideoFilePath(const char* path)
{
    if (isDecoding())
        return;
    // A null path becomes an empty one, which openInput() refuses. clearDecoder() empties the path
    // too, so it has to be set again before each start.
    m_path = path ? path : "";
}

void InfraredVideoDecoderPrivate::setDecodeOptions(const OrvelVideoDecodeOptions& options)
{
    if (isDecoding())
        return;
    m_options = options;
}

void InfraredVideoDecoderPrivate::setDecoderCallbacks(const OrvelDecoderCallbacks& callbacks, void* user)
{
    // The callbacks and their user pointer change under one lock, so a reader never pairs new
    // functions with the old pointer.
    std::lock_guard<std::mutex> lock(m_recordsMutex);
    m_callbacks = callbacks;
    m_callbackUser = user;
}

// Returns a copy so that callers can invoke it after the lock is gone. A callback that calls a
// getter here would otherwise wait for the mutex its own thread holds.
OrvelDecoderCallbacks InfraredVideoDecoderPrivate::callbacks(void*& user) const
{
    std::lock_guard<std::mutex> lock(m_recordsMutex);
    user = m_callbackUser;
    return m_callbacks;
}

void InfraredVideoDecoderPrivate::setOpenGiveUp(std::function<bool()> givesUp)
{
    if (isDecoding())
        return;
    m_openGivesUp = std::move(givesUp);
}

void InfraredVideoDecoderPrivate::setRecordingSource(calorix::irvideo::RecordingOpener opener,
                                                     const SteadyClock& openClock)
{
    if (isDecoding())
        return;
    m_recordingOpener = std::move(opener);
    m_openProgress.setClock(openClock);
}

bool InfraredVideoDecoderPrivate::startVideoDecode()
{
    // An ended thread stays joinable until joined, and m_thread is assigned anew below.
    joinEndedThread();
    if (isDecoding())
        return false;
    // Must come before openInput(), which marks the sound as drained for a file without an audio
    // stream; a reset afterwards would undo that.
    resetControlState();
    if (!openInput()) {
        clearDecoder();
        return false;
    }
    // Set before the callback, so a setter called from inside it already finds the decoder busy.
    // The callback runs on the caller's thread before the decode thread exists, so state 1 is
    // reported ahead of anything that thread reports.
    m_decoderState = 1;
    void* user = nullptr;
    const OrvelDecoderCallbacks calls = callbacks(user);
    if (calls.onDecodeState)
        calls.onDecodeState(1, user);
    // Cleared before the thread starts: a thread that ended at once would otherwise have its own
    // true overwritten, and isDecoding() would hold for good.
    m_threadFinished = false;
    m_thread = calorix::JoiningThread([this] { decodeThread(); });
    return true;
}

bool InfraredVideoDecoderPrivate::stopVideoDecode()
{
    // The flag also makes interruptRequested() break off a blocking read, so the join does not
    // wait for slow media. It stays set until the next start resets it.
    m_stopRequested = true;
    wakeDecodeThread();
    m_thread.join();
    return true;
}

void InfraredVideoDecoderPrivate::joinEndedThread()
{
    if (m_thread.joinable() && m_threadFinished.load())
        m_thread.join();
}

void InfraredVideoDecoderPrivate::clear()
{
    joinEndedThread();
    if (isDecoding())
        return;
    clearDecoder();
}

void InfraredVideoDecoderPrivate::resetControlState()
{
    m_clockBase = kClockUnset;
    m_pausedAtUs = kClockUnset;
    m_stopRequested = false;
    m_hasReadStalled = false;
    m_pauseRequested = false;
    m_seekRequested = false;
    m_seekPending = false;
    m_seekRetried = false;
    m_stepBackRequested = false;
    m_stepForwardRequested = false;
    m_seekTarget = 0;
    m_seekPositionUs = 0;
    m_inputEnded = m_endReached = m_videoDrained = m_audioDrained = false;
    m_firstIrFrameSeen = false;
    m_irReadTimestamp = INT64_MIN;
    m_firstIrFramePts = 0;
    restartReadProgress();
    m_speedRate = 1.0;
    emptyQueues();
    flushDecoders();
}

// FFmpeg calls this during blocking operations, and a non-zero answer aborts them. The stop and
// the stall limit are asked first; the caller's own give-up function counts only while an open is
// in progress, not for reads during playing.
int InfraredVideoDecoderPrivate::interruptRequested(void* self)
{
    auto* decoder = static_cast<InfraredVideoDecoderPrivate*>(self);
    if (decoder->m_stopRequested.load() || decoder->m_openProgress.stalled())
        return 1;
    const bool isOpening = decoder->m_openProgress.isArmed();
    return isOpening && decoder->m_openGivesUp && decoder->m_openGivesUp() ? 1 : 0;
}

bool InfraredVideoDecoderPrivate::openInput()
{
    if (m_input)
        return false;
    if (m_path.empty()) {
        debugOutput("video file does not exist.");
        return false;
    }
    if (!isOpenableInput(m_path)) {
        debugOutput("avformat_open_input error: not a readable regular file");
        return false;
    }
    // Blocking reads give up as soon as decoding is stopped, and the open when it stalls.
    const int opened = openBoundedInput(m_path, {&InfraredVideoDecoderPrivate::interruptRequested, this},
                                        m_openProgress, m_recordingOpener, m_input);
    if (opened < 0) {
        debugOutput("avformat_open_input error: " + ffmpegErrorText(opened));
        return false;
    }
    AVFormatContext* input = m_input.get();
    std::optional<std::string> deviceType;
    // Flags of 0 match the whole key without regard to case. The optional keeps a missing tag
    // apart from one that is present without a value.
    if (const AVDictionaryEntry* entry = av_dict_get(input->metadata, "Orvel Device Type", nullptr, 0))
        deviceType = std::string(entry->value ? entry->value : "");
    // The first stream of each kind is used and later ones are ignored. Only the video stream is
    // required; without sound or IR data the file still opens.
    int videoStream = -1, audioStream = -1, irStream = -1;
    for (unsigned index = 0; index < input->nb_streams; ++index) {
        const AVMediaType type = input->streams[index]->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_VIDEO && videoStream < 0)
            videoStream = int(index);
        else if (type == AVMEDIA_TYPE_AUDIO && audioStream < 0)
            audioStream = int(index);
        else if (type == AVMEDIA_TYPE_DATA && irStream < 0)
            irStream = int(index);
    }
    if (videoStream < 0) {
        debugOutput("video stream not find");
        return false;
    }
    if (audioStream < 0) {
        debugOutput("audio stream not find");
        m_audioDrained = true; // for good: nothing to drain
    }
    if (irStream < 0)
        debugOutput("ir data stream not find");
    // FFmpeg names this demuxer by a comma-separated list of formats, so the name is searched for
    // mp4 and not compared with it. Other members of that family pass as well.
    if (!std::strstr(input->iformat->name, "mp4")) {
        debugOutput(std::string("unsupported file format: ") + input->iformat->name);
        return false;
    }
    m_videoStream = videoStream;
    m_audioStream = audioStream;
    m_irStream = irStream;
    m_plausibleEndUs = plausibleEndUs(input, input->pb ? avio_size(input->pb) : -1);
    m_videoEndUs = -1;

    AVStream* video = input->streams[videoStream];
    if (!openDecoder(video, m_videoDecoder, "can not find video decoder"))
        return false;
    VideoStreamParams videoParams;
    videoParams.width = m_videoDecoder->width;
    videoParams.height = m_videoDecoder->height;
    videoParams.frameRate = streamFrameRate(video->avg_frame_rate, video->r_frame_rate);
    // Rounded to the nearest microsecond: 25 pictures a second give 40000, 30000/1001 give 33367.
    m_framePeriodUs = int64_t(1000000.0 / videoParams.frameRate + 0.5);

    m_outputPixelFormat = pixelFormatForCode(m_options.videoFormat);
    const AVPixelFormat inputFormat = normalisedPixelFormat(m_videoDecoder->pix_fmt);
    // Size stays the same and only the pixel format changes. The call may free the context passed
    // in and return another, so its result must replace the member.
    m_pictureConverter =
        sws_getCachedContext(m_pictureConverter, videoParams.width, videoParams.height, inputFormat, videoParams.width,
                             videoParams.height, m_outputPixelFormat, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!m_pictureConverter) {
        debugOutput("SwsContext init failed");
        return false;
    }

    AudioStreamParams audioParams;
    if (audioStream >= 0) {
        if (!openDecoder(input->streams[audioStream], m_audioDecoder, "can not find audio decoder"))
            return false;
        audioParams.sampleFormat = codeForSampleFormat(m_audioDecoder->sample_fmt);
        audioParams.sampleRate = m_audioDecoder->sample_rate;
        audioParams.channels = m_audioDecoder->ch_layout.nb_channels;
    }

    // The records are published together, after every step that can fail. A failed open therefore
    // never shows isOpen, and the lock is not held during slow file access.
    std::lock_guard<std::mutex> lock(m_recordsMutex);
    m_videoParams = videoParams;
    m_audioParams = audioParams;
    m_hasAudio = audioStream >= 0;
    m_hasIr = irStream >= 0;
    m_media.isOpen = true;
    m_media.videoTimeBase = video->time_base;
    m_media.videoStartTime = video->start_time == AV_NOPTS_VALUE ? 0 : video->start_time;
    m_media.deviceType = std::move(deviceType);
    // The stream's own duration is preferred. The container's is in microseconds and is rescaled:
    // 10000000 becomes 900000 ticks at a time base of 1/90000.
    if (video->duration != AV_NOPTS_VALUE)
        m_media.videoDuration = video->duration;
    else if (input->duration != AV_NOPTS_VALUE)
        m_media.videoDuration = av_rescale_q(input->duration, AV_TIME_BASE_Q, video->time_base);
    else
        m_media.videoDuration = -1;
    int64_t videoEnd = 0;
    // The end is start plus duration on the stream's time line: at 1/90000, start 9000 and
    // duration 900000 give 10100000 microseconds. With an unknown duration or an overflowing sum
    // it stays -1.
    if (m_media.videoDuration >= 0 && !__builtin_add_overflow(m_media.videoStartTime, m_media.videoDuration, &videoEnd))
        m_videoEndUs = av_rescale_q(videoEnd, video->time_base, kMicroseconds);
    return true;
}

bool InfraredVideoDecoderPrivate::openDecoder(AVStream* stream, CodecContextPtr& decoder, const char* notFound)
{
    const AVCodecID id = stream->codecpar->codec_id;
    // H.264 and AAC are asked for by name, because a lookup by id returns whichever decoder is
    // registered first, which depends on how FFmpeg was built. There is no fallback when the named
    // one is absent.
    const AVCodec* codec = id == AV_CODEC_ID_H264  ? avcodec_find_decoder_by_name("h264")
                           : id == AV_CODEC_ID_AAC ? avcodec_find_decoder_by_name("aac")
                                                   : avcodec_find_decoder(id);
    if (!codec) {
        debugOutput(notFound);
        return false;
    }
    decoder.reset(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0)
        return false;
    decoder->pkt_timebase = stream->time_base;
    if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
        // Thread settings and the buffer pool must be in place before avcodec_open2(), which
        // creates the frame threads from this context.
        decoder->thread_count = videoDecodeThreads(stream->codecpar->width, stream->codecpar->height, av_cpu_count());
        decoder->thread_type = FF_THREAD_FRAME;
        m_pictureBuffers.install(decoder.get());
    }
    const int opened = avcodec_open2(decoder.get(), codec, nullptr);
    if (opened < 0) {
        debugOutput("avcodec_open2 error: " + ffmpegErrorText(opened));
        return false;
    }
    return true;
}

// The order matters. Work running ahead stops before the packets, frames and converter it may use
// are freed, and the video decoder goes before its buffer pool, which its frame threads ask for
// buffers. The path and options return to their defaults as well. No decode thread may be running.
void InfraredVideoDecoderPrivate::clearDecoder()
{
    // The frame being decoded ahead is dropped with the queues, and so are the conversions ahead.
    m_irAhead.stop();
    m_irPending = false;
    m_pendingIr = PendingIrFrame();
    m_pendingIrPacket.reset();
    emptyQueues();
    m_conversionsAhead.stop();
    m_deliveredConversion.reset();
    m_videoDecoder.reset();
    m_pictureBuffers.release();
    m_audioDecoder.reset();
    sws_freeContext(m_pictureConverter);
    m_pictureConverter = nullptr;
    m_audioResampler.reset();
    m_input.reset();
    m_path.clear();
    m_videoStream = m_audioStream = m_irStream = -1;
    m_options = OrvelVideoDecodeOptions();
    m_convertedPicture.reset();
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    m_videoBuffer = std::vector<uint8_t>();
    m_audioBuffer = std::vector<uint8_t>();
    m_videoRecord = OrvelVideoFrameData();
    m_audioRecord = OrvelAudioFrameData();
    m_irPackets.clear();
    // The stream parameters and analysis objects are not reset here, so closing alone does not
    // change what their getters return.
    std::lock_guard<std::mutex> lock(m_recordsMutex);
    m_media = OpenedMedia();
    m_hasAudio = m_hasIr = false;
}

void InfraredVideoDecoderPrivate::wakeDecodeThread()
{
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        // Counted under the mutex so that a wake arriving between the thread's look at its flags
        // and its wait is not lost: the changed generation shows it. Callers store their flags
        // before calling this.
        ++m_wakeGeneration;
    }
    m_wake.notify_all();
}

bool InfraredVideoDecoderPrivate::pause()
{
    // Only the first pause takes the time; a repeated one would otherwise count the time spent
    // paused as played. It is stored before the flag, so whoever sees the pause also finds its
    // time.
    if (!m_pauseRequested.load())
        m_pausedAtUs = nowUs();
    m_pauseRequested = true;
    wakeDecodeThread();
    return true;
}

bool InfraredVideoDecoderPrivate::resume()
{
    // Playing goes on where the pause left the current picture's span: a picture shown while paused
    // (a seek, a step) is shown anew. Before anything was shown the first picture is still to come at
    // once.
    int64_t clockBase = m_clockBase.load();
    const int64_t pausedAt = m_pausedAtUs.load();
    // With a base of 1000000, a pause at 1030000 and a resume at 5000000, the new base is 4970000:
    // the 30000 already played stay played. A picture shown during the pause has a base after the
    // pause time, so the difference is cut to 0 and it starts now. The exchange fails, rightly,
    // when the decode thread has meanwhile set a base for another picture.
    if (m_pauseRequested.load() && clockBase != kClockUnset && pausedAt != kClockUnset)
        m_clockBase.compare_exchange_strong(clockBase, nowUs() - std::max<int64_t>(pausedAt - clockBase, 0));
    m_pausedAtUs = kClockUnset;
    // Cleared only after the base has moved; the thread would otherwise measure the whole pause as
    // playing time and find the picture long overdue.
    m_pauseRequested = false;
    m_stepBackRequested = false;
    m_stepForwardRequested = false;
    wakeDecodeThread();
    return true;
}

void InfraredVideoDecoderPrivate::nextIrFrame()
{
    m_stepForwardRequested = true;
    wakeDecodeThread();
}

void InfraredVideoDecoderPrivate::prevIrFrame()
{
    m_stepBackRequested = true;
    wakeDecodeThread();
}

// True means the seek was accepted, not that it is done; the decode thread serves it later. A
// position equal to the duration is accepted, one beyond it refused, and with an unknown duration
// there is no upper limit.
bool InfraredVideoDecoderPrivate::seek(int64_t positionUs)
{
    {
        std::lock_guard<std::mutex> lock(m_recordsMutex);
        // Checked as asked, before rescaling, which would round a position just outside the range
        // into it.
        if (!m_media.isOpen || positionUs < 0)
            return false;
        if (m_media.videoDuration >= 0 &&
            av_compare_ts(positionUs, kMicroseconds, m_media.videoDuration, m_media.videoTimeBase) > 0)
            return false;
        // A picture at or after this tick is at or after the position.
        const int64_t position = av_rescale_q_rnd(positionUs, kMicroseconds, m_media.videoTimeBase, AV_ROUND_UP);
        int64_t target = 0;
        // The rescaling answers with a negative number when the result does not fit, so that case
        // is refused here too.
        if (position < 0 || __builtin_add_overflow(position, m_media.videoStartTime, &target))
            return false;
        m_seekTarget = target;
        m_seekPositionUs = positionUs;
    }
    m_seeksAsked.fetch_add(1);
    // Raised after the target is stored, so the thread cannot take up the request with an old
    // target. Clearing the pending and retried flags makes it start afresh when an earlier seek is
    // still being served.
    m_seekRequested = true;
    m_seekPending = false;
    m_seekRetried = false;
    wakeDecodeThread();
    return true;
}

void InfraredVideoDecoderPrivate::setSpeedRate(double rate)
{
    // Written as a negated range so that NaN, for which both comparisons fail, is refused too.
    if (!(rate >= 0.1 && rate <= 8.0))
        return;
    const double before = m_speedRate.exchange(rate);
    // The new rate holds from the media time reached on: the part of the current picture's span
    // already played keeps its length in media time.
    int64_t clockBase = m_clockBase.load();
    const int64_t pausedAt = m_pausedAtUs.load();
    if (before == rate || clockBase == kClockUnset)
        return;
    // While paused, the time reached is that of the pause, the same point resume() measures from.
    const int64_t reached = m_pauseRequested.load() && pausedAt != kClockUnset ? pausedAt : nowUs();
    const int64_t played = reached - clockBase;
    // With 40000 microseconds played at rate 1 and a new rate of 2, the base moves to 20000 before
    // the time reached, since 20000 at double speed cover the same media time. A base not yet
    // passed stays, and a base the decode thread has replaced meanwhile is left alone.
    if (played > 0)
        m_clockBase.compare_exchange_strong(clockBase, reached - int64_t(double(played) * before / rate));
    // What it waits for comes at another time now.
    wakeDecodeThread();
}

int64_t InfraredVideoDecoderPrivate::getVideoDuration() const
{
    std::lock_guard<std::mutex> lock(m_recordsMutex);
    if (!m_media.isOpen || m_media.videoDuration < 0)
        return -1;
    return av_rescale_q(m_media.videoDuration, m_media.videoTimeBase, kMicroseconds);
}

VideoStreamParams InfraredVideoDecoderPrivate::getVideoStreamParams() const
{
    std::lock_guard<std::mutex> lock(m_recordsMutex);
    return m_videoParams;
}

AudioStreamParams InfraredVideoDecoderPrivate::getAudioStreamParams() const
{
    std::lock_guard<std::mutex> lock(m_recordsMutex);
    return m_audioParams;
}

std::vector<AnalysisObjectInfo> InfraredVideoDecoderPrivate::getAnalysisObjects() const
{
    std::lock_guard<std::mutex> lock(m_recordsMutex);
    return m_analysisObjects;
}

bool InfraredVideoDecoderPrivate::hasAudioStream() const
{
    std::lock_guard<std::mutex> lock(m_recordsMutex);
    return m_hasAudio;
}

std::optional<std::string> InfraredVideoDecoderPrivate::containerDeviceType() const
{
    std::lock_guard<std::mutex> lock(m_recordsMutex);
    return m_media.isOpen ? m_media.deviceType : std::nullopt;
}

bool InfraredVideoDecoderPrivate::hasIrDataStream() const
{
    std::lock_guard<std::mutex> lock(m_recordsMutex);
    return m_hasIr;
}

bool InfraredVideoDecoderPrivate::waitForLoop(const std::function<bool(uint64_t, bool)>& done,
                                              std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    // The predicate runs with m_wakeMutex held, which guards m_loopIdle, so it must not make a
    // control call: that would lock the same mutex again. False means the timeout passed with the
    // condition still unmet.
    return m_loopChanged.wait_for(lock, timeout, [&] { return done(m_loopIterations.load(), m_loopIdle); });
}
