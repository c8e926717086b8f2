// The live camera source on the real camera stream library against a whole fake camera on its own
// loopback address: connecting, frames and measurements, a screenshot with objects, a recording of
// both streams, a reconnect after the camera dropped its streams, and closing.

#include "LiveMeasureRelay.h"
#include "LiveRampCamera.h"

#include "Common/UserFiles/RoomJob.h"
#include "DeviceManage/RealTimeVideo.h"

#include "calorix/testsupport/FakeStreamingCamera.h"
#include "calorix/testsupport/TempDir.h"

#include "OvFileAnalysis.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

namespace calorix::apptest {
namespace {

using namespace std::chrono_literals;
using testsupport::FakeStreamingCamera;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Sets only name, kind and points. Emissivity is not filled in here, so a value read back from a
// saved file must have been added later.
Analyser_T object(const QString& name, int kind, const QList<QPoint>& points)
{
    Analyser_T analyser;
    analyser.name = name;
    analyser.analyserType = kind;
    analyser.points = points;
    return analyser;
}

// QSignalSpy::wait() returns at the next emission, so the loop repeats until enough have arrived,
// and a count already reached returns at once. The timeout applies to each wait and not to the
// total: three signals at 10000 ms may take almost 30 s. After a timeout the count is checked one
// last time.
bool waitForCount(QSignalSpy& spy, int count, int timeoutMs)
{
    while (spy.count() < count) {
        if (!spy.wait(timeoutMs))
            return spy.count() >= count;
    }
    return true;
}

class LiveCameraPeerTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_camera = startLiveRampCamera(kWidth, kHeight, 120);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the body can use
        // m_camera without checking it again.
        ASSERT_NE(m_camera, nullptr);
    }

    void TearDown() override
    {
        // The video source goes first, while the camera it talks to still exists. The spies and
        // the relay are locals of the test body, so they are already gone by now.
        m_video.reset();
        m_camera.reset();
    }

    std::unique_ptr<FakeStreamingCamera> m_camera;
    std::unique_ptr<RealTimeVideo> m_video = std::make_unique<RealTimeVideo>();
    testsupport::TempDir m_folder;
};

TEST_F(LiveCameraPeerTest, ALiveCameraStreamsMeasuresCapturesRecordsReconnectsAndCloses)
{
    // All spies are attached before openStream(), so no early signal can be missed.
    QSignalSpy connected(m_video.get(), &RealTimeVideo::sglVideoConnectedState);
    QSignalSpy pictures(m_video.get(), &RealTimeVideo::sglRealTimeVideoFrame);
    LiveMeasureRelay relay(*m_video);
    QSignalSpy frameMeasures(&relay, &LiveMeasureRelay::frameMeasure);
    QSignalSpy objectMeasures(&relay, &LiveMeasureRelay::analyseMeasure);
    QSignalSpy parameters(m_video.get(), &RealTimeVideo::sglVideoInfraredParam);
    const QString address = QString::fromStdString(m_camera->address());

    ASSERT_TRUE(m_video->openStream(address));
    // openStream() only begins the connection; the result arrives later as the signal's first
    // argument, while wait() runs the event loop.
    ASSERT_TRUE(connected.wait(10000)) << "connected within 10 s";
    ASSERT_TRUE(connected.at(0).at(0).toBool());
    EXPECT_EQ(m_video->getDeviceName(), QString::fromStdString(liveRampModel()));
    EXPECT_TRUE(m_video->supportNewProtocol());

    // Pictures at the raw frame's size, and measurements of the frame and of an object.
    m_video->onGraphicsItemAreaParam(
        {{4, QVariant::fromValue(AnalyseParam::fromPoints(4, {QPoint(10, 10), QPoint(40, 30)}))}});
    ASSERT_TRUE(waitForCount(pictures, 3, 10000));
    EXPECT_EQ(pictures.at(0).at(0).value<QImage>().size(), QSize(kWidth, kHeight));
    ASSERT_TRUE(waitForCount(objectMeasures, 1, 10000));
    ASSERT_TRUE(waitForCount(frameMeasures, 1, 10000));
    // The relay's arguments are the maximum, the maximum's position and the minimum. The ramp is
    // hottest at its last pixel, which for a 160 by 120 frame is (159, 119).
    const float maxT = frameMeasures.last().at(0).toFloat();
    const float minT = frameMeasures.last().at(2).toFloat();
    EXPECT_GT(maxT, minT);
    EXPECT_EQ(frameMeasures.last().at(1).toPointF(), QPointF(kWidth - 1, kHeight - 1)) << "the ramp's top";
    EXPECT_EQ(parameters.last().at(1).toInt(), 95) << "the frames' emissivity";

    // A screenshot carrying two objects: the measurement file library reads them back.
    QSignalSpy written(m_video.get(), &RealTimeVideo::sglWriteAnalysersToJPG);
    const QString shot = QString::fromStdString(m_folder.filePath("IRI_live.jpg"));
    ASSERT_TRUE(m_video->screenshot(shot, {object(QStringLiteral("P1"), 1, {QPoint(5, 6)}),
                                           object(QStringLiteral("R1"), 2, {QPoint(10, 10), QPoint(40, 30)})}));
    // screenshot() returning true does not mean the file is finished. The file may be opened only
    // once this signal has named it.
    ASSERT_TRUE(written.wait(10000));
    EXPECT_EQ(written.at(0).at(0).toString(), shot);
    // The library works on one open file at a time without a handle, so every read below refers to
    // this file and must come before closeFile().
    ASSERT_EQ(openFile(shot.toUtf8().constData()), 2) << "a radiometric JPEG";
    int count = 0;
    const FileAnalyserInfo* stored = getFileAnalysersInfo(&count);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(stored[0].name, "P1");
    EXPECT_STREQ(stored[1].name, "R1");
    EXPECT_EQ(stored[1].pointCount, 2);
    EXPECT_EQ(stored[1].emissivity, 95) << "stamped with the camera's emissivity";
    FileExifInfo exif{};
    ASSERT_EQ(getFileExifInfo(&exif), 1);
    ASSERT_NE(static_cast<const char*>(exif.dateTime), nullptr);
    // The date part is expected with dashes, not with the colons that EXIF itself uses.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(QString::fromUtf8(exif.dateTime))
                    .hasMatch())
        << exif.dateTime;
    closeFile();

    // A recording of both streams: an MP4 file and a raw record the measurement file library replays.
    const QString recording = QString::fromStdString(m_folder.filePath("REC_live"));
    // Starting takes three steps: the call returns a job, RoomJob runs it to an outcome, and
    // settleRecordingStart() hands that outcome back to the video source. Stopping follows the
    // same pattern, and the files are opened only after the stop has settled.
    const CameraControl::RecordingStep start =
        m_video->startRecordingInRoom(recording, CameraControl::RecordFiles::Both);
    ASSERT_EQ(RoomJob(start.job).wait(), RoomOutcome::Done);
    ASSERT_EQ(m_video->settleRecordingStart(start, RoomOutcome::Done), CameraControl::RecordingOutcome::Done);
    // Lets the recording run for fifteen more parameter signals. The target is fixed when the call
    // is made: with 40 already counted, it waits for 55.
    ASSERT_TRUE(waitForCount(parameters, parameters.count() + 15, 10000));
    const CameraControl::RecordingStep stop = m_video->stopRecordingInRoom();
    ASSERT_EQ(RoomJob(stop.job).wait(), RoomOutcome::Done);
    ASSERT_EQ(m_video->settleRecordingStop(stop, RoomOutcome::Done), CameraControl::RecordingOutcome::Done);
    // The recording path has no extension; each stream's file adds its own, .mp4 or .irov.
    EXPECT_GT(QFileInfo(recording + ".mp4").size(), 0);
    ASSERT_EQ(openRecord((recording + ".irov").toUtf8().constData()), 1);
    RecordHeaderInfo header{};
    ASSERT_EQ(getRecordHeaderInfo(&header), 1);
    EXPECT_GE(header.frameCount, 1);
    EXPECT_EQ(header.width, kWidth);
    EXPECT_EQ(header.height, kHeight);
    closeRecord();

    // The camera drops both streams: the library ends its session, the source reconnects.
    connected.clear();
    ASSERT_TRUE(m_camera->controlStreams(R"({"video":{"drop":true},"raw":{"drop":true}})"));
    ASSERT_TRUE(connected.wait(40000)) << "reconnected";
    // The spy was cleared before the drop, so entry 0 is the first signal after it. Expecting true
    // there also means that the loss itself is not announced with a false beforehand.
    EXPECT_TRUE(connected.at(0).at(0).toBool());
    EXPECT_EQ(m_video->phase(), RealTimeVideo::PhaseReconnected);
    // Counted after the reconnect, so pictures delivered before the drop cannot satisfy the wait.
    const int picturesBefore = pictures.count();
    ASSERT_TRUE(waitForCount(pictures, picturesBefore + 2, 10000));

    const auto started = std::chrono::steady_clock::now();
    m_video->stopRealTimeVideo();
    m_video->closeStream();
    // The limit covers stopping and closing together, so neither may hang on the camera's streams.
    EXPECT_LE(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_FALSE(m_video->isOpened());
    EXPECT_EQ(closeCamera(), -1) << "the library holds no camera any more";
}

} // namespace
} // namespace calorix::apptest
