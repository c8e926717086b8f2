/*
 * Finds the extremes, average and centre of a temperature matrix or raw frame by walking an area
 * row by row. statisticsScanArea yields an area inside the frame; the scans do not check theirs
 * against the size, so it must lie within it. The centre is read from the whole frame, even when
 * the area is empty or leaves it out, so the frame must have at least one pixel.
 */
#include "Common/Measure/PictureStatistics.h"

#include <cmath>
#include <limits>

QRect statisticsScanArea(int width, int height, int border, int trim)
{
    if (width <= 0 || height <= 0)
        return QRect();
    if (border <= 0 || border >= height || border >= width)
        return QRect(0, 0, width, height);
    const QPoint topLeft(border, border);
    // Both corners are inclusive: 10 x 8 with border 2 and trim 1 gives columns 2..6 and rows
    // 2..4.
    const QPoint bottomRight(width - border - 1 - trim, height - border - 1 - trim);
    if (bottomRight.x() < topLeft.x() || bottomRight.y() < topLeft.y())
        return QRect();
    return QRect(topLeft, bottomRight);
}

qint64 statisticsCentreIndex(int width, int height)
{
    // Widened before multiplying, so large frames do not overflow int. A 5 x 4 frame gives 2 * 5 +
    // 2 = 12.
    return qint64(height / 2) * width + width / 2;
}

IMAGE_MEASURE_TEMP_PARAM scanTemperatureStatistics(const float* matrix, int width, int height, const QRect& area)
{
    IMAGE_MEASURE_TEMP_PARAM result;
    // lowest() rather than min(), which for float is the smallest positive value and would hide a
    // maximum below zero.
    float max = std::numeric_limits<float>::lowest();
    float min = std::numeric_limits<float>::max();
    double sum = 0.0;
    qint64 count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const float* row = matrix + qint64(y) * width;
        for (int x = area.left(); x <= area.right(); ++x) {
            const float value = row[x];
            if (std::isnan(value))
                continue;
            if (value > max) {
                max = value;
                result.maxPosition = QPoint(x, y);
            }
            // Not an else branch: the first valued cell has to set both extremes.
            if (value < min) {
                min = value;
                result.minPosition = QPoint(x, y);
            }
            sum += value;
            ++count;
        }
    }
    const float noValue = std::numeric_limits<float>::quiet_NaN();
    result.maxTemperature = count > 0 ? max : noValue;
    result.minTemperature = count > 0 ? min : noValue;
    result.avgTemperature = count > 0 ? float(sum / double(count)) : noValue;
    result.centerTemperature = matrix[statisticsCentreIndex(width, height)];
    return result;
}

RawScanStatistics scanRawStatistics(const qint16* frame, int width, int height, const QRect& area)
{
    RawScanStatistics result;
    qint64 sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const qint16* row = frame + qint64(y) * width;
        for (int x = area.left(); x <= area.right(); ++x) {
            const qint16 value = row[x];
            if (value > result.max) {
                result.max = value;
                result.maxPosition = QPoint(x, y);
            }
            if (value < result.min) {
                result.min = value;
                result.minPosition = QPoint(x, y);
            }
            sum += value;
            ++result.count;
        }
    }
    // Guards the division for an empty area. The quotient lies between min and max, so it fits 16
    // bits.
    if (result.count > 0)
        result.average = qint16(sum / result.count);
    result.centre = frame[statisticsCentreIndex(width, height)];
    return result;
}
