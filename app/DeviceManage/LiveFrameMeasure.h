#pragma once

#include "Common/Measure/AnalyseParam.h"
#include "DeviceManage/BufferPacket.h"

#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QVector>

class LiveCameraLibrary;

// What one measurement cycle of the live camera source found on a raw frame, in degrees Celsius
// and picture pixels. Only values within -40.0 .. 2000.0 degrees are reported: the library
// answers -1000.0 while it has no parameters.
struct LiveFrameMeasurement {
    struct ObjectResult {
        qint64 id = 0;
        float maxT = 0.0f;
        QPointF maxP;
        float minT = 0.0f;
        QPointF minP;
        float avgT = 0.0f;
    };

    // The whole frame: set when its maximum, minimum and mean are all in range.
    bool hasFrameResult = false;
    float maxT = 0.0f;
    QPointF maxP;
    float minT = 0.0f;
    QPointF minP;
    float avgT = 0.0f;
    float centreT = 0.0f;
    // Every object whose three values are in range, in ascending id.
    QVector<ObjectResult> objects;
    // The pixel under the mouse, clamped to the frame.
    bool hasMouseResult = false;
    float mouseT = 0.0f;
};

// The lowest and highest temperatures the live sources report, in tenths of a degree Celsius.
constexpr int kLiveLowestTenths = -400;
constexpr int kLiveHighestTenths = 20000;

// The index of the frame's centre pixel: row height / 2, column width / 2.
int liveCentreIndex(int width, int height);

// Measures matrix (width x height raw values; nothing is reported unless it holds exactly that
// many) over every pixel: the frame's and each area's extremes and mean, converted by the
// library's temperature of a raw value, the centre pixel likewise, and the library's temperature
// of the mouse pixel. Runs on the caller's thread; the areas' pixel masks are cached per thread.
LiveFrameMeasurement measureLiveFrame(const BufferPacket& matrix, int width, int height,
                                      const QMap<qint64, AnalyseParam>& areas, QPoint mouse,
                                      LiveCameraLibrary& library);
