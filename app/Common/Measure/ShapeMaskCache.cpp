/*
 * Turns a shape into horizontal runs of pixels and keeps them per object id, so an unchanged shape
 * is not scanned again. ShapeMaskCache::spans compares the stored kind, path and area with those
 * asked for and calls buildShapeSpans on a difference; that walks the shape's bounds row by row,
 * by binary search or full scan, with AnalyseParam::contains as the judge. forCurrentThread gives
 * each thread its own cache, so no lock is needed.
 */
#include "Common/Measure/ShapeMaskCache.h"

#include "Common/Measure/AnalyseObjectKinds.h"

#include <algorithm>
#include <cmath>

namespace shapemaskcache {

// Exact comparison: QPainterPath's own operator== is fuzzy, and a mask must follow the exact rule.
bool isSamePath(const QPainterPath& first, const QPainterPath& second)
{
    // The equal count also keeps the loop below within both paths.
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

namespace shapemaskcache {

bool isConvexArea(int type)
{
    // Polygons and outlines stay out: they may have several runs in a row, which a binary search
    // would miss.
    return type == GraphicsKindRectangle || type == GraphicsKindEllipse || type == GraphicsKindThreePhase;
}

// Rectangles and ellipses cover one run per row around their centre column, so each row needs a
// few containment tests rather than one per pixel (an ellipse's test walks its curves). A row
// whose centre pixel is outside is scanned whole, which keeps the result the plain rule's.
void appendConvexRowRun(const AnalyseParam& shape, int y, int left, int right, int centre,
                        std::vector<PixelSpan>& spans)
{
    // The caller has found centre inside, so high stays an inside pixel while low closes in on the
    // run's first. With left 0, centre 5 and the run starting at 3, the tests hit 2, 4 and 3.
    int low = left;
    int high = centre;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (shape.contains(QPoint(middle, y)))
            high = middle;
        else
            low = middle + 1;
    }
    const int first = low;
    low = centre;
    high = right;
    while (low < high) {
        // Rounded up, because low may stay at middle: with low 5 and high 6, rounding down would
        // test 5 forever.
        const int middle = low + (high - low + 1) / 2;
        if (shape.contains(QPoint(middle, y)))
            low = middle;
        else
            high = middle - 1;
    }
    spans.push_back({y, first, low});
}

void appendScannedRow(const AnalyseParam& shape, int y, int left, int right, std::vector<PixelSpan>& spans)
{
    // -1 means no open run; it cannot be a column, as the bounds are clipped to start at 0 or
    // later.
    int runStart = -1;
    for (int x = left; x <= right; ++x) {
        const bool inside = shape.contains(QPoint(x, y));
        if (inside && runStart < 0)
            runStart = x;
        if (!inside && runStart >= 0) {
            spans.push_back({y, runStart, x - 1});
            runStart = -1;
        }
    }
    // Closes a run that reaches the last column, which the loop leaves open.
    if (runStart >= 0)
        spans.push_back({y, runStart, right});
}

} // namespace shapemaskcache

std::vector<PixelSpan> buildShapeSpans(const AnalyseParam& shape, const QRect& area)
{
    std::vector<PixelSpan> spans;
    // right() and bottom() are inclusive, so + 1 gives the frame size that just reaches the area's
    // end.
    const QRect bounds = shape.pixelBounds(area.right() + 1, area.bottom() + 1).intersected(area);
    if (bounds.isEmpty())
        return spans;
    const bool convex = shapemaskcache::isConvexArea(shape.type);
    // Clamped because the binary searches need the centre between left and right, even when the
    // shape's middle is clipped away.
    const int centre =
        convex ? std::clamp(int(std::floor(shape.area.controlPointRect().center().x())), bounds.left(), bounds.right())
               : 0;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        if (convex && shape.contains(QPoint(centre, y)))
            shapemaskcache::appendConvexRowRun(shape, y, bounds.left(), bounds.right(), centre, spans);
        else
            shapemaskcache::appendScannedRow(shape, y, bounds.left(), bounds.right(), spans);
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
    // A new id gets an entry whose null area marks it as not built yet.
    Entry& entry = m_entries[id];
    const bool isCurrent = !entry.area.isNull() && entry.area == area && entry.shape.type == shape.type &&
                           shapemaskcache::isSamePath(entry.shape.area, shape.area);
    if (!isCurrent) {
        entry.shape = shape;
        entry.area = area;
        entry.spans = buildShapeSpans(shape, area);
    }
    // Refers into the entry: a later call with this id may refill it and retainOnly may erase it.
    return entry.spans;
}

void ShapeMaskCache::retainOnly(const QMap<qint64, AnalyseParam>& shapes)
{
    // erase returns the next entry, so the iterator is advanced only when an entry stays.
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        if (shapes.contains(entry->first))
            ++entry;
        else
            entry = m_entries.erase(entry);
    }
}
