// The frame engine's chain: which stages run, which buffers exist, and the frame entry.

#include "calorix/thermo/Y16ImageProcessor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace calorix::thermo {
namespace {

// The remainder runs from 0 to 2 * spread, so values lie within centre - spread and centre +
// spread, both included: centre 1000 and spread 50 give 950 to 1050. The remainder is used
// directly because the standard fixes the generator's sequence for a seed, but not the results of
// its distributions, so a seed gives the same frame on each platform.
std::vector<int16_t> noisyFrame(int32_t width, int32_t height, int16_t centre, int spread, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<int16_t> frame(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int16_t& value : frame)
        value =
            static_cast<int16_t>(centre + static_cast<int>(random() % static_cast<uint32_t>(2 * spread + 1)) - spread);
    return frame;
}

// Copies as many values as the vector holds without comparing sizes, so the frame must have
// exactly the processor's width x height values. It has to be called before process(), which works
// on this buffer.
void load(Y16ImageProcessor& processor, const std::vector<int16_t>& frame)
{
    std::memcpy(processor.workFrame(), frame.data(), frame.size() * sizeof(int16_t));
}

TEST(Y16ImageProcessor, BuffersFollowTheSwitches)
{
    Y16ImageProcessor processor(8, 6);
    // The column filter is on from the start and holds its buffers.
    EXPECT_TRUE(processor.settings().columnFilter.isOn);
    EXPECT_TRUE(processor.hasStripeBuffers());
    EXPECT_FALSE(processor.hasTemporalBuffers());
    EXPECT_FALSE(processor.hasBlendBuffers());

    // The stripe filters share their buffers: freed only when both are off.
    processor.settings().rowFilter.isOn = true;
    // The row filter is on at this point, so the shared buffers must survive this call and go only
    // with the next one.
    processor.disableColumnFilter();
    EXPECT_TRUE(processor.hasStripeBuffers());
    processor.disableRowFilter();
    EXPECT_FALSE(processor.hasStripeBuffers());

    // Choosing the gray mode creates or frees the blend buffers at once, with no frame processed
    // in between.
    processor.setGrayMode(2);
    EXPECT_TRUE(processor.hasBlendBuffers());
    processor.setGrayMode(3);
    EXPECT_FALSE(processor.hasBlendBuffers());

    processor.settings().temporalFilter.isOn = true;
    processor.settings().palette.isOn = false;
    load(processor, noisyFrame(8, 6, 1000, 50, 1));
    // The temporal filter was switched on through its setting alone, so its buffers are looked for
    // only after a frame has gone through the chain.
    processor.process();
    EXPECT_TRUE(processor.hasTemporalBuffers());
    processor.disableTemporalFilter();
    EXPECT_FALSE(processor.hasTemporalBuffers());

    processor.setCopies(true, true);
    EXPECT_TRUE(processor.hasCopyBuffers());
    processor.setCopies(false, false);
    EXPECT_FALSE(processor.hasCopyBuffers());
}

TEST(Y16ImageProcessor, FrameEntryEqualsTheGrayModesRunDirectly)
{
    const int32_t width = 40;
    const int32_t height = 30;
    const size_t count = static_cast<size_t>(width * height);
    // Values can run from 2600 to 3400, so the manual range 2900 to 3200 has pixels below, inside
    // and above it.
    const std::vector<int16_t> frame = noisyFrame(width, height, 3000, 400, 7);

    // Manual range: mode 3 alone (no stripe filter, no palette).
    std::vector<uint8_t> viaEntry(count);
    std::vector<uint8_t> direct(count);
    for (const int32_t smallSpan : {0, 1}) {
        // The upper limit comes before the lower one, here and in the direct call.
        Y16ImageProcessor::mapFrame(frame.data(), viaEntry.data(), width, height, 3200, 2900, smallSpan, false);
        y16::grayModeManual(frame.data(), count, 3200, 2900, smallSpan, direct.data());
        EXPECT_EQ(viaEntry, direct) << smallSpan;
    }

    // Automatic: the blend of the tail-cut line at level 100 and the plateau equalisation.
    Y16ImageProcessor::mapFrame(frame.data(), viaEntry.data(), width, height, 0, 0, 0, true);
    y16::GrayWorkspace workspace;
    std::vector<uint8_t> linear(count);
    std::vector<uint8_t> plateau(count);
    y16::LinearParams linearParams;
    linearParams.level = 100;
    // The linear mode has to run before the blend, because the span it finds sets the weight
    // between the two pictures.
    const y16::LinearResult found = y16::grayModeLinear(frame.data(), count, linearParams, workspace, linear.data());
    y16::grayModePlateau(frame.data(), count, y16::PlateauParams{}, workspace, plateau.data());
    y16::blendGray(linear.data(), plateau.data(), count, y16::grayBlendWeight(found.span), direct.data());
    EXPECT_EQ(viaEntry, direct);
}

TEST(Y16ImageProcessor, ChainWithRotationResizePaletteAndCopies)
{
    Y16ImageProcessor processor(4, 2, 2.0f);
    Y16ProcessorSettings& s = processor.settings();
    // This filter is on from the start and would change the raw values that the expected results
    // are worked out from.
    processor.disableColumnFilter();
    processor.setGrayMode(3);
    s.grayMapping.manualMaximum = 200;
    s.grayMapping.manualMinimum = 0;
    s.rotation.isOn = true;
    s.rotation.mode = 0;
    // Nearest copies pixels without mixing them, so the first output pixel can be compared with
    // the first pixel of the gray copy.
    s.resize.method = y16::ResizeMethod::Nearest;
    s.palette.pixelFormat = y16::PixelFormatRgba;
    s.palette.index = 6;
    processor.setCopies(true, true);
    load(processor, {0, 10, 20, 30, 40, 50, 60, 70});
    processor.process();

    // Rotated to 2 x 4, enlarged to 4 x 8, four bytes a pixel.
    EXPECT_EQ(processor.outputWidth(), 4);
    EXPECT_EQ(processor.outputHeight(), 8);
    EXPECT_EQ(processor.outputComponentCount(), 4);
    EXPECT_EQ(processor.outputByteCount(), 4u * 8u * 4u);
    // Mode 0 is a quarter turn clockwise: the left column 0, 40, read from the bottom up, becomes
    // the top row 40, 0. The copy is 2 x 4, so it is taken after the rotation and before the
    // enlargement.
    EXPECT_EQ(processor.y16Copy().values, (std::vector<int16_t>{40, 0, 50, 10, 60, 20, 70, 30}));
    EXPECT_EQ(processor.y16Copy().width, 2);
    EXPECT_EQ(processor.grayCopy().height, 4);
    // Raw 40 with gain 522240 / 201 = 2598: gray 101, through palette 6 (a gray ramp).
    const uint8_t* first = processor.output();
    EXPECT_EQ(processor.grayCopy().values[0], 101);
    EXPECT_EQ(std::vector<uint8_t>(first, first + 4),
              (std::vector<uint8_t>{y16::kColourPalettes[6][101][0], y16::kColourPalettes[6][101][1],
                                    y16::kColourPalettes[6][101][2], 255}));
}

TEST(Y16ImageProcessor, DetailPathOnAFlatFrameIsItsBaseMapping)
{
    Y16ImageProcessor processor(6, 5);
    processor.settings().detailEnhancement.isOn = true;
    // Without the palette the output is one gray byte a pixel, so 6 x 5 gives the 30 bytes
    // compared below.
    processor.settings().palette.isOn = false;
    processor.setGrayMode(3);
    processor.settings().grayMapping.manualMaximum = 1100;
    processor.settings().grayMapping.manualMinimum = 900;
    load(processor, std::vector<int16_t>(30, 1000));
    processor.process();
    // The windowed line puts the middle of 900..1100 at the level 20. The detail kernel's entries
    // sum to 4093, so a flat 1000 smooths to 999: a detail of 1 adds 48 / 16 = 3.
    EXPECT_EQ(std::vector<uint8_t>(processor.output(), processor.output() + 30), std::vector<uint8_t>(30, 23));

    // With local equalisation and a sharp edge the path still yields one byte a pixel.
    processor.settings().detailEnhancement.isLocalEqualisationOn = true;
    std::vector<int16_t> edge(30, 900);
    // With rows of six, entry 15 is the middle of the third row. The first output pixel lies well
    // inside the 900 area and the last well inside the 1100 area.
    std::fill(edge.begin() + 15, edge.end(), 1100);
    load(processor, edge);
    processor.process();
    // Only the order is checked: the colder corner must stay darker than the warmer one, whatever
    // the local equalisation does to the exact levels.
    EXPECT_LT(processor.output()[0], processor.output()[29]);
}

TEST(Y16ImageProcessor, EmptyFramesDoNothing)
{
    // The pair of -3 matters because its product is +9: a check on the pixel count alone would
    // accept it, so each side has to be tested.
    for (const auto& size : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-3, -3}}) {
        Y16ImageProcessor processor(size.first, size.second);
        EXPECT_EQ(processor.workFrame(), nullptr);
        processor.process();
        EXPECT_EQ(processor.output(), nullptr);
        uint8_t gray = 7;
        const int16_t raw = 100;
        // The input and output are single variables, so an entry that did not stop at the size
        // would run past them. The 7 shows that nothing was written.
        Y16ImageProcessor::mapFrame(&raw, &gray, size.first, size.second, 0, 0, 0, true);
        EXPECT_EQ(gray, 7);
    }
}

TEST(Y16ImageProcessor, CorrectionStagesNeedTheirFrames)
{
    Y16ImageProcessor processor(2, 2);
    Y16ProcessorSettings& s = processor.settings();
    processor.disableColumnFilter();
    s.palette.isOn = false;
    s.frameDifference.isOn = true;
    s.badPixels.isOn = true;
    processor.setCopies(true, false);
    const std::vector<int16_t> frame = {1, 2, 3, 4};
    load(processor, frame);
    processor.process();
    EXPECT_EQ(processor.y16Copy().values, frame); // no stored frames: both stages stay off

    const uint16_t a[] = {500, 600, 700, 800};
    const uint16_t b[] = {100, 100, 100, 100};
    // 8192 leaves a difference unchanged, as 500 - 100 = 400 shows below, and the top bit marks
    // the pixel as bad. Without the mark the third pixel would be 700 - 100 = 600.
    const uint16_t map[] = {8192, 8192, 8192 | 0x8000, 8192};
    processor.setCorrectionFrames(a, b, map);
    // No frame is loaded again: the result comes from the two stored frames, and the values 1 to 4
    // play no part in it.
    processor.process();
    // 400, 500, (bad: median of 400, 500, 700 = 500), 700.
    EXPECT_EQ(processor.y16Copy().values, (std::vector<int16_t>{400, 500, 500, 700}));
}

} // namespace
} // namespace calorix::thermo
