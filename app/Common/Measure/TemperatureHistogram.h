#pragma once

#include <QList>
#include <QPointF>
#include <QtGlobal>

#include <vector>

// The histogram an object's chart shows: the share of its pixels at each tenth of a degree over
// the object's stored range. Not shared: one per call.
class TemperatureHistogram {
public:
    // Ranges wider than this many tenths (200 000 degrees, far beyond any camera) are refused
    // rather than listed point by point.
    static constexpr qint64 kMaxTenths = 2000000;

    // The stored range in tenths of a degree, both ends included.
    TemperatureHistogram(int lowerTenths, int upperTenths);

    // Counts one pixel: its key is int(roundToOneDecimal(t) x 10), truncated toward zero; a pixel
    // outside the range counts only in the total. A pixel without a value (NaN) is not counted.
    void add(float temperature);
    // The pixels counted, inside the range or not.
    qint64 valuedCount() const { return m_valuedCount; }
    // The pixels counted inside the range.
    qint64 binnedCount() const { return m_binnedCount; }
    // One point per tenth k of the range, ascending: (k / 10, count(k) x 100 / total in double
    // precision, not rounded), 0 where no pixel has that key. Empty when nothing was counted, the lower end lies
    // above the upper one or the range is wider than kMaxTenths.
    QList<QPointF> series() const;
    // The series in at most maxCount points that together hold every counted pixel of the range:
    // the points thinPointList keeps of series(), each holding the share of its own bin and of the
    // bins up to the next kept one, unrounded. Empty when series() is.
    QList<QPointF> groupedSeries(int maxCount) const;

private:
    int m_lowerTenths;
    int m_upperTenths;
    qint64 m_valuedCount = 0;
    qint64 m_binnedCount = 0;
    // One bin per tenth of the range.
    std::vector<qint64> m_bins;
};
