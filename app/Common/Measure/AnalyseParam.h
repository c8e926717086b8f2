#pragma once

#include <QList>
#include <QMetaType>
#include <QPainterPath>
#include <QPoint>
#include <QRect>

// An analysis object's graphics kind (GraphicsKind) and its shape in image pixels: the canvas
// object's area path, or the path createShapePath builds from stored points. The graphics scene
// hands a map of object id to AnalyseParam (inside QVariant) to the video sources, which measure
// inside each shape on their own threads. A plain value: copies share nothing mutable.
struct AnalyseParam {
    int type = 0;
    QPainterPath area;

    // The object of kind with the path createShapePath builds from points.
    static AnalyseParam fromPoints(int kind, const QList<QPoint>& points);

    // Whether pixel belongs to the object:
    // - point: the pixel under the path's current position, each coordinate rounded down (a path
    //   without elements holds nothing);
    // - line and temperature-difference line: the pixel lies on a segment between consecutive
    //   path elements, one pixel per column (see the segment rule in AnalyseParam.cpp); a path of
    //   fewer than two elements holds nothing;
    // - every other kind: QPainterPath::contains with the path's fill rule (odd-even by default);
    //   inclusive rectangles then cover columns x0..x1 and rows y0..y1.
    bool contains(const QPoint& pixel) const;

    // A rectangle, clipped to a frame of frameWidth x frameHeight, outside which contains() is
    // false for every pixel of that frame; empty when no pixel can belong. Scans visit only it.
    QRect pixelBounds(int frameWidth, int frameHeight) const;
};
Q_DECLARE_METATYPE(AnalyseParam)

// Registers AnalyseParam under the meta-type name "AnalyseParam" (start-up calls it once; calling
// again is harmless). Returns the type id.
int registerAnalyseParamMetaType();

// The shape of an analysis object in image pixels; an empty path for a kind outside 1..8 or when
// the kind lacks points:
// 1 point: move to point 0;
// 2 line: an open polygon through all points;
// 3 temperature-difference line: point 0 to point 1;
// 4 rectangle and 8 three-phase: corners points 0 and 1 in the given order, both inclusive
//   (width x1 - x0 + 1, height y1 - y0 + 1), not normalised;
// 5 ellipse: inscribed in that same rectangle;
// 6 polygon and 7 outline: a closed polygon through all points.
QPainterPath createShapePath(int kind, const QList<QPoint>& points);
