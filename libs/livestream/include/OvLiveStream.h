#pragma once

/* OvLiveStream: one network camera per process, opened by its dotted IPv4 address.
 *
 * The library receives the camera's visual stream (H.264 video and AAC sound over RTSP,
 * "rtsp://<ip>:8554/video") and its radiometric stream (one raw Y16 frame with its parameters per
 * frame, "rtsp://<ip>:8554/ir" or ".../streamid=3"), speaks the camera's command protocols, hands
 * pictures, sound, measurement records and state codes to the caller's callbacks, answers
 * temperature queries on the latest raw frame, and writes radiometric JPEG snapshots, MP4
 * recordings and raw records (.irov).
 *
 * Threads. Every export may be called from any thread of the caller. The callbacks run on the
 * library's own threads (stream reception, decoding, raw-frame processing); the buffers they get
 * stay the library's and are valid only during the call. A callback must not call an open or a
 * close (those return -1 there); snapshot and record callbacks run while the library holds its
 * capture lock.
 *
 * State codes (state callback): 1 visual reception started, 2 visual reception failed to start,
 * 3 visual reception ended, 4 visual decoding started, 6 visual decoding ended, 7 raw acquisition
 * started, 8 raw acquisition failed, 9 raw acquisition ended, 10 raw processing started, 12 raw
 * processing ended. In a session with both streams, the session closes itself when either stream
 * is gone.
 *
 * The session is never destroyed: close it before the program ends. */

#include "calorix_livestream_export.h"

#include <cstdint>

/* A decoded visual picture, planar 4:2:0: rows without padding (u and v hold width / 2 x
 * height / 2 bytes). Before the first decoded picture the planes are null and width and height are
 * the decoder's. */
struct LiveVideoStreamYUVCallBack {
    const uint8_t* y;
    const uint8_t* u;
    const uint8_t* v;
    int32_t width;
    int32_t height;
};

/* The same picture as 24-bit blue, green, red: rows of width x 3 bytes without padding; null
 * before the first decoded picture. */
struct LiveVideoStreamRGBCallBack {
    const uint8_t* pixels;
    int32_t width;
    int32_t height;
};

/* A decoded sound frame: its first plane in the decoder's own sample format. */
struct LiveAudioStreamCallBack {
    const uint8_t* data;
    int32_t size; /* bytes of that plane (its line size) */
    int32_t sampleRate;
    int32_t channels;
};

/* The measurement record of one raw frame, filled from the frame's parameters. Words are those of
 * the measure block (word N is its N-th int32). The raw values stay valid until the callback
 * returns. */
struct MeasureStreamCallBack {
    const int16_t* y16 = nullptr;
    int32_t y16Count = 0;
    int32_t paletteIndex = 0;
    int32_t emissivityHundredths = 0; /* word 2 */
    int32_t word3 = 0;
    int32_t word9 = 0;
    int32_t humidityPercent = 0;            /* word 4 */
    int32_t distanceDecimetres = 0;         /* word 5 */
    int32_t reflectedTemperatureTenths = 0; /* word 6 */
    int32_t width = 0;                      /* word 0 */
    int32_t height = 0;                     /* word 1 */
    int32_t detector[8] = {};               /* values 0-7 of the detector block */
    int32_t rangeIndex = 0;                 /* word 27 */
    int32_t rangeMaxTenths = 0;             /* the camera's measuring range, tenths of a degree */
    int32_t rangeMinTenths = 0;
    int32_t lensKey = 0;                  /* -1 for cameras of the HTTP interface */
    int32_t atmosphericTransmittance = 0; /* word 136 */
    int32_t opticalTransmittance = 0;     /* word 137 */
    /* Palette, hue, brightness and saturability of the camera's picture settings (HTTP cameras);
     * kept as they were for the others. */
    int32_t palette = 0;
    int32_t hue = 0;
    int32_t brightness = 0;
    int32_t saturability = 0;
};

/* The camera's position; field names are those of the camera's JSON reply. */
struct CameraGpsInfo {
    int32_t gps_enable = 0;    /* non-zero: the position is valid */
    int32_t latitude_ref = 0;  /* 0 north, non-zero south */
    int32_t latitude_d = 0;    /* degrees */
    int32_t latitude_m = 0;    /* minutes */
    int32_t latitude_s = 0;    /* seconds x 1000 */
    int32_t longitude_ref = 0; /* 0 east, non-zero west */
    int32_t longitude_d = 0;
    int32_t longitude_m = 0;
    int32_t longitude_s = 0;  /* seconds x 1000 */
    int32_t altitude_ref = 0; /* passed on unchanged */
    int32_t altitude = 0;     /* metres x 1000 */
};

/* The values that replace measure words 2 to 6 while local mode is on. */
struct CameraLocalParam {
    int32_t emissivityHundredths = 0;       /* word 2 */
    int32_t word3 = 0;                      /* word 3 */
    int32_t humidityPercent = 0;            /* word 4 */
    int32_t distanceDecimetres = 0;         /* word 5 */
    int32_t reflectedTemperatureTenths = 0; /* word 6 */
};

static_assert(sizeof(LiveVideoStreamYUVCallBack) == 32, "three pointers and two int32");
static_assert(sizeof(LiveVideoStreamRGBCallBack) == 16, "a pointer and two int32");
static_assert(sizeof(LiveAudioStreamCallBack) == 24, "a pointer and three int32");
static_assert(sizeof(MeasureStreamCallBack) == 120, "a pointer and 28 int32 values");
static_assert(sizeof(CameraGpsInfo) == 44, "eleven int32 values");
static_assert(sizeof(CameraLocalParam) == 20, "five int32 values");

/* The int results and codes by name; the functions and callbacks pass them as int. */
enum LiveResult : int32_t {
    LiveResultOk = 1,
    LiveResultFailed = -1,
};

/* The state callback's codes (see the top of this header). */
enum LiveState : int32_t {
    LiveStateVisualStarted = 1,
    LiveStateVisualFailed = 2,
    LiveStateVisualEnded = 3,
    LiveStateDecodingStarted = 4,
    LiveStateDecodingEnded = 6,
    LiveStateRawStarted = 7,
    LiveStateRawFailed = 8,
    LiveStateRawEnded = 9,
    LiveStateRawProcessingStarted = 10,
    LiveStateRawProcessingEnded = 12,
};

/* What slap returns. */
enum LiveSnapshotResult : int32_t {
    LiveSnapshotQueued = 1,
    LiveSnapshotNotReady = 0, /* the raw stream runs but has no parameters yet */
    LiveSnapshotNoVisualStream = -1,
    LiveSnapshotPending = -2,
    LiveSnapshotNotJpeg = -3,
};

/* The codes the snapshot callback gets. */
enum LiveSnapshotProgress : int32_t {
    LiveSnapshotJpegWritten = 1,  /* hand over an ExifSaveInfo */
    LiveSnapshotWantsObjects = 2, /* hand over analysis objects and an ExifSaveInfo */
    LiveSnapshotExifWritten = 3,
    LiveSnapshotRadiometricDone = 4,
    LiveSnapshotNotEncoded = 0,
    LiveSnapshotNoExif = -1,
    LiveSnapshotRadiometricFailed = -2,
};

/* What scopeStart and scopeStop return. */
enum LiveRecordResult : int32_t {
    LiveRecordStarted = 1,
    LiveRecordNotReady = 0,  /* a raw record needs parameters the raw stream has not delivered */
    LiveRecordNoStream = -1, /* scopeStart: no stream runs or the path is empty; scopeStop: not recording */
    LiveRecordAlreadyRecording = -2,
    LiveRecordStreamNotRunning = -3, /* the type needs a stream that is not running */
    LiveRecordFileFailed = -4,       /* a file could not be created, or a write failed */
    LiveRecordUnknownType = -5,
    LiveRecordTooShort = -6,   /* scopeStop: the files hold too little to be played back */
    LiveRecordFellBehind = -7, /* scopeStop: the recording ended early, its disk having fallen behind */
};

/* Why a recording ended by itself: the code the record-end callback gets. */
enum LiveRecordEnd : int32_t {
    LiveRecordEndDiskSlow = 1,    /* its disk wrote on, but slower than the camera's data came */
    LiveRecordEndDiskSilent = 2,  /* its disk stopped answering */
    LiveRecordEndDiskFull = 3,    /* a write failed: the disk is full or its quota used up */
    LiveRecordEndWriteFailed = 4, /* a write failed for another reason */
};

/* The record callback's only code: a raw frame is about to be recorded. */
constexpr int kLiveRecordFrameCode = 2;

/* Return values of the callbacks are ignored. */
typedef int (*CameraStateCallback)(int code);
typedef int (*YuvFrameCallback)(const LiveVideoStreamYUVCallBack* picture);
typedef int (*RgbFrameCallback)(const LiveVideoStreamRGBCallBack* picture);
typedef int (*AudioFrameCallback)(const LiveAudioStreamCallBack* sound);
typedef int (*MeasureFrameCallback)(const MeasureStreamCallBack* record);
/* The latest parameter block a camera appends to its video units (openY8CameraWithRTSPAddress). */
typedef void (*ParamBlockCallback)(const char* data, int length);
/* An older camera's parameter cache file: stage 0 (before reading; *path may be pointed at the file
 * to read), 1 (reading over), 2 (after a fetch from the camera; *path may be pointed at the file to
 * write), 3 (writing over); key is the camera's parameter-set key. The library passes a pointer to
 * an empty text and uses a file only when the callback pointed it at a non-empty one, which must
 * stay valid until the next call. */
typedef void (*ParamCacheCallback)(int stage, int key, const char** path);
/* Snapshot progress (see slap). extraData, extraCount and exifInfo point at three variables that
 * start empty; on codes 1 and 2 the caller may point extraData at extraCount FileAnalyserInfo
 * records and exifInfo at an ExifSaveInfo (OvFileAnalysis.h). The library does not free them. */
typedef int (*ScreenshotCallback)(int code, const char* jpgPath, void** extraData, int* extraCount, void** exifInfo);
/* Called with code 2 before every raw frame is recorded; the caller may hand over extraCount
 * FileAnalyserInfo records (OvFileAnalysis.h) to store with the frame. */
typedef int (*RecordAnalysersCallback)(int code, void** extraData, int* extraCount);
/* Told once when a recording started by scopeStartTold ends by itself (see there): cause is a
 * LiveRecordEnd code, context the one given to scopeStartTold. */
typedef void (*RecordEndCallback)(int cause, void* context);

#ifdef __cplusplus
extern "C" {
#endif

/* Opens the camera at ip (dotted IPv4) with both streams. Asks the camera's device information
 * over its HTTP interface (or, when it answers empty, the older protocol), prepares its
 * calibration, then starts both stream paths. 1 once the paths have started (progress arrives as
 * state codes); -1 when a camera is already open, the address is not dotted IPv4, the camera
 * answers neither protocol or its calibration cannot be read, or when called from a callback. */
OV_LIVE_STREAM_EXPORT int openY8AndY16Camera(const char* ip, CameraStateCallback state, YuvFrameCallback yuv,
                                             RgbFrameCallback rgb, AudioFrameCallback audio,
                                             MeasureFrameCallback measure, ParamCacheCallback paramCache);
/* The visual stream only: 1 or -1 as above (no camera request is made). */
OV_LIVE_STREAM_EXPORT int openY8Camera(const char* ip, CameraStateCallback state, YuvFrameCallback yuv,
                                       RgbFrameCallback rgb, AudioFrameCallback audio);
/* The raw stream only: the camera is asked and prepared, and its raw address chosen, as for the
 * dual open; 1, or -1 as there. */
OV_LIVE_STREAM_EXPORT int openY16Camera(const char* ip, CameraStateCallback state, MeasureFrameCallback measure,
                                        ParamCacheCallback paramCache);
/* The visual stream from a full address "rtsp://<dotted IPv4>[:port][/path]" whose video units end
 * with an 800-byte parameter block; the block goes to paramBlock after every shown picture. */
OV_LIVE_STREAM_EXPORT int openY8CameraWithRTSPAddress(const char* rtspUrl, CameraStateCallback state,
                                                      YuvFrameCallback yuv, RgbFrameCallback rgb,
                                                      AudioFrameCallback audio, ParamBlockCallback paramBlock);
/* Stops a recording, ends every stream thread and forgets the callbacks: 1; -1 when nothing is
 * open or when called from a callback. */
OV_LIVE_STREAM_EXPORT int closeCamera(void);

/* The camera's model text, valid until the next open; null without a camera device (no camera
 * open, or a visual-only session). */
OV_LIVE_STREAM_EXPORT const char* GetCameraType(void);
/* Whether the camera speaks the signed HTTP interface; false without a camera device. */
OV_LIVE_STREAM_EXPORT bool GetWhetherSupportNewProtocol(void);
/* Camera commands, over the camera's own protocol: true when the camera accepted; false without a
 * camera device. ReopenServer restarts the camera's RTSP server. SetFocusing: 0 stop, 1 far,
 * 2 near, 3 auto. Shutter: 0 scene compensation, 1 shutter compensation. */
OV_LIVE_STREAM_EXPORT bool ReopenServer(void);
OV_LIVE_STREAM_EXPORT bool SetColorPallete(int paletteIndex);
OV_LIVE_STREAM_EXPORT bool SetFocusing(int action);
OV_LIVE_STREAM_EXPORT bool Shutter(int mode);
/* The camera's position: 1 copied; -1 without a camera device. */
OV_LIVE_STREAM_EXPORT int GetGPS(CameraGpsInfo* out);

/* Temperatures in degrees Celsius of the latest raw frame. The plain forms use the camera's own
 * parameters; the advanced ones the given emissivity, distance (metres), humidity (percent) and
 * reflected temperature, where -1.0, -1.0, -1 and -1000.0 stand for the camera's own values.
 * While the raw stream is not running, or before its first frame: -1 for the frame forms (which
 * otherwise write width x height values row by row and return 1) and -1000.0 for the others;
 * -1000.0 also for a pixel outside the frame or holding the invalid marker. */
OV_LIVE_STREAM_EXPORT int getFrameTemperature(float* out);
OV_LIVE_STREAM_EXPORT int getAdvancedFrameTemperature(float* out, float emissivity, float distance, int humidity,
                                                      float reflectedTemp);
OV_LIVE_STREAM_EXPORT float getFramePointTemperature(int x, int y);
OV_LIVE_STREAM_EXPORT float getAdvancedFramePointTemperature(int x, int y, float emissivity, float distance,
                                                             int humidity, float reflectedTemp);
OV_LIVE_STREAM_EXPORT float getFrameTemperatureWithY16(short y16);
OV_LIVE_STREAM_EXPORT float getAdvancedFrameTemperatureWithY16(short y16, float emissivity, float distance,
                                                               int humidity, float reflectedTemp);

/* The local parameter record: get 1 or -1 without a camera device; set returns the device's
 * result (1) or -1; setLocalParamEnabled 1 or -1. Enabled, it replaces the camera's words 2 to 6
 * from the next frame on. */
OV_LIVE_STREAM_EXPORT int getCurrentLocalParam(CameraLocalParam* out);
OV_LIVE_STREAM_EXPORT int setCurrentLocalParam(CameraLocalParam param);
OV_LIVE_STREAM_EXPORT int setLocalParamEnabled(int enabled);

/* Installs (length 256) or removes (length 0) a false-colour palette for the visual pictures:
 * luma through yTable, the chroma of each 2 x 2 block through uTable and vTable. */
OV_LIVE_STREAM_EXPORT void setCustomPalette(const uint8_t* yTable, const uint8_t* uTable, const uint8_t* vTable,
                                            int length);

/* Queues a snapshot of the next visual picture to jpgPath (extension "jpg", any case); with the
 * raw stream running, the next raw frame makes it a radiometric JPEG. Checked in this order:
 * -1 no visual stream; 0 the raw stream runs but has no parameters yet; -3 the extension is not
 * jpg; -2 a snapshot is pending; 1 queued. The callback then gets, on the decoding thread: 1 (the
 * JPEG is written; hand over an ExifSaveInfo), then 3 (written into the JPEG) or -1 (none given);
 * or 0 (the picture could not be encoded, or the visual decoding ended first). With the raw stream
 * it gets, on the raw processing thread: 2 (hand over analysis objects and an ExifSaveInfo), then
 * 4 (the radiometric JPEG is complete) or -2 (no ExifSaveInfo, or it could not be built; also when
 * the raw stream fails while the snapshot waits). Without a callback a dual snapshot stays a plain
 * JPEG. The file is replaced as a whole or not at all. */
OV_LIVE_STREAM_EXPORT int slap(const char* jpgPath, ScreenshotCallback callback);
/* Starts recording to pathWithoutExtension + ".mp4" (visual) and/or ".irov" (raw); type 0 every
 * running stream, 1 visual, 2 raw, 3 both. 1 started; -1 no stream runs or the path is empty;
 * -2 already recording; -3 the type needs a stream that is not running; -5 an unknown type; 0 a
 * raw record needs parameters the raw stream has not delivered yet; -4 a file could not be
 * created (nothing is left recording). With both streams, video is written from the first
 * recorded raw frame on. */
OV_LIVE_STREAM_EXPORT int scopeStart(const char* pathWithoutExtension, RecordAnalysersCallback callback, int type);
/* Finishes the files and waits for them: 1; -1 when not recording; -4 when a write failed during the
 * recording (the file then ends with its last whole frame); -6 when the files hold too little to be
 * played back: an MP4 file without a picture, or a raw record without a frame or of 21604 bytes or
 * fewer (openRecord refuses it); -7 when the recording ended early because its disk fell behind
 * (its files hold everything taken until then, whole). -4 goes before -6, and -6 before -7.
 * The files are made on the calling thread; their bytes are written by the library's writer threads,
 * one a file, so a slow disk holds neither the streams nor the pictures. Everything a file took is
 * written, however long its disk takes. When the data waiting for a file's disk would pass the
 * queue's limit (scopeSetQueueLimit: 96 MiB unless set), the recording ends there: nothing more is
 * taken into its files, which are finished once their disk has written what they took. A failed
 * write ends the recording too. Such a recording stays the caller's to stop (scopeStart answers -2
 * until then); started with scopeStartTold, its end is told at once. */
OV_LIVE_STREAM_EXPORT int scopeStop(void);
/* scopeStop without the wait: the recording stops at once and its files are finished by the writer
 * threads (scopeWaitFinished waits for them). 1 stopped; -1 when not recording. */
OV_LIVE_STREAM_EXPORT int scopeStopQueued(void);
/* Waits until the files of every recording stopped so far (by scopeStopQueued, or by a stop or close
 * still finishing them) are finished, at most timeoutMs milliseconds (negative: without a limit):
 * 1 all whole; -4 a write failed or a file was abandoned; -6 and -7 as scopeStop; -1 none was
 * stopped; 0 still unfinished when the time ran out; 2 still unfinished, but written to meanwhile
 * (their disk answers). */
OV_LIVE_STREAM_EXPORT int scopeWaitFinished(int timeoutMs);
/* Stops a recording at once and leaves every recording file not yet finished as it is, cut short:
 * no write of a recording file begins after it returns (a write its disk holds at that moment goes
 * on, and one that had just passed its last look at the abandon is waited for until the kernel holds
 * it), a scopeStart under way records nothing, and the waits of scopeStop and scopeWaitFinished end
 * with -4. 1 when a file was left unfinished; 0 when none was. */
OV_LIVE_STREAM_EXPORT int scopeAbandon(void);
/* scopeStart, and ended (may be null) is told with context when the recording ends by itself: its
 * disk fell behind (LiveRecordEndDiskSlow, LiveRecordEndDiskSilent) or a write failed
 * (LiveRecordEndDiskFull, LiveRecordEndWriteFailed). It is called once, on the stream thread that
 * found the end, while the library holds its capture lock, after the recording stopped taking data
 * and its files' ends were queued; it must return at once and call no open, close or wait. The
 * caller still stops the recording (scopeStop, scopeStopQueued) as after any start. Results as
 * scopeStart. */
OV_LIVE_STREAM_EXPORT int scopeStartTold(const char* pathWithoutExtension, RecordAnalysersCallback callback, int type,
                                         RecordEndCallback ended, void* context);
/* The most bytes each file of the recordings started from now on keeps waiting for its disk before
 * the recording ends (see scopeStop): 1; -1 below 1 MiB (nothing changes). 96 MiB until set. */
OV_LIVE_STREAM_EXPORT int scopeSetQueueLimit(int64_t bytes);

#ifdef __cplusplus
}
#endif

/* A reduced interface for callers that want the BGR picture and the measurement record only. */
namespace OrvelSDK {
/* openY8AndY16Camera without YUV, sound and parameter-cache callbacks. */
OV_LIVE_STREAM_EXPORT int openCamera(const char* ip, int (*state)(int), int (*rgb)(const LiveVideoStreamRGBCallBack*),
                                     int (*measure)(const MeasureStreamCallBack*));
OV_LIVE_STREAM_EXPORT int closeCamera();
/* slap without a callback. */
OV_LIVE_STREAM_EXPORT int captureImage(const char* jpgPath);
/* scopeStart of the visual stream only (type 1), without a callback. */
OV_LIVE_STREAM_EXPORT int startRecordVideo(const char* pathWithoutExtension);
OV_LIVE_STREAM_EXPORT int stopRecordVideo();
OV_LIVE_STREAM_EXPORT const char* getCameraType();
OV_LIVE_STREAM_EXPORT bool GetWhetherSupportNewProtocol();
OV_LIVE_STREAM_EXPORT int getImageTemperature(float* out);
OV_LIVE_STREAM_EXPORT int getImageTemperature(float* out, float emissivity, float distance, int humidity,
                                              float reflectedTemp);
OV_LIVE_STREAM_EXPORT float getPointTemperature(int x, int y);
OV_LIVE_STREAM_EXPORT float getPointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                                float reflectedTemp);
/* The commands, their result as 0 or 1. */
OV_LIVE_STREAM_EXPORT int setColorPallete(int paletteIndex);
OV_LIVE_STREAM_EXPORT int setFocusing(int action);
OV_LIVE_STREAM_EXPORT int shutter(int mode);
} // namespace OrvelSDK
