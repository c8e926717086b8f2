#pragma once

#include "Common/ImageRecords.h"
#include "DeviceManage/PassThread.h"
#include "DeviceManage/VideoAnalysisLibrary.h"
#include "DeviceManage/VideoFramePass.h"
#include "DeviceManage/VideoSource.h"
#include "DeviceManage/VideoSourceSettings.h"

#include "calorix/common/SteadyClock.h"

#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <utility>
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
// Stream format: 0 none, 1 video only, 3 video with infrared data (2 counts as infrared too).
// Progress: thousandths of the duration.
class VideoPlayer : public VideoSource {
    Q_OBJECT

public:
    // The library itself, on the system clock.
    explicit VideoPlayer(QObject* parent = nullptr);
    // Another library and clock (tests); both must outlive the player.
    VideoPlayer(VideoAnalysisLibrary& library, calorix::SteadyClock& clock, QObject* parent = nullptr);
    ~VideoPlayer() override;

    // Opens a file whose suffix is "irov" in any case (closing a file left open first): true and
    // sglRecordPlayOpened when the library plays it. False without a signal while playing, for an
    // empty path, another suffix or a file the library refuses (a raw record among them), or one
    // that ended before the open returned without a frame to show (a cut recording); false with
    // sglRecordPlayError when the library opens it without any stream. A file that ends (or whose
    // decoder fails) after the open without having shown a frame (an infrared frame, for a file
    // with infrared data; a picture, for any other) cannot be read: sglRecordUnreadable, in place
    // of the end. A file whose disk stops answering while it plays pauses at its last frame:
    // sglRecordPlayStalled.
    bool openStream(const QString& path, StreamURLType type);
    // Joins the worker, closes the handle and returns to the initial values.
    void closeStream();

    // A radiometric file with temperatures and settings, open at its end.
    Features features() const override;
    bool open(const QString& target) override { return openStream(target, StreamURLTypeFile); }
    void close() override;

    // Paused -> playing (from the start again when at the end).
    void play() override;
    // Playing -> paused.
    void pause() override;
    // One infrared frame back or forward while paused or finished.
    void previousFrame() override;
    void nextFrame() override;
    // While a file is open: to value thousandths of the duration (0 .. 1000); to seconds from the
    // start, up to the duration.
    void seekToProgress(qint64 value);
    void seekToPosition(qint64 position) override { seekToProgress(position); }
    void seekToSecond(qint64 seconds) override;
    // The playback rate when it differs from the library's.
    void setSpeed(float rate) override;
    // The slider runs over thousandths; the length may come after the open. The play time is the
    // picture's own when one told it, else the share of the length.
    qint64 lastPosition() const override;
    QTime totalTime() const override;
    QTime playTime(qint64 position, qint64 reportedUs) const override;

    int playState() const override { return m_playState.load(); }
    double frameRate() const { return m_frameRate.load(); }
    // Microseconds.
    qint64 duration() const { return m_duration.load(); }
    int streamFormat() const { return m_streamFormat.load(); }
    qint64 progress() const { return m_progress.load(); }
    // The time of the last picture shown, in microseconds from the start.
    qint64 position() const { return m_position.load(); }
    bool hasAudio() const { return m_hasAudio.load(); }
    bool hasInfraredData() const { return m_hasInfraredData.load(); }

    // Palette, mapping, emissivity and distance. A mapping the user chose replaces the video's own;
    // an emissivity or distance equal to the frame's own switches the override off.
    VideoSourceSettings* settings() override { return &m_settings; }

    // Writes the current infrared frame as a radiometric still at path, with image as its picture
    // and the objects: true when the library wrote it. False for an empty path or a null image.
    bool screenShot(const QString& path, const QImage& image, const QVector<Analyser_T>& analysers);
    bool writeScreenshot(const QString& path, const QImage& canvasPicture,
                         const QVector<Analyser_T>& analysers) override;

    // One pass of the worker. It runs on its own, for every change of its inputs.
    void processIRVideo();
    // Waits (in real time, at most timeout) until the worker has made the passes the changes so far
    // call for and sleeps; false when it does not get there. For tests and benchmarks.
    bool waitUntilWorkerIdle(std::chrono::milliseconds timeout);

public slots:
    void onUpdateMousePosition(QPoint pos) override;
    void onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam) override;
    // The library's open found the file's disk not answering: no other player need try it.
    bool hasOpenStalled() const override { return m_hasOpenStalled.load(); }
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
    static int32_t openGivenUpCallback(void* user);

    void onState(int code);
    void onPicture(const uint8_t* rgb, int width, int height, int64_t pts);
    void onInfraredFrame(const FrameMeasureInfo& info, const int16_t* y16, int count);
    void onDisplayParams(const calorix::ImagePaletteParam& palette, const calorix::ImageMappingParam& mapping);
    void onStreamParams(const VideoStreamInfo& info);

    void closeLocked();
    // Whether the library ended playback because a read of the file waited its stall limit.
    bool isReadStalled();
    // Nothing of the open file was shown yet: no infrared frame of a file with infrared data, no
    // picture of any other.
    bool isUnread() const;
    void workerLoop();
    void setPlayState(int state);
    // Under the frame mutex: records whether the samples make a whole frame; true when they just
    // became one.
    bool updateFrameComplete();
    static bool isInfraredFormat(int format) { return format == 2 || format == 3; }

    void renderFrame(const std::vector<int16_t>& samples, int width, int height,
                     const VideoSourceSettings::Values& display);
    // The worker's own: the emissivity (hundredths) and distance (tenths) it last coloured a frame
    // with; -1 before the first.
    std::pair<int, int> m_colouredMeasure{-1, -1};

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
    std::atomic<bool> m_hasOpenStalled{false};
    // Whether the open file has shown an infrared frame or a picture.
    std::atomic<bool> m_hasShownInfraredFrame{false};
    std::atomic<bool> m_hasShownPicture{false};
    // The end (4) or failure (0) the decoder reported before the open stored the stream format,
    // which the open then judges; -1 for none. Under the mutex with the format's store.
    std::mutex m_openEndMutex;
    int m_endBeforeOpened = -1;

    // Guards the frame, its size and parameters; taken before the settings' lock, never after.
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
    int m_highestTenths = 0;
    int m_lowestTenths = 0;
    // Playing, a picture comes before its IR frame. A picture with no IR frame after it by the end
    // (the last picture of a cut recording) has no values: nothing of the frame before is measured
    // beside it until an IR frame comes again.
    bool m_hasFrameOfPicture = false;
    bool m_isPictureWithoutValues = false;

    // What the video's display records last told the page (-1: nothing yet); under the settings'
    // lock.
    int m_toldPaletteType = -1;
    int m_toldPaletteIndex = -1;
    int m_toldMappingType = -1;

    VideoFramePass m_pass;
    VideoSourceSettings m_settings{m_pass};
    // The worker; declared after everything its passes use.
    PassThread m_worker;
};
