/*
 * Drives Y16Seamora and Y8ImageCut from the outside, with overlapping windows cut from a generated
 * field whose every value is known. makeShots builds the field and its windows, pointers() hands
 * them to the stitcher, and expectFieldReproduced compares the canvas with the field pixel by
 * pixel, without aligning them first. That comparison needs offsets whose smallest x and smallest
 * y are both 0. The refusal tests fill the outputs beforehand and check that the values are still
 * there afterwards.
 */
#include "Seamora.h"

#include "calorix/testsupport/SyntheticField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using calorix::testsupport::cutWindow;
using calorix::testsupport::syntheticField;

namespace {

struct Offset {
    int x;
    int y;
};

// Windows of one field at known offsets, as overlapping shots of one scene.
struct Shots {
    int fieldWidth = 0;
    int fieldHeight = 0;
    int width = 0;
    int height = 0;
    // The range the field is generated with. expectFieldReproduced takes both its value limits and
    // its tolerance from these two.
    int16_t low = 0;
    int16_t high = 0;
    // Row by row, fieldWidth values to a row; the truth that stitched values are compared with.
    std::vector<int16_t> field;
    std::vector<std::vector<int16_t>> frames;

    // The pointers lead into the frames' own storage, so they hold only while this object lives
    // and its frames are not resized. They are writable, which is why one test compares the frames
    // with a copy after the call.
    std::vector<int16_t*> pointers()
    {
        std::vector<int16_t*> result;
        for (std::vector<int16_t>& frame : frames)
            result.push_back(frame.data());
        return result;
    }
};

// The field is made just large enough for the furthest window: offsets 0, 192 and 384 with width
// 320 give 384 + 320 = 704 columns. Offsets must not be negative, since they are positions inside
// the field. Another seed asks for another field, which gives the refusal test a frame that
// belongs to no other.
Shots makeShots(int width, int height, const std::vector<Offset>& offsets, int16_t low, int16_t high, uint32_t seed = 7)
{
    Shots shots;
    shots.width = width;
    shots.height = height;
    shots.low = low;
    shots.high = high;
    // The field's size has to be final before any window is cut, because cutWindow is given the
    // row length.
    for (const Offset& offset : offsets) {
        shots.fieldWidth = std::max(shots.fieldWidth, offset.x + width);
        shots.fieldHeight = std::max(shots.fieldHeight, offset.y + height);
    }
    shots.field = syntheticField(shots.fieldWidth, shots.fieldHeight, low, high, seed);
    for (const Offset& offset : offsets)
        shots.frames.push_back(cutWindow(shots.field, shots.fieldWidth, offset.x, offset.y, width, height));
    return shots;
}

// Checks a stitching of windows that start at the field's top-left corner: size within 2 pixels,
// values where frames overlap within 1 % of the field's range, everything inside the input range,
// and the 8-bit picture marking exactly the covered pixels.
void expectFieldReproduced(const Shots& shots, const std::vector<Offset>& offsets, const SpliceResult& result)
{
    EXPECT_NEAR(result.width, shots.fieldWidth, 2);
    EXPECT_NEAR(result.height, shots.fieldHeight, 2);
    // The sizes are asserted, not just expected, because the loops below index both pictures by
    // them. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(result.y16.size(), static_cast<size_t>(result.width) * result.height);
    ASSERT_EQ(result.y8.size(), result.y16.size());
    EXPECT_TRUE(result.extra.empty());

    // For a field of 2000 .. 4500 this allows an error of 25.
    const double tolerance = 0.01 * (shots.high - shots.low);
    int overlapPixels = 0;
    double worstError = 0.0;
    // The canvas may differ from the field by up to 2 pixels, so only the part that both have is
    // walked.
    for (int y = 0; y < std::min(result.height, shots.fieldHeight); ++y) {
        for (int x = 0; x < std::min(result.width, shots.fieldWidth); ++x) {
            // Counts the windows that hold this field pixel according to the true offsets, not
            // according to where the stitcher placed them.
            int frames = 0;
            for (const Offset& offset : offsets)
                if (x >= offset.x && x < offset.x + shots.width && y >= offset.y && y < offset.y + shots.height)
                    ++frames;
            const size_t index = static_cast<size_t>(y) * result.width + x;
            const int16_t value = result.y16[index];
            // Uncovered pixels hold 0, which lies outside most of the ranges used here, so only
            // covered ones are held to the limits.
            if (result.y8[index] != 0) {
                EXPECT_GE(value, shots.low);
                EXPECT_LE(value, shots.high);
            }
            // Two pixels in from the field's edge, where the estimate may leave a sliver uncovered.
            if (frames < 2 || x < 2 || y < 2 || x >= shots.fieldWidth - 2 || y >= shots.fieldHeight - 2)
                continue;
            // Only pixels seen by two or more frames get this far: there the blend mixes several
            // frames, so a misplaced frame shows up as an error.
            ++overlapPixels;
            ASSERT_NE(result.y8[index], 0) << "overlap pixel (" << x << ", " << y << ") uncovered";
            worstError = std::max(
                worstError,
                std::abs(value - static_cast<double>(shots.field[static_cast<size_t>(y) * shots.fieldWidth + x])));
        }
    }
    // Without this, offsets that do not overlap would pass with nothing compared.
    EXPECT_GT(overlapPixels, 0);
    EXPECT_LE(worstError, tolerance) << "worst overlap error " << worstError;
    // Walks the whole canvas, including the columns and rows past the field that the loops above
    // leave out.
    for (size_t i = 0; i < result.y16.size(); ++i) {
        if (result.y8[i] == 0) {
            ASSERT_EQ(result.y16[i], 0) << "uncovered pixel " << i << " holds a value";
        }
    }
}

TEST(Y16SeamoraTest, ThreeOverlappingWindowsReproduceTheField)
{
    // 40 % overlap side by side, with a little vertical wander.
    const std::vector<Offset> offsets{{0, 0}, {192, 10}, {384, 4}};
    Shots shots = makeShots(320, 240, offsets, 2000, 4500);
    // Copied before the call, so that a write through the pointers would show up in the comparison
    // at the end.
    const std::vector<std::vector<int16_t>> untouched = shots.frames;
    SpliceResult result{};
    ASSERT_EQ(Y16Seamora(shots.pointers(), &result, shots.height, shots.width), SEAMORA_OK);
    expectFieldReproduced(shots, offsets, result);
    EXPECT_EQ(shots.frames, untouched) << "the caller's frames were written to";
}

TEST(Y16SeamoraTest, TwoByTwoInTileOrderAndNegativeValues)
{
    struct Case {
        const char* name;
        std::vector<Offset> offsets;
        int16_t low;
        int16_t high;
    };
    // The tiles share a middle block of 128 x 96 pixels where four frames blend. The negative
    // range lies wholly below zero, so a lost sign would break the limits. In the last case frame
    // 1 lies 200 columns to the left of frame 0, so the canvas has to start left of the frame that
    // the others are placed against.
    const std::vector<Case> cases{
        {"2 x 2 in tile order", {{0, 0}, {192, 0}, {0, 144}, {192, 144}}, 1500, 3800},
        {"negative temperatures", {{0, 0}, {200, 30}}, -3000, -500},
        {"frame 0 on the right", {{200, 0}, {0, 20}}, 100, 900},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Windows are cut relative to the field; the canvas starts where the leftmost and topmost
        // frames do, which is the field's corner in every case.
        Shots shots = makeShots(320, 240, testCase.offsets, testCase.low, testCase.high);
        SpliceResult result{};
        ASSERT_EQ(Y16Seamora(shots.pointers(), &result, shots.height, shots.width), SEAMORA_OK);
        expectFieldReproduced(shots, testCase.offsets, result);
    }
}

TEST(Y16SeamoraTest, RefusedCallsLeaveTheResultUntouched)
{
    Shots shots = makeShots(160, 120, {{0, 0}, {80, 0}}, 2000, 3000);
    // Same size and range as the other frames but another seed, so size or range alone cannot be
    // what gets it refused.
    Shots unrelated = makeShots(160, 120, {{0, 0}}, 2000, 3000, 99);
    // One column of 8193 values, one row over the limit. The one-row and one-column cases use its
    // first 100 values.
    std::vector<int16_t> tall(8193, 100);

    struct Case {
        const char* name;
        std::vector<int16_t*> frames;
        bool nullResult;
        int32_t height;
        int32_t width;
        int expected;
    };
    std::vector<int16_t*> withNull = shots.pointers();
    withNull[1] = nullptr;
    // Ten valid pointers to one frame, so that the count is the only thing wrong.
    std::vector<int16_t*> tooMany(10, shots.frames[0].data());
    // Each expected code belongs to one kind of refusal: bad pointers or sides, a side over the
    // limit, a wrong number of frames, or frames that cannot be placed. One stray frame among
    // three is enough to refuse the whole call.
    const std::vector<Case> cases{
        {"null result", shots.pointers(), true, 120, 160, SEAMORA_ERROR_ARGUMENT},
        {"null frame", withNull, false, 120, 160, SEAMORA_ERROR_ARGUMENT},
        {"zero height", shots.pointers(), false, 0, 160, SEAMORA_ERROR_ARGUMENT},
        {"negative width", shots.pointers(), false, 120, -160, SEAMORA_ERROR_ARGUMENT},
        {"frame over 8192 rows", {tall.data(), tall.data()}, false, 8193, 1, SEAMORA_ERROR_TOO_LARGE},
        {"one frame", {shots.frames[0].data()}, false, 120, 160, SEAMORA_ERROR_FRAME_COUNT},
        {"no frame", {}, false, 120, 160, SEAMORA_ERROR_FRAME_COUNT},
        {"ten frames", tooMany, false, 120, 160, SEAMORA_ERROR_FRAME_COUNT},
        {"unrelated frames",
         {shots.frames[0].data(), unrelated.frames[0].data()},
         false,
         120,
         160,
         SEAMORA_ERROR_UNPLACED},
        {"one unrelated frame of three",
         {shots.frames[0].data(), shots.frames[1].data(), unrelated.frames[0].data()},
         false,
         120,
         160,
         SEAMORA_ERROR_UNPLACED},
        {"tiny frames", {shots.frames[0].data(), shots.frames[0].data()}, false, 8, 8, SEAMORA_ERROR_UNPLACED},
        {"one-row frames", {tall.data(), tall.data()}, false, 1, 100, SEAMORA_ERROR_UNPLACED},
        {"one-column frames", {tall.data(), tall.data()}, false, 100, 1, SEAMORA_ERROR_UNPLACED},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        SpliceResult result{};
        // Recognisable contents to find again after the call. y8 stays empty, so anything written
        // there shows too.
        result.height = 7;
        result.width = 9;
        result.y16.assign(3, 5);
        result.extra.assign(2, 1);
        EXPECT_EQ(Y16Seamora(testCase.frames, testCase.nullResult ? nullptr : &result, testCase.height, testCase.width),
                  testCase.expected);
        EXPECT_EQ(result.height, 7);
        EXPECT_EQ(result.width, 9);
        EXPECT_EQ(result.y16, std::vector<int16_t>(3, 5));
        EXPECT_TRUE(result.y8.empty());
        EXPECT_EQ(result.extra, std::vector<int32_t>(2, 1));
    }
}

TEST(Y16SeamoraTest, CanvasOverTheLimitIsRefused)
{
    // Two strips that stitch to 8292 columns.
    Shots shots = makeShots(8192, 48, {{0, 0}, {100, 0}}, 1000, 2000);
    SpliceResult result{};
    EXPECT_EQ(Y16Seamora(shots.pointers(), &result, shots.height, shots.width), SEAMORA_ERROR_TOO_LARGE);
    EXPECT_TRUE(result.y16.empty());
}

TEST(Y8ImageCutTest, FindsTheLargestCoveredRectangle)
{
    struct Case {
        const char* name;
        std::vector<const char*> rows; // '#' covered, '.' not
        CutRect expected;
    };
    // The L shape has two candidates, 4 x 6 = 24 and 10 x 3 = 30 pixels, and the larger wins. The
    // block of 4 x 6 must come out alone, not the 10 x 7 box around everything covered. With
    // nothing covered the whole picture is expected, not an empty rectangle.
    const std::vector<Case> cases{
        {"full coverage", {"######", "######", "######", "######"}, {0, 0, 6, 4}},
        {"nothing covered", {"......", "......", "......"}, {0, 0, 6, 3}},
        {"L shape",
         {"####......", "####......", "####......", "##########", "##########", "##########"},
         {0, 3, 10, 3}},
        {"stray pixel and sliver beside a block",
         {"#.........", "...####...", "...####..#", "...####..#", "...####..#", "...####..#", "...####..#"},
         {3, 1, 4, 6}},
        {"only a thin line", {".....", "#####", "....."}, {0, 1, 5, 1}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const int height = static_cast<int>(testCase.rows.size());
        // The first row sets the width for all, so the rows of a case must be equally long.
        const int width = static_cast<int>(std::string(testCase.rows[0]).size());
        std::vector<uint8_t> picture;
        for (const char* row : testCase.rows)
            for (int x = 0; x < width; ++x)
                picture.push_back(row[x] == '#' ? 200 : 0);
        // Several expected values are 0, so the start values must differ from it to show a field
        // that was never written.
        CutRect rect{-1, -1, -1, -1};
        ASSERT_EQ(Y8ImageCut(picture.data(), &rect, height, width), SEAMORA_OK);
        EXPECT_EQ(rect.x, testCase.expected.x);
        EXPECT_EQ(rect.y, testCase.expected.y);
        EXPECT_EQ(rect.width, testCase.expected.width);
        EXPECT_EQ(rect.height, testCase.expected.height);
    }
}

TEST(Y8ImageCutTest, CropsAStitchedPictureToCoveredPixels)
{
    // The union is 512 x 264 but has two empty corners. Rows 24 to 239 are covered across the
    // whole width, and 512 x 216 is more than either frame's 320 x 240.
    const std::vector<Offset> offsets{{0, 0}, {192, 24}};
    Shots shots = makeShots(320, 240, offsets, 2000, 4500);
    SpliceResult result{};
    ASSERT_EQ(Y16Seamora(shots.pointers(), &result, shots.height, shots.width), SEAMORA_OK);
    CutRect rect{};
    ASSERT_EQ(Y8ImageCut(result.y8.data(), &rect, result.height, result.width), SEAMORA_OK);
    // The two frames' common rows across the whole width.
    EXPECT_NEAR(rect.width, 512, 3);
    EXPECT_NEAR(rect.height, 216, 3);
    // Checked first, since the loops below index y8 by this rectangle.
    ASSERT_GE(rect.x, 0);
    ASSERT_GE(rect.y, 0);
    ASSERT_LE(rect.x + rect.width, result.width);
    ASSERT_LE(rect.y + rect.height, result.height);
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        for (int x = rect.x; x < rect.x + rect.width; ++x) {
            ASSERT_NE(result.y8[static_cast<size_t>(y) * result.width + x], 0);
        }
    }
}

TEST(Y8ImageCutTest, RefusesBadArguments)
{
    // Enough for 4 x 4 only. The call with 8193 rows must be refused before any pixel is read.
    std::vector<uint8_t> picture(16, 1);
    // Four different values, so that a write by a refused call can be noticed.
    CutRect rect{1, 2, 3, 4};
    EXPECT_EQ(Y8ImageCut(nullptr, &rect, 4, 4), SEAMORA_ERROR_ARGUMENT);
    EXPECT_EQ(Y8ImageCut(picture.data(), nullptr, 4, 4), SEAMORA_ERROR_ARGUMENT);
    EXPECT_EQ(Y8ImageCut(picture.data(), &rect, 0, 4), SEAMORA_ERROR_ARGUMENT);
    EXPECT_EQ(Y8ImageCut(picture.data(), &rect, 4, -1), SEAMORA_ERROR_ARGUMENT);
    EXPECT_EQ(Y8ImageCut(picture.data(), &rect, 8193, 1), SEAMORA_ERROR_TOO_LARGE);
    EXPECT_EQ(rect.x, 1);
    EXPECT_EQ(rect.height, 4);
}

} // namespace
