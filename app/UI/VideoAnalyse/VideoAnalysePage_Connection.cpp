// The video page's live connection, recording and camera commands.

#include "UI/VideoAnalyse/VideoAnalysePage.h"
#include "UI/VideoAnalyse/VideoPageTaskShared.h"

#include "ui_VideoAnalysePage.h"

#include "Common/ConfigInfo.h"
#include "Common/Modules/PluginModule.h"
#include "Common/TranslateKey.h"
#include "DeviceManage/CameraControl.h"
#include "DeviceManage/VideoLibraryPlugin.h"
#include "DeviceManage/VideoSource.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/RoomWait.h"
#include "UI/Common/SelectConnectType.h"
#include "UI/VideoAnalyse/VideoPlaybackRules.h"

#include "calorix/common/TcpConnection.h"

#include <QDebug>
#include <QStandardPaths>

namespace videoconnection {

// A check of the text alone: nothing is sent to the address. An empty text is turned down before
// the conversion. Both the address the user picks and the configured fallback have to pass here
// before a task is started for them.
bool isCameraAddress(const QString& address)
{
    return !address.isEmpty() && calorix::isIpv4DottedAddress(address.toStdString());
}

} // namespace videoconnection

void VideoAnalysePage::onConnectingDevice()
{
    // exec() keeps handling events while the dialog is open, so this slot can run again meanwhile;
    // the test stops a second exec() on the same dialog.
    if (m_selectConnectType->isHidden())
        m_selectConnectType->exec();
}

// First of the two connection attempts. The page is put into live mode here, connectDeviceTask
// does the slow part as a task, and its failures come back as signals of the page. The outcome of
// opened streams arrives later, in onVideoConnectedState.
void VideoAnalysePage::onSelectConnectType(QString fileUrl)
{
    if (!videoconnection::isCameraAddress(fileUrl)) {
        // Returning this early leaves the current source and the remembered address as they were.
        showWarning(QStringLiteral("VIDEO_ANALYSE_INVALID_ADDRESS"));
        return;
    }
    emit sglCapturePicFinished();
    // The slots that later show or log the address do not receive it as an argument, so it is kept
    // before the task starts.
    m_deviceAddress = fileUrl;
    // Has to come before startTask, because the task opens whatever source it finds picked.
    prepareRealtimeVideo();
    // The probe and the address are captured by value, since fileUrl ends with this slot while the
    // task may still run. `this` is not captured: the task reaches the page through what it posts.
    startTask([probe = m_cameraProbe, address = TaskShared::ownCopy(fileUrl)](const std::shared_ptr<TaskShared>& shared,
                                                                              int task) {
        connectDeviceTask(shared, task, probe, address, true);
    });
}

void VideoAnalysePage::prepareRealtimeVideo()
{
    resetVideoView(0);
    ui->graphicsTool->show();
    ui->videoAttribute->show();
    ui->rulerParentWidget->hide();
    ui->videoAttribute->setDeviceControlVisible(true);
    // The camera is picked before it connects; what ran before stops first.
    if (VideoSource* previous = m_source.load())
        previous->stopFeed();
    pickSource(m_sources.camera());
}

// Runs both attempts: close, check modules, probe, open, in that order. Each failure posts one
// signal and ends the attempt. closeSources also marks the first attempt; the fallback attempt
// passes false, as the first one has already closed the sources.
void VideoAnalysePage::connectDeviceTask(const std::shared_ptr<TaskShared>& shared, int task, const CameraProbe& probe,
                                         const QString& address, bool closeSources)
{
    if (closeSources) {
        for (VideoSource* source : shared->sources.all())
            source->close();
    }
    // Without its modules no camera can answer: that is said, not that none answered.
    if (const char* module = missingLiveCameraModule()) {
        qWarning().noquote() << "camera" << address << "not asked: the module" << module << "cannot be used";
        // The name travels as a QString of its own inside the posted function, which runs after
        // this one has moved on.
        shared->post(task, [name = QString::fromLatin1(module)](VideoAnalysePage& page) {
            emit page.sglCameraModuleMissing(name);
        });
        return;
    }
    // Probing before opening tells a silent address from a camera that answers but gives no
    // streams; just the silent one can lead to the fallback question.
    if (!probe(address)) {
        qWarning().noquote() << "camera" << address << "did not answer";
        // This choice limits the chain to one fallback. If the first address is silent, the user
        // is asked; if the fallback is silent too, closeSources is false and the plain failure is
        // reported instead of another question.
        shared->post(task, [address, closeSources](VideoAnalysePage& page) {
            if (closeSources)
                emit page.sglDeviceNotAnswered(address);
            else
                emit page.sglRealtimeVideoOpenState(false);
        });
        return;
    }
    // Success is told later by the live source (sglVideoConnectedState).
    VideoSource* camera = shared->source.load();
    // The picked source can be null by the time the probe returns; that is reported like a failed
    // open. The null test must stay first, as it guards the call.
    if (camera == nullptr || !camera->open(address)) {
        qWarning().noquote() << "camera" << address << "answered, but its streams could not be opened";
        shared->post(task, [](VideoAnalysePage& page) { emit page.sglRealtimeVideoOpenState(false); });
    }
}

// Ends the silent first attempt in one of two ways: as a failed connection through
// onRealtimeVideoOpenState, or by starting a second attempt with the configured address.
void VideoAnalysePage::onDeviceNotAnswered(QString address)
{
    const QString fallback = ConfigInfo::instance().getFallbackCameraAddress();
    // No question is asked if the configured address is empty, malformed or the very text that has
    // just stayed silent, since asking the same address again would gain nothing.
    if (!videoconnection::isCameraAddress(fallback) || fallback == address) {
        onRealtimeVideoOpenState(false);
        return;
    }
    // The busy box goes first, so that it does not stand beside a question that waits for the
    // user.
    if (m_loadBox->isVisible())
        m_loadBox->onCloseTimeOut();
    CustomTipsBox question(this);
    question.setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    question.setText(translateKey("VIDEO_ANALYSE_TRY_FALLBACK_ADDRESS").arg(address, fallback));
    // Just the result 1 goes on; any other answer is treated as a failed connection, warning
    // included.
    if (question.exec() != 1) {
        onRealtimeVideoOpenState(false);
        return;
    }
    startFallbackConnection(fallback);
}

// No fallback is offered here: another address would need the same module. The camera was picked
// before the task found this out, so the pick is undone.
void VideoAnalysePage::onCameraModuleMissing(QString module)
{
    pickSource(nullptr);
    endTask();
    // The temporary byte array lives until the whole statement ends, so the pointer holds during
    // the call that builds the text.
    showWarning(pluginModuleMissingText("VIDEO_ANALYSE_CAMERA_MODULE_MISSING", module.toLatin1().constData()));
}

// Does not call prepareRealtimeVideo again: the view and the picked camera are still those of the
// first attempt. The address is replaced so that the label and the log name the camera really
// asked.
void VideoAnalysePage::startFallbackConnection(const QString& address)
{
    m_deviceAddress = address;
    startTask([probe = m_cameraProbe, address = TaskShared::ownCopy(address)](const std::shared_ptr<TaskShared>& shared,
                                                                              int task) {
        connectDeviceTask(shared, task, probe, address, false);
    });
}

void VideoAnalysePage::onRealtimeVideoOpenState(bool state)
{
    // Undoes the pick made before connecting. Source and task are settled before the warning,
    // because that waits for the user.
    if (!state)
        pickSource(nullptr);
    endTask();
    if (!state)
        showWarning(QStringLiteral("VIDEO_ANALYSE_CONNECT_FAILED"));
}

// Takes the live source's own report on its streams, for first connections and reconnections
// alike. On success it fills the page and switches the player bar to live; on failure it drops the
// source as the other failure paths do.
void VideoAnalysePage::onVideoConnectedState(bool state)
{
    if (m_loadBox->isVisible())
        m_loadBox->onCloseTimeOut();
    if (state) {
        VideoSource* source = m_source.load();
        // A source without camera control gives an empty name instead of a null access.
        // showVideoAttributes later shows this name for a camera.
        CameraControl* camera = source != nullptr ? source->camera() : nullptr;
        m_deviceName = camera != nullptr ? camera->cameraName() : QString();
        qInfo().noquote() << "camera connected:" << m_deviceAddress << m_deviceName;
        ui->labelVideoInfo->setText(m_deviceAddress);
        PlayerControlWidget* bar = ui->playerControl;
        bar->setDeviceConnected(true);
        bar->setDeviceName(m_deviceName);
        // Restarts the connect clock from zero after every (re)connection.
        bar->setConnectTimerRunning(false);
        bar->setConnectTimerRunning(true);
        bar->setRecordEnabled(true);
        bar->setDisconnectEnabled(true);
        endTask();
        return;
    }
    qWarning().noquote() << "camera connection to" << m_deviceAddress << "failed: its streams did not start";
    pickSource(nullptr);
    endTask();
    showWarning(QStringLiteral("VIDEO_ANALYSE_CONNECT_FAILED"));
}

// Clears what a live connection put on the page. No task is ended here: the one that connected was
// ended by onVideoConnectedState.
void VideoAnalysePage::onVideoReconnectFailed()
{
    qWarning().noquote() << "camera connection to" << m_deviceAddress << "ended: it broke and reconnecting failed";
    ui->labelVideoInfo->clear();
    ui->playerControl->resetLiveControls();
    clearPicture();
    ui->graphicsTool->uncheckAllTools();
    emit sglCapturePicFinished();
    showWarning(QStringLiteral("VIDEO_ANALYSE_CONNECT_BREAK"));
}

// The order matters: finish the recording, disconnect, clear the page, and warn last, so that the
// message appears over a page that already shows the disconnected state.
void VideoAnalysePage::onDisconnectDevice()
{
    // A recording's files are finished first, in the busy box, while the camera still streams.
    const char* recordingWarning = nullptr;
    VideoSource* source = m_source.load();
    if (CameraControl* camera = source != nullptr ? source->camera() : nullptr; camera && camera->isRecording())
        recordingWarning = stopRecordingInBox(*camera);
    // Sent after stopRecordingInBox has returned. With no camera nothing is sent, yet the page is
    // still cleared below.
    sendCameraCommand([](CameraControl& camera) { camera.disconnectCamera(); });
    qInfo().noquote() << "camera connection to" << m_deviceAddress << "ended: disconnected";
    ui->labelVideoInfo->clear();
    ui->playerControl->resetLiveControls();
    clearPicture();
    ui->graphicsTool->uncheckAllTools();
    ui->videoAttribute->clearAttribute();
    // No camera is left to command; connecting again shows the controls of the next one.
    ui->videoAttribute->setDeviceControlVisible(false);
    m_deviceName.clear();
    emit sglCapturePicFinished();
    if (recordingWarning != nullptr)
        showWarning(QLatin1String(recordingWarning));
}

// Asks for a file, starts the recording in the room and reports the outcome. Each way out without
// a recording calls setRecording(false), so that the player bar does not show one.
void VideoAnalysePage::onStartRecording()
{
    const QString typeLabel = translateKey("VIDEO_ANALYSE_RECORD_FILE");
    const QString folder =
        m_recordFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) : m_recordFolder;
    const QString proposal = folder + QLatin1Char('/') + videocapture::pictureBaseName(calorix::localTimeNow());
    QString chosenFilter;
    const QString path = FileDialogs::getSaveFileName(this, translateKey("PUBLIC_MODULE_APP_SAVE"), proposal,
                                                      CameraControl::recordFilters(typeLabel), &chosenFilter);
    if (path.isEmpty()) {
        ui->playerControl->setRecording(false);
        return;
    }
    // Kept before the start is known to succeed, so the next proposal opens in this folder even
    // after a failed start.
    m_recordFolder = folderOf(path);
    const CameraControl::RecordTarget target = CameraControl::recordTarget(chosenFilter, typeLabel, path);
    // Looked up after the file dialog, not before it, since the camera may have gone while the
    // dialog was open.
    VideoSource* source = m_source.load();
    CameraControl* camera = source != nullptr ? source->camera() : nullptr;
    if (camera == nullptr) {
        qWarning().noquote() << "recording refused:" << path << "- no camera is connected";
        ui->playerControl->setRecording(false);
        return;
    }
    // The library makes the files in the room: a folder whose disk does not answer holds the busy
    // box until the stall limit, not the window, and the camera streams on meanwhile.
    const CameraControl::RecordingStep step = camera->startRecordingInRoom(target.basePath, target.files);
    const RoomOutcome waited = waitInRoom(this, step.job);
    // The step and the result of the wait are settled together into one outcome. A silent disk and
    // failed files bring a warning; a start the user gave up himself is just logged.
    switch (camera->settleRecordingStart(step, waited)) {
    case CameraControl::RecordingOutcome::Done:
        qInfo().noquote() << "recording started:" << path;
        // The clock starts after the files exist, so the wait for the disk is not counted as
        // recorded time.
        ui->playerControl->setRecordTimerRunning(true);
        return;
    case CameraControl::RecordingOutcome::Stalled:
        qWarning().noquote() << "recording not started:" << path << "- the disk of its folder did not answer";
        ui->playerControl->setRecording(false);
        showWarning(QStringLiteral("VIDEO_ANALYSE_RECORD_START_STALLED"));
        return;
    case CameraControl::RecordingOutcome::FilesFailed:
        qWarning().noquote() << "recording not started:" << path << "- its files could not be made";
        ui->playerControl->setRecording(false);
        showWarning(QStringLiteral("VIDEO_ANALYSE_RECORD_START_FAILED"));
        return;
    case CameraControl::RecordingOutcome::GivenUp:
        qInfo().noquote() << "recording not started:" << path << "- the user gave the start up";
        ui->playerControl->setRecording(false);
        return;
    case CameraControl::RecordingOutcome::Refused:
    case CameraControl::RecordingOutcome::TooShort:
        break;
    }
    qWarning().noquote() << "recording refused:" << path;
    ui->playerControl->setRecording(false);
}

void VideoAnalysePage::onStopRecording()
{
    VideoSource* source = m_source.load();
    CameraControl* camera = source != nullptr ? source->camera() : nullptr;
    const char* warning = nullptr;
    // A recording that has already ended by itself needs no stop; then just the clock is halted
    // below.
    if (camera != nullptr && camera->isRecording())
        warning = stopRecordingInBox(*camera);
    ui->playerControl->setRecordTimerRunning(false);
    if (warning != nullptr)
        showWarning(QLatin1String(warning));
}

// Shared by the stop button and the disconnect. Returns the key of a warning, or null if there is
// nothing to tell. The keys are string literals, so a caller may hold the pointer and show the
// message when its own work is done.
const char* VideoAnalysePage::stopRecordingInBox(CameraControl& camera)
{
    // No frame is recorded from here on; the files are finished in the room.
    const CameraControl::RecordingStep step = camera.stopRecordingInRoom();
    const RoomOutcome waited = waitInRoom(this, step.job);
    switch (camera.settleRecordingStop(step, waited)) {
    // Refused is handled like Done: no warning follows.
    case CameraControl::RecordingOutcome::Done:
    case CameraControl::RecordingOutcome::Refused:
        qInfo("recording stopped");
        return nullptr;
    case CameraControl::RecordingOutcome::Stalled:
        qWarning("recording stopped; its files could not be finished: the disk of their folder did not answer");
        return "VIDEO_ANALYSE_RECORD_STOP_STALLED";
    case CameraControl::RecordingOutcome::FilesFailed:
        qWarning("recording stopped; its files could not be finished whole: a write failed");
        return "VIDEO_ANALYSE_RECORD_STOP_FAILED";
    case CameraControl::RecordingOutcome::TooShort:
        qWarning("recording stopped before its files held a picture: they cannot be played back");
        return "VIDEO_ANALYSE_RECORD_STOP_EMPTY";
    case CameraControl::RecordingOutcome::GivenUp:
        break;
    }
    qInfo("recording stopped; the wait for its files was given up by the user: they are finished in the background");
    return nullptr;
}

// The end arrives as an int and is cast back to the enum. The key is preset to the general
// failure, so WriteFailed and a value that matches no case both show that text.
void VideoAnalysePage::onRecordingEnded(int end)
{
    const char* key = "VIDEO_ANALYSE_RECORD_ENDED_FAILED";
    switch (CameraControl::RecordingEnd(end)) {
    case CameraControl::RecordingEnd::DiskSlow:
        key = "VIDEO_ANALYSE_RECORD_ENDED_SLOW";
        break;
    case CameraControl::RecordingEnd::DiskSilent:
        key = "VIDEO_ANALYSE_RECORD_ENDED_SILENT";
        break;
    case CameraControl::RecordingEnd::DiskFull:
        key = "VIDEO_ANALYSE_RECORD_ENDED_FULL";
        break;
    case CameraControl::RecordingEnd::WriteFailed:
        break;
    }
    // Shown ended before the message, which waits for the user.
    ui->playerControl->setRecording(false);
    ui->playerControl->setRecordTimerRunning(false);
    showWarning(QLatin1String(key));
}

// Common path of the one-shot commands. Without a source, or with one that has no camera, the
// command is dropped without a message.
void VideoAnalysePage::sendCameraCommand(const std::function<void(CameraControl&)>& command)
{
    VideoSource* source = m_source.load();
    if (CameraControl* camera = source != nullptr ? source->camera() : nullptr)
        command(*camera);
}

void VideoAnalysePage::onDeviceSceneCompensate()
{
    sendCameraCommand([](CameraControl& camera) { camera.compensate(CameraControl::Compensation::Scene); });
}

void VideoAnalysePage::onDeviceShutterCompensate()
{
    sendCameraCommand([](CameraControl& camera) { camera.compensate(CameraControl::Compensation::Shutter); });
}

void VideoAnalysePage::onDeviceAutoFucusStart()
{
    sendCameraCommand([](CameraControl& camera) { camera.focus(CameraControl::Focus::Automatic); });
}

void VideoAnalysePage::onDeviceFarFucusStart()
{
    sendCameraCommand([](CameraControl& camera) { camera.focus(CameraControl::Focus::Far); });
}

void VideoAnalysePage::onDeviceNearFucusStart()
{
    sendCameraCommand([](CameraControl& camera) { camera.focus(CameraControl::Focus::Near); });
}

// The three stop slots send the same Focus::Stop, which names no direction.
void VideoAnalysePage::onDeviceAutoFucusStop()
{
    sendCameraCommand([](CameraControl& camera) { camera.focus(CameraControl::Focus::Stop); });
}

void VideoAnalysePage::onDeviceNearFucusStop()
{
    sendCameraCommand([](CameraControl& camera) { camera.focus(CameraControl::Focus::Stop); });
}

void VideoAnalysePage::onDeviceFarFucusStop()
{
    sendCameraCommand([](CameraControl& camera) { camera.focus(CameraControl::Focus::Stop); });
}
