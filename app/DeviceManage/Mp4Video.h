#pragma once

#include "DeviceManage/RecordPlaybackLibrary.h"
#include "DeviceManage/RecordedFilePlayer.h"

#include <QMap>
#include <QPoint>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>

class QTimer;

// The player of ordinary MP4 files (".mp4"), one per video page: pictures only, through the MP4
// decoder, on a 10 ms timer of the GUI thread. It closes at the file's end. A file opens once its
// first picture is decoded: one whose decoder starts but decodes none (a recording cut after its
// header) is refused. A file whose disk stops answering while it plays pauses at its last picture
// and says so (sglRecordPlayStalled).
//
// closeVideo ends the timer from any thread without waiting for the GUI thread (called elsewhere it
// stops the timer through the GUI thread's queue; a tick that comes before finds no file).
class Mp4Video : public RecordedFilePlayer {
    Q_OBJECT

public:
    // The files it plays.
    static OpenableFileKind fileKind();

    // The decoder library, on the system clock.
    explicit Mp4Video(QObject* parent = nullptr);
    // Another library and clock (tests); both must outlive the player.
    Mp4Video(RecordPlaybackLibrary& library, calorix::SteadyClock& clock, QObject* parent = nullptr);
    ~Mp4Video() override;

    Features features() const override;

    // Paused -> playing.
    void play() override;
    // Playing -> paused.
    void pause() override;
    // One frame back or forward while paused.
    void previousFrame() override;
    void nextFrame() override;
    // While a file plays or is paused or finished: index 0 .. frame count; seconds from the start,
    // up to the length.
    void seekToFrame(qint64 index);
    void seekToPosition(qint64 position) override { seekToFrame(position); }
    void seekToSecond(qint64 seconds) override;

    // One pass of the timer. It runs on its own; tests call it while the timer waits.
    void processMP4Video();

signals:
    // Stops the timer on its own thread; raised off that thread. A signal queued to the timer
    // rather than a queued call, so the event goes through Qt's queue alone and the thread
    // sanitizer sees no unordered hand-over of ours.
    void sglTimerStopRequested();

public slots:
    void onProcessMP4Video();
    // Nothing is measured in a plain video.
    void onUpdateMousePosition(QPoint) override {}
    void onGraphicsItemAreaParam(QMap<qint64, QVariant>) override {}

    bool hasOpenStalled() const override { return m_hasOpenStalled.load(); }

private:
    bool openFile(const QString& path, std::vector<Emission>& emissions) override;
    void closeFile() override;
    void startPlayback() override;
    // Waits on the opening thread until the started decoder has its first picture: false when none
    // comes (a file cut after its header; a disk that stopped answering, hasOpenStalled) or the open
    // is given up.
    bool hasFirstPicture();
    // Runs command on the decoder, when there is one, under its mutex.
    void withDecoder(const char* failure, const std::function<void(Mp4Decoder&)>& command);
    void stopTimer();

    RecordPlaybackLibrary& m_library;
    QTimer* m_timer;

    // The decoder, used by the timer's passes and the commands.
    std::mutex m_decoderMutex;
    std::unique_ptr<Mp4Decoder> m_decoder;
    std::atomic<bool> m_hasOpenStalled{false};
    // Whether a picture of the file open has been shown; under the state mutex.
    bool m_hasShownPicture = false;
};
