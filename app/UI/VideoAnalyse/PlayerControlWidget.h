#pragma once

#include <QString>
#include <QTime>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QTimeEdit;
class VideoAnalyseTimer;

namespace Ui {
class PlayerControlWidget;
}

// The control bar under the video page's picture. Face 0 shows a live camera (connection state and
// clock, camera name, record button with its clock, disconnect), face 1 a recorded video (stop,
// previous frame, play/pause, next frame, jump to a typed time, speed, position slider with the
// current and total time). The bar holds no video logic: clicks and the five playback shortcuts
// become signals, and the page sets what the bar shows. The setters never emit, except that a
// speed reset reports the new speed. GUI thread only.
class PlayerControlWidget : public QWidget {
    Q_OBJECT

public:
    explicit PlayerControlWidget(QWidget* parent = nullptr);
    ~PlayerControlWidget() override;

    // Resets both faces and shows face page (0 live, 1 recorded video).
    void setPlayerMode(int page);
    void resetLiveControls();
    void resetRecordControls();

    void setDeviceConnected(bool connected);
    // The camera's model as the current edition shows it; an empty name keeps the shown one.
    void setDeviceName(const QString& name);
    // true restarts the clock's timer (the clock goes on from where it is); false stops and zeroes it.
    void setConnectTimerRunning(bool run);
    void setRecordTimerRunning(bool run);
    void setRecording(bool on);
    void setRecordEnabled(bool enabled);
    void setDisconnectEnabled(bool enabled);

    void setPlaying(bool on);
    void setPlayRange(int min, int max);
    void setPlayPosition(int value);
    void setPlayTime(const QTime& time);
    void setTotalTime(const QTime& time);
    // All eight playback controls.
    void setPlaybackControlsEnabled(bool enabled);
    // The playback controls but stop and play.
    void setSeekControlsEnabled(bool enabled);
    QTime getConnectTime() const;
    QTime getPlayTime() const;

    // Enabled: the five buttons take their keys from the shortcut settings; disabled: no keys.
    // Tooltips stay as they are.
    void updateShortcuts(bool enable);
    void updateLanguage();

signals:
    void sglStartRecording();
    void sglStopRecording();
    void sglDisconnectDevice();
    void sglStopRecordVideo();
    void sglLastRecordVideo();
    void sglPlayRecordVideo();
    void sglPauseRecordVideo();
    void sglNextRecordVideo();
    // Seconds from the start of the video.
    void sglSeekRecordByTime(int time);
    void sglSeekRecordByPos(int pos);
    // 0 "1X", 1 "1.2X", 2 "1.5X", 3 "2X".
    void sglPlaySpeedChanged(int speed);

public slots:
    void onConnectTimerTimeout();
    void onRecordTimerTimeout();
    void onUpdateShortcutVideoStop(QString shortcut);
    void onUpdateShortcutVideoStartOrPause(QString shortcut);
    void onUpdateShortcutVideoPreFrame(QString shortcut);
    void onUpdateShortcutVideoNextFrame(QString shortcut);
    void onUpdateShortcutVideoSkipFrame(QString shortcut);
    void onUpdateShortcutEnable(bool shortcutEnable);

private:
    // Counts wall-clock seconds: each tick adds the whole seconds of the time of day since the
    // previous tick (1 for the first), so a stalled event loop catches up. Wraps at 24 hours.
    struct WallClock {
        QTime elapsed{0, 0};
        QTime previousTick{0, 0};
        bool isFirstTick = true;
    };

    void connectControls();
    void onRecordButtonClicked();
    void onPlayButtonClicked();
    void onJumpButtonClicked();
    static void tick(WallClock* clock, QTimeEdit* display);
    static void zero(WallClock* clock, QTimeEdit* display);
    static void showTime(QTimeEdit* field, const QTime& time);
    void updatePlayTooltip(const QString& shortcut);
    void updateRecordTooltip();
    static void setKey(QAbstractButton* button, const char* key, const QString& shortcut);

    std::unique_ptr<Ui::PlayerControlWidget> ui;
    bool m_isConnected = false;
    WallClock m_connectClock;
    WallClock m_recordClock;
    // The play position to the millisecond; its field shows whole seconds.
    QTime m_playTime{0, 0};
    VideoAnalyseTimer* m_connectTimer = nullptr;
    VideoAnalyseTimer* m_recordTimer = nullptr;
};
