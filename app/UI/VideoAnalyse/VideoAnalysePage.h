#pragma once

#include "Common/UserFiles/StagedFile.h"
#include "DeviceManage/VideoSourceFactory.h"
#include "UI/VideoAnalyse/VideoCaptureRules.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QTime>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AutomaticScreenshot;
class CameraControl;
class CustomLoadBox;
class CustomRibbonSet;
class CustomWarningBox;
class ImageAnalyseWorkers;
class QTemporaryDir;
class QTimer;
class SelectConnectType;
class VAnalyseObjectCurve;
class VAnalyseObjectEdit;
class VideoSource;

namespace Ui {
class VideoAnalysePage;
}

// The video sources of the page, one per factory of videoSourceFactories() in the list's order; the
// page owns them and knows them by their factory's id alone.
class VideoSources {
public:
    VideoSources();
    VideoSources(VideoSources&& other) noexcept;
    VideoSources& operator=(VideoSources&& other) noexcept;
    ~VideoSources();

    // The source of the factory id, made elsewhere (tests: sources on scripted libraries).
    void give(const QString& id, std::unique_ptr<VideoSource> source);
    // Makes the source of every factory none was given for, on the real libraries.
    void makeMissing();
    // Destroys every source.
    void clear();

    VideoSource* source(const QString& id) const;
    // The id of source's factory; empty for none.
    QString idOf(const VideoSource* source) const;
    // Every source there is, in the list's order.
    std::vector<VideoSource*> all() const;
    // The sources whose factory opens path, in the order they try it.
    std::vector<VideoSource*> openingFile(const QString& path) const;
    // Whether a source that opens path has temperatures.
    bool showsTemperatures(const QString& path) const;
    // The first source that is a camera; null when none is.
    VideoSource* camera() const;

private:
    struct Entry {
        VideoSourceFactory factory;
        std::unique_ptr<VideoSource> source;
    };
    // In the factories' order; given sources of an id no factory has come last.
    std::vector<Entry> m_entries;
};

// Page 2 of the main window: a camera watched live or a recorded video played, on one canvas with
// up to 15 analysis objects, their temperatures and curves, palettes, screenshots (single and
// automatic) and live recording.
//
// The page talks to one source, the current one, and asks it what to offer (its features) instead of
// asking its kind. The camera is picked before it connects; a file's source when it opens it (the
// sources that take the file's suffix, in the list's order); none after a connection or an open failed. Every
// source's signals reach the page; its commands go to the current source alone.
//
// Connecting and opening run as tasks off the GUI thread (on the global pool); they close the
// sources and open the new one there and report back to the GUI thread, where the page's own
// signals tell of it. While a task runs the two top buttons and the player bar's playback controls
// are disabled. A task holds what it shares with the page (the sources among it), never the page:
// an open the user gave up, or one the page's end gives up, is handed over instead of waited for,
// and its report is dropped. Tasks run on the sources one after the other: a new one waits on its
// own thread, in the busy box, for the one before it to return. The destructor closes the sources
// when no task runs, and otherwise leaves them to the last task, which closes them when it returns.
// The work lives in one file per concern: connection and recording, playback, capture, and the
// display of measurements with the palettes and tool states. GUI thread only, apart from the tasks.
class VideoAnalysePage : public QWidget {
    Q_OBJECT

public:
    // Whether a camera answers at address; runs on the connection task's thread.
    using CameraProbe = std::function<bool(const QString& address)>;

    static constexpr int kMaxObjects = 15;

    // The sources on the real libraries.
    explicit VideoAnalysePage(QWidget* parent = nullptr);
    // Sources made elsewhere (tests); a null one is made on the real libraries.
    explicit VideoAnalysePage(VideoSources sources, QWidget* parent = nullptr);
    ~VideoAnalysePage() override;

    // The default asks the camera's HTTP interface (port 23021) for its device information.
    static bool askCameraHttp(const QString& address);
    void setCameraProbe(CameraProbe probe);

    void updateLanguage();

    VideoSource* currentSource() const { return m_source.load(); }
    QString deviceAddress() const { return m_deviceAddress; }
    bool isTaskRunning() const;
    // The object curves take samples while the camera is open or the recorded video plays.
    bool isCurveFeedOn() const;
    const CaptureTaskInfo& captureTask() const { return m_captureTask; }
    // The page's source of the factory id; null when it has none.
    VideoSource* source(const QString& id) const { return m_sources.source(id); }
    // The factory id of the current source; empty when none is current.
    QString currentSourceId() const { return m_sources.idOf(m_source.load()); }
    // The dialogs the page's first showing does not need: each is built when first used, or by
    // buildNextPart while the program is idle.
    AutomaticScreenshot* automaticScreenshot();
    VAnalyseObjectCurve* objectCurve();
    // Builds one more of them; false when all are built.
    bool buildNextPart();
    bool hasBuiltAllParts() const { return m_automaticScreenshot && m_objectCurve && m_objectEdit; }

signals:
    void sglRecordVideoOpenState(bool state);
    void sglRealtimeVideoOpenState(bool state);
    void sglCapturePicFinished();
    // The typed camera address did not answer; the page may offer the fallback address.
    void sglDeviceNotAnswered(QString address);
    // A camera was not asked: a module it needs (named) cannot be loaded.
    void sglCameraModuleMissing(QString module);
    // A connection or open task ended (its result has been handled).
    void sglTaskFinished();

public slots:
    void onGraphicsToolChanged(int type);
    void onGraphicsToolEnable(bool state);
    void onGraphicsToolReset();
    void onGraphicsToolSelect();
    void onVideoReconnectFailed();
    void onVideoConnectedState(bool state);
    void onUpdateVideoFrame(QImage image);
    void onCurrentFrameID(int frameID);
    void onCurrentPlayPosition(qint64 positionUs);
    void onAnalyserCountFull();
    void onWriteAnalysersToJPG(QString fileName);
    void onVideoPaletteInfo(int type, int index);
    void onUpdateAutoMapping(float lowT, float highT);
    void onUpdateMappingType(bool type);
    void onVideoInfraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical);
    void onVideoAttributeParam(QString name, QString time, QString pixel, int maxT, int minT);
    void onVideoAttributeParamWithoutRange(QString name, QString time, QString pixel);
    void onVideoTempRange(int maxT, int minT);
    void onUpdateMouseMeasure(float temper);
    void onUpdateFrameMeasure(float maxT, QPointF maxP, float minT, QPointF minP, float avgT, float cenT);
    // Takes every reading of the frame before off the panel and the canvas.
    void onFrameWithoutValues();
    void onUpdateAnalyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP, float avgT,
                                QDateTime time);
    void onConnectingDevice();
    void onOpenRecordVideo();
    void onDragRecordVideo(QString fileName);
    void onFakeColorChanged(int index);
    void onDefineFakeColor();
    void onLocalScreenshot();
    void onCloudScreenshot();
    void onAutoScreenshot();
    void onShowCurveChart();
    void onShowScaleChanged(int index);
    void onSetAnalyseObject();
    void onAutoCaptureState(bool state);
    void onMappingStateChanged();
    void onStartRecording();
    void onStopRecording();
    void onDisconnectDevice();
    void onRecordVideoStoped();
    void onRecordPlayFinish();
    void onRecordPlayStalled();
    void onRecordUnreadable();
    void onLastRecordVideo();
    void onPlayRecordVideo();
    void onPauseRecordVideo();
    void onNextRecordVideo();
    void onSeekRecordByTime(int time);
    void onSeekRecordByPos(int pos);
    void onPlaySpeedChanged(int speed);
    void onSelectConnectType(QString fileUrl);
    void onRealtimeVideoOpenState(bool state);
    void onRecordVideoOpenState(bool state);
    void onDeviceSceneCompensate();
    void onDeviceShutterCompensate();
    void onDeviceAutoFucusStart();
    void onDeviceAutoFucusStop();
    void onDeviceNearFucusStart();
    void onDeviceNearFucusStop();
    void onDeviceFarFucusStart();
    void onDeviceFarFucusStop();
    void onVideoEmissChanged(int emiss);
    void onVideoDistanceChanged(int distance);
    void onShowCustomPalette(bool bChanged);
    void onUpdateTemperScalePlace(int place);
    void onUpdateAnalyseAlarmState(int type, float maxT, float minT);
    void onUpdateTaskInfo();
    void onAutoCapturePicTask();
    void onFrameCapturePicTask();
    void onCapturePicFinished();
    void onAutomaticScreenshotChanged();
    void onStopAutoCapture();
    void onResetMeasureBar();
    // The typed address did not answer: ask whether to try the fallback address.
    void onDeviceNotAnswered(QString address);
    void onCameraModuleMissing(QString module);
    // The camera library could not complete a live screenshot it had accepted.
    void onScreenshotFailed(QString fileName);
    // The live recording ended by itself (a CameraControl::RecordingEnd): the record button and its
    // clock stop, and the message says why.
    void onRecordingEnded(int end);

private:
    void initialize();
    void initConnections();
    VAnalyseObjectEdit* objectEdit();
    void connectSources();
    // The one place the current source changes; null when none is.
    void pickSource(VideoSource* source);
    // The current source's features; none without one.
    bool hasTemperatures() const;
    bool isCameraSource() const;
    // Every message of the page: one warning box; a message while it is open replaces its text.
    void showWarning(const QString& key);

    void closeAllVideo();
    // Takes the picture off the canvas, and with it the range the colour scale read for it.
    void clearPicture();
    void resetVideoView(int playerMode);
    // What the page shares with its tasks (VideoPageTaskShared.h).
    struct TaskShared;
    // A task's work: its id (to report with) and what it shares with the page.
    using TaskWork = std::function<void(const std::shared_ptr<TaskShared>& shared, int task)>;
    // Runs work off the GUI thread, after the task before it returned; the two top buttons and the
    // playback controls stay disabled and the busy box shows until its result has been handled. A
    // video's open (isOpening) offers the box's cancel, which gives the open up and hands it over:
    // the window and the next task are the user's at once.
    void startTask(TaskWork work, bool isOpening = false);
    void endTask();
    void onOpenCancelRequested();
    // Runs the reports the tasks posted, those of the current task only. GUI thread.
    Q_INVOKABLE void deliverTaskReports();
    // The sources close; when a task still runs on them, it closes them when it returns.
    void handOverSources();

    // Connection and recording.
    void prepareRealtimeVideo();
    static void connectDeviceTask(const std::shared_ptr<TaskShared>& shared, int task, const CameraProbe& probe,
                                  const QString& address, bool closeSources);
    // A camera command to the current source, when it is a camera.
    void sendCameraCommand(const std::function<void(CameraControl&)>& command);
    // Stops the camera's recording and waits for its files in the busy box: the key of the message
    // to show when they could not be finished, else null.
    const char* stopRecordingInBox(CameraControl& camera);
    void startFallbackConnection(const QString& address);

    // Playback.
    void openRecordVideo(bool dropped, const QString& path);
    bool prepareRecordVideo(bool dropped, const QString& path);
    // Whether path is a regular file, asked in the room (its size and time of change kept for the
    // panel); empty when the user gave the question up.
    std::optional<bool> isRegularFileInRoom(const QString& path);
    static void openRecordVideoTask(const std::shared_ptr<TaskShared>& shared, int task, const QString& path);
    int currentPlayState() const;
    void stepFrame(bool forward);
    void showPlayPosition(int frameID);
    // Closes a recorded video none of whose frames can be read and says so.
    void refuseUnreadableRecord();

    // Capture. A screenshot's picture is made in the program's temporary folder, then written to
    // the user's folder in the room of users' files.
    struct ScreenshotTarget {
        QString path;
        // Automatic capture: the first free of path, "_2", "_3" ... (never a file replaced).
        bool takesFreeName = false;
    };
    enum class ShotOutcome {
        Written,
        Requested, // the camera took the request; its picture is written when it comes
        Failed,
        Stalled,   // the disk of its folder did not answer
        Unsettled, // the disk stopped answering during the rename; the write tells the user
        GivenUp,   // the user's Cancel: nothing written
    };
    struct CameraShot {
        ScreenshotTarget target;
        QByteArray bytes;
    };
    ShotOutcome takeScreenshot(const ScreenshotTarget& target);
    ShotOutcome writeScreenshot(const ScreenshotTarget& target, const QByteArray& bytes);
    // Tells the user what went wrong (ending automatic capture on a silent disk or a Cancel); true
    // when the picture was written or requested.
    bool tellShotOutcome(ShotOutcome outcome);
    // A new file's path in the program's own temporary folder; empty when there is none.
    QString nextCaptureFile();
    QTime referenceClock() const;
    // A recorded video is the current source.
    bool isRecordedMode() const;

    // Display, palettes and tool states.
    void showVideoAttributes(const QString& name, const QString& time, const QString& pixel, bool withRange);
    void fillPaletteBox();
    void retranslatePaletteBox();
    void updatePaletteIcon(int index);
    void updateRulerPalette(bool custom);
    void updateToolStates();
    void setMappingButtonText(bool manual);

    std::unique_ptr<Ui::VideoAnalysePage> ui;
    const std::shared_ptr<TaskShared> m_shared;
    // The sources and the current one, which the tasks share (in m_shared).
    VideoSources& m_sources;
    std::atomic<VideoSource*>& m_source;
    CameraProbe m_cameraProbe;
    // The task whose reports the page takes (0: none runs), and the last one started.
    int m_currentTask = 0;
    int m_lastTask = 0;

    float m_frameMaxTemper = 0.0f;
    float m_frameMinTemper = 0.0f;
    int m_paletteIndex = 0;
    int m_paletteType = 0;
    bool m_isPaletteBoxConnected = false;
    QString m_videoFilePath;
    // The open the page last heard of ended at its stall limit: the file's disk stopped answering.
    bool m_isOpenStalled = false;
    // The opened file's size and time of change as the room found them, for the attribute panel.
    qint64 m_openedFileBytes = 0;
    QDateTime m_openedFileModified;
    // The picture time the source told last in microseconds; -1 until it tells one.
    qint64 m_reportedPositionUs = -1;
    // The open of a recorded video has been reported (its source's reports after it find it open);
    // the source said its file cannot be read before that report came.
    bool m_isRecordOpenReported = true;
    bool m_isOpenedRecordUnreadable = false;
    QString m_deviceAddress;
    QString m_deviceName;
    QString m_recordFolder;
    QString m_screenshotFolder;
    QString m_openFolder;
    CaptureTaskInfo m_captureTask;
    stagedfile::Folder m_captureFolder{QStringLiteral("captures")};
    int m_captureFileCount = 0;
    // The camera's pictures asked for, by their temporary file, and those waiting to be written.
    QMap<QString, ScreenshotTarget> m_cameraShots;
    QList<CameraShot> m_cameraShotsToWrite;
    // A screenshot is being written (the window answers meanwhile, its timers too).
    bool m_isWritingShot = false;

    QTimer* m_autoCaptureTimer = nullptr;
    QTimer* m_frameCaptureTimer = nullptr;
    QTimer* m_captureWatchTimer = nullptr;

    SelectConnectType* m_selectConnectType = nullptr;
    AutomaticScreenshot* m_automaticScreenshot = nullptr;
    VAnalyseObjectCurve* m_objectCurve = nullptr;
    VAnalyseObjectEdit* m_objectEdit = nullptr;
    CustomRibbonSet* m_ribbonSet = nullptr;
    CustomWarningBox* m_warningBox = nullptr;
    CustomLoadBox* m_loadBox = nullptr;
};
