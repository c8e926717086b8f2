#pragma once

#include <QPainterPath>
#include <QPair>
#include <QPointF>
#include <QRect>
#include <QRectF>

// The geometry of a report arrow, in canvas pixels and independent of the zoom: the open head at the
// end point, the hit shape that narrows from the head to a point at the start, the grab boxes around
// both ends and the box the arrow widget takes.
class ReportArrowShape {
public:
    // The head's length: the height of an equilateral triangle of side 16.
    static double headLength();
    static constexpr double kDrawnHalfWidth = 8.0;
    static constexpr double kInnerHalfWidth = 4.0;
    static constexpr int kFitMargin = 8;

    // The two corners of the head base of half-width w, for the apex and the arrow's other end; the
    // first corner lies on the same side for every w.
    static QPair<QPointF, QPointF> headBaseCorners(const QPointF& apex, const QPointF& other, double halfWidth);
    // The 9 x 9 grab box around a point.
    static QRectF endBox(const QPointF& point);
    // Start, inner corner, outer corner, end, outer, inner, back to start, and both end boxes, with
    // the odd-even rule (a point in both the head and a box is outside).
    static QPainterPath hitPath(const QPointF& start, const QPointF& end);
    // The hit shape's bounds rounded to whole pixels and grown by the fit margin.
    static QRect fittedGeometry(const QPointF& start, const QPointF& end);
};
