#pragma once

#include "Common/OpenableFiles.h"
#include "DeviceManage/VideoSource.h"

#include "calorix/common/FrameRate.h"
#include "calorix/common/SteadyClock.h"

#include <QString>
#include <QTime>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

// What the players of recorded files share: opening by their own file kind, the play state, the
// frame count and rate, and the pacing of their passes.
//
// Their passes wake every 10 ms and show a frame only when its time has come on the clock: pacing
// start + tick x frame interval (less an allowance the player chooses), the interval being
// int(1000 / frame rate / speed) milliseconds. The rate is the one a player gives setFrameRate,
// which applies the frame-rate rule of calorix/common/FrameRate.h (25 frames a second when the file
// gives none that can be used); a player that gives none plays at 25.
//
// Threads: openVideo and closeVideo may run on a worker thread, everything else on the GUI thread,
// the slot included. Open, close, the slot that starts playback and the commands are serialised by
// the operation mutex, never held while a signal is emitted. A player's destructor closes.
//
// Lock order, for this base and every player: the operation mutex, then the state mutex, then the
// player's own (Mp4Video's decoder mutex). A thread holding one never takes one before it: a player
// that needs its own mutex and the state's in a pass takes and releases its own first.
class RecordedFilePlayer : public VideoSource {
    Q_OBJECT

public:
    ~RecordedFilePlayer() override;

    // Opens path, a file of the player's kind (its suffix in any case), closing a file left open
    // first; true and sglRecordPlayOpened when it opened. False without a signal while playing, for
    // an empty path, a missing file or another suffix; how else a file fails is the player's.
    bool openVideo(const QString& path);
    // Closes the file and returns to the initial values; nothing when none is open.
    void closeVideo();
    bool open(const QString& target) override { return openVideo(target); }
    void close() override;

    // A positive playback rate (the page passes 1.0, 1.2, 1.5 or 2.0); the pacing starts afresh.
    void setSpeed(float rate) override;

    int playState() const override { return m_playState.load(); }
    bool isOpen() const { return m_isOpen.load(); }
    qint64 frameCount() const;
    double frameRate() const;
    qint64 currentFrame() const;
    int frameInterval() const;
    // The slider runs over frame indexes; whole seconds at the frame rate.
    qint64 lastPosition() const override;
    QTime totalTime() const override;
    QTime playTime(qint64 position, qint64 reportedUs) const override;

public slots:
    // Starts playback of the file just opened.
    void onRecordPlayOpened();

protected:
    using Emission = std::function<void()>;

    // clock must outlive the player.
    RecordedFilePlayer(OpenableFileKind files, calorix::SteadyClock& clock, QObject* parent);

    // With the operation mutex held. openFile sets the frame count, rate and size and queues what
    // it reports (sglRecordPlayOpened when it opened); a file it refuses is closed with closeFile.
    virtual bool openFile(const QString& path, std::vector<Emission>& emissions) = 0;
    virtual void closeFile() = 0;
    // Starts the passes; the state is playing.
    virtual void startPlayback() = 0;

    // Takes the file's frame rate by the frame-rate rule and sets the frame interval (state mutex
    // held); the rate read then by frameRateHeld.
    void setFrameRate(double rate);
    double frameRateHeld() const { return m_frameRate; }
    // Whether a pass while playing shows a frame now (state mutex held); allowanceMs earlier.
    bool isFrameDue(qint64 allowanceMs);
    // The file's disk stopped answering while it played (its library's read ended at the stall
    // limit, and nothing more of it can be read): playback is paused at the last frame shown and
    // sglRecordPlayStalled told. A pass's thread, the state mutex not held.
    void pauseAtStall();

    calorix::SteadyClock& m_clock;

    // Open, close, the start of playback and the commands.
    std::mutex m_operationMutex;
    // False from the close on: a tick or pass then finds no file.
    std::atomic<bool> m_isOpen{false};
    std::atomic<int> m_playState{PlayStopped};

    // Guards what follows: written by the commands, read afresh by every pass.
    mutable std::mutex m_stateMutex;
    int m_tick = -1;
    int m_frameInterval = 40;
    float m_speed = 1.0f;
    qint64 m_pacingStart = -1;
    qint64 m_currentFrame = 0;
    qint64 m_frameCount = 0;
    int m_width = 0;
    int m_height = 0;

private:
    bool openLocked(const QString& path, std::vector<Emission>& emissions);
    void closeLocked();
    // Sets the frame interval from the frame rate and speed (state mutex held).
    void updateFrameInterval();

    double m_frameRate = calorix::kDefaultFrameRate;

    const OpenableFileKind m_files;
};
