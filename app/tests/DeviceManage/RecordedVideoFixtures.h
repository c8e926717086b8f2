#pragma once

// The recorded videos of the record player's and the infrared video player's tests, the sources'
// signals relayed onto the test's thread, and the steps of their pass threads.

#include "RecordedVideoFiles.h"

#include "DeviceManage/RecordVideo.h"
#include "DeviceManage/VideoPlayer.h"

#include "calorix/testsupport/SteppedClock.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>

namespace calorix::apptest {

// The signals of a source, emitted again on the thread of this object (queued), so a QSignalSpy
// on the relay sees them there whatever thread the source emitted them on.
class PlaybackRelay : public QObject {
    Q_OBJECT

public:
    explicit PlaybackRelay(RecordVideo& video);
    explicit PlaybackRelay(VideoPlayer& player);

signals:
    void frame(QImage image);
    void frameId(int frameId);
    void opened();
    void error();
    void stopped();
    void finished();
    void measureBarReset();
    void autoMapping(float low, float high);
    void frameMeasure(float maxT, QPointF maxP, float minT, QPointF minP, float avgT, float cenT);
    void analyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP, float avgT, QDateTime time);
    void mouseMeasure(float temper);
    void infraredParam(int distance, int emiss, int humidity, int reflectT, int atmospheric, int optical);
    void tempRange(int maxT, int minT);
};

// The pass thread of a source on clock: awaitPassEnd waits (in real time, at most 10 s) until the
// thread is in the pause after its current pass; runPasses lets it run count more passes, 10 ms
// apart, and waits until the last is over. Both fail the test when the thread does not get there.
void awaitPassEnd(testsupport::SteppedClock& clock);
void runPasses(testsupport::SteppedClock& clock, int count);

// An object as the view hands it over: id -> AnalyseParam of that kind and those points.
QVariant areaValue(int kind, const QList<QPoint>& points);

} // namespace calorix::apptest
