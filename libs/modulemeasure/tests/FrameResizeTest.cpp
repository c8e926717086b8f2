/*
 * Checks resizeFrame on small frames whose interpolated values can be worked out by hand, then at
 * the 16-bit ends and with arguments it turns down. Output buffers are prefilled with 0x7777 where
 * untouched elements must be recognised.
 */
#include "FrameResize.h"

#include <gtest/gtest.h>

#include <vector>

namespace calorix::modulemeasure {
namespace {

TEST(FrameResize, TwoByTwoByThree)
{
    const int16_t source[4] = {0, 3000, 6000, 9000};
    std::vector<int16_t> out(36, 0x7777);
    EXPECT_EQ(resizeFrame(out.data(), source, 2, 2, 3), 5);
    const auto at = [&](int row, int column) { return out[static_cast<size_t>(row * 6 + column)]; };
    // Source pixels land on (0, 0), (0, 3), (3, 0) and (3, 3); the last row and column repeat the
    // source's last ones.
    EXPECT_EQ(at(0, 0), 0);
    EXPECT_EQ(at(0, 3), 3000);
    EXPECT_EQ(at(3, 0), 6000);
    EXPECT_EQ(at(3, 3), 9000);
    EXPECT_EQ(at(0, 5), 3000);
    EXPECT_EQ(at(5, 0), 6000);
    EXPECT_EQ(at(5, 5), 9000);
    // One third of the way: weights 682 and 1366 of 2048 each way, the sum shifted right by 22.
    EXPECT_EQ(at(1, 1), (int64_t{9000} * 682 * 682 + int64_t{6000} * 682 * 1366 + int64_t{3000} * 1366 * 682) >> 22);
    // Row 5 starts at element 30. One third of the way, (6000 x 1366 + 9000 x 682) / 2048 is
    // 6999.02, which the shift cuts to 6999.
    const std::vector<int16_t> lastRow(out.begin() + 30, out.end());
    EXPECT_EQ(lastRow, (std::vector<int16_t>{6000, 6999, 7999, 9000, 9000, 9000}));
}

TEST(FrameResize, ClampsBelowAtMinus32767)
{
    const std::vector<int16_t> source(6, -32768);
    std::vector<int16_t> out(24);
    resizeFrame(out.data(), source.data(), 2, 3, 2);
    EXPECT_EQ(out, std::vector<int16_t>(24, -32767));
    // The upper end has no such cut: 32767 survives. The 4 x 4 result fills only the first 16
    // elements, so out[15] is its last pixel.
    const int16_t top[4] = {32767, 32767, 32767, 32767};
    resizeFrame(out.data(), top, 2, 2, 2);
    EXPECT_EQ(out[15], 32767);
}

TEST(FrameResize, RefusedSizesWriteNothingAndStillAnswerRowsTimesScaleLessOne)
{
    const int16_t source[4] = {1, 2, 3, 4};
    std::vector<int16_t> out(16, 0x7777);
    const struct {
        int rows;
        int cols;
        int scale;
        int result;
    } cases[] = {{1, 2, 3, 2}, {2, 1, 3, 5}, {2, 2, 0, -1}, {2, 2, -2, -5}};
    // A single row, a single column, scale 0 and a negative scale each leave the buffer alone; 2
    // rows at scale -2 answer -5.
    for (const auto& c : cases) {
        EXPECT_EQ(resizeFrame(out.data(), source, c.rows, c.cols, c.scale), c.result) << c.rows << c.cols << c.scale;
        EXPECT_EQ(out, std::vector<int16_t>(16, 0x7777));
    }
    EXPECT_EQ(resizeFrame(nullptr, source, 2, 2, 2), 3);
    EXPECT_EQ(resizeFrame(out.data(), nullptr, 2, 2, 2), 3);
    EXPECT_EQ(out, std::vector<int16_t>(16, 0x7777));
    // Scale 1 copies.
    EXPECT_EQ(resizeFrame(out.data(), source, 2, 2, 1), 1);
    // Only the first four elements belong to the 2 x 2 result.
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 4), (std::vector<int16_t>{1, 2, 3, 4}));
}

} // namespace
} // namespace calorix::modulemeasure
