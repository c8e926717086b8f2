// The infrared video player on the real video analysis library and recorder-made files: which
// files it takes, playing to the end, temperatures equal to the library's, a video-only file and
// screenshots the still-image library reads.

#include "RecordedVideoFixtures.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Palette/LoadPaletteData.h"
#include "DeviceManage/FrameMeasure.h"
#include "FrameStatsReference.h"

#include "OrvelImageAnalysis.h"
#include "VideoTestSupport.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace calorix::apptest {
namespace {

// The longest a test waits for one signal, in milliseconds. QSignalSpy::wait returns as soon as
// the signal comes, so the full 30 s pass only when it stays away.
constexpr int kPlayWaitMs = 30000;

// The default constructor puts the player on the real library, where VideoPlayerTest passes a
// scripted one and a clock. The frames therefore come in real time, and the tests wait for signals
// instead of sending states themselves.
class VideoPlayerFileTest : public ::testing::Test {
protected:
    void SetUp() override { LoadPaletteData::instance()->loadPalettes(); }

    QString path(const std::string& name) const { return QString::fromStdString(m_dir.filePath(name)); }

    testsupport::TempDir m_dir;
    // Declared after m_dir, so it is destroyed first: the player is gone before the directory
    // object that its clip was written to.
    std::unique_ptr<VideoPlayer> m_player = std::make_unique<VideoPlayer>();
};

// Suffix and content must both fit. take.irov has the right suffix but holds a raw record,
// clip.mp4 has the right content but the wrong suffix, and CLIP.IROV has both, with the case of
// the suffix ignored.
TEST_F(VideoPlayerFileTest, OnlyInfraredMp4FilesNamedIrovOpenAndARawRecordIsLeftToTheRecordPlayer)
{
    PlaybackRelay relay(*m_player);
    QSignalSpy opened(&relay, &PlaybackRelay::opened);
    QSignalSpy failed(&relay, &PlaybackRelay::error);
    ASSERT_FALSE(writeRawRecord(m_dir, "take.irov").empty());
    EXPECT_FALSE(m_player->openStream(path("take.irov"), StreamURLTypeFile));
    ASSERT_FALSE(writeInfraredMp4(m_dir, "clip.mp4", 2).empty());
    EXPECT_FALSE(m_player->openStream(path("clip.mp4"), StreamURLTypeFile));
    // Delivers signals that may still be queued. Without it the counts below could be zero merely
    // because nothing had been delivered yet.
    QCoreApplication::processEvents();
    // A refused file is told by the return value alone, with neither signal. Counts are not
    // negative, so a sum of 0 means both are 0.
    EXPECT_EQ(opened.count() + failed.count(), 0);

    ASSERT_FALSE(writeInfraredMp4(m_dir, "CLIP.IROV", 2).empty());
    ASSERT_TRUE(m_player->openStream(path("CLIP.IROV"), StreamURLTypeFile));
    EXPECT_EQ(m_player->streamFormat(), 3);
    // wait() sees only signals that come after it starts, so this also holds the player to telling
    // the opening after openStream has returned.
    EXPECT_TRUE(opened.wait(kPlayWaitMs));
}

// Works in three stages: the player plays the clip to its end, a second library handle gives the
// last frame's raw values, and a last measurement of the paused player is compared with
// temperatures worked out from those values.
TEST_F(VideoPlayerFileTest, ARecorderMadeFilePlaysToItsEndAndMeasuresLikeTheLibrary)
{
    const QString clip = QString::fromStdString(writeInfraredMp4(m_dir, "clip.irov", 6));
    PlaybackRelay relay(*m_player);
    QSignalSpy finished(&relay, &PlaybackRelay::finished);
    QSignalSpy frames(&relay, &PlaybackRelay::frameMeasure);
    QSignalSpy objects(&relay, &PlaybackRelay::analyseMeasure);
    QSignalSpy ranges(&relay, &PlaybackRelay::tempRange);
    QSignalSpy parameters(&relay, &PlaybackRelay::infraredParam);
    const QList<QPoint> corners{{10, 10}, {40, 30}};
    // Set before the opening, so that the object is already there when the first frames are
    // measured.
    m_player->onGraphicsItemAreaParam({{1, areaValue(GraphicsKindRectangle, corners)}});
    ASSERT_TRUE(m_player->openStream(clip, StreamURLTypeFile));
    ASSERT_TRUE(finished.wait(kPlayWaitMs));
    // The end leaves the player paused on the last frame, not stopped, which is why that frame can
    // still be measured further down. Progress counts in thousandths, so 1000 is the end.
    EXPECT_EQ(m_player->playState(), VideoPlayer::PlayPaused);
    EXPECT_EQ(m_player->progress(), 1000);
    EXPECT_EQ(ranges.count(), 6) << "one infrared frame per picture";
    // With one object there is one signal per measured frame. Measuring may skip frames while
    // playing, so the number lies between 1 and 6 and cannot be fixed.
    EXPECT_GE(objects.count(), 1);
    EXPECT_LE(objects.count(), ranges.count()) << "no frame is measured twice";

    // The same file's last frame through the library on a handle of the test's own.
    videoanalysis::testing::CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(clip.toLocal8Bit().constData(), 0, &callbacks);
    ASSERT_NE(handle, 0u);
    SetInfraredVideoSpeed(handle, 8.0);
    ASSERT_TRUE(log.waitForEnd());
    const std::vector<int16_t> last = log.frames.back();
    const FrameMeasureInfo info = log.infos.back();
    ASSERT_EQ(last.size(), size_t(160 * 64));
    RegionRawStats frameStats;
    QMap<qint64, RegionRawStats> objectStats;
    // Works out the extremes and averages without the player. The cast reads the signed samples as
    // unsigned with the same bits, and temperature() below takes them as int16_t again.
    referenceFrameRegionStats(reinterpret_cast<const quint16*>(last.data()), 160, 64,
                              {{1, AnalyseParam::fromPoints(GraphicsKindRectangle, corners)}}, &frameStats,
                              &objectStats, true);
    // The frame carries whole numbers and the library takes physical values: 95 hundredths become
    // 0.95, 250 tenths become 25.0, and humidity goes in as it is. It asks through the handle,
    // which must therefore stay open until the last comparison.
    const auto temperature = [&](int16_t raw) {
        return GetAdvancedTemperatureWithY16Ex(handle, raw, float(info.emissivityHundredths) / 100.0f,
                                               float(info.distanceTenths) / 10.0f, info.humidityPercent,
                                               float(info.reflectedTenths) / 10.0f);
    };

    // The frame's own emissivity: no override, but a measurement of the frame shown (once the
    // passes of the end, which may follow the end's signal, are over).
    ASSERT_TRUE(m_player->waitUntilWorkerIdle(std::chrono::seconds(10)));
    QCoreApplication::processEvents();
    // Empties the spies once the worker is idle, so that what they hold afterwards comes from the
    // measurement triggered by setEmissivity.
    frames.clear();
    objects.clear();
    ASSERT_FALSE(parameters.isEmpty());
    // Argument 1 of this signal is the emissivity in hundredths. Handing the frame its own value
    // back changes no temperature but still starts a measurement.
    m_player->setEmissivity(parameters.last().at(1).toInt());
    ASSERT_TRUE(frames.wait(kPlayWaitMs));
    // The object's signal may already have come during the wait for the frame's. wait() needs a
    // further signal, so it is called only if the spy is still empty.
    ASSERT_TRUE(!objects.isEmpty() || objects.wait(kPlayWaitMs));
    const QList<QVariant> frame = frames.at(0);
    // The arguments used are 0 for the highest, 2 for the lowest, 4 for the average and 5 for the
    // centre. Exact equality is right here, as player and test should give the same library the
    // same inputs.
    EXPECT_EQ(frame.at(0).toFloat(), temperature(frameStats.max));
    EXPECT_EQ(frame.at(2).toFloat(), temperature(frameStats.min));
    EXPECT_EQ(frame.at(4).toFloat(), temperature(frameStats.avg));
    EXPECT_EQ(frame.at(5).toFloat(), temperature(last[size_t(frameCentreIndex(160, 64))]));
    ASSERT_EQ(objects.count(), 1);
    // An object's signal has its id first, then the highest value at 1 and the average at 5.
    EXPECT_EQ(objects.at(0).at(1).toFloat(), temperature(objectStats[1].max));
    EXPECT_EQ(objects.at(0).at(5).toFloat(), temperature(objectStats[1].avg));
    CloseInfraredVideo(handle);
}

// Paused, each step back shows a frame whose colour scale and temperatures are that frame's: the
// scale's ends are the library's mapping range of the frame shown, and no other range (the one the
// video recorded, or the frame before's) is shown on the way.
TEST_F(VideoPlayerFileTest, StepsWhilePausedShowTheMappingRangeOfTheFrameShown)
{
    constexpr int kFrames = 8;
    const QString clip = QString::fromStdString(writeInfraredMp4(m_dir, "steps.irov", kFrames));
    // The file's frames through the library on a handle of the test's own.
    videoanalysis::testing::CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(clip.toLocal8Bit().constData(), 0, &callbacks);
    ASSERT_NE(handle, 0u);
    SetInfraredVideoSpeed(handle, 8.0);
    ASSERT_TRUE(log.waitForEnd());
    // The log's index serves as the frame number below, so a frame missing from the log would
    // shift every expectation after it.
    ASSERT_EQ(log.frames.size(), size_t(kFrames));
    // The lowest temperature serves as the mark by which a frame is recognised. This needs clips
    // whose neighbouring frames have different minima; with equal ones waitForFrame could stop at
    // the wrong frame.
    const auto lowestOf = [&](size_t frame) {
        const std::vector<int16_t>& values = log.frames[frame];
        const FrameMeasureInfo& info = log.infos[frame];
        return GetAdvancedTemperatureWithY16Ex(handle, *std::min_element(values.begin(), values.end()),
                                               float(info.emissivityHundredths) / 100.0f,
                                               float(info.distanceTenths) / 10.0f, info.humidityPercent,
                                               float(info.reflectedTenths) / 10.0f);
    };

    PlaybackRelay relay(*m_player);
    QSignalSpy finished(&relay, &PlaybackRelay::finished);
    QSignalSpy mappings(&relay, &PlaybackRelay::autoMapping);
    QSignalSpy frames(&relay, &PlaybackRelay::frameMeasure);
    // Waits until the frame of that index has been measured.
    const auto waitForFrame = [&](size_t frame) {
        const float lowest = lowestOf(frame);
        // Looks at the latest measurement first, as it may be there already, then waits for one
        // more at a time. The time limit starts again with each signal, and false means that none
        // came within it.
        while (frames.isEmpty() || frames.last().at(2).toFloat() != lowest) {
            if (!frames.wait(kPlayWaitMs))
                return false;
        }
        return true;
    };
    ASSERT_TRUE(m_player->openStream(clip, StreamURLTypeFile));
    ASSERT_TRUE(finished.wait(kPlayWaitMs));
    // The end can be told before the last frame has been measured, and the steps must start from
    // that frame.
    ASSERT_TRUE(waitForFrame(kFrames - 1));
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        // With 8 frames the last has index 7, so the three steps back show 6, 5 and 4.
        const size_t shown = size_t(kFrames - 1 - step);
        // What the passes before the step tell has arrived.
        ASSERT_TRUE(m_player->waitUntilWorkerIdle(std::chrono::seconds(10)));
        QCoreApplication::processEvents();
        mappings.clear();
        m_player->previousFrame();
        ASSERT_TRUE(waitForFrame(shown));
        // The frame's measurement may arrive before its pass is over. Waiting for the worker lets
        // a second, unwanted range arrive too, so that the count of 1 below means something.
        ASSERT_TRUE(m_player->waitUntilWorkerIdle(std::chrono::seconds(10)));
        QCoreApplication::processEvents();
        std::vector<uint8_t> gray(log.frames[shown].size());
        float high = 0.0f;
        float low = 0.0f;
        // With a last argument of 0 the library chooses the range itself and writes it to high and
        // low; with 1, as in the manual range test, it takes both as given.
        ASSERT_EQ(GetFrameGrayData(handle, log.frames[shown].data(), gray.data(), &high, &low, 0), VideoResultOk);
        ASSERT_EQ(mappings.count(), 1);
        // The signal has the low end first, the library call the high end.
        EXPECT_EQ(mappings.at(0), (QVariantList{low, high}));
    }
    CloseInfraredVideo(handle);
}

// Paused at the end with a range the user set: the frame is coloured with the temperatures the
// readouts give, under the emissivity the panel shows, and coloured again when that changes.
TEST_F(VideoPlayerFileTest, AManualRangeColoursTheFrameUnderTheEmissivityThePanelShows)
{
    const QString clip = QString::fromStdString(writeInfraredMp4(m_dir, "manual.irov", 3));
    // The file's last frame through the library on a handle of the test's own.
    videoanalysis::testing::CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(clip.toLocal8Bit().constData(), 0, &callbacks);
    ASSERT_NE(handle, 0u);
    SetInfraredVideoSpeed(handle, 8.0);
    ASSERT_TRUE(log.waitForEnd());
    const std::vector<int16_t>& frame = log.frames.back();
    const FrameMeasureInfo& info = log.infos.back();
    // Each call stores its own emissivity in the handle before mapping, so the pictures for 70 and
    // for the frame's own value can be asked for in any order. The palette is the player's current
    // one, which leaves the mapping as the thing compared.
    const auto expectedPicture = [&](int emissivity) {
        // An advanced query stores the parameters the library then maps with.
        GetAdvancedTemperatureWithY16Ex(handle, frame[0], float(emissivity) / 100.0f,
                                        float(info.distanceTenths) / 10.0f, info.humidityPercent,
                                        float(info.reflectedTenths) / 10.0f);
        std::vector<uint8_t> gray(frame.size());
        float high = 50.0f;
        float low = 30.0f;
        // The range must match the setManualMapping call below, which takes the low end first.
        // EXPECT is used because an ASSERT returns without a value, which a lambda that returns a
        // picture cannot do.
        EXPECT_EQ(GetFrameGrayData(handle, frame.data(), gray.data(), &high, &low, 1), VideoResultOk);
        return VideoFramePass::colourFrame(gray.data(), 160, 64, m_player->settings()->values().palette());
    };

    PlaybackRelay relay(*m_player);
    QSignalSpy finished(&relay, &PlaybackRelay::finished);
    QSignalSpy pictures(&relay, &PlaybackRelay::frame);
    ASSERT_TRUE(m_player->openStream(clip, StreamURLTypeFile));
    ASSERT_TRUE(finished.wait(kPlayWaitMs));
    // The range comes before the switch to manual, so no pass can colour the frame manually with
    // an older range.
    m_player->setManualMapping(30.0f, 50.0f);
    m_player->setAutoMapping(false);
    ASSERT_TRUE(m_player->waitUntilWorkerIdle(std::chrono::seconds(10)));
    QCoreApplication::processEvents();
    ASSERT_FALSE(pictures.isEmpty());
    // Earlier pictures may be decoded ones or ones with the automatic range; the last, taken once
    // the worker is idle, shows the settings now in force.
    EXPECT_EQ(pictures.last().at(0).value<QImage>(), expectedPicture(info.emissivityHundredths));

    pictures.clear();
    m_player->setEmissivity(70);
    ASSERT_TRUE(pictures.wait(kPlayWaitMs)) << "the frame is coloured again";
    const QImage atSeventy = expectedPicture(70);
    EXPECT_EQ(pictures.last().at(0).value<QImage>(), atSeventy);
    // Guards the check above: if both emissivities gave the same picture, a player that ignored
    // the change would pass too.
    EXPECT_NE(atSeventy, expectedPicture(info.emissivityHundredths));
    CloseInfraredVideo(handle);
}

TEST_F(VideoPlayerFileTest, AVideoOnlyFileShowsItsPicturesWithoutAWorker)
{
    const QString clip = QString::fromStdString(writeInfraredMp4(m_dir, "plain.irov", 4, false));
    PlaybackRelay relay(*m_player);
    QSignalSpy finished(&relay, &PlaybackRelay::finished);
    QSignalSpy pictures(&relay, &PlaybackRelay::frame);
    QSignalSpy frames(&relay, &PlaybackRelay::frameMeasure);
    QSignalSpy reset(&relay, &PlaybackRelay::measureBarReset);
    ASSERT_TRUE(m_player->openStream(clip, StreamURLTypeFile));
    EXPECT_EQ(m_player->streamFormat(), 1);
    EXPECT_FALSE(m_player->hasInfraredData());
    ASSERT_TRUE(finished.wait(kPlayWaitMs));
    // Closed before the counts are read, because closing is when a file with infrared data resets
    // the measure bar; here that must not happen.
    m_player->closeStream();
    QCoreApplication::processEvents();
    EXPECT_GT(pictures.count(), 0);
    EXPECT_EQ(frames.count(), 0);
    EXPECT_EQ(reset.count(), 0);
}

// A round trip: the player writes the picture with one object, and the still-image library must
// give back its name, temperature and points.
TEST_F(VideoPlayerFileTest, AScreenshotIsAStillPictureTheStillImageLibraryReadsWithTheObjects)
{
    testsupport::TempDir temporary;
    const QByteArray previousTemporary = qgetenv("TMPDIR");
    // Qt takes its temporary directory from TMPDIR on Unix. An empty directory of the test's own
    // makes a leftover picture visible at the end; the variable counts for the whole process, so
    // the old value is put back.
    qputenv("TMPDIR", QByteArray::fromStdString(temporary.path()));
    PlaybackRelay relay(*m_player);
    QSignalSpy finished(&relay, &PlaybackRelay::finished);
    ASSERT_TRUE(
        m_player->openStream(QString::fromStdString(writeInfraredMp4(m_dir, "clip.irov", 3)), StreamURLTypeFile));
    ASSERT_TRUE(finished.wait(kPlayWaitMs));
    QImage picture(160, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    Analyser_T object;
    object.name = QStringLiteral("L1");
    object.analyserType = 4;
    // Tenths of a degree, so 34.5, which must come back from the file as the same whole number.
    object.maxTenths = 345;
    object.points = {QPoint(3, 4), QPoint(50, 40)};
    const QString dest = path("shot.jpg");
    ASSERT_TRUE(m_player->screenShot(dest, picture, {object}));

    // The opening returns a pointer, while the calls below take the image as a 64-bit number;
    // going through uintptr_t keeps its value.
    const auto image = uint64_t(reinterpret_cast<uintptr_t>(OpenInfraredImage(dest.toLocal8Bit().constData())));
    ASSERT_NE(image, 0u);
    int count = 0;
    ImageAnalyserRecord* records = GetImageAnalyserArray(image, &count);
    // An ASSERT, since reading records[0] from an empty array would be out of bounds.
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(records[0].name, "L1");
    EXPECT_EQ(records[0].maximumTenths, 345);
    ASSERT_EQ(records[0].pointCount, 2);
    ImagePoint* points = records[0].points;
    EXPECT_EQ(points[1].x, 50);
    // The array goes back with the count it came with, and before its image is closed.
    ReleaseImageAnalyserArray(records, count);
    CloseInfraredImage(image);
    EXPECT_TRUE(QDir(QString::fromStdString(temporary.path())).isEmpty()) << "no picture left behind";
    qputenv("TMPDIR", previousTemporary);
}

} // namespace
} // namespace calorix::apptest
