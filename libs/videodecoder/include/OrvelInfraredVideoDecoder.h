#pragma once

#include "OrvelInfraredVideoRecords.h"
#include "calorix_videodecoder_export.h"

#include <cstdint>
#include <vector>

class InfraredVideoDecoderPrivate;

// Output options of the decoder: four int32.
struct OrvelVideoDecodeOptions {
    int32_t videoFormat = 0;        // VideoFrameFormat of delivered pictures (unlisted codes: RGB24)
    int32_t audioSampleFormat = -1; // AudioSampleFormat of delivered samples
    int32_t audioSampleRate = 0;    // carried, not applied: sound keeps the stream's own rate
    int32_t audioChannels = 0;      // 1 mono, any other value stereo; reported as given, so pass 1 or 2
};

// The video stream as opened; all zero before a file has been opened.
struct VideoStreamParams {
    int32_t width = 0;
    int32_t height = 0;
    // The stream's average frame rate, else its base frame rate, the first of at least 0.01 (a
    // picture every 100 s); else 25.0.
    double frameRate = 0.0;
    int64_t reserved = 0;
};

// The audio stream as opened; -1, 0, 0 before a file with sound has been opened.
struct AudioStreamParams {
    int32_t sampleFormat = -1; // the decoder's own format as an AudioSampleFormat code, -1 when it has none
    int32_t sampleRate = 0;
    int32_t channels = 0;
};

// Seven callbacks, each may be null. All run on the decode thread, one at a time (except
// onDecodeState(1), which startVideoDecode calls on the caller's thread), and get the user pointer
// last. Buffers passed to them stay the decoder's: valid during the call only. A callback must not
// call stopVideoDecode, clear or the destructor.
struct OrvelDecoderCallbacks {
    // A converted picture: format = options.videoFormat, timestamp in microseconds from the
    // stream start (for a picture a seek showed at a time in its span, that time), rows padded to
    // a multiple of 4 bytes.
    void (*onDecodedVideo)(const OrvelVideoFrameData* frame, void* user) = nullptr;
    // Converted PCM (format 10) in options.audioSampleFormat, interleaved, at the stream's rate.
    void (*onDecodedAudio)(const OrvelAudioFrameData* frame, void* user) = nullptr;
    // One IR frame: dataType 2, count 16-bit values.
    void (*onDecodedIr)(const OrvelIrFrameData* frame, void* user) = nullptr;
    // 2: IR stream parameters replaced; 3: curve values replaced; 4: analysis objects changed
    // (called before the IR frame that carries them).
    void (*onStreamInfo)(int what, void* user) = nullptr;
    // The bytes of a user-data packet of the IR stream.
    void (*onUserData)(const void* data, int length, void* user) = nullptr;
    // A seek or step back that could not be served ends decoding: FFmpeg's error code and text. So
    // does a read of a local file that waited 4 s without a byte, its disk or share having stopped
    // answering: AVERROR(ETIMEDOUT), and the file is not read again.
    void (*onDecodeError)(int code, const char* message, void* user) = nullptr;
    // 1 decoding started, 3 the end of the file has been shown, 0 the decode thread ended.
    void (*onDecodeState)(int state, void* user) = nullptr;
};

static_assert(sizeof(OrvelVideoDecodeOptions) == 16, "OrvelVideoDecodeOptions layout");
static_assert(sizeof(VideoStreamParams) == 24, "VideoStreamParams layout");
static_assert(sizeof(AudioStreamParams) == 12, "AudioStreamParams layout");
static_assert(sizeof(OrvelDecoderCallbacks) == 7 * sizeof(void*), "OrvelDecoderCallbacks layout");

// Plays one infrared MP4 file (as OrvelInfraredVideoRecorder writes them) at its own pace scaled
// by a speed rate, on a decode thread of its own, delivering pictures, sound and IR frames through
// callbacks; serves pause, single IR-frame steps and seeks.
//
// Use: setVideoFilePath, setDecoderCallbacks, setDecodeOptions, startVideoDecode; the getters;
// stopVideoDecode, clear, destroy. After the thread has ended (stop, or a failed seek) the path
// and options must be set again before the next start.
//
// Delivery: each picture when it is due (its distance from the one before over the speed rate),
// then the IR frames up to its time, then the sound up to its time. Between pictures more than a
// second apart (the recorder writes down to a picture every 100 s) the sound plays by its own times
// while the next picture is waited for; pictures more than 101 s apart (a jump in the recording's
// times, a clock set forward, or damaged timestamps) are not waited for: the picture before the
// jump is shown for as long as the one before it was (a frame period when there is none), with its
// sound, then the picture after the jump comes and the rest of the jump's sound is skipped; every
// picture after the jump is read and shown. An IR frame whose payload does
// not decode whole is dropped; the one before stays current. When the last picture has had its span
// (up to the end of the video stream) and everything has been delivered, onDecodeState(3) comes and
// the thread waits for a seek, a step or a stop. Read-ahead is 50 pictures, with 20 shown ones kept
// for stepping back and their sound kept compressed (up to about ten minutes of it) for seeks back.
// A damaged file ends the same way: without pictures once it has been read, and its input ends
// where it is after 16 failed reads in a row, once the video packets read without a picture or IR
// frame span more of the video's time than a recording at the slowest rate (a picture every 100 s)
// goes without one (a jump in the times counting as one such gap, sound alone as none), or after
// 1000 reads without a picture or IR frame that bring no later time. Fragmented files (the
// recorder's) cut short play up to their last whole fragment. A seek after the end that what is
// kept cannot serve reads the file that was opened again, through the descriptor opened at the
// start, even when its path has been renamed over or removed since.
//
// Threads: every member may be called from any thread except a callback of this decoder; the
// getters answer consistent copies at any time.
class ORVEL_VIDEO_DECODER_EXPORT OrvelInfraredVideoDecoder {
public:
    OrvelInfraredVideoDecoder();
    // Stops and joins the decode thread.
    ~OrvelInfraredVideoDecoder();
    OrvelInfraredVideoDecoder(const OrvelInfraredVideoDecoder&) = delete;
    OrvelInfraredVideoDecoder& operator=(const OrvelInfraredVideoDecoder&) = delete;

    // Initialises FFmpeg's network layer (only needed to open network inputs).
    static void GlobalInit();

    // Copied; null empties it. Ignored while decoding runs.
    void setVideoFilePath(const char* path);
    // Copied; ignored while decoding runs.
    void setDecodeOptions(const OrvelVideoDecodeOptions& options);
    // Stored with the user pointer, in any state.
    void setDecoderCallbacks(OrvelDecoderCallbacks callbacks, void* user);

    // Opens the file (an MP4 with an H.264 video stream; sound and the IR stream are optional),
    // calls onDecodeState(1) and starts the decode thread. False while decoding runs, or when the
    // file cannot be opened (the decoder is then cleared and no callback is called). A local path
    // that is no regular file (a FIFO, a folder, a device) is refused before FFmpeg sees it, and so
    // is a local MP4 whose box structure is damaged. The open (the file's index and stream
    // information) has 4 s: a file that needs longer is refused, as is one whose duration cannot
    // be true (longer than a week, or more pictures at its rate than the file has bytes unless its
    // pictures' own times make it up, none further from the time before it than the six hours the
    // recorder writes at most), and a local MP4 that holds no whole picture (a recording cut
    // before its first picture's bytes). The file is opened once; the decode thread goes on with
    // that open.
    bool startVideoDecode();
    // Stops the decode thread and waits for it; a blocked read gives up at once. Always true.
    bool stopVideoDecode();
    // Releases the file, decoders and buffers and empties path and options of a stopped decoder;
    // keeps the device information, the IR stream parameters (without curve values), the analysis
    // objects, the callbacks and both stream-parameter records. Nothing while decoding runs.
    void clear();

    // Playback stops where it is; no picture is due while paused.
    bool pause();
    // Plays on from where the pause stopped it: the next picture is due after the rest of the
    // current picture's span (from the time a seek asked for in it, or the whole span when a step
    // or a seek to its own time showed it while paused).
    bool resume();
    // While paused: shows the next (previous) IR frame and the picture at or nearest its time;
    // nothing before the file's first or after its last frame. A request made while playing is
    // served at the next pause unless resume() comes first.
    void nextIrFrame();
    void prevIrFrame();
    // Shows the picture at or after positionUs (microseconds from the start), or, where pictures
    // lie more than a second apart, the picture whose span holds it (the last picture's runs to the
    // end of the file) with positionUs as its timestamp, and plays on from the time shown: the next
    // picture once the rest of the span has played, the sound from that time (a paused decoder
    // stays paused). The picture shown depends on the position alone, not on what was read or shown
    // before. positionUs is used as given, not rounded to the file's clock first. False without an
    // open file or outside 0..duration.
    bool seek(int64_t positionUs);

    // Stored when 0.1 <= rate <= 8.0, else ignored; every start resets it to 1.0. The new rate holds
    // from the media time reached on.
    void setSpeedRate(double rate);
    double speedRate() const;
    // The video stream's duration in microseconds (the container's when the stream has none);
    // -1 without an open file.
    int64_t getVideoDuration() const;

    VideoStreamParams getVideoStreamParams() const;
    AudioStreamParams getAudioStreamParams() const;
    // From the IR stream's device document; kept after stop and clear.
    OrvelDeviceInfo getDeviceInfo() const;
    // From the IR stream's metadata document (defaults without one); curve_data points to the
    // decoder's copy of the curve values, valid until clear() or destruction.
    OrvelIrStreamAllParams getIrStreamParams() const;
    // The objects of the IR frame shown last.
    std::vector<AnalysisObjectInfo> getAnalysisObjects() const;
    bool hasAudioStream() const;
    bool hasIrDataStream() const;

private:
    InfraredVideoDecoderPrivate* d;
};
