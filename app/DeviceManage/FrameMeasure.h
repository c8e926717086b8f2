#pragma once

#include "Common/Measure/AnalyseParam.h"

#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QVector>
#include <QtGlobal>

// What one measurement of a video frame found, in degrees Celsius and picture pixels. Only values
// within -40.0 .. 2000.0 degrees are reported: the libraries answer values far outside while they
// have no parameters or for handles they do not hold.
struct FrameMeasurement {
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
    // Something was to be measured but the frame holds no values of its size: whatever was shown
    // belongs to another frame.
    bool isWithoutValues = false;
};

// The lowest and highest temperatures the video sources report, in tenths of a degree Celsius.
constexpr int kVideoLowestTenths = -400;
constexpr int kVideoHighestTenths = 20000;

// The index of the frame's centre pixel: row height / 2, column width / 2.
int frameCentreIndex(int width, int height);

// The temperatures of the frame being measured, from the library that holds it and with the
// parameters the source measures with. Called on the measuring thread only.
class FrameThermometer {
public:
    virtual ~FrameThermometer() = default;
    // Degrees Celsius of one raw value.
    virtual float rawTemperature(qint16 raw) = 0;
    // Degrees Celsius of the pixel (x, y), which lies inside the frame.
    virtual float pixelTemperature(int x, int y) = 0;
};

// Which parts of a frame measureFrame measures.
enum FrameMeasureParts {
    MeasureFrameAndObjects = 0x1,
    MeasureMouse = 0x2,
    MeasureEverything = MeasureFrameAndObjects | MeasureMouse,
};

// Measures values (count raw values; nothing is reported unless there are exactly width x height)
// over every pixel: the frame's and each area's extremes and mean converted by the thermometer,
// the centre pixel likewise, and the thermometer's temperature of the mouse pixel. Runs on the
// caller's thread; the areas' pixel masks are cached per thread.
FrameMeasurement measureFrame(const quint16* values, qint64 count, int width, int height,
                              const QMap<qint64, AnalyseParam>& areas, QPoint mouse, FrameThermometer& thermometer,
                              int parts = MeasureEverything);
