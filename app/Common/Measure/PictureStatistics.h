#pragma once

#include "Common/ImageRecords.h"

#include <QPoint>
#include <QRect>
#include <QtGlobal>

// The whole-picture statistics scans: maximum and minimum with their pixels, average and centre of
// a temperature matrix or a raw frame. Buffers are row-major (pixel (x, y) at y * width + x) and hold
// at least width x height values. Pure functions: any thread.

// The pixels a scan visits: the whole frame when border <= 0, border >= height or border >= width;
// otherwise rows border .. height - border - 1 and columns border .. width - border - 1, less trim
// more rows at the bottom and columns at the right. Empty when no pixel remains or the size is not
// positive.
QRect statisticsScanArea(int width, int height, int border, int trim);

// The element every statistic reports as the centre: (height / 2) * width + width / 2, pixel
// (width / 2, height / 2).
qint64 statisticsCentreIndex(int width, int height);

// Statistics of the cells of area in raster order: strict comparisons, so ties keep the first
// pixel; the average through a double sum. Cells without a value (NaN) are skipped; without any
// valued cell maximum, minimum and average are NaN and both positions (0, 0). The centre is the
// matrix element at statisticsCentreIndex, NaN when it has no value.
IMAGE_MEASURE_TEMP_PARAM scanTemperatureStatistics(const float* matrix, int width, int height, const QRect& area);

// The raw values of a scan, before conversion.
struct RawScanStatistics {
    QPoint maxPosition;
    QPoint minPosition;
    qint16 max = -32768;
    qint16 min = 32767;
    // The 64-bit sum over count, truncated toward zero; 0 for an empty scan.
    qint16 average = 0;
    qint16 centre = 0;
    qint64 count = 0;
};

// The same scan over signed 16-bit values: the maximum starts at -32768 and the minimum at 32767
// with positions (0, 0), and only a strictly greater (smaller) value moves them.
RawScanStatistics scanRawStatistics(const qint16* frame, int width, int height, const QRect& area);
