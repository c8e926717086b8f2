// The decode thread: reading, decoding into the queues, trimming, and serving seeks and steps.
#include "InfraredVideoDecoderPrivate.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/FrameRate.h"

#include <algorithm>

using namespace calorix::irvideo;
using calorix::debugOutput;

namespace {

// Read-ahead limit and history kept for stepping back, in pictures.
constexpr size_t kReadAheadPictures = 50;
constexpr size_t kHistoryPictures = 20;
// Trimming follows the pictures; IR frames beyond this many are dropped oldest first, so a video
// stream that does not decode cannot make them pile up for the whole file.
constexpr size_t kMaxQueuedIrFrames = 4 * kReadAheadPictures;
// Sound frames kept before the current one for the pictures kept, whatever their times say: over
// 20 s of sound at 44.1 kHz.
constexpr size_t kMostSoundFramesKept = 1024;
// Sound frames decoded ahead of the current one, whatever their times say; the sound read beyond
// them waits in the backlog, compressed. Moving pictures read ahead keep well below it.
constexpr size_t kMostSoundFramesAhead = 1024;
// Sound packets held in a long gap between pictures, the newest.
constexpr size_t kMostSoundPacketsHeld = 1024;
// The sound kept for seeks back, in bytes of what it truly holds: the packets kept compressed after
// they were decoded and the decoded sound behind the current frame (keptSoundBytes). About ten
// minutes of a camera's 128 kbit/s sound compressed, the spans of the twenty pictures kept for
// stepping back of a recording at a picture every 20 s; the decoded sound yields first, since the
// packets kept hold it too at a tenth of its size or less.
constexpr size_t kMostSoundBytesKept = size_t(16) << 20;
// What an allocation costs beyond the bytes asked for: the allocator's own record and rounding.
constexpr size_t kAllocationBytes = 16;
// FFmpeg's record of a reference-counted buffer (AVBuffer, not public): data, size, count, free
// function, its argument and flags.
constexpr size_t kBufferRecordBytes = 48;
// Backlogged sound packets decoded in one turn of the loop, so that pictures are not held up.
constexpr size_t kSoundPacketsDecodedATurn = 16;
// After a read error the thread waits this long (or for a control call) before reading again.
constexpr int64_t kReadRetryDelayUs = 10000;
// A damaged file can fail one read for ever, or give packets that never become a picture or an IR
// frame. Reading ends after this many failed reads in a row; or once the video packets read since
// the last picture or IR frame span more of the video's time than pictures that decode can: the
// longest gap between pictures at the slowest rate taken, once more for each picture the video
// decoder holds back, and a margin for a late picture. A jump in the file's times (a camera left
// recording overnight, a clock set forward) counts as one such gap, and sound alone as none: the
// pictures after a jump, or after hours of sound, are read and shown. Or reading ends after this
// many reads and drains since then that did not move the media's time on (packets without a time,
// stamped before what was read already or past the plausible end), which a demuxer going round in
// circles gives.
constexpr int kMaxReadErrorsInARow = 16;
constexpr int64_t kLongestPictureGapUs = int64_t(1000000 / calorix::kSlowestFrameRate + 0.5);
constexpr int64_t kLatePictureMarginUs = 10000000;
constexpr int kMaxStillReadsWithoutFrame = 1000;
// The video decoder's own delay is a few pictures; a damaged stream's reorder depth is not trusted
// beyond this.
constexpr int kMostPicturesHeldBack = 32;

} // namespace

int64_t InfraredVideoDecoderPrivate::nowUs() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(m_clock.now()).count();
}

void InfraredVideoDecoderPrivate::decodeThread()
{
    calorix::setCurrentThreadName("irvideo-decode");
    debugOutput("OrvelInfraredVideoDecoder::decodeThread started.");
    PacketPtr packet = makePacket();
    while (!m_stopRequested.load()) {
        uint64_t generation = 0;
        {
            std::lock_guard<std::mutex> lock(m_wakeMutex);
            generation = m_wakeGeneration;
            m_loopIterations.fetch_add(1);
        }
        m_loopChanged.notify_all();

        convertAhead();
        const ControlResult control = controlStep();
        if (control == ControlStop)
            break;
        if (control == ControlServed) {
            if (m_decoderState.load() == 3)
                m_decoderState = 1;
            // Paused with nothing to serve: nothing is due until a control call.
            if (m_pauseRequested.load() && !m_seekRequested.load() && !m_stepBackRequested.load() &&
                !m_stepForwardRequested.load())
                waitForWake(generation, std::nullopt);
            continue;
        }

        std::optional<int64_t> nextDueUs;
        bool presented = false;
        // A paused decoder reads on for a pending step but shows nothing on its own.
        if (!m_seekRequested.load() && !m_pauseRequested.load()) {
            if (m_decoderState.load() == 1) {
                presented = presentationStep(nextDueUs);
                // The end comes once the last picture has had its span.
                if (m_endReached && everythingShown() && isLastPictureOver(nextDueUs)) {
                    m_decoderState = 3;
                    void* user = nullptr;
                    const OrvelDecoderCallbacks calls = callbacks(user);
                    if (calls.onDecodeState)
                        calls.onDecodeState(3, user);
                    continue;
                }
            } else if (m_decoderState.load() == 3) {
                waitForWake(generation, std::nullopt);
                continue;
            }
        }

        if (decodeSoundBacklog())
            continue;
        const TrimResult trimmed = trim();
        if (trimmed == TrimResult::Dropped)
            continue;
        if (trimmed == TrimResult::Full || m_endReached || isWaitingForSoundRoom()) {
            // Nothing to read or decode: wait for the next picture or a control call.
            if (!presented)
                waitForWake(generation, nextDueUs);
            continue;
        }

        if (!m_inputEnded) {
            const int read = av_read_frame(m_input.get(), packet.get());
            // The file's disk stopped answering: decoding fails here, neither retried nor taken
            // for the file's end, whatever FFmpeg made of the read.
            if (m_input.hasReadStalled() && !m_stopRequested.load()) {
                av_packet_unref(packet.get());
                failFatally(AVERROR(ETIMEDOUT));
                break;
            }
            if (read == AVERROR_EOF) {
                m_inputEnded = true;
            } else if (read < 0) {
                if (m_stopRequested.load())
                    continue;
                debugOutput("decode error:" + ffmpegErrorText(read));
                // A damaged file fails the same read again and again: its end is here.
                if (++m_readErrorsInARow < kMaxReadErrorsInARow) {
                    waitForWake(generation, nowUs() + kReadRetryDelayUs);
                    continue;
                }
                debugOutput("decode error: reading makes no progress, the input ends here");
                m_inputEnded = true;
            } else {
                m_readErrorsInARow = 0;
                noteRead(*packet);
            }
        }
        if (m_inputEnded)
            ++m_reading.stillReads; // a drain
        dispatch(packet.get());
        av_packet_unref(packet.get());
        endWithoutProgress();
        if (m_videoDrained && m_audioDrained)
            m_endReached = true;
    }

    m_decoderState = 0;
    void* user = nullptr;
    const OrvelDecoderCallbacks calls = callbacks(user);
    if (calls.onDecodeState)
        calls.onDecodeState(0, user);
    clearDecoder();
    debugOutput("OrvelInfraredVideoDecoder::decodeThread finished.");
    m_threadFinished = true;
}

void InfraredVideoDecoderPrivate::waitForWake(uint64_t generation, std::optional<int64_t> dueUs)
{
    // Nothing is left half done while the thread waits.
    finishPendingIrFrame();
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    if (m_wakeGeneration != generation || m_stopRequested.load())
        return;
    if (dueUs) {
        m_clock.waitUntil(m_wake, lock, std::chrono::microseconds(*dueUs));
        return;
    }
    m_loopIdle = true;
    m_loopChanged.notify_all();
    m_wake.wait(lock, [&] { return m_wakeGeneration != generation; });
    m_loopIdle = false;
}

InfraredVideoDecoderPrivate::ControlResult InfraredVideoDecoderPrivate::controlStep()
{
    if (m_seekRequested.load() || m_pauseRequested.load())
        finishPendingIrFrame();
    if (m_seekRequested.load())
        return serveSeek();
    if (!m_pauseRequested.load())
        return ControlGoOn;
    if (m_stepBackRequested.load())
        return serveStepBack();
    if (m_stepForwardRequested.load())
        return serveStepForward();
    return ControlServed;
}

InfraredVideoDecoderPrivate::ControlResult InfraredVideoDecoderPrivate::serveSeek()
{
    // Pictures are matched with their IR frames, so the seek waits for the first one. A file
    // without an IR stream, or whose frames have all been read, has none to wait for.
    if (m_irStream >= 0 && !m_firstIrFrameSeen && !m_inputEnded)
        return ControlGoOn;
    const uint64_t served = m_seeksAsked.load();
    int64_t target = 0;
    int64_t askedUs = 0;
    int64_t startTs = 0;
    AVRational timeBase{1, 90000};
    {
        std::lock_guard<std::mutex> lock(m_recordsMutex);
        target = m_seekTarget.load();
        askedUs = m_seekPositionUs.load();
        startTs = m_media.videoStartTime;
        timeBase = m_media.videoTimeBase;
    }
    // The target is the first tick at or after the position: a picture on it may still lie after it.
    const auto isAfterPosition = [&](int64_t timestamp) {
        int64_t fromStart = 0;
        return timestamp != AV_NOPTS_VALUE && !__builtin_sub_overflow(timestamp, startTs, &fromStart) &&
               av_compare_ts(fromStart, timeBase, askedUs, kMicroseconds) > 0;
    };
    // No picture comes any more: the last one read is the file's last.
    const bool isEveryPictureQueued = m_inputEnded && m_videoDrained;
    // Whether a picture stands for its span (the next one more than a second after it) rather than
    // moving on to the next.
    const auto isLongSpan = [this](int64_t timestamp, int64_t nextTimestamp) {
        int64_t gapUs = 0;
        return !__builtin_sub_overflow(videoUs(nextTimestamp), videoUs(timestamp), &gapUs) &&
               gapUs > kLongestMovingPictureGapUs;
    };
    if (!m_videoQueue.empty()) {
        const size_t last = m_videoQueue.size() - 1;
        // Where the last picture read ends, by its packet's duration.
        int64_t backEnd = 0;
        if (__builtin_add_overflow(m_videoQueue.back().timestamp, std::max<int64_t>(m_videoQueue.back().duration, 0),
                                   &backEnd))
            backEnd = INT64_MAX;
        std::optional<size_t> chosen;
        if (m_seekRetried.load()) {
            chosen = 0;
        } else if (target >= m_videoQueue.front().timestamp && target <= m_videoQueue.back().timestamp) {
            size_t index = 0;
            while (m_videoQueue.at(index).timestamp < target)
                ++index;
            // A target in the span of a picture far from the next one shows that picture.
            if (index > 0 && isAfterPosition(m_videoQueue.at(index).timestamp) &&
                isLongSpan(m_videoQueue.at(index - 1).timestamp, m_videoQueue.at(index).timestamp))
                --index;
            chosen = index;
        } else if (target > m_videoQueue.back().timestamp && isEveryPictureQueued) {
            // The file's last picture lasts until the file's end (seek() takes no target past it).
            chosen = last;
        } else if (target > m_videoQueue.back().timestamp && target < backEnd) {
            // The last picture read lasts until the next one begins: a target there belongs to it
            // when it stands for its span. Else the next picture is the one at or after the target:
            // read on to it, or reposition when reading on cannot reach it.
            if (isLongSpan(m_videoQueue.back().timestamp, backEnd))
                chosen = last;
            else if (!m_seekPending.load() && !readAheadFull())
                return ControlGoOn;
        } else if (m_seekPending.load() && target < m_videoQueue.front().timestamp) {
            chosen = 0;
        }
        // Shown once its IR frame has been read.
        if (chosen && !irReadUpTo(m_videoQueue.at(*chosen).timestamp))
            return ControlGoOn;
        // A target in a picture's span is where playing goes on from: the time the picture is shown
        // at (the time asked for), the next picture's wait and the sound all count from it.
        std::optional<int64_t> positionTs;
        std::optional<int64_t> positionUs;
        if (chosen) {
            const int64_t pictureTs = m_videoQueue.at(*chosen).timestamp;
            const bool isInSpan = !m_seekRetried.load() && pictureTs != AV_NOPTS_VALUE && pictureTs < target;
            positionTs = isInSpan ? target : pictureTs;
            if (isInSpan)
                positionUs = askedUs;
        }
        // The sound from a position whose decoded sound has left the queues is decoded again from
        // the sound kept; when that does not reach back to it, the picture is read anew, with its
        // sound.
        if (chosen && m_audioStream >= 0 && !m_seekPending.load() && !m_seekRetried.load() &&
            videoUs(*positionTs) < m_soundGoneBeforeUs && !decodeKeptSoundAgainFrom(videoUs(*positionTs)))
            chosen.reset();
        if (chosen) {
            m_videoQueue.setCurrent(*chosen);
            if (m_audioStream >= 0)
                placeSoundAt(videoUs(*positionTs));
            // Done before the picture goes out: a caller that seeks again on seeing it asks for
            // one more, and so does one that asked while this one was served.
            m_seekPending = false;
            m_seekRetried = false;
            m_seekRequested = false;
            if (m_seeksAsked.load() != served)
                m_seekRequested = true;
            showCurrent(nowUs(), positionUs);
            return ControlServed;
        }
    }
    if (m_seekPending.load()) {
        if (!isEveryPictureQueued || !m_videoQueue.empty())
            return ControlGoOn;
        // No picture of the file decodes: there is nothing to show.
        m_seekPending = false;
        m_seekRequested = false;
        if (m_seeksAsked.load() != served)
            m_seekRequested = true;
        return ControlServed;
    }

    if (m_inputEnded && !reopenInput())
        return ControlStop;
    m_clockBase = nowUs();
    int result = av_seek_frame(m_input.get(), m_videoStream, target, AVSEEK_FLAG_BACKWARD);
    if (result == -1) {
        debugOutput("seek frame failed." + ffmpegErrorText(result) + "  Trying again");
        result = av_seek_frame(m_input.get(), m_videoStream, target, 0);
        if (result == -1) {
            debugOutput("seek frame failed." + ffmpegErrorText(result));
            m_seekRequested = false;
            m_seekPending = true;
            m_inputEnded = m_endReached = false;
            return ControlServed;
        }
        m_seekRetried = true;
    }
    if (result < 0) {
        debugOutput("seek frame failed." + ffmpegErrorText(result));
        m_seekRequested = false;
        return failFatally(result);
    }
    m_seekPending = true;
    ++m_repositions;
    afterReposition();
    emptyQueues();
    return ControlGoOn;
}

bool InfraredVideoDecoderPrivate::reopenInput()
{
    // After the end of the file the demuxer is reopened rather than sought: over the bytes opened
    // at the start, which stay the file that was opened whatever its path names by now.
    const int result = reopenBoundedInput(m_path, {&InfraredVideoDecoderPrivate::interruptRequested, this},
                                          m_openProgress, m_recordingOpener, m_input);
    if (result < 0) {
        debugOutput("seek frame failed." + ffmpegErrorText(result));
        m_seekRequested = false;
        failFatally(result);
        return false;
    }
    ++m_reopens;
    m_inputEnded = m_endReached = false;
    m_videoDrained = false;
    m_audioDrained = m_audioStream < 0;
    m_firstIrFrameSeen = false;
    m_firstIrFramePts = 0;
    m_irReadTimestamp = INT64_MIN;
    restartReadProgress();
    return true;
}

InfraredVideoDecoderPrivate::ControlResult InfraredVideoDecoderPrivate::failFatally(int error)
{
    // A local recording times out only where its disk stopped answering.
    if (error == AVERROR(ETIMEDOUT) || (m_input && m_input.hasReadStalled()))
        m_hasReadStalled = true;
    m_decoderState = -1;
    if (!m_stopRequested.load()) {
        void* user = nullptr;
        const OrvelDecoderCallbacks calls = callbacks(user);
        if (calls.onDecodeError)
            calls.onDecodeError(error, ffmpegErrorText(error).c_str(), user);
    }
    return ControlStop;
}

void InfraredVideoDecoderPrivate::restartReadProgress()
{
    m_readErrorsInARow = 0;
    m_reading = ReadPosition();
    m_lastProgress = ReadPosition();
    m_lastVideoReadUs = kNoMediaTime;
    m_heldSound.clear();
    m_soundBacklog.clear();
    clearKeptSound();
    m_seekSoundFloorUs = kNoMediaTime;
    m_soundFromUs = kNoMediaTime;
}

void InfraredVideoDecoderPrivate::noteRead(const AVPacket& packet)
{
    // Decoding time first: the video's presentation times go back and forth where pictures are
    // reordered.
    const int64_t time = packet.dts != AV_NOPTS_VALUE ? packet.dts : packet.pts;
    if (time != AV_NOPTS_VALUE && packet.stream_index >= 0 && unsigned(packet.stream_index) < m_input->nb_streams) {
        const int64_t timeUs = av_rescale_q(time, m_input->streams[packet.stream_index]->time_base, kMicroseconds);
        const bool isPlausible = m_plausibleEndUs < 0 || timeUs <= m_plausibleEndUs;
        if (isPlausible && packet.stream_index == m_videoStream)
            noteVideoRead(timeUs);
        if (isPlausible && (m_reading.mediaUs == kNoMediaTime || timeUs > m_reading.mediaUs)) {
            m_reading.mediaUs = timeUs;
            return;
        }
    }
    ++m_reading.stillReads;
}

void InfraredVideoDecoderPrivate::noteVideoRead(int64_t timeUs)
{
    if (m_reading.latestVideoUs != kNoMediaTime && timeUs <= m_reading.latestVideoUs)
        return;
    if (m_reading.latestVideoUs != kNoMediaTime) {
        const uint64_t stepUs = uint64_t(timeUs) - uint64_t(m_reading.latestVideoUs);
        m_reading.videoSpanUs += int64_t(std::min<uint64_t>(stepUs, uint64_t(kLongestPictureGapUs)));
    }
    m_reading.latestVideoUs = timeUs;
}

int InfraredVideoDecoderPrivate::picturesHeldBack() const
{
    if (!m_videoDecoder)
        return 0;
    // Frame threads give a picture only once each of them has a packet.
    int held = std::clamp(m_videoDecoder->has_b_frames, 0, kMostPicturesHeldBack);
    if (m_videoDecoder->active_thread_type & FF_THREAD_FRAME)
        held += std::clamp(m_videoDecoder->thread_count - 1, 0, kMostPicturesHeldBack);
    return held;
}

bool InfraredVideoDecoderPrivate::isReadingWithoutProgress() const
{
    if (m_reading.stillReads - m_lastProgress.stillReads >= kMaxStillReadsWithoutFrame)
        return true;
    const int64_t spanUs = m_reading.videoSpanUs - m_lastProgress.videoSpanUs;
    if (spanUs <= kLongestPictureGapUs + kLatePictureMarginUs)
        return false;
    return spanUs > (1 + picturesHeldBack()) * kLongestPictureGapUs + kLatePictureMarginUs;
}

void InfraredVideoDecoderPrivate::endWithoutProgress()
{
    if (!isReadingWithoutProgress())
        return;
    // The frame being decoded may count as progress.
    if (m_irPending) {
        finishPendingIrFrame();
        if (!isReadingWithoutProgress())
            return;
    }
    m_lastProgress = m_reading;
    if (!m_inputEnded) {
        debugOutput("decode error: no picture or IR frame comes, the input ends here");
        m_inputEnded = true;
    } else {
        // Draining makes no progress either: the decoders are done.
        m_videoDrained = m_audioDrained = true;
    }
}

void InfraredVideoDecoderPrivate::afterReposition()
{
    restartReadProgress();
    m_irReadTimestamp = INT64_MIN;
    m_inputEnded = m_endReached = false;
    // Decoders drained at the end of the file take packets again after the flush.
    m_videoDrained = false;
    m_audioDrained = m_audioStream < 0;
    flushDecoders();
}

void InfraredVideoDecoderPrivate::stepShown()
{
    // Playing on from a picture a step showed, its span begins anew.
    if (m_clockBase.load() != kClockUnset)
        m_clockBase = nowUs();
}

InfraredVideoDecoderPrivate::ControlResult InfraredVideoDecoderPrivate::serveStepForward()
{
    if (!m_irQueue.hasCurrent()) {
        m_stepForwardRequested = false;
        return ControlServed;
    }
    if (m_irQueue.currentIsLast()) {
        // Read on until a newer frame is queued, unless none can come.
        if (m_inputEnded || readAheadFull()) {
            m_stepForwardRequested = false;
            return ControlServed;
        }
        return ControlGoOn;
    }
    // IR frames need no decoding and run ahead of the pictures: wait for the one of that time.
    const int64_t nextTime = m_irQueue.at(m_irQueue.currentIndex() + 1).timestamp;
    if (!m_videoDrained && (m_videoQueue.empty() || m_videoQueue.back().timestamp < nextTime) && !readAheadFull())
        return ControlGoOn;
    // Cleared before the frame goes out: a caller that steps again on seeing it asks for one more.
    m_stepForwardRequested = false;
    m_irQueue.setCurrent(m_irQueue.currentIndex() + 1);
    deliverIr(m_irQueue.current());
    alignVideoToIr();
    deliverCurrentPicture();
    stepShown();
    return ControlServed;
}

InfraredVideoDecoderPrivate::ControlResult InfraredVideoDecoderPrivate::serveStepBack()
{
    if (!m_irQueue.hasCurrent()) {
        m_stepBackRequested = false;
        return ControlServed;
    }
    if (m_irQueue.currentIndex() > 0 && !m_seekPending.load()) {
        m_stepBackRequested = false;
        m_irQueue.setCurrent(m_irQueue.currentIndex() - 1);
        deliverIr(m_irQueue.current());
        alignVideoToIr();
        deliverCurrentPicture();
        stepShown();
        return ControlServed;
    }
    const int64_t currentPts = m_irQueue.current().timestamp;
    if (m_firstIrFrameSeen && currentPts == m_firstIrFramePts) {
        m_stepBackRequested = false;
        return ControlServed;
    }
    if (m_seekPending.load())
        return ControlGoOn; // older frames are being decoded in front of the current ones

    const double frameRate = getVideoStreamParams().frameRate;
    const int64_t periodUs = frameRate > 0 ? int64_t(1000000.0 / frameRate) : 40000;
    AVRational videoTimeBase;
    {
        std::lock_guard<std::mutex> lock(m_recordsMutex);
        videoTimeBase = m_media.videoTimeBase;
    }
    const int64_t target = currentPts - av_rescale_q(periodUs, kMicroseconds, videoTimeBase);
    m_clockBase = nowUs();
    const int result = av_seek_frame(m_input.get(), m_videoStream, target, AVSEEK_FLAG_BACKWARD);
    if (result == -1) {
        m_stepBackRequested = false;
        m_seekPending = false;
        m_inputEnded = m_endReached = false;
        return ControlServed;
    }
    if (result < 0) {
        m_stepBackRequested = false;
        return failFatally(result);
    }
    m_seekPending = true;
    ++m_repositions;
    m_videoCatchingUp = m_videoQueue.hasCurrent();
    m_irCatchingUp = true;
    afterReposition();
    // The sound of the pictures stepped back to is not decoded again.
    if (m_videoQueue.hasCurrent())
        noteSoundGoneBefore(videoUs(m_videoQueue.current().timestamp));
    m_videoQueue.keepOnlyCurrent();
    m_audioQueue.keepOnlyCurrent();
    m_decodedSoundBytes = m_audioQueue.empty() ? 0 : m_audioQueue.front().bytes;
    m_irQueue.keepOnlyCurrent();
    return ControlGoOn;
}

bool InfraredVideoDecoderPrivate::readAheadFull() const
{
    return m_videoQueue.size() >= kReadAheadPictures && m_videoQueue.countBeforeCurrent() <= kHistoryPictures;
}

bool InfraredVideoDecoderPrivate::irReadUpTo(int64_t pictureTimestamp) const
{
    // Several IR packets share a time (the frame, its analysis objects, new parameters): a later one
    // says all of them have been read. A full read-ahead reads nothing more: the picture is shown
    // with what there is.
    return m_irStream < 0 || m_inputEnded || m_irReadTimestamp > pictureTimestamp || readAheadFull();
}

void InfraredVideoDecoderPrivate::dropSoundFront(size_t count)
{
    if (count == 0)
        return;
    const DecodedAudio& lastDropped = m_audioQueue.at(count - 1);
    int64_t endUs = 0;
    if (lastDropped.timestamp != AV_NOPTS_VALUE &&
        !__builtin_add_overflow(audioUs(lastDropped.timestamp), audioFrameUs(lastDropped), &endUs))
        noteSoundGoneBefore(endUs);
    for (size_t index = 0; index < count; ++index)
        m_decodedSoundBytes -= m_audioQueue.at(index).bytes;
    m_audioQueue.dropFront(count);
}

void InfraredVideoDecoderPrivate::trimSoundHistory()
{
    // Pictures far apart keep far more sound behind the current frame than the pictures kept for
    // stepping back need.
    if (m_audioQueue.hasCurrent() && m_audioQueue.currentIndex() > kMostSoundFramesKept)
        dropSoundFront(m_audioQueue.currentIndex() - kMostSoundFramesKept);
    trimKeptSound();
}

InfraredVideoDecoderPrivate::TrimResult InfraredVideoDecoderPrivate::trim()
{
    trimSoundHistory();
    if (m_videoQueue.size() < kReadAheadPictures)
        return TrimResult::None;
    const size_t before = m_videoQueue.countBeforeCurrent();
    if (before <= kHistoryPictures)
        return TrimResult::Full;
    m_videoQueue.dropFront(before - kHistoryPictures);
    if (m_irStream >= 0) {
        finishPendingIrFrame();
        const int64_t firstPicture = m_videoQueue.front().timestamp;
        size_t drop = 0;
        while (drop < m_irQueue.size() && drop < m_irQueue.countBeforeCurrent() &&
               m_irQueue.at(drop).timestamp < firstPicture)
            ++drop;
        m_irQueue.dropFront(drop);
    }
    if (m_audioStream >= 0 && m_audioQueue.hasCurrent()) {
        // The sound of the pictures kept for stepping back stays, for a seek back to them.
        const int64_t firstPictureUs = videoUs(m_videoQueue.front().timestamp);
        size_t drop = 0;
        const auto isPast = [&](const DecodedAudio& audio) {
            return audio.timestamp == AV_NOPTS_VALUE || endsBefore(audio, firstPictureUs);
        };
        const size_t current = m_audioQueue.currentIndex();
        while (drop < current && (current - drop > kMostSoundFramesKept || isPast(m_audioQueue.at(drop))))
            ++drop;
        dropSoundFront(drop);
        // And the sound kept compressed, but the packet that primes the decoder for the first picture.
        size_t dropKept = 0;
        while (dropKept + 1 < m_soundKept.size() &&
               soundPacketEndUs(*m_soundKept[dropKept + 1]).value_or(INT64_MAX) <= firstPictureUs)
            ++dropKept;
        dropKeptSoundFront(dropKept);
    }
    return TrimResult::Dropped;
}

int InfraredVideoDecoderPrivate::dispatch(AVPacket* packet)
{
    const int stream = packet->stream_index;
    if (m_inputEnded) {
        // The sound after the last picture plays.
        if (!m_heldSound.empty())
            decodeHeldSound();
    } else if (stream == m_videoStream) {
        videoPacketRead(*packet);
    } else if (stream == m_audioStream && !m_audioDrained) {
        soundPacketRead(packet);
        return 0;
    }
    if (!m_videoDrained && (stream == m_videoStream || m_inputEnded))
        return decodePacket(m_videoDecoder.get(), m_inputEnded ? nullptr : packet, true);
    // The sound decoder is drained after the backlog's last packet.
    if (!m_audioDrained && m_inputEnded) {
        if (!m_soundBacklog.empty())
            return 0;
        return decodePacket(m_audioDecoder.get(), nullptr, false);
    }
    if (!m_inputEnded && stream == m_irStream && m_irStream >= 0) {
        finishPendingIrFrame();
        const int64_t pts = packet->pts;
        if (pts != AV_NOPTS_VALUE)
            m_irReadTimestamp = std::max(m_irReadTimestamp, pts);
        const int type = m_irPackets.handlePacket(packet->data, uint64_t(packet->size), pts, *this, &m_pendingIr);
        if (m_pendingIr.payload) {
            // Its values are decoded while the next packets are read and decoded.
            if (!m_pendingIrPacket)
                m_pendingIrPacket = makePacket();
            av_packet_move_ref(m_pendingIrPacket.get(), packet);
            m_irAhead.start([this] { return m_irPackets.decodePending(m_pendingIr); });
            m_irPending = true;
            m_pendingIrRead = m_reading;
        }
        if (type == 0 && !m_firstIrFrameSeen) {
            m_firstIrFrameSeen = true;
            m_firstIrFramePts = pts;
        }
    }
    return 0;
}

void InfraredVideoDecoderPrivate::videoPacketRead(const AVPacket& packet)
{
    const int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (time == AV_NOPTS_VALUE)
        return;
    const int64_t timeUs = av_rescale_q(time, m_input->streams[m_videoStream]->time_base, kMicroseconds);
    m_lastVideoReadUs = std::max(m_lastVideoReadUs, timeUs);
    // The picture a seek shows is this one or a later one: the sound before it is not its sound.
    if (isSeekWaitingForPicture() && time <= m_seekTarget.load() && timeUs > m_seekSoundFloorUs) {
        m_seekSoundFloorUs = timeUs;
        dropBackloggedSoundBefore(timeUs);
    }
    // What lies up to the picture's time falls in its long gap and is skipped; what the streams'
    // interleaving read ahead of it plays after it.
    while (!m_heldSound.empty()) {
        const AVPacket& held = *m_heldSound.front();
        const int64_t heldTime = held.pts != AV_NOPTS_VALUE ? held.pts : held.dts;
        if (av_rescale_q(heldTime, m_input->streams[m_audioStream]->time_base, kMicroseconds) > m_lastVideoReadUs)
            break;
        m_heldSound.pop_front();
    }
    if (!m_heldSound.empty())
        decodeHeldSound();
}

bool InfraredVideoDecoderPrivate::isSoundInALongGap(const AVPacket& packet) const
{
    const int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (time == AV_NOPTS_VALUE || m_lastVideoReadUs == kNoMediaTime)
        return false;
    const int64_t timeUs = av_rescale_q(time, m_input->streams[m_audioStream]->time_base, kMicroseconds);
    return timeUs > m_lastVideoReadUs &&
           uint64_t(timeUs) - uint64_t(m_lastVideoReadUs) > uint64_t(kLongestPictureWaitUs);
}

void InfraredVideoDecoderPrivate::soundPacketRead(AVPacket* packet)
{
    if (isSoundInALongGap(*packet)) {
        // Hours of sound read through a jump in the pictures' times are not held: only the newest
        // can follow a picture, and after the last one none is paced past its longest wait.
        if (m_heldSound.size() >= kMostSoundPacketsHeld)
            m_heldSound.pop_front();
        m_heldSound.push_back(makePacket());
        av_packet_move_ref(m_heldSound.back().get(), packet);
        return;
    }
    decodeOrBacklogSound(packet);
}

void InfraredVideoDecoderPrivate::decodeOrBacklogSound(AVPacket* packet)
{
    if (!isSeekWaitingForPicture() && m_soundBacklog.empty() && !isSoundAheadFull()) {
        PacketPtr decoded = makePacket();
        av_packet_move_ref(decoded.get(), packet);
        decodeSound(std::move(decoded));
        return;
    }
    m_soundBacklog.push_back(makePacket());
    av_packet_move_ref(m_soundBacklog.back().get(), packet);
}

void InfraredVideoDecoderPrivate::decodeHeldSound()
{
    std::deque<PacketPtr> held;
    held.swap(m_heldSound);
    for (const PacketPtr& packet : held)
        decodeOrBacklogSound(packet.get());
}

bool InfraredVideoDecoderPrivate::isSoundAheadFull() const
{
    const size_t ahead =
        m_audioQueue.hasCurrent() ? m_audioQueue.size() - m_audioQueue.currentIndex() - 1 : m_audioQueue.size();
    return ahead >= kMostSoundFramesAhead;
}

bool InfraredVideoDecoderPrivate::decodeSoundBacklog()
{
    if (m_soundBacklog.empty() || isSeekWaitingForPicture())
        return false;
    size_t decoded = 0;
    while (decoded < kSoundPacketsDecodedATurn && !m_soundBacklog.empty() && !isSoundAheadFull()) {
        PacketPtr packet = std::move(m_soundBacklog.front());
        m_soundBacklog.pop_front();
        decodeSound(std::move(packet));
        ++decoded;
    }
    return decoded > 0;
}

void InfraredVideoDecoderPrivate::decodeSound(PacketPtr packet)
{
    decodePacket(m_audioDecoder.get(), packet.get(), false);
    // Kept in time order only: sound without a time, or before what is kept, cannot be found again.
    const std::optional<int64_t> startUs = soundPacketStartUs(*packet);
    if (!startUs || (!m_soundKept.empty() && *startUs <= soundPacketStartUs(*m_soundKept.back()).value_or(INT64_MAX))) {
        clearKeptSound();
        return;
    }
    m_soundKeptBytes += keptBytes(*packet);
    m_soundKept.push_back(std::move(packet));
    trimKeptSound();
}

size_t InfraredVideoDecoderPrivate::keptBytes(const AVPacket& packet)
{
    // The packet, its buffer as allocated (padding included) with the buffer's two records, and its
    // side data.
    size_t bytes = sizeof(AVPacket) + kAllocationBytes;
    if (packet.buf != nullptr)
        bytes += packet.buf->size + 3 * kAllocationBytes + sizeof(AVBufferRef) + kBufferRecordBytes;
    else
        bytes += size_t(std::max(packet.size, 0));
    for (int index = 0; index < packet.side_data_elems; ++index)
        bytes += packet.side_data[index].size + sizeof(AVPacketSideData) + kAllocationBytes;
    return bytes;
}

size_t InfraredVideoDecoderPrivate::decodedBytes(const AVFrame& frame)
{
    size_t bytes = sizeof(AVFrame) + kAllocationBytes;
    for (const AVBufferRef* buffer : frame.buf) {
        if (buffer != nullptr)
            bytes += buffer->size + sizeof(AVBufferRef) + kBufferRecordBytes + 3 * kAllocationBytes;
    }
    for (int index = 0; index < frame.nb_extended_buf; ++index)
        bytes += frame.extended_buf[index]->size + sizeof(AVBufferRef) + kBufferRecordBytes + 3 * kAllocationBytes;
    return bytes;
}

size_t InfraredVideoDecoderPrivate::keptSoundBytes() const
{
    size_t bytes = m_soundKeptBytes;
    const size_t behind = m_audioQueue.hasCurrent() ? m_audioQueue.currentIndex() : 0;
    for (size_t index = 0; index < behind; ++index)
        bytes += m_audioQueue.at(index).bytes;
    return bytes;
}

void InfraredVideoDecoderPrivate::trimKeptSound()
{
    // All the decoded sound, ahead of the current frame too, within the limit: nothing to count.
    if (m_soundKeptBytes + m_decodedSoundBytes <= kMostSoundBytesKept)
        return;
    size_t bytes = keptSoundBytes();
    if (bytes <= kMostSoundBytesKept)
        return;
    // The decoded sound behind the current frame first, oldest first: its packets are kept.
    size_t drop = 0;
    const size_t behind = m_audioQueue.hasCurrent() ? m_audioQueue.currentIndex() : 0;
    while (drop < behind && bytes > kMostSoundBytesKept)
        bytes -= m_audioQueue.at(drop++).bytes;
    dropSoundFront(drop);
    while (m_soundKeptBytes > kMostSoundBytesKept && m_soundKept.size() > 1)
        dropKeptSoundFront(1);
}

void InfraredVideoDecoderPrivate::dropKeptSoundFront(size_t count)
{
    for (size_t index = 0; index < count && !m_soundKept.empty(); ++index) {
        m_soundKeptBytes -= keptBytes(*m_soundKept.front());
        m_soundKept.pop_front();
    }
}

void InfraredVideoDecoderPrivate::clearKeptSound()
{
    m_soundKept.clear();
    m_soundKeptBytes = 0;
}

bool InfraredVideoDecoderPrivate::decodeKeptSoundAgainFrom(int64_t timeUs)
{
    // The first packet that ends after the time, and the one before it, whose end primes the
    // decoder for it.
    size_t first = 0;
    while (first < m_soundKept.size() && soundPacketEndUs(*m_soundKept[first]).value_or(INT64_MAX) <= timeUs)
        ++first;
    if (first == m_soundKept.size() || (first == 0 && soundPacketStartUs(*m_soundKept[0]).value_or(0) > timeUs))
        return false;
    if (first > 0)
        --first;
    while (m_soundKept.size() > first) {
        m_soundKeptBytes -= keptBytes(*m_soundKept.back());
        m_soundBacklog.push_front(std::move(m_soundKept.back()));
        m_soundKept.pop_back();
    }
    m_audioQueue.clear();
    m_decodedSoundBytes = 0;
    avcodec_flush_buffers(m_audioDecoder.get());
    // Decoded to its end again, if it had been.
    m_audioDrained = false;
    m_endReached = false;
    m_soundGoneBeforeUs = timeUs;
    return true;
}

bool InfraredVideoDecoderPrivate::isWaitingForSoundRoom() const
{
    return m_inputEnded && m_videoDrained && !m_audioDrained && !m_soundBacklog.empty();
}

std::optional<int64_t> InfraredVideoDecoderPrivate::soundPacketStartUs(const AVPacket& packet) const
{
    const int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (time == AV_NOPTS_VALUE)
        return std::nullopt;
    return audioUs(time);
}

std::optional<int64_t> InfraredVideoDecoderPrivate::soundPacketEndUs(const AVPacket& packet) const
{
    const int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    int64_t end = 0;
    if (time == AV_NOPTS_VALUE || __builtin_add_overflow(time, std::max<int64_t>(packet.duration, 0), &end))
        return std::nullopt;
    return audioUs(end);
}

void InfraredVideoDecoderPrivate::dropBackloggedSoundBefore(int64_t timeUs)
{
    size_t drop = 0;
    std::optional<int64_t> droppedEndUs;
    while (drop + 1 < m_soundBacklog.size()) {
        const std::optional<int64_t> endUs = soundPacketEndUs(*m_soundBacklog[drop + 1]);
        if (!endUs || *endUs > timeUs)
            break;
        droppedEndUs = soundPacketEndUs(*m_soundBacklog[drop]);
        ++drop;
    }
    if (drop == 0)
        return;
    m_soundBacklog.erase(m_soundBacklog.begin(), m_soundBacklog.begin() + std::ptrdiff_t(drop));
    if (droppedEndUs)
        noteSoundGoneBefore(*droppedEndUs);
}

int InfraredVideoDecoderPrivate::decodePacket(AVCodecContext* decoder, AVPacket* packet, bool isVideo)
{
    const char* failure = isVideo ? "video decode error:" : "audio decode error:";
    FramePtr frame = makeFrame();
    // Takes every frame the decoder has ready; false after an error (the decoder is flushed).
    int result = 1;
    const auto receiveAll = [&]() {
        for (;;) {
            const int received = avcodec_receive_frame(decoder, frame.get());
            if (received == AVERROR(EAGAIN))
                return true;
            if (received == AVERROR_EOF) {
                if (m_inputEnded)
                    (isVideo ? m_videoDrained : m_audioDrained) = true;
                result = 0;
                return true;
            }
            if (received < 0) {
                debugOutput(failure + ffmpegErrorText(received));
                avcodec_flush_buffers(decoder);
                return false;
            }
            result = 0;
            const int64_t timestamp =
                frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
            if (isVideo) {
                DecodedPicture picture;
                picture.duration = frame->pkt_duration;
                picture.timestamp = timestamp;
                picture.frame = std::move(frame);
                insertPicture(std::move(picture));
            } else {
                DecodedAudio audio;
                audio.timestamp = timestamp;
                audio.bytes = decodedBytes(*frame);
                audio.frame = std::move(frame);
                insertAudio(std::move(audio));
            }
            frame = makeFrame();
        }
    };
    int sent = avcodec_send_packet(decoder, packet);
    if (sent == AVERROR(EAGAIN)) {
        // Frame threading holds frames back: take them, then the packet goes in.
        if (!receiveAll())
            return 1;
        sent = avcodec_send_packet(decoder, packet);
    }
    if (sent < 0 && sent != AVERROR_EOF) {
        debugOutput(failure + ffmpegErrorText(sent));
        avcodec_flush_buffers(decoder);
        return 1;
    }
    if (!receiveAll())
        return 1;
    return result;
}

void InfraredVideoDecoderPrivate::finishPendingIrFrame()
{
    if (!m_irPending)
        return;
    m_irPending = false;
    const bool decoded = m_irAhead.finish();
    const ReadPosition progressBefore = m_lastProgress;
    m_irPackets.finishPending(m_pendingIr, decoded, *this);
    av_packet_unref(m_pendingIrPacket.get());
    // As if the frame had been queued when it was read: reading counts from it or from the picture
    // queued after it, whichever came later.
    if (decoded) {
        m_lastProgress.stillReads = std::max(progressBefore.stillReads, m_pendingIrRead.stillReads);
        m_lastProgress.mediaUs = std::max(progressBefore.mediaUs, m_pendingIrRead.mediaUs);
        m_lastProgress.videoSpanUs = std::max(progressBefore.videoSpanUs, m_pendingIrRead.videoSpanUs);
    }
}

void InfraredVideoDecoderPrivate::insertPicture(DecodedPicture picture)
{
    m_lastProgress = m_reading;
    FrameQueue<DecodedPicture>& queue = m_videoQueue;
    if (queue.empty()) {
        queue.append(std::move(picture));
        queue.setCurrent(0);
    } else if (m_stepBackRequested.load() && m_seekPending.load() && m_videoCatchingUp) {
        if (!queue.hasCurrent()) {
            queue.append(std::move(picture));
        } else if (picture.timestamp < queue.current().timestamp) {
            queue.insertBeforeCurrent(std::move(picture));
        } else {
            if (picture.timestamp > queue.current().timestamp)
                queue.append(std::move(picture));
            caughtUp(m_videoCatchingUp);
        }
    } else if (m_seekRequested.load() && m_seekPending.load()) {
        queue.append(std::move(picture));
        queue.unsetCurrent();
    } else {
        queue.append(std::move(picture));
    }
}

void InfraredVideoDecoderPrivate::irFrameDecoded(IrFrameEntry entry)
{
    m_lastProgress = m_reading;
    FrameQueue<IrFrameEntry>& queue = m_irQueue;
    if (queue.empty()) {
        queue.append(std::move(entry));
        queue.setCurrent(0);
    } else if (m_stepBackRequested.load() && m_seekPending.load() && m_irCatchingUp) {
        if (!queue.hasCurrent())
            return;
        if (entry.timestamp < queue.current().timestamp) {
            queue.insertBeforeCurrent(std::move(entry));
        } else {
            if (entry.timestamp > queue.current().timestamp)
                queue.append(std::move(entry));
            caughtUp(m_irCatchingUp);
        }
    } else if (m_seekRequested.load() && m_seekPending.load()) {
        queue.append(std::move(entry));
        queue.unsetCurrent();
    } else {
        queue.append(std::move(entry));
    }
    if (queue.size() > kMaxQueuedIrFrames) {
        const bool hadCurrent = queue.hasCurrent();
        queue.dropFront(queue.size() - kMaxQueuedIrFrames);
        if (hadCurrent && !queue.hasCurrent())
            queue.setCurrent(0);
    }
}

void InfraredVideoDecoderPrivate::caughtUp(bool& queueCatchingUp)
{
    // IR frames come without decoding delay and catch up before the pictures do; the step waits
    // for both, or older pictures would land behind newer ones.
    queueCatchingUp = false;
    if (!m_videoCatchingUp && !m_irCatchingUp)
        m_seekPending = false;
}

void InfraredVideoDecoderPrivate::insertAudio(DecodedAudio audio)
{
    // A step shows a still frame: its sound is not played. (While a seek waits for its picture, the
    // sound waits in the backlog.)
    if (m_seekPending.load() && m_stepBackRequested.load())
        return;
    if (m_soundFromUs != kNoMediaTime && endsBefore(audio, m_soundFromUs))
        return;
    const bool wasEmpty = m_audioQueue.empty();
    m_decodedSoundBytes += audio.bytes;
    m_audioQueue.append(std::move(audio));
    if (wasEmpty)
        m_audioQueue.setCurrent(0);
}

bool InfraredVideoDecoderPrivate::endsBefore(const DecodedAudio& audio, int64_t timeUs) const
{
    // Sound without a time, or past any time (a damaged time base), is kept where it lies.
    int64_t endUs = 0;
    if (audio.timestamp == AV_NOPTS_VALUE ||
        __builtin_add_overflow(audioUs(audio.timestamp), audioFrameUs(audio), &endUs))
        return false;
    return endUs <= timeUs;
}

void InfraredVideoDecoderPrivate::placeSoundAt(int64_t pictureUs)
{
    // The sound goes on from the picture shown, wherever playing had taken it: a seek after the
    // sound of the last picture played out plays it again.
    size_t first = 0;
    while (first < m_audioQueue.size() && endsBefore(m_audioQueue.at(first), pictureUs))
        ++first;
    if (first == m_audioQueue.size()) {
        // All of it lies before the picture; what is decoded next follows the last, from the picture
        // on.
        m_soundFromUs = pictureUs;
        dropBackloggedSoundBefore(pictureUs);
        if (m_audioQueue.empty())
            return;
        m_audioQueue.setCurrent(first - 1);
        m_audioQueue.current().delivered = true;
        return;
    }
    m_audioQueue.setCurrent(first);
    for (size_t index = first; index < m_audioQueue.size(); ++index)
        m_audioQueue.at(index).delivered = false;
}

void InfraredVideoDecoderPrivate::analysisTextReplaced(std::string text)
{
    if (!m_irQueue.empty())
        m_irQueue.back().analysisJson = std::move(text);
}

void InfraredVideoDecoderPrivate::streamInfoChanged(int what)
{
    void* user = nullptr;
    const OrvelDecoderCallbacks calls = callbacks(user);
    if (calls.onStreamInfo)
        calls.onStreamInfo(what, user);
}

void InfraredVideoDecoderPrivate::userDataReceived(const uint8_t* data, int length)
{
    void* user = nullptr;
    const OrvelDecoderCallbacks calls = callbacks(user);
    if (calls.onUserData)
        calls.onUserData(data, length, user);
}

void InfraredVideoDecoderPrivate::flushDecoders()
{
    if (m_videoDecoder)
        avcodec_flush_buffers(m_videoDecoder.get());
    if (m_audioDecoder)
        avcodec_flush_buffers(m_audioDecoder.get());
}

void InfraredVideoDecoderPrivate::emptyQueues()
{
    finishPendingIrFrame();
    m_videoQueue.clear();
    m_audioQueue.clear();
    m_decodedSoundBytes = 0;
    m_irQueue.clear();
    m_heldSound.clear();
    m_soundBacklog.clear();
    clearKeptSound();
    m_soundGoneBeforeUs = kNoMediaTime;
}

bool InfraredVideoDecoderPrivate::everythingShown()
{
    // Without a picture nothing paces the sound and the IR frames: a file whose video does not
    // decode ends once it has been read.
    if (m_videoQueue.empty())
        return true;
    const bool videoShown = m_videoQueue.currentIsLast();
    const bool audioShown = m_audioQueue.empty() || (m_audioQueue.currentIsLast() && m_audioQueue.current().delivered);
    return videoShown && audioShown;
}
