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

TEST_F(LiveSourceTest, RecordingStartsAndStopsWithTheLibrarysResults)
{
    EXPECT_FALSE(m_video->startRecord(QStringLiteral("/videos/a"), 3));
    m_camera.queueOpen({1, {}});
    ASSERT_TRUE(m_video->openStream(kScriptedAddress));
    EXPECT_FALSE(m_video->startRecord(QStringLiteral("/videos/a"), 3)) << "not confirmed yet";
    m_camera.sendStates({7, 10, 1, 4});
    deliver();
    ASSERT_EQ(m_video->state(), RealTimeVideo::StateStreaming);
    EXPECT_FALSE(m_video->startRecord(QString(), 3));
    EXPECT_EQ(m_camera.callCount("scopeStart"), 0);

    EXPECT_FALSE(m_video->stopRecord()) << "nothing recorded";
    EXPECT_EQ(m_camera.callCount("scopeStop"), 0);

    struct Case {
        int startResult;
        int stopResult;
        bool isStarted;
        bool isStopped;
    };
    // Started; refused (already recording); stopped after a failed write.
    for (const Case& test : {Case{1, 1, true, true}, Case{-2, 1, false, false}, Case{1, -4, true, false}}) {
        SCOPED_TRACE(test.startResult);
        m_camera.setResult("scopeStart", test.startResult);
        m_camera.setResult("scopeStop", test.stopResult);
        const int stopsBefore = m_camera.callCount("scopeStop");
        EXPECT_EQ(m_video->startRecord(QStringLiteral("/videos/Prüfung 1"), 2), test.isStarted);
        EXPECT_EQ(m_video->isRecording(), test.isStarted);
        EXPECT_EQ(m_video->stopRecord(), test.isStopped);
        EXPECT_FALSE(m_video->isRecording());
        EXPECT_EQ(m_camera.callCount("scopeStop"), stopsBefore + (test.isStarted ? 1 : 0));
    }
    const ScriptedLiveCamera::Call start = lastCall(m_camera, "scopeStart");
    EXPECT_EQ(start.text, "/videos/Prüfung 1") << "UTF-8, without an extension";
    EXPECT_EQ(start.arguments, (std::vector<long long>{2}));

    // The recording callback hands over no objects.
    ASSERT_TRUE(m_video->startRecord(QStringLiteral("/videos/b"), 3));
    bool isArrayNull = false;
    EXPECT_EQ(m_camera.pullRecordAnalysers(&isArrayNull), 0);
    EXPECT_TRUE(isArrayNull);

    // A throwing stop clears the flag all the same.
    m_camera.setThrowing("scopeStop", true);
    EXPECT_FALSE(m_video->stopRecord());
    EXPECT_FALSE(m_video->isRecording());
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
        {1, Outcome::Done, 1, Outcome::Done},
        {1, Outcome::Done, -4, Outcome::FilesFailed},
        {-4, Outcome::FilesFailed, 0, Outcome::Done}, // its files could not be made
        {0, Outcome::Refused, 0, Outcome::Done},      // no parameters yet
        {-2, Outcome::Refused, 0, Outcome::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startResult);
        m_camera.setResult("scopeStart", c.startResult);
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
