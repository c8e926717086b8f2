#pragma once

#include "Common/ImageRecords.h"
#include "Common/Measure/AnalyseParam.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QtGlobal>

// The pixels and statistics of analysis objects over a temperature matrix (floats, degrees
// Celsius) or a raw frame (read as signed 16-bit values even when handed over unsigned). Matrices
// are row-major: pixel (x, y) is element y * width + x. Pixels are visited in raster order, and
// comparisons are strict, so on ties the first pixel in raster order wins. No shared state except
// calcFrameRegionStats' per-thread mask cache: any thread may call these on its own buffers.

// One pixel of a raw list.
struct AnalysePointRaw {
    QPoint point;
    qint16 value = 0;
};

struct ShapeTempStats {
    QPoint maxPos;
    QPoint minPos;
    float max = 0.0f;
    float min = 0.0f;
    float avg = 0.0f;
};

struct ShapeRawStats {
    QPoint maxPos;
    QPoint minPos;
    qint16 max = 0;
    qint16 min = 0;
    qint16 avg = 0;
};

struct RegionRawStats {
    qint16 max = 0;
    qint16 min = 0;
    qint16 avg = 0; // a mean of 16-bit values always fits
    QPoint maxPos;
    QPoint minPos;
};

// Width and height come by pointer; a null pointer counts as size 0.

// Clears out, then appends every pixel of the shape with its value in raster order. Nothing happens
// (out not cleared) when the buffer or out is null or a size is 0.
void collectShapeTemperatures(const float* matrix, const uint* width, const uint* height, const AnalyseParam* shape,
                              QList<AnalysePointTemp>* out);
void collectShapeRawValues(const qint16* frame, const uint* width, const uint* height, const AnalyseParam* shape,
                           QList<AnalysePointRaw>* out);

// Maximum and minimum with their first pixels, and the average of the values inside the shape.
// False at once (out untouched) for a null buffer, shape or out, or a size of 0. Otherwise max and
// min restart from the extreme float values (raw: -32768 and 32767) while the positions keep what
// the caller put there until a pixel replaces them; false when no pixel lies inside (avg then
// untouched). Matrix cells without a value (NaN) are skipped, so a shape of such cells only is
// false too. Sums are kept in double (raw: 64-bit integers); the raw average truncates toward
// zero.
bool calcShapeTemperatureStats(const float* matrix, const uint* width, const uint* height, const AnalyseParam* shape,
                               ShapeTempStats* out);
bool calcShapeRawStats(const qint16* frame, const uint* width, const uint* height, const AnalyseParam* shape,
                       ShapeRawStats* out);

// Statistics of a raw frame and of every shape in one call, as the video sources run it for each
// measured frame. Each accumulator starts from its first pixel; the mean truncates toward zero.
// regionStats is cleared and gets one record per shape id; a shape without pixels in the frame
// gets all zeros. With wholeFrame false a 10-pixel border is left out of the frame and the shapes,
// and a frame of at most 20 pixels in either direction is not measured. A null frame or a zero size
// (or a frame left unmeasured) leaves both outputs untouched; a null output is simply not filled.
//
// Each shape's pixels are found by AnalyseParam::contains within AnalyseParam::pixelBounds once per
// geometry and frame size, and kept in a cache of the calling thread keyed by object id, so a video
// source's thread pays the containment tests only when an object changes.
void calcFrameRegionStats(const quint16* frame, uint width, uint height, const QMap<qint64, AnalyseParam>& shapes,
                          RegionRawStats* frameStats, QMap<qint64, RegionRawStats>* regionStats, bool wholeFrame);
