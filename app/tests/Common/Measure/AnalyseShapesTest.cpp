#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/AnalyseParam.h"
#include "Common/Palette/GradientBar.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace {

TEST(AnalyseShapes, ContainmentFollowsEachKindsRule)
{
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
    for (const auto& c : cases) {
        for (const QPoint& pixel : c.inside)
            EXPECT_TRUE(c.object.contains(pixel)) << c.name << " (" << pixel.x() << ", " << pixel.y() << ")";
        for (const QPoint& pixel : c.outside)
            EXPECT_FALSE(c.object.contains(pixel)) << c.name << " (" << pixel.x() << ", " << pixel.y() << ")";
    }
}

TEST(AnalyseShapes, KindsWithoutTheirPointsGiveEmptyPaths)
{
    EXPECT_EQ(createShapePath(GraphicsKindTemperatureDifferenceLine, {{1, 1}}).elementCount(), 0);
    EXPECT_EQ(createShapePath(GraphicsKindRectangle, {{1, 1}}).elementCount(), 0);
    EXPECT_EQ(createShapePath(GraphicsKindEllipse, {{1, 1}}).elementCount(), 0);
    EXPECT_EQ(createShapePath(GraphicsKindPolygon, {}).elementCount(), 0);
    EXPECT_EQ(createShapePath(9, {{1, 1}, {2, 2}}).elementCount(), 0);
    EXPECT_EQ(createShapePath(0, {{1, 1}, {2, 2}}).elementCount(), 0);
    EXPECT_EQ(createShapePath(GraphicsKindLine, {{1, 1}}).elementCount(), 1);
    // Inclusive corners: 2..4 spans three pixels, so the path is three wide.
    EXPECT_EQ(createShapePath(GraphicsKindRectangle, {{2, 3}, {4, 5}}).boundingRect(), QRectF(2, 3, 3, 3));
}

TEST(AnalyseShapes, TravelsInsideQVariantUnderItsName)
{
    const int typeId = registerAnalyseParamMetaType();
    EXPECT_EQ(QMetaType::type("AnalyseParam"), typeId);
    const AnalyseParam original = AnalyseParam::fromPoints(GraphicsKindPolygon, {{0, 0}, {10, 0}, {0, 10}});
    const QVariant variant = QVariant::fromValue(original);
    ASSERT_TRUE(variant.canConvert<AnalyseParam>());
    const AnalyseParam copy = variant.value<AnalyseParam>();
    EXPECT_EQ(copy.type, original.type);
    EXPECT_EQ(copy.area, original.area);
}

sRGB key(int index, int red, int green, int blue)
{
    return sRGB{quint8(index), quint8(red), quint8(green), quint8(blue)};
}

TEST(GradientBar, ColumnsInterpolateBetweenKeys)
{
    const QImage twoKeys = createGradientBarImage({key(0, 0, 0, 0), key(255, 255, 255, 255)});
    ASSERT_EQ(twoKeys.size(), QSize(256, 24));
    EXPECT_EQ(twoKeys.format(), QImage::Format_RGB32);
    EXPECT_EQ(QColor(twoKeys.pixel(0, 0)), QColor(0, 0, 0));
    // The last segment divides by 256: column 255 falls just short of white.
    EXPECT_EQ(QColor(twoKeys.pixel(255, 0)), QColor(254, 254, 254));
    EXPECT_EQ(QColor(twoKeys.pixel(128, 0)), QColor(128, 128, 128));
    for (int row = 1; row < 24; ++row)
        ASSERT_EQ(twoKeys.pixel(77, row), twoKeys.pixel(77, 0)) << "row " << row;

    const QImage threeKeys = createGradientBarImage({key(0, 0, 0, 255), key(100, 200, 100, 50), key(255, 255, 0, 0)});
    ASSERT_FALSE(threeKeys.isNull());
    EXPECT_EQ(QColor(threeKeys.pixel(100, 5)), QColor(200, 100, 50)) << "an inner key's column is its colour";
    EXPECT_EQ(QColor(threeKeys.pixel(50, 5)), QColor(100, 50, 153));
}

TEST(GradientBar, InvalidKeySetsGiveNullImages)
{
    const sRGB black = key(0, 0, 0, 0);
    const sRGB white = key(255, 255, 255, 255);
    const struct {
        const char* name;
        QList<sRGB> keys;
        bool isValid;
    } cases[] = {
        {"no keys", {}, false},
        {"one key", {black}, false},
        {"two keys not ending at 255", {black, key(254, 1, 1, 1)}, false},
        {"two keys not starting at 0", {key(1, 0, 0, 0), white}, false},
        {"inner key below 11", {black, key(10, 1, 1, 1), white}, false},
        {"inner key at 11", {black, key(11, 1, 1, 1), white}, true},
        {"inner key at 244", {black, key(244, 1, 1, 1), white}, true},
        {"inner key above 244", {black, key(245, 1, 1, 1), white}, false},
        {"inner keys 11 apart", {black, key(100, 1, 1, 1), key(111, 2, 2, 2), white}, true},
        {"inner keys 5 apart", {black, key(100, 1, 1, 1), key(105, 2, 2, 2), white}, false},
        {"inner keys reversed", {black, key(150, 1, 1, 1), key(100, 2, 2, 2), white}, false},
        {"five keys", {black, key(60, 1, 1, 1), key(120, 2, 2, 2), key(180, 3, 3, 3), white}, true},
        {"six keys", {black, key(40, 1, 1, 1), key(80, 2, 2, 2), key(120, 3, 3, 3), key(160, 4, 4, 4), white}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!createGradientBarImage(c.keys).isNull(), c.isValid) << c.name;
}

} // namespace
