#include "Common/Measure/ShapeStatistics.h"

#include "Common/Measure/ShapeMaskCache.h"

#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>

namespace shapestatistics {

constexpr int kBorderPixels = 10;

struct FrameSize {
    int width = 0;
    int height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

// Sizes come by pointer; a null pointer counts as 0. Sizes beyond int are refused as empty: no
// buffer that large is ever handed over.
FrameSize frameSize(const uint* width, const uint* height)
{
    if (!width || !height || *width > uint(INT_MAX) || *height > uint(INT_MAX))
        return {};
    if (qint64(*width) * qint64(*height) > qint64(INT_MAX))
        return {};
    return {int(*width), int(*height)};
}

// Calls visit(x, y, index) for every pixel of shape in raster order.
template <typename Visit> void forEachShapePixel(const AnalyseParam& shape, const FrameSize& size, Visit visit)
{
    for (const PixelSpan& span : buildShapeSpans(shape, QRect(0, 0, size.width, size.height))) {
        for (int x = span.firstX; x <= span.lastX; ++x)
            visit(x, span.y, qint64(span.y) * size.width + x);
    }
}

// Clears out, then appends every pixel of the shape with its value.
template <typename Value, typename Point>
void collectShapeValues(const Value* values, const uint* width, const uint* height, const AnalyseParam* shape,
                        QList<Point>* out)
{
    const FrameSize size = frameSize(width, height);
    if (!values || !shape || !out || size.isEmpty())
        return;
    out->clear();
    forEachShapePixel(*shape, size, [&](int x, int y, qint64 index) { out->append({QPoint(x, y), values[index]}); });
}

// Maximum and minimum from the extreme values of Value, with their first pixels, and the average
// through a sum of type Sum (integer sums truncate toward zero).
template <typename Sum, typename Value, typename Stats>
bool shapeStats(const Value* values, const uint* width, const uint* height, const AnalyseParam* shape, Stats* out)
{
    const FrameSize size = frameSize(width, height);
    if (!values || !shape || !out || size.isEmpty())
        return false;
    out->max = std::numeric_limits<Value>::lowest();
    out->min = std::numeric_limits<Value>::max();
    Sum sum = 0;
    qint64 count = 0;
    forEachShapePixel(*shape, size, [&](int x, int y, qint64 index) {
        const Value value = values[index];
        if constexpr (std::is_floating_point<Value>::value) {
            // A cell without a value (NaN) is no extreme and no part of the average.
            if (std::isnan(value))
                return;
        }
        if (value > out->max) {
            out->max = value;
            out->maxPos = QPoint(x, y);
        }
        if (value < out->min) {
            out->min = value;
            out->minPos = QPoint(x, y);
        }
        sum += value;
        ++count;
    });
    if (count == 0)
        return false;
    out->avg = Value(sum / Sum(count));
    return true;
}

// A frame's or a shape's running statistics, started from its first pixel.
struct RegionAccumulator {
    bool isFirst = true;
    qint64 sum = 0;
    qint32 count = 0;
    qint16 max = 0;
    qint16 min = 0;
    QPoint maxPos;
    QPoint minPos;

    void add(qint16 value, int x, int y)
    {
        if (isFirst) {
            max = min = value;
            maxPos = minPos = QPoint(x, y);
            isFirst = false;
        }
        sum += value;
        ++count;
        if (value > max) {
            max = value;
            maxPos = QPoint(x, y);
        }
        if (value < min) {
            min = value;
            minPos = QPoint(x, y);
        }
    }

    RegionRawStats result() const
    {
        RegionRawStats stats;
        if (count == 0)
            return stats;
        stats.max = max;
        stats.min = min;
        stats.avg = qint16(sum / count);
        stats.maxPos = maxPos;
        stats.minPos = minPos;
        return stats;
    }
};

} // namespace shapestatistics

using shapestatistics::FrameSize;

void collectShapeTemperatures(const float* matrix, const uint* width, const uint* height, const AnalyseParam* shape,
                              QList<AnalysePointTemp>* out)
{
    shapestatistics::collectShapeValues(matrix, width, height, shape, out);
}

void collectShapeRawValues(const qint16* frame, const uint* width, const uint* height, const AnalyseParam* shape,
                           QList<AnalysePointRaw>* out)
{
    shapestatistics::collectShapeValues(frame, width, height, shape, out);
}

bool calcShapeTemperatureStats(const float* matrix, const uint* width, const uint* height, const AnalyseParam* shape,
                               ShapeTempStats* out)
{
    // A float sum passes 2^24 on large regions and its average drifts; double keeps it exact.
    return shapestatistics::shapeStats<double>(matrix, width, height, shape, out);
}

bool calcShapeRawStats(const qint16* frame, const uint* width, const uint* height, const AnalyseParam* shape,
                       ShapeRawStats* out)
{
    return shapestatistics::shapeStats<qint64>(frame, width, height, shape, out);
}

void calcFrameRegionStats(const quint16* frame, uint width, uint height, const QMap<qint64, AnalyseParam>& shapes,
                          RegionRawStats* frameStats, QMap<qint64, RegionRawStats>* regionStats, bool wholeFrame)
{
    const FrameSize size = shapestatistics::frameSize(&width, &height);
    if (!frame || size.isEmpty())
        return;
    QRect measured(0, 0, size.width, size.height);
    if (!wholeFrame) {
        const int border = shapestatistics::kBorderPixels;
        if (size.width <= 2 * border || size.height <= 2 * border)
            return;
        measured.adjust(border, border, -border, -border);
    }
    // Raw values are signed 16-bit, whatever type the caller's buffer has.
    const qint16* values = reinterpret_cast<const qint16*>(frame);

    if (frameStats) {
        shapestatistics::RegionAccumulator whole;
        for (int y = measured.top(); y <= measured.bottom(); ++y) {
            const qint16* row = values + qint64(y) * size.width;
            for (int x = measured.left(); x <= measured.right(); ++x)
                whole.add(row[x], x, y);
        }
        *frameStats = whole.result();
    }

    if (!regionStats)
        return;
    regionStats->clear();
    ShapeMaskCache& cache = ShapeMaskCache::forCurrentThread();
    for (auto shape = shapes.constBegin(); shape != shapes.constEnd(); ++shape) {
        shapestatistics::RegionAccumulator region;
        for (const PixelSpan& span : cache.spans(shape.key(), shape.value(), measured)) {
            const qint16* row = values + qint64(span.y) * size.width;
            for (int x = span.firstX; x <= span.lastX; ++x)
                region.add(row[x], x, span.y);
        }
        regionStats->insert(shape.key(), region.result());
    }
    cache.retainOnly(shapes);
}
