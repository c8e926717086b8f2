// Camera commands, recording and the device name of the live camera source.

#include "LiveSourceTestSupport.h"

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "DeviceManage/RealTimeCallbacks.h"

namespace calorix::apptest {
namespace {

std::vector<long long> argumentsOf(const ScriptedLiveCamera& camera, const std::string& name)
{
    std::vector<long long> arguments;
    for (const ScriptedLiveCamera::Call& call : camera.calls()) {
        if (call.name == name)
            arguments.push_back(call.arguments.at(0));
    }
    return arguments;
}

TEST_F(LiveSourceTest, FocusAndCompensationCommandsReachTheCameraOnlyWithValidValues)
{
    m_video->setFocusOperate(1);
    m_video->setCompensateType(1);
    EXPECT_TRUE(m_camera.calls().empty()) << "nothing is sent while closed";

    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    for (const int operate : {0, 1, 2, 3, 4, -1})
        m_video->setFocusOperate(operate);
    for (const int type : {0, 1, 2, -1})
        m_video->setCompensateType(type);
    EXPECT_EQ(argumentsOf(m_camera, "setFocusing"), (std::vector<long long>{0, 1, 2, 3}));
    EXPECT_EQ(argumentsOf(m_camera, "shutter"), (std::vector<long long>{0, 1}));

    // A failing library is logged, nothing more.
    m_camera.setThrowing("setFocusing", true);
    m_camera.setThrowing("getWhetherSupportNewProtocol", true);
    m_video->setFocusOperate(2);
    EXPECT_FALSE(m_video->supportNewProtocol());
    m_camera.setThrowing("getWhetherSupportNewProtocol", false);
    EXPECT_TRUE(m_video->supportNewProtocol());
}

// A start reaches the library only while the camera streams and with a path, which goes over as
// UTF-8 without a suffix beside the recording's type; the recording hands over no objects. A library
// that throws leaves nothing recorded.
TEST_F(LiveSourceTest, RecordingStartsOnlyWhileStreamingAndHandsTheLibraryThePathAndType)
{
    using Outcome = CameraControl::RecordingOutcome;
    CameraControl& camera = *m_video;
    const auto start = [&](const QString& path, CameraControl::RecordFiles files) {
        const CameraControl::RecordingStep step = camera.startRecordingInRoom(path, files);
        EXPECT_EQ(RoomJob(step.job).wait(), RoomOutcome::Done);
        return camera.settleRecordingStart(step, RoomOutcome::Done);
    };
    const auto stop = [&] {
        const CameraControl::RecordingStep step = camera.stopRecordingInRoom();
        EXPECT_EQ(RoomJob(step.job).wait(), RoomOutcome::Done);
        return camera.settleRecordingStop(step, RoomOutcome::Done);
    };
    EXPECT_EQ(start(QStringLiteral("/videos/a"), CameraControl::RecordFiles::Both), Outcome::Refused) << "closed";
    m_camera.queueOpen({1, {}});
    ASSERT_TRUE(m_video->openStream(kScriptedAddress));
    EXPECT_EQ(start(QStringLiteral("/videos/a"), CameraControl::RecordFiles::Both), Outcome::Refused)
        << "not confirmed yet";
    m_camera.sendStates({7, 10, 1, 4});
    deliver();
    ASSERT_EQ(m_video->state(), RealTimeVideo::StateStreaming);
    EXPECT_EQ(start(QString(), CameraControl::RecordFiles::Both), Outcome::Refused);
    EXPECT_EQ(m_camera.callCount("scopeStartTold"), 0);
    EXPECT_EQ(stop(), Outcome::Done) << "nothing recorded";
    EXPECT_EQ(m_camera.callCount("scopeStopQueued"), 0);

    ASSERT_EQ(start(QStringLiteral("/videos/Prüfung 1"), CameraControl::RecordFiles::RawRecord), Outcome::Done);
    EXPECT_TRUE(camera.isRecording());
    const ScriptedLiveCamera::Call started = lastCall(m_camera, "scopeStartTold");
    EXPECT_EQ(started.text, "/videos/Prüfung 1") << "UTF-8, without an extension";
    EXPECT_EQ(started.arguments, (std::vector<long long>{2}));
    bool isArrayNull = false;
    EXPECT_EQ(m_camera.pullRecordAnalysers(&isArrayNull), 0);
    EXPECT_TRUE(isArrayNull);

    // A throwing stop clears the flag all the same; a throwing start records nothing.
    m_camera.setThrowing("scopeStopQueued", true);
    stop();
    EXPECT_FALSE(camera.isRecording());
    m_camera.setThrowing("scopeStartTold", true);
    EXPECT_EQ(start(QStringLiteral("/videos/b"), CameraControl::RecordFiles::Both), Outcome::Refused);
    EXPECT_FALSE(camera.isRecording());
    EXPECT_TRUE(userfileroom::waitForJobs(kRealWait));
}

// The library's word that the recording ended by itself: the source stops it at once (the frames,
// then its files in the room), and tells the page why, once. A word that comes after the user's stop,
// or of a recording before the latest, changes nothing.
TEST_F(LiveSourceTest, ARecordingThatEndsByItselfIsStoppedAndToldOnce)
{
    using End = CameraControl::RecordingEnd;
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    CameraControl& camera = *m_video;
    const auto start = [&] {
        const CameraControl::RecordingStep step =
            camera.startRecordingInRoom(QStringLiteral("/videos/c"), CameraControl::RecordFiles::Both);
        EXPECT_EQ(RoomJob(step.job).wait(), RoomOutcome::Done);
        return camera.settleRecordingStart(step, RoomOutcome::Done) == CameraControl::RecordingOutcome::Done;
    };
    QSignalSpy ended(m_video.get(), &VideoSource::sglRecordingEnded);
    const std::pair<int, End> causes[] = {{LiveRecordEndDiskSlow, End::DiskSlow},
                                          {LiveRecordEndDiskSilent, End::DiskSilent},
                                          {LiveRecordEndDiskFull, End::DiskFull},
                                          {LiveRecordEndWriteFailed, End::WriteFailed}};
    for (const auto& [cause, end] : causes) {
        SCOPED_TRACE(cause);
        ended.clear();
        ASSERT_TRUE(start());
        const int stopsBefore = m_camera.callCount("scopeStopQueued");
        m_camera.endRecording(cause);
        deliver();
        ASSERT_EQ(ended.count(), 1);
        EXPECT_EQ(ended.at(0).at(0).toInt(), int(end));
        EXPECT_FALSE(camera.isRecording());
        EXPECT_EQ(m_camera.callCount("scopeStopQueued"), stopsBefore + 1) << "the library's stop is settled";
        m_camera.endRecording(cause);
        deliver();
        EXPECT_EQ(ended.count(), 1) << "told once";
    }
    EXPECT_TRUE(userfileroom::waitForJobs(kRealWait));

    // Told after the user's stop: the stop tells its own outcome.
    ended.clear();
    ASSERT_TRUE(start());
    m_camera.endRecording(LiveRecordEndDiskSilent);
    m_camera.drain();
    const CameraControl::RecordingStep stop = camera.stopRecordingInRoom();
    ASSERT_EQ(RoomJob(stop.job).wait(), RoomOutcome::Done);
    // Of the recording before: the one started since goes on.
    ASSERT_TRUE(start());
    deliver();
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(camera.isRecording());
    const CameraControl::RecordingStep last = camera.stopRecordingInRoom();
    ASSERT_EQ(RoomJob(last.job).wait(), RoomOutcome::Done);
    EXPECT_TRUE(userfileroom::waitForJobs(kRealWait));
}

// The window's recording in the room: what each answer of the library comes to, and a stop that
// stops the frames at once and waits for the files in its job.
TEST_F(LiveSourceTest, RecordingInTheRoomTellsWhatTheLibraryAnswered)
{
    using Outcome = CameraControl::RecordingOutcome;
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    struct Case {
        int startResult;
        Outcome started;
        int finishResult; // of the files' wait, once started
        Outcome stopped;
    };
    const Case cases[] = {
        {1, Outcome::Done, 1, Outcome::Done},         {1, Outcome::Done, -4, Outcome::FilesFailed},
        {-4, Outcome::FilesFailed, 0, Outcome::Done}, // its files could not be made
        {0, Outcome::Refused, 0, Outcome::Done},      // no parameters yet
        {-2, Outcome::Refused, 0, Outcome::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startResult);
        m_camera.setResult("scopeStartTold", c.startResult);
        CameraControl& camera = *m_video;
        const CameraControl::RecordingStep start =
            camera.startRecordingInRoom(QStringLiteral("/videos/c"), CameraControl::RecordFiles::Both);
        ASSERT_EQ(RoomJob(start.job).wait(), RoomOutcome::Done);
        EXPECT_EQ(camera.settleRecordingStart(start, RoomOutcome::Done), c.started);
        EXPECT_EQ(camera.isRecording(), c.started == Outcome::Done);
        if (c.started != Outcome::Done)
            continue;
        m_camera.setResult("scopeWaitFinished", c.finishResult);
        const int queuedBefore = m_camera.callCount("scopeStopQueued");
        const CameraControl::RecordingStep stop = camera.stopRecordingInRoom();
        EXPECT_EQ(m_camera.callCount("scopeStopQueued"), queuedBefore + 1) << "the frames stop before the wait";
        EXPECT_FALSE(camera.isRecording());
        ASSERT_EQ(RoomJob(stop.job).wait(), RoomOutcome::Done);
        EXPECT_EQ(camera.settleRecordingStop(stop, RoomOutcome::Done), c.stopped);
    }
    EXPECT_EQ(m_camera.callCount("scopeStop"), 0) << "no stop waits on the calling thread";
    const CameraControl::RecordingStep nothing = m_video->stopRecordingInRoom();
    ASSERT_EQ(RoomJob(nothing.job).wait(), RoomOutcome::Done);
    EXPECT_EQ(m_video->settleRecordingStop(nothing, RoomOutcome::Done), Outcome::Done) << "nothing to finish";
    EXPECT_TRUE(userfileroom::waitForJobs(kRealWait));
}

TEST(LiveSourceDeviceName, AnEmptyModelIsAskedThreeTimesHalfASecondApart)
{
    ScriptedLiveCamera camera;
    ManualClock clock(std::chrono::seconds(50));
    RealTimeVideo video(camera, clock);
    EXPECT_EQ(video.getDeviceName(), QString()) << "closed";
    EXPECT_EQ(camera.callCount("getCameraType"), 0);

    camera.queueOpen({1, {}});
    ASSERT_TRUE(video.openStream(kScriptedAddress));
    struct Case {
        std::vector<const char*> answers;
        const char* name;
        int asked;
        std::chrono::milliseconds waited;
    };
    const std::vector<Case> cases = {
        {{"QXk-03"}, "QXk-03", 1, 0ms},
        {{"", nullptr, "QXk2-02"}, "QXk2-02", 3, 1000ms},
        {{""}, "", 3, 1000ms},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        camera.setCameraTypes(test.answers);
        const int askedBefore = camera.callCount("getCameraType");
        const auto started = clock.now();
        EXPECT_EQ(video.getDeviceName(), QString::fromUtf8(test.name));
        EXPECT_EQ(camera.callCount("getCameraType") - askedBefore, test.asked);
        EXPECT_EQ(clock.now() - started, test.waited);
    }
}

} // namespace
} // namespace calorix::apptest
