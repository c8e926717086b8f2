// Confirming the streams from the library's state codes, reconnecting, and ending the source's
// threads, against the scripted camera on a clock the test moves.

#include "AppTestSupport.h"
#include "LiveMeasureRelay.h"
#include "LiveSourceTestSupport.h"

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileRoom.h"

#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace calorix::apptest {
namespace {

// The source's signals about its connection, in the order they came.
class ConnectionLog {
public:
    // Each connection has m_context as its receiver, so the lambdas run in the thread that made
    // the log and end with it. A signal emitted from another thread shows up in events() only
    // after this thread's event loop has run.
    explicit ConnectionLog(RealTimeVideo& video)
    {
        QObject::connect(&video, &RealTimeVideo::sglRealTimeVideoOpened, &m_context, [this] { m_events << "opened"; });
        // One signal yields two different entries, so a list comparison also catches a connection
        // reported with the wrong state.
        QObject::connect(&video, &RealTimeVideo::sglVideoConnectedState, &m_context,
                         [this](bool state) { m_events << (state ? "connected" : "disconnected"); });
        QObject::connect(&video, &RealTimeVideo::sglVideoReconnectFailed, &m_context,
                         [this] { m_events << "reconnect failed"; });
    }
    QStringList events() const { return m_events; }

private:
    QObject m_context;
    QStringList m_events;
};

TEST_F(LiveSourceTest, TheFirstFourCodesMustBeTheFourStartCodes)
{
    struct Case {
        const char* name;
        std::vector<int> codes;
        bool isConfirmed;
    };
    // Confirmation needs four different start codes, in whatever order. {7, 7, 1, 4} has four
    // codes but lacks 10, so it fails; {7, 1, 2} fails at its third code without waiting for a
    // fourth.
    const std::vector<Case> cases = {
        {"in the library's order", {7, 10, 1, 4}, true},
        {"in another order", {4, 1, 10, 7}, true},
        {"visual first", {1, 4, 7, 10}, true},
        {"a repeated start code", {7, 7, 1, 4}, false},
        {"a failure code first fails at once", {8}, false},
        {"a failure code after two start codes", {7, 1, 2}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The camera is declared before the source, so the source is destroyed first and can still
        // close a camera that exists.
        ScriptedLiveCamera camera;
        RealTimeVideo video(camera, m_clock);
        ConnectionLog log(video);
        // The spy stands before the open, since wait() only notices emissions made after the spy
        // was connected.
        QSignalSpy connected(&video, &RealTimeVideo::sglVideoConnectedState);
        ASSERT_TRUE(video.openStream(kScriptedAddress));
        EXPECT_EQ(video.state(), RealTimeVideo::StateOpening);
        EXPECT_EQ(video.phase(), RealTimeVideo::PhaseOpening);
        // The codes only take effect once this thread handles events, which is why the wait below
        // can still see the signal they cause.
        camera.sendStates(test.codes);
        ASSERT_TRUE(connected.wait(kSignalWaitMs));
        // One more round of events after the awaited signal brings in late ones, so the exact
        // lists below also prove that nothing extra was emitted.
        camera.drain();
        QCoreApplication::processEvents();
        if (test.isConfirmed) {
            EXPECT_EQ(log.events(), QStringList({"opened", "connected"}));
            EXPECT_EQ(video.state(), RealTimeVideo::StateStreaming);
            EXPECT_EQ(video.phase(), RealTimeVideo::PhaseOpen);
            EXPECT_TRUE(video.hasMeasurementThread());
            EXPECT_TRUE(camera.isOpen());
        } else {
            // A failed confirmation reports only the lost connection; "opened" belongs to a
            // confirmed stream and must not come first.
            EXPECT_EQ(log.events(), QStringList({"disconnected"}));
            EXPECT_EQ(video.state(), RealTimeVideo::StateClosed);
            EXPECT_FALSE(video.hasMeasurementThread());
            EXPECT_FALSE(camera.isOpen());
        }
    }
}

TEST_F(LiveSourceTest, ARefusedOrThrowingOpenLeavesTheSourceClosed)
{
    // An empty address is turned down before the library is asked, hence the call count of zero.
    EXPECT_FALSE(m_video->openStream(QString()));
    EXPECT_EQ(m_camera.callCount("openY8AndY16Camera"), 0);

    // The first value is the library's answer to the open, the second the codes it then sends. A
    // refusal must return the source to idle, or the later opens in this test would be turned down
    // for the wrong reason.
    m_camera.queueOpen({-1, {}});
    EXPECT_FALSE(m_video->openStream(kScriptedAddress));
    EXPECT_EQ(m_video->state(), RealTimeVideo::StateClosed);
    EXPECT_EQ(m_video->phase(), RealTimeVideo::PhaseIdle);

    ScriptedLiveCamera::OpenScript throwing;
    throwing.throws = true;
    m_camera.queueOpen(throwing);
    EXPECT_FALSE(m_video->openStream(kScriptedAddress));
    EXPECT_FALSE(m_video->isOpened());

    // A source with a camera open does not open a second one over it.
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    // The refusal must leave the running stream as it was: still streaming, with no teardown of
    // the first session.
    EXPECT_FALSE(m_video->openStream(kScriptedAddress));
    EXPECT_EQ(m_video->state(), RealTimeVideo::StateStreaming);
    EXPECT_EQ(lastCall(m_camera, "openY8AndY16Camera").text, kScriptedAddress.toStdString());
}

// The page stops the feed before it closes the sources (opening a file, leaving the camera): the
// log names the camera whichever way its connection ends, once.
TEST_F(LiveSourceTest, TheLogNamesTheCameraWhoseConnectionClosed)
{
    const QString closed = QStringLiteral("camera connection to %1 closed").arg(kScriptedAddress);
    // Both ways of ending must write the same single line: stopping the feed first must neither
    // swallow the message nor lead to a second one on close.
    const std::vector<std::pair<const char*, std::function<void(RealTimeVideo&)>>> endings = {
        {"feed stopped, then closed",
         [](RealTimeVideo& video) {
             video.stopFeed();
             video.close();
         }},
        {"disconnected", [](RealTimeVideo& video) { video.disconnectCamera(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // The same source is opened again for the second ending, so the first ending must leave it
        // fit for reuse.
        ASSERT_NO_FATAL_FAILURE(openConfirmed());
        // The capture starts after the open, so only messages about the ending are collected.
        MessageCapture log;
        end(*m_video);
        EXPECT_FALSE(m_video->isOpened());
        EXPECT_EQ(log.infoMessages().filter(QStringLiteral("camera connection to")), QStringList{closed});
    }
}

TEST_F(LiveSourceTest, ANonStartCodeAfterConfirmationReconnectsAfterFiveSeconds)
{
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    // With this set, the session is already gone when the reconnect comes to close it, and the
    // attempt has to go on regardless.
    m_camera.setReopenEndsSession(true);
    // The answer to the second open is queued before the failure code goes out, because the
    // reconnect runs on a thread of its own and takes it when it gets there.
    m_camera.queueOpen({1, {1, 4, 7, 10}});
    ConnectionLog log(*m_video);
    m_camera.sendStates({3});
    deliver();
    EXPECT_EQ(m_video->phase(), RealTimeVideo::PhaseReconnecting);
    EXPECT_EQ(m_video->state(), RealTimeVideo::StateStreaming) << "streaming goes on while reconnecting";

    // Nothing is asked of the camera before the five seconds are over.
    const auto deadline = m_clock.now() + 5000ms;
    // The clock may only move once the thread is known to be paused. If it moved earlier, the
    // thread would work out its deadline from the later time and the pause would not end when
    // expected.
    ASSERT_TRUE(m_clock.waitForPause(deadline, kRealWait));
    // 4999 ms leaves the pause one millisecond short, and the next step of 1 ms ends it, which
    // pins the limit to exactly 5000 ms.
    m_clock.advance(4999ms);
    deliver();
    EXPECT_EQ(m_camera.callCount("reopenServer"), 0);
    m_clock.advance(1ms);
    // The close comes after the restart request, so once it has been seen the count of
    // reopenServer can be read without a race.
    ASSERT_TRUE(m_camera.waitForCalls("closeCamera", 1, kRealWait));
    EXPECT_EQ(m_camera.callCount("reopenServer"), 1);
    // The library ended its session after the reopen: the close finds nothing, which is no failure.
    ASSERT_NO_FATAL_FAILURE(finishPause(3000ms));

    QSignalSpy connected(m_video.get(), &RealTimeVideo::sglVideoConnectedState);
    ASSERT_TRUE(connected.wait(kSignalWaitMs));
    // The log was made after the first confirmation, so both entries belong to the reconnect. No
    // "disconnected" comes between, as a reconnect that succeeds does not report the loss.
    EXPECT_EQ(log.events(), QStringList({"opened", "connected"}));
    EXPECT_EQ(m_video->phase(), RealTimeVideo::PhaseReconnected);
    // Success sets the count of tries back to zero, so a later failure starts with its full number
    // of attempts.
    EXPECT_EQ(m_video->reconnectTries(), 0);
    EXPECT_EQ(m_camera.callCount("openY8AndY16Camera"), 2);
    EXPECT_EQ(lastCall(m_camera, "openY8AndY16Camera").text, kScriptedAddress.toStdString());
}

TEST_F(LiveSourceTest, AReconnectedStreamKeepsItsOneMeasurementThread)
{
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    m_camera.setRawTemperature([](short value) { return value / 100.0f; });
    LiveMeasureRelay relay(*m_video);
    QSignalSpy frames(&relay, &LiveMeasureRelay::frameMeasure);
    sendMatrix(4, 3, rampFrame(4, 3, 2000));
    // The frame may have been reported before this line, and wait() only counts new emissions, so
    // the count is looked at first.
    ASSERT_TRUE(frames.count() > 0 || frames.wait(kSignalWaitMs));

    m_camera.queueOpen({1, {7, 10, 1, 4}});
    m_camera.sendStates({9});
    deliver();
    // An attempt has two pauses: five seconds before the restart request and the close, then three
    // more before the open. The clock jumps eight seconds in all, during which the measurement
    // thread stays alive.
    ASSERT_NO_FATAL_FAILURE(finishPause(5000ms));
    ASSERT_NO_FATAL_FAILURE(finishPause(3000ms));
    QSignalSpy connected(m_video.get(), &RealTimeVideo::sglVideoConnectedState);
    ASSERT_TRUE(connected.wait(kSignalWaitMs));
    ASSERT_TRUE(connected.at(0).at(0).toBool());
    EXPECT_TRUE(m_video->hasMeasurementThread());

    // The one thread caught up when the clock jumped and waits for its next cycle; a second one
    // would be waiting for its first frame.
    const auto nextCycle = m_clock.now() + 999ms;
    ASSERT_TRUE(m_clock.waitForPause(nextCycle, kRealWait));
    // This is the check for a second thread: none may be paused with a deadline 100 ms from now.
    // Proving an absence costs the full 300 ms of real time.
    EXPECT_FALSE(m_clock.waitForPause(m_clock.now() + 100ms, 300ms));
    sendMatrix(4, 3, rampFrame(4, 3, 2100));
    const int before = frames.count();
    m_clock.advance(999ms);
    // A pause at the following deadline shows that the cycle is over, so after delivery its
    // results are complete and the count must have grown by exactly one.
    ASSERT_TRUE(m_clock.waitForPause(nextCycle + 999ms, kRealWait));
    deliver();
    EXPECT_EQ(frames.count(), before + 1);
}

TEST_F(LiveSourceTest, ThreeFailedReopensGiveUpAndCloseTheCamera)
{
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    ConnectionLog log(*m_video);
    QSignalSpy reconnectFailed(m_video.get(), &RealTimeVideo::sglVideoReconnectFailed);
    for (int attempt = 0; attempt < 3; ++attempt)
        m_camera.queueOpen({-1, {}});
    // Two failure codes in a row must start one reconnect, not two; the log below holds a single
    // "reconnect failed".
    m_camera.sendStates({3, 6});
    deliver();
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_NO_FATAL_FAILURE(finishPause(5000ms));
        ASSERT_NO_FATAL_FAILURE(finishPause(3000ms));
        // The first open counts too, so attempt 1 is call 2 and attempt 3 is call 4. Waiting for
        // the call keeps the loop from looking for the next pause too early.
        ASSERT_TRUE(m_camera.waitForCalls("openY8AndY16Camera", 1 + attempt, kRealWait));
    }
    ASSERT_TRUE(reconnectFailed.wait(kSignalWaitMs));
    // Giving up has its own signal; "disconnected" is not sent as well, so a listener hears of the
    // end once.
    EXPECT_EQ(log.events(), QStringList({"reconnect failed"}));
    EXPECT_EQ(m_video->state(), RealTimeVideo::StateClosed);
    EXPECT_FALSE(m_video->hasMeasurementThread());
    EXPECT_FALSE(m_camera.isOpen());
    // Only the first attempt finds the camera in the library to ask for a restart.
    EXPECT_EQ(m_camera.callCount("reopenServer"), 1);
}

TEST_F(LiveSourceTest, AReopenedStreamThatFailsBeforeItsConfirmationStartsTheNextAttempt)
{
    // The same kinds of failure as at a first open: a wrong code at once, a repeated start code,
    // and a wrong code after two good ones.
    const std::vector<std::vector<int>> failures = {{8}, {7, 7, 1, 4}, {1, 4, 2}};
    for (const std::vector<int>& codes : failures) {
        SCOPED_TRACE(testing::PrintToString(codes));
        ScriptedLiveCamera camera;
        RealTimeVideo video(camera, m_clock);
        QSignalSpy connected(&video, &RealTimeVideo::sglVideoConnectedState);
        camera.queueOpen({1, {7, 10, 1, 4}});
        ASSERT_TRUE(video.openStream(kScriptedAddress));
        ASSERT_TRUE(connected.wait(kSignalWaitMs));
        // Forgets the first confirmation, so that the first entry checked below comes from the
        // reconnect.
        connected.clear();

        // The library accepts the first reopen, but its codes fail; the second is accepted and
        // confirmed. So the loop below runs through two attempts and expects open calls 2 and 3.
        camera.queueOpen({1, codes});
        camera.queueOpen({1, {4, 10, 7, 1}});
        camera.sendStates({12});
        camera.drain();
        QCoreApplication::processEvents();
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt);
            const auto reopen = m_clock.now() + 5000ms;
            ASSERT_TRUE(m_clock.waitForPause(reopen, kRealWait));
            m_clock.advance(5000ms);
            const auto open = m_clock.now() + 3000ms;
            ASSERT_TRUE(m_clock.waitForPause(open, kRealWait));
            m_clock.advance(3000ms);
            ASSERT_TRUE(camera.waitForCalls("openY8AndY16Camera", 1 + attempt, kRealWait));
            // The codes of this attempt have to be handled here, because it is their failure that
            // starts the next five-second pause the loop waits for.
            camera.drain();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(connected.count() > 0 || connected.wait(kSignalWaitMs));
        // The first signal since the clear is already true: the reopen that failed in between was
        // not reported as a lost connection.
        EXPECT_TRUE(connected.at(0).at(0).toBool());
        EXPECT_EQ(video.phase(), RealTimeVideo::PhaseReconnected);
        // Here both attempts ask for a restart, since the first reopen did leave a session in the
        // library; after a refused open there would be none to ask.
        EXPECT_EQ(camera.callCount("reopenServer"), 2);
    }
}

TEST_F(LiveSourceTest, AReconnectWhoseCloseThrowsGivesUpWithoutReopening)
{
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    QSignalSpy reconnectFailed(m_video.get(), &RealTimeVideo::sglVideoReconnectFailed);
    // A session that could not be closed may still be held by the library, so the attempt ends
    // there: no three-second pause and no further open.
    m_camera.setThrowing("closeCamera", true);
    m_camera.sendStates({3});
    deliver();
    ASSERT_NO_FATAL_FAILURE(finishPause(5000ms));
    ASSERT_TRUE(reconnectFailed.wait(kSignalWaitMs));
    EXPECT_EQ(m_camera.callCount("openY8AndY16Camera"), 1) << "no second session";
    EXPECT_EQ(m_video->state(), RealTimeVideo::StateClosed);
    EXPECT_TRUE(m_clock.pausedDeadlines().empty()) << "no thread of the source is left";
}

TEST_F(LiveSourceTest, AReopenTheCameraRefusesGivesUp)
{
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    QSignalSpy reconnectFailed(m_video.get(), &RealTimeVideo::sglVideoReconnectFailed);
    // An answer of 0 to the restart request ends the reconnect after its first pause, without the
    // three tries that a refused open gets. The camera is closed all the same.
    m_camera.setResult("reopenServer", 0);
    m_camera.sendStates({3});
    deliver();
    ASSERT_NO_FATAL_FAILURE(finishPause(5000ms));
    ASSERT_TRUE(reconnectFailed.wait(kSignalWaitMs));
    EXPECT_EQ(m_camera.callCount("openY8AndY16Camera"), 1);
    EXPECT_FALSE(m_camera.isOpen());
}

TEST_F(LiveSourceTest, DestroyingTheSourceEndsItsPausesAndClosesTheCamera)
{
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    m_camera.sendStates({3});
    deliver();
    ASSERT_TRUE(m_clock.waitForPause(m_clock.now() + 5000ms, kRealWait));
    // A recording can start during the reconnect pause because the state is still streaming. The
    // destructor thus has both a paused thread and a running recording to end.
    const CameraControl::RecordingStep start =
        m_video->startRecordingInRoom(QStringLiteral("/nowhere/x"), CameraControl::RecordFiles::Both);
    ASSERT_EQ(RoomJob(start.job).wait(), RoomOutcome::Done);
    ASSERT_EQ(m_video->settleRecordingStart(start, RoomOutcome::Done), CameraControl::RecordingOutcome::Done);
    // The clock never moves: only a wake-up ends the pauses.
    m_video.reset();
    // Empty right after the reset, so the destructor has woken the paused threads rather than left
    // them waiting on a clock that stands still.
    EXPECT_TRUE(m_clock.pausedDeadlines().empty());
    EXPECT_EQ(m_camera.callCount("reopenServer"), 0);
    // The frames stop at once; the files are finished in the room, where nothing waits for them.
    EXPECT_EQ(m_camera.callCount("scopeStopQueued"), 1);
    // The blocking stop must not be used here, or destroying the source would hold up its thread
    // until the files are written.
    EXPECT_EQ(m_camera.callCount("scopeStop"), 0);
    EXPECT_FALSE(m_camera.isOpen());
    // The files are finished by a job in the room, so its jobs must be over before the wait for
    // the files can be counted.
    EXPECT_TRUE(userfileroom::waitForJobs(kRealWait));
    EXPECT_GE(m_camera.callCount("scopeWaitFinished"), 1);
}

TEST_F(LiveSourceTest, StoppingKeepsTheCameraOpenAndClosingFollows)
{
    ASSERT_NO_FATAL_FAILURE(openConfirmed());
    // Stopping ends the measuring only; the library's session stays until closeStream(), which
    // also has to work without a measurement thread.
    m_video->stopRealTimeVideo();
    EXPECT_FALSE(m_video->hasMeasurementThread());
    EXPECT_TRUE(m_camera.isOpen());
    EXPECT_TRUE(m_video->isOpened());
    m_video->closeStream();
    EXPECT_FALSE(m_camera.isOpen());
    EXPECT_FALSE(m_video->isOpened());
    m_video->closeStream();
    EXPECT_EQ(m_camera.callCount("closeCamera"), 1) << "a closed source closes nothing";
    // Codes of a closed source are ignored.
    QSignalSpy opened(m_video.get(), &RealTimeVideo::sglRealTimeVideoOpened);
    m_camera.sendStates({7, 10, 1, 4});
    deliver();
    EXPECT_EQ(opened.count(), 0);
}

} // namespace
} // namespace calorix::apptest
