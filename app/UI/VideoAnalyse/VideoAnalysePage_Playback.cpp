// The video page's recorded videos: opening, picking the source that plays them, and the player
// bar's commands to the current source.

#include "UI/VideoAnalyse/VideoAnalysePage.h"
#include "UI/VideoAnalyse/VideoPageTaskShared.h"

#include "ui_VideoAnalysePage.h"

#include "Common/Modules/PluginModule.h"
#include "Common/OpenableFiles.h"
#include "Common/TranslateKey.h"
#include "DeviceManage/VideoLibraryPlugin.h"
#include "DeviceManage/VideoSource.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/RoomWait.h"
#include "UI/VideoAnalyse/VideoPlaybackRules.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStandardPaths>

#include <memory>
#include <optional>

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
    const QString file = TaskShared::ownCopy(m_videoFilePath);
    m_reportedPositionUs = -1;
    m_isRecordOpenReported = false;
    m_isOpenedRecordUnreadable = false;
    startTask([file](const std::shared_ptr<TaskShared>& shared, int task) { openRecordVideoTask(shared, task, file); },
              true);
}

bool VideoAnalysePage::prepareRecordVideo(bool dropped, const QString& path)
{
    if (dropped) {
        m_videoFilePath = path;
    } else {
        const QString folder =
            m_openFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::MoviesLocation) : m_openFolder;
        const QString chosen = FileDialogs::getOpenFileName(this, translateKey("PUBLIC_MODULE_APP_OPEN"), folder,
                                                            OpenableFiles::instance().openFilter(OpeningPage::Video));
        if (chosen.isEmpty())
            return false;
        m_openFolder = folderOf(chosen);
        m_videoFilePath = chosen;
    }
    const std::optional<bool> isFile =
        m_videoFilePath.isEmpty() ? std::optional<bool>(false) : isRegularFileInRoom(m_videoFilePath);
    if (!isFile.has_value())
        return false;
    if (!*isFile) {
        qWarning().noquote() << "video refused:" << m_videoFilePath << "- no such file";
        showWarning(QStringLiteral("VIDEO_ANALYSE_INVALID_VIDEO"));
        return false;
    }
    resetVideoView(1);
    // The file's source is picked when it opened.
    if (VideoSource* previous = m_source.load())
        previous->stopFeed();
    pickSource(nullptr);
    // A radiometric file shows its tools and ruler, any other video the picture alone.
    if (m_sources.showsTemperatures(m_videoFilePath)) {
        ui->graphicsTool->show();
        ui->videoAttribute->show();
        ui->rulerParentWidget->show();
    } else {
        ui->graphicsTool->hide();
        ui->videoAttribute->hide();
        ui->leftShowWidget->hide();
        ui->rightShowWidget->hide();
        ui->rulerParentWidget->hide();
    }
    ui->videoAttribute->setDeviceControlVisible(false);
    return true;
}

std::optional<bool> VideoAnalysePage::isRegularFileInRoom(const QString& path)
{
    constexpr qint64 kProbedBytes = 64 * 1024;
    // Asked in the room: a share whose metadata stalls would hold the window here. Its size and time
    // of change serve the attribute panel later, so the window never asks the disk for them either.
    // Its first bytes are read there too: the video libraries' opens cannot be given up while the
    // kernel holds them, so a disk that no longer answers is found out here, at the stall limit.
    struct Answer {
        bool isFile = false;
        qint64 bytes = 0;
        QDateTime modified;
    };
    auto answer = std::make_shared<Answer>();
    const RoomOutcome outcome = waitInRoom(this, [answer, path](RoomCall& call) {
        const userfiles::FileFacts file = userfiles::factsOf(path, call);
        answer->isFile = file.isFile && !userfiles::readHead(path, kProbedBytes, call).isNull();
        answer->bytes = file.size;
        answer->modified = file.lastModified;
    });
    if (outcome == RoomOutcome::Stalled) {
        qWarning().noquote() << "video not opened:" << path << "- its disk did not answer";
        tellDidNotAnswer(this, QStringLiteral("VIDEO_ANALYSE_OPEN_STALLED"));
        return std::nullopt;
    }
    if (outcome != RoomOutcome::Done) {
        qInfo().noquote() << "video open given up by the user:" << path;
        return std::nullopt;
    }
    if (!answer->isFile)
        return false;
    m_openedFileBytes = answer->bytes;
    m_openedFileModified = answer->modified;
    return true;
}

void VideoAnalysePage::openRecordVideoTask(const std::shared_ptr<TaskShared>& shared, int task, const QString& path)
{
    for (VideoSource* source : shared->sources.all())
        source->close();
    bool isStalled = false;
    // The sources that take the file, in the list's order; each is picked before it opens, so what
    // it reports while opening finds it current.
    for (VideoSource* candidate : shared->sources.openingFile(path)) {
        if (shared->isGivenUp(task))
            break;
        shared->pick(task, candidate);
        if (candidate->open(path)) {
            // Given up while a read that cannot be was running: the user's word stands.
            if (shared->isGivenUp(task)) {
                candidate->close();
                break;
            }
            shared->post(task, [](VideoAnalysePage& page) {
                page.m_isOpenStalled = false;
                emit page.sglRecordVideoOpenState(true);
            });
            return;
        }
        // The next source would wait on the same disk.
        if (candidate->hasOpenStalled()) {
            isStalled = true;
            break;
        }
    }
    shared->pick(task, nullptr);
    shared->post(task, [isStalled](VideoAnalysePage& page) {
        page.m_isOpenStalled = isStalled;
        emit page.sglRecordVideoOpenState(false);
    });
}

void VideoAnalysePage::onRecordVideoOpenState(bool state)
{
    m_isRecordOpenReported = true;
    if (state && m_isOpenedRecordUnreadable) {
        endTask();
        refuseUnreadableRecord();
        return;
    }
    if (state) {
        ui->labelVideoInfo->setText(m_videoFilePath);
        PlayerControlWidget* bar = ui->playerControl;
        const VideoSource* source = m_source.load();
        qInfo().noquote() << "video opened:" << m_videoFilePath;
        bar->setPlayRange(0, source != nullptr ? int(source->lastPosition()) : 0);
        bar->setPlayPosition(0);
        bar->setPlayTime(QTime(0, 0));
        bar->setTotalTime(source != nullptr ? source->totalTime() : QTime(0, 0));
        bar->setPlaying(true);
        bar->setPlaybackControlsEnabled(true);
        endTask();
        return;
    }
    pickSource(nullptr);
    // What the sources closed by the open sent before they closed came before this: nothing of them
    // stays shown.
    clearPicture();
    endTask();
    if (m_isOpenStalled) {
        qWarning().noquote() << "video not opened:" << m_videoFilePath << "- its disk did not answer";
        tellDidNotAnswer(this, QStringLiteral("VIDEO_ANALYSE_OPEN_STALLED"));
        return;
    }
    // Every player stands on the video module: without it the file is not to blame.
    if (isPluginModuleMissing(kVideoLibrariesModule)) {
        qWarning().noquote() << "video refused:" << m_videoFilePath << "- the module" << kVideoLibrariesModule
                             << "cannot be used";
        showWarning(pluginModuleMissingText("VIDEO_ANALYSE_VIDEO_MODULE_MISSING", kVideoLibrariesModule));
        return;
    }
    qWarning().noquote() << "video refused:" << m_videoFilePath << "- no player could read it";
    showWarning(QStringLiteral("VIDEO_ANALYSE_OPEN_VIDEO_FAILED"));
}

int VideoAnalysePage::currentPlayState() const
{
    const VideoSource* source = m_source.load();
    return source != nullptr ? source->playState() : VideoSource::PlayStopped;
}

void VideoAnalysePage::onPlayRecordVideo()
{
    if (VideoSource* source = m_source.load())
        source->play();
}

void VideoAnalysePage::onPauseRecordVideo()
{
    if (VideoSource* source = m_source.load())
        source->pause();
}

void VideoAnalysePage::stepFrame(bool forward)
{
    VideoSource* source = m_source.load();
    const int state = currentPlayState();
    if (state == VideoSource::PlayStopped)
        return;
    // A playing video pauses first, so the step shows a still frame.
    if (state == VideoSource::PlayPlaying)
        source->pause();
    forward ? source->nextFrame() : source->previousFrame();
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
    if (currentPlayState() != VideoSource::PlayStopped)
        m_source.load()->seekToPosition(pos);
}

void VideoAnalysePage::onSeekRecordByTime(int time)
{
    if (currentPlayState() != VideoSource::PlayStopped)
        m_source.load()->seekToSecond(time);
}

void VideoAnalysePage::onPlaySpeedChanged(int speed)
{
    if (currentPlayState() != VideoSource::PlayStopped)
        m_source.load()->setSpeed(videoplayback::speedRate(speed));
}

void VideoAnalysePage::showPlayPosition(int frameID)
{
    const VideoSource* source = m_source.load();
    if (source == nullptr)
        return;
    // A source may learn the video's length only after it reported the open.
    ui->playerControl->setTotalTime(source->totalTime());
    ui->playerControl->setPlayPosition(frameID);
    ui->playerControl->setPlayTime(source->playTime(frameID, m_reportedPositionUs));
}

void VideoAnalysePage::onCurrentFrameID(int frameID)
{
    showPlayPosition(frameID);
}

void VideoAnalysePage::onCurrentPlayPosition(qint64 positionUs)
{
    // Comes just before the picture's position: the time shown is the picture's own.
    m_reportedPositionUs = positionUs;
}

void VideoAnalysePage::onRecordVideoStoped()
{
    VideoSource* source = m_source.load();
    if (source == nullptr || source->playState() == VideoSource::PlayStopped)
        return;
    source->close();
    // What it sent from its threads before it closed is taken in before the page clears, not after.
    if (source->features().sendsQueuedReports)
        QCoreApplication::processEvents();
    ui->labelVideoInfo->clear();
    ui->playerControl->resetRecordControls();
    clearPicture();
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
    VideoSource* source = m_source.load();
    const VideoSource::Features features = source != nullptr ? source->features() : VideoSource::Features{};
    if (features.closesAtEnd) {
        if (source->playState() != VideoSource::PlayStopped) {
            source->close();
            ui->labelVideoInfo->clear();
            bar->resetRecordControls();
            clearPicture();
            ui->graphicsTool->uncheckAllTools();
            ui->videoAttribute->clearAttribute();
        }
    } else if (source != nullptr && !features.isCamera) {
        // Any other video stays open at its last frame.
        bar->setPlayPosition(int(source->lastPosition()));
        bar->setPlayTime(source->totalTime());
        bar->setPlaying(false);
    }
    emit sglCapturePicFinished();
}

void VideoAnalysePage::onRecordPlayStalled()
{
    // A stall reported by a source closed since then says nothing about the one playing now.
    VideoSource* source = m_source.load();
    if (source == nullptr || sender() != source || source->playState() == VideoSource::PlayStopped)
        return;
    // Nothing more of the file can be read: the page frees itself for another open, then says why.
    qWarning().noquote() << "video stopped:" << m_videoFilePath << "- its disk did not answer";
    onRecordVideoStoped();
    tellDidNotAnswer(this, QStringLiteral("VIDEO_ANALYSE_PLAY_STALLED"));
}

void VideoAnalysePage::onRecordUnreadable()
{
    VideoSource* source = m_source.load();
    if (source == nullptr || sender() != source || source->playState() == VideoSource::PlayStopped)
        return;
    // Its open is still to be reported: the report refuses the file.
    if (!m_isRecordOpenReported) {
        m_isOpenedRecordUnreadable = true;
        return;
    }
    refuseUnreadableRecord();
}

void VideoAnalysePage::refuseUnreadableRecord()
{
    // The page frees itself for another open, as after an open that failed, then says why.
    qWarning().noquote() << "video refused:" << m_videoFilePath << "- none of its frames can be read";
    onRecordVideoStoped();
    showWarning(QStringLiteral("VIDEO_ANALYSE_OPEN_VIDEO_FAILED"));
}

void VideoAnalysePage::onResetMeasureBar()
{
    ui->videoAttribute->clearAttribute();
}
