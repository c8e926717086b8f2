#pragma once

#include "Common/ImageRecords.h"
#include "Common/Measure/AnalyseParam.h"
#include "DeviceManage/BufferPacket.h"
#include "DeviceManage/CameraControl.h"
#include "DeviceManage/LiveCameraLibrary.h"
#include "DeviceManage/MatrixReadyEvent.h"
#include "DeviceManage/VideoSource.h"

#include "calorix/common/SteadyClock.h"
#include "calorix/common/Thread.h"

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
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

// The program's side of a live network camera, one per video page, living in the GUI thread.
//
// It opens the camera through the camera stream library, confirms the streams from the library's
// state codes (the first four must be the four start codes 7, 10, 1 and 4 in any order), watches
// them afterwards and reconnects (at most three reopen attempts in a row, each after a 5 s pause:
// restart the camera's stream server while the library still holds the camera, close, pause 3 s,
// open again), keeps the latest raw frame,
// measures the frame, the mouse pixel and every analysis object at most once per 999 ms on a
// thread of its own, and forwards pictures, parameters and measurements as its own signals. It
// also carries the camera commands, recording and screenshots.
//
// Threads: openStream may run on a worker thread; everything else, the slots included, on the GUI
// thread. Open, close and the commands are serialised by one mutex, never held while a signal is
// emitted. The measurement thread and the reconnect worker belong to the source:
// stopRealTimeVideo, closeStream and the destructor end them (their pauses wake at once). The
// destructor also stops a recording and closes the camera when it is open: the library holds one
// camera per process.
//
// Recording: the library makes a recording's files on the calling thread and writes them on writer
// threads of its own. The source starts a recording and waits for its files in the room of users'
// files (startRecordingInRoom, stopRecordingInRoom), so a folder whose disk stops answering holds
// no window and no stream; every other stop (a disconnect, a broken stream, a close, the
// destructor, the library's word that the recording ended by itself because its disk fell behind
// or a write failed) stops the frames at once and leaves the files' finish to a room job nobody
// waits for.
// From a start until its files are finished the program's end finishes them while their disk
// answers, and leaves them cut short (no write begins after that) when it does not.
//
// State: -1 closed, 0 opened and waiting for the streams, 1 streaming. Phase: 0 idle, 1 opening,
// 2 open, 3 reopen failed, 4 reconnecting, 5 reconnected.
//
// As a video source: a camera with temperatures. Its pictures come as sglRealTimeVideoFrame and
// again as the source's sglRecordVideoFrame; its attributes (sglVideoAttributeParam) have an empty
// name and time, the pixel "width*height" and the camera's measuring range in tenths of a degree.
class RealTimeVideo : public VideoSource, public CameraControl {
    Q_OBJECT

public:
    enum State { StateClosed = -1, StateOpening = 0, StateStreaming = 1 };
    enum Phase {
        PhaseIdle = 0,
        PhaseOpening = 1,
        PhaseOpen = 2,
        PhaseReopenFailed = 3,
        PhaseReconnecting = 4,
        PhaseReconnected = 5,
    };

    // The camera stream library itself, on the system clock.
    explicit RealTimeVideo(QObject* parent = nullptr);
    // Another library and clock (tests); both must outlive the source.
    RealTimeVideo(LiveCameraLibrary& library, calorix::SteadyClock& clock, QObject* parent = nullptr);
    ~RealTimeVideo() override;

    // Opens the camera at address (dotted IPv4): true when the library started the streams, which
    // are confirmed later (sglVideoConnectedState). False for an empty address, when the library
    // refuses, or while this source already has a camera open.
    bool openStream(const QString& address);
    // Closes the camera (state -1, phase 0) and ends a reconnect; nothing when already closed. The
    // measurement thread is left to stopRealTimeVideo.
    void closeStream();
    // Stops a recording, ends the measurement thread and the reconnect worker, and forgets the
    // address, the counters, the frame size, the mouse and the areas. Does not close the camera.
    void stopRealTimeVideo();
    Features features() const override;
    bool open(const QString& target) override { return openStream(target); }
    // Stops a recording and closes the camera; may run on a worker thread.
    void close() override;
    void stopFeed() override { stopRealTimeVideo(); }
    bool isRunning() const override { return isOpened(); }
    CameraControl* camera() override { return this; }
    void disconnectCamera() override;
    // Asks the camera to restart its stream server.
    bool reopenStream();
    // Starts a reconnect attempt unless one is under way, or gives up after the third
    // (sglReconnectServerFailed).
    void reconnectRealTimeVideo();
    // The camera's model text; "" when closed. An empty answer is asked twice more, 500 ms apart.
    QString getDeviceName();
    QString cameraName() override { return getDeviceName(); }
    bool supportNewProtocol();
    bool tellsMeasureRange() override { return supportNewProtocol(); }
    // 0 stop, 1 far, 2 near, 3 auto; other values are ignored, as is everything while closed.
    void setFocusOperate(int operate);
    void focus(Focus operation) override { setFocusOperate(int(operation)); }
    // 0 scene compensation, 1 shutter compensation; other values are ignored.
    void setCompensateType(int type);
    void compensate(Compensation compensation) override { setCompensateType(int(compensation)); }
    RecordingStep startRecordingInRoom(const QString& basePath, RecordFiles files) override;
    RecordingOutcome settleRecordingStart(const RecordingStep& step, RoomOutcome waited) override;
    RecordingStep stopRecordingInRoom() override;
    RecordingOutcome settleRecordingStop(const RecordingStep& step, RoomOutcome waited) override;
    // Asks the library for a radiometric JPEG at path carrying the objects (stamped with the
    // camera's latest parameters): true when accepted; sglWriteAnalysersToJPG or
    // sglScreenshotFailed follows.
    bool screenshot(const QString& path, const QVector<Analyser_T>& analysers);
    bool writeScreenshot(const QString& path, const QImage& canvasPicture,
                         const QVector<Analyser_T>& analysers) override;
    bool isOpened() const;
    bool isRecording() const override;

    int state() const { return m_state.load(); }
    int phase() const { return m_phase.load(); }
    int reconnectTries() const { return m_reconnectTries.load(); }
    bool hasMeasurementThread() const { return m_measureThread.joinable(); }

signals:
    // The streams confirmed, the connection failed, reconnecting failed: heard by the source itself.
    void sglRealTimeVideoOpened();
    void sglRealTimeVideoFailed();
    void sglReconnectServerFailed();
    // Raised by the reconnect worker: the GUI thread counts a reopened session's codes from zero.
    // A signal queued to the slot rather than a queued call from the worker, so the event goes
    // through Qt's queue alone and the thread sanitizer sees no unordered hand-over of ours.
    void sglReopenedSessionBegins();
    // A camera picture of the size of the latest raw frame.
    void sglRealTimeVideoFrame(QImage image);

public slots:
    void onRealTimeVideoOpened();
    void onRealTimeVideoFailed();
    void onReconnectServerFailed();
    void onRealTimeVideoState(int state);
    void onRealTimeVideoFrame(QImage image);
    void onUpdateTemerMatrix(QVariant matrix, int width, int height);
    void onVideoAttributeParam(QString pixel, int maxT, int minT);
    void onVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical);
    void onUpdateMousePosition(QPoint pos) override;
    void onGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam) override;
    // The library's word that the recording numbered recording ended by itself (a LiveRecordEnd
    // cause): the files are finished in the room and sglRecordingEnded tells the page. Nothing for
    // an earlier recording, or when the user's stop came first.
    void onRecordingEnded(int cause, quint64 recording);

private:
    // What the recording shares with its room jobs, which may outlive the source (RealTimeVideo.cpp).
    struct Recording;
    struct StartWork;

    // Stops the frames of a recording at once and finishes its files in a room job nobody waits
    // for; nothing when none is recorded.
    void stopRecordingInBackground();
    // The library's stop without its wait, and the room job that waits for the files.
    void finishFilesInBackground();

    void startRealTimeVideoMeasure();
    void stopRealTimeVideoMeasure();
    void realTimeVideoMeasure();
    void measureCycle();

    void requestReconnectAttempt();
    void cancelReconnect();
    void reconnectLoop();
    void runReconnectAttempt();
    // Whether the library still holds the camera (a session that lost a stream ends itself).
    bool hasCameraDevice();
    // Counts the codes of a reopened session from zero; queued by the reconnect worker.
    void beginReopenedSession();
    // A reopened stream that failed before its confirmation: the next attempt, or giving up.
    void failReopenAttempt(int attempt);

    // Waits on the clock until duration passed or cancel is set; false when cancelled.
    bool pauseFor(std::chrono::milliseconds duration, const std::atomic<bool>& cancel);
    void wakePauses();

    LiveCameraLibrary& m_library;
    calorix::SteadyClock& m_clock;

    std::atomic<int> m_state{StateClosed};
    std::atomic<int> m_phase{PhaseIdle};
    std::atomic<int> m_stateCount{0};
    std::atomic<int> m_startedSet{0};
    std::atomic<int> m_reconnectTries{0};
    // Guards open, close and the commands, the address and the recording's registration.
    std::mutex m_operationMutex;
    QString m_address;
    const std::shared_ptr<Recording> m_recording;
    // The start the window waits for, until it settles it.
    std::shared_ptr<StartWork> m_startWork;

    std::mutex m_matrixMutex;
    int m_matrixWidth = 0;
    int m_matrixHeight = 0;
    BufferPacket m_matrix;
    MatrixReadyEvent m_matrixReady;

    std::atomic<qint64> m_lastMeasurementMs{0};
    std::atomic<bool> m_stopMeasure{false};
    calorix::JoiningThread m_measureThread;

    // A standard mutex, whose locking ThreadSanitizer sees (a contended QMutex waits inside Qt).
    std::mutex m_parameterMutex;
    QPoint m_mousePosition;
    QMap<qint64, AnalyseParam> m_areas;

    // The pauses of both threads.
    std::mutex m_pauseMutex;
    std::condition_variable m_pauseCondition;

    // The reconnect worker: started by the first reconnect, it runs one attempt per request.
    std::mutex m_reconnectMutex;
    std::condition_variable m_reconnectCondition;
    bool m_isAttemptRequested = false;
    std::atomic<bool> m_isReconnectCancelled{false};
    calorix::JoiningThread m_reconnectThread;
    std::atomic<int> m_attemptNumber{0};
    // The attempt whose reopened stream awaits confirmation; 0 when none.
    std::atomic<int> m_awaitingAttempt{0};
};
