/*
 * Runs Fusiq on small synthetic pictures and checks how much detail of the visible picture reaches
 * the infrared one. Picture supplies buffers of three bytes per pixel, pointSet builds the
 * registration points, and fuse joins them in one call whose result has the infrared size.
 * Expected values are worked out by hand or come from a second call at level 0, which gives the
 * infrared picture without added detail. Cases that need null pointers, false sizes or a guard
 * byte call Fusiq directly, because fuse takes its arguments from real pictures.
 */
#include "Fusiq.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    // The parameters hide the members of the same name, so the buffer size is computed from the
    // arguments. Casting width first makes the whole product size_t instead of int.
    Picture(int width, int height, uint8_t grey) : width(width), height(height), rgb(size_t(width) * height * 3, grey)
    {
    }
    // Rows follow one another without padding. x and y are not checked and must lie inside the
    // picture: with width 16, pixel (6, 3) starts at byte 3 x (3 x 16 + 6) = 162.
    uint8_t* at(int x, int y) { return rgb.data() + 3 * (size_t(y) * width + x); }
    const uint8_t* at(int x, int y) const { return rgb.data() + 3 * (size_t(y) * width + x); }
};

FusionPointSet pointSet(std::initializer_list<FusionPoint> points)
{
    // The braces zero the set, so pointCount starts at 0 and can serve as the write index below.
    // The list must not hold more points than the set's array has room for.
    FusionPointSet set{};
    for (const FusionPoint& point : points)
        set.points[set.pointCount++] = point;
    return set;
}

Picture fuse(const Picture& visible, const Picture& infrared, const FusionPointSet& visiblePoints,
             const FusionPointSet& infraredPoints, int level)
{
    // The filler 7 is neither 16 nor 235, so in the black and white cases a byte that was never
    // written cannot pass for a result.
    Picture out(infrared.width, infrared.height, 7);
    // Fusiq takes height before width, the reverse of the Picture constructor.
    Fusiq(out.rgb.data(), visible.rgb.data(), visible.height, visible.width, infrared.rgb.data(), infrared.height,
          infrared.width, &visiblePoints, &infraredPoints, level);
    return out;
}

// Visible points at twice the infrared ones: the visible picture is the infrared one at double size.
const FusionPointSet kVisibleHalf = pointSet({{20, 20}, {100, 30}, {60, 80}});
// Three points off one line fix a single affine map, here a plain halving: (100, 30) goes to (50,
// 15).
const FusionPointSet kInfraredHalf = pointSet({{10, 10}, {50, 15}, {30, 40}});

TEST(Fusiq, WithoutDetailTheInfraredComesBackInVideoRange)
{
    Picture infrared(8, 6, 255);
    // Columns 4 to 7 turn black and the rest stays white, so both ends of the range are tested.
    for (int y = 0; y < 6; ++y)
        for (int x = 4; x < 8; ++x)
            std::memset(infrared.at(x, y), 0, 3);
    Picture visible(16, 12, 0);
    // The white bar covers columns 6 to 9 and rows 3 to 8. Halved by the points below, it lands in
    // the middle of the infrared picture, where any detail that leaks through would change the
    // result.
    for (int y = 3; y < 9; ++y)
        std::memset(visible.at(6, y), 255, 3 * 4);
    const FusionPointSet visiblePoints = pointSet({{2, 2}, {12, 3}, {6, 10}});
    const FusionPointSet infraredPoints = pointSet({{1, 1}, {6, 1.5}, {3, 5}});
    // These points are distinct but collinear, so they cannot determine an affine map. The four
    // points after them fail in another way: they have only three visible partners.
    const FusionPointSet onOneLine = pointSet({{1, 1}, {3, 3}, {5, 5}});
    const FusionPointSet fourPoints = pointSet({{1, 1}, {6, 1.5}, {3, 5}, {4, 4}});

    Picture expected(8, 6, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            std::memset(expected.at(x, y), x < 4 ? 235 : 16, 3);

    struct Case {
        const char* what;
        const uint8_t* visible;
        int visibleHeight;
        int visibleWidth;
        const FusionPointSet* infraredPoints;
        int level;
    };
    // Each row spoils one argument of a call that otherwise works. The answer must still be the
    // full infrared picture, not an untouched buffer.
    const Case cases[] = {
        {"level 0", visible.rgb.data(), 12, 16, &infraredPoints, 0},
        {"level 256", visible.rgb.data(), 12, 16, &infraredPoints, 256},
        {"points on one line", visible.rgb.data(), 12, 16, &onOneLine, 4},
        {"unequal counts", visible.rgb.data(), 12, 16, &fourPoints, 4},
        {"no point set", visible.rgb.data(), 12, 16, nullptr, 4},
        {"no visible picture", nullptr, 12, 16, &infraredPoints, 4},
        {"empty visible picture", visible.rgb.data(), 0, 16, &infraredPoints, 4},
    };
    for (const Case& c : cases) {
        Picture out(8, 6, 7);
        Fusiq(out.rgb.data(), c.visible, c.visibleHeight, c.visibleWidth, infrared.rgb.data(), 6, 8, &visiblePoints,
              c.infraredPoints, c.level);
        EXPECT_EQ(out.rgb, expected.rgb) << c.what;
    }
    // The counter-check: with nothing spoiled the same pictures give another result, so the cases
    // above do not pass merely because the bar is invisible.
    EXPECT_NE(fuse(visible, infrared, visiblePoints, infraredPoints, 4).rgb, expected.rgb)
        << "with registration and a level the visible detail shows";
}

TEST(Fusiq, VisibleDotAddsDetailWhereItIsRegistered)
{
    // Grey infrared (luminance 126, neutral colour, so each result byte is the luminance) and a
    // black visible picture with a dim 4 x 4 dot that lands on infrared pixels (20..21, 15..16).
    const Picture infrared(64, 48, 128);
    Picture visible(128, 96, 0);
    for (int y = 30; y < 34; ++y)
        std::memset(visible.at(40, y), 28, 3 * 4); // luminance 40 on 16
    const Picture plain = fuse(visible, infrared, kVisibleHalf, kInfraredHalf, 0);
    ASSERT_EQ(plain.at(20, 15)[0], 126);

    const Picture fused = fuse(visible, infrared, kVisibleHalf, kInfraredHalf, 4);
    int brightest = 0;
    int brightestX = -1;
    int brightestY = -1;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint8_t* pixel = fused.at(x, y);
            ASSERT_TRUE(pixel[0] == pixel[1] && pixel[1] == pixel[2]) << "colour stays neutral";
            // Rounding decides whether the box of the mapped picture starts at 0 or 1; either way
            // its edge draws no line.
            const bool isNearDot = x >= 19 && x <= 22 && y >= 14 && y <= 17;
            // The window is the dot's 2 x 2 pixels plus one pixel on each side, which is as far as
            // a mean over direct neighbours can carry the dot.
            if (!isNearDot) {
                ASSERT_EQ(pixel[0], 126) << x << "," << y << ": a uniform visible area adds nothing";
            }
            // The strict comparison keeps the first of equal pixels in row order, so a tie within
            // the dot resolves to its top left pixel, (20, 15).
            if (pixel[0] > brightest) {
                brightest = pixel[0];
                brightestX = x;
                brightestY = y;
            }
        }
    }
    // At (20, 15) the mean holds three dot pixels: 126 + 4 x (40 - (3 x 40 + 5 x 16) / 8) = 186,
    // give or take the dot's sampled edge.
    EXPECT_EQ(brightestX, 20);
    EXPECT_EQ(brightestY, 15);
    EXPECT_NEAR(brightest, 186, 8);
    // At (22, 15) two of the eight neighbours belong to the dot: 4 x (16 - (2 x 40 + 6 x 16) / 8)
    // = -24, which gives about 102.
    EXPECT_LT(fused.at(22, 15)[0], 126) << "beside the dot the high-pass goes negative";

    // At level 200 the same differences of about +15 and -6 become +3000 and -1200, so the
    // luminance must stop at 235 and 16 instead of wrapping. The corner has no detail and stays at
    // 126.
    const Picture clamped = fuse(visible, infrared, kVisibleHalf, kInfraredHalf, 200);
    EXPECT_EQ(clamped.at(20, 15)[0], 235);
    EXPECT_EQ(clamped.at(22, 15)[0], 16);
    EXPECT_EQ(clamped.at(0, 0)[0], 126);
}

TEST(Fusiq, ColourAndOuterRowsAndColumnsKeepTheInfraredOnes)
{
    Picture infrared(32, 24, 0);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* pixel = infrared.at(x, y);
            // The factors keep each ramp inside a byte: red ends at 31 x 8 = 248, green at 23 x 10
            // = 230, and blue falls to 255 - 124 = 131.
            pixel[0] = uint8_t(x * 8);
            pixel[1] = uint8_t(y * 10);
            pixel[2] = uint8_t(255 - x * 4);
        }
    Picture visible(64, 48, 0);
    for (size_t i = 0; i < visible.rgb.size(); ++i)
        visible.rgb[i] = uint8_t((i * 37) % 251); // busy detail everywhere
    const Picture plain = fuse(visible, infrared, kVisibleHalf, kInfraredHalf, 0);
    const Picture fused = fuse(visible, infrared, kVisibleHalf, kInfraredHalf, 5);
    int changed = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            // The outermost pixels lack some of their eight neighbours, so they must equal the
            // level 0 result exactly.
            const bool isOuter = x == 0 || y == 0 || x == 31 || y == 23;
            const bool isSame = std::memcmp(plain.at(x, y), fused.at(x, y), 3) == 0;
            if (isOuter) {
                EXPECT_TRUE(isSame) << x << "," << y;
            }
            changed += !isSame;
            // Red minus green depends on the colour alone, up to truncation, unless a channel clips.
            bool isClipped = false;
            // A channel at 0 or 255 in either picture may have been cut off there, which would
            // change the difference between channels without any change of colour.
            for (int channel = 0; channel < 3; ++channel)
                for (const Picture* picture : {&plain, &fused})
                    isClipped |= picture->at(x, y)[channel] == 0 || picture->at(x, y)[channel] == 255;
            if (!isClipped) {
                EXPECT_NEAR(plain.at(x, y)[0] - plain.at(x, y)[1], fused.at(x, y)[0] - fused.at(x, y)[1], 1)
                    << x << "," << y;
            }
        }
    // Of the 30 x 22 = 660 inner pixels more than half must differ; otherwise the checks above
    // would also pass for a fusion that does nothing.
    EXPECT_GT(changed, 30 * 22 / 2);
}

TEST(Fusiq, StaysInsideItsBuffersAtOddAndTinySizes)
{
    struct Case {
        int width;
        int height;
    };
    const Case infraredSizes[] = {{1, 1}, {2, 1}, {1, 2}, {3, 3}, {63, 47}};
    const Case visibleSizes[] = {{127, 95}, {1, 1}};
    for (const Case& size : infraredSizes) {
        for (const Case& visibleSize : visibleSizes) {
            // Built anew for each pair of sizes, because the in-place call below overwrites it.
            Picture infrared(size.width, size.height, 0);
            for (size_t i = 0; i < infrared.rgb.size(); ++i)
                infrared.rgb[i] = uint8_t(i * 29);
            Picture visible(visibleSize.width, visibleSize.height, 0);
            for (size_t i = 0; i < visible.rgb.size(); ++i)
                visible.rgb[i] = uint8_t(i * 13);
            // With the 1 x 1 visible picture the first two points coincide, so the degenerate
            // registration is run at every infrared size too.
            const FusionPointSet visiblePoints = pointSet({{0, 0}, {visibleSize.width - 1.0, 0}, {0, 94}});
            // Subtracting 0.5 rather than 1 keeps the three points apart even at size 1, where the
            // second one lies at 0.5 instead of 0.
            const FusionPointSet infraredPoints = pointSet({{0, 0}, {size.width - 0.5, 0}, {0, size.height - 0.5}});
            // A guard byte after the result must survive.
            std::vector<uint8_t> out(infrared.rgb.size() + 1, 0xa5);
            Fusiq(out.data(), visible.rgb.data(), visible.height, visible.width, infrared.rgb.data(), size.height,
                  size.width, &visiblePoints, &infraredPoints, 4);
            EXPECT_EQ(out.back(), 0xa5) << size.width << "x" << size.height;
            // In place: out may be the infrared buffer.
            std::vector<uint8_t> separate(out.begin(), out.end() - 1);
            // Every result pixel has to match the separate run, so a pixel already written must
            // not influence the neighbours computed after it.
            Fusiq(infrared.rgb.data(), visible.rgb.data(), visible.height, visible.width, infrared.rgb.data(),
                  size.height, size.width, &visiblePoints, &infraredPoints, 4);
            EXPECT_EQ(infrared.rgb, separate) << size.width << "x" << size.height;
        }
    }
}

TEST(Fusiq, WritesNothingWithoutAnOutputOrAnInfraredPicture)
{
    const Picture infrared(4, 4, 200);
    const Picture visible(8, 8, 100);
    std::vector<uint8_t> out(4 * 4 * 3, 7);
    const std::vector<uint8_t> untouched = out;
    // The calls fail in turn on a null infrared picture, height 0, width -4 and a null output. The
    // last one cannot alter out; it passes by returning at all.
    Fusiq(out.data(), visible.rgb.data(), 8, 8, nullptr, 4, 4, &kVisibleHalf, &kInfraredHalf, 4);
    Fusiq(out.data(), visible.rgb.data(), 8, 8, infrared.rgb.data(), 0, 4, &kVisibleHalf, &kInfraredHalf, 4);
    Fusiq(out.data(), visible.rgb.data(), 8, 8, infrared.rgb.data(), 4, -4, &kVisibleHalf, &kInfraredHalf, 4);
    Fusiq(nullptr, visible.rgb.data(), 8, 8, infrared.rgb.data(), 4, 4, &kVisibleHalf, &kInfraredHalf, 4);
    EXPECT_EQ(out, untouched);
}

} // namespace
