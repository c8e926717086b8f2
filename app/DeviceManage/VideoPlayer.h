#pragma once

#include "Common/ImageRecords.h"
#include "DeviceManage/PassThread.h"
#include "DeviceManage/VideoAnalysisLibrary.h"
#include "DeviceManage/VideoFramePass.h"

#include "calorix/common/SteadyClock.h"

#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

// The kinds of stream the player opens; the program opens recorded files only.
enum StreamURLType { StreamURLTypeFile = 0, StreamURLTypeLive = 1 };

// The player of radiometric video files (".irov" files that are MP4 containers with an infrared
// data stream), one per video page, through the video analysis library. The library decodes and
// paces the file on its own threads and hands over pictures, infrared frames, display parameters
// and the file's parameter record; the player shows the decoded pictures while the video plays with
// its own palette and mapping, and otherwise renders the infrared frame itself. A worker thread of
// the player, one pass every 10 ms, measures the frame, the mouse pixel and every analysis object
// (and renders), each new frame or changed input once.
//
// Threads: openStream and closeStream may run on a worker thread, everything else on the GUI
// thread, the slots included; the library's callbacks run on its threads and only store values and
// emit. Open, close, the slot that starts the worker and the commands are serialised by one mutex,
// never held while a signal is emitted and never taken by a callback. The worker belongs to the
// open file: closeStream joins it, then closes the library's handle, which waits for the
// callbacks. The destructor closes.
//
// Play state: 0 stopped, 1 playing, 2 paused, 3 finished. Stream format: 0 none, 1 video only,
// 3 video with infrared data (2 counts as infrared too). Progress: thousandths of the duration.
// The live-stream signals and slots belong to a stream kind the program never opens.
class VideoPlayer : public QObject {
    Q_OBJECT

public:
    enum PlayState { PlayStopped = 0, PlayPlaying = 1, PlayPaused = 2, PlayFinished = 3 };

    // The library itself, on the system clock.
    explicit VideoPlayer(QObject* parent = nullptr);
    // Another library and clock (tests); both must outlive the player.
    VideoPlayer(VideoAnalysisLibrary& library, calorix::SteadyClock& clock, QObject* parent = nullptr);
    ~VideoPlayer() override;

    // Opens a file whose suffix is "irov" in any case (closing a file left open first): true and
    // sglRecordPlayOpened when the library plays it. False without a signal while playing, for an
    // empty path, another suffix or a file the library refuses (a raw record among them); false
    // with sglRecordPlayError when the library opens it without any stream.
    bool openStream(const QString& path, StreamURLType type);
    // Joins the worker, closes the handle and returns to the initial values.
    void closeStream();

    // Paused -> playing (from the start again when at the end).
    void play();
    // Playing -> paused.
    void pause();
    // One infrared frame back or forward while paused or finished.
    void previousFrame();
    void nextFrame();
    // While a file is open: to value thousandths of the duration (0 .. 1000); to seconds from the
    // start, up to the duration.
    void seekToProgress(qint64 value);
    void seekToSecond(qint64 seconds);
    // The playback rate when it differs from the library's.
    void setSpeed(float rate);

    int playState() const { return m_playState.load(); }
    double frameRate() const { return m_frameRate.load(); }
    // Microseconds.
    qint64 duration() const { return m_duration.load(); }
    int streamFormat() const { return m_streamFormat.load(); }
    qint64 progress() const { return m_progress.load(); }
    // The time of the last picture shown, in microseconds from the start.
    qint64 position() const { return m_position.load(); }
    bool hasAudio() const { return m_hasAudio.load(); }
    bool hasInfraredData() const { return m_hasInfraredData.load(); }

    // Automatic or manual mapping, chosen by the user (the video's own mapping no longer applies).
    void setAutoMapping(bool automatic);
    // The manual range in degrees Celsius, chosen by the user.
    void setManualMapping(float low, float high);
    void setUseCustomPalette(bool useCustom);
    // The palette within the device's family; -1 follows the video's own.
    void setPaletteIndex(int index);
    // Hundredths and tenths of a metre; the frame's own value switches the override off.
    void setEmissivity(int emissivity);
    void setDistance(int distance);

    // Writes the current infrared frame as a radiometric still at path, with image as its picture
    // and the objects: true when the library wrote it. False for an empty path or a null image.
    bool screenShot(const QString& path, const QImage& image, const QVector<Analyser_T>& analysers);

    // One pass of the worker. It runs on its own, for every change of its inputs.
    void processIRVideo();
    // Waits (in real time, at most timeout) until the worker has made the passes the changes so far
    // call for and sleeps; false when it does not get there. For tests and benchmarks.
    bool waitUntilWorkerIdle(std::chrono::milliseconds timeout);

signals:
    void sglRealTimeVideoOpened();
    void sglRealTimeVideoFailed();
    void sglReconnectServerFailed();
    void sglVideoReconnectFailed();
    void sglVideoConnectedState(bool state);
    void sglRealTimeVideoFrame(QImage image);
    void sglUpdateMouseMeasure(float temper);
    // The frame shown has no values: nothing measured may stay shown.
    void sglFrameWithoutValues();
    void sglUpdateFrameMeasure(float maxT, QPointF maxP, float minT, QPointF minP, float avgT, float cenT);
    void sglUpdateAnalyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP, float avgT,
                                 QDateTime time);
    void sglVideoPaletteInfo(int type, int index);
    void sglVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical);
    void sglVideoAttributeParam(QString name, QString time, QString pixel, int maxT, int minT);
    void sglVideoAttributeParamWithoutRange(QString name, QString time, QString pixel);
    // The frame's measuring range in tenths of a degree Celsius.
    void sglVideoTempRange(int maxT, int minT);
    void sglRecordVideoFrame(QImage image);
    // The time of the picture about to be told by sglCurrentFrameID, in microseconds: thousandths
    // of the video are too coarse for the play time.
    void sglCurrentPlayPosition(qint64 positionUs);
    // The progress in thousandths.
    void sglCurrentFrameID(int frameID);
    void sglRecordPlayOpened();
    void sglRecordPlayError();
    void sglRecordPlayStoped();
    void sglRecordPlayFinish();
    void sglResetMeasureBar();
    void sglUpdateAutoMapping(float lowT, float highT);
    void sglUpdateMappingType(bool type);

public slots:
    void onUpdateMousePosition(QPoint pos);
    void onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam);
    // The manual range from the ruler; it does not count as the user's choice of mapping.
    void onUpdateManualMapping(float lowT, float highT);
    void onRealTimeVideoOpened();
    void onRealTimeVideoFailed();
    void onReconnectServerFailed();
    // Starts the worker for a file with infrared data.
    void onRecordPlayOpened();

private:
    // The library's callbacks, user = the player.
    static void stateCallback(int32_t code, void* user);
    static void pictureCallback(const uint8_t* rgb, int32_t width, int32_t height, int64_t pts, void* user);
    static void audioCallback(const uint8_t* data, int32_t length, int64_t pts, void* user);
    static void infraredCallback(const FrameMeasureInfo* info, const int16_t* y16, int32_t count, void* user);
    static void displayCallback(const calorix::ImagePaletteParam* palette, const calorix::ImageMappingParam* mapping,
                                void* user);
    static void streamCallback(const VideoStreamInfo* info, void* user);

    void onState(int code);
    void onPicture(const uint8_t* rgb, int width, int height, int64_t pts);
    void onInfraredFrame(const FrameMeasureInfo& info, const int16_t* y16, int count);
    void onDisplayParams(const calorix::ImagePaletteParam& palette, const calorix::ImageMappingParam& mapping);
    void onStreamParams(const VideoStreamInfo& info);

    void closeLocked();
    void workerLoop();
    void setPlayState(int state);
    // Under the frame mutex: records whether the samples make a whole frame; true when they just
    // became one.
    bool updateFrameComplete();
    static bool isInfraredFormat(int format) { return format == 2 || format == 3; }

    // What a pass renders with, copied under the settings mutex.
    struct Display {
        bool isPaletteChanged = false;
        bool useCustomPalette = false;
        int paletteType = 0;
        int paletteIndex = 0;
        bool isAutoMapping = true;
        bool isMappingChosen = false;
        float mappingLow = 0.0f;
        float mappingHigh = 0.0f;
    };
    void renderFrame(const std::vector<int16_t>& samples, int width, int height, const Display& display);

    VideoAnalysisLibrary& m_library;
    calorix::SteadyClock& m_clock;
    VideoOpenCallbacks m_callbacks{};

    // Open, close, the start of the worker and the commands.
    std::mutex m_operationMutex;

    std::atomic<VideoHandle> m_handle{0};
    std::atomic<int> m_streamType{StreamURLTypeFile};
    std::atomic<int> m_playState{PlayStopped};
    std::atomic<int> m_streamFormat{0};
    std::atomic<qint64> m_progress{0};
    std::atomic<qint64> m_position{0};
    std::atomic<int> m_frameInterval{40};
    std::atomic<qint64> m_duration{0};
    std::atomic<double> m_frameRate{1.0};
    std::atomic<bool> m_hasAudio{false};
    std::atomic<bool> m_hasInfraredData{false};

    // Guards the frame, its size and parameters, and the overrides measured with.
    std::mutex m_frameMutex;
    int m_width = 0;
    int m_height = 0;
    FrameMeasureInfo m_frameInfo{};
    // Replaced whole with every frame, never changed in place: a pass keeps a share of the frame it
    // measures instead of a copy.
    std::shared_ptr<const std::vector<int16_t>> m_samples;
    // The samples hold a whole frame of the size above: a pass can take them. Written under the
    // frame mutex, read without it by the worker's test for work.
    std::atomic<bool> m_isFrameComplete{false};
    bool m_isEmissivityOverridden = false;
    int m_emissivity = 0;
    bool m_isDistanceOverridden = false;
    int m_distance = 0;
    int m_highestTenths = 0;
    int m_lowestTenths = 0;

    // Guards the palette and mapping.
    std::mutex m_settingsMutex;
    bool m_isPaletteChanged = false;
    int m_videoPaletteIndex = 0;
    bool m_useCustomPalette = false;
    int m_selectedPaletteIndex = -1;
    QString m_deviceName;
    int m_paletteType = 0;
    float m_mappingLow = 0.0f;
    float m_mappingHigh = 0.0f;
    bool m_isAutoMapping = true;
    bool m_isMappingChosen = false;
    // What the video's display records last told the page (-1: nothing yet).
    int m_toldPaletteType = -1;
    int m_toldPaletteIndex = -1;
    int m_toldMappingType = -1;

    VideoFramePass m_pass;
    // The worker; declared after everything its passes use.
    PassThread m_worker;
};
