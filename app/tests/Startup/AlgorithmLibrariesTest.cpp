// The program's own definitions of the algorithm libraries' calls, built into this test as into the
// program: each call reaches its library, loaded on first use, with its arguments in their places.
#include "Contoura.h"
#include "Fusiq.h"
#include "Scalvo.h"
#include "Seamora.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kRows = 60;
constexpr int kCols = 80;

// A warm block on columns 20 .. 59 and rows 20 .. 39 of a cooler picture.
std::vector<int16_t> blockPicture()
{
    std::vector<int16_t> values(kRows * kCols, 2000);
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 60; ++x)
            values[y * kCols + x] = 6000;
    return values;
}

TEST(AlgorithmLibrariesTest, EachCallReachesItsLibraryWithItsArguments)
{
    const std::vector<int16_t> values = blockPicture();
    std::vector<ContourStats> stats;
    std::vector<ContourPointList> contours;
    GetContour(values.data(), kRows, kCols, 0, 0, kCols, kRows, &stats, &contours);
    ASSERT_EQ(contours.size(), 1u);
    ASSERT_EQ(stats.size(), 1u);
    for (const ContourPoint& point : contours[0]) {
        EXPECT_GE(point.x, 18);
        EXPECT_LE(point.x, 61);
        EXPECT_GE(point.y, 18);
        EXPECT_LE(point.y, 41);
    }

    // Twice the size: the block's middle keeps its value, the corner its own.
    std::vector<int16_t> enlarged(4 * kRows * kCols);
    ASSERT_EQ(ArithProcessFuncY16(values.data(), enlarged.data(), kCols, kRows, 2.0f, 1), SCALVO_OK);
    EXPECT_EQ(enlarged[60 * 2 * kCols + 80], 6000);
    EXPECT_EQ(enlarged[0], 2000);

    std::vector<uint8_t> covered(kRows * kCols, 0);
    for (int y = 10; y < 30; ++y)
        for (int x = 5; x < 50; ++x)
            covered[y * kCols + x] = 1;
    CutRect rect{};
    ASSERT_EQ(Y8ImageCut(covered.data(), &rect, kRows, kCols), SEAMORA_OK);
    EXPECT_EQ(rect.x, 5);
    EXPECT_EQ(rect.y, 10);
    EXPECT_EQ(rect.width, 45);
    EXPECT_EQ(rect.height, 20);
    SpliceResult result{};
    EXPECT_EQ(Y16Seamora({}, &result, kRows, kCols), SEAMORA_ERROR_FRAME_COUNT);

    // Without points the fused picture is the infrared one in the video range.
    std::vector<uint8_t> infrared(kRows * kCols * 3, 255);
    std::vector<uint8_t> fused(infrared.size(), 0);
    Fusiq(fused.data(), nullptr, 0, 0, infrared.data(), kRows, kCols, nullptr, nullptr, 1);
    EXPECT_EQ(fused[0], 235);
}

} // namespace
