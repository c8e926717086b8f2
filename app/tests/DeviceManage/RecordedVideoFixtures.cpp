/*
 * Carries a source's signals onto the test's thread and steps the source's pass thread by a
 * hand-driven clock. A PlaybackRelay connects to its source with queued connections, so its own
 * signals come out only once the relay's thread runs its event loop. The pass helpers alternate
 * between waiting for the thread to pause and moving the clock, which keeps passes countable.
 */
#include "RecordedVideoFixtures.h"

#include "Common/Measure/AnalyseParam.h"

#include <gtest/gtest.h>

#include <chrono>

namespace calorix::apptest {

namespace {

template <typename Source> void relaySignals(Source& source, PlaybackRelay* relay)
{
    // Stated explicitly so delivery is queued even when the source emits on the relay's own
    // thread.
    const auto queued = Qt::QueuedConnection;
    QObject::connect(&source, &Source::sglRecordVideoFrame, relay, &PlaybackRelay::frame, queued);
    QObject::connect(&source, &Source::sglCurrentFrameID, relay, &PlaybackRelay::frameId, queued);
    QObject::connect(&source, &Source::sglRecordPlayOpened, relay, &PlaybackRelay::opened, queued);
    QObject::connect(&source, &Source::sglRecordPlayError, relay, &PlaybackRelay::error, queued);
    QObject::connect(&source, &Source::sglRecordPlayStoped, relay, &PlaybackRelay::stopped, queued);
    QObject::connect(&source, &Source::sglRecordPlayFinish, relay, &PlaybackRelay::finished, queued);
    QObject::connect(&source, &Source::sglResetMeasureBar, relay, &PlaybackRelay::measureBarReset, queued);
    QObject::connect(&source, &Source::sglUpdateAutoMapping, relay, &PlaybackRelay::autoMapping, queued);
    QObject::connect(&source, &Source::sglUpdateFrameMeasure, relay, &PlaybackRelay::frameMeasure, queued);
    QObject::connect(&source, &Source::sglUpdateAnalyseMeasure, relay, &PlaybackRelay::analyseMeasure, queued);
    QObject::connect(&source, &Source::sglUpdateMouseMeasure, relay, &PlaybackRelay::mouseMeasure, queued);
    QObject::connect(&source, &Source::sglVideoInfraredParam, relay, &PlaybackRelay::infraredParam, queued);
}

} // namespace

PlaybackRelay::PlaybackRelay(RecordVideo& video)
{
    relaySignals(video, this);
}

PlaybackRelay::PlaybackRelay(VideoPlayer& player)
{
    relaySignals(player, this);
    // Connected outside the template, so a relay made from a RecordVideo never emits tempRange.
    connect(&player, &VideoPlayer::sglVideoTempRange, this, &PlaybackRelay::tempRange, Qt::QueuedConnection);
}

void awaitPassEnd(testsupport::SteppedClock& clock)
{
    using namespace std::chrono_literals;
    // A thread that ended its pass is recognised by its pause until 10 ms after the clock's
    // present time. ASSERT_TRUE leaves only this function, so a caller continues after a failure.
    ASSERT_TRUE(clock.waitForPause(clock.now() + 10ms, 10s)) << "no pass of the source's thread";
}

void runPasses(testsupport::SteppedClock& clock, int count)
{
    using namespace std::chrono_literals;
    for (int pass = 0; pass < count; ++pass) {
        // The clock moves only when the thread is already paused. A count of 3 advances 30 ms in
        // all and waits four times, the last for the end of the final pass.
        awaitPassEnd(clock);
        clock.advance(10ms);
    }
    awaitPassEnd(clock);
}

QVariant areaValue(int kind, const QList<QPoint>& points)
{
    return QVariant::fromValue(AnalyseParam::fromPoints(kind, points));
}

} // namespace calorix::apptest
