#pragma once

#include "Common/Measure/AnalyseParam.h"

#include <QMap>
#include <QRect>

#include <unordered_map>
#include <vector>

// A run of pixels of one row that belong to a shape: columns firstX..lastX of row y.
struct PixelSpan {
    int y = 0;
    int firstX = 0;
    int lastX = 0;
};

// The pixels of a shape inside a rectangle of a frame, as runs in raster order, found with
// AnalyseParam::contains over AnalyseParam::pixelBounds.
std::vector<PixelSpan> buildShapeSpans(const AnalyseParam& shape, const QRect& area);

// The spans of the shapes a thread measures frame after frame, keyed by object id and rebuilt only
// when an object's kind, path (compared exactly) or the measured rectangle changes. One cache per
// thread, so nothing is shared or locked.
class ShapeMaskCache {
public:
    static ShapeMaskCache& forCurrentThread();

    // The spans of shape (object id) within area; valid until the next call on this cache.
    const std::vector<PixelSpan>& spans(qint64 id, const AnalyseParam& shape, const QRect& area);
    // Forgets every object that is not in shapes, so the cache never outgrows what is measured.
    void retainOnly(const QMap<qint64, AnalyseParam>& shapes);
    int size() const { return int(m_entries.size()); }

private:
    struct Entry {
        AnalyseParam shape;
        QRect area;
        std::vector<PixelSpan> spans;
    };
    std::unordered_map<qint64, Entry> m_entries;
};
