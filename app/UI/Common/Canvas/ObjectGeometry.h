#pragma once

#include <QList>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

#include <Qt>

// What an analysis object keeps of its geometry, in scene coordinates (picture pixels).
struct GraphicsGeometry {
    QPointF startPoint;
    QPointF endPoint;
    QPolygonF vertices;
    // The normalised rectangle of temperature-difference lines, rectangles, ellipses and
    // three-phase rectangles.
    QRectF rect;
};

// How a pointer position meets an object: nothing, one of its handles, or its body.
enum GraphicsHitMode { HitModeNone = 0, HitModeHandle = 1, HitModeBody = 2 };

struct GraphicsHandleHit {
    int mode = HitModeNone;
    int handleIndex = -1;
    // The cursor a handle shows; the body's cursor is the caller's.
    Qt::CursorShape cursor = Qt::ArrowCursor;
};

// The geometry of one analysis object of a kind (GraphicsKind, 1..8): the raw points, what derives
// from them (bounding box, integer points, measuring area), the hit shape, the handles and the
// move and resize rules against the scene rectangle. A plain value without Qt objects, so the
// rules are testable alone.
class ObjectGeometry {
public:
    // Side of a handle square and of the vertex squares in hit shapes.
    static constexpr double kHandleSize = 8.0;
    // Rectangles and ellipses stay wider and higher than this while resized.
    static constexpr double kMinimumExtent = 8.0;

    explicit ObjectGeometry(int kind = 0);

    int kind() const { return m_kind; }
    // Raw geometry; finish() derives the rest from it.
    void setStartPoint(const QPointF& point) { m_geometry.startPoint = point; }
    void setEndPoint(const QPointF& point) { m_geometry.endPoint = point; }
    void setVertices(const QPolygonF& vertices) { m_geometry.vertices = vertices; }
    // The normalised rectangle (kinds 3, 4, 5, 8), bounding box, integer points and area path.
    void finish();
    bool isReady() const { return m_ready; }

    const GraphicsGeometry& geometry() const { return m_geometry; }
    QRectF boundingBox() const { return m_boundingBox; }
    // Point 1: the point; 3: start and end; 2, 6, 7: every vertex; 4, 5, 8: top-left and
    // bottom-right corner; each rounded.
    QList<QPoint> points() const { return m_points; }
    // The area handed to the temperature measurement.
    QPainterPath areaPath() const { return m_areaPath; }
    // Where the object takes the pointer: a little larger than its outline.
    QPainterPath hitShape() const;

    // The convex outline around the handle squares of a and b.
    static QPainterPath lineHandlePath(const QPointF& a, const QPointF& b);
    // Centres of the handle squares drawn while selected (points draw a cross instead: none).
    QVector<QPointF> handlePoints() const;
    // The vertex indexes of a contour that get handles: every (n+1)-th from n on, with n the largest
    // of 20..1 for which vertexCount / n exceeds 30; all of them when there is no such n.
    static QVector<int> thinnedHandleIndexes(int vertexCount);
    // Body when the hit shape holds pos, then the first handle whose square holds it.
    GraphicsHandleHit hitTest(const QPointF& pos) const;

    // Whether the bounding box moved by delta stays inside the scene rectangle.
    bool moveFits(const QPointF& delta, const QRectF& sceneRect) const;
    // Moves the geometry by delta, no scene check.
    void translate(const QPointF& delta);
    // Moves handle `handle` by delta when the result keeps the rules (minimum extent, inside the
    // scene with 4 px to spare); true when it was applied. Points and contours have no handles.
    bool resize(int handle, const QPointF& delta, const QRectF& sceneRect);
    // A candidate rectangle grown by 4 must lie inside the scene; an all-zero one never fits.
    static bool fitsInScene(const QRectF& candidate, const QRectF& sceneRect);

private:
    void deriveRectangle();
    void deriveShapes();
    bool resizeRectangle(int handle, const QPointF& delta, const QRectF& sceneRect);
    bool resizeEllipse(int handle, const QPointF& delta, const QRectF& sceneRect);
    bool resizeDifferenceLine(int handle, const QPointF& delta, const QRectF& sceneRect);
    bool moveVertex(int index, const QPointF& delta, const QRectF& sceneRect);
    bool acceptCorners(double x1, double y1, double x2, double y2, const QRectF& sceneRect);

    int m_kind = 0;
    GraphicsGeometry m_geometry;
    QRectF m_boundingBox;
    QList<QPoint> m_points;
    QPainterPath m_areaPath;
    bool m_ready = false;
};
