#pragma once

#include <QRectF>
#include <QVector>

// The reading order of a page's elements, on their rectangles alone: rectangles are grouped into
// bands of vertical overlap (taken by top; a band ends at its largest bottom, and one starting at or
// below that bottom opens the next band), then ordered by band, left edge and list position. Any
// geometry sorts (zero heights, null rectangles, NaN read as 0), always to the same order. Plain Qt
// values only, so it can be checked on its own. Any thread.
QVector<int> readingOrder(const QVector<QRectF>& rects);
