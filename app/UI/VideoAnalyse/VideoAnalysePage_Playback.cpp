// The video page's recorded videos: opening, routing to a player, and the player bar's commands.

#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include "ui_VideoAnalysePage.h"

#include "Common/TranslateKey.h"
#include "DeviceManage/RealTimeVideo.h"
#include "DeviceManage/RecordVideo.h"
#include "DeviceManage/VideoPlayer.h"
#include "UI/Common/FileDialogs.h"
#include "UI/VideoAnalyse/VideoPlaybackRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

void VideoAnalysePage::onOpenRecordVideo()
{
    openRecordVideo(false, QString());
    emit sglCapturePicFinished();
}

void VideoAnalysePage::onDragRecordVideo(QString fileName)
{
    openRecordVideo(true, fileName);
    emit sglCapturePicFinished();
}

void VideoAnalysePage::openRecordVideo(bool dropped, const QString& path)
{
    if (isTaskRunning() || !ui->btnOpenRecord->isEnabled())
        return;
    if (!prepareRecordVideo(dropped, path))
        return;
    const QString file = m_videoFilePath;
    m_playerPositionUs = -1;
    startTask([this, file] { openRecordVideoTask(file); });
}

bool VideoAnalysePage::prepareRecordVideo(bool dropped, const QString& path)
{
    if (dropped) {
        m_videoFilePath = path;
    } else {
        const QString typeLabel = translateKey("VIDEO_ANALYSE_RECORD_FILE");
        const QString folder =
            m_openFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) : m_openFolder;
        const QString chosen = FileDialogs::getOpenFileName(this, translateKey("PUBLIC_MODULE_APP_OPEN"), folder,
                                                            typeLabel + QStringLiteral("(*.irov);;") + typeLabel +
                                                                QStringLiteral("(*.mp4)"));
        if (chosen.isEmpty())
            return false;
        m_openFolder = QFileInfo(chosen).absolutePath();
        m_videoFilePath = chosen;
    }
    if (m_videoFilePath.isEmpty() || !QFileInfo(m_videoFilePath).isFile()) {
        showWarning(QStringLiteral("VIDEO_ANALYSE_INVALID_VIDEO"));
        return false;
    }
    resetVideoView(1);
    m_sources.live->stopRealTimeVideo();
    if (videoplayback::isRadiometricVideo(m_videoFilePath)) {
        ui->graphicsTool->show();
        ui->videoAttribute->show();
        ui->rulerParentWidget->show();
        m_videoMode = 2;
    } else {
        ui->graphicsTool->hide();
        ui->videoAttribute->hide();
        ui->leftShowWidget->hide();
        ui->rightShowWidget->hide();
        ui->rulerParentWidget->hide();
        m_videoMode = 3;
    }
    ui->videoAttribute->setDeviceControlVisible(false);
    return true;
}

void VideoAnalysePage::openRecordVideoTask(const QString& path)
{
    closeAllVideo();
    if (m_sources.player->openStream(path, StreamURLTypeFile)) {
        m_useVideoPlayer = true;
        emit sglRecordVideoOpenState(true);
        return;
    }
    if (m_sources.record->openVideo(path)) {
        m_useVideoPlayer = false;
        emit sglRecordVideoOpenState(true);
        return;
    }
    emit sglRecordVideoOpenState(false);
}

void VideoAnalysePage::onRecordVideoOpenState(bool state)
{
    if (state) {
        ui->labelVideoInfo->setText(m_videoFilePath);
        PlayerControlWidget* bar = ui->playerControl;
        QTime total;
        if (m_useVideoPlayer) {
            bar->setPlayRange(0, 1000);
            total = videoplayback::playerTotalTime(m_sources.player->duration());
        } else {
            const qint64 frames = m_sources.record->frameCount();
            bar->setPlayRange(0, int(qMax<qint64>(frames - 1, 0)));
            total = videoplayback::recordPlayTime(frames, m_sources.record->frameRate());
        }
        bar->setPlayPosition(0);
        bar->setPlayTime(QTime(0, 0));
        bar->setTotalTime(total);
        bar->setPlaying(true);
        bar->setPlaybackControlsEnabled(true);
        endTask();
        return;
    }
    m_videoMode = 0;
    endTask();
    showWarning(QStringLiteral("VIDEO_ANALYSE_OPEN_VIDEO_FAILED"));
}

int VideoAnalysePage::currentPlayState() const
{
    return m_useVideoPlayer ? m_sources.player->playState() : m_sources.record->playState();
}

void VideoAnalysePage::onPlayRecordVideo()
{
    if (m_useVideoPlayer)
        m_sources.player->play();
    else
        m_sources.record->play();
}

void VideoAnalysePage::onPauseRecordVideo()
{
    if (m_useVideoPlayer)
        m_sources.player->pause();
    else
        m_sources.record->pause();
}

void VideoAnalysePage::stepFrame(bool forward)
{
    const int state = currentPlayState();
    if (state == 0)
        return;
    // A playing video pauses first, so the step shows a still frame.
    if (m_useVideoPlayer) {
        if (state == 1)
            m_sources.player->pause();
        forward ? m_sources.player->nextFrame() : m_sources.player->previousFrame();
    } else {
        if (state == 1)
            m_sources.record->pause();
        forward ? m_sources.record->nextFrame() : m_sources.record->previousFrame();
    }
    ui->playerControl->setPlaying(false);
}

void VideoAnalysePage::onLastRecordVideo()
{
    stepFrame(false);
}

void VideoAnalysePage::onNextRecordVideo()
{
    stepFrame(true);
}

void VideoAnalysePage::onSeekRecordByPos(int pos)
{
    if (currentPlayState() == 0)
        return;
    if (m_useVideoPlayer)
        m_sources.player->seekToProgress(pos);
    else
        m_sources.record->seekToFrame(pos);
}

void VideoAnalysePage::onSeekRecordByTime(int time)
{
    if (currentPlayState() == 0)
        return;
    if (m_useVideoPlayer)
        m_sources.player->seekToSecond(time);
    else
        m_sources.record->seekToSecond(time);
}

void VideoAnalysePage::onPlaySpeedChanged(int speed)
{
    if (currentPlayState() == 0)
        return;
    const float rate = videoplayback::speedRate(speed);
    if (m_useVideoPlayer)
        m_sources.player->setSpeed(rate);
    else
        m_sources.record->setSpeed(rate);
}

void VideoAnalysePage::showPlayPosition(int frameID)
{
    // The player may learn the video's length only after it reported the open.
    if (m_useVideoPlayer)
        ui->playerControl->setTotalTime(videoplayback::playerTotalTime(m_sources.player->duration()));
    ui->playerControl->setPlayPosition(frameID);
    if (!m_useVideoPlayer)
        ui->playerControl->setPlayTime(videoplayback::recordPlayTime(frameID, m_sources.record->frameRate()));
    else if (m_playerPositionUs >= 0)
        ui->playerControl->setPlayTime(videoplayback::playerPositionTime(m_playerPositionUs));
    else
        ui->playerControl->setPlayTime(videoplayback::playerPlayTime(m_sources.player->duration(), frameID));
}

void VideoAnalysePage::onCurrentFrameID(int frameID)
{
    showPlayPosition(frameID);
}

void VideoAnalysePage::onCurrentPlayPosition(qint64 positionUs)
{
    // Comes just before the picture's position: the time shown is the picture's own.
    m_playerPositionUs = positionUs;
}

void VideoAnalysePage::onRecordVideoStoped()
{
    if (m_useVideoPlayer) {
        if (m_sources.player->playState() == 0)
            return;
        m_sources.player->closeStream();
        QCoreApplication::processEvents();
    } else {
        if (m_sources.record->playState() == 0)
            return;
        m_sources.record->closeVideo();
    }
    ui->labelVideoInfo->clear();
    ui->playerControl->resetRecordControls();
    ui->graphicsView->clearScene();
    ui->graphicsTool->uncheckAllTools();
    for (QWidget* control : {static_cast<QWidget*>(ui->boxFakeColor), static_cast<QWidget*>(ui->btnFakeColor),
                             static_cast<QWidget*>(ui->btnPhotoScreenshot), static_cast<QWidget*>(ui->btnScreenshotSet),
                             static_cast<QWidget*>(ui->btnDiagram), static_cast<QWidget*>(ui->boxShowScale),
                             static_cast<QWidget*>(ui->btnAnalyseObject), static_cast<QWidget*>(ui->boxAutoCapture)})
        control->setEnabled(false);
    ui->videoAttribute->clearAttribute();
    emit sglCapturePicFinished();
    ui->playerControl->setSeekControlsEnabled(false);
}

void VideoAnalysePage::onRecordPlayFinish()
{
    PlayerControlWidget* bar = ui->playerControl;
    if (m_videoMode == 2) {
        if (m_useVideoPlayer) {
            bar->setPlayPosition(1000);
            bar->setPlayTime(videoplayback::playerTotalTime(m_sources.player->duration()));
        } else {
            const qint64 frames = m_sources.record->frameCount();
            bar->setPlayPosition(int(qMax<qint64>(frames - 1, 0)));
            bar->setPlayTime(videoplayback::recordPlayTime(frames, m_sources.record->frameRate()));
        }
        bar->setPlaying(false);
    } else if (m_videoMode == 3 && m_sources.record->playState() != 0) {
        m_sources.record->closeVideo();
        ui->labelVideoInfo->clear();
        bar->resetRecordControls();
        ui->graphicsView->clearScene();
        ui->graphicsTool->uncheckAllTools();
        ui->videoAttribute->clearAttribute();
    }
    emit sglCapturePicFinished();
}

void VideoAnalysePage::onResetMeasureBar()
{
    ui->videoAttribute->clearAttribute();
}
