/*
 * Sorts rectangles into the order a page is read: bands from top to bottom, and left to right
 * within a band. A sweep over the rectangles by top edge forms the bands, and the result holds
 * positions in the input list.
 */
#include "ReportDocument/ReportReadingOrder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace reportreadingorder {

struct Entry {
    int position;
    double top;
    double bottom;
    double left;
    int band;
};

// NaN sorts as 0, so every key is ordered.
double orderKey(double value)
{
    return std::isnan(value) ? 0.0 : value;
}

} // namespace reportreadingorder

QVector<int> readingOrder(const QVector<QRectF>& rects)
{
    using reportreadingorder::Entry;
    using reportreadingorder::orderKey;
    std::vector<Entry> entries;
    entries.reserve(size_t(rects.size()));
    for (int position = 0; position < rects.size(); ++position) {
        const QRectF& rect = rects.at(position);
        const double top = orderKey(rect.y());
        const double bottom = orderKey(rect.y() + rect.height());
        // With a negative height the bottom is raised to the top, so no entry ends above its
        // start.
        entries.push_back({position, top, std::max(top, bottom), orderKey(rect.x()), 0});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.top < b.top; });
    int band = -1;
    double bandBottom = 0.0;
    for (Entry& entry : entries) {
        // Touching edges do not overlap. Spans 0-10, 8-20, 15-30 and 30-40 get bands 0, 0, 0 and
        // 1: the third joins through the second, though it misses the first.
        if (band < 0 || entry.top >= bandBottom) {
            ++band;
            bandBottom = entry.bottom;
        } else {
            bandBottom = std::max(bandBottom, entry.bottom);
        }
        entry.band = band;
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.band != b.band)
            return a.band < b.band;
        if (a.left != b.left)
            return a.left < b.left;
        // The input position breaks ties, so std::sort, which is not stable, still gives one fixed
        // order.
        return a.position < b.position;
    });
    QVector<int> order;
    order.reserve(rects.size());
    for (const Entry& entry : entries)
        order.append(entry.position);
    return order;
}
