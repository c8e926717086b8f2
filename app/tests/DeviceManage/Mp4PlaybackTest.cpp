// The MP4 player through Decodrix: pacing on the timer's passes, the last frame,
// pause, seeks and steps, the decoder's error state, and closing from the page's worker.

#include "RecordPlaybackTestSupport.h"
#include "TestRecording.h"

#include "AppTestSupport.h"

#include "calorix/testsupport/MediaFixtures.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>
#include <thread>

namespace calorix::apptest {
namespace {

// Mean absolute difference between a picture and the packed RGB the fixture encoded.
double meanDifference(const QImage& picture, const std::vector<uint8_t>& expected)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    double sum = 0.0;
    const int rowBytes = rgb.width() * 3;
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar* row = rgb.constScanLine(y);
        for (int x = 0; x < rowBytes; ++x)
            sum += std::abs(int(row[x]) - int(expected[size_t(y) * size_t(rowBytes) + size_t(x)]));
    }
    return sum / double(rowBytes * rgb.height());
}

TEST_F(RecordPlaybackTest, AnMp4ShowsItsFramesAtTheirTimeAndFinishesAtItsLastFrame)
{
    // 62 x 46: rows whose three bytes a pixel are no multiple of the decoder's alignment.
    const QString path = QString::fromStdString(writePlainMp4(m_dir, "clip.mp4", 10, 62, 46));
    QSignalSpy pictures(m_mp4.get(), &Mp4Video::sglRecordVideoFrame);
    QSignalSpy finished(m_mp4.get(), &Mp4Video::sglRecordPlayFinish);
    ASSERT_TRUE(m_mp4->openVideo(path));
    EXPECT_TRUE(m_mp4->isOpen());
    EXPECT_EQ(m_mp4->frameCount(), 10);
    EXPECT_EQ(m_mp4->frameRate(), 25.0);
    std::vector<std::pair<qint64, int>> shown;
    const qint64 start = m_clock.nowMs();
    QObject context;
    QObject::connect(m_mp4.get(), &Mp4Video::sglCurrentFrameID, &context,
                     [&](int frame) { shown.emplace_back(m_clock.nowMs() - start, frame); });
    m_mp4->processMP4Video();
    runMp4Passes(40);

    std::vector<std::pair<qint64, int>> expected;
    for (int frame = 0; frame < 10; ++frame)
        expected.emplace_back(frame * 40, frame);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(finished.count(), 1) << "at 400 ms";
    EXPECT_EQ(m_mp4->playState(), Mp4Video::PlayFinished);
    ASSERT_EQ(pictures.count(), 10);
    const QImage first = pictures.at(0).at(0).value<QImage>();
    ASSERT_EQ(first.size(), QSize(62, 46));
    EXPECT_LT(meanDifference(first, testsupport::makeRgbPicture(62, 46, 0)), 8.0);
    runMp4Passes(2);
    EXPECT_EQ(finished.count(), 3);
}

TEST_F(RecordPlaybackTest, APausedMp4SeeksAndStepsAndPlaysOn)
{
    ASSERT_TRUE(m_mp4->openVideo(QString::fromStdString(writePlainMp4(m_dir, "clip.mp4"))));
    QSignalSpy shown(m_mp4.get(), &Mp4Video::sglCurrentFrameID);
    m_mp4->processMP4Video();
    m_mp4->pause();
    EXPECT_EQ(m_mp4->playState(), Mp4Video::PlayPaused);
    runMp4Passes(5);
    EXPECT_EQ(frameIds(shown), (QList<int>{0})) << "paused, nothing comes";

    m_mp4->seekToFrame(6);
    runMp4Passes(1);
    m_mp4->nextFrame();
    runMp4Passes(1);
    m_mp4->previousFrame();
    runMp4Passes(1);
    m_mp4->seekToSecond(1); // past the 0.4 s of the file
    runMp4Passes(1);
    m_mp4->seekToFrame(11);
    runMp4Passes(1);
    EXPECT_EQ(frameIds(shown), (QList<int>{0, 6, 7, 6}));

    m_mp4->play();
    EXPECT_EQ(m_mp4->playState(), Mp4Video::PlayPlaying);
    runMp4Passes(1);
    EXPECT_EQ(frameIds(shown).last(), 7);
}

// A picture every 100 s: a seek while playing shows its picture on the next pass, a pause and a
// seek while paused answer at once, and the pacing goes on from the picture shown.
TEST_F(RecordPlaybackTest, ASeekWhilePlayingAtAHundredSecondsAPictureIsShownAtOnce)
{
    irvideo::testing::TestRecordingRecipe recipe;
    recipe.frameRate = 0.01;
    recipe.frames = 4;
    const std::string path = m_dir.filePath("slow.mp4");
    ASSERT_TRUE(irvideo::testing::writeTestRecording(path, recipe).ok);
    ASSERT_TRUE(m_mp4->openVideo(QString::fromStdString(path)));
    EXPECT_EQ(m_mp4->frameRate(), 0.01);
    EXPECT_EQ(m_mp4->frameInterval(), 100000);
    QSignalSpy shown(m_mp4.get(), &Mp4Video::sglCurrentFrameID);
    m_mp4->processMP4Video();
    runMp4Passes(10);
    EXPECT_EQ(frameIds(shown), (QList<int>{0}));

    m_mp4->seekToFrame(2);
    runMp4Passes(1);
    EXPECT_EQ(frameIds(shown), (QList<int>{0, 2})) << "10 ms after the seek";
    m_mp4->pause();
    m_mp4->seekToFrame(0);
    runMp4Passes(1);
    EXPECT_EQ(frameIds(shown), (QList<int>{0, 2, 0})) << "paused at once, and the seek served";

    m_mp4->play();
    runMp4Passes(1);
    EXPECT_EQ(frameIds(shown), (QList<int>{0, 2, 0, 1}));
    m_clock.advance(std::chrono::milliseconds(100000 - 20));
    runMp4Passes(1);
    EXPECT_EQ(frameIds(shown), (QList<int>{0, 2, 0, 1})) << "a frame interval after the picture, less 10 ms";
    runMp4Passes(1);
    EXPECT_EQ(frameIds(shown), (QList<int>{0, 2, 0, 1, 2}));
}

TEST_F(RecordPlaybackTest, AnMp4CutShortStopsWithAnErrorWhileThePageStillSeesItPlaying)
{
    testsupport::quietMediaLogs();
    const std::string whole = writePlainMp4(m_dir, "whole.mp4", 30, 160, 120);
    ASSERT_FALSE(whole.empty());
    // The index in front, as streamed files have it, so the cut file still opens.
    const std::string streamed = m_dir.filePath("streamed.mp4");
    ASSERT_TRUE(testsupport::remuxMediaFile(whole, streamed, "mp4", {{"movflags", "faststart"}}));
    const std::string bytes = testsupport::readFileBytes(streamed);
    const QString cut = QString::fromStdString(m_dir.writeFile("cut.mp4", bytes.substr(0, bytes.size() * 3 / 4)));

    QSignalSpy shown(m_mp4.get(), &Mp4Video::sglCurrentFrameID);
    QList<int> statesAtError;
    QObject context;
    QObject::connect(m_mp4.get(), &Mp4Video::sglRecordPlayError, &context,
                     [&] { statesAtError << m_mp4->playState(); });
    ASSERT_TRUE(m_mp4->openVideo(cut));
    m_mp4->processMP4Video();
    for (int pass = 0; pass < 200 && statesAtError.isEmpty(); ++pass)
        runMp4Passes(1);
    EXPECT_EQ(statesAtError, (QList<int>{Mp4Video::PlayPlaying}));
    EXPECT_EQ(m_mp4->playState(), Mp4Video::PlayStopped);
    EXPECT_GT(shown.count(), 0);
    EXPECT_LT(shown.count(), 30);
}

TEST_F(RecordPlaybackTest, AnMp4TheDecoderCannotOpenFailsWithAnError)
{
    QSignalSpy failed(m_mp4.get(), &Mp4Video::sglRecordPlayError);
    QSignalSpy opened(m_mp4.get(), &Mp4Video::sglRecordPlayOpened);
    EXPECT_FALSE(m_mp4->openVideo(QString::fromStdString(m_dir.writeFile("noise.mp4", std::string(4096, 'x')))));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(opened.count(), 0);
    EXPECT_FALSE(m_mp4->isOpen());
    EXPECT_EQ(m_mp4->playState(), Mp4Video::PlayStopped);
}

TEST_F(RecordPlaybackTest, ClosingAnMp4FromAWorkerStopsTheTimerOnItsOwnThreadWithoutWarnings)
{
    MessageCapture capture;
    ASSERT_TRUE(m_mp4->openVideo(QString::fromStdString(writePlainMp4(m_dir, "clip.mp4"))));
    auto* timer = m_mp4->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    QSignalSpy shown(m_mp4.get(), &Mp4Video::sglCurrentFrameID);

    std::thread worker([this] { m_mp4->closeVideo(); });
    worker.join();
    EXPECT_FALSE(m_mp4->isOpen());
    // A tick before the queued stop finds no file.
    m_mp4->onProcessMP4Video();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(shown.count(), 0);
    EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warnings().join(QLatin1Char('\n')).toStdString();

    // The source opens again as new.
    ASSERT_TRUE(m_mp4->openVideo(QString::fromStdString(writePlainMp4(m_dir, "again.mp4", 3))));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(m_mp4->frameCount(), 3);
}

} // namespace
} // namespace calorix::apptest
