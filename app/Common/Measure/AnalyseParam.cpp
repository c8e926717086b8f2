/*
 * Builds the path of an analysis object from its points and decides which pixels belong to it.
 * createShapePath makes the path; contains tests a pixel by one of three rules picked by type: a
 * single pixel, segments or a filled area. pixelBounds splits by the same three rules, so a rule
 * changed in contains needs the matching change there, or scans limited to the bounds would miss
 * pixels.
 */
#include "Common/Measure/AnalyseParam.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/PictureTransform.h"

#include <QPolygonF>

#include <algorithm>
#include <climits>
#include <cmath>

namespace analyseparam {

// Segment ends and pixels are compared as 16-bit integers, the ends truncated first.
qint16 truncateTo16Bits(double coordinate)
{
    // Converting NaN or infinity to an integer is undefined, so such a coordinate counts as 0.
    if (!std::isfinite(coordinate))
        return 0;
    // The clamp keeps the conversion to int defined. The narrowing to 16 bits then wraps instead
    // of saturating: 40000 becomes -25536.
    const double clamped = std::clamp(std::trunc(coordinate), double(INT_MIN), double(INT_MAX));
    return qint16(int(clamped));
}

// One pixel per column: the row is the truncated line equation in single precision; a vertical
// segment covers every row between its ends.
bool segmentContains(const QPoint& pixel, const QPointF& start, const QPointF& end)
{
    const qint16 ax = truncateTo16Bits(start.x());
    const qint16 ay = truncateTo16Bits(start.y());
    const qint16 bx = truncateTo16Bits(end.x());
    const qint16 by = truncateTo16Bits(end.y());
    const qint16 px = qint16(pixel.x());
    const qint16 py = qint16(pixel.y());
    // A vertical segment is settled first because the slope below would divide by bx - ax = 0.
    if (ax == bx)
        return px == ax && py >= std::min(ay, by) && py <= std::max(ay, by);
    if (px < std::min(ax, bx) || px > std::max(ax, bx))
        return false;
    // From (0, 0) to (4, 2) the slope is 0.5: column 3 gives row 1.5, truncated to 1, so only (3,
    // 1) belongs there. A steep segment has gaps: (0, 0) to (1, 5) holds just its two ends.
    const float slope = float(by - ay) / float(bx - ax);
    const float row = float(ay) + float(px - ax) * slope;
    return py == int(row);
}

bool isSegmentKind(int type)
{
    return type == GraphicsKindLine || type == GraphicsKindTemperatureDifferenceLine;
}

} // namespace analyseparam

AnalyseParam AnalyseParam::fromPoints(int kind, const QList<QPoint>& points)
{
    return AnalyseParam{kind, createShapePath(kind, points)};
}

bool AnalyseParam::contains(const QPoint& pixel) const
{
    const int elementCount = area.elementCount();
    if (type == GraphicsKindPoint)
        return elementCount > 0 && pixelAt(area.currentPosition()) == pixel;
    if (analyseparam::isSegmentKind(type)) {
        // Element types are not looked at, so a move between two subpaths counts as a segment as
        // well.
        for (int index = 0; index + 1 < elementCount; ++index) {
            if (analyseparam::segmentContains(pixel, area.elementAt(index), area.elementAt(index + 1)))
                return true;
        }
        return false;
    }
    return area.contains(QPointF(pixel));
}

QRect AnalyseParam::pixelBounds(int frameWidth, int frameHeight) const
{
    // Negative sizes become 0, which makes the frame empty and ends the work in the next test.
    const QRect frame(0, 0, std::max(frameWidth, 0), std::max(frameHeight, 0));
    if (area.elementCount() == 0 || frame.isEmpty())
        return QRect();
    if (type == GraphicsKindPoint)
        return frame.intersected(QRect(pixelAt(area.currentPosition()), QSize(1, 1)));
    if (analyseparam::isSegmentKind(type)) {
        // Pixels wrap to 16 bits in the segment rule, so a frame that wide is scanned whole.
        if (frameWidth > SHRT_MAX || frameHeight > SHRT_MAX)
            return frame;
        // The starting values give way to the first element, and there is one, since an empty path
        // has already returned. The ends are truncated exactly as segmentContains does it.
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (int index = 0; index < area.elementCount(); ++index) {
            const QPainterPath::Element element = area.elementAt(index);
            const int x = analyseparam::truncateTo16Bits(element.x);
            const int y = analyseparam::truncateTo16Bits(element.y);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        // Truncating a single-precision row can land one row beyond an end.
        return frame.intersected(QRect(QPoint(left, top - 1), QPoint(right, bottom + 1)));
    }
    // QPainterPath::contains is false outside the control-point rectangle.
    const QRectF controlBox = area.controlPointRect();
    // Non-finite bounds cannot be turned into columns and rows, so the whole frame is scanned
    // instead.
    if (!std::isfinite(controlBox.left()) || !std::isfinite(controlBox.right()) || !std::isfinite(controlBox.top()) ||
        !std::isfinite(controlBox.bottom()))
        return frame;
    // Clipping happens in double, before the conversion to int, so a shape far outside the frame
    // cannot overflow. Rounding outwards may add a column or row but loses none: a box from 2 to 6
    // visits column 6 although its last pixel is 5.
    const double left = std::max(std::floor(controlBox.left()), 0.0);
    const double top = std::max(std::floor(controlBox.top()), 0.0);
    const double right = std::min(std::ceil(controlBox.right()), double(frameWidth - 1));
    const double bottom = std::min(std::ceil(controlBox.bottom()), double(frameHeight - 1));
    if (left > right || top > bottom)
        return QRect();
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

int registerAnalyseParamMetaType()
{
    return qRegisterMetaType<AnalyseParam>("AnalyseParam");
}

QPainterPath createShapePath(int kind, const QList<QPoint>& points)
{
    QPainterPath path;
    switch (kind) {
    case GraphicsKindPoint:
        if (!points.isEmpty())
            path.moveTo(points.at(0));
        break;
    case GraphicsKindLine:
        if (!points.isEmpty())
            path.addPolygon(QPolygonF(QPolygon(points.toVector())));
        break;
    case GraphicsKindTemperatureDifferenceLine:
        if (points.size() >= 2) {
            path.moveTo(points.at(0));
            path.lineTo(points.at(1));
        }
        break;
    case GraphicsKindRectangle:
    case GraphicsKindThreePhase:
    case GraphicsKindEllipse:
        if (points.size() >= 2) {
            const QPoint first = points.at(0);
            const QPoint second = points.at(1);
            // Corners (2, 3) and (5, 7) give width 4 and height 5. Without the + 1 the column and
            // row of the second corner would fall outside.
            const QRectF inclusive(first.x(), first.y(), second.x() - first.x() + 1, second.y() - first.y() + 1);
            if (kind == GraphicsKindEllipse)
                path.addEllipse(inclusive);
            else
                path.addRect(inclusive);
        }
        break;
    case GraphicsKindPolygon:
    case GraphicsKindOutline:
        if (!points.isEmpty()) {
            // addPolygon leaves the outline open; closeSubpath adds the side from the last point
            // back to the first.
            path.addPolygon(QPolygonF(QPolygon(points.toVector())));
            path.closeSubpath();
        }
        break;
    default:
        break;
    }
    return path;
}
