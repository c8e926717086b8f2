#pragma once

// Decodrix: plays the pictures of ordinary video files (MP4 and the common containers) for the
// program's recorded-video source. A decode thread reads and decodes ahead into a bounded queue
// of RGB pictures; the caller takes them one by one, paces them itself, and pauses, seeks and
// steps. Audio and any other stream of the file are ignored.
//
// Threads: every member function of Decodrix may be called from any thread; calls are serialised
// inside. The decode thread is the only one that touches the file; it is joined by stop() and by
// the destructor, which may run in any state.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct AVFrame;

namespace decodrix {

// What to open. Callers fill it and hand it to Decodrix::initDecoder.
struct DecoderSettingsBase {
    // "file": path is a local file. "memory": memoryData/memorySize hold the whole file, which the
    // caller keeps alive and unchanged until stop() returns or the decoder is destroyed.
    std::string sourceType = "file";
    std::string path; // local 8-bit encoding
    const uint8_t* memoryData = nullptr;
    size_t memorySize = 0;
    // Accepted and ignored: decoding always runs in software on the decode thread, and every
    // picture is delivered as packed RGB whatever the mode.
    bool useHardwareDecoding = true;
    int mode = 0;
    // Largest picture (width x height) accepted; 0: kDefaultMaxPixels. Files whose pictures are
    // larger do not open, and larger pictures inside a file are skipped, so a hostile file cannot
    // make the queue take gigabytes.
    int64_t maxPixels = 0;
    static constexpr int64_t kDefaultMaxPixels = int64_t(8192) * 4320;
    // Asked while initDecoder runs, on its thread, also while a read of the file is blocked in the
    // kernel (a failing disk, a dead share): true gives the open up and initDecoder answers false.
    // Empty: never.
    std::function<bool()> openGivesUp;
};

// The video stream of an opened file. frameRate is avg_frame_rate, else r_frame_rate, else 25 (a
// rate that is not finite or below 0.01 counts as missing); frameCount is the stream's frame count,
// else its duration times frameRate rounded, else 0. Counts and frame indices stay below 2^31.
struct VideoProperty {
    int32_t width = 0;
    int32_t height = 0;
    double frameRate = 0.0;
    int64_t frameCount = 0;
};

// Error: the file could not be read on (reported once the frames before the fault are taken; also
// when its disk stopped answering, see hasReadStalled), or opening failed. Ended: the input is
// exhausted and every frame was taken; also before start() and after stop(). Running: frames are
// decoded ahead. Paused: pause() was called; nothing is decoded ahead, and only the frame a seek or
// step delivers is ready.
enum class DecodeState : int { Error = -1, Ended = 0, Running = 1, Paused = 2 };

// One decoded picture, owned by whoever took it from Decodrix::nextFrame.
class VideoFrame {
public:
    // round(presentation time in seconds x frame rate), counted from the stream's start.
    const int64_t index;
    const int64_t timestampUs;

    // Takes ownership of rgb.
    VideoFrame(int64_t frameIndex, int64_t presentationUs, AVFrame* rgb);
    // Virtual, as the accessors below: a caller that only reads and frees frames made elsewhere (a
    // program that loads the decoder as a plugin) then needs none of this library's code.
    virtual ~VideoFrame();
    VideoFrame(const VideoFrame&) = delete;
    VideoFrame& operator=(const VideoFrame&) = delete;

    // Packed 24-bit RGB in data[0]; rows are linesize[0] bytes apart, which may exceed 3 x width.
    // Owned by this frame and valid while it lives.
    AVFrame* getRgbImage() const { return m_rgb; }
    virtual int width() const;
    virtual int height() const;
    virtual int lineSize() const;
    virtual const uint8_t* rgbData() const;

private:
    AVFrame* m_rgb;
};

class Decodrix {
public:
    // Frames decoded ahead while running.
    static constexpr size_t kQueueCapacity = 8;
    // An open of a file ends when no read of it has delivered a byte for this long: a disk or share
    // that stopped answering. A slow one delivers something long before.
    static constexpr std::chrono::milliseconds kOpenStallLimit{4000};
    // A read while the file plays ends when it has waited this long without a byte.
    static constexpr std::chrono::milliseconds kReadStallLimit{4000};

    Decodrix();
    ~Decodrix(); // stops and joins the decode thread
    Decodrix(const Decodrix&) = delete;
    Decodrix& operator=(const Decodrix&) = delete;

    // Once per process before the first decoder; further calls do nothing. Always true. FFmpeg 5
    // registers its formats and codecs by itself, so nothing has to run once per process.
    static bool globalInit() { return true; }

    // Opens the source and its best video stream with the decoder named after its codec. False
    // (nothing kept open) for an unknown source type, an empty path, a path that is not a regular
    // file, an unreadable or unknown container, one claiming more samples than it has bytes, an MP4
    // whose box structure is damaged (calorix/common/Mp4IndexCheck.h), no
    // video stream, no decoder for it, pictures larger than the settings allow, or while the decode
    // thread runs. Replaces an earlier opened but not started source.
    bool initDecoder(DecoderSettingsBase& settings);
    // Whether the last initDecoder failed because the file stopped answering (kOpenStallLimit).
    bool hasOpenStalled() const;
    // Whether decoding failed (DecodeState::Error) because the file stopped answering: a read of it
    // delivered nothing for kReadStallLimit, the disk or share that holds it having died since it
    // opened. Nothing more of the file is read then. False again at the next start().
    bool hasReadStalled() const;
    // The stall limit of the next initDecoder calls (tests shorten it); kOpenStallLimit until set.
    void setOpenStallLimit(std::chrono::milliseconds limit);
    // Starts the decode thread on the opened source. False without a successful initDecoder, or
    // when it already ran (open again after stop()).
    bool start();
    // Ends and joins the decode thread, drops queued frames and closes the source. Safe in any
    // state and more than once; true.
    bool stop();

    // The opened stream's properties; zeros before a successful initDecoder.
    VideoProperty videoProperty() const;
    DecodeState state() const;

    // A frame can be taken now (while paused: only one a seek or step delivered).
    bool nextFrameReady() const;
    // The next frame in presentation order, or null when none is ready.
    std::unique_ptr<VideoFrame> nextFrame();

    // Running -> paused: the decode thread stops filling the queue; frames already queued are held
    // back until resume(). True when paused afterwards.
    bool pause();
    // Paused -> running. True when running afterwards.
    bool resume();

    // Drops the queued frames and delivers the first frame at or after the position (in
    // microseconds from the stream's start, so its index is >= round(seconds x frame rate)), then
    // goes on as before: decoding ahead while running, holding while paused. Nothing is delivered
    // when the position lies past the last frame. Returns at once; false before start, after stop
    // or for a negative position.
    bool seek(int64_t positionUs);
    // While paused: deliver the frame before, or after, the last frame taken or delivered. False
    // while not paused, and for getLastFrame when there is no earlier frame.
    bool getLastFrame();
    bool getNextFrame();

    // For callers that must not poll: waits until a frame is ready, or until none will come
    // without a further call (paused with nothing delivered, ended, error, stopped). Returns
    // nextFrameReady().
    bool waitForNextFrame(std::chrono::milliseconds timeout);
    // Waits until the decode thread has nothing to do until the next call: the queue is full, or it
    // is paused, ended or failed, and no seek or step is pending. False on time-out.
    bool waitUntilIdle(std::chrono::milliseconds timeout);
    // Frames in the queue, those held back while paused included.
    size_t queuedFrames() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace decodrix
