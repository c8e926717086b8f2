/*
 * Turns the trend entries into the rows and line points a chart draws, keeping no state between
 * calls. buildChartPoints settles the sort type first, with the help of hasSameCaptureTime, then
 * walks the entries in the order sortTrendData gives and converts what valuesOf picks. Both the
 * duplicate check and the value lookup need the same measure type, because an entry's values
 * decide whether its time counts.
 */
#include "UI/ImageAlgorithm/TrendChartPoints.h"

#include "Common/UnitFormat.h"

#include <QSet>

namespace trendchart {

TrendValues valuesOf(const ImageTrendData& entry, int measureType)
{
    TrendValues values;
    if (measureType == MeasureRegion && entry.regionMeasured) {
        values.maximum = entry.regionMaxT;
        values.minimum = entry.regionMinT;
        values.average = entry.regionAvgT;
    } else {
        values.maximum = entry.imageMaxT;
        values.minimum = entry.imageMinT;
        values.average = entry.imageAvgT;
    }
    return values;
}

bool hasSameCaptureTime(const QList<ImageTrendData>& entries, int measureType)
{
    QSet<qint64> seen;
    for (const ImageTrendData& entry : entries) {
        // An entry without values gets no point, so its time cannot collide on the x axis and must
        // not force the fallback.
        if (entry.index <= 0 || !valuesOf(entry, measureType).hasValue())
            continue;
        if (seen.contains(entry.captureTime))
            return true;
        seen.insert(entry.captureTime);
    }
    return false;
}

QList<ImageTrendData> sortTrendData(const QList<ImageTrendData>& entries, int sortType)
{
    QList<ImageTrendData> sorted;
    for (const ImageTrendData& entry : entries) {
        if (entry.index > 0)
            sorted.append(entry);
    }
    if (sortType != SortTileOrder && sortType != SortCaptureTime)
        return sorted;
    // The unsigned compare puts a negative capture time last: -1 becomes the largest quint64.
    const auto key = [sortType](const ImageTrendData& entry) -> quint64 {
        return sortType == SortCaptureTime ? quint64(entry.captureTime) : quint64(entry.index);
    };
    // A bubble sort swapping only strictly smaller neighbours: equal keys keep their order.
    for (int last = sorted.size() - 1; last > 0; --last) {
        for (int i = 0; i < last; ++i) {
            if (key(sorted.at(i + 1)) < key(sorted.at(i)))
                sorted.swapItemsAt(i, i + 1);
        }
    }
    return sorted;
}

TrendChartPoints buildChartPoints(const QList<ImageTrendData>& entries, int measureType, int sortType, int tempUnit,
                                  int precisionUnit)
{
    TrendChartPoints chart;
    chart.sortType = sortType;
    if (sortType == SortCaptureTime && hasSameCaptureTime(entries, measureType)) {
        chart.sortType = SortTileOrder;
        chart.fellBack = true;
    }
    for (const ImageTrendData& entry : sortTrendData(entries, chart.sortType)) {
        TrendRow row;
        row.captureTime = entry.captureTime;
        const TrendValues values = valuesOf(entry, measureType);
        row.hasValue = values.hasValue();
        const float celsius[LineTypeCount] = {values.maximum, values.minimum, values.average};
        // The same unsigned conversion as in the sort key, so that x rises in row order.
        const double x = chart.sortType == SortCaptureTime ? double(quint64(entry.captureTime)) : double(entry.index);
        for (int line = 0; line < LineTypeCount; ++line) {
            row.values[line] = row.hasValue ? double(convertTemperature(tempUnit, precisionUnit, celsius[line]))
                                            : double(ImageTrendData::noValue);
            // Rows and points differ in number once a picture has no values: with the second of
            // three empty, point 1 belongs to row 2.
            if (row.hasValue)
                chart.lines[line].append(TrendPoint{entry.captureTime, QPointF(x, row.values[line])});
        }
        chart.rows.append(row);
    }
    return chart;
}

} // namespace trendchart
