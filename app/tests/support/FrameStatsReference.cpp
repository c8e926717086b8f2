/*
 * Computes maximum, minimum and average of a frame and of each shape in it by visiting the pixels
 * one by one. Each pixel goes into the accumulator of the whole frame and into that of every shape
 * containing it; the results are written out at the end. The operators below compare and print the
 * records for the tests.
 */
#include "FrameStatsReference.h"

namespace calorix::apptest {

namespace {

struct ReferenceAccumulator {
    bool isFirst = true;
    // 64 bits, since a 32-bit sum could overflow after 65536 pixels of extreme value.
    qint64 sum = 0;
    qint32 count = 0;
    RegionRawStats stats;

    void add(qint16 value, int x, int y)
    {
        if (isFirst) {
            stats.max = stats.min = value;
            stats.maxPos = stats.minPos = QPoint(x, y);
            isFirst = false;
        }
        sum += value;
        ++count;
        // Strictly greater, and strictly less below, so among equal values the first in raster
        // order keeps its position.
        if (value > stats.max) {
            stats.max = value;
            stats.maxPos = QPoint(x, y);
        }
        if (value < stats.min) {
            stats.min = value;
            stats.minPos = QPoint(x, y);
        }
    }

    RegionRawStats result() const
    {
        RegionRawStats out = count ? stats : RegionRawStats();
        // Integer division drops the fraction towards zero: a sum of -7 over 2 pixels gives -3.
        out.avg = count ? qint16(sum / count) : 0;
        return out;
    }
};

} // namespace

void referenceFrameRegionStats(const quint16* frame, uint width, uint height, const QMap<qint64, AnalyseParam>& shapes,
                               RegionRawStats* frameStats, QMap<qint64, RegionRawStats>* regionStats, bool wholeFrame)
{
    if (!frame || width == 0 || height == 0)
        return;
    // Leaves out 10 pixels on each side: a width of 24 measures columns 10 to 13. At 20 or less
    // nothing remains, and the outputs stay untouched.
    const int border = wholeFrame ? 0 : 10;
    if (!wholeFrame && (width <= 20 || height <= 20))
        return;
    ReferenceAccumulator whole;
    QMap<qint64, ReferenceAccumulator> regions;
    // Every shape gets an accumulator, so one that covers no measured pixel still has a record.
    for (auto shape = shapes.constBegin(); shape != shapes.constEnd(); ++shape)
        regions.insert(shape.key(), ReferenceAccumulator());
    for (int y = border; y < int(height) - border; ++y) {
        for (int x = border; x < int(width) - border; ++x) {
            // The bits are read as signed: 65535 counts as -1.
            const qint16 value = qint16(frame[y * int(width) + x]);
            whole.add(value, x, y);
            for (auto shape = shapes.constBegin(); shape != shapes.constEnd(); ++shape) {
                if (shape.value().contains(QPoint(x, y)))
                    regions[shape.key()].add(value, x, y);
            }
        }
    }
    if (frameStats)
        *frameStats = whole.result();
    if (regionStats) {
        regionStats->clear();
        for (auto region = regions.constBegin(); region != regions.constEnd(); ++region)
            regionStats->insert(region.key(), region.value().result());
    }
}

} // namespace calorix::apptest

bool operator==(const RegionRawStats& first, const RegionRawStats& second)
{
    return first.max == second.max && first.min == second.min && first.avg == second.avg &&
           first.maxPos == second.maxPos && first.minPos == second.minPos;
}

std::ostream& operator<<(std::ostream& stream, const RegionRawStats& stats)
{
    return stream << "{max " << stats.max << " at (" << stats.maxPos.x() << ", " << stats.maxPos.y() << "), min "
                  << stats.min << " at (" << stats.minPos.x() << ", " << stats.minPos.y() << "), avg " << stats.avg
                  << "}";
}
