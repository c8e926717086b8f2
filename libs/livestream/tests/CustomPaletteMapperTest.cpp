/*
 * Checks the mapping of a luma picture through three 256-entry tables into a Y, a U and a V plane.
 * When apply maps, it replaces the caller's plane pointers with pointers to other planes; when it
 * does not, the caller's pointer stays. The tests tell the two apart by comparing planes[0] with
 * the source buffer, which is why planes[0] is set back to the source before a second mapping.
 * Expected samples follow from the formula of lumaPlane and the known tables.
 */
#include "calorix/livestream/CustomPaletteMapper.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace calorix::livestream {
namespace {

// Three tables of different slope, so that a mixed-up plane is noticed. The offset moves only u
// and v: with offset 1, entry 10 holds 245 in luma, 6 in u and 3 in v.
struct Tables {
    std::array<uint8_t, 256> luma;
    std::array<uint8_t, 256> u;
    std::array<uint8_t, 256> v;
    explicit Tables(uint8_t offset)
    {
        for (int i = 0; i < 256; ++i) {
            luma[size_t(i)] = static_cast<uint8_t>(255 - i);
            u[size_t(i)] = static_cast<uint8_t>(i / 2 + offset);
            v[size_t(i)] = static_cast<uint8_t>(i / 4 + offset);
        }
    }
};

// A luma plane of height x lineSize with value (x + 3 y) & 255.
std::vector<uint8_t> lumaPlane(int width, int height, int lineSize)
{
    // Bytes to the right of the width stay 0 and act as line padding.
    std::vector<uint8_t> plane(size_t(height) * size_t(lineSize), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            plane[size_t(y * lineSize + x)] = static_cast<uint8_t>((x + 3 * y) & 255);
    return plane;
}

TEST(CustomPaletteMapper, OnlyTablesOf256EntriesInstallAndZeroRemoves)
{
    CustomPaletteMapper mapper;
    Tables tables(0);
    mapper.setTables(tables.luma.data(), tables.u.data(), tables.v.data(), 255);
    EXPECT_FALSE(mapper.hasTables());
    // The arrays hold 256 entries, so a count of 512 has to be turned down before the tables are
    // read.
    mapper.setTables(tables.luma.data(), tables.u.data(), tables.v.data(), 512);
    EXPECT_FALSE(mapper.hasTables());
    std::vector<uint8_t> luma = lumaPlane(4, 2, 4);
    uint8_t* planes[3] = {luma.data(), nullptr, nullptr};
    EXPECT_EQ(mapper.apply(4, 2, 4, planes), 1);
    EXPECT_EQ(planes[0], luma.data()) << "without tables the picture passes unchanged";

    mapper.setTables(tables.luma.data(), tables.u.data(), tables.v.data(), 256);
    EXPECT_TRUE(mapper.hasTables());
    mapper.apply(4, 2, 4, planes);
    EXPECT_NE(planes[0], luma.data());
    mapper.setTables(nullptr, nullptr, nullptr, 0);
    EXPECT_FALSE(mapper.hasTables());
}

TEST(CustomPaletteMapper, PackedAndStridedChromaRows)
{
    struct Case {
        int width;
        int lineSize;
        size_t rowStart; // where chroma row 1 starts
        size_t samples;  // samples in a chroma row
    };
    // A width of 638 in lines of 640 leaves two padding bytes. Chroma rows still start 320 apart,
    // half the line size, but hold only 319 samples.
    for (const Case& c : {Case{640, 640, 320, 320}, Case{638, 640, 320, 319}}) {
        SCOPED_TRACE(c.width);
        const int height = 480;
        CustomPaletteMapper mapper;
        // With offset 1 no entry of u or v is 0, so a 0 in a chroma plane can only be a byte that
        // was not mapped.
        Tables tables(1);
        mapper.setTables(tables.luma.data(), tables.u.data(), tables.v.data(), 256);
        std::vector<uint8_t> luma = lumaPlane(c.width, height, c.lineSize);
        uint8_t* planes[3] = {luma.data(), nullptr, nullptr};
        mapper.apply(c.width, height, c.lineSize, planes);
        EXPECT_EQ(planes[0][5 * c.lineSize + 7], 255 - ((7 + 15) & 255));
        // Row 2 of the picture (chroma row 1), column 4: the block's top-left luma is 4 + 6.
        EXPECT_EQ(planes[1][c.rowStart + 2], tables.u[10]);
        EXPECT_EQ(planes[2][c.rowStart + 2], tables.v[10]);
        // The row's last sample, and the 240th chroma row.
        EXPECT_EQ(planes[1][c.rowStart + c.samples - 1], tables.u[size_t((2 * (c.samples - 1) + 6) & 255)]);
        // Chroma row 239 comes from picture row 478: 2 + 1434 = 1436, which is 156 in the low 8
        // bits.
        EXPECT_EQ(planes[1][239 * c.rowStart + 1], tables.u[size_t((2 + 3 * 478) & 255)]);
        if (c.samples < c.rowStart) {
            EXPECT_EQ(planes[1][c.rowStart - 1], 0) << "a strided row holds width / 2 samples";
        }
    }
}

TEST(CustomPaletteMapper, NewTablesKeepThePlanesAndANewSizeMakesNewOnes)
{
    CustomPaletteMapper mapper;
    Tables first(0);
    Tables second(9);
    mapper.setTables(first.luma.data(), first.u.data(), first.v.data(), 256);
    std::vector<uint8_t> small = lumaPlane(8, 4, 8);
    uint8_t* planes[3] = {small.data(), nullptr, nullptr};
    mapper.apply(8, 4, 8, planes);
    uint8_t* const mapped = planes[0];
    mapper.setTables(second.luma.data(), second.u.data(), second.v.data(), 256);
    planes[0] = small.data();
    mapper.apply(8, 4, 8, planes);
    // The size is unchanged, so the planes are reused and the pointer is the same; only the
    // contents follow the new tables.
    EXPECT_EQ(planes[0], mapped);
    EXPECT_EQ(planes[1][0], second.u[0]);

    // A larger picture is mapped whole into new planes (odd sizes included).
    std::vector<uint8_t> large = lumaPlane(33, 17, 40);
    planes[0] = large.data();
    mapper.apply(33, 17, 40, planes);
    // The last pixel, row 16 and column 32, has luma 80 and maps to 175.
    EXPECT_EQ(planes[0][16 * 40 + 32], second.luma[size_t((32 + 48) & 255)]);
    // Odd sizes round up: 33 x 17 gives 17 x 9 chroma samples. This is the last one, taken from
    // the pixel at row 16 and column 32.
    EXPECT_EQ(planes[1][40 * 8 / 2 + 16], second.u[size_t((32 + 48) & 255)]);
    // A line size below the width cannot be read: the picture is left as it is.
    planes[0] = large.data();
    mapper.apply(41, 17, 40, planes);
    EXPECT_EQ(planes[0], large.data());
}

} // namespace
} // namespace calorix::livestream
