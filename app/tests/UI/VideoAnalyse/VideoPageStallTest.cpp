// The video page when a video's disk stops answering: the open ends at the stall limit and the user
// is told the disk did not answer, or the user gives it up at any moment; the page is the user's
// throughout and opens again afterwards.

#include "VideoPageTestSupport.h"

#include "MadeUpFileKinds.h"
#include "QueuedSignalCount.h"
#include "RecordedVideoFiles.h"

#include "DeviceManage/Mp4Video.h"
#include "DeviceManage/OvFileRecordLibrary.h"
#include "UI/Common/CustomBarRuler.h"
#include "UI/Common/CustomLoadBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace calorix::apptest {
namespace {

using VideoPageStallTest = VideoPageTest;

// A source that opens whatever it is given, and remembers it.
class OpeningVideoSource : public VideoSource {
public:
    Features features() const override { return Features{}; }
    bool open(const QString& target) override
    {
        opened << target;
        return true;
    }
    void close() override {}
    void onUpdateMousePosition(QPoint) override {}
    void onGraphicsItemAreaParam(QMap<qint64, QVariant>) override {}

    QStringList opened;
};

// A decoder whose file stopped answering: its open ends at the stall limit.
class StalledMp4Decoder final : public Mp4Decoder {
public:
    explicit StalledMp4Decoder(std::atomic<int>& opens) : m_opens(opens) {}
    bool initDecoder(decodrix::DecoderSettingsBase&) override
    {
        ++m_opens;
        return false;
    }
    bool hasOpenStalled() override { return true; }
    bool start() override { return false; }
    bool stop() override { return true; }
    decodrix::VideoProperty videoProperty() override { return {}; }
    decodrix::DecodeState state() override { return decodrix::DecodeState::Error; }
    bool nextFrameReady() override { return false; }
    std::unique_ptr<decodrix::VideoFrame> nextFrame() override { return nullptr; }
    bool pause() override { return false; }
    bool resume() override { return false; }
    bool seek(int64_t) override { return false; }
    bool getLastFrame() override { return false; }
    bool getNextFrame() override { return false; }

private:
    std::atomic<int>& m_opens;
};

class StalledRecordLibrary final : public OvFileRecordLibrary {
public:
    std::unique_ptr<Mp4Decoder> createDecoder() override { return std::make_unique<StalledMp4Decoder>(opens); }
    std::atomic<int> opens{0};
};

// A plain video whose disk stopped answering: the page says the disk did not answer, not that the
// file cannot be opened, and no later player waits on the same disk again.
TEST_F(VideoPageStallTest, APlainVideoWhoseDiskStopsAnsweringIsToldAsSuch)
{
    StalledRecordLibrary library;
    OpeningVideoSource* after = nullptr;
    VideoSourceFactory second;
    second.id = QStringLiteral("after-mp4");
    second.files = {Mp4Video::fileKind()};
    second.make = [&after] {
        auto source = std::make_unique<OpeningVideoSource>();
        after = source.get();
        return source;
    };
    const ScopedVideoSourceFactory added(second);
    m_page.reset();
    VideoSources sources;
    sources.give(QStringLiteral("mp4"), std::make_unique<Mp4Video>(library, m_clock));
    m_page = std::make_unique<VideoAnalysePage>(std::move(sources));
    ASSERT_NE(after, nullptr);

    const QString clip = QString::fromStdString(writePlainMp4(m_dir, "clip.mp4"));
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    runTask([&] { m_page->onDragRecordVideo(clip); });
    QCoreApplication::processEvents();
    EXPECT_EQ(library.opens.load(), 1);
    EXPECT_TRUE(warned("VIDEO_ANALYSE_OPEN_STALLED")) << lastWarning().toStdString();
    EXPECT_TRUE(after->opened.isEmpty()) << "no later player waits on the same disk";
    EXPECT_EQ(m_page->currentSourceId(), QString());
    EXPECT_TRUE(child("btnOpenRecord")->isEnabled());
}

// A disk as the video libraries meet it. While it answers, the libraries read the file; once it has
// stopped, a read blocks as one in the kernel does: the library asks its caller's question every
// 20 ms (as the libraries ask while their reader thread waits), and ends when it says give up, or
// when the test says the stall limit has passed.
class StoppingDisk {
public:
    enum class End { GivenUp, Unanswered };

    bool isStopped() const { return m_isStopped.load(); }
    void stop() { m_isStopped = true; }
    // Answers again, as a disk that came back.
    void restart()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_isStopped = false;
        m_isStallPassed = false;
    }

    End block(const std::function<bool()>& givesUp)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_blocked;
        m_changed.notify_all();
        for (;;) {
            if (givesUp && givesUp())
                return End::GivenUp;
            if (m_isStallPassed)
                return End::Unanswered;
            m_changed.wait_for(lock, std::chrono::milliseconds(20));
        }
    }
    // Waits (10 s at most) until reads have blocked count times in all.
    bool waitUntilBlocked(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_blocked >= count; });
    }
    void passStallLimit()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_isStallPassed = true;
        m_changed.notify_all();
    }
    bool isStallPassed()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_isStallPassed;
    }

private:
    std::atomic<bool> m_isStopped{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_blocked = 0;
    bool m_isStallPassed = false;
};

// The video analysis library on that disk. The first read of an ".irov" file tells its kind: a raw
// record is refused (it is the record player's), as the library refuses it; with answersOnce that
// read answers and the disk stops after it. With opensFiles, a file of the disk that answers opens
// as the script says (an infrared video).
class DiskVideoLibrary final : public ScriptedVideoLibrary {
public:
    explicit DiskVideoLibrary(StoppingDisk& disk) : m_disk(disk) {}

    VideoHandle openInfraredVideoWithOutcome(const char* path, int32_t mode, const VideoOpenCallbacks* callbacks,
                                             int32_t (*isOpenGivenUp)(void* user), int32_t* outcome) override
    {
        if (opensFiles && !m_disk.isStopped())
            return ScriptedVideoLibrary::openInfraredVideoWithOutcome(path, mode, callbacks, isOpenGivenUp, outcome);
        *outcome = VideoOpenRefused;
        if (!m_disk.isStopped() || answersOnce)
            return 0;
        void* const user = callbacks != nullptr ? callbacks->userData : nullptr;
        const StoppingDisk::End end = m_disk.block([&] { return isOpenGivenUp && isOpenGivenUp(user) != 0; });
        *outcome = end == StoppingDisk::End::Unanswered ? VideoOpenUnanswered : VideoOpenGivenUp;
        return 0;
    }

    bool answersOnce = false;
    bool opensFiles = false;

private:
    StoppingDisk& m_disk;
};

// The MP4 decoder on that disk: while the disk answers it decodes the file; an open on the stopped
// disk waits as the library's does; once the disk stopped, no frame comes, and at the stall limit
// the decoder fails on the read that waited.
class DiskMp4Decoder final : public Mp4Decoder {
public:
    explicit DiskMp4Decoder(StoppingDisk& disk) : m_disk(disk) {}
    bool initDecoder(decodrix::DecoderSettingsBase& settings) override
    {
        if (!m_disk.isStopped())
            return m_inner.initDecoder(settings);
        m_hasStalled = m_disk.block(settings.openGivesUp) == StoppingDisk::End::Unanswered;
        return false;
    }
    bool hasOpenStalled() override { return m_hasStalled; }
    bool start() override { return m_inner.start(); }
    bool stop() override { return m_inner.stop(); }
    decodrix::VideoProperty videoProperty() override { return m_inner.videoProperty(); }
    decodrix::DecodeState state() override
    {
        if (hasReadStalled())
            return decodrix::DecodeState::Error;
        return m_disk.isStopped() ? decodrix::DecodeState::Running : m_inner.state();
    }
    bool nextFrameReady() override { return !m_disk.isStopped() && m_inner.nextFrameReady(); }
    std::unique_ptr<decodrix::VideoFrame> nextFrame() override
    {
        return m_disk.isStopped() ? nullptr : m_inner.nextFrame();
    }
    bool pause() override { return m_inner.pause(); }
    bool resume() override { return m_inner.resume(); }
    bool seek(int64_t positionUs) override { return m_inner.seek(positionUs); }
    bool getLastFrame() override { return m_inner.getLastFrame(); }
    bool getNextFrame() override { return m_inner.getNextFrame(); }
    bool hasReadStalled() override { return m_disk.isStopped() && m_disk.isStallPassed(); }
    bool waitForNextFrame(std::chrono::milliseconds timeout) override { return m_inner.waitForNextFrame(timeout); }

private:
    StoppingDisk& m_disk;
    DecodrixMp4Decoder m_inner;
    bool m_hasStalled = false;
};

// The measurement file library (records) and the MP4 decoder on that disk.
class DiskRecordLibrary final : public OvFileRecordLibrary {
public:
    explicit DiskRecordLibrary(StoppingDisk& disk) : m_disk(disk) {}

    int openRecordCancellable(const char* path, int (*isGivenUp)(void* user), void* user) override
    {
        ++recordOpens;
        m_isGivenUp = isGivenUp;
        m_user = user;
        m_hasReadGivenUp = false;
        if (!m_disk.isStopped())
            return OvFileRecordLibrary::openRecordCancellable(path, isGivenUp, user);
        return m_disk.block([&] { return isGivenUp(user) != 0; }) == StoppingDisk::End::Unanswered
                   ? RecordOpenUnanswered
                   : RecordOpenGivenUp;
    }
    // A frame load of the open record: once the disk stopped, it waits as the open does; after one
    // read gave up, every later load fails at once, as the library's do.
    int setRecordIndex(int frameIndex) override
    {
        if (!m_disk.isStopped())
            return OvFileRecordLibrary::setRecordIndex(frameIndex);
        ++stoppedLoads;
        if (!m_hasReadGivenUp) {
            m_disk.block([&] { return m_isGivenUp(m_user) != 0; });
            m_hasReadGivenUp = true;
        }
        return RecordUnreadable;
    }
    std::unique_ptr<Mp4Decoder> createDecoder() override { return std::make_unique<DiskMp4Decoder>(m_disk); }

    std::atomic<int> recordOpens{0};
    std::atomic<int> stoppedLoads{0};

private:
    StoppingDisk& m_disk;
    int (*m_isGivenUp)(void* user) = nullptr;
    void* m_user = nullptr;
    std::atomic<bool> m_hasReadGivenUp{false};
};

class VideoPageDiskTest : public VideoPageTest {
protected:
    void SetUp() override
    {
        VideoPageTest::SetUp();
        m_page.reset();
        VideoSources sources;
        sources.give(QStringLiteral("live"), std::make_unique<RealTimeVideo>(m_camera, m_clock));
        sources.give(QStringLiteral("infrared-video"), std::make_unique<VideoPlayer>(m_diskVideo, m_clock));
        sources.give(QStringLiteral("raw-record"), std::make_unique<RecordVideo>(m_diskRecords, m_clock));
        sources.give(QStringLiteral("mp4"), std::make_unique<Mp4Video>(m_diskRecords, m_clock));
        m_page = std::make_unique<VideoAnalysePage>(std::move(sources));
    }

    // The texts of the colour scale's two ends.
    QStringList scaleTexts() const
    {
        auto* ruler = child<CustomBarRuler>("customBarRuler");
        return {ruler->findChild<QLineEdit*>(QStringLiteral("editLowTemper"))->text(),
                ruler->findChild<QLineEdit*>(QStringLiteral("editHighTemper"))->text()};
    }

    // Plays a raw record from the disk while it answers, until the scale reads the record's range.
    void playRecord()
    {
        RawRecordRecipe recipe;
        recipe.frames = 40;
        const QString record = QString::fromStdString(writeRawRecord(m_dir, "played.irov", recipe));
        QueuedSignalCount mapped(recordOf(*m_page), &VideoSource::sglUpdateAutoMapping);
        runTask([&] { m_page->onDragRecordVideo(record); });
        ASSERT_EQ(m_page->currentSourceId(), QStringLiteral("raw-record"));
        ASSERT_TRUE(mapped.count() > 0 || mapped.wait(kTaskWaitMs));
        QCoreApplication::processEvents();
        ASSERT_FALSE(scaleTexts().join(QString()).isEmpty()) << "the scale reads the record's range";
    }

    CustomLoadBox* loadBox() const { return m_page->findChild<CustomLoadBox*>(); }

    StoppingDisk m_disk;
    DiskVideoLibrary m_diskVideo{m_disk};
    DiskRecordLibrary m_diskRecords{m_disk};
};

enum class DiskEnding { StallLimit, Cancel };

struct DiskCase {
    const char* name;
    const char* file;
    bool answersOnce;
    DiskEnding ending;
    int recordOpens; // the raw record player's opens on the stopped disk
    bool isToldStalled;
};

// Every kind of video on a disk that stops answering, dead from its first read or after answering
// once (the library read a raw record's kind, and the record player reads on), the open ending at
// the stall limit or given up by the user early or late (once the second player waits). A
// radiometric video's open is the video library's own: the raw record's dead-disk rows. To add a
// way the page opens a file, add its library's fake above and a row here.
const DiskCase kDiskCases[] = {
    {"RecordOrRadiometricDeadStallLimit", "stalled.irov", false, DiskEnding::StallLimit, 0, true},
    {"RecordOrRadiometricDeadCancelEarly", "stalled.irov", false, DiskEnding::Cancel, 0, false},
    {"RecordAnswersOnceStallLimit", "stalled.irov", true, DiskEnding::StallLimit, 1, true},
    {"RecordAnswersOnceCancelLate", "stalled.irov", true, DiskEnding::Cancel, 1, false},
    {"PlainVideoStallLimit", "stalled.mp4", false, DiskEnding::StallLimit, 0, true},
    {"PlainVideoCancel", "stalled.mp4", false, DiskEnding::Cancel, 0, false},
};

class VideoPageDiskOpenTest : public VideoPageDiskTest, public ::testing::WithParamInterface<DiskCase> {};

// The box offers Cancel while the page stays the user's; afterwards Open record is enabled, nothing
// of the recording played before stays on the scale, and after a stall no second player waits on
// the disk.
TEST_P(VideoPageDiskOpenTest, EndsAtItsStallLimitOrOnCancelAndFreesThePage)
{
    using Ending = DiskEnding;
    const DiskCase& row = GetParam();
    playRecord();
    const int opensBefore = m_diskRecords.recordOpens.load();
    const QString path = QString::fromStdString(m_dir.writeFile(row.file, "on a disk that stopped"));
    m_disk.stop();
    m_diskVideo.answersOnce = row.answersOnce;
    if (row.isToldStalled)
        m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    const int warningsBefore = m_answerer.seen().size();

    QSignalSpy finished(m_page.get(), &VideoAnalysePage::sglTaskFinished);
    m_page->onDragRecordVideo(path);
    ASSERT_TRUE(m_disk.waitUntilBlocked(1));
    // The page answers: its box shows with Cancel, and the page opens nothing else meanwhile.
    QCoreApplication::processEvents();
    CustomLoadBox* box = loadBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    auto* cancel = box->findChild<QPushButton*>(QStringLiteral("btnCLBCancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isVisible() && cancel->isEnabled());
    EXPECT_FALSE(child("btnOpenRecord")->isEnabled());
    if (row.ending == Ending::Cancel)
        QTest::mouseClick(cancel, Qt::LeftButton);
    else
        m_disk.passStallLimit();
    ASSERT_TRUE(finished.count() > 0 || finished.wait(kTaskWaitMs)) << "the open ended";
    QCoreApplication::processEvents();

    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(child("btnOpenRecord")->isEnabled());
    EXPECT_EQ(m_page->currentSourceId(), QString());
    EXPECT_EQ(m_diskRecords.recordOpens.load() - opensBefore, row.recordOpens);
    if (row.isToldStalled)
        EXPECT_TRUE(warned("VIDEO_ANALYSE_OPEN_STALLED")) << lastWarning().toStdString();
    else
        EXPECT_EQ(m_answerer.seen().size(), warningsBefore) << "a cancel blames nothing";
    EXPECT_EQ(scaleTexts(), QStringList({QString(), QString()})) << "no range without a picture";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, VideoPageDiskOpenTest, ::testing::ValuesIn(kDiskCases),
                         [](const ::testing::TestParamInfo<DiskCase>& info) { return std::string(info.param.name); });

// A recording whose disk stops answering while it plays: the first frame load that ends at the
// stall limit stops playback, the page is freed for another open and the user is told why; no later
// frame is loaded from the dead disk while the time would run on over a frozen picture. A close
// while a load waits gives the load up and blames nothing.
TEST_F(VideoPageDiskTest, ARecordingWhoseDiskStopsWhilePlayingStopsAndSaysSo)
{
    for (const bool isStallLimit : {true, false}) {
        SCOPED_TRACE(isStallLimit ? "stall limit" : "closed while the load waits");
        playRecord();
        auto* record = recordOf(*m_page);
        QueuedSignalCount stalled(record, &VideoSource::sglRecordPlayStalled);
        const int loadsBefore = m_diskRecords.stoppedLoads.load();
        if (isStallLimit)
            m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        const int warningsBefore = m_answerer.seen().size();
        m_disk.stop();
        m_clock.advance(std::chrono::seconds(1));
        ASSERT_TRUE(m_disk.waitUntilBlocked(isStallLimit ? 1 : 2)) << "a frame load waits on the disk";
        QCoreApplication::processEvents();
        EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("raw-record")) << "the page answers meanwhile";

        if (isStallLimit) {
            m_disk.passStallLimit();
            ASSERT_TRUE(stalled.count() > 0 || stalled.wait(kTaskWaitMs));
            QCoreApplication::processEvents();
            EXPECT_TRUE(warned("VIDEO_ANALYSE_PLAY_STALLED")) << lastWarning().toStdString();
            EXPECT_EQ(record->playState(), VideoSource::PlayStopped);
            // Time passing after the stop loads nothing more from the dead disk.
            m_clock.advance(std::chrono::seconds(1));
            QCoreApplication::processEvents();
            EXPECT_EQ(m_diskRecords.stoppedLoads.load() - loadsBefore, 1);
        } else {
            record->close();
            QCoreApplication::processEvents();
            EXPECT_EQ(stalled.count(), 0);
            EXPECT_EQ(m_answerer.seen().size(), warningsBefore) << "a close blames nothing";
        }
        EXPECT_TRUE(child("btnOpenRecord")->isEnabled());
        m_disk.restart();
    }
}

enum class StalledPlayer { Mp4, InfraredVideo, RawRecord };

struct PlaybackStallCase {
    const char* name;
    StalledPlayer player;
};

class VideoPageStalledPlaybackTest : public VideoPageDiskTest,
                                     public ::testing::WithParamInterface<PlaybackStallCase> {};

// Every player, its file playing when its disk stops answering: once the player's library has waited
// its stall limit on a read, playback stops, the page is freed for another open and the user gets
// the one message of a playback whose disk did not answer; before the limit the page waits quietly.
TEST_P(VideoPageStalledPlaybackTest, StopsAtTheStallLimitWithTheOneMessage)
{
    const PlaybackStallCase& row = GetParam();
    QString sourceId;
    switch (row.player) {
    case StalledPlayer::Mp4: {
        const QString clip = QString::fromStdString(writePlainMp4(m_dir, "clip.mp4", 200));
        QueuedSignalCount shown(mp4Of(*m_page), &VideoSource::sglRecordVideoFrame);
        runTask([&] { m_page->onDragRecordVideo(clip); });
        ASSERT_TRUE(shown.count() > 0 || shown.wait(kTaskWaitMs)) << "a picture shows";
        sourceId = QStringLiteral("mp4");
        break;
    }
    case StalledPlayer::InfraredVideo: {
        m_diskVideo.opensFiles = true;
        m_diskVideo.setOpenResult(ScriptedVideoLibrary::kHandle, 3);
        runTask([&] { m_page->onDragRecordVideo(QString::fromStdString(m_dir.writeFile("IRV_1.irov", "irov"))); });
        m_diskVideo.sendState(2);
        m_diskVideo.sendPicture(std::vector<uint8_t>(4 * 3 * 3, 0x40), 4, 3, 0);
        sourceId = QStringLiteral("infrared-video");
        break;
    }
    case StalledPlayer::RawRecord:
        playRecord();
        sourceId = QStringLiteral("raw-record");
        break;
    }
    ASSERT_EQ(m_page->currentSourceId(), sourceId);
    VideoSource* source = m_page->source(sourceId);
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    const int warningsBefore = m_answerer.seen().size();

    m_disk.stop();
    // Time passes and the page goes on: its player's passes find nothing new.
    if (row.player == StalledPlayer::RawRecord) {
        m_clock.advance(std::chrono::seconds(1));
        ASSERT_TRUE(m_disk.waitUntilBlocked(1)) << "a frame load waits on the disk";
    }
    if (row.player == StalledPlayer::Mp4) {
        for (int pass = 0; pass < 10; ++pass) {
            m_clock.advance(std::chrono::milliseconds(40));
            mp4Of(*m_page)->processMP4Video();
        }
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(m_answerer.seen().size(), warningsBefore) << "nothing said before the stall limit";
    EXPECT_EQ(m_page->currentSourceId(), sourceId);
    EXPECT_NE(source->playState(), VideoSource::PlayStopped);

    m_disk.passStallLimit();
    if (row.player == StalledPlayer::InfraredVideo) {
        // The library's decoder ends on the read that waited, and says why when asked.
        m_diskVideo.setReadStalled(true);
        m_diskVideo.sendState(1);
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            m_clock.advance(std::chrono::milliseconds(40));
            return m_answerer.seen().size() > warningsBefore;
        },
        kTaskWaitMs))
        << "the stall is told";
    QCoreApplication::processEvents();
    EXPECT_EQ(m_answerer.seen().size(), warningsBefore + 1);
    EXPECT_TRUE(warned("VIDEO_ANALYSE_PLAY_STALLED")) << lastWarning().toStdString();
    EXPECT_EQ(source->playState(), VideoSource::PlayStopped);
    EXPECT_TRUE(child("btnOpenRecord")->isEnabled());
    EXPECT_TRUE(child<QLabel>("labelVideoInfo")->text().isEmpty());
    m_disk.restart();
}

INSTANTIATE_TEST_SUITE_P(EveryPlayer, VideoPageStalledPlaybackTest,
                         ::testing::Values(PlaybackStallCase{"Mp4", StalledPlayer::Mp4},
                                           PlaybackStallCase{"InfraredVideo", StalledPlayer::InfraredVideo},
                                           PlaybackStallCase{"RawRecord", StalledPlayer::RawRecord}),
                         [](const ::testing::TestParamInfo<PlaybackStallCase>& info) {
                             return std::string(info.param.name);
                         });

// A file no player reads after a recording played: the scale reads nothing of it either.
TEST_F(VideoPageDiskTest, AFailedOpenTakesTheRecordingsRangeOffTheScale)
{
    playRecord();
    const QString broken = QString::fromStdString(m_dir.writeFile("broken.irov", "not a video"));
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    runTask([&] { m_page->onDragRecordVideo(broken); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(warned("VIDEO_ANALYSE_OPEN_VIDEO_FAILED")) << lastWarning().toStdString();
    EXPECT_EQ(scaleTexts(), QStringList({QString(), QString()}));
}

} // namespace
} // namespace calorix::apptest
