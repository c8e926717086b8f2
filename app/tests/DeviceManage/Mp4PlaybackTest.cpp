// The MP4 player through Decodrix: pacing on the timer's passes, the last frame,
// pause, seeks and steps, the decoder's error state, and closing from the page's worker.

#include "Mp4Boxes.h"
#include "RecordPlaybackTestSupport.h"
#include "TestRecording.h"

#include "AppTestSupport.h"

#include "calorix/testsupport/MediaFixtures.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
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

// A recording cut before its first picture is whole (the recorder's, at 25 pictures a second, cut
// inside its first fragment's pictures; a file with its index in front cut inside its first
// picture): the decoder opens and starts on it, but no picture of it decodes. Such a file is
// refused at the open, as one the decoder cannot open, not opened and left blank; nothing blames
// its disk.
TEST_F(RecordPlaybackTest, AnMp4CutBeforeItsFirstPictureIsRefusedAtTheOpen)
{
    testsupport::quietMediaLogs();
    irvideo::testing::TestRecordingRecipe recipe;
    recipe.frames = 30;
    recipe.frameRate = 25.0;
    recipe.width = 320;
    recipe.height = 240;
    const std::string recorded = m_dir.filePath("recorded.mp4");
    ASSERT_TRUE(irvideo::testing::writeTestRecording(recorded, recipe).ok);
    const std::string plain = writePlainMp4(m_dir, "plain.mp4", 30, 160, 120);
    const std::string streamed = m_dir.filePath("streamed.mp4");
    ASSERT_TRUE(testsupport::remuxMediaFile(plain, streamed, "mp4", {{"movflags", "faststart"}}));
    const auto packets = testsupport::probeMediaFile(streamed).packets;
    ASSERT_FALSE(packets.empty());
    size_t pictureBytes = 0;
    for (const auto& packet : packets)
        pictureBytes += packet.data.size();
    const std::string streamedBytes = testsupport::readFileBytes(streamed);
    // The pictures come last, in order.
    const size_t insideTheFirst = streamedBytes.size() - pictureBytes + packets.front().data.size() / 2;
    const std::string recordedBytes = testsupport::readFileBytes(recorded);
    const std::vector<irvideo::testing::Mp4Box> pictures = irvideo::testing::mp4BoxesOf(recordedBytes, "mdat");
    ASSERT_FALSE(pictures.empty());
    const irvideo::testing::Mp4Box& firstFragment = pictures.front();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a recording cut inside its first fragment",
         recordedBytes.substr(0, firstFragment.offset + firstFragment.headerSize +
                                     size_t(firstFragment.size - firstFragment.headerSize) / 2)},
        {"index in front, cut inside the first picture", streamedBytes.substr(0, insideTheFirst)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string cut = m_dir.writeFile("cut.mp4", c.bytes);
        {
            // What the player met: a decoder that opens and starts on the file.
            decodrix::Decodrix decoder;
            decodrix::DecoderSettingsBase settings;
            settings.path = cut;
            ASSERT_TRUE(decoder.initDecoder(settings) && decoder.start());
        }
        QSignalSpy opened(m_mp4.get(), &Mp4Video::sglRecordPlayOpened);
        EXPECT_FALSE(m_mp4->openVideo(QString::fromStdString(cut)));
        EXPECT_EQ(opened.count(), 0);
        EXPECT_FALSE(m_mp4->isOpen());
        EXPECT_FALSE(m_mp4->hasOpenStalled());
        EXPECT_EQ(m_mp4->playState(), Mp4Video::PlayStopped);
        m_mp4->closeVideo();
    }
}

// The first 3 KB of a recording of 160 x 64 pictures saved as ".mp4": its first picture is whole, the
// rest cut. Its one picture is shown, for its frame interval, before the file finishes; a file whose
// last picture is its first finished before showing it.
TEST_F(RecordPlaybackTest, AnMp4CutAfterItsFirstPictureShowsItBeforeItFinishes)
{
    const std::string whole = writeInfraredMp4(m_dir, "whole.mp4", 20);
    ASSERT_FALSE(whole.empty());
    const QString cut =
        QString::fromStdString(m_dir.writeFile("cut.mp4", testsupport::readFileBytes(whole).substr(0, 3072)));
    QSignalSpy pictures(m_mp4.get(), &Mp4Video::sglRecordVideoFrame);
    QSignalSpy shown(m_mp4.get(), &Mp4Video::sglCurrentFrameID);
    QSignalSpy finished(m_mp4.get(), &Mp4Video::sglRecordPlayFinish);
    ASSERT_TRUE(m_mp4->openVideo(cut));
    ASSERT_EQ(m_mp4->frameCount(), 1);
    m_mp4->processMP4Video();
    EXPECT_EQ(frameIds(shown), (QList<int>{0}));
    ASSERT_EQ(pictures.count(), 1);
    EXPECT_EQ(pictures.at(0).at(0).value<QImage>().size(), QSize(160, 64));
    EXPECT_EQ(finished.count(), 0);
    runMp4Passes(3);
    EXPECT_EQ(finished.count(), 0) << "30 ms of its 40";
    runMp4Passes(1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(m_mp4->playState(), Mp4Video::PlayFinished);
    EXPECT_EQ(pictures.count(), 1);
}

// A decoder over Decodrix whose file's disk stops answering once the test says so: from then on no
// frame comes, until the test says the stall limit passed; then the decoder fails on the stalled read.
class DiskStoppingMp4Decoder final : public Mp4Decoder {
public:
    enum class Disk { Answers, Stopped, StallLimitPassed };
    explicit DiskStoppingMp4Decoder(std::atomic<Disk>& disk) : m_disk(disk) {}
    bool initDecoder(decodrix::DecoderSettingsBase& settings) override { return m_inner.initDecoder(settings); }
    bool start() override { return m_inner.start(); }
    bool stop() override { return m_inner.stop(); }
    decodrix::VideoProperty videoProperty() override { return m_inner.videoProperty(); }
    decodrix::DecodeState state() override
    {
        if (m_disk.load() == Disk::StallLimitPassed)
            return decodrix::DecodeState::Error;
        return m_disk.load() == Disk::Stopped ? decodrix::DecodeState::Running : m_inner.state();
    }
    bool nextFrameReady() override { return m_disk.load() == Disk::Answers && m_inner.nextFrameReady(); }
    std::unique_ptr<decodrix::VideoFrame> nextFrame() override
    {
        return m_disk.load() == Disk::Answers ? m_inner.nextFrame() : nullptr;
    }
    bool pause() override { return m_inner.pause(); }
    bool resume() override { return m_inner.resume(); }
    bool seek(int64_t positionUs) override { return m_inner.seek(positionUs); }
    bool getLastFrame() override { return m_inner.getLastFrame(); }
    bool getNextFrame() override { return m_inner.getNextFrame(); }
    bool hasReadStalled() override { return m_disk.load() == Disk::StallLimitPassed; }
    bool waitForNextFrame(std::chrono::milliseconds timeout) override { return m_inner.waitForNextFrame(timeout); }

private:
    std::atomic<Disk>& m_disk;
    WaitingMp4Decoder m_inner;
};

// An MP4 whose disk stops answering while it plays: the pictures stop, and once the decoder's read
// ends at the stall limit the player pauses at the last picture shown and says so; it is no
// decoding error, and no pass looks at the decoder again.
TEST_F(RecordPlaybackTest, AnMp4WhoseDiskStopsAnsweringPausesAtItsLastPictureAndSaysSo)
{
    using Disk = DiskStoppingMp4Decoder::Disk;
    std::atomic<Disk> disk{Disk::Answers};
    class Library final : public OvFileRecordLibrary {
    public:
        explicit Library(std::atomic<Disk>& disk) : m_disk(disk) {}
        std::unique_ptr<Mp4Decoder> createDecoder() override
        {
            return std::make_unique<DiskStoppingMp4Decoder>(m_disk);
        }

    private:
        std::atomic<Disk>& m_disk;
    } library(disk);
    Mp4Video mp4(library, m_clock);
    ASSERT_TRUE(mp4.openVideo(QString::fromStdString(writePlainMp4(m_dir, "clip.mp4"))));
    auto* timer = mp4.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    QSignalSpy shown(&mp4, &Mp4Video::sglCurrentFrameID);
    QSignalSpy stalled(&mp4, &Mp4Video::sglRecordPlayStalled);
    QSignalSpy failed(&mp4, &Mp4Video::sglRecordPlayError);
    const auto runPasses = [&](int count) {
        for (int pass = 0; pass < count; ++pass) {
            m_clock.advance(10ms);
            mp4.processMP4Video();
        }
    };
    mp4.processMP4Video();
    runPasses(8);
    ASSERT_EQ(frameIds(shown), (QList<int>{0, 1, 2}));

    disk = Disk::Stopped;
    runPasses(20);
    EXPECT_EQ(shown.count(), 3) << "no picture comes";
    EXPECT_EQ(stalled.count(), 0) << "before the stall limit";
    EXPECT_EQ(mp4.playState(), Mp4Video::PlayPlaying);

    disk = Disk::StallLimitPassed;
    // The next pass that shows a picture finds the decoder failed.
    runPasses(4);
    EXPECT_EQ(stalled.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(mp4.playState(), Mp4Video::PlayPaused);
    EXPECT_FALSE(timer->isActive()) << "no pass looks again";
    mp4.closeVideo();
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
