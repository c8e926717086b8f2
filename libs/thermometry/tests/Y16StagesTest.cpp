// The frame engine's stages one by one, on frames small enough to compute by hand.

#include "calorix/thermo/Y16Stages.h"
#include "calorix/thermo/Y16Palette.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace calorix::thermo::y16 {
namespace {

TEST(Y16Stages, DefaultKernelAndFlatFrame)
{
    const std::vector<int32_t> expected = {46, 343, 46, 343, 2536, 343, 46, 343, 46};
    EXPECT_EQ(gaussianKernel(3, 5), expected);
    EXPECT_EQ(std::accumulate(expected.begin(), expected.end(), 0), 4092);

    const std::vector<int16_t> flat(20, 1000);
    std::vector<int16_t> out(flat.size());
    FrameBuffer<int16_t> widened;
    convolve(flat.data(), 5, 4, expected, 3, out.data(), widened);
    EXPECT_EQ(out, std::vector<int16_t>(20, 999));
    // Negative values shift toward minus infinity: -1000 x 4092 / 4096 is -999.02.
    const std::vector<int16_t> negative(20, -1000);
    convolve(negative.data(), 5, 4, expected, 3, out.data(), widened);
    EXPECT_EQ(out, std::vector<int16_t>(20, -1000));
}

TEST(Y16Stages, RangeAndTemporalTables)
{
    const RangeTable table = rangeTable(25);
    EXPECT_EQ(table[0], 4096);
    EXPECT_EQ(table[10], 3781); // exp(-100 / 1250) x 4096 = 3781.08
    EXPECT_EQ(table[511], 0);
    EXPECT_EQ(temporalTable(8)[0], 4096);
    EXPECT_LT(temporalTable(8)[20], temporalTable(8)[10]);
    // Sigma 0 keeps only the centre instead of dividing by zero.
    EXPECT_EQ(rangeTable(0)[0], 4096);
    EXPECT_EQ(rangeTable(0)[1], 0);
    EXPECT_EQ(gaussianKernel(3, 0), (std::vector<int32_t>{0, 0, 0, 0, 4096, 0, 0, 0, 0}));
}

TEST(Y16Stages, ManualMode)
{
    // Small-span switch off, maximum = minimum = 0: span 1 widens to 1017.
    EXPECT_EQ(manualGain(0, 0, 0), 513);
    // Switch on, span 100: no widening, 5222 capped at 4096 (four gray values a raw unit).
    EXPECT_EQ(manualGain(99, 0, 1), 4096);
    EXPECT_EQ(manualGain(1000, -1000, 0), 522240 / 2001);
    const std::vector<int16_t> frame = {-5, 0, 100, 30000};
    std::vector<uint8_t> out(frame.size());
    grayModeManual(frame.data(), frame.size(), 0, 0, 0, out.data());
    EXPECT_EQ(out, (std::vector<uint8_t>{0, 0, 50, 255}));
    grayModeManual(frame.data(), frame.size(), 99, 0, 1, out.data());
    EXPECT_EQ(out, (std::vector<uint8_t>{0, 0, 255, 255}));
    const std::vector<int16_t> one = {10};
    grayModeManual(one.data(), 1, 99, 0, 1, out.data());
    EXPECT_EQ(out[0], 40);
}

// For a range the user set the manual line keeps its sides: the minimum and below 0, the maximum
// and above 255, equal or reversed ends 255 above the minimum; between them the line as it is.
TEST(Y16Stages, ManualModeKeepingSides)
{
    std::vector<int16_t> frame;
    for (int value = -300; value <= 300; ++value)
        frame.push_back(static_cast<int16_t>(value));
    frame.push_back(-32768);
    frame.push_back(32767);
    const struct {
        int16_t maximum;
        int16_t minimum;
        int32_t smallSpan;
    } ranges[] = {{0, 0, 0}, {1, 0, 0}, {40, 10, 0}, {40, 10, 1}, {63, 0, 1}, {200, -100, 0}, {-50, 50, 0}};
    std::vector<uint8_t> line(frame.size());
    std::vector<uint8_t> kept(frame.size());
    for (const auto& r : ranges) {
        SCOPED_TRACE(::testing::Message() << r.minimum << " .. " << r.maximum << " small span " << r.smallSpan);
        grayModeManual(frame.data(), frame.size(), r.maximum, r.minimum, r.smallSpan, line.data());
        grayModeManualKeepingSides(frame.data(), frame.size(), r.maximum, r.minimum, r.smallSpan, kept.data());
        for (size_t i = 0; i < frame.size(); ++i) {
            const int value = frame[i];
            const int expected = r.maximum <= r.minimum ? (value > r.minimum ? 255 : 0)
                                 : value <= r.minimum   ? 0
                                 : value >= r.maximum   ? 255
                                                        : line[i];
            ASSERT_EQ(kept[i], expected) << "value " << value;
        }
    }
}

TEST(Y16Stages, LinearModeWidensNarrowSpans)
{
    // 995 pixels at 0 and 5 outliers: the tail cut (10 pixels from each end) leaves span 1.
    std::vector<int16_t> frame(1000, 0);
    std::fill(frame.end() - 5, frame.end(), 500);
    std::vector<uint8_t> out(frame.size());
    GrayWorkspace workspace;
    const LinearResult result = grayModeLinear(frame.data(), frame.size(), LinearParams{}, workspace, out.data());
    EXPECT_EQ(result.span, 1);
    EXPECT_EQ(result.gain, 402); // 204800 / 509
    EXPECT_EQ(result.lowRaw, 0);
    EXPECT_EQ(result.highRaw, 0);
    EXPECT_EQ(result.mean, 2);
    EXPECT_EQ(out[0], 20);    // the level
    EXPECT_EQ(out[999], 216); // 20 + 500 x 402 / 1024

    // A wide frame: the gain stops at the cap of 4 x 1024 only for tiny spans.
    std::vector<int16_t> ramp(1000);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<int16_t>(i * 10 - 5000);
    const LinearResult wide = grayModeLinear(ramp.data(), ramp.size(), LinearParams{}, workspace, out.data());
    EXPECT_EQ(wide.lowRaw, -4910);
    EXPECT_EQ(wide.highRaw, 4900);
    EXPECT_EQ(wide.gain, 200 * 1024 / 9811);
}

TEST(Y16Stages, PlateauModeQuartersThePlateauForNarrowSpans)
{
    GrayWorkspace workspace;
    std::vector<uint8_t> out(2000);
    std::vector<int16_t> narrow(2000);
    for (size_t i = 0; i < narrow.size(); ++i)
        narrow[i] = static_cast<int16_t>(i % 100);
    const PlateauResult clipped = grayModePlateau(narrow.data(), narrow.size(), PlateauParams{}, workspace, out.data());
    EXPECT_LT(clipped.span, 128);
    EXPECT_EQ(clipped.plateau, 50);
    std::vector<int16_t> wide(2000);
    for (size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<int16_t>(i % 1000);
    EXPECT_EQ(grayModePlateau(wide.data(), wide.size(), PlateauParams{}, workspace, out.data()).plateau, 200);
    // Equalised over 230 gray values around 80: the darkest pixel low, the brightest high.
    EXPECT_LT(out[0], 10);
    EXPECT_GT(out[999], 190);
}

TEST(Y16Stages, BlendWeights)
{
    const std::pair<int32_t, float> cases[] = {{20, 1.0f},    {21, 0.8f},    {100, 0.8f},
                                               {101, 0.996f}, {299, 0.204f}, {300, 0.2f}};
    for (const auto& [span, weight] : cases)
        EXPECT_FLOAT_EQ(grayBlendWeight(span), weight) << span;
    const uint8_t linear[] = {100, 255};
    const uint8_t plateau[] = {0, 0};
    uint8_t out[2];
    blendGray(linear, plateau, 2, 0.8f, out);
    EXPECT_EQ(out[0], 80);
    EXPECT_EQ(out[1], 204);
}

TEST(Y16Stages, WindowedLinearOfTheDetailPath)
{
    const std::vector<int16_t> frame = {-10, 0, 50, 100, 200};
    std::vector<uint8_t> out(frame.size());
    // Range 200 around level 20: -80 (clamped to 0) below, 120 above.
    grayModeWindowedLinear(frame.data(), frame.size(), 100, 0, 200, 20, out.data());
    EXPECT_EQ(out, (std::vector<uint8_t>{0, 0, 20, 120, 120}));
    grayModeWindowedLinear(frame.data(), frame.size(), 0, 0, 200, 100, out.data());
    EXPECT_EQ(out, (std::vector<uint8_t>{0, 200, 200, 200, 200}));
}

TEST(Y16Stages, ColumnStripeRemovedByHand)
{
    // A flat 12 x 2 frame of 1000 with column 5 at 1010. In the stripe the average over the
    // nine-pixel window is (1010 x 4096 + 8 x 1000 x 3781) / 34344 = 1001 (residual 9); its four
    // neighbours on each side average 1001 too (residual -1). So column 5 loses 9, columns 1-4
    // and 6-9 gain 1, and columns 0, 10 and 11 stay.
    std::vector<int16_t> frame(24, 1000);
    frame[5] = frame[17] = 1010;
    StripeBuffers buffers;
    buffers.allocate(12, 2);
    std::vector<int16_t> out(frame.size());
    removeStripes(frame.data(), 12, 2, StripeDirection::Columns, StripeSettings{}, rangeTable(25), buffers, out.data());
    const std::vector<int16_t> row = {1000, 1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001, 1001, 1000, 1000};
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 12), row);
    EXPECT_EQ(std::vector<int16_t>(out.begin() + 12, out.end()), row);

    // The same stripe along row 5 of a 2 x 12 frame, for the row filter.
    std::vector<int16_t> tall(24, 1000);
    tall[10] = tall[11] = 1010;
    removeStripes(tall.data(), 2, 12, StripeDirection::Rows, StripeSettings{}, rangeTable(25), buffers, out.data());
    for (int y = 0; y < 12; ++y)
        EXPECT_EQ(out[static_cast<size_t>(y) * 2], y == 0 || y >= 10 ? 1000 : 1001) << y;
}

TEST(Y16Stages, FlipsAndRotations)
{
    const std::vector<int16_t> frame = {1, 2, 3, 4, 5, 6}; // 3 x 2
    struct Case {
        bool isRotation;
        int32_t mode;
        std::vector<int16_t> expected;
        bool swapsSides;
    };
    const Case cases[] = {
        {false, 0, {3, 2, 1, 6, 5, 4}, false}, {false, 1, {4, 5, 6, 1, 2, 3}, false},
        {false, 2, {6, 5, 4, 3, 2, 1}, false}, {false, 7, {1, 2, 3, 4, 5, 6}, false},
        {true, 0, {4, 1, 5, 2, 6, 3}, true},   {true, 2, {3, 6, 2, 5, 1, 4}, true},
        {true, 1, {6, 5, 4, 3, 2, 1}, false},  {true, 9, {1, 2, 3, 4, 5, 6}, false},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> out(6);
        bool swapped = false;
        if (c.isRotation)
            swapped = rotateFrame(frame.data(), 3, 2, c.mode, out.data());
        else
            flipFrame(frame.data(), 3, 2, c.mode, out.data());
        EXPECT_EQ(out, c.expected) << (c.isRotation ? "rotation " : "flip ") << c.mode;
        EXPECT_EQ(swapped, c.swapsSides);
    }
}

TEST(Y16Stages, ResizeBothWays)
{
    const uint8_t image[] = {0, 100, 200, 250};
    std::vector<uint8_t> out(16);
    resizeGray(image, 2, 2, 2.0f, ResizeMethod::Nearest, 4, 4, out.data());
    EXPECT_EQ(out, (std::vector<uint8_t>{0, 0, 100, 100, 0, 0, 100, 100, 200, 200, 250, 250, 200, 200, 250, 250}));
    resizeGray(image, 2, 2, 2.0f, ResizeMethod::Bilinear, 4, 4, out.data());
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 50);   // halfway along the top row
    EXPECT_EQ(out[5], 137);  // the centre of the four: 137.5
    EXPECT_EQ(out[15], 250); // the last row and column repeat the edge
    EXPECT_EQ(out[12], 200);
}

TEST(Y16Stages, SharpeningAndBrightnessContrast)
{
    // A ramp along x: every inner pixel equals its neighbours' mean, so sharpening leaves it.
    std::vector<uint8_t> ramp(20);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<uint8_t>(10 * (i % 5) + 50);
    std::vector<uint8_t> out(ramp.size());
    sharpen(ramp.data(), 5, 4, 1.0f, out.data());
    EXPECT_EQ(out, ramp);
    // A peak stands out more: 2 x 100 - 50.
    std::vector<uint8_t> peak(9, 50);
    peak[4] = 100;
    std::vector<uint8_t> sharpened(9);
    sharpen(peak.data(), 3, 3, 1.0f, sharpened.data());
    EXPECT_EQ(sharpened[4], 150);
    EXPECT_EQ(sharpened[0], 50);

    std::vector<uint8_t> image = {0, 17, 128, 200, 255};
    const std::vector<uint8_t> original = image;
    adjustBrightnessContrast(image.data(), image.size(), 128, 128);
    EXPECT_EQ(image, original);
    adjustBrightnessContrast(image.data(), image.size(), 138, 256); // mean 120: +10, contrast doubled
    EXPECT_EQ(image, (std::vector<uint8_t>{0, 0, 146, 255, 255}));
}

TEST(Y16Stages, TemporalFilterPassesTheFirstFrame)
{
    const std::vector<int16_t> first = {100, 200, 300, 400, 500, 600};
    TemporalState state;
    state.allocate(3, 2);
    std::vector<int16_t> out(6);
    temporalFilter(first.data(), 3, 2, temporalTable(8), state, out.data());
    EXPECT_EQ(out, first);
    // A still second frame with one small change keeps the previous values where nothing moved
    // (motion 0 weighs the previous frame fully); a large change passes through.
    std::vector<int16_t> second = first;
    second[5] = 5000;
    temporalFilter(second.data(), 3, 2, temporalTable(8), state, out.data());
    EXPECT_EQ(out[5], 5000);
    std::vector<int16_t> third = second;
    third[0] = 101;
    temporalFilter(third.data(), 3, 2, temporalTable(8), state, out.data());
    EXPECT_EQ(out[0], 100);
    EXPECT_EQ(state.frameCount, 3);
}

TEST(Y16Stages, FrameDifferenceAndBadPixels)
{
    const uint16_t a[] = {9000, 1000, 500, 65535};
    const uint16_t b[] = {1000, 9000, 500, 0};
    const uint16_t gains[] = {8192, 8192 | 0x8000, 4096, 32767};
    int16_t out[4];
    frameDifference(a, b, gains, 4, out);
    EXPECT_EQ(out[0], 8000);
    EXPECT_EQ(out[1], -8000); // bit 15 is not part of the gain
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 32767); // clamped

    // 3 x 3: the centre and a corner are bad. The centre takes the median of its seven good
    // neighbours; the corner's good neighbours are 2, 4 (even count: 2/2 + 4/2 = 3).
    std::vector<int16_t> frame = {99, 2, 3, 4, 99, 6, 7, 8, 9};
    const uint16_t map[] = {0x8000, 0, 0, 0, 0x8000, 0, 0, 0, 0};
    replaceBadPixels(frame.data(), 3, 3, map);
    EXPECT_EQ(frame[4], 6);
    EXPECT_EQ(frame[0], 3);
}

TEST(Y16Stages, LocalEqualisationKeepsTheMeanAndShrinksLargeGrids)
{
    std::vector<uint8_t> image(64);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(100 + (i % 8) * 4 + (i / 8));
    const int64_t meanBefore = std::accumulate(image.begin(), image.end(), int64_t{0}) / 64;
    EqualisationState state;
    EqualisationSettings settings;
    settings.tilesAcross = 50; // more tiles than columns
    equaliseLocally(image.data(), 8, 8, settings, state);
    const int64_t meanAfter = std::accumulate(image.begin(), image.end(), int64_t{0}) / 64;
    EXPECT_NEAR(static_cast<double>(meanAfter), static_cast<double>(meanBefore), 1.0);
    EXPECT_EQ(state.storedTables.size(), 8u * 2u * 256u);
    EXPECT_EQ(state.frameCount, 1);
}

// --- Palette stage -----------------------------------------------------------------------------

TEST(Y16Palette, TellingRowsAndBlackPalettes)
{
    const uint8_t rows[7][4][3] = {
        {{0, 0, 0}, {90, 86, 88}, {226, 225, 226}, {226, 2, 6}},
        {{128, 0, 0}, {58, 0, 254}, {102, 254, 1}, {255, 4, 0}},
        {{1, 0, 132}, {0, 162, 255}, {255, 146, 0}, {132, 0, 1}},
        {{0, 0, 0}, {193, 0, 0}, {255, 242, 0}, {255, 255, 251}},
        {{0, 0, 32}, {127, 0, 140}, {255, 242, 0}, {255, 255, 251}},
        {{255, 255, 255}, {183, 183, 183}, {69, 69, 69}, {1, 1, 1}},
        {{0, 0, 0}, {72, 72, 72}, {186, 186, 186}, {254, 254, 254}},
    };
    const int entries[] = {0, 85, 170, 255};
    for (int p = 0; p < 7; ++p) {
        for (int k = 0; k < 4; ++k) {
            const uint8_t* entry = kColourPalettes[p][entries[k]];
            EXPECT_EQ(std::vector<uint8_t>(entry, entry + 4),
                      (std::vector<uint8_t>{rows[p][k][0], rows[p][k][1], rows[p][k][2], 255}))
                << p << " " << entries[k];
        }
    }
    const uint8_t gray[] = {0, 85, 170, 255};
    for (int p = 7; p < 12; ++p) {
        std::vector<uint8_t> out(12, 7);
        EXPECT_EQ(colourise(gray, 2, 2, p, PixelFormatRgb, nullptr, out.data()), 3);
        EXPECT_EQ(out, std::vector<uint8_t>(12, 0)) << p;
    }
    // The video gray ramps.
    EXPECT_EQ(kVideoPalettes[0][0][0], 16);
    EXPECT_EQ(kVideoPalettes[0][255][0], 236);
    EXPECT_EQ(kVideoPalettes[8][0][0], 236);
    EXPECT_EQ(kVideoPalettes[0][128][1], 128);
}

TEST(Y16Palette, IndexTwelveAndAboveMeansPaletteZero)
{
    const uint8_t gray[] = {0, 85, 170, 255};
    std::vector<uint8_t> zero(12);
    std::vector<uint8_t> other(12);
    colourise(gray, 2, 2, 0, PixelFormatRgb, nullptr, zero.data());
    for (int32_t index : {12, 40, -1}) {
        colourise(gray, 2, 2, index, PixelFormatRgb, nullptr, other.data());
        EXPECT_EQ(other, zero) << index;
    }
}

TEST(Y16Palette, EveryFormatLaysOutA2x2Image)
{
    const uint8_t gray[] = {0, 85, 170, 255};
    const auto colour = [&](int pixel, int channel) { return kColourPalettes[2][gray[pixel]][channel]; };
    const auto video = [&](int pixel, int channel) { return kVideoPalettes[2][gray[pixel]][channel]; };
    const auto rgb565 = [&](int pixel, bool isHighByte) {
        const int word = (colour(pixel, 0) >> 3) << 11 | (colour(pixel, 1) >> 2) << 5 | colour(pixel, 2) >> 3;
        return static_cast<uint8_t>(isHighByte ? word >> 8 : word & 0xff);
    };
    const auto y = [&](int pixel) { return video(pixel, 0); };
    const auto u = [&](int pixel) { return video(pixel, 1); };
    const auto v = [&](int pixel) { return video(pixel, 2); };
    struct Case {
        int32_t format;
        std::vector<uint8_t> expected;
        int32_t components;
    };
    const std::vector<Case> cases = {
        {0,
         {colour(0, 2), colour(0, 1), colour(0, 0), colour(1, 2), colour(1, 1), colour(1, 0), colour(2, 2),
          colour(2, 1), colour(2, 0), colour(3, 2), colour(3, 1), colour(3, 0)},
         3},
        {1,
         {colour(0, 0), colour(0, 1), colour(0, 2), 255, colour(1, 0), colour(1, 1), colour(1, 2), 255, colour(2, 0),
          colour(2, 1), colour(2, 2), 255, colour(3, 0), colour(3, 1), colour(3, 2), 255},
         4},
        {2,
         {colour(0, 0), colour(0, 1), colour(0, 2), colour(1, 0), colour(1, 1), colour(1, 2), colour(2, 0),
          colour(2, 1), colour(2, 2), colour(3, 0), colour(3, 1), colour(3, 2)},
         3},
        {3,
         {rgb565(0, false), rgb565(0, true), rgb565(1, false), rgb565(1, true), rgb565(2, false), rgb565(2, true),
          rgb565(3, false), rgb565(3, true)},
         3},
        {4, {y(0), u(0), y(1), v(1), y(2), u(2), y(3), v(3)}, 3},
        {5, {y(0), v(0), y(1), u(1), y(2), v(2), y(3), u(3)}, 3},
        {6, {y(0), y(1), y(2), y(3), u(0), u(2), v(0), v(2)}, 3},
        {7, {y(0), y(1), y(2), y(3), v(0), v(2), u(0), u(2)}, 3},
        {8, {y(0), y(1), y(2), y(3), u(0), v(0)}, 3},
        {9, {y(0), y(1), y(2), y(3), v(0), u(0)}, 3},
        {10, {y(0), y(1), y(2), y(3), u(0), v(0)}, 3},
        {11, {y(0), y(1), y(2), y(3), v(0), u(0)}, 3},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(colouredSize(c.format, 2, 2), c.expected.size()) << c.format;
        std::vector<uint8_t> out(16, 7);
        EXPECT_EQ(colourise(gray, 2, 2, 2, c.format, nullptr, out.data()), c.components) << c.format;
        EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(c.expected.size())),
                  c.expected)
            << "format " << c.format;
    }
    std::vector<uint8_t> untouched(16, 7);
    EXPECT_EQ(colourise(gray, 2, 2, 2, 12, nullptr, untouched.data()), 0);
    EXPECT_EQ(colouredSize(-1, 2, 2), 0u);
    EXPECT_EQ(untouched, std::vector<uint8_t>(16, 7));
}

TEST(Y16Palette, IsothermColouring)
{
    const uint8_t gray[] = {10, 20, 30, 40};
    const int16_t raw[] = {1000, 3000, 6000, 8000};
    IsothermColouring isotherm;
    isotherm.mode = 0;
    isotherm.colourAbove = 0xff8000;
    isotherm.raw = raw;
    isotherm.frameMaximum = 8000;
    isotherm.frameMinimum = 1000;
    std::vector<uint8_t> out(12);
    colourise(gray, 4, 1, 2, PixelFormatRgb, &isotherm, out.data());
    // 8000 is the maximum: full colour; 6000 lies a third of the way from 5000: 0.5.
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 9, out.end()), (std::vector<uint8_t>{255, 128, 0}));
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 6, out.begin() + 9), (std::vector<uint8_t>{127, 64, 0}));
    EXPECT_EQ(out[0], kColourPalettes[2][10][0]); // below the threshold: the palette

    // Mode 1 below 2000 with the colour "0" falling back to the palette's entry 255; mode 3
    // between the thresholds; a zero span gives the full colour.
    isotherm.mode = 1;
    isotherm.colourBelow = 0;
    isotherm.frameMinimum = 1000;
    colourise(gray, 4, 1, 2, PixelFormatRgb, &isotherm, out.data());
    EXPECT_EQ(out[0], static_cast<uint8_t>(kColourPalettes[2][255][0] / 4)); // at the minimum: 0.25
    isotherm.mode = 3;
    isotherm.high = 3000;
    isotherm.low = 3000;
    colourise(gray, 4, 1, 2, PixelFormatRgb, &isotherm, out.data());
    EXPECT_EQ(out[3], kColourPalettes[2][20][0]); // nothing lies strictly between equal thresholds
}

} // namespace
} // namespace calorix::thermo::y16
