/*
 * Checks which pixels a measuring object covers. An object is a kind plus a painter path, made
 * either from whole pixel points through fromPoints() or directly from a path; contains() then
 * decides for single pixels by the rule of the kind. Points name whole pixels and corners count as
 * inside, so a path made from two corners is one wider and higher than their difference.
 */
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/AnalyseParam.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace {

// The outside pixels are mostly near misses, so a shape that grows by a pixel or gets closed by
// mistake fails here.
TEST(AnalyseShapes, ContainmentFollowsEachKindsRule)
{
    // The steep line rises three rows per column, so column 1 holds only row 3. A vertical line
    // has no such slope and holds every row between its ends, in whichever order they are given.
    // The polyline is not closed: (2, 2) lies on the way from its last point back to its first and
    // stays outside. The ellipse spans five pixels, with centre 2.5 and radius 2.5: (4, 4) is
    // about 2.1 away and inside, (0, 0) about 3.5 and outside.
    const struct {
        const char* name;
        AnalyseParam object;
        QList<QPoint> inside;
        QList<QPoint> outside;
    } cases[] = {
        {"rectangle, both corners inclusive",
         AnalyseParam::fromPoints(GraphicsKindRectangle, {{2, 3}, {4, 5}}),
         {{2, 3}, {4, 5}, {3, 4}, {4, 3}},
         {{5, 5}, {1, 3}, {4, 6}, {5, 4}}},
        {"three-phase box as a rectangle",
         AnalyseParam::fromPoints(GraphicsKindThreePhase, {{2, 3}, {4, 5}}),
         {{2, 3}, {4, 5}},
         {{5, 5}}},
        {"point",
         AnalyseParam::fromPoints(GraphicsKindPoint, {{7, 8}, {1, 1}}),
         {{7, 8}},
         {{7, 9}, {8, 8}, {1, 1}, {0, 0}}},
        {"steep line, one pixel per column",
         AnalyseParam::fromPoints(GraphicsKindLine, {{0, 0}, {2, 6}}),
         {{0, 0}, {1, 3}, {2, 6}},
         {{1, 4}, {0, 1}, {3, 9}}},
        {"falling difference line",
         AnalyseParam::fromPoints(GraphicsKindTemperatureDifferenceLine, {{0, 6}, {2, 0}}),
         {{1, 3}, {2, 0}},
         {{1, 2}, {1, 4}}},
        {"vertical line, ends inclusive",
         AnalyseParam::fromPoints(GraphicsKindLine, {{3, 5}, {3, 1}}),
         {{3, 1}, {3, 3}, {3, 5}},
         {{3, 0}, {3, 6}, {4, 3}}},
        {"polyline, every segment",
         AnalyseParam::fromPoints(GraphicsKindLine, {{0, 0}, {4, 0}, {4, 4}}),
         {{2, 0}, {4, 2}},
         {{2, 2}, {0, 4}}},
        {"one-point line holds nothing", AnalyseParam::fromPoints(GraphicsKindLine, {{4, 4}}), {}, {{4, 4}, {0, 0}}},
        {"ellipse in the inclusive box",
         AnalyseParam::fromPoints(GraphicsKindEllipse, {{0, 0}, {4, 4}}),
         {{2, 2}, {1, 2}, {4, 4}},
         {{0, 0}, {5, 5}, {6, 2}}},
        {"closed polygon",
         AnalyseParam::fromPoints(GraphicsKindPolygon, {{0, 0}, {10, 0}, {0, 10}}),
         {{2, 2}, {1, 8}},
         {{8, 8}}},
        {"outline",
         AnalyseParam::fromPoints(GraphicsKindOutline, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}),
         {{5, 5}},
         {{11, 5}}},
        {"point without points holds nothing", AnalyseParam::fromPoints(GraphicsKindPoint, {}), {}, {{0, 0}}},
    };
    // Rows with an empty inside list check only that the object holds nothing at the listed
    // pixels.
    for (const auto& c : cases) {
        for (const QPoint& pixel : c.inside)
            EXPECT_TRUE(c.object.contains(pixel)) << c.name << " (" << pixel.x() << ", " << pixel.y() << ")";
        for (const QPoint& pixel : c.outside)
            EXPECT_FALSE(c.object.contains(pixel)) << c.name << " (" << pixel.x() << ", " << pixel.y() << ")";
    }
}

// The canvas hands over a point's position in picture coordinates between pixel corners (the
// pointer over a zoomed picture): the object measures the pixel under it, the one the hover
// readout reads and the object's stored points name, never a neighbour.
TEST(AnalyseShapes, PointAtAFractionalPositionHoldsThePixelUnderIt)
{
    const struct {
        QPointF position;
        QPoint pixel;
    } cases[] = {
        {{250.5, 200.5}, {250, 200}}, {{250.99, 200.01}, {250, 200}}, {{0.5, 0.5}, {0, 0}}, {{7.0, 8.0}, {7, 8}}};
    for (const auto& c : cases) {
        // A lone moveTo() keeps the fractional position as the path's single element. fromPoints()
        // could not carry it, since it takes whole pixels.
        QPainterPath path;
        path.moveTo(c.position);
        const AnalyseParam point{GraphicsKindPoint, path};
        // The position is cut down, not rounded: 250.99 still belongs to pixel 250.
        EXPECT_TRUE(point.contains(c.pixel)) << c.position.x() << ", " << c.position.y();
        // The right, lower and diagonal neighbours are where rounding up would land.
        EXPECT_FALSE(point.contains(c.pixel + QPoint(1, 0)));
        EXPECT_FALSE(point.contains(c.pixel + QPoint(0, 1)));
        EXPECT_FALSE(point.contains(c.pixel + QPoint(1, 1)));
        // The bounds stay one pixel in size even though the path itself has no extent.
        EXPECT_EQ(point.pixelBounds(400, 300), QRect(c.pixel, QSize(1, 1))) << c.position.x() << ", " << c.position.y();
    }
}

TEST(AnalyseShapes, KindsWithoutTheirPointsGiveEmptyPaths)
{
    // A difference line, a rectangle and an ellipse need two points; with one they give a path
    // without elements instead of a partial shape.
    EXPECT_EQ(createShapePath(GraphicsKindTemperatureDifferenceLine, {{1, 1}}).elementCount(), 0);
    EXPECT_EQ(createShapePath(GraphicsKindRectangle, {{1, 1}}).elementCount(), 0);
    EXPECT_EQ(createShapePath(GraphicsKindEllipse, {{1, 1}}).elementCount(), 0);
    EXPECT_EQ(createShapePath(GraphicsKindPolygon, {}).elementCount(), 0);
    // Kinds 9 and 0 have no shape, so even enough points give an empty path.
    EXPECT_EQ(createShapePath(9, {{1, 1}, {2, 2}}).elementCount(), 0);
    EXPECT_EQ(createShapePath(0, {{1, 1}, {2, 2}}).elementCount(), 0);
    // A plain line keeps its one starting element, yet contains() finds no pixel in it, as the
    // table above shows.
    EXPECT_EQ(createShapePath(GraphicsKindLine, {{1, 1}}).elementCount(), 1);
    // Inclusive corners: 2..4 spans three pixels, so the path is three wide.
    EXPECT_EQ(createShapePath(GraphicsKindRectangle, {{2, 3}, {4, 5}}).boundingRect(), QRectF(2, 3, 3, 3));
}

TEST(AnalyseShapes, TravelsInsideQVariantUnderItsName)
{
    // Registration comes first, because the lookup by name on the next line finds only registered
    // types.
    const int typeId = registerAnalyseParamMetaType();
    EXPECT_EQ(QMetaType::type("AnalyseParam"), typeId);
    const AnalyseParam original = AnalyseParam::fromPoints(GraphicsKindPolygon, {{0, 0}, {10, 0}, {0, 10}});
    const QVariant variant = QVariant::fromValue(original);
    // Must stop the test on failure: value() would otherwise return a default-built object, and
    // the comparisons would mislead.
    ASSERT_TRUE(variant.canConvert<AnalyseParam>());
    const AnalyseParam copy = variant.value<AnalyseParam>();
    EXPECT_EQ(copy.type, original.type);
    EXPECT_EQ(copy.area, original.area);
}

} // namespace
