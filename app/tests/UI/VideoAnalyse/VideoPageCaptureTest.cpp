// The video page's screenshots: single ones in the live and the radiometric mode (radiometric files
// with the drawn objects, the camera's segments kept), and automatic capture by interval and between
// two moments of the video's clock, with their names, counts, failures and the seek controls.

#include "VideoPageTestSupport.h"

#include "AppTestSupport.h"

#include "RecordedVideoFiles.h"

#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/FileDialogs.h"
#include "UI/VideoAnalyse/AutomaticScreenshot.h"

#include "calorix/common/LocalTime.h"

#include "OvFileAnalysis.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimeEdit>

#include <functional>

namespace calorix::apptest {
namespace {

const LocalDateTime kNow{2026, 12, 14, 9, 30, 15};

class VideoPageCaptureTest : public VideoPageTest {
protected:
    void SetUp() override
    {
        VideoPageTest::SetUp();
        setLocalTimeSource([] { return kNow; });
        m_shots = QString::fromStdString(m_dir.path()) + QStringLiteral("/shots");
        QDir().mkpath(m_shots);
    }

    void TearDown() override
    {
        setLocalTimeSource({});
        VideoPageTest::TearDown();
    }

    // Fills in the automatic capture dialog as a user would and confirms it.
    void confirmSettings(bool isInterval, const std::function<void(AutomaticScreenshot*)>& fill)
    {
        AutomaticScreenshot* dialog = m_page->automaticScreenshot();
        dialog
            ->findChild<QAbstractButton*>(isInterval ? QStringLiteral("btnASAutoType")
                                                     : QStringLiteral("btnASFrameType"))
            ->setChecked(true);
        dialog->findChild<QLineEdit*>(QStringLiteral("editASPath"))->setText(m_shots);
        fill(dialog);
        dialog->onConfirmChanged();
    }
    void setInterval(int count, int seconds)
    {
        confirmSettings(true, [&](AutomaticScreenshot* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("editASImageCount"))->setText(QString::number(count));
            dialog->findChild<QLineEdit*>(QStringLiteral("editASSpaceTime"))->setText(QString::number(seconds));
        });
    }
    void setFixedFrame(const QTime& start, const QTime& stop, int seconds)
    {
        confirmSettings(false, [&](AutomaticScreenshot* dialog) {
            dialog->findChild<QTimeEdit*>(QStringLiteral("editASStartTime"))->setTime(start);
            dialog->findChild<QTimeEdit*>(QStringLiteral("editASStopTime"))->setTime(stop);
            dialog->findChild<QLineEdit*>(QStringLiteral("editASTimeSpace"))->setText(QString::number(seconds));
        });
    }

    void startCapture() { child<QCheckBox>("boxAutoCapture")->click(); }
    bool isCapturing() const { return child<QCheckBox>("boxAutoCapture")->isChecked(); }
    QStringList pictures() const { return QDir(m_shots).entryList(QDir::Files, QDir::Name); }

    void openRecord()
    {
        RawRecordRecipe recipe;
        recipe.frames = 200;
        const QString path = QString::fromStdString(writeRawRecord(m_dir, "walk.irov", recipe));
        runTask([&] { m_page->onDragRecordVideo(path); });
        ASSERT_EQ(m_page->currentSourceId(), QStringLiteral("raw-record"));
    }

    // A 90 s radiometric video in the scripted player, paused at its start.
    void openPlayer()
    {
        m_videoLibrary.setOpenResult(ScriptedVideoLibrary::kHandle, 3);
        const QString path = QString::fromStdString(m_dir.writeFile("clip.irov", "scripted"));
        runTask([&] { m_page->onDragRecordVideo(path); });
        ASSERT_EQ(m_page->currentSourceId(), QStringLiteral("infrared-video"));
        VideoStreamInfo info{};
        info.width = 32;
        info.height = 24;
        info.frameRate = 25.0;
        info.durationUs = 90000000;
        m_videoLibrary.sendStreamInfo(info);
        m_videoLibrary.sendState(3);
        QCoreApplication::processEvents();
    }

    void showPicture()
    {
        QImage image(32, 24, QImage::Format_RGB888);
        image.fill(Qt::darkCyan);
        m_page->onUpdateVideoFrame(image);
        child<GraphicsView>("graphicsView")->pasteGraphicsItem(4, QStringLiteral("R1"), {QPoint(2, 2), QPoint(12, 10)});
    }

    QString m_shots;
};

TEST_F(VideoPageCaptureTest, SingleScreenshotsAreRadiometricWithTheDrawnObjects)
{
    // A record frame: the page's picture first, then the measurement file library's radiometric file.
    openRecord();
    showPicture();
    {
        FileDialogAnswers answers;
        answers.answer(m_shots + QStringLiteral("/record"));
        m_page->onLocalScreenshot();
        ASSERT_EQ(answers.requests().size(), 1);
        EXPECT_TRUE(answers.requests().at(0).startFolder.endsWith(QStringLiteral("IRI_20261214_093015")))
            << answers.requests().at(0).startFolder.toStdString();
    }
    const QByteArray shot = QFile::encodeName(m_shots + QStringLiteral("/record.jpg"));
    ASSERT_EQ(openFile(shot.constData()), 2) << "a radiometric JPEG";
    int count = 0;
    const FileAnalyserInfo* stored = getFileAnalysersInfo(&count);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(stored[0].name, "R1");
    closeFile();
    m_page->onRecordVideoStoped();

    // The live camera: the library takes the request and writes into the program's own temporary
    // folder; the file is repainted and keeps the camera's segments byte for byte, and only then
    // reaches the user's folder.
    connectLive();
    showPicture();
    const QString live = m_shots + QStringLiteral("/live.jpg");
    {
        FileDialogAnswers answers;
        answers.answer(live);
        m_page->onLocalScreenshot();
    }
    ASSERT_EQ(m_camera.callCount("slap"), 1);
    const QString cameraPath = QString::fromStdString(m_camera.calls().back().text);
    EXPECT_TRUE(cameraPath.startsWith(QDir::tempPath() + QStringLiteral("/calorix-captures-")))
        << cameraPath.toStdString();
    EXPECT_FALSE(QFile::exists(live)) << "nothing in the user's folder before the camera's picture";
    const auto handover = m_camera.runScreenshot({2, 4});
    EXPECT_EQ(handover.count, 1);
    QImage cameraPicture(32, 24, QImage::Format_RGB888);
    cameraPicture.fill(Qt::black);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    cameraPicture.save(&buffer, "JPG");
    const QByteArray segment = QByteArray::fromHex("ffe50008") + QByteArray("RADIOM");
    const QByteArray cameraFile = encoded.left(2) + segment + encoded.mid(2);
    QFile file(cameraPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cameraFile);
    file.close();
    emit liveOf(*m_page)->sglWriteAnalysersToJPG(cameraPath);
    QCoreApplication::processEvents();
    const QByteArray result = readFile(live);
    EXPECT_TRUE(result.indexOf(segment) >= 0) << "the camera's segment survives the repaint";
    EXPECT_NE(result, cameraFile) << "the view's picture was painted in";
    EXPECT_FALSE(QImage::fromData(result).isNull());
    EXPECT_FALSE(QFile::exists(cameraPath)) << "the temporary file is gone";
    // A picture the page did not ask for is none of its business.
    emit liveOf(*m_page)->sglWriteAnalysersToJPG(cameraPath);
    QCoreApplication::processEvents();
    EXPECT_EQ(readFile(live), result);
}

TEST_F(VideoPageCaptureTest, IntervalCaptureNamesEveryPictureAndEndsAfterItsCount)
{
    openRecord();
    showPicture();
    auto* slider = child("sliderPlayTime");
    setInterval(2, 3);
    startCapture();
    EXPECT_TRUE(isCapturing());
    EXPECT_FALSE(slider->isEnabled()) << "the position stays while capturing";
    EXPECT_EQ(pictures(), QStringList{QStringLiteral("IRI_20261214_093015.jpg")});
    m_page->onAutoCapturePicTask(); // the timer's tick, in the same second
    EXPECT_EQ(pictures(),
              (QStringList{QStringLiteral("IRI_20261214_093015.jpg"), QStringLiteral("IRI_20261214_093015_2.jpg")}))
        << "two pictures of one second keep both files";
    EXPECT_FALSE(isCapturing()) << "the count is reached";
    EXPECT_TRUE(slider->isEnabled());

    // A picture of one: taken at once, and capture ends at once.
    setInterval(1, 3);
    startCapture();
    EXPECT_EQ(pictures().size(), 3);
    EXPECT_FALSE(isCapturing());
}

TEST_F(VideoPageCaptureTest, AFailedScreenshotWarnsAndIsNotCounted)
{
    openPlayer();
    showPicture();
    m_videoLibrary.setResult("screenshot", 131080);
    setInterval(1, 3);
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    startCapture();
    EXPECT_TRUE(warned("VIDEO_ANALYSE_SCREENSHOT_FAILED"));
    EXPECT_EQ(m_page->captureTask().capturedCount, 0);
    EXPECT_TRUE(isCapturing()) << "nothing was counted, so capture goes on";
    m_videoLibrary.setResult("screenshot", 0);
    m_page->onAutoCapturePicTask();
    EXPECT_EQ(m_page->captureTask().capturedCount, 1);
    EXPECT_FALSE(isCapturing());
}

TEST_F(VideoPageCaptureTest, AFolderThatTakesNoFileWarnsAndCaptureGoesOn)
{
    openRecord();
    showPicture();
    // The folder is gone once the settings were confirmed: the write in the room cannot make the file.
    setInterval(2, 3);
    ASSERT_TRUE(QDir(m_shots).removeRecursively());
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    startCapture();
    EXPECT_TRUE(warned("VIDEO_ANALYSE_SCREENSHOT_FAILED"));
    EXPECT_EQ(m_page->captureTask().capturedCount, 0);
    EXPECT_TRUE(isCapturing()) << "a failure is not the disk's silence: capture goes on";
    ASSERT_TRUE(QDir().mkpath(m_shots));
    m_page->onAutoCapturePicTask();
    EXPECT_EQ(m_page->captureTask().capturedCount, 1);
    EXPECT_EQ(pictures(), QStringList{QStringLiteral("IRI_20261214_093015.jpg")});
    EXPECT_TRUE(isCapturing());
    m_page->onCapturePicFinished();
}

TEST_F(VideoPageCaptureTest, FixedFrameCaptureStartsWhenThePlayTimeCrossesItsStart)
{
    openPlayer();
    showPicture();
    const auto screenshots = [this] { return m_videoLibrary.callsOf("screenshot").size(); };

    // Past its stop already: ends at once without a picture.
    m_page->onCurrentFrameID(500); // 00:00:45
    setFixedFrame(QTime(0, 0, 10), QTime(0, 0, 20), 3);
    startCapture();
    EXPECT_FALSE(isCapturing());
    EXPECT_EQ(screenshots(), 0u);

    // Before its start: waits; at 1.5 x the clock jumps over 00:00:10 and capture still starts.
    m_page->onCurrentFrameID(100); // 00:00:09
    startCapture();
    EXPECT_TRUE(isCapturing());
    EXPECT_EQ(screenshots(), 0u);
    m_page->onStopAutoCapture();
    EXPECT_EQ(screenshots(), 0u);
    m_page->onCurrentFrameID(117); // 00:00:10.53
    m_page->onStopAutoCapture();
    EXPECT_EQ(screenshots(), 1u) << "the crossing starts capture";
    m_page->onCurrentFrameID(130);
    m_page->onStopAutoCapture();
    EXPECT_EQ(screenshots(), 1u) << "once per run";
    m_page->onFrameCapturePicTask(); // the capture timer's tick
    EXPECT_EQ(screenshots(), 2u);

    // At its stop capture ends.
    m_page->onCurrentFrameID(223); // 00:00:20
    m_page->onStopAutoCapture();
    EXPECT_FALSE(isCapturing());
    EXPECT_TRUE(child("sliderPlayTime")->isEnabled());
}

} // namespace
} // namespace calorix::apptest
