// The video page's screenshots: one on request, and automatic capture by interval or between two
// moments of the video's clock.

#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include "ui_VideoAnalysePage.h"

#include "Common/TranslateKey.h"
#include "Common/UserFiles/StagedFile.h"
#include "DeviceManage/VideoSource.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/RoomWait.h"
#include "UI/VideoAnalyse/AutomaticScreenshot.h"

#include <QDebug>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

namespace videocapturepage {

constexpr qint64 kSmallestCameraFile = 8;
// The names "_2", "_3" ... an automatic picture tries before it counts as failed.
constexpr int kFreeNameTries = 1000;

} // namespace videocapturepage

QString VideoAnalysePage::nextCaptureFile()
{
    // The libraries write their pictures by path: into the program's own temporary folder, so the
    // user's folder is crossed once, in the room, with the finished bytes.
    return m_captureFolder.filePath(QStringLiteral("shot-%1.jpg").arg(++m_captureFileCount));
}

VideoAnalysePage::ShotOutcome VideoAnalysePage::takeScreenshot(const ScreenshotTarget& target)
{
    QVector<Analyser_T> analysers;
    ui->graphicsView->getAnalysers(analysers);
    VideoSource* source = m_source.load();
    if (source == nullptr || !source->features().hasTemperatures)
        return ShotOutcome::Failed;
    const QString local = nextCaptureFile();
    if (local.isEmpty())
        return ShotOutcome::Failed;
    // The camera writes its own picture later (onWriteAnalysersToJPG); a recorded video's is the
    // canvas's, written first, which the source's library then makes radiometric.
    if (source->features().isCamera) {
        if (!source->writeScreenshot(local, QImage(), analysers))
            return ShotOutcome::Failed;
        m_cameraShots.insert(local, target);
        return ShotOutcome::Requested;
    }
    const QImage image = ui->graphicsView->getImageWithItems();
    const bool isMade = ui->graphicsView->saveImageWithItems(local) && source->writeScreenshot(local, image, analysers);
    const QByteArray bytes = m_captureFolder.take(local);
    if (!isMade || bytes.isEmpty())
        return ShotOutcome::Failed;
    return writeScreenshot(target, bytes);
}

VideoAnalysePage::ShotOutcome VideoAnalysePage::writeScreenshot(const ScreenshotTarget& target, const QByteArray& bytes)
{
    // The folder may lie on a share that stopped answering: the free name is chosen and the file
    // written in the room, as one piece of the user's work.
    userfiles::FileToWrite file;
    file.path = target.path;
    file.bytes = bytes;
    if (target.takesFreeName)
        file.freeName = userfiles::freeNameAmong(
            videocapture::freePictureCandidates(target.path, videocapturepage::kFreeNameTries));
    m_isWritingShot = true;
    const RoomWrite write = writeInRoom(this, {file}, QStringLiteral("the screenshot %1").arg(target.path));
    m_isWritingShot = false;
    if (write.isStalled())
        return ShotOutcome::Stalled;
    if (write.isUnsettled())
        return ShotOutcome::Unsettled;
    if (write.isGivenUp())
        return ShotOutcome::GivenUp;
    return write.isWritten() ? ShotOutcome::Written : ShotOutcome::Failed;
}

bool VideoAnalysePage::tellShotOutcome(ShotOutcome outcome)
{
    switch (outcome) {
    case ShotOutcome::Written:
    case ShotOutcome::Requested:
        return true;
    case ShotOutcome::Failed:
        showWarning(QStringLiteral("VIDEO_ANALYSE_SCREENSHOT_FAILED"));
        break;
    case ShotOutcome::Stalled:
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
        break;
    case ShotOutcome::Unsettled: // the write told the user
    case ShotOutcome::GivenUp:
        break;
    }
    // Automatic capture would meet the same disk, or the user's Cancel, at its next picture.
    if (outcome != ShotOutcome::Failed && ui->boxAutoCapture->isChecked())
        emit sglCapturePicFinished();
    return false;
}

void VideoAnalysePage::onLocalScreenshot()
{
    const QString folder = m_screenshotFolder.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                               : m_screenshotFolder;
    const QString proposal = folder + QLatin1Char('/') + videocapture::pictureBaseName(calorix::localTimeNow());
    const QString chosen =
        FileDialogs::getSaveFileName(this, translateKey("PUBLIC_MODULE_APP_SAVE"), proposal,
                                     translateKey("VIDEO_ANALYSE_SAVE_IMAGE") + QStringLiteral("(*.jpg)"));
    if (chosen.isEmpty())
        return;
    const QString path = videocapture::withJpegSuffix(chosen);
    m_screenshotFolder = folderOf(path);
    if (!hasTemperatures() || m_isWritingShot)
        return;
    tellShotOutcome(takeScreenshot({path, false}));
}

void VideoAnalysePage::onCloudScreenshot() {}

void VideoAnalysePage::onWriteAnalysersToJPG(QString fileName)
{
    const auto found = m_cameraShots.find(fileName);
    if (found == m_cameraShots.end())
        return;
    const ScreenshotTarget target = found.value();
    m_cameraShots.erase(found);
    const QByteArray cameraBytes = stagedfile::readOwn(fileName);
    QByteArray bytes = cameraBytes;
    // Without a picture on the canvas, or one the splice refuses, the camera's own file stays as it
    // is: a picture all the same.
    if (videocapture::getJpegHeaderLength(cameraBytes.constData(), cameraBytes.size()) > 0 &&
        ui->graphicsView->paintItemsOnJpgFile(fileName))
        bytes = videocapture::withCameraHeader(stagedfile::readOwn(fileName), cameraBytes);
    QFile::remove(fileName);
    if (bytes.size() <= videocapturepage::kSmallestCameraFile) {
        qWarning().noquote() << "screenshot not taken:" << target.path << "- the camera's picture is empty";
        showWarning(QStringLiteral("VIDEO_ANALYSE_SCREENSHOT_FAILED"));
        return;
    }
    // Pictures that come while one is written wait for it, in their order.
    m_cameraShotsToWrite.append({target, bytes});
    if (m_isWritingShot)
        return;
    while (!m_cameraShotsToWrite.isEmpty()) {
        const CameraShot next = m_cameraShotsToWrite.takeFirst();
        tellShotOutcome(writeScreenshot(next.target, next.bytes));
    }
}

void VideoAnalysePage::onScreenshotFailed(QString fileName)
{
    if (m_cameraShots.remove(fileName) == 0)
        return;
    QFile::remove(fileName);
    showWarning(QStringLiteral("VIDEO_ANALYSE_SCREENSHOT_FAILED"));
}

void VideoAnalysePage::onAutoScreenshot()
{
    AutomaticScreenshot* dialog = automaticScreenshot();
    if (dialog->isHidden())
        dialog->exec();
}

void VideoAnalysePage::onAutomaticScreenshotChanged()
{
    if (ui->boxAutoCapture->isChecked())
        onAutoCaptureState(true);
}

void VideoAnalysePage::onUpdateTaskInfo()
{
    const AutomaticScreenshot* dialog = automaticScreenshot();
    m_captureTask.screenshotType = dialog->getScreenshotType();
    if (m_captureTask.screenshotType == 0) {
        m_captureTask.spaceTime = dialog->getSpaceTime();
        m_captureTask.imageCount = dialog->getImageCount();
    } else {
        m_captureTask.startTime = dialog->getStartTime();
        m_captureTask.stopTime = dialog->getStopTime();
        m_captureTask.timeSpace = dialog->getTimeSpace();
    }
    m_captureTask.screenshotPath = dialog->getScreenshotPath();
    m_captureTask.capturedCount = 0;
}

QTime VideoAnalysePage::referenceClock() const
{
    if (isCameraSource())
        return ui->playerControl->getConnectTime();
    if (isRecordedMode())
        return ui->playerControl->getPlayTime();
    return QTime();
}

void VideoAnalysePage::onAutoCaptureState(bool state)
{
    m_autoCaptureTimer->stop();
    m_frameCaptureTimer->stop();
    m_captureWatchTimer->stop();
    if (!state) {
        if (isRecordedMode())
            ui->playerControl->setSeekControlsEnabled(true);
        return;
    }
    onUpdateTaskInfo();
    m_captureTask.hasFrameCaptureStarted = false;
    m_captureTask.lastWatchTime = QTime();
    if (m_source.load() == nullptr)
        return;
    if (isRecordedMode())
        ui->playerControl->setSeekControlsEnabled(false);
    if (m_captureTask.screenshotType == 0) {
        onAutoCapturePicTask();
        if (ui->boxAutoCapture->isChecked())
            m_autoCaptureTimer->start(m_captureTask.spaceTime * 1000);
        return;
    }
    const QTime now = referenceClock();
    m_captureTask.lastWatchTime = now;
    if (now.msecsTo(m_captureTask.startTime) > 0) {
        m_captureWatchTimer->start();
    } else if (now.msecsTo(m_captureTask.stopTime) < 0) {
        emit sglCapturePicFinished();
    } else {
        m_captureTask.hasFrameCaptureStarted = true;
        onFrameCapturePicTask();
        if (ui->boxAutoCapture->isChecked()) {
            m_captureWatchTimer->start();
            m_frameCaptureTimer->start(m_captureTask.timeSpace * 1000);
        }
    }
}

void VideoAnalysePage::onAutoCapturePicTask()
{
    // A tick while the last picture is still written takes none.
    if (m_isWritingShot)
        return;
    const QString path = videocapture::automaticPicturePath(m_captureTask.screenshotPath, calorix::localTimeNow());
    if (tellShotOutcome(takeScreenshot({path, true})))
        ++m_captureTask.capturedCount;
    if (m_captureTask.capturedCount >= m_captureTask.imageCount)
        emit sglCapturePicFinished();
}

void VideoAnalysePage::onFrameCapturePicTask()
{
    if (m_source.load() == nullptr)
        return;
    if (referenceClock().secsTo(m_captureTask.stopTime) <= 0) {
        emit sglCapturePicFinished();
        return;
    }
    if (m_isWritingShot)
        return;
    const QString path = videocapture::automaticPicturePath(m_captureTask.screenshotPath, calorix::localTimeNow());
    tellShotOutcome(takeScreenshot({path, true}));
}

void VideoAnalysePage::onStopAutoCapture()
{
    if (m_source.load() == nullptr)
        return;
    const QTime now = referenceClock();
    if (now.secsTo(m_captureTask.stopTime) <= 0) {
        emit sglCapturePicFinished();
        return;
    }
    const QTime previous = m_captureTask.lastWatchTime;
    m_captureTask.lastWatchTime = now;
    if (m_captureTask.hasFrameCaptureStarted || !videocapture::hasCrossed(previous, now, m_captureTask.startTime))
        return;
    m_captureTask.hasFrameCaptureStarted = true;
    onFrameCapturePicTask();
    if (ui->boxAutoCapture->isChecked())
        m_frameCaptureTimer->start(m_captureTask.timeSpace * 1000);
}

void VideoAnalysePage::onCapturePicFinished()
{
    const bool wasCapturing = ui->boxAutoCapture->isChecked();
    m_autoCaptureTimer->stop();
    m_frameCaptureTimer->stop();
    m_captureWatchTimer->stop();
    ui->boxAutoCapture->setChecked(false);
    // Only a capture that held the seek controls gives them back, and not to a closed video.
    if (wasCapturing && isRecordedMode() && !isTaskRunning() && currentPlayState() != 0)
        ui->playerControl->setSeekControlsEnabled(true);
}
