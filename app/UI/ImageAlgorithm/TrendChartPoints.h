#pragma once

#include "UI/ImageAlgorithm/ImageTrendData.h"

#include <QList>
#include <QString>

// Turning the trend entries into chart points: the order (tile order or capture time), the values
// of the measure type, converted to the display unit. Plain functions on copies; GUI thread in
// practice, but they touch nothing shared.
namespace trendchart {

enum LineType { LineMaximum = 0, LineMinimum = 1, LineAverage = 2, LineTypeCount = 3 };
enum SortType { SortTileOrder = 0, SortCaptureTime = 1 };
enum MeasureType { MeasureWholePicture = 0, MeasureRegion = 1 };

// The values an entry charts: the whole picture's in measure type 0; in measure type 1 the drawn
// region's, or the whole picture's when no region was measured on the canvas.
TrendValues valuesOf(const ImageTrendData& entry, int measureType);

// Whether two numbered entries that have values share a capture time.
bool hasSameCaptureTime(const QList<ImageTrendData>& entries, int measureType);

// The numbered entries (index above 0) in chart order: ascending and stable by index (sort type
// 0) or by capture time compared unsigned (1); other sort types keep their order.
QList<ImageTrendData> sortTrendData(const QList<ImageTrendData>& entries, int sortType);

// One numbered picture in chart order, with its values in the display unit (NaN: no value).
struct TrendRow {
    qint64 captureTime = 0;
    double values[LineTypeCount] = {0.0, 0.0, 0.0};
    bool hasValue = false;
};

struct TrendChartPoints {
    // Per line type the points of the pictures that have values, index-aligned across the lines.
    QList<TrendPoint> lines[LineTypeCount];
    // Every numbered picture in chart order.
    QList<TrendRow> rows;
    // The sort type used: capture time falls back to tile order when two times are equal.
    int sortType = SortTileOrder;
    bool fellBack = false;
};

// x is the capture time in milliseconds (as unsigned, in double) in capture-time order and the
// tile index otherwise; y is convertTemperature of the value in unit and precision.
TrendChartPoints buildChartPoints(const QList<ImageTrendData>& entries, int measureType, int sortType, int tempUnit,
                                  int precisionUnit);

} // namespace trendchart
