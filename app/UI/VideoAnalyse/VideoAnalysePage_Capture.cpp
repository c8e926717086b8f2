// The video page's screenshots: one on request, and automatic capture by interval or between two
// moments of the video's clock.

#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include "ui_VideoAnalysePage.h"

#include "Common/TranslateKey.h"
#include "DeviceManage/VideoSource.h"
#include "UI/Common/FileDialogs.h"
#include "UI/VideoAnalyse/AutomaticScreenshot.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace videocapturepage {

constexpr qint64 kSmallestCameraFile = 8;

} // namespace videocapturepage

bool VideoAnalysePage::takeScreenshot(const QString& path)
{
    QVector<Analyser_T> analysers;
    ui->graphicsView->getAnalysers(analysers);
    VideoSource* source = m_source.load();
    if (source == nullptr || !source->features().hasTemperatures)
        return false;
    // The camera writes its own picture; a recorded video's is the canvas's, written first.
    if (source->features().isCamera)
        return source->writeScreenshot(path, QImage(), analysers);
    const QImage image = ui->graphicsView->getImageWithItems();
    return ui->graphicsView->saveImageWithItems(path) && source->writeScreenshot(path, image, analysers);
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
    m_screenshotFolder = QFileInfo(path).absolutePath();
    if (!hasTemperatures())
        return;
    if (takeScreenshot(path)) {
        qInfo().noquote() << "screenshot taken:" << path;
        return;
    }
    qWarning().noquote() << "screenshot not taken:" << path;
    showWarning(QStringLiteral("VIDEO_ANALYSE_SCREENSHOT_FAILED"));
}

void VideoAnalysePage::onCloudScreenshot() {}

void VideoAnalysePage::onWriteAnalysersToJPG(QString fileName)
{
    QFile cameraFile(fileName);
    if (cameraFile.size() <= videocapturepage::kSmallestCameraFile || !cameraFile.open(QIODevice::ReadOnly))
        return;
    const QByteArray cameraBytes = cameraFile.readAll();
    cameraFile.close();
    if (videocapture::getJpegHeaderLength(cameraBytes.constData(), cameraBytes.size()) <= 0)
        return;
    // Without a picture on the canvas the camera's own file stays as it is, a picture all the same.
    ui->graphicsView->paintItemsOnJpgFile(fileName);
    if (!videocapture::restoreCameraHeader(fileName, cameraBytes))
        showWarning(QStringLiteral("VIDEO_ANALYSE_SCREENSHOT_FAILED"));
}

void VideoAnalysePage::onScreenshotFailed(QString)
{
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
    const QString path = videocapture::automaticPicturePath(m_captureTask.screenshotPath, calorix::localTimeNow());
    if (takeScreenshot(path))
        ++m_captureTask.capturedCount;
    else
        showWarning(QStringLiteral("VIDEO_ANALYSE_SCREENSHOT_FAILED"));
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
    const QString path = videocapture::automaticPicturePath(m_captureTask.screenshotPath, calorix::localTimeNow());
    if (!takeScreenshot(path))
        showWarning(QStringLiteral("VIDEO_ANALYSE_SCREENSHOT_FAILED"));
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
