#pragma once

#include "Common/ImageRecords.h"
#include "DeviceManage/PassThread.h"
#include "DeviceManage/RecordPlaybackLibrary.h"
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
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QTimer;

// The source of the recorded videos the infrared video player does not take, one per video page:
// raw infrared records (".irov" files beginning with "OVIR") through the measurement file
// library's replay, with temperatures, palette and mapping, and ordinary MP4 files through the MP4
// decoder, as pictures only.
//
// Records play on a thread of the source, MP4 files on a 10 ms timer of the GUI thread; both wake
// every 10 ms and show a frame only when its time has come on the clock: pacing start + tick x
// frame interval (records 10 ms earlier, which the 10 ms wake-ups would otherwise add), the
// interval being int(1000 / frame rate / speed) milliseconds. A rate that is not a positive finite
// number counts as 25 frames per second. While a record is paused or finished its thread shows
// palette, mapping, parameter, area and mouse changes at once, but renders and measures an
// unchanged frame only once.
//
// Threads: openVideo and closeVideo may run on a worker thread, everything else on the GUI thread,
// the slots included. Open, close, the slot that starts playback and the commands are serialised by
// one mutex, never held while a signal is emitted. The record thread and the MP4 timer belong to
// the open file: closeVideo ends them, from any thread and without waiting for the GUI thread
// (called elsewhere it stops the timer through the GUI thread's queue; a tick that comes before
// finds no file). The destructor closes.
//
// Kind: 0 none, 1 MP4, 2 raw record. Play state: 0 stopped, 1 playing, 2 paused, 3 finished.
class RecordVideo : public QObject {
    Q_OBJECT

public:
    enum Kind { KindNone = 0, KindMp4 = 1, KindRecord = 2 };
    enum PlayState { PlayStopped = 0, PlayPlaying = 1, PlayPaused = 2, PlayFinished = 3 };

    // The libraries themselves, on the system clock.
    explicit RecordVideo(QObject* parent = nullptr);
    // Other libraries and another clock (tests); both must outlive the source.
    RecordVideo(RecordPlaybackLibrary& library, calorix::SteadyClock& clock, QObject* parent = nullptr);
    ~RecordVideo() override;

    // Opens path by its suffix, "mp4" or "irov" in any case, closing a file left open first; true
    // and sglRecordPlayOpened when it opened. False without a signal while playing, for an empty
    // path, a missing file, another suffix or a record the library refuses; false with
    // sglRecordPlayError when the MP4 decoder cannot open or start.
    bool openVideo(const QString& path);
    // Closes the file and returns to the initial values; nothing when none is open.
    void closeVideo();

    // Paused -> playing; a finished record plays on from its current frame, or from frame 0 when it
    // stands at its end.
    void play();
    // Playing -> paused.
    void pause();
    // One frame back or forward while paused (records also while finished).
    void previousFrame();
    void nextFrame();
    // While a file plays or is paused or finished: index 0 .. frame count (a record at the frame
    // count finishes on its next pass); seconds from the start, up to the length.
    void seekToFrame(qint64 index);
    void seekToSecond(qint64 seconds);
    // A positive playback rate (the page passes 1.0, 1.2, 1.5 or 2.0); the pacing starts afresh.
    void setSpeed(float rate);

    int playState() const { return m_playState.load(); }
    qint64 frameCount() const;
    double frameRate() const;
    int kind() const { return m_kind.load(); }
    qint64 currentFrame() const;
    int frameInterval() const;

    void setAutoMapping(bool automatic);
    void setUseCustomPalette(bool useCustom);
    void setPaletteIndex(int index);
    // Hundredths and tenths of a metre, used for the temperatures from the next pass on.
    void setEmissivity(int emissivity);
    void setDistance(int distance);

    // Makes the JPEG the page wrote at path (its extension "jpg") a radiometric picture of the
    // current record frame with the palette, mapping, emissivity and the objects: true when the
    // library wrote it. False for an empty path, without a record, or when the library refuses.
    bool screenshot(const QString& path, const QVector<Analyser_T>& analysers);

    // One pass of the record thread and of the MP4 timer. They run on their own; benchmarks call
    // them while the thread waits.
    void processIROVVideo();
    void processMP4Video();

signals:
    void sglRecordVideoFrame(QImage image);
    void sglCurrentFrameID(int frameID);
    void sglRecordPlayOpened();
    void sglRecordPlayError();
    void sglRecordPlayStoped();
    void sglRecordPlayFinish();
    void sglResetMeasureBar();
    void sglVideoPaletteInfo(int type, int index);
    void sglVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical);
    // name, "yyyy-MM-dd hh:mm:ss", "width*height", the record's temperature range in tenths.
    void sglVideoAttributeParam(QString name, QString time, QString pixel, int maxT, int minT);
    void sglUpdateAutoMapping(float lowT, float highT);
    void sglUpdateMouseMeasure(float temper);
    // The frame shown has no values: nothing measured may stay shown.
    void sglFrameWithoutValues();
    void sglUpdateFrameMeasure(float maxT, QPointF maxP, float minT, QPointF minP, float avgT, float cenT);
    void sglUpdateAnalyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP, float avgT,
                                 QDateTime time);

public slots:
    // Starts playback of the file just opened: the record thread or the MP4 timer.
    void onRecordPlayOpened();
    void onProcessMP4Video();
    // The record thread's body.
    void onProcessIROVVideo();
    void onUpdateMousePosition(QPoint pos);
    // The manual mapping range in degrees Celsius.
    void onUpdateManualMapping(float lowT, float highT);
    void onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam);

private:
    // What a record pass renders and measures with, copied under the state mutex.
    struct RecordView {
        int width = 0;
        int height = 0;
        FramePalette palette;
        bool isAutoMapping = true;
        float mappingLow = 0.0f;
        float mappingHigh = 0.0f;
        int emissivity = 0;
        int distance = 0;
    };

    using Emission = std::function<void()>;

    bool openLocked(const QString& path, std::vector<Emission>& emissions);
    bool openMP4Video(const QString& path, std::vector<Emission>& emissions);
    bool openIROVVideo(const QString& path, std::vector<Emission>& emissions);
    void readRecordHeader(std::vector<Emission>& emissions);
    void closeLocked();
    void closeMP4Video();
    void closeIROVVideo();
    // Runs command on the decoder, when there is one, under its mutex.
    void withDecoder(const char* failure, const std::function<void(Mp4Decoder&)>& command);
    void stopMp4Timer();
    // Sets the frame interval from the frame rate and speed (state mutex held).
    void updateFrameInterval();
    // Whether a pass while playing shows a frame now (state mutex held); allowanceMs earlier.
    bool isFrameDue(qint64 allowanceMs);

    void renderIROVFrame(const RecordView& view, qint64 frame);
    void measureIROVFrame(const RecordView& view, int changes);

    RecordPlaybackLibrary& m_library;
    calorix::SteadyClock& m_clock;
    QTimer* m_mp4Timer;

    // Open, close, the start of playback and the commands.
    std::mutex m_operationMutex;

    std::atomic<int> m_kind{KindNone};
    std::atomic<int> m_playState{PlayStopped};

    // Guards what follows: written by the commands, read afresh by every pass.
    mutable std::mutex m_stateMutex;
    QString m_path;
    int m_tick = -1;
    int m_frameInterval = 40;
    float m_speed = 1.0f;
    qint64 m_pacingStart = -1;
    qint64 m_currentFrame = 0;
    qint64 m_frameCount = 0;
    double m_frameRate = 1.0;
    int m_width = 0;
    int m_height = 0;
    bool m_useCustomPalette = false;
    int m_paletteIndex = 0;
    QString m_deviceName;
    int m_paletteType = 0;
    int m_emissivity = 0;
    int m_distance = 0;
    int m_reflected = 0;
    int m_humidity = 0;
    int m_atmospheric = -1;
    int m_optical = -1;
    int m_highest = 0;
    int m_lowest = 0;
    float m_mappingLow = 0.0f;
    float m_mappingHigh = 0.0f;
    bool m_isAutoMapping = true;

    // The MP4 decoder, used by the timer's passes and the commands.
    std::mutex m_decoderMutex;
    std::unique_ptr<Mp4Decoder> m_decoder;

    // The record thread; declared after everything its passes use.
    PassThread m_recordThread;
    // The frame the library holds loaded; only the record thread (or a caller of processIROVVideo
    // while it waits) reads and writes it.
    qint64 m_loadedFrame = -1;

    VideoFramePass m_pass;
};
