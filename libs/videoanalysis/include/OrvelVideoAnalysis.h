#pragma once

// OrvelVideoAnalysis: plays infrared videos under handles, either a recorded MP4 file (mode 0) or a
// live camera of the newest line at a network address (mode 1), hands pictures, sound and raw
// frames to the caller's callbacks, answers temperature and gray-image queries on the current
// frame through the thermometry engine, writes screenshots as grid still images and records live
// cameras to MP4. The functions have C linkage.
//
// Handles: 1, 2, 3, ... in order of successful openings, never reused; 0 never names a source. A
// handle that is unknown or closed is refused by every call: -1 (0 for GetInfraredStreamFormat,
// -1000000.0 for the temperature functions). A failed opening consumes no number.
//
// Threads: any function may be called from any thread, also from inside a callback, except that
// CloseInfraredVideo is refused (does nothing) from inside a callback of the source it would close.
// Closing waits for the calls on that handle still running on other threads, then stops the
// source's threads; queries on one source run one at a time, on different sources in parallel.
//
// Callbacks run on the source's own threads, never on the caller's, one at a time per source;
// every pointer they get is the library's and valid only during the call.
//
// Units: temperatures in degrees Celsius; emissivity as a fraction (0.95), distance in metres,
// humidity in percent, reflected temperature in degrees. In the records, x10 fields hold tenths,
// x100 hundredths.
//
// Result codes: 0 success; -1 bad handle, null argument, argument out of range or a value the
// source does not have; the codes below for what a source refuses.

#include "calorix_videoanalysis_export.h"

#include <cstddef>
#include <cstdint>

namespace calorix {
struct ImagePaletteParam; // calorix/common/InfraredParams.h
struct ImageMappingParam;
} // namespace calorix

using VideoHandle = uintptr_t;

enum VideoResult : int32_t {
    VideoResultOk = 0,
    VideoResultInvalid = -1,
    VideoResultEmptyPath = 0x20001,         // empty path or camera address
    VideoResultOpenFailed = 0x20003,        // the file cannot be played, or the camera's calibration failed
    VideoResultResumeFailed = 0x20004,      // file source without a decoder
    VideoResultPauseFailed = 0x20005,       // file source without a decoder
    VideoResultSeekUnsupported = 0x20006,   // seeking not supported, or the position refused
    VideoResultRecordUnsupported = 0x20007, // recording not supported, or preparing the recorder failed
    VideoResultScreenshotFailed = 0x20008,  // creating or saving the screenshot failed
};

// The temperature answer for a bad handle.
constexpr float kVideoBadHandleTemperature = -1000000.0f;

// Why OpenInfraredVideoWithOutcome ended.
enum VideoOpenOutcome : int32_t {
    VideoOpenOpened = 0,
    VideoOpenRefused = 1,    // the path, mode or file is refused, or the file cannot be played
    VideoOpenUnanswered = 2, // the file's reads delivered nothing for 4 s: its disk stopped answering
    VideoOpenGivenUp = 3,    // isOpenGivenUp said so
};

// What GetInfraredStreamFormat reports.
enum VideoStreamKind : int32_t {
    VideoStreamKindNone = 0,
    VideoStreamKindFile = 1,            // a file without radiometric data
    VideoStreamKindRadiometricFile = 3, // a file with a radiometric data stream
    VideoStreamKindLiveCamera = 4,      // the only kind that accepts camera commands
};

#pragma pack(push, 4)

// Words of the frame's measure block (calorix::ImageMeasureParam) in this order.
struct FrameMeasureInfo {
    int32_t emissivityHundredths;     // measure word 0
    int32_t distanceTenths;           // word 3, metres x10
    int32_t humidityPercent;          // word 4
    int32_t reflectedTenths;          // word 5, degrees x10
    int32_t reservedTenths10;         // word 10
    int32_t atmosphericTransmittance; // word 7, -1 when not set
    int32_t opticalTransmittance;     // word 8, -1 when not set
    int32_t rangeMaximumTenths;       // word 13, the measuring range's upper limit x10
    int32_t rangeMinimumTenths;       // word 14, its lower limit x10
};

struct VideoStreamInfo {
    int32_t width;
    int32_t height;
    int32_t videoFormat; // 0: RGB24
    double frameRate;    // frames per second
    uint8_t reserved1[8];
    uint8_t reserved2[8];
    int64_t durationUs;   // file source: the video's duration; live source: 0
    int32_t audioFormat;  // 10: PCM
    int32_t sampleFormat; // the recorder's and decoder's sample-format code
    int32_t sampleRate;   // Hz
    int32_t channels;
    int32_t dateTime[6]; // year, month, day, hour, minute, second
    char modelName[60];  // zero-filled, cut to 60 bytes
};

#pragma pack(pop)

// Each may be null; userData is handed back as the last argument of every callback. The record is
// copied at opening.
struct VideoOpenCallbacks {
    // File source only: the decoder's state s reported as s + 1 (video), s + 11 (audio, when the
    // file has sound) and s + 6 (radiometric stream, when it has one), in that order.
    void (*onVideoStateChanged)(int32_t stateCode, void* user);
    // A picture: RGB24, rows packed back to back; pts in microseconds (file) or the stream's time
    // base (live).
    void (*onVideoPicture)(const uint8_t* rgb, int32_t width, int32_t height, int64_t pts, void* user);
    // Signed 16-bit interleaved stereo at 44100 Hz (live) or the file's rate; length in bytes.
    void (*onAudioSamples)(const uint8_t* data, int32_t length, int64_t pts, void* user);
    // A radiometric frame: count = width x height raw values, row by row.
    void (*onInfraredFrame)(const FrameMeasureInfo* info, const int16_t* y16, int32_t count, void* user);
    // File source only: the display parameters of every radiometric frame.
    void (*onDisplayParams)(const calorix::ImagePaletteParam* palette, const calorix::ImageMappingParam* mapping,
                            void* user);
    // Live: each time the picture stream has been opened; file: when the file's device header
    // arrives (a file without one never calls it).
    void (*onStreamParams)(const VideoStreamInfo* info, void* user);
    void* userData;
};

static_assert(sizeof(FrameMeasureInfo) == 36, "FrameMeasureInfo layout");
static_assert(sizeof(VideoStreamInfo) == 144, "VideoStreamInfo layout");
static_assert(offsetof(VideoStreamInfo, frameRate) == 12, "VideoStreamInfo frame rate");
static_assert(offsetof(VideoStreamInfo, durationUs) == 36, "VideoStreamInfo duration");
static_assert(offsetof(VideoStreamInfo, dateTime) == 60, "VideoStreamInfo date");
static_assert(offsetof(VideoStreamInfo, modelName) == 84, "VideoStreamInfo model");
static_assert(sizeof(VideoOpenCallbacks) == 56, "VideoOpenCallbacks layout");

extern "C" {

// Opens a file (mode 0: a path ending in ".mp4", or ".irov" that is not a raw record file; the
// extension's case does not matter) or a live camera (mode 1: a dotted IPv4 address of a camera of
// the newest line). Returns the new handle, or 0 when the path or mode is refused or opening
// fails (a path that is no regular file is refused at once; a damaged MP4 by the decoder's index
// check, and an open whose reads deliver nothing for 4 s, a read blocked that long included; the
// file is opened once). callbacks may be null (no callbacks).
CALORIX_VIDEOANALYSIS_EXPORT VideoHandle OpenInfraredVideo(const char* pathOrAddress, int32_t mode,
                                                           const VideoOpenCallbacks* callbacks);
// OpenInfraredVideo that its caller can give up. File source only: isOpenGivenUp is asked while the
// file is opened, from the calling thread, also while one of its reads is blocked in the kernel,
// with callbacks' userData (null without callbacks); nonzero gives the open up and the call answers
// 0. A null isOpenGivenUp opens as OpenInfraredVideo does; the stall limit holds either way.
CALORIX_VIDEOANALYSIS_EXPORT VideoHandle OpenInfraredVideoCancellable(const char* pathOrAddress, int32_t mode,
                                                                      const VideoOpenCallbacks* callbacks,
                                                                      int32_t (*isOpenGivenUp)(void* user));
// OpenInfraredVideoCancellable that also tells why it ended: a VideoOpenOutcome into *outcome (may
// be null). A caller told VideoOpenUnanswered knows the file's disk stopped answering and need not
// wait on it again by another way.
CALORIX_VIDEOANALYSIS_EXPORT VideoHandle OpenInfraredVideoWithOutcome(const char* pathOrAddress, int32_t mode,
                                                                      const VideoOpenCallbacks* callbacks,
                                                                      int32_t (*isOpenGivenUp)(void* user),
                                                                      int32_t* outcome);
// Stops and destroys the source; unknown handles are ignored (see Threads above).
CALORIX_VIDEOANALYSIS_EXPORT void CloseInfraredVideo(VideoHandle handle);

// Playback control. Files: 0, or VideoResultPauseFailed / ResumeFailed / SeekUnsupported; live
// cameras: pause and resume answer 0 without effect, seek VideoResultSeekUnsupported. position is
// in microseconds from the start. A file's pictures come at their own times over the speed, and a
// seek shows the picture at or after position, or, where pictures lie more than a second apart,
// the one whose span holds it (the last picture's runs to the file's end) with position as its pts:
// playing goes on from position, the next picture once the rest of the span has played and the
// sound from position. A resume goes on where the pause stopped.
CALORIX_VIDEOANALYSIS_EXPORT int32_t PauseInfraredVideo(VideoHandle handle);
CALORIX_VIDEOANALYSIS_EXPORT int32_t ResumeInfraredVideo(VideoHandle handle);
CALORIX_VIDEOANALYSIS_EXPORT int32_t SeekInfraredVideo(VideoHandle handle, int64_t position);
// One radiometric frame forward or back (files while paused); 0.
CALORIX_VIDEOANALYSIS_EXPORT int32_t NextInfraredVideoFrame(VideoHandle handle);
CALORIX_VIDEOANALYSIS_EXPORT int32_t PrevInfraredVideoFrame(VideoHandle handle);
// -1 for rate <= 0; files take 0.1 .. 8.0 and ignore other rates.
CALORIX_VIDEOANALYSIS_EXPORT int32_t SetInfraredVideoSpeed(VideoHandle handle, double rate);
// -1 (rate untouched) for a null rate or a source without a playback speed (live).
CALORIX_VIDEOANALYSIS_EXPORT int32_t GetInfraredVideoSpeed(VideoHandle handle, double* rate);

// VideoStreamKind; 0 for a bad handle.
CALORIX_VIDEOANALYSIS_EXPORT int32_t GetInfraredStreamFormat(VideoHandle handle);
// 0 when the source has sound (radiometric frames); -1 when not.
CALORIX_VIDEOANALYSIS_EXPORT int32_t AudioStreamEnabled(VideoHandle handle);
CALORIX_VIDEOANALYSIS_EXPORT int32_t InfraredMeasureEnabled(VideoHandle handle);
// 0 when a file's playback ended because its disk or share stopped answering: a read of the file
// delivered nothing for 4 s while it played. The video's state callback then reports the decoder's
// end (code 1), and nothing more of the file is read. -1 when not, for a live camera and for a bad
// handle.
CALORIX_VIDEOANALYSIS_EXPORT int32_t InfraredVideoReadStalled(VideoHandle handle);

// Maps y16 (width x height values of the current frame's size) to gray. rangeMode 1 maps between
// *maxTemp and *minTemp; any other value chooses the range from the frame and writes it back. 0,
// or -1 for a null pointer or a failed mapping.
CALORIX_VIDEOANALYSIS_EXPORT int32_t GetFrameGrayData(VideoHandle handle, const int16_t* y16, uint8_t* gray,
                                                      float* maxTemp, float* minTemp, int32_t rangeMode);
// Colours gray (width x height of the current frame) through the model's palette paletteIndex
// into bgra. 0, or -1 for a null pointer.
CALORIX_VIDEOANALYSIS_EXPORT int32_t ConvertGrayToBGRAEx(VideoHandle handle, uint32_t* bgra, const uint8_t* gray,
                                                         int32_t paletteIndex);

// Temperatures of the current frame, with its parameters or (Advanced) with the given ones, which
// are also stored as the frame's measure words until the source writes them again.
CALORIX_VIDEOANALYSIS_EXPORT float GetTemperatureWithY16Ex(VideoHandle handle, int32_t y16);
CALORIX_VIDEOANALYSIS_EXPORT float GetAdvancedTemperatureWithY16Ex(VideoHandle handle, int32_t y16, float emissivity,
                                                                   float distance, int32_t humidity,
                                                                   float reflectedTemp);
CALORIX_VIDEOANALYSIS_EXPORT float GetPointTemperatureEx(VideoHandle handle, int32_t x, int32_t y);
CALORIX_VIDEOANALYSIS_EXPORT float GetAdvancedPointTemperatureEx(VideoHandle handle, int32_t x, int32_t y,
                                                                 float emissivity, float distance, int32_t humidity,
                                                                 float reflectedTemp);
// Writes width x height temperatures of the current frame into out. 0, or -1 with out untouched when
// out is null, nothing can be measured or the engine answers no value for any pixel (a frame without
// a curve, every pixel invalid).
CALORIX_VIDEOANALYSIS_EXPORT int32_t GetVideoTemperature(VideoHandle handle, float* out);
CALORIX_VIDEOANALYSIS_EXPORT int32_t GetAdvancedVideoTemperature(VideoHandle handle, float* out, float emissivity,
                                                                 float distance, int32_t humidity, float reflectedTemp);

// Camera commands (live cameras only): the camera's result, 0 success; a file source answers -1
// (no command is sent).
CALORIX_VIDEOANALYSIS_EXPORT int32_t SetDeviceFocusing(VideoHandle handle, int32_t action);
CALORIX_VIDEOANALYSIS_EXPORT int32_t SetDeviceShutter(VideoHandle handle, int32_t mode);
// Asks the camera to restart its RTSP server; the source does not reconnect by itself.
CALORIX_VIDEOANALYSIS_EXPORT int32_t ReopenVideoServer(VideoHandle handle);

// Writes the current frame as a grid still image at destPath, with the JPEG at jpegPath as its
// picture and the caller's analyser records (calorix::ImageAnalyserRecord, length bytes: the
// whole records among them) stored with it. 0; -1 for null paths or no current frame;
// VideoResultScreenshotFailed when creating or saving fails.
CALORIX_VIDEOANALYSIS_EXPORT int32_t InfraredScreenshot(VideoHandle handle, const char* destPath, const char* jpegPath,
                                                        const void* analysers, int32_t length);

// Live cameras: records pictures, sound and radiometric frames to an MP4 file (a second start
// keeps the first file). 0, -1 for a null path, VideoResultRecordUnsupported for files or when the
// recorder cannot start.
CALORIX_VIDEOANALYSIS_EXPORT int32_t InfraredRecordStart(VideoHandle handle, const char* path);
CALORIX_VIDEOANALYSIS_EXPORT int32_t InfraredRecordStop(VideoHandle handle);

} // extern "C"
