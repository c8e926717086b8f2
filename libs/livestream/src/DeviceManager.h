#pragma once

#include "Mp4StreamRecorder.h"
#include "PictureOutput.h"
#include "QueuedFile.h"
#include "RawIrRecorder.h"
#include "StreamTimings.h"
#include "Y16StreamReader.h"
#include "Y8ParamBlockCutter.h"
#include "Y8StreamDecoder.h"

#include "OvLiveStream.h"

#include "calorix/common/BinarySemaphore.h"
#include "calorix/common/Thread.h"
#include "calorix/livestream/CameraDevice.h"
#include "calorix/livestream/CustomPaletteMapper.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace calorix::livestream {

// The camera session: opens one camera by address, runs its raw (Y16) and visual (Y8) stream
// paths, hands pictures, sound, measurement records and state codes to the caller's callbacks,
// answers the device and temperature calls, takes snapshots and feeds the recorders. The exports
// of OvLiveStream.h forward to one instance (their contracts are the session's); tests make their
// own with shortened timings.
//
// Threads and locks. The caller's threads enter through the public operations; the stream
// threads through the two callback bases. One session mutex serialises open, close and the
// self-close; an open or close from a library thread returns -1. The stream lock guards the
// stream objects, which are taken out under it and stopped outside it, so no lock is held while a
// stream thread is joined. A stream object released on one of the stream threads (a failed or
// ended stream tearing itself down) is parked and joined at the next open or close, as is the
// self-close thread. The capture lock orders snapshot completion and raw frames (snapshot and
// record callbacks run under it); the raw lock is taken inside it; the MP4 lock guards the MP4
// recorder.
//
// Recording files are written by writer threads of their own (QueuedFile.h): no stream thread and no
// lock waits on a recording's disk. scopeStart makes its files on the caller's thread before it takes
// a lock; a stop queues the files' ends and waits for them outside every lock (scopeStop), or leaves
// that wait to scopeWaitFinished (scopeStopQueued). A recorder that refuses data (its disk fell
// behind, or a write failed) ends the recording on the stream thread that found it: its files' ends
// are queued as by a stop, the caller's end callback is told, and the stop stays pending until the
// caller's own.
class deviceManager : public Y16CameraCallBack, public Y8CameraCallBack {
public:
    explicit deviceManager(const StreamTimings& timings = {});
    // Closes the session and joins every thread (the library's own instance is never destroyed).
    ~deviceManager() override;
    deviceManager(const deviceManager&) = delete;
    deviceManager& operator=(const deviceManager&) = delete;

    int openDual(const char* ip, CameraStateCallback state, YuvFrameCallback yuv, RgbFrameCallback rgb,
                 AudioFrameCallback audio, MeasureFrameCallback measure, ParamCacheCallback paramCache);
    int openRawOnly(const char* ip, CameraStateCallback state, MeasureFrameCallback measure,
                    ParamCacheCallback paramCache);
    int openVisualOnly(const char* ip, CameraStateCallback state, YuvFrameCallback yuv, RgbFrameCallback rgb,
                       AudioFrameCallback audio);
    int openVisualAt(const char* rtspUrl, CameraStateCallback state, YuvFrameCallback yuv, RgbFrameCallback rgb,
                     AudioFrameCallback audio, ParamBlockCallback paramBlock);
    int close();

    const char* cameraType() const;
    bool supportsNewProtocol() const;
    bool reopenServer() const;
    bool setPalette(int index) const;
    bool setFocus(int action) const;
    bool setShutter(int mode) const;
    int gps(CameraGpsInfo* out) const;
    int frameTemperature(float* out, float emissivity, float distance, int humidity, float reflectedTemp) const;
    float pointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflectedTemp) const;
    float rawTemperature(short y16, float emissivity, float distance, int humidity, float reflectedTemp) const;
    int localParam(CameraLocalParam* out) const;
    int setLocalParam(const CameraLocalParam& param) const;
    int setLocalParamEnabled(int enabled) const;
    void setCustomPalette(const uint8_t* yTable, const uint8_t* uTable, const uint8_t* vTable, int length);

    int slap(const char* jpgPath, ScreenshotCallback callback);
    int scopeStart(const char* pathWithoutExtension, RecordAnalysersCallback callback, int type,
                   RecordEndCallback ended = nullptr, void* context = nullptr);
    int scopeStop();
    int scopeStopQueued();
    int scopeWaitFinished(int timeoutMs);
    int scopeAbandon();
    int scopeSetQueueLimit(int64_t bytes);

    // Test seam: the raw recorder a recording start makes gets this write check.
    void setRawWriteCheck(RawIrRecorder::WriteCheck check);

    // Y16CameraCallBack (the reader thread)
    int onY16State(int event) override;
    void onY16Frame() override;
    // Y8CameraCallBack (the decode thread; onReceiveState the receiver's threads)
    void onVideoFrame(AVCodecContext* context, AVFrame* picture, AVPacket* packet, bool show) override;
    void onAudioFrame(AVCodecContext* context, AVFrame* frame, AVPacket* packet, bool show) override;
    void onMediaUnit(const uint8_t* data, int length, int kind, AVPacket* out) override;
    void onReceiveState(int event) override;
    void onDecodeState(int event) override;

private:
    enum OpenMode : int { NoSession = 0, VisualOnly = 1, RawOnly = 2, BothStreams = 3 };
    struct StreamStart;

    // The common part of the opens: -1 from a library thread, while a session runs, for an unsafe
    // address or when prepare fails; otherwise the prepared streams start and 1.
    int openWith(bool isAddressSafe, OpenMode mode, StreamStart& start,
                 const std::function<bool(StreamStart&)>& prepare);
    // No stream object exists (the caller holds the session mutex).
    bool canOpen();
    // Dual open steps 1-5: the device and the raw reader for ip; false when the camera does not
    // answer or cannot be prepared.
    bool prepareRawPath(const std::string& ip, ParamCacheCallback paramCache, StreamStart& start);
    std::unique_ptr<Y8StreamDecoder> makeDecoder(const std::string& url);
    // Stores the prepared objects and starts their threads.
    void startStreams(StreamStart& start, OpenMode mode);
    int closeSession();
    void teardownVisual();
    void teardownRaw();
    void clearCallbacks();
    void state(int code) const;
    std::shared_ptr<CameraDevice> device() const;
    bool hasRawReader();
    bool hasVisualDecoder();

    void retire(std::unique_ptr<Y8StreamDecoder> decoder);
    void retire(std::shared_ptr<Y16StreamReader> reader);
    void joinParked();
    void startSelfClose();

    // The raw side (DeviceManager_Raw.cpp).
    void processRawFrames(std::shared_ptr<Y16StreamReader> reader, std::shared_ptr<CameraDevice> device,
                          std::shared_ptr<BinarySemaphore> semaphore);
    bool processRawFrame(Y16StreamReader& reader, CameraDevice& device, std::vector<uint8_t>& frame,
                         RawFrameLayout& layout);
    void completeSnapshot(CameraDevice& device);
    void recordRawFrame(CameraDevice& device);
    void failRawStream();
    // A snapshot waiting for its raw frame ends with -2 and stays a plain JPEG.
    void failPendingRawSnapshot();
    // The visual side (DeviceManager_Visual.cpp).
    void showPicture(AVFrame* picture);
    void takeVisualSnapshot(AVFrame* picture);
    void endVisualStream();
    // A picture or sound frame into the MP4 recording under way; a recorder that refuses it for its
    // disk ends the recording.
    void recordMp4(AVCodecContext* context, AVFrame* frame, AVPacket* packet, bool isVideo);
    // Recording (DeviceManager_Capture.cpp).
    struct StoppedRecording;
    // Opens the MP4 recorder into file with the decoder's contexts (under the capture lock).
    bool openMp4Recorder(const std::shared_ptr<QueuedFile>& file);
    // Stops the recording under way and queues its files' ends; null when none was recording.
    std::shared_ptr<StoppedRecording> stopRecording();
    // Waits for the files of recordings (at most timeoutMs, negative: without a limit): 1 whole, -4
    // failed, 0 still finishing, 2 still finishing but written to meanwhile.
    int waitForRecordings(const std::vector<std::shared_ptr<StoppedRecording>>& recordings, int timeoutMs);
    // A recording file, known until it is closed, for scopeAbandon.
    void keepTrackOf(const std::shared_ptr<QueuedFile>& file);
    // A recorder of recording recordNumber refused data for cause (a LiveRecordEnd code): the
    // recording stops, its end callback is told, and its stop waits for the caller's. Any stream
    // thread; nothing when that recording is no longer under way.
    void endRecordingByItself(int recordNumber, int cause);
    // The LiveRecordEnd code for a file whose recorder refused data.
    static int endCauseOf(const QueuedFile& file);
    // The stop of a recording that ended by itself, taken by the caller's stop; null when none.
    std::shared_ptr<StoppedRecording> takeEndedRecording();

    const StreamTimings m_timings;

    mutable std::mutex m_sessionMutex;
    std::atomic<CameraStateCallback> m_stateCallback{nullptr};
    std::atomic<YuvFrameCallback> m_yuvCallback{nullptr};
    std::atomic<RgbFrameCallback> m_rgbCallback{nullptr};
    std::atomic<AudioFrameCallback> m_audioCallback{nullptr};
    std::atomic<ParamBlockCallback> m_paramBlockCallback{nullptr};
    std::atomic<MeasureFrameCallback> m_measureCallback{nullptr};
    std::atomic<ScreenshotCallback> m_snapshotCallback{nullptr};
    std::atomic<RecordAnalysersCallback> m_recordCallback{nullptr};
    std::atomic<int> m_openMode{NoSession};
    std::atomic<bool> m_closing{false};
    std::atomic<bool> m_y8Running{false};
    std::atomic<bool> m_y16Running{false};
    std::atomic<int> m_y8Width{-1};
    std::atomic<int> m_y8Height{-1};

    // Guarded by m_streamMutex.
    std::mutex m_streamMutex;
    std::unique_ptr<Y8StreamDecoder> m_y8Decoder;
    std::shared_ptr<Y16StreamReader> m_y16Reader;
    std::shared_ptr<BinarySemaphore> m_frameSemaphore;
    JoiningThread m_processingThread;

    mutable std::mutex m_deviceMutex;
    std::shared_ptr<CameraDevice> m_cameraDevice;
    std::string m_cameraType; // valid until the next open

    // The decode thread's; replaced at open.
    std::unique_ptr<baseY8ParamCamera> m_paramBlockCutter;
    PictureOutput m_pictureOutput;
    CustomPaletteMapper m_paletteMapper;
    LiveVideoStreamYUVCallBack m_yuvRecord{};
    LiveVideoStreamRGBCallBack m_rgbRecord{};
    LiveAudioStreamCallBack m_audioRecord{};
    // The raw processing thread's.
    MeasureStreamCallBack m_measureRecord;

    // Guarded by m_captureMutex.
    std::recursive_mutex m_captureMutex;
    int m_captureState = 0; // 0 none, 1 waiting for a visual picture, 2 waiting for a raw frame
    std::string m_capturePath;
    int m_lastGear = -1;
    RecordEndCallback m_recordEndCallback = nullptr;
    void* m_recordEndContext = nullptr;
    // The recording that ended by itself, until the caller stops it.
    std::shared_ptr<StoppedRecording> m_endedRecording;

    std::atomic<int> m_recordState{0};  // 0 idle, 1 recording, 2 both asked, waiting for the first raw frame
    std::atomic<int> m_recordMode{0};   // 1 video, 2 raw, 3 both
    std::atomic<int> m_recordNumber{0}; // counts the recordings started
    std::atomic<size_t> m_queueLimitBytes{QueuedFile::kDefaultBudgetBytes};
    std::mutex m_mp4Mutex;
    Mp4StreamRecorder m_mp4Recorder;
    std::mutex m_rawMutex;
    std::unique_ptr<RawIrRecorder> m_rawRecorder;
    bool m_hasRawRecordFailed = false; // a write failed
    bool m_isRawRecordEmpty = false;   // the raw stream failed before the record held enough to play
    RawIrRecorder::WriteCheck m_rawWriteCheck;
    // The files of the recording under way (capture lock).
    std::vector<std::shared_ptr<QueuedFile>> m_recordingFiles;
    // Recordings stopped whose files may still be being finished, and every recording file not yet
    // closed (both under the files lock). An abandon counts up the generation: a start that made its
    // files before it then records nothing.
    std::mutex m_filesMutex;
    std::vector<std::shared_ptr<StoppedRecording>> m_stoppedRecordings;
    std::vector<std::weak_ptr<QueuedFile>> m_recordFiles;
    std::atomic<int> m_recordGeneration{0};

    std::mutex m_parkedMutex;
    std::vector<std::unique_ptr<Y8StreamDecoder>> m_parkedDecoders;
    std::vector<std::shared_ptr<Y16StreamReader>> m_parkedReaders;
    JoiningThread m_selfCloseThread;
    bool m_hasSelfClosed = false;
};

// The library's session, made at first use and never destroyed; null when it could not be made.
deviceManager* librarySession();

} // namespace calorix::livestream
