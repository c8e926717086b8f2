/*
 * Checks ObjectGeometry by itself, without a view or a scene: coordinates go in, and the bounding
 * box, point list, area path, hit shape and handles derived from them are compared with values
 * worked out by hand. The helpers set the coordinates of an object and then call finish(), after
 * which it can be hit-tested, resized and translated. Resizes and moves are judged against a scene
 * rectangle that the caller passes in, and a refused resize leaves the geometry as it was.
 */
#include "UI/Common/Canvas/ObjectGeometry.h"

#include "Common/Measure/AnalyseObjectKinds.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Builds a finished object of a kind described by two points. finish() comes last, after both
// coordinates it works from are set. For a point object the end is passed as {} and does not show
// up in its points.
ObjectGeometry made(int kind, const QPointF& start, const QPointF& end)
{
    ObjectGeometry geometry(kind);
    geometry.setStartPoint(start);
    geometry.setEndPoint(end);
    geometry.finish();
    return geometry;
}

// Counterpart of made() for the kinds described by a vertex list: lines, polygons and contours.
ObjectGeometry madeOf(int kind, const QPolygonF& vertices)
{
    ObjectGeometry geometry(kind);
    geometry.setVertices(vertices);
    geometry.finish();
    return geometry;
}

// Keeps the points in the given order and does not repeat the first one at the end, so three
// points stay three vertices.
QPolygonF polygon(std::initializer_list<QPointF> points)
{
    QPolygonF result;
    for (const QPointF& point : points)
        result << point;
    return result;
}

TEST(ObjectGeometry, EachKindDerivesBoxPointsAreaAndHitShape)
{
    // One vertex list serves three kinds: the line leaves it open, while polygon and contour close
    // it along y = 10. That is why (30, 14) is inside the closed area and (30, 21), just beyond
    // the vertex at (30, 20), is not.
    const QPolygonF tent = polygon({{10, 10}, {30, 20}, {50, 10}});
    const struct {
        const char* what;
        ObjectGeometry geometry;
        // The box is the shape's extent grown by 4 on each side: a rectangle from (10, 10) to (40,
        // 30) gives (6, 6, 38, 28). A point gets 8 on each side instead.
        QRectF box;
        QList<QPoint> points;
        QPointF insideArea, outsideArea;
        // Several outside probes lie within the bounding box, to show that the hit shape is
        // tighter than the box. For the point at (50, 40), (56, 46) is about 8.5 away diagonally
        // and misses, while (57, 40) is 7 away and hits.
        QPointF insideHit, outsideHit;
    } cases[] = {
        {"point", made(GraphicsKindPoint, {50, 40}, {}), {42, 32, 16, 16}, {{50, 40}}, {}, {}, {57, 40}, {56, 46}},
        {"line",
         madeOf(GraphicsKindLine, tent),
         {6, 6, 48, 18},
         {{10, 10}, {30, 20}, {50, 10}},
         {},
         {},
         {13, 13},
         {30, 8}},
        {"difference line",
         made(GraphicsKindTemperatureDifferenceLine, {10, 50}, {40, 20}),
         {6, 16, 38, 38},
         {{10, 50}, {40, 20}},
         {},
         {},
         {25, 35},
         {12, 22}},
        {"rectangle from any corner",
         made(GraphicsKindRectangle, {40, 30}, {10, 10}),
         {6, 6, 38, 28},
         {{10, 10}, {40, 30}},
         {20, 20},
         {41, 20},
         {7, 7},
         {5, 5}},
        {"ellipse",
         made(GraphicsKindEllipse, {10, 10}, {50, 30}),
         {6, 6, 48, 28},
         {{10, 10}, {50, 30}},
         {30, 20},
         {11, 11},
         {30, 7},
         {7, 7}},
        {"polygon",
         madeOf(GraphicsKindPolygon, tent),
         {6, 6, 48, 18},
         {{10, 10}, {30, 20}, {50, 10}},
         {30, 14},
         {30, 21},
         {30, 14},
         {30, 25}},
        {"contour",
         madeOf(GraphicsKindOutline, tent),
         {6, 6, 48, 18},
         {{10, 10}, {30, 20}, {50, 10}},
         {30, 14},
         {30, 21},
         {52, 12},
         {30, 25}},
        {"three-phase",
         made(GraphicsKindThreePhase, {10, 10}, {40, 30}),
         {6, 6, 38, 28},
         {{10, 10}, {40, 30}},
         {20, 20},
         {9, 20},
         {43, 33},
         {45, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.geometry.isReady());
        EXPECT_EQ(c.geometry.boundingBox(), c.box);
        EXPECT_EQ(c.geometry.points(), c.points);
        // Kinds without an enclosed area leave both probes at {}. A QPointF of (0, 0) counts as
        // null, so the origin cannot serve as an inside probe in this table.
        if (!c.insideArea.isNull()) {
            EXPECT_TRUE(c.geometry.areaPath().contains(c.insideArea));
            EXPECT_FALSE(c.geometry.areaPath().contains(c.outsideArea));
        }
        EXPECT_TRUE(c.geometry.hitShape().contains(c.insideHit));
        EXPECT_FALSE(c.geometry.hitShape().contains(c.outsideHit));
    }

    // The measuring side reads a point from the path's position and lines from their elements.
    const QPainterPath pointArea = made(GraphicsKindPoint, {50, 40}, {}).areaPath();
    EXPECT_EQ(pointArea.currentPosition(), QPointF(50, 40));
    const QPainterPath lineArea = madeOf(GraphicsKindLine, tent).areaPath();
    // One move and two line segments; a closed path would carry a further element back to the
    // start.
    ASSERT_EQ(lineArea.elementCount(), 3) << "an open polyline";
    EXPECT_EQ(QPointF(lineArea.elementAt(2)), QPointF(50, 10));
    const QPainterPath differenceArea = made(GraphicsKindTemperatureDifferenceLine, {10, 50}, {40, 20}).areaPath();
    ASSERT_EQ(differenceArea.elementCount(), 2);
    EXPECT_EQ(QPointF(differenceArea.elementAt(0)), QPointF(10, 50));
    EXPECT_EQ(ObjectGeometry(0).hitShape().isEmpty(), true) << "unknown kinds have no shape";
}

TEST(ObjectGeometry, LineHandleOutlinesFollowTheNineDirections)
{
    const QPointF a(100, 100);
    // Corners of a's square are 0..3 (top-left, top-right, bottom-right, bottom-left), b's 4..7.
    const struct {
        // The expected outline wraps the two 8 px squares in one shape and skips the corners that
        // face the other square. For b level to the right, corners 0, 5, 6 and 3 give the single
        // rectangle (96, 96) to (154, 104).
        const char* where;
        QPointF b;
        QVector<int> outline;
    } cases[] = {
        {"right and below", {150, 140}, {0, 1, 5, 6, 7, 3}}, {"right and above", {150, 60}, {0, 4, 5, 6, 2, 3}},
        {"right, level", {150, 100}, {0, 5, 6, 3}},          {"left and below", {50, 140}, {4, 0, 1, 2, 6, 7}},
        {"left and above", {50, 60}, {4, 5, 1, 2, 3, 7}},    {"left, level", {50, 100}, {4, 1, 2, 7}},
        {"straight below", {100, 140}, {0, 1, 6, 7}},        {"straight above", {100, 60}, {4, 5, 2, 3}},
        {"the same point", {100, 100}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        const QPointF corners[8] = {a + QPointF(-4, -4), a + QPointF(4, -4),    a + QPointF(4, 4),
                                    a + QPointF(-4, 4),  c.b + QPointF(-4, -4), c.b + QPointF(4, -4),
                                    c.b + QPointF(4, 4), c.b + QPointF(-4, 4)};
        QPolygonF expected;
        for (int corner : c.outline)
            expected << corners[corner];
        // toSubpathPolygons() returns a closed subpath with its first point repeated, so the
        // expectation repeats it too. The comparison also fixes the starting corner and the
        // direction.
        expected << expected.first();
        const QList<QPolygonF> outlines = ObjectGeometry::lineHandlePath(a, c.b).toSubpathPolygons();
        ASSERT_EQ(outlines.size(), 1) << c.where;
        EXPECT_EQ(outlines.first(), expected) << c.where;
    }
}

TEST(ObjectGeometry, ContourHandlesAreThinnedAndNeverHit)
{
    QVector<int> odd;
    for (int index = 1; index < 31; index += 2)
        odd << index;
    QVector<int> all(30);
    std::iota(all.begin(), all.end(), 0);
    // Up to 30 vertices keep all their handles. Beyond that an even step is used, beginning one
    // short of the step: 31 vertices give 1, 3, 5 up to 29, and 700 give 20, 41, 62 and so on, 21
    // apart.
    EXPECT_EQ(ObjectGeometry::thinnedHandleIndexes(700).mid(0, 3), (QVector<int>{20, 41, 62}));
    EXPECT_EQ(ObjectGeometry::thinnedHandleIndexes(31), odd);
    EXPECT_EQ(ObjectGeometry::thinnedHandleIndexes(30), all);

    const ObjectGeometry contour = madeOf(GraphicsKindOutline, polygon({{10, 10}, {60, 10}, {60, 60}, {10, 60}}));
    EXPECT_EQ(contour.handlePoints().size(), 4) << "drawn";
    const GraphicsHandleHit hit = contour.hitTest({10, 10});
    EXPECT_EQ(hit.mode, HitModeBody) << "a contour's vertices cannot be dragged";
    ObjectGeometry dragged = contour;
    // Moving vertex 0 to (15, 15) would stay well inside the scene, so the refusal comes from the
    // kind and not from the bounds.
    EXPECT_FALSE(dragged.resize(0, {5, 5}, QRectF(0, 0, 100, 100)));
}

TEST(ObjectGeometry, HandlesAreHitInTheirOrderWithTheirCursors)
{
    const ObjectGeometry rectangle = made(GraphicsKindRectangle, {20, 20}, {60, 40});
    // Handles run clockwise from the top-left corner: even indexes are corners, odd ones the
    // middles of the edges. Opposite handles, such as 0 and 4, share a cursor.
    const struct {
        QPointF pos;
        int index;
        Qt::CursorShape cursor;
    } rectangleCases[] = {{{20, 20}, 0, Qt::SizeFDiagCursor}, {{40, 20}, 1, Qt::SizeVerCursor},
                          {{60, 20}, 2, Qt::SizeBDiagCursor}, {{60, 30}, 3, Qt::SizeHorCursor},
                          {{60, 40}, 4, Qt::SizeFDiagCursor}, {{40, 40}, 5, Qt::SizeVerCursor},
                          {{20, 40}, 6, Qt::SizeBDiagCursor}, {{20, 30}, 7, Qt::SizeHorCursor}};
    for (const auto& c : rectangleCases) {
        const GraphicsHandleHit hit = rectangle.hitTest(c.pos);
        EXPECT_EQ(hit.mode, HitModeHandle) << c.index;
        EXPECT_EQ(hit.handleIndex, c.index);
        EXPECT_EQ(hit.cursor, c.cursor) << c.index;
    }
    EXPECT_EQ(rectangle.hitTest({40, 30}).mode, HitModeBody);
    EXPECT_EQ(rectangle.hitTest({90, 90}).mode, HitModeNone);

    const ObjectGeometry ellipse = made(GraphicsKindEllipse, {20, 20}, {60, 40});
    // An ellipse has no corner handles, so its numbering differs from the rectangle's: 0 is the
    // left end and 1 the top.
    EXPECT_EQ(ellipse.hitTest({20, 30}).handleIndex, 0);
    EXPECT_EQ(ellipse.hitTest({40, 20}).handleIndex, 1);
    EXPECT_EQ(ellipse.hitTest({60, 30}).cursor, Qt::SizeHorCursor);
    EXPECT_EQ(ellipse.hitTest({40, 40}).cursor, Qt::SizeVerCursor);
    const ObjectGeometry difference = made(GraphicsKindTemperatureDifferenceLine, {20, 20}, {60, 40});
    // One pixel off the end point in both directions still catches the handle, so a hit need not
    // be exact.
    EXPECT_EQ(difference.hitTest({61, 41}).handleIndex, 1);
    EXPECT_EQ(difference.hitTest({61, 41}).cursor, Qt::SizeAllCursor);
    EXPECT_EQ(made(GraphicsKindPoint, {20, 20}, {}).hitTest({20, 20}).mode, HitModeBody) << "points have no handle";
}

TEST(ObjectGeometry, ResizesKeepTheMinimumAndTheScene)
{
    const QRectF scene(0, 0, 100, 100);
    ObjectGeometry rectangle = made(GraphicsKindRectangle, {20, 20}, {60, 60});
    // Handle 3 is the right edge: 60 - 31 = 29 leaves a width of 9, the smallest that is accepted.
    EXPECT_TRUE(rectangle.resize(3, {-31, 0}, scene)) << "9 px wide";
    EXPECT_EQ(rectangle.geometry().rect, QRectF(20, 20, 9, 40));
    EXPECT_FALSE(rectangle.resize(3, {-1, 0}, scene)) << "8 px is too narrow";
    EXPECT_EQ(rectangle.geometry().rect.width(), 9);
    // Offsets add to the last accepted geometry: 9 + 5 = 14. Neither the original width of 40 nor
    // the refused step counts.
    EXPECT_TRUE(rectangle.resize(3, {5, 0}, scene)) << "grows back from the last width";
    EXPECT_EQ(rectangle.geometry().rect, QRectF(20, 20, 14, 40));
    EXPECT_EQ(rectangle.boundingBox(), QRectF(16, 16, 22, 48));
    EXPECT_EQ(rectangle.points(), (QList<QPoint>{{20, 20}, {34, 60}}));
    // The left edge would land on 3, and the 4 px margin would reach -1. With -16 it lands on 4
    // and the margin just touches 0, which is allowed.
    EXPECT_FALSE(rectangle.resize(0, {-17, 0}, scene)) << "grown by 4 it would leave the scene";
    EXPECT_TRUE(rectangle.resize(0, {-16, -16}, scene)) << "exactly 4 px to spare";
    EXPECT_EQ(rectangle.geometry().rect.topLeft(), QPointF(4, 4));

    ObjectGeometry ellipse = made(GraphicsKindEllipse, {20, 20}, {60, 60});
    // Handle 1 moves the top edge down: 20 + 32 = 52 leaves a height of 8, while 31 leaves 9.
    EXPECT_FALSE(ellipse.resize(1, {0, 32}, scene)) << "8 px high";
    EXPECT_TRUE(ellipse.resize(1, {0, 31}, scene));
    EXPECT_EQ(ellipse.geometry().rect, QRectF(20, 51, 40, 9));

    ObjectGeometry difference = made(GraphicsKindTemperatureDifferenceLine, {20, 20}, {60, 40});
    EXPECT_TRUE(difference.resize(0, {5, 5}, scene));
    EXPECT_EQ(difference.geometry().startPoint, QPointF(25, 25)) << "handle 0 is the start point";
    EXPECT_EQ(difference.geometry().endPoint, QPointF(60, 40));
    EXPECT_TRUE(difference.resize(1, {-5, 0}, scene));
    EXPECT_EQ(difference.geometry().endPoint, QPointF(55, 40)) << "handle 1 is the end point";
    // The rectangle kept beside the two points has to follow both resizes: from (25, 25) to (55,
    // 40).
    EXPECT_EQ(difference.geometry().rect, QRectF(25, 25, 30, 15));
    // 55 + 43 = 98 is inside the scene, but the margin takes it to 102, past the edge at 100.
    EXPECT_FALSE(difference.resize(1, {43, 0}, scene));

    ObjectGeometry polygonObject = madeOf(GraphicsKindPolygon, polygon({{10, 10}, {50, 10}, {30, 40}}));
    EXPECT_TRUE(polygonObject.resize(2, {0, 20}, scene));
    EXPECT_EQ(polygonObject.geometry().vertices.at(2), QPointF(30, 60));
    // The vertex now stands at y = 60, so 40 more puts it on the edge at 100 and its margin
    // outside.
    EXPECT_FALSE(polygonObject.resize(2, {0, 40}, scene));
    EXPECT_FALSE(polygonObject.resize(3, {1, 1}, scene)) << "no such vertex";

    EXPECT_FALSE(ObjectGeometry::fitsInScene(QRectF(), scene)) << "an all-zero candidate";
    // After the resizes above the rectangle reaches from (4, 4) to (34, 60). Moved down by 30 it
    // ends at 90, or 94 with the margin; by 50 it would end at 110.
    EXPECT_TRUE(rectangle.moveFits({0, 30}, scene));
    EXPECT_FALSE(rectangle.moveFits({0, 50}, scene));
}

TEST(ObjectGeometry, TranslationMovesWhatEachKindKeeps)
{
    ObjectGeometry rectangle = made(GraphicsKindRectangle, {20, 20}, {60, 40});
    rectangle.translate({5, -5});
    EXPECT_EQ(rectangle.geometry().rect, QRectF(25, 15, 40, 20));
    EXPECT_EQ(rectangle.points(), (QList<QPoint>{{25, 15}, {65, 35}}));
    // A difference line stores its end points as well as their rectangle, so a translation has to
    // shift both or they would disagree.
    ObjectGeometry difference = made(GraphicsKindTemperatureDifferenceLine, {20, 20}, {60, 40});
    difference.translate({1, 2});
    EXPECT_EQ(difference.geometry().startPoint, QPointF(21, 22));
    EXPECT_EQ(difference.geometry().rect, QRectF(21, 22, 40, 20));
    ObjectGeometry line = madeOf(GraphicsKindLine, polygon({{10, 10}, {20, 20}}));
    line.translate({3, 3});
    EXPECT_EQ(line.points(), (QList<QPoint>{{13, 13}, {23, 23}}));
}

} // namespace
