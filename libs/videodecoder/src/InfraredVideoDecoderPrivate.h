#pragma once

#include "BoundedInput.h"
#include "FrameMemory.h"
#include "FrameQueue.h"
#include "IrPacketHandler.h"
#include "OrvelInfraredVideoDecoder.h"
#include "PictureConversionAhead.h"
#include "TaskAhead.h"
#include "calorix/common/FrameRate.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/common/Thread.h"
#include "calorix/irvideo/FfmpegHandles.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace calorix::irvideo {

// Delivered picture rows are padded to this many bytes.
constexpr int kPictureAlignment = 4;
// Pictures up to the longest gap the recorder writes (a picture every 100 s at its slowest rate, and
// a second for a late one) are waited for. Pictures further apart (a damaged file's timestamps) are
// shown at once instead, and the sound between them is skipped.
constexpr int64_t kLongestPictureWaitUs = int64_t(1000000 / calorix::kSlowestFrameRate + 0.5) + 1000000;
// Pictures at most this far apart are moving pictures: the sound between two comes with the later
// one, and a seek shows the first picture at or after its target. Pictures further apart each stand
// for their span: the sound in it plays by its own times while the next picture is waited for, and
// a seek to a time in it shows that picture.
constexpr int64_t kLongestMovingPictureGapUs = 1000000;

struct DecodedPicture {
    FramePtr frame;
    int64_t timestamp = 0; // video stream time base
    int64_t duration = 0;
    // Its conversion for delivery, when one was started ahead.
    std::shared_ptr<PictureConversionAhead::Job> conversion;
};

struct DecodedAudio {
    FramePtr frame;
    int64_t timestamp = 0; // audio stream time base
    bool delivered = false;
    size_t bytes = 0; // what the frame truly holds in memory
};

// What the caller's thread may read of the open file: a copy kept under the records mutex.
struct OpenedMedia {
    bool isOpen = false;
    AVRational videoTimeBase = {1, 90000};
    int64_t videoStartTime = 0;
    int64_t videoDuration = -1; // video time base; -1 unknown
    // The container's "Orvel Device Type" tag, read by the same open.
    std::optional<std::string> deviceType;
};

// The average frame rate, else the base frame rate, the first a usable one (calorix/common/FrameRate.h),
// else 25.
double streamFrameRate(AVRational average, AVRational base);

// The frame threads a video decoder gets for pictures of this size: one with one core, two for
// pictures up to 1280 x 1024 (or of unknown size), else one per core and at most five.
int videoDecodeThreads(int width, int height, int cpuCount);

// False for a local path that is not a readable regular file; network addresses pass.
bool isOpenableInput(const std::string& path);

// The input format a picture converter is made for: full-range YUV as its plain twin, an unset
// format as planar YUV 4:2:0.
AVPixelFormat normalisedPixelFormat(int format);

} // namespace calorix::irvideo

// The whole state of one OrvelInfraredVideoDecoder and its decode thread. The public class is a
// thin shell; tests drive this one directly with a manual clock.
class InfraredVideoDecoderPrivate : private calorix::irvideo::IrPacketHandler::Events {
public:
    using SteadyClock = calorix::SteadyClock;
    using IrFrameEntry = calorix::irvideo::IrFrameEntry;

    explicit InfraredVideoDecoderPrivate(SteadyClock& clock = SteadyClock::system());
    ~InfraredVideoDecoderPrivate() override;
    InfraredVideoDecoderPrivate(const InfraredVideoDecoderPrivate&) = delete;
    InfraredVideoDecoderPrivate& operator=(const InfraredVideoDecoderPrivate&) = delete;

    void setVideoFilePath(const char* path);
    void setDecodeOptions(const OrvelVideoDecodeOptions& options);
    void setDecoderCallbacks(const OrvelDecoderCallbacks& callbacks, void* user);
    // Where local recordings are read from (empty: the file itself) and the clock an open's
    // progress is timed on, for tests of slow media. While no decode thread runs; the clock must
    // outlive the decoder.
    void setRecordingSource(calorix::irvideo::RecordingOpener opener, const SteadyClock& openClock);
    // Asked, with the stop and the stall limit, while the file is opened (from any thread, so it
    // must be safe to call from the opening one): true gives the open up, even during a read
    // blocked in the kernel. Empty: never. While no decode thread runs.
    void setOpenGiveUp(std::function<bool()> givesUp);
    bool startVideoDecode();
    // Whether the last open failed because no read delivered a byte for the stall limit (a disk or
    // share that stopped answering), not for reading the file over and over.
    bool hasOpenStalled() const { return m_openProgress.hasStalled() && !m_openProgress.isOverBudget(); }
    // Whether decoding ended because a read of the file waited the stall limit without a byte while
    // it played (its disk stopped answering); onDecodeError then told AVERROR(ETIMEDOUT). Until the
    // next start.
    bool hasReadStalled() const { return m_hasReadStalled.load(); }
    bool stopVideoDecode();
    void clear();
    bool pause();
    bool resume();
    void nextIrFrame();
    void prevIrFrame();
    bool seek(int64_t positionUs);
    void setSpeedRate(double rate);
    double speedRate() const { return m_speedRate.load(); }
    int64_t getVideoDuration() const;
    VideoStreamParams getVideoStreamParams() const;
    AudioStreamParams getAudioStreamParams() const;
    OrvelDeviceInfo getDeviceInfo() const { return m_irPackets.deviceInfo(); }
    OrvelIrStreamAllParams getIrStreamParams() const { return m_irPackets.streamParams(); }
    std::vector<AnalysisObjectInfo> getAnalysisObjects() const;
    bool hasAudioStream() const;
    bool hasIrDataStream() const;
    // The container's "Orvel Device Type" tag (key case ignored) of the open file; none without
    // an open file or without the tag. Not part of the exported interface: the video analysis
    // library, which builds the decoder in, reads it so it need not open the file a second time.
    std::optional<std::string> containerDeviceType() const;

    // Test seams: loop turns of the decode thread so far, and a wait until `done(turns, idle)`
    // holds, where idle means the thread waits for a control call with no time due.
    uint64_t loopIterations() const { return m_loopIterations.load(); }
    bool waitForLoop(const std::function<bool(uint64_t turns, bool idle)>& done, std::chrono::milliseconds timeout);
    int decoderState() const { return m_decoderState.load(); }
    // Times the input was sought (seeks and steps not served from the queues) and reopened.
    int repositions() const { return m_repositions.load(); }
    int reopens() const { return m_reopens.load(); }
    // Read from another thread only while the decode thread waits (see waitForLoop).
    size_t queuedIrFrames() const { return m_irQueue.size(); }

private:
    enum ControlResult { ControlGoOn = 0, ControlServed = 1, ControlStop = 2 };
    enum class TrimResult { None, Dropped, Full };

    // Opening and closing (InfraredVideoDecoderPrivate.cpp).
    bool openInput();
    bool openDecoder(AVStream* stream, calorix::irvideo::CodecContextPtr& decoder, const char* notFound);
    void resetControlState();
    void clearDecoder();
    void joinEndedThread();
    // The decode thread runs until it has finished its own clean-up, after it reported state 0.
    bool isDecoding() const;
    void wakeDecodeThread();
    OrvelDecoderCallbacks callbacks(void*& user) const;
    static int interruptRequested(void* self);

    // The decode thread (DecodeThread.cpp).
    void decodeThread();
    ControlResult controlStep();
    ControlResult serveSeek();
    ControlResult serveStepForward();
    ControlResult serveStepBack();
    void stepShown();
    ControlResult failFatally(int error);
    bool reopenInput();
    void afterReposition();
    // After a read or drain: when reading has gone on too long without a picture or IR frame
    // (DecodeThread.cpp), ends the input (and then the draining).
    void endWithoutProgress();
    // Moves the media time read on by a packet read, or counts it as a read that did not.
    void noteRead(const AVPacket& packet);
    void noteVideoRead(int64_t timeUs);
    bool isReadingWithoutProgress() const;
    // Pictures the video decoder gives only after later packets: its frame threads and reordering.
    int picturesHeldBack() const;
    // Reading counts afresh: the input was opened or repositioned.
    void restartReadProgress();
    TrimResult trim();
    bool readAheadFull() const;
    // Whether the IR frames up to a picture's time (video time base) have been read, or none more
    // can come before it is shown: a picture is shown with its IR frame, and the decoder may give
    // the picture before the IR packet stored after it has been read.
    bool irReadUpTo(int64_t pictureTimestamp) const;
    int dispatch(AVPacket* packet);
    // A video packet was read: the sound held back before its time is dropped, the rest decoded.
    void videoPacketRead(const AVPacket& packet);
    // Whether a sound packet lies further after the pictures read than a picture is waited for.
    bool isSoundInALongGap(const AVPacket& packet) const;
    // A sound packet was read: held in a long gap, else decoded or put in the backlog.
    void soundPacketRead(AVPacket* packet);
    // Decodes a sound packet now, or puts it in the backlog when that must come first.
    void decodeOrBacklogSound(AVPacket* packet);
    void decodeHeldSound();
    // Decodes a sound packet and keeps it in m_soundKept (trimKeptSound).
    void decodeSound(calorix::irvideo::PacketPtr packet);
    // Puts the kept sound from a time (microseconds) on back in front of the backlog, to be decoded
    // again in place of the decoded sound, which is dropped; false (nothing changed) when the kept
    // sound does not reach back to it.
    bool decodeKeptSoundAgainFrom(int64_t timeUs);
    // What a packet kept, and a decoded sound frame, truly hold in memory.
    static size_t keptBytes(const AVPacket& packet);
    static size_t decodedBytes(const AVFrame& frame);
    // The sound kept for seeks back: the packets kept and the decoded sound behind the current frame.
    size_t keptSoundBytes() const;
    // Keeps keptSoundBytes within its limit: the decoded sound behind the current frame goes first.
    void trimKeptSound();
    void dropKeptSoundFront(size_t count);
    void clearKeptSound();
    // Decodes the backlog's first packets while the sound ahead has room; whether it decoded any.
    bool decodeSoundBacklog();
    bool isSoundAheadFull() const;
    bool isSeekWaitingForPicture() const { return m_seekRequested.load() && m_seekPending.load(); }
    // Nothing left to read or decode but the backlog, which waits for the sound ahead to be played.
    bool isWaitingForSoundRoom() const;
    // Drops the backlog's packets that end before a time (microseconds), but the last of them, which
    // primes the decoder for the sound after it.
    void dropBackloggedSoundBefore(int64_t timeUs);
    // The start and the end of a sound packet in microseconds; none without a time.
    std::optional<int64_t> soundPacketStartUs(const AVPacket& packet) const;
    std::optional<int64_t> soundPacketEndUs(const AVPacket& packet) const;
    void noteSoundGoneBefore(int64_t timeUs) { m_soundGoneBeforeUs = std::max(m_soundGoneBeforeUs, timeUs); }
    // Drops the oldest sound frames beyond those kept behind the current one.
    void trimSoundHistory();
    // Drops the first sound frames, noting that the sound up to their end has left the queues.
    void dropSoundFront(size_t count);
    int decodePacket(AVCodecContext* decoder, AVPacket* packet, bool isVideo);
    // Hands on the IR frame being decoded ahead, if any: everything that reads the IR queue, or
    // hands the IR stream's next packet to the packet handler, calls this first.
    void finishPendingIrFrame();
    void insertPicture(calorix::irvideo::DecodedPicture picture);
    void insertAudio(calorix::irvideo::DecodedAudio audio);
    // Whether a sound frame ends at or before a time (microseconds on the streams' time line).
    bool endsBefore(const calorix::irvideo::DecodedAudio& audio, int64_t timeUs) const;
    // Makes the sound frame that plays at a picture's time (microseconds) current, to be delivered
    // again with every frame after it.
    void placeSoundAt(int64_t pictureUs);
    void caughtUp(bool& queueCatchingUp);
    void flushDecoders();
    void emptyQueues();
    bool everythingShown();
    // Waits for a control call, or (with a due time) until the clock reaches it.
    void waitForWake(uint64_t generation, std::optional<int64_t> dueUs);
    int64_t nowUs() const;

    // Presentation (Presentation.cpp).
    bool presentationStep(std::optional<int64_t>& nextDueUs);
    // Delivers the sound frames after the current one that begin before untilUs once their time has
    // come: their distance from the current picture (at most the longest wait) after the picture's
    // clock time, over the speed rate. Sets nextDueUs to the next one's time; whether it delivered any.
    bool paceSound(int64_t pictureUs, int64_t untilUs, int64_t now, std::optional<int64_t>& nextDueUs);
    // Whether the last picture's span (its packet duration, else up to the end of the video stream, at
    // most the longest wait) has been played; if not, sets nextDueUs to its end.
    bool isLastPictureOver(std::optional<int64_t>& nextDueUs);
    // How long the current picture is shown when the next one lies past a jump in the times.
    int64_t spanBeforeJumpUs() const;
    // Shows the current picture from its start; positionUs (microseconds from the stream's start, as
    // pictures are delivered), a time in its span, is where playing goes on from: the time it is
    // shown at, and the clock's place in its span.
    void showCurrent(int64_t nowUs, std::optional<int64_t> positionUs = std::nullopt);
    void catchUpIr();
    void deliverAudioUpTo(int64_t pictureUs, bool deliver);
    void alignVideoToIr();
    // Delivered with positionUs (microseconds from the stream's start) as its time when given, else
    // its own.
    void deliverCurrentPicture(std::optional<int64_t> positionUs = std::nullopt);
    // A video timestamp as pictures are delivered: microseconds from the stream's start.
    int64_t deliveredUs(int64_t timestamp) const;
    // Starts the conversion of the pictures due next, while pictures are being delivered.
    void convertAhead();
    void deliverIr(IrFrameEntry& entry);
    void deliverAudio(calorix::irvideo::DecodedAudio& audio);
    int64_t videoUs(int64_t timestamp) const;
    int64_t audioUs(int64_t timestamp) const;
    // How long a decoded sound frame plays, by its samples and the decoder's sample rate.
    int64_t audioFrameUs(const calorix::irvideo::DecodedAudio& audio) const;
    // When the sound frame after the current one begins past the plausible end: marks it and every
    // later one as delivered without delivering them, makes the last current and answers true.
    bool skipImplausibleAudio();

    // IrPacketHandler::Events, on the decode thread.
    void irFrameDecoded(IrFrameEntry entry) override;
    void analysisTextReplaced(std::string text) override;
    void streamInfoChanged(int what) override;
    void userDataReceived(const uint8_t* data, int length) override;

    SteadyClock& m_clock;

    // Set by the caller while no decode thread runs; read by the decode thread.
    std::string m_path;
    OrvelVideoDecodeOptions m_options;
    AVPixelFormat m_outputPixelFormat = AV_PIX_FMT_RGB24;

    // FFmpeg state: the caller's thread before the decode thread starts and after it ended, the
    // decode thread in between.
    calorix::irvideo::OpenedInput m_input;
    // The video decoder's picture buffers; outlives the decoder, whose frame threads ask it.
    calorix::irvideo::PictureBufferPool m_pictureBuffers;
    calorix::irvideo::CodecContextPtr m_videoDecoder;
    calorix::irvideo::CodecContextPtr m_audioDecoder;
    SwsContext* m_pictureConverter = nullptr; // sws_getCachedContext keeps it
    calorix::irvideo::ResampleContextPtr m_audioResampler;
    int m_videoStream = -1;
    int m_audioStream = -1;
    int m_irStream = -1;
    // Nothing stamped later than this is waited for at the end (BoundedInput.h); -1 unknown.
    int64_t m_plausibleEndUs = -1;
    calorix::irvideo::IrPacketHandler m_irPackets;
    // The IR frame read last, decoded on m_irAhead's thread while the next packets are read; its
    // packet holds the payload. Where reading stood when it was read, for endWithoutProgress().
    calorix::irvideo::PendingIrFrame m_pendingIr;
    calorix::irvideo::PacketPtr m_pendingIrPacket;
    bool m_irPending = false;
    // Run on the conversions' thread; what it posted there and runs after this is gone runs nothing.
    calorix::irvideo::TaskAhead m_irAhead{
        [this](std::function<void()> task) { m_conversionsAhead.post(std::move(task)); }};

    calorix::irvideo::FrameQueue<calorix::irvideo::DecodedPicture> m_videoQueue;
    calorix::irvideo::FrameQueue<calorix::irvideo::DecodedAudio> m_audioQueue;
    calorix::irvideo::FrameQueue<IrFrameEntry> m_irQueue;
    // The converter's own output frame; the delivered picture is its bytes when they have the
    // delivered layout, else a copy of them in m_videoBuffer.
    calorix::irvideo::FramePtr m_convertedPicture;
    std::vector<uint8_t> m_videoBuffer;
    calorix::irvideo::PictureConversionAhead m_conversionsAhead{calorix::irvideo::kPictureAlignment};
    // The conversion whose bytes the last delivered picture points at, kept until the next delivery.
    std::shared_ptr<calorix::irvideo::PictureConversionAhead::Job> m_deliveredConversion;
    std::vector<uint8_t> m_audioBuffer;
    OrvelVideoFrameData m_videoRecord;
    OrvelAudioFrameData m_audioRecord;
    bool m_inputEnded = false;
    bool m_endReached = false;
    bool m_videoDrained = false;
    bool m_audioDrained = false;
    bool m_firstIrFrameSeen = false;
    // After a step back repositioned the input: the queue has not yet decoded up to its current
    // element again.
    bool m_videoCatchingUp = false;
    bool m_irCatchingUp = false;
    int64_t m_firstIrFramePts = 0;
    // The latest timestamp of an IR packet read since the input was opened or repositioned.
    int64_t m_irReadTimestamp = INT64_MIN;
    // Progress of reading, for damaged files (DecodeThread.cpp), since the input was opened or
    // repositioned: failed reads in a row; how far reading is (the latest media time read and the
    // reads and drains that did not move it on, and the video's time read); where it was at the
    // last picture or IR frame, and when the IR frame being decoded ahead was read.
    static constexpr int64_t kNoMediaTime = INT64_MIN;
    struct ReadPosition {
        int64_t mediaUs = kNoMediaTime; // on the streams' common time line
        int64_t stillReads = 0;
        int64_t latestVideoUs = kNoMediaTime; // of the video packets read
        // The video time read so far, a jump in the file's times counted as the longest gap the
        // recorder writes between pictures.
        int64_t videoSpanUs = 0;
    };
    int m_readErrorsInARow = 0;
    ReadPosition m_reading;
    ReadPosition m_lastProgress;
    ReadPosition m_pendingIrRead;
    // The latest presentation time of a video packet read (microseconds), and the sound packets
    // read since that lie further after it than a picture is waited for. A picture that follows
    // skips them; only the sound after the last picture plays. So they are decoded only once the
    // input ends: a recording at a picture every 100 s does not hold 100 s of decoded sound for each.
    // The newest 1024 are held: hours of sound through a jump in the pictures' times are not.
    int64_t m_lastVideoReadUs = kNoMediaTime;
    std::deque<calorix::irvideo::PacketPtr> m_heldSound;
    // Sound packets read and not yet decoded, in order: while a seek waits for its picture (the sound
    // of the picture it shows is decoded once that is known), and while the sound decoded ahead of
    // the current frame is at its limit (a slow recording reads its pictures far ahead, and the sound
    // up to them waits here compressed). Decoded as the sound ahead is played.
    std::deque<calorix::irvideo::PacketPtr> m_soundBacklog;
    // While a seek waits for its picture: the latest time of a video packet read at or before its
    // target (microseconds); the sound before it cannot belong to the picture shown.
    int64_t m_seekSoundFloorUs = kNoMediaTime;
    // Sound decoded from now on that ends before this time is not played: where the sound of the
    // picture a seek showed begins.
    int64_t m_soundFromUs = kNoMediaTime;
    // The decoded sound before this time has left the queues: a seek to a time before it decodes
    // that sound again from m_soundKept, or reads it anew when it is not kept there either.
    int64_t m_soundGoneBeforeUs = kNoMediaTime;
    // The sound packets decoded since the input was opened or repositioned, in order, kept compressed
    // for seeks back to the pictures kept for stepping back (DecodeThread.cpp): none that ends before
    // the first of them, and at most kMostSoundBytesKept of them, the oldest dropped first.
    std::deque<calorix::irvideo::PacketPtr> m_soundKept;
    size_t m_soundKeptBytes = 0;
    // What the decoded sound queued truly holds, the DecodedAudio bytes of m_audioQueue.
    size_t m_decodedSoundBytes = 0;
    // The end of the video stream (microseconds on the streams' time line); -1 unknown.
    int64_t m_videoEndUs = -1;
    // A picture at the stream's frame rate, in microseconds.
    int64_t m_framePeriodUs = 40000;

    // Records readable from any thread.
    mutable std::mutex m_recordsMutex;
    calorix::irvideo::OpenedMedia m_media;
    VideoStreamParams m_videoParams;
    AudioStreamParams m_audioParams;
    std::vector<AnalysisObjectInfo> m_analysisObjects;
    OrvelDecoderCallbacks m_callbacks;
    void* m_callbackUser = nullptr;
    bool m_hasAudio = false;
    bool m_hasIr = false;

    // Control state written by the caller's thread.
    std::atomic<int> m_decoderState{0};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_hasReadStalled{false};
    std::atomic<bool> m_pauseRequested{false};
    std::atomic<bool> m_seekRequested{false};
    std::atomic<bool> m_seekPending{false};
    std::atomic<bool> m_seekRetried{false};
    std::atomic<bool> m_stepBackRequested{false};
    std::atomic<bool> m_stepForwardRequested{false};
    // The seek's target: the first tick of the video time base at or after the position asked for,
    // on the stream's time line; and the position itself, in microseconds from the stream's start.
    // Both written under the records mutex.
    std::atomic<int64_t> m_seekTarget{0};
    std::atomic<int64_t> m_seekPositionUs{0};
    // Seeks asked for so far: one asked while another is served is not lost with it.
    std::atomic<uint64_t> m_seeksAsked{0};
    // Clock time (microseconds) at which the current picture became due; unset before the first.
    static constexpr int64_t kClockUnset = INT64_MIN;
    std::atomic<int64_t> m_clockBase{kClockUnset};
    // Clock time at which pause() was called while playing; resume() goes on from there.
    std::atomic<int64_t> m_pausedAtUs{kClockUnset};
    std::atomic<double> m_speedRate{1.0};
    // Asked by the interrupt callback while an open runs on either thread.
    calorix::irvideo::OpenProgress m_openProgress;
    // Where local recordings are read from; empty: openRecordingFile.
    calorix::irvideo::RecordingOpener m_recordingOpener;
    std::function<bool()> m_openGivesUp;

    // Wake-ups of the decode thread: every control call counts one.
    mutable std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    std::condition_variable m_loopChanged;
    uint64_t m_wakeGeneration = 0;
    bool m_loopIdle = false;
    std::atomic<uint64_t> m_loopIterations{0};
    std::atomic<int> m_repositions{0};
    std::atomic<int> m_reopens{0};
    std::atomic<bool> m_threadFinished{true};
    calorix::JoiningThread m_thread;
};
