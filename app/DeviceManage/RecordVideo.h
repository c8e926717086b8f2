#pragma once

#include "Common/ImageRecords.h"
#include "DeviceManage/PassThread.h"
#include "DeviceManage/RecordPlaybackLibrary.h"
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
// Kind: 0 none, 1 MP4, 2 raw record. A raw record has temperatures and settings; an MP4 closes at
// its end.
class RecordVideo : public VideoSource {
    Q_OBJECT

public:
    enum Kind { KindNone = 0, KindMp4 = 1, KindRecord = 2 };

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

    // By the kind of the file opened last (kept after it closed).
    Features features() const override;
    bool open(const QString& target) override { return openVideo(target); }
    void close() override;

    // Paused -> playing; a finished record plays on from its current frame, or from frame 0 when it
    // stands at its end.
    void play() override;
    // Playing -> paused.
    void pause() override;
    // One frame back or forward while paused (records also while finished).
    void previousFrame() override;
    void nextFrame() override;
    // While a file plays or is paused or finished: index 0 .. frame count (a record at the frame
    // count finishes on its next pass); seconds from the start, up to the length.
    void seekToFrame(qint64 index);
    void seekToPosition(qint64 position) override { seekToFrame(position); }
    void seekToSecond(qint64 seconds) override;
    // A positive playback rate (the page passes 1.0, 1.2, 1.5 or 2.0); the pacing starts afresh.
    void setSpeed(float rate) override;

    int playState() const override { return m_playState.load(); }
    qint64 frameCount() const;
    double frameRate() const;
    int kind() const { return m_kind.load(); }
    qint64 currentFrame() const;
    int frameInterval() const;
    // The slider runs over frame indexes; whole seconds at the frame rate.
    qint64 lastPosition() const override;
    QTime totalTime() const override;
    QTime playTime(qint64 position, qint64 reportedUs) const override;

    // Palette, mapping, emissivity and distance; the emissivity and distance count for the
    // temperatures from the next pass on.
    VideoSourceSettings* settings() override { return &m_settings; }

    // Makes the JPEG the page wrote at path (its extension "jpg") a radiometric picture of the
    // current record frame with the palette, mapping, emissivity and the objects: true when the
    // library wrote it. False for an empty path, without a record, or when the library refuses.
    bool screenshot(const QString& path, const QVector<Analyser_T>& analysers);
    bool writeScreenshot(const QString& path, const QImage& canvasPicture,
                         const QVector<Analyser_T>& analysers) override;

    // One pass of the record thread and of the MP4 timer. They run on their own; benchmarks call
    // them while the thread waits.
    void processIROVVideo();
    void processMP4Video();

public slots:
    // Starts playback of the file just opened: the record thread or the MP4 timer.
    void onRecordPlayOpened();
    void onProcessMP4Video();
    // The record thread's body.
    void onProcessIROVVideo();
    void onUpdateMousePosition(QPoint pos) override;
    void onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam) override;

private:
    // What a record pass renders and measures with: the frame size and the settings.
    struct RecordView {
        int width = 0;
        int height = 0;
        VideoSourceSettings::Values settings;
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
    // The kind of the file opened last, kept after it closed.
    std::atomic<int> m_openedKind{KindNone};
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
    int m_reflected = 0;
    int m_humidity = 0;
    int m_atmospheric = -1;
    int m_optical = -1;
    int m_highest = 0;
    int m_lowest = 0;

    // The MP4 decoder, used by the timer's passes and the commands.
    std::mutex m_decoderMutex;
    std::unique_ptr<Mp4Decoder> m_decoder;

    // The record thread; declared after everything its passes use.
    PassThread m_recordThread;
    // The frame the library holds loaded; only the record thread (or a caller of processIROVVideo
    // while it waits) reads and writes it.
    qint64 m_loadedFrame = -1;

    VideoFramePass m_pass;
    VideoSourceSettings m_settings{m_pass};
};
