/*
 * Checks the picture createGradientBarImage makes from a list of colour keys. The first test reads
 * single pixels to pin the interpolation, and the second feeds key lists at and just beyond the
 * accepted limits, where a null image is the sign of refusal.
 */
#include "Common/Palette/GradientBar.h"

#include "PaletteTestSupport.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using calorix::picturetest::key;

TEST(GradientBar, ColumnsInterpolateBetweenKeys)
{
    // The image is 256 columns wide, one per key index, and its 24 rows repeat the same colours.
    const QImage twoKeys = createGradientBarImage({key(0, 0, 0, 0), key(255, 255, 255, 255)});
    ASSERT_EQ(twoKeys.size(), QSize(256, 24));
    EXPECT_EQ(twoKeys.format(), QImage::Format_RGB32);
    EXPECT_EQ(QColor(twoKeys.pixel(0, 0)), QColor(0, 0, 0));
    // The last segment divides by 256: column 255 falls just short of white.
    EXPECT_EQ(QColor(twoKeys.pixel(255, 0)), QColor(254, 254, 254));
    // Halfway, 255 * 128 / 256 is 127.5, and 128 is expected, so channels are rounded and not
    // truncated.
    EXPECT_EQ(QColor(twoKeys.pixel(128, 0)), QColor(128, 128, 128));
    for (int row = 1; row < 24; ++row)
        ASSERT_EQ(twoKeys.pixel(77, row), twoKeys.pixel(77, 0)) << "row " << row;

    const QImage threeKeys = createGradientBarImage({key(0, 0, 0, 255), key(100, 200, 100, 50), key(255, 255, 0, 0)});
    ASSERT_FALSE(threeKeys.isNull());
    EXPECT_EQ(QColor(threeKeys.pixel(100, 5)), QColor(200, 100, 50)) << "an inner key's column is its colour";
    // Column 50 lies halfway between keys 0 and 100: red 200 / 2 is 100, green 100 / 2 is 50, and
    // blue falls from 255 by 102.5 to 152.5, rounded to 153.
    EXPECT_EQ(QColor(threeKeys.pixel(50, 5)), QColor(100, 50, 153));
}

TEST(GradientBar, InvalidKeySetsGiveNullImages)
{
    const sRGB black = key(0, 0, 0, 0);
    const sRGB white = key(255, 255, 255, 255);
    // Accepted lists hold two to five keys, start at 0 and end at 255. Inner keys must rise and
    // stay within 11 to 244.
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
