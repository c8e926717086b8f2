/*
 * Keeps the shape of one analysis object and derives its bounding box, pixel points, area path,
 * handles and hit shape from it. The kind decides which source fields count: start and end points,
 * a rectangle or vertices. finish derives everything for a new shape; later changes go through
 * translate and resize, which derive again. A resize is tried on copies and stored once it fits
 * the scene, so a refused one changes nothing. hitTest returns the handle index that resize
 * expects, so the order in handlePoints must match the resize methods.
 */
#include "UI/Common/Canvas/ObjectGeometry.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "UI/Common/DisplayHelpers.h"

#include <algorithm>
#include <cmath>

namespace objectgeometry {

QRectF handleSquare(const QPointF& centre)
{
    const double half = ObjectGeometry::kHandleSize / 2;
    return QRectF(centre.x() - half, centre.y() - half, ObjectGeometry::kHandleSize, ObjectGeometry::kHandleSize);
}

QPainterPath closedPath(const QPolygonF& vertices)
{
    QPainterPath path;
    path.addPolygon(vertices);
    path.closeSubpath();
    return path;
}

bool isBoxKind(int kind)
{
    return kind == GraphicsKindRectangle || kind == GraphicsKindThreePhase;
}

bool isVertexKind(int kind)
{
    return kind == GraphicsKindLine || kind == GraphicsKindPolygon || kind == GraphicsKindOutline;
}

// Twice the signed area: its sign is the polygon's orientation.
double signedArea(const QPolygonF& polygon)
{
    // For the square (0,0), (2,0), (2,2), (0,2) the terms are 0, 4, 4 and 0. The sum 8 is twice
    // the area, and positive means clockwise on screen, where y grows downwards.
    double sum = 0;
    for (int index = 0; index < polygon.size(); ++index) {
        const QPointF& a = polygon.at(index);
        // The remainder pairs the last vertex with the first. An empty polygon skips the loop and
        // gives 0.
        const QPointF& b = polygon.at((index + 1) % polygon.size());
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum;
}

} // namespace objectgeometry

ObjectGeometry::ObjectGeometry(int kind) : m_kind(kind) {}

// The rectangle comes first because deriveShapes reads it.
void ObjectGeometry::finish()
{
    deriveRectangle();
    deriveShapes();
    m_ready = true;
}

// A drag from (50, 40) to (10, 20) gives a rectangle at (10, 20), 40 wide and 20 high. The start
// and end points keep the direction of the drag.
void ObjectGeometry::deriveRectangle()
{
    if (m_kind == GraphicsKindTemperatureDifferenceLine || m_kind == GraphicsKindEllipse ||
        objectgeometry::isBoxKind(m_kind))
        m_geometry.rect = QRectF(m_geometry.startPoint, m_geometry.endPoint).normalized();
}

// Must run after every change of the source geometry, or the box, points and path describe the old
// shape.
void ObjectGeometry::deriveShapes()
{
    const GraphicsGeometry& g = m_geometry;
    // The cases below append to both, so leftovers of the previous shape have to go first.
    m_points.clear();
    m_areaPath = QPainterPath();
    switch (m_kind) {
    case GraphicsKindPoint:
        // The 8 pixels match the radius hitShape uses for a point.
        m_boundingBox = QRectF(g.startPoint - QPointF(8, 8), g.startPoint + QPointF(8, 8));
        m_points << pixelAt(g.startPoint);
        // A path with a position but no area, as a point encloses nothing.
        m_areaPath.moveTo(g.startPoint);
        break;
    case GraphicsKindTemperatureDifferenceLine:
        // The margin gives a horizontal or vertical line, whose rectangle has no height or width,
        // a box with some area.
        m_boundingBox = g.rect.adjusted(-4, -4, 4, 4);
        m_points << pixelAt(g.startPoint) << pixelAt(g.endPoint);
        m_areaPath.moveTo(g.startPoint);
        m_areaPath.lineTo(g.endPoint);
        break;
    case GraphicsKindRectangle:
    case GraphicsKindThreePhase:
    case GraphicsKindEllipse:
        m_boundingBox = g.rect.adjusted(-4, -4, 4, 4);
        // Two opposite corners are enough for these three kinds; the area path is what tells an
        // ellipse from a rectangle.
        m_points << pixelAt(g.rect.topLeft()) << pixelAt(g.rect.bottomRight());
        if (m_kind == GraphicsKindEllipse)
            m_areaPath.addEllipse(g.rect);
        else
            m_areaPath.addRect(g.rect);
        break;
    case GraphicsKindLine:
    case GraphicsKindPolygon:
    case GraphicsKindOutline:
        // Without the test for emptiness, the margin would turn no vertices into an 8 x 8 box
        // around the origin.
        m_boundingBox = g.vertices.isEmpty()
                            ? QRectF()
                            : objectgeometry::closedPath(g.vertices).controlPointRect().adjusted(-4, -4, 4, 4);
        for (const QPointF& vertex : g.vertices)
            m_points << pixelAt(vertex);
        // A line stays open; for the other two kinds the last vertex is joined to the first.
        if (m_kind == GraphicsKindLine)
            m_areaPath.addPolygon(g.vertices);
        else
            m_areaPath = objectgeometry::closedPath(g.vertices);
        break;
    default:
        m_boundingBox = QRectF();
        break;
    }
}

// Built anew on each call from the current geometry, and wider than the drawn shape so that thin
// objects can be grabbed.
QPainterPath ObjectGeometry::hitShape() const
{
    const GraphicsGeometry& g = m_geometry;
    QPainterPath shape;
    switch (m_kind) {
    case GraphicsKindPoint:
        shape.addEllipse(g.startPoint, 8, 8);
        break;
    case GraphicsKindTemperatureDifferenceLine:
        shape = lineHandlePath(g.startPoint, g.endPoint);
        break;
    case GraphicsKindLine:
    case GraphicsKindPolygon:
    case GraphicsKindOutline: {
        // Two vertices enclose no area, so the line gets a band around it. A line with more
        // vertices is closed here, and the region it encloses counts as hit.
        if (m_kind == GraphicsKindLine && g.vertices.size() == 2) {
            shape = lineHandlePath(g.vertices.at(0), g.vertices.at(1));
            break;
        }
        // Squares turn the polygon's way, so under the winding rule they never cut holes in it.
        shape.setFillRule(Qt::WindingFill);
        shape.addPolygon(g.vertices);
        shape.closeSubpath();
        // A handle square listed from its top-left corner clockwise has a positive signed area;
        // for a polygon with a negative one the corners are reversed.
        const bool clockwise = objectgeometry::signedArea(g.vertices) >= 0;
        for (const QPointF& vertex : g.vertices) {
            const QRectF square = objectgeometry::handleSquare(vertex);
            QPolygonF corners;
            corners << square.topLeft() << square.topRight() << square.bottomRight() << square.bottomLeft();
            if (!clockwise)
                std::reverse(corners.begin(), corners.end());
            shape.addPolygon(corners);
            shape.closeSubpath();
        }
        break;
    }
    case GraphicsKindEllipse:
        shape.addEllipse(g.rect.adjusted(-4, -4, 4, 4));
        break;
    case GraphicsKindRectangle:
    case GraphicsKindThreePhase:
        shape.addRect(g.rect.adjusted(-4, -4, 4, 4));
        break;
    default:
        break;
    }
    return shape;
}

// Outlines the band that joins the handle squares of both ends. Corners 0 to 3 belong to a and 4
// to 7 to b, each clockwise from the top-left.
QPainterPath ObjectGeometry::lineHandlePath(const QPointF& a, const QPointF& b)
{
    const QRectF squareA = objectgeometry::handleSquare(a);
    const QRectF squareB = objectgeometry::handleSquare(b);
    const QPointF corners[8] = {squareA.topLeft(), squareA.topRight(), squareA.bottomRight(), squareA.bottomLeft(),
                                squareB.topLeft(), squareB.topRight(), squareB.bottomRight(), squareB.bottomLeft()};
    QVector<int> outline;
    // With b to the right and below, the outline runs 0, 1, 5, 6, 7, 3. It leaves out 2 and 4, the
    // corners that face the other square and lie inside the band.
    if (b.x() > a.x()) {
        if (b.y() > a.y())
            outline = {0, 1, 5, 6, 7, 3};
        else if (b.y() < a.y())
            outline = {0, 4, 5, 6, 2, 3};
        else
            outline = {0, 5, 6, 3};
    } else if (b.x() < a.x()) {
        if (b.y() > a.y())
            outline = {4, 0, 1, 2, 6, 7};
        else if (b.y() < a.y())
            outline = {4, 5, 1, 2, 3, 7};
        else
            outline = {4, 1, 2, 7};
    } else if (b.y() > a.y()) {
        // With b straight below, the top edge of a and the bottom edge of b are enough.
        outline = {0, 1, 6, 7};
    } else if (b.y() < a.y()) {
        outline = {4, 5, 2, 3};
    } else {
        // Both ends coincide, so one square is the whole shape.
        outline = {0, 1, 2, 3};
    }
    QPolygonF polygon;
    for (int corner : outline)
        polygon << corners[corner];
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QVector<QPointF> ObjectGeometry::handlePoints() const
{
    const GraphicsGeometry& g = m_geometry;
    const QRectF& r = g.rect;
    switch (m_kind) {
    case GraphicsKindTemperatureDifferenceLine:
        return {g.startPoint, g.endPoint};
    case GraphicsKindLine:
    case GraphicsKindPolygon:
        // Each vertex is a handle, so the handle index is also the vertex index that moveVertex
        // uses.
        return QVector<QPointF>(g.vertices.begin(), g.vertices.end());
    case GraphicsKindEllipse:
        // Left, top, right and bottom edge centres: the order of the handle indexes.
        return {QPointF(r.left(), r.center().y()), QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                QPointF(r.center().x(), r.bottom())};
    case GraphicsKindRectangle:
    case GraphicsKindThreePhase:
        // Clockwise from the top-left corner: the order of the handle indexes.
        return {
            r.topLeft(),     QPointF(r.center().x(), r.top()),    r.topRight(),   QPointF(r.right(), r.center().y()),
            r.bottomRight(), QPointF(r.center().x(), r.bottom()), r.bottomLeft(), QPointF(r.left(), r.center().y())};
    case GraphicsKindOutline: {
        QVector<QPointF> handles;
        // These handles do not resize: hitTest reports none for an outline, and resize refuses the
        // kind.
        for (int index : thinnedHandleIndexes(g.vertices.size()))
            handles << g.vertices.at(index);
        return handles;
    }
    default:
        return {};
    }
}

// Picks the largest step up to 20 for which vertexCount / step, in whole numbers, is above 30. For
// 100 vertices that is 3 (100 / 3 = 33, 100 / 4 = 25), giving indexes 3, 7, 11 up to 99, which
// makes 25 handles. With 30 vertices or fewer the step stays 0 and every vertex is listed.
QVector<int> ObjectGeometry::thinnedHandleIndexes(int vertexCount)
{
    int step = 0;
    for (int candidate = 20; candidate >= 1; --candidate) {
        if (vertexCount / candidate > 30) {
            step = candidate;
            break;
        }
    }
    QVector<int> indexes;
    for (int index = step; index < vertexCount; index += step + 1)
        indexes << index;
    return indexes;
}

GraphicsHandleHit ObjectGeometry::hitTest(const QPointF& pos) const
{
    GraphicsHandleHit hit;
    // The body is the first answer; a handle under the position replaces it below.
    hit.mode = hitShape().contains(pos) ? HitModeBody : HitModeNone;
    if (m_kind == GraphicsKindPoint || m_kind == GraphicsKindOutline)
        return hit;
    // Indexed like handlePoints. Opposite corners, such as 0 and 4, share a diagonal cursor.
    static const Qt::CursorShape boxCursors[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor,
                                                  Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                  Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    static const Qt::CursorShape ellipseCursors[4] = {Qt::SizeHorCursor, Qt::SizeVerCursor, Qt::SizeHorCursor,
                                                      Qt::SizeVerCursor};
    const QVector<QPointF> handles = handlePoints();
    // Where handle squares overlap on a small object, the lowest index wins.
    for (int index = 0; index < handles.size(); ++index) {
        if (!objectgeometry::handleSquare(handles.at(index)).contains(pos))
            continue;
        hit.mode = HitModeHandle;
        hit.handleIndex = index;
        if (objectgeometry::isBoxKind(m_kind))
            hit.cursor = boxCursors[index];
        else if (m_kind == GraphicsKindEllipse)
            hit.cursor = ellipseCursors[index];
        else
            hit.cursor = Qt::SizeAllCursor;
        break;
    }
    return hit;
}

// The box includes its margin: in a scene starting at 0, a rectangle with its left edge at 10 may
// move left by 6 but not by 7.
bool ObjectGeometry::moveFits(const QPointF& delta, const QRectF& sceneRect) const
{
    return sceneRect.contains(m_boundingBox.translated(delta));
}

// Applies the offset without checking it, so a caller that wants the object kept inside the scene
// asks moveFits first.
void ObjectGeometry::translate(const QPointF& delta)
{
    GraphicsGeometry& g = m_geometry;
    switch (m_kind) {
    case GraphicsKindPoint:
        g.startPoint += delta;
        break;
    case GraphicsKindTemperatureDifferenceLine:
        g.startPoint += delta;
        g.endPoint += delta;
        g.rect.translate(delta);
        break;
    case GraphicsKindRectangle:
    case GraphicsKindEllipse:
    case GraphicsKindThreePhase:
        // Start and end points stay behind for these kinds, so the rectangle is what counts from
        // now on.
        g.rect.translate(delta);
        break;
    case GraphicsKindLine:
    case GraphicsKindPolygon:
    case GraphicsKindOutline:
        g.vertices.translate(delta);
        break;
    default:
        break;
    }
    // deriveRectangle must not run here: it would rebuild a box or ellipse from the old start and
    // end points and undo the move.
    deriveShapes();
}

// False means that the geometry is unchanged, be it for a kind without resizing, an unknown handle
// or a result that does not fit.
bool ObjectGeometry::resize(int handle, const QPointF& delta, const QRectF& sceneRect)
{
    switch (m_kind) {
    case GraphicsKindTemperatureDifferenceLine:
        return resizeDifferenceLine(handle, delta, sceneRect);
    case GraphicsKindRectangle:
    case GraphicsKindThreePhase:
        return resizeRectangle(handle, delta, sceneRect);
    case GraphicsKindEllipse:
        return resizeEllipse(handle, delta, sceneRect);
    case GraphicsKindLine:
    case GraphicsKindPolygon:
        return moveVertex(handle, delta, sceneRect);
    default:
        return false;
    }
}

// Uses the same margin of 4 as the bounding box, so an accepted shape's box lies inside the scene.
// In a scene starting at 0, a left edge at 4 passes and one at 3 does not.
bool ObjectGeometry::fitsInScene(const QRectF& candidate, const QRectF& sceneRect)
{
    // This is the rectangle an empty vertex list produces.
    if (candidate.x() == 0 && candidate.y() == 0 && candidate.width() == 0 && candidate.height() == 0)
        return false;
    return sceneRect.contains(candidate.adjusted(-4, -4, 4, 4));
}

// Corner handles, the even indexes, move two edges and odd ones move a single edge. Handle 2 with
// an offset of (5, -3) moves the right edge by 5 and the top by -3. The edges come from the
// rectangle, which translate keeps current.
bool ObjectGeometry::resizeRectangle(int handle, const QPointF& delta, const QRectF& sceneRect)
{
    double x1 = m_geometry.rect.left(), y1 = m_geometry.rect.top();
    double x2 = m_geometry.rect.right(), y2 = m_geometry.rect.bottom();
    const double dx = delta.x(), dy = delta.y();
    switch (handle) {
    case 0:
        x1 += dx;
        y1 += dy;
        break;
    case 1:
        y1 += dy;
        break;
    case 2:
        y1 += dy;
        x2 += dx;
        break;
    case 3:
        x2 += dx;
        break;
    case 4:
        x2 += dx;
        y2 += dy;
        break;
    case 5:
        y2 += dy;
        break;
    case 6:
        y2 += dy;
        x1 += dx;
        break;
    case 7:
        x1 += dx;
        break;
    default:
        return false;
    }
    return acceptCorners(x1, y1, x2, y2, sceneRect);
}

// Each handle sits on one edge, so the other component of the offset is ignored.
bool ObjectGeometry::resizeEllipse(int handle, const QPointF& delta, const QRectF& sceneRect)
{
    double x1 = m_geometry.rect.left(), y1 = m_geometry.rect.top();
    double x2 = m_geometry.rect.right(), y2 = m_geometry.rect.bottom();
    switch (handle) {
    case 0:
        x1 += delta.x();
        break;
    case 1:
        y1 += delta.y();
        break;
    case 2:
        x2 += delta.x();
        break;
    case 3:
        y2 += delta.y();
        break;
    default:
        return false;
    }
    return acceptCorners(x1, y1, x2, y2, sceneRect);
}

bool ObjectGeometry::acceptCorners(double x1, double y1, double x2, double y2, const QRectF& sceneRect)
{
    // Both sides must stay longer than the minimum, which also keeps an edge from being dragged
    // past its opposite. Written as a negation, the test refuses NaN too.
    if (!(x2 - x1 > kMinimumExtent && y2 - y1 > kMinimumExtent))
        return false;
    if (!fitsInScene(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), sceneRect))
        return false;
    // deriveRectangle reads these two points, so they are stored first. They become the top-left
    // and bottom-right corners, whatever direction the shape was drawn in.
    m_geometry.startPoint = QPointF(x1, y1);
    m_geometry.endPoint = QPointF(x2, y2);
    deriveRectangle();
    deriveShapes();
    return true;
}

// Unlike a box, the line has no minimum length and its ends may pass each other; handle 0 is the
// start and 1 the end.
bool ObjectGeometry::resizeDifferenceLine(int handle, const QPointF& delta, const QRectF& sceneRect)
{
    if (handle != 0 && handle != 1)
        return false;
    QPointF start = m_geometry.startPoint;
    QPointF end = m_geometry.endPoint;
    (handle == 0 ? start : end) += delta;
    if (!fitsInScene(QRectF(start, end).normalized(), sceneRect))
        return false;
    m_geometry.startPoint = start;
    m_geometry.endPoint = end;
    deriveRectangle();
    deriveShapes();
    return true;
}

bool ObjectGeometry::moveVertex(int index, const QPointF& delta, const QRectF& sceneRect)
{
    if (m_kind == GraphicsKindOutline || index < 0 || index >= m_geometry.vertices.size())
        return false;
    // Works on a copy, so the stored vertices stay as they are if the new outline does not fit.
    QPolygonF vertices = m_geometry.vertices;
    vertices[index] += delta;
    if (!fitsInScene(objectgeometry::closedPath(vertices).controlPointRect(), sceneRect))
        return false;
    m_geometry.vertices = vertices;
    deriveShapes();
    return true;
}
