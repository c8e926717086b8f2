// The fast forms of the frame engine's stages give exactly what their plain forms give: the column
// stripe filter's row-by-row pass against the row filter on the transposed frame (the plain
// whole-frame pass), and the 32-bit and shared-histogram gray mappings against their formulas.

#include "calorix/thermo/Y16Stages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace calorix::thermo::y16 {
namespace {

// The copy has the sides swapped, `height` wide and `width` high, so turning it back takes the
// arguments the other way round: transposed(copy, height, width). Pixel (x 2, y 1) of a frame 5
// wide and 3 high moves from index 7 to index 2 x 3 + 1 = 7, and (x 4, y 0) from 4 to 12.
std::vector<int16_t> transposed(const std::vector<int16_t>& frame, int32_t width, int32_t height)
{
    std::vector<int16_t> out(frame.size());
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x)
            out[static_cast<size_t>(x) * height + y] = frame[static_cast<size_t>(y) * width + x];
    }
    return out;
}

// A gently rising scene with column stripes and noise, some full-scale outliers among them.
std::vector<int16_t> stripedScene(int32_t width, int32_t height, int noise, unsigned seed)
{
    // The fixed seed makes a failing case repeatable with the same standard library. Both numbers
    // are drawn for every pixel, outlier or not, so an added or reordered draw changes all the
    // pixels after it.
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> jitter(-noise, noise);
    // 61 equally likely picks, two of them outliers: about one pixel in 30 sits at a full-scale
    // end. `noise` must not be negative, or the range of `jitter` is reversed.
    std::uniform_int_distribution<int> outlier(0, 60);
    std::vector<int16_t> frame(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            int value = 600 + 3 * x + 2 * y + (x % 7 == 3 ? 12 : 0) + jitter(generator);
            const int pick = outlier(generator);
            if (pick == 0)
                value = 32767;
            else if (pick == 1)
                value = -32768;
            frame[static_cast<size_t>(y) * width + x] = static_cast<int16_t>(value);
        }
    }
    return frame;
}

// Rows alternating between two values whose weights sum, in a three-tap window, to exactly three
// times the returned threshold, while each pixel still differs from its average: the boundary
// where a pixel just counts as trusted.
struct ThresholdBoundary {
    std::vector<int16_t> frame;
    int32_t threshold;
};

// Returns an empty frame and threshold 0 when no step below 200 fits the table, so the caller has
// to check before using it.
ThresholdBoundary thresholdBoundary(int32_t width, int32_t height, const RangeTable& table)
{
    for (int16_t step = 1; step < 200; ++step) {
        const int32_t weight = table[static_cast<size_t>(step)];
        // The window holds the pixel itself, at difference 0, and two neighbours that differ by
        // `step`.
        const int32_t sum = table[0] + 2 * weight;
        // The sum must divide by 3 to give a whole threshold, and the average must lie at least
        // one raw unit from the pixel, or the residual would truncate to 0. With a weight of 3781
        // at step 10 the sum is 4096 + 7562 = 11658, the threshold 3886, and 2 x 10 x 3781 = 75620
        // is well above the sum.
        if (sum % 3 != 0 || 2 * step * weight < sum)
            continue;
        std::vector<int16_t> frame(static_cast<size_t>(width) * height);
        for (size_t i = 0; i < frame.size(); ++i)
            frame[i] = static_cast<int16_t>(700 + (i % static_cast<size_t>(width) % 2 == 0 ? 0 : step));
        return {frame, sum / 3};
    }
    return {};
}

TEST(Y16StageExactness, ColumnStripesEqualTheRowFilterOnTheTransposedFrame)
{
    RangeTable heavyCentre = rangeTable(25);
    heavyCentre[0] = 5000; // beyond the weights the row-by-row pass takes
    // A pixel's zero difference now adds no weight, so a window whose neighbours all lie beyond
    // the table's reach can sum to zero, leaving a weighted average nothing to divide by.
    RangeTable weightlessCentre = rangeTable(25);
    weightlessCentre[0] = 0;
    const ThresholdBoundary boundary = thresholdBoundary(31, 6, rangeTable(25));
    // Stops the test here, because the boundary case below would otherwise pair an empty frame
    // with sides of 31 x 6.
    ASSERT_FALSE(boundary.frame.empty());
    struct Case {
        const char* label;
        int32_t width;
        int32_t height;
        std::vector<int16_t> frame;
        StripeSettings settings;
        RangeTable table;
    };
    // The settings are window, threshold and limit, in that order; {} keeps the defaults.
    // Threshold -7 lies below any mean weight and 4097 above the largest weight, 4096. The largest
    // int32 times a window of 9 is 19327352823, which a 32-bit comparison of weight sums could not
    // hold.
    const Case cases[] = {
        {"defaults", 61, 23, stripedScene(61, 23, 3, 11), {}, rangeTable(25)},
        {"defaults, heavy noise", 40, 30, stripedScene(40, 30, 400, 12), {}, rangeTable(25)},
        {"window 3", 33, 9, stripedScene(33, 9, 5, 13), {3, 3500, 20}, rangeTable(25)},
        {"even window 8", 33, 9, stripedScene(33, 9, 5, 14), {8, 3500, 20}, rangeTable(25)},
        {"window 15, the widest of the row pass", 45, 11, stripedScene(45, 11, 40, 15), {15, 3000, 40}, rangeTable(25)},
        {"window 16, the plain pass", 45, 11, stripedScene(45, 11, 40, 16), {16, 3000, 40}, rangeTable(25)},
        {"window 0 counts as 1", 12, 5, stripedScene(12, 5, 5, 17), {0, 3500, 20}, rangeTable(25)},
        {"every pixel trusted", 30, 8, stripedScene(30, 8, 50, 18), {9, -7, 20}, rangeTable(25)},
        {"no pixel trusted", 30, 8, stripedScene(30, 8, 2, 19), {9, 4097, 20}, rangeTable(25)},
        {"threshold beyond 32 bits",
         30,
         8,
         stripedScene(30, 8, 2, 20),
         {9, std::numeric_limits<int32_t>::max(), 20},
         rangeTable(25)},
        {"mean weight exactly at the threshold", 31, 6, boundary.frame, {3, boundary.threshold, 20}, rangeTable(25)},
        {"limit 0", 30, 8, stripedScene(30, 8, 9, 21), {9, 3500, 0}, rangeTable(25)},
        {"limit beyond every residual", 30, 8, stripedScene(30, 8, 900, 22), {9, 2000, 100000}, rangeTable(25)},
        {"negative limit", 30, 8, stripedScene(30, 8, 9, 23), {9, 3500, -4}, rangeTable(25)},
        {"centre-only table", 30, 8, stripedScene(30, 8, 9, 24), {9, 400, 20}, rangeTable(0)},
        {"narrow table", 30, 8, stripedScene(30, 8, 9, 25), {9, 1000, 20}, rangeTable(3)},
        {"centre heavier than 4096", 30, 8, stripedScene(30, 8, 9, 26), {9, 3500, 20}, heavyCentre},
        {"weightless centre", 30, 8, stripedScene(30, 8, 9, 27), {9, 100, 20}, weightlessCentre},
        {"narrower than the window", 3, 6, stripedScene(3, 6, 9, 28), {}, rangeTable(25)},
        {"one column", 1, 7, stripedScene(1, 7, 9, 29), {}, rangeTable(25)},
    };
    for (const Case& c : cases) {
        // Both directions work in the same buffers, so nothing left by the column pass may show in
        // the row result.
        StripeBuffers buffers;
        std::vector<int16_t> byColumns(c.frame.size());
        removeStripes(c.frame.data(), c.width, c.height, StripeDirection::Columns, c.settings, c.table, buffers,
                      byColumns.data());
        std::vector<int16_t> byRows(c.frame.size());
        // The temporary transposed frame lives until the call returns, so its pointer stays valid
        // throughout.
        removeStripes(transposed(c.frame, c.width, c.height).data(), c.height, c.width, StripeDirection::Rows,
                      c.settings, c.table, buffers, byRows.data());
        EXPECT_EQ(byColumns, transposed(byRows, c.height, c.width)) << c.label;
        const std::string label = c.label;
        if (label == "defaults" || label == "mean weight exactly at the threshold") {
            // Two passes that merely copied their input would agree as well. Only these two cases
            // ask for a change, since settings such as limit 0 may rightly leave a frame as it
            // was.
            EXPECT_NE(byColumns, c.frame) << c.label << ": the filter must move something";
        }
    }
}

// mapLinear's reference: offset + (value x gain) / 1024 in 64 bits, truncating, clamped to a byte.
uint8_t linearReference(int64_t value, int64_t gain, int64_t offset)
{
    // Division truncates toward zero where a right shift would round down: -5 x 513 / 1024 gives
    // -2, a shift -3. The offset is added after the division, so it never affects that rounding.
    const int64_t gray = offset + value * gain / 1024;
    return static_cast<uint8_t>(gray < 0 ? 0 : (gray > 255 ? 255 : gray));
}

TEST(Y16StageExactness, ManualAndLinearMappingsFollowTheirFormulaOverEveryValue)
{
    // All 65536 bit patterns: indices 0 to 32767 hold themselves, and 32768 to 65535 hold -32768
    // to -1.
    std::vector<int16_t> everyValue(65536);
    for (size_t i = 0; i < everyValue.size(); ++i)
        everyValue[i] = static_cast<int16_t>(static_cast<uint16_t>(i));
    std::vector<uint8_t> out(everyValue.size());
    struct Manual {
        int16_t maximum;
        int16_t minimum;
        int32_t smallSpan;
    };
    for (const Manual& m : {Manual{0, 0, 0}, Manual{99, 0, 1}, Manual{32767, -32768, 0}, Manual{-100, -3000, 0},
                            Manual{-32768, 32767, 1}}) {
        grayModeManual(everyValue.data(), everyValue.size(), m.maximum, m.minimum, m.smallSpan, out.data());
        // The gain comes from manualGain itself, so this loop checks the mapping line and not how
        // the gain is chosen.
        const int64_t gain = manualGain(m.maximum, m.minimum, m.smallSpan);
        for (size_t i = 0; i < everyValue.size(); ++i)
            ASSERT_EQ(out[i], linearReference(everyValue[i], gain, -(m.minimum * gain / 1024)))
                << m.maximum << " " << m.minimum << " value " << everyValue[i];
    }

    // Mode 0 with gains from the 32-bit form into the 64-bit one (a level far out moves the offset
    // beyond 32 bits too).
    GrayWorkspace workspace;
    for (const LinearParams& params : {LinearParams{}, LinearParams{10, 200, 20, 128, 4000},
                                       LinearParams{10, 200, 20, 128, 70}, LinearParams{0, 255, 1 << 30, 1, 64}}) {
        const LinearResult result = grayModeLinear(everyValue.data(), everyValue.size(), params, workspace, out.data());
        // Rebuilt from the mean and gain the call reports. A pixel equal to the mean lands exactly
        // on the level, because the same truncated quotient is subtracted and added.
        const int64_t offset = params.level - static_cast<int64_t>(result.mean) * result.gain / 1024;
        for (size_t i = 0; i < everyValue.size(); ++i)
            ASSERT_EQ(out[i], linearReference(everyValue[i], result.gain, offset))
                << "gain " << result.gain << " value " << everyValue[i];
    }
}

TEST(Y16StageExactness, BlendFollowsItsFormulaForEveryPair)
{
    std::vector<uint8_t> linear(65536);
    std::vector<uint8_t> plateau(65536);
    // The low byte of the index is the linear gray and the high byte the plateau gray, so each of
    // the 256 x 256 pairs occurs once: index 0x1234 is the pair 52, 18.
    for (size_t i = 0; i < linear.size(); ++i) {
        linear[i] = static_cast<uint8_t>(i & 0xff);
        plateau[i] = static_cast<uint8_t>(i >> 8);
    }
    std::vector<uint8_t> out(linear.size());
    // Weights 1.7 and -0.5 push the blend past both ends: at 1.7 the pair 255, 0 gives 433.5 and
    // 0, 255 gives -178.5.
    for (const float weight : {0.8f, 0.2f, 0.996f, 1.0f, 0.0f, 1.7f, -0.5f}) {
        blendGray(linear.data(), plateau.data(), linear.size(), weight, out.data());
        for (size_t i = 0; i < linear.size(); ++i) {
            // The arithmetic has to stay in float, as truncation exposes the last bit. For weight
            // 0.8 and the pair 0, 5 the float value of 1 - 0.8 is just under 0.2, the product just
            // under 1, and the gray value 0.
            const float value =
                static_cast<float>(linear[i]) * weight + static_cast<float>(plateau[i]) * (1.0f - weight);
            // Goes through a wide signed integer because converting an out-of-range float straight
            // to a byte is undefined.
            const auto truncated = static_cast<int64_t>(value);
            const auto expected = static_cast<uint8_t>(truncated < 0 ? 0 : (truncated > 255 ? 255 : truncated));
            ASSERT_EQ(out[i], expected) << "weight " << weight << " pair " << int{linear[i]} << ", " << int{plateau[i]};
        }
    }
    // NaN stays out of the loop above, since converting it to an integer is undefined and the
    // reference would mean nothing. The expected result is an all-zero image.
    blendGray(linear.data(), plateau.data(), linear.size(), std::nanf(""), out.data());
    EXPECT_EQ(out, std::vector<uint8_t>(out.size(), 0));
}

TEST(Y16StageExactness, LinearAndPlateauOnOneHistogramEqualBothAlone)
{
    const std::vector<int16_t> frame = stripedScene(64, 48, 300, 5);
    // One workspace serves all three calls, so each must be unaffected by what the one before left
    // in it.
    GrayWorkspace workspace;
    std::vector<uint8_t> linearAlone(frame.size());
    std::vector<uint8_t> plateauAlone(frame.size());
    const LinearParams linear{10, 200, 60, 128, 4};
    const PlateauParams plateau{200, 10, 180, 60};
    const LinearResult linearResult = grayModeLinear(frame.data(), frame.size(), linear, workspace, linearAlone.data());
    const PlateauResult plateauResult =
        grayModePlateau(frame.data(), frame.size(), plateau, workspace, plateauAlone.data());
    std::vector<uint8_t> linearShared(frame.size());
    std::vector<uint8_t> plateauShared(frame.size());
    const LinearAndPlateau shared = grayModesLinearAndPlateau(frame.data(), frame.size(), linear, plateau, workspace,
                                                              linearShared.data(), plateauShared.data());
    EXPECT_EQ(linearShared, linearAlone);
    EXPECT_EQ(plateauShared, plateauAlone);
    // The reported figures are compared too, because clamped and truncated bytes can agree even
    // when the gain or span behind them differs.
    EXPECT_EQ(shared.linear.gain, linearResult.gain);
    EXPECT_EQ(shared.linear.span, linearResult.span);
    EXPECT_EQ(shared.plateau.span, plateauResult.span);
    EXPECT_EQ(shared.plateau.plateau, plateauResult.plateau);
}

} // namespace
} // namespace calorix::thermo::y16
