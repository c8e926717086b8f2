#include "Common/Measure/ShapeMaskCache.h"

namespace shapemaskcache {

// Exact comparison: QPainterPath's own operator== is fuzzy, and a mask must follow the exact rule.
bool isSamePath(const QPainterPath& first, const QPainterPath& second)
{
    if (first.elementCount() != second.elementCount() || first.fillRule() != second.fillRule())
        return false;
    for (int index = 0; index < first.elementCount(); ++index) {
        const QPainterPath::Element a = first.elementAt(index);
        const QPainterPath::Element b = second.elementAt(index);
        if (a.type != b.type || a.x != b.x || a.y != b.y)
            return false;
    }
    return true;
}

} // namespace shapemaskcache

std::vector<PixelSpan> buildShapeSpans(const AnalyseParam& shape, const QRect& area)
{
    std::vector<PixelSpan> spans;
    const QRect bounds = shape.pixelBounds(area.right() + 1, area.bottom() + 1).intersected(area);
    if (bounds.isEmpty())
        return spans;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        int runStart = -1;
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const bool inside = shape.contains(QPoint(x, y));
            if (inside && runStart < 0)
                runStart = x;
            if (!inside && runStart >= 0) {
                spans.push_back({y, runStart, x - 1});
                runStart = -1;
            }
        }
        if (runStart >= 0)
            spans.push_back({y, runStart, bounds.right()});
    }
    return spans;
}

ShapeMaskCache& ShapeMaskCache::forCurrentThread()
{
    thread_local ShapeMaskCache cache;
    return cache;
}

const std::vector<PixelSpan>& ShapeMaskCache::spans(qint64 id, const AnalyseParam& shape, const QRect& area)
{
    Entry& entry = m_entries[id];
    const bool isCurrent = !entry.area.isNull() && entry.area == area && entry.shape.type == shape.type &&
                           shapemaskcache::isSamePath(entry.shape.area, shape.area);
    if (!isCurrent) {
        entry.shape = shape;
        entry.area = area;
        entry.spans = buildShapeSpans(shape, area);
    }
    return entry.spans;
}

void ShapeMaskCache::retainOnly(const QMap<qint64, AnalyseParam>& shapes)
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (shapes.contains(entry->first))
            ++entry;
        else
            entry = m_entries.erase(entry);
    }
}
