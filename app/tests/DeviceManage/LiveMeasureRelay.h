#pragma once

#include "DeviceManage/RealTimeVideo.h"

#include <QDateTime>
#include <QObject>
#include <QPointF>

// The measurement signals of a live source, which come from its measurement thread, emitted again
// on the thread of this object (queued), so a QSignalSpy (a direct receiver) sees them there.
class LiveMeasureRelay : public QObject {
    Q_OBJECT

public:
    explicit LiveMeasureRelay(RealTimeVideo& video)
    {
        connect(&video, &RealTimeVideo::sglUpdateFrameMeasure, this, &LiveMeasureRelay::frameMeasure,
                Qt::QueuedConnection);
        connect(&video, &RealTimeVideo::sglUpdateAnalyseMeasure, this, &LiveMeasureRelay::analyseMeasure,
                Qt::QueuedConnection);
        connect(&video, &RealTimeVideo::sglUpdateMouseMeasure, this, &LiveMeasureRelay::mouseMeasure,
                Qt::QueuedConnection);
    }

signals:
    void frameMeasure(float maxT, QPointF maxP, float minT, QPointF minP, float avgT, float cenT);
    void analyseMeasure(qlonglong id, float maxT, QPointF maxP, float minT, QPointF minP, float avgT, QDateTime time);
    void mouseMeasure(float temper);
};
