#include "RecordedVideoFixtures.h"

#include "Common/Measure/AnalyseParam.h"

namespace calorix::apptest {

namespace {

template <typename Source> void relaySignals(Source& source, PlaybackRelay* relay)
{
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
    connect(&player, &VideoPlayer::sglVideoTempRange, this, &PlaybackRelay::tempRange, Qt::QueuedConnection);
}

QVariant areaValue(int kind, const QList<QPoint>& points)
{
    return QVariant::fromValue(AnalyseParam::fromPoints(kind, points));
}

} // namespace calorix::apptest
