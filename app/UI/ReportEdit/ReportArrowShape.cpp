/*
 * Computes the outline of an arrow from its two end points. headBaseCorners finds the head's
 * corners; hitPath calls it for two half-widths and adds the end boxes, and fittedGeometry takes
 * the bounds of that path.
 */
#include "UI/ReportEdit/ReportArrowShape.h"

#include <QPolygonF>

#include <cmath>

double ReportArrowShape::headLength()
{
    return 8.0 * std::sqrt(3.0);
}

QPair<QPointF, QPointF> ReportArrowShape::headBaseCorners(const QPointF& apex, const QPointF& other, double halfWidth)
{
    const double a = headLength();
    // Two equal points also end here, so the division by length below cannot meet zero.
    if (apex.y() == other.y()) {
        const double x = other.x() >= apex.x() ? apex.x() + a : apex.x() - a;
        return {QPointF(x, apex.y() - halfWidth), QPointF(x, apex.y() + halfWidth)};
    }
    if (apex.x() == other.x()) {
        const double y = other.y() > apex.y() ? apex.y() + a : apex.y() - a;
        return {QPointF(apex.x() - halfWidth, y), QPointF(apex.x() + halfWidth, y)};
    }
    // With the apex at (0, 0), the other end at (30, 40) and half-width 8, the base lies near
    // (8.3, 11.1) and the corners near (14.7, 6.3) and (1.9, 15.9).
    const double dx = other.x() - apex.x();
    const double dy = other.y() - apex.y();
    const double length = std::hypot(dx, dy);
    const double ux = dx / length;
    const double uy = dy / length;
    const QPointF base(apex.x() + a * ux, apex.y() + a * uy);
    // Perpendicular chosen so that a horizontal arrow keeps the upper corner first.
    const QPointF perpendicular(uy, -ux);
    const QPointF offset = perpendicular * halfWidth;
    const bool upperFirst = perpendicular.y() < 0 || (perpendicular.y() == 0 && perpendicular.x() < 0);
    return upperFirst ? qMakePair(base + offset, base - offset) : qMakePair(base - offset, base + offset);
}

QRectF ReportArrowShape::endBox(const QPointF& point)
{
    // Four pixels on either side plus the point's own make nine.
    return QRectF(point.x() - 4, point.y() - 4, 9, 9);
}

QPainterPath ReportArrowShape::hitPath(const QPointF& start, const QPointF& end)
{
    const QPair<QPointF, QPointF> inner = headBaseCorners(end, start, kInnerHalfWidth);
    const QPair<QPointF, QPointF> outer = headBaseCorners(end, start, kDrawnHalfWidth);
    QPainterPath path;
    path.addPolygon(QPolygonF({start, inner.first, outer.first, end, outer.second, inner.second, start}));
    path.closeSubpath();
    path.addRect(endBox(start));
    path.addRect(endBox(end));
    return path;
}

QRect ReportArrowShape::fittedGeometry(const QPointF& start, const QPointF& end)
{
    // The path has straight edges only, so its control points give the exact bounds.
    const QRect bounds = hitPath(start, end).controlPointRect().toRect();
    return bounds.adjusted(-kFitMargin, -kFitMargin, kFitMargin, kFitMargin);
}
