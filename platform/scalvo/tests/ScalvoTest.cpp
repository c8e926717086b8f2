/*
 * Tests both entry points through the public header. Most tests go through one helper that runs
 * the 8-bit and the 16-bit call on the same picture size and checks that nothing is written behind
 * the output. The results are then compared with hand-computed values, with a reference formula in
 * double, with each other, or with the range of the source. The last two tests cover refused
 * arguments and models that cannot be used.
 */
#include "Scalvo.h"

#include "calorix/testsupport/SyntheticField.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Both calls on the same values, with outputs pre-filled by a sentinel and a guard zone after them.
struct Enlargement {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> y8;
    std::vector<int16_t> y16;
    int y8Result = 0;
    int y16Result = 0;
};

constexpr size_t kGuard = 64;
constexpr uint8_t kByteSentinel = 0xEE;
// The lowest 16-bit value; a test that counts sentinels in the output needs sources that stay
// clear of it.
constexpr int16_t kValueSentinel = std::numeric_limits<int16_t>::min();

// The two inputs may hold unrelated values, but each must have width x height elements. The model
// path reaches the 8-bit call alone.
Enlargement enlarge(const std::vector<uint8_t>& bytes, const std::vector<int16_t>& values, int width, int height,
                    float scale, const char* modelPath = nullptr)
{
    Enlargement result;
    result.width = ScalvoOutputSide(width, scale);
    result.height = ScalvoOutputSide(height, scale);
    // The sides are raised to at least 0 before multiplying, so a negative one cannot turn into a
    // huge unsigned count.
    const size_t count = static_cast<size_t>(std::max(result.width, 0)) * std::max(result.height, 0);
    result.y8.assign(count + kGuard, kByteSentinel);
    result.y16.assign(count + kGuard, kValueSentinel);
    result.y8Result = ArithProcessFuncY8(bytes.data(), result.y8.data(), width, height, scale, 0, modelPath);
    result.y16Result = ArithProcessFuncY16(values.data(), result.y16.data(), width, height, scale, 1);
    // Nothing past the output.
    for (size_t i = count; i < count + kGuard; ++i) {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(result.y8[i], kByteSentinel);
        EXPECT_EQ(result.y16[i], kValueSentinel);
    }
    // With the guard zone cut off, tests can compare or search the whole vectors.
    result.y8.resize(count);
    result.y16.resize(count);
    return result;
}

TEST(ScalvoTest, FillsTheWholeOutputForEverySizeAndScale)
{
    struct Case {
        int width;
        int height;
        float scale;
        int expectedWidth;
        int expectedHeight;
    };
    // Fractional sides are truncated: 7 x 1.5 = 10.5 gives 10 and 9 x 0.5 = 4.5 gives 4. The 1x1
    // picture has no second neighbour in either direction, and scale 1 puts every output exactly
    // on a source.
    const std::vector<Case> cases{
        {320, 240, 2.0f, 640, 480}, {1, 1, 2.0f, 2, 2},   {7, 5, 1.5f, 10, 7},
        {9, 4, 0.5f, 4, 2},         {3, 2, 8.0f, 24, 16}, {5, 3, 1.0f, 5, 3},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(std::to_string(testCase.width) + "x" + std::to_string(testCase.height) + " by " +
                     std::to_string(testCase.scale));
        // Sources that never hold the sentinels.
        const std::vector<int16_t> values =
            calorix::testsupport::syntheticField(testCase.width, testCase.height, -500, 3000);
        std::vector<uint8_t> bytes(values.size());
        // Values from -500 to 3000 become bytes from 10 to 185, below the byte sentinel of 238.
        for (size_t i = 0; i < values.size(); ++i)
            bytes[i] = static_cast<uint8_t>(10 + (values[i] + 500) / 20);
        const Enlargement result = enlarge(bytes, values, testCase.width, testCase.height, testCase.scale);
        ASSERT_EQ(result.y8Result, SCALVO_OK);
        ASSERT_EQ(result.y16Result, SCALVO_OK);
        EXPECT_EQ(result.width, testCase.expectedWidth);
        EXPECT_EQ(result.height, testCase.expectedHeight);
        // A sentinel left inside the output would be a pixel that was never written.
        EXPECT_EQ(std::count(result.y8.begin(), result.y8.end(), kByteSentinel), 0);
        EXPECT_EQ(std::count(result.y16.begin(), result.y16.end(), kValueSentinel), 0);
    }
}

TEST(ScalvoTest, InterpolatesBilinearlyWithHalfPixelCentres)
{
    // Output positions -0.25 (clamped), 0.25, 0.75 and 1.25 (clamped) in both directions.
    const std::vector<int16_t> values{0, 100, 200, 300};
    // The last byte is 250 because 300 does not fit; the expected table below belongs to the
    // 16-bit values.
    const std::vector<uint8_t> bytes{0, 100, 200, 250};
    const Enlargement result = enlarge(bytes, values, 2, 2, 2.0f);
    ASSERT_EQ(result.y16Result, SCALVO_OK);
    // Output (1, 1) lies a quarter of the way across and down: (9 x 0 + 3 x 100 + 3 x 200 + 300) /
    // 16 = 75.
    const std::vector<int16_t> expected{0,   25,  75,  100, //
                                        50,  75,  125, 150, //
                                        150, 175, 225, 250, //
                                        200, 225, 275, 300};
    EXPECT_EQ(result.y16, expected);
}

// The bilinear value at output (x, y) by the formula, in double, rounded half away from zero.
int16_t bilinearReference(const std::vector<int16_t>& values, int width, int height, float scale, int x, int y)
{
    // Returns the weight of the second neighbour and hands both indices back through the
    // references.
    const auto tap = [scale](int output, int count, int& first, int& second) {
        const double position = std::clamp((output + 0.5) / scale - 0.5, 0.0, count - 1.0);
        first = static_cast<int>(position);
        second = std::min(first + 1, count - 1);
        return position - first;
    };
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    const double across = tap(x, width, left, right);
    const double down = tap(y, height, top, bottom);
    const auto at = [&](int column, int row) {
        return static_cast<double>(values[static_cast<size_t>(row) * width + column]);
    };
    // At scale 2 the weights are multiples of a quarter, so the products and sums of 16-bit values
    // are exact in double and a tie really ends in .5.
    const double value = (at(left, top) * (1 - across) + at(right, top) * across) * (1 - down) +
                         (at(left, bottom) * (1 - across) + at(right, bottom) * across) * down;
    // std::round takes halves away from zero, the rule the kernels must follow.
    return static_cast<int16_t>(std::round(value));
}

TEST(ScalvoTest, DoublingFollowsTheFormulaAtEverySizeAndRoundsHalvesAwayFromZero)
{
    // Sides around the lane counts, values over the whole signed range and small ones full of ties.
    std::mt19937 random(3);
    // The 16-bit kernel handles four values at a time when it forms its quarter rows: widths up to
    // 5 stay in the one-by-one code there, 8 and 9 take one vector step, 13 takes two and 17 takes
    // three, each with a remainder.
    for (const int width : {1, 2, 3, 4, 5, 8, 9, 13, 17}) {
        for (const int height : {1, 2, 3, 7}) {
            for (const int16_t spread : {int16_t(32767), int16_t(9)}) {
                SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " within " +
                             std::to_string(spread));
                // The additional 1 lets the wide range reach -32768, which has no positive
                // counterpart.
                std::uniform_int_distribution<int> value(-spread - (spread == 32767 ? 1 : 0), spread);
                std::vector<int16_t> values(static_cast<size_t>(width) * height);
                for (int16_t& v : values)
                    v = static_cast<int16_t>(value(random));
                // The 8-bit input is all zeros, as only the 16-bit result is compared here.
                const Enlargement result = enlarge(std::vector<uint8_t>(values.size()), values, width, height, 2.0f);
                ASSERT_EQ(result.y16Result, SCALVO_OK);
                for (int y = 0; y < result.height; ++y)
                    for (int x = 0; x < result.width; ++x)
                        ASSERT_EQ(result.y16[static_cast<size_t>(y) * result.width + x],
                                  bilinearReference(values, width, height, 2.0f, x, y))
                            << x << "," << y;
            }
        }
    }
    // Quarter-way values of .5: half away from zero, neither to even nor upward.
    struct Case {
        std::vector<int16_t> row;
        std::vector<int16_t> expected;
    };
    // In the first row the second output is (3 x 0 - 2) / 4 = -0.5, which must give -1; rounding
    // to even or upward would give 0. In the second row 0.5 must give 1, where rounding to even
    // gives 0. The third row has -1.25 and -1.75, which are no ties.
    const std::vector<Case> cases{{{0, -2}, {0, -1, -2, -2}}, {{0, 2}, {0, 1, 2, 2}}, {{-1, -2}, {-1, -1, -2, -2}}};
    for (const Case& testCase : cases) {
        // With a single source row the upper and lower neighbours coincide, so both output rows
        // must equal the expected one.
        const Enlargement result = enlarge(std::vector<uint8_t>(2), testCase.row, 2, 1, 2.0f);
        ASSERT_EQ(result.y16.size(), 8u);
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(std::vector<int16_t>(result.y16.begin() + 4 * y, result.y16.begin() + 4 * y + 4),
                      testCase.expected);
    }
}

TEST(ScalvoTest, PictureAndDataLineUp)
{
    // The same values through both calls give the same enlargement, so picture and data line up.
    const std::vector<int16_t> values = calorix::testsupport::syntheticField(33, 17, 0, 255, 3);
    // The field is requested within 0 to 255 so that the narrowing to bytes loses nothing;
    // otherwise the two calls would start from different pictures.
    const std::vector<uint8_t> bytes(values.begin(), values.end());
    // Scale 2 compares the integer kernels for bytes and 16-bit values, the other two the float
    // path.
    for (float scale : {2.0f, 1.5f, 3.0f}) {
        SCOPED_TRACE(scale);
        const Enlargement result = enlarge(bytes, values, 33, 17, scale);
        ASSERT_EQ(result.y8Result, SCALVO_OK);
        ASSERT_EQ(result.y16Result, SCALVO_OK);
        // The form with four iterators also fails when the lengths differ.
        EXPECT_TRUE(std::equal(result.y8.begin(), result.y8.end(), result.y16.begin(), result.y16.end()));
    }
}

TEST(ScalvoTest, CreatesNoNewExtremes)
{
    struct Case {
        const char* name;
        int width;
        int height;
        std::vector<int16_t> values;
    };
    std::vector<int16_t> hotPixel(9 * 7, 2500);
    // Column 4 of row 3, the centre of the picture, so the peak has neighbours on all sides.
    hotPixel[3 * 9 + 4] = 31000;
    std::vector<int16_t> constant(6 * 4, -1234);
    std::vector<int16_t> edge(8 * 3);
    // Each of the three rows holds four times -500 and then four times 500, a vertical edge in the
    // middle.
    for (size_t i = 0; i < edge.size(); ++i)
        edge[i] = (i % 8) < 4 ? -500 : 500;
    const std::vector<Case> cases{{"hot pixel", 9, 7, hotPixel}, {"constant", 6, 4, constant}, {"edge", 8, 3, edge}};
    for (const Case& testCase : cases) {
        for (float scale : {2.0f, 3.0f, 1.7f}) {
            SCOPED_TRACE(std::string(testCase.name) + " by " + std::to_string(scale));
            std::vector<uint8_t> bytes(testCase.values.size());
            // Squeezes all three pictures into the byte range: -1234 becomes 0, 2500 becomes 29
            // and 31000 becomes 252.
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<uint8_t>((testCase.values[i] + 1300) / 128);
            const Enlargement result = enlarge(bytes, testCase.values, testCase.width, testCase.height, scale);
            ASSERT_EQ(result.y16Result, SCALVO_OK);
            const auto [low, high] = std::minmax_element(testCase.values.begin(), testCase.values.end());
            const auto [outLow, outHigh] = std::minmax_element(result.y16.begin(), result.y16.end());
            // Bounds rather than equality, because the interpolation may flatten a single peak: no
            // output position need fall exactly on it.
            EXPECT_GE(*outLow, *low);
            EXPECT_LE(*outHigh, *high);
            const auto [byteLow, byteHigh] = std::minmax_element(bytes.begin(), bytes.end());
            const auto [outByteLow, outByteHigh] = std::minmax_element(result.y8.begin(), result.y8.end());
            EXPECT_GE(*outByteLow, *byteLow);
            EXPECT_LE(*outByteHigh, *byteHigh);
            // A constant picture has to come back unchanged, so here the bounds become exact.
            if (*low == *high) {
                EXPECT_EQ(*outLow, *low);
                EXPECT_EQ(*outHigh, *high);
            }
        }
    }
    // Across the edge of -500 and +500 the values pass symmetrically through 0.
    std::vector<uint8_t> edgeBytes(edge.size(), 0);
    const Enlargement across = enlarge(edgeBytes, edge, 8, 3, 2.0f);
    ASSERT_EQ(across.width, 16);
    for (int y = 0; y < across.height; ++y) {
        const int16_t* row = across.y16.data() + static_cast<size_t>(y) * 16;
        // Columns 7 and 8 lie a quarter of a pixel to either side of the middle between sources 3
        // and 4: (3 x -500 + 500) / 4 = -250 and its mirror image 250.
        EXPECT_EQ(row[7], -250);
        EXPECT_EQ(row[8], 250);
        EXPECT_EQ(row[7] + row[8], 0);
        // A row that never falls shows that there is no overshoot or ringing beside the edge.
        EXPECT_TRUE(std::is_sorted(row, row + 16));
    }
}

TEST(ScalvoTest, RefusesBadArgumentsAndWritesNothing)
{
    std::vector<uint8_t> bytes(16, 7);
    std::vector<int16_t> values(16, 7);
    struct Case {
        const char* name;
        bool nullIn;
        bool nullOut;
        int32_t width;
        int32_t height;
        float scale;
        int expected;
    };
    // Each row breaks one rule and keeps the other arguments valid, so the expected code can have
    // just one cause. In the last row the height of 1 by 0.5 truncates to 0 while the width still
    // gives 2.
    const std::vector<Case> cases{
        {"null in", true, false, 4, 4, 2.0f, SCALVO_ERROR_ARGUMENT},
        {"null out", false, true, 4, 4, 2.0f, SCALVO_ERROR_ARGUMENT},
        {"zero width", false, false, 0, 4, 2.0f, SCALVO_ERROR_ARGUMENT},
        {"negative height", false, false, 4, -4, 2.0f, SCALVO_ERROR_ARGUMENT},
        {"over 8192 columns", false, false, 8193, 1, 2.0f, SCALVO_ERROR_TOO_LARGE},
        {"zero scale", false, false, 4, 4, 0.0f, SCALVO_ERROR_SCALE},
        {"negative scale", false, false, 4, 4, -2.0f, SCALVO_ERROR_SCALE},
        {"scale over 8", false, false, 4, 4, 8.01f, SCALVO_ERROR_SCALE},
        {"scale not a number", false, false, 4, 4, std::nanf(""), SCALVO_ERROR_SCALE},
        {"empty output", false, false, 4, 1, 0.5f, SCALVO_ERROR_SCALE},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // 64 elements are exactly the 8x8 output that a 4x4 picture by 2 would fill, so a call
        // that wrongly went ahead would show.
        std::vector<uint8_t> byteOut(64, kByteSentinel);
        std::vector<int16_t> valueOut(64, kValueSentinel);
        EXPECT_EQ(ArithProcessFuncY8(testCase.nullIn ? nullptr : bytes.data(),
                                     testCase.nullOut ? nullptr : byteOut.data(), testCase.width, testCase.height,
                                     testCase.scale, 0, nullptr),
                  testCase.expected);
        EXPECT_EQ(ArithProcessFuncY16(testCase.nullIn ? nullptr : values.data(),
                                      testCase.nullOut ? nullptr : valueOut.data(), testCase.width, testCase.height,
                                      testCase.scale, 1),
                  testCase.expected);
        // All 64 sentinels must still be there after both calls, whichever code was returned.
        EXPECT_EQ(std::count(byteOut.begin(), byteOut.end(), kByteSentinel), 64);
        EXPECT_EQ(std::count(valueOut.begin(), valueOut.end(), kValueSentinel), 64);
    }
}

TEST(ScalvoTest, UnusableModelsFallBackToTheClassicOutput)
{
    calorix::testsupport::TempDir folder;
    // This file has a valid configuration with the requested scale, so it passes the checks before
    // loading and makes the network itself fail.
    const std::string garbage = folder.writeFile("model080.pb", std::string(3000, '\x5a') + "not a network");
    folder.writeFile("model080.pb.ini", "[model]\nalgorithm = espcn\nscale = 2\n");
    // The configuration is usable but says 3 where 2 is requested, so the model is refused before
    // it is loaded.
    const std::string wrongScale = folder.writeFile("x3.pb", "also not a network");
    folder.writeFile("x3.pb.ini", "algorithm=fsrcnn\nscale=3\n");
    const std::string withoutIni = folder.writeFile("bare.pb", "no configuration beside it");
    const std::string missing = folder.filePath("absent.pb");

    const std::vector<int16_t> values = calorix::testsupport::syntheticField(40, 30, 0, 255);
    const std::vector<uint8_t> bytes(values.begin(), values.end());
    // Without a model path this is the plain bilinear result, the reference for every case below.
    const Enlargement classic = enlarge(bytes, values, 40, 30, 2.0f);
    ASSERT_EQ(classic.y8Result, SCALVO_OK);
    // The empty string stands for no model at all; the other four each fail at a different step:
    // loading, scale, configuration and file.
    for (const std::string& modelPath : {garbage, wrongScale, withoutIni, missing, std::string()}) {
        SCOPED_TRACE(modelPath);
        const Enlargement result = enlarge(bytes, values, 40, 30, 2.0f, modelPath.c_str());
        EXPECT_EQ(result.y8Result, SCALVO_OK);
        // Equality over the whole picture shows that a failed attempt leaves no trace in the
        // output.
        EXPECT_EQ(result.y8, classic.y8);
    }
}

} // namespace
