/*
 * Drives the record-frame and live-frame contexts directly, without the API functions above them.
 * A context receives a model, a parameter block, a curve and raw values, and after a refresh it
 * answers point, frame and gray-mapping requests. Expected temperatures come from the context's
 * own family, called with the block's stored settings written out, and expected gray images come
 * from the engine's mapping routines. The refusal cases also check what a context still holds
 * after a failed call.
 */
#include "FrameContexts.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/testsupport/MeasureWordsRecipe.h"
#include "calorix/thermo/GrayMapping.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace calorix::fileanalysis {
namespace {

// Tenths of a degree in steps of one, from -400 at entry 0 to 2599 at entry 2999, so neighbouring
// raw values can be told apart by their temperatures.
std::vector<int16_t> risingCurve()
{
    std::vector<int16_t> curve(3000);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = static_cast<int16_t>(-400 + static_cast<int>(i));
    return curve;
}

// The recipe overwrites words of a default block. Its remaining settings show up in the tests as
// emissivity 0.95, distance 2.0 and humidity 70.
thermo::MeasureParamBlock measureBlock(int width, int height)
{
    thermo::MeasureParamBlock block = thermo::MeasureParamBlock::withDefaults();
    testsupport::MeasureWordsRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.writeInto(block.words);
    return block;
}

// Steps of 9 give each pixel its own value, so reading a wrong index shows up: pixel 3 is 527,
// pixel 5 is 545 and pixel 6 is 554.
std::vector<int16_t> frameOf(int count)
{
    std::vector<int16_t> y16(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        y16[static_cast<size_t>(i)] = static_cast<int16_t>(500 + 9 * i);
    return y16;
}

class FrameContexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The refusals provoked here may print messages; an empty lambda swallows them. The sink
        // outlives a single test, so TearDown has to put the empty default back.
        setDebugSink([](const std::string&) {});
    }
    void TearDown() override { setDebugSink({}); }

    const std::vector<int16_t> curve = risingCurve();
};

// Header and block deliberately disagree, 2 x 3 against 4 x 3, to show which size governs what.
// The header's size limits and indexes single points, while the block's size shapes the
// whole-frame output.
TEST_F(FrameContexts, ARecordFrameMeasuresPointsWithinTheHeadersSize)
{
    RecordFrameContext frame;
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    std::vector<float> temperatures(12, 1.0f);
    std::vector<uint8_t> gray(12);
    EXPECT_EQ(frame.frameTemperatures(temperatures.data(), -1.0f, -1.0f, -1, -1000.0f), FileResultFailed) << "no block";
    EXPECT_EQ(frame.mapToGray(gray.data(), &maxTemp, &minTemp, true), FileResultFailed);

    frame.setHeader("QXa-03", 2, 3); // points: 2 x 3
    frame.setHeader("QXk-04", 2, 3);
    EXPECT_EQ(frame.model(), "QXa-03") << "the first header's model stays";
    // The block is stored in a form whose length depends on the model: 524 bytes here, 548 for the
    // K model in the next test.
    const std::vector<uint8_t> stored = encodeFrameBlock(measureBlock(4, 3), "QXa-03");
    ASSERT_EQ(stored.size(), 524u);
    frame.readBlock(stored.data(), stored.size());
    frame.setCurve(curve.data(), static_cast<int>(curve.size()));
    const std::vector<int16_t> y16 = frameOf(12);
    frame.setY16(y16.data(), 12);
    // Runs after block, curve and raw values are in place, since the measurements below need all
    // three.
    frame.refresh();

    // The arguments -1, -1, -1 and -1000 select the stored settings, which the expected call
    // spells out. With a header width of 2, point (1, 1) is raw index 1 * 2 + 1 = 3, the value
    // 527.
    const float point = frame.pointTemperature(1, 1, -1.0f, -1.0f, -1, -1000.0f);
    EXPECT_EQ(point, frame.family()->y16ToTemperature(y16[1 * 2 + 1], 0.95f, 2.0f, 70, -1000.0f))
        << "indexed by the header's width";
    // x = 2 equals the header's width and is the first column outside. -1000 is the result for a
    // point that cannot be measured.
    EXPECT_EQ(frame.pointTemperature(2, 1, -1.0f, -1.0f, -1, -1000.0f), -1000.0f);

    // The frame walks the block's 4 x 3 cells; points beyond the header's width cannot be measured.
    ASSERT_EQ(frame.frameTemperatures(temperatures.data(), -1.0f, -1.0f, -1, -1000.0f), FileResultOk);
    // The output cell is 1 * 4 + 1 = 5 by the block's width, although the value in it was read
    // from raw index 3 by the header's width.
    EXPECT_EQ(temperatures[1 * 4 + 1], point);
    EXPECT_EQ(temperatures[1 * 4 + 2], -1000.0f);

    // Now both sizes are 4 x 3, so point (1, 1) and output cell 5 mean the same pixel, with raw
    // value 545.
    frame.setHeader("QXa-03", 4, 3);
    ASSERT_EQ(frame.frameTemperatures(temperatures.data(), -1.0f, -1.0f, -1, -1000.0f), FileResultOk);
    EXPECT_EQ(temperatures[5], frame.pointTemperature(1, 1, -1.0f, -1.0f, -1, -1000.0f));
    ASSERT_EQ(frame.mapToGray(gray.data(), &maxTemp, &minTemp, true), FileResultOk);
}

TEST_F(FrameContexts, RecordFramesOfKModelsKeepTheirBlockOnOddLengthsAndMapByTheirOwnRule)
{
    RecordFrameContext frame;
    frame.setHeader("CXk-01", 4, 3);
    thermo::MeasureParamBlock block = measureBlock(4, 3);
    frame.setBlock(block);
    // The rejected data describes a 9 x 9 frame, so a width still at 4 proves that the block set
    // before was not touched.
    const std::vector<uint8_t> stored = encodeFrameBlock(measureBlock(9, 9), "CXk-01");
    ASSERT_EQ(stored.size(), 548u);
    std::vector<uint8_t> odd(stored);
    // Two zero bytes are added to the valid 548, so the contents are still good and the length
    // alone causes the refusal.
    odd.resize(550);
    frame.readBlock(odd.data(), odd.size());
    EXPECT_EQ(frame.block()->words[BlockWord::Width], 4) << "550 bytes belong to no form";

    frame.setCurve(curve.data(), static_cast<int>(curve.size()));
    const std::vector<int16_t> y16 = frameOf(12);
    frame.setY16(y16.data(), 12);
    frame.refresh();
    std::vector<uint8_t> gray(12);
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    ASSERT_EQ(frame.mapToGray(gray.data(), &maxTemp, &minTemp, true), FileResultOk);
    std::vector<uint8_t> expected(12);
    int16_t high = 0;
    int16_t low = 0;
    thermo::MappingWorkArea work;
    thermo::grayMapPercentCut(y16.data(), expected.data(), 4, 3, &high, &low, true, work);
    EXPECT_EQ(gray, expected) << "a record frame maps models beginning with C by the percent cut";

    EXPECT_FALSE(frame.readAnalysers(nullptr, 0));
    // The first two bytes announce one object and 124 zero bytes follow for it.
    const uint8_t oneObject[2 + 124] = {1, 0};
    EXPECT_TRUE(frame.readAnalysers(oneObject, sizeof oneObject));
    EXPECT_EQ(frame.analysers().count(), 1);
    // A failed read also drops the objects of the earlier successful one, as the count of 0 below
    // shows.
    EXPECT_FALSE(frame.readAnalysers(oneObject, 0));
    EXPECT_EQ(frame.analysers().count(), 0);
}

// Follows one context from before its start to after its stop. The start creates the family before
// it looks at the frame, so a start refused for an empty frame leaves a context that a later
// refresh can bring into use.
TEST_F(FrameContexts, ALiveFrameStartsOnceAndKeepsItsCurveUntilANewOneComes)
{
    RealTimeMeasureContext live;
    const thermo::MeasureParamBlock block = measureBlock(4, 3);
    const std::vector<int16_t> y16 = frameOf(12);
    EXPECT_EQ(live.refreshMeasuring(y16.data(), 12, curve.data(), 3000, &block), FileResultFailed) << "not started";

    EXPECT_EQ(live.startMeasuring("QXd-02", y16.data(), 0, curve.data(), 3000, &block), -1) << "no frame";
    const thermo::baseMeasure* first = live.family();
    ASSERT_NE(first, nullptr) << "the family stays after a refused refresh";
    // A second start is turned down with -2 even though the first one failed, and it does not
    // replace the family with one for the new model.
    EXPECT_EQ(live.startMeasuring("QXa-01", y16.data(), 12, curve.data(), 3000, &block), -2);
    EXPECT_EQ(live.family(), first);
    ASSERT_EQ(live.refreshMeasuring(y16.data(), 12, curve.data(), 3000, &block), FileResultOk);

    const float point = live.pointTemperature(2, 1, -1.0f, -1.0f, -1, -1000.0f);
    EXPECT_NE(point, -1000.0f);
    ASSERT_EQ(live.refreshMeasuring(y16.data(), 12, nullptr, 0, &block), FileResultOk);
    EXPECT_EQ(live.pointTemperature(2, 1, -1.0f, -1.0f, -1, -1000.0f), point) << "curve count 0 keeps the curve";
    EXPECT_EQ(live.refreshMeasuring(y16.data(), 0, nullptr, 0, &block), FileResultFailed);
    EXPECT_EQ(live.pointTemperature(2, 1, -1.0f, -1.0f, -1, -1000.0f), point) << "a refused refresh changes nothing";
    // 0x8000 is -32768 as a 16-bit value, the mark of an invalid pixel. Point requests answer
    // -1000 for it, whereas this call converts it like other raw values.
    EXPECT_EQ(live.rawTemperature(0x8000, -1.0f, -1.0f, -1, -1000.0f),
              live.family()->y16ToTemperature(-32768, 0.95f, 2.0f, 70, -1000.0f))
        << "raw values are converted without the invalid-pixel test";

    std::vector<uint8_t> gray(12);
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    ASSERT_EQ(live.mapToGray(gray.data(), &maxTemp, &minTemp, true), FileResultOk);
    std::vector<uint8_t> expected(12);
    int16_t high = 0;
    int16_t low = 0;
    thermo::MappingWorkArea work;
    // This routine takes the output first and the raw values second, the reverse of the percent
    // cut.
    thermo::grayMapMeanCentred(expected.data(), y16.data(), 4, 3, &high, &low, true, work);
    EXPECT_EQ(gray, expected);

    EXPECT_TRUE(live.stopMeasuring());
    EXPECT_FALSE(live.stopMeasuring());
    EXPECT_EQ(live.pointTemperature(2, 1, -1.0f, -1.0f, -1, -1000.0f), -1000.0f);
    // The null output is harmless to pass because a stopped context refuses before it writes.
    EXPECT_EQ(live.frameTemperatures(nullptr, -1.0f, -1.0f, -1, -1000.0f), FileResultFailed);
}

// The two-argument point request goes to the family's second conversion, the long form to
// y16ToTemperature. A model of family L makes the difference visible, since its second conversion
// gives 0.
TEST_F(FrameContexts, StoredParameterPointsUseTheFamilysSecondConversion)
{
    RealTimeMeasureContext live;
    thermo::MeasureParamBlock block = measureBlock(4, 3);
    std::vector<int16_t> y16 = frameOf(12);
    // Index 5 is point (1, 1) in a frame 4 wide. The invalid-pixel test comes before the
    // conversion, so the answer is -1000 and not family L's 0.
    y16[5] = -32768;
    ASSERT_EQ(live.startMeasuring("QXl-01", y16.data(), 12, curve.data(), 3000, &block), 1);
    EXPECT_EQ(live.pointTemperature(2, 1), 0.0f) << "family L has no second conversion";
    EXPECT_EQ(live.pointTemperature(1, 1), -1000.0f) << "the invalid pixel";
    EXPECT_EQ(live.pointTemperature(2, 1, -1.0f, -1.0f, -1, -1000.0f),
              live.family()->y16ToTemperature(y16[6], 0.95f, 2.0f, 70, -1000.0f));

    RealTimeMeasureContext noCurve;
    // A missing curve does not prevent the start. Single values and whole frames then come out as
    // -1000, while the mapping, which has no such value to give, reports failure.
    ASSERT_EQ(noCurve.startMeasuring("QXa-01", y16.data(), 12, nullptr, 0, &block), 1);
    // Filled with 0 so that the -1000 expected below must have been written by the call.
    std::vector<float> temperatures(12, 0.0f);
    std::vector<uint8_t> gray(12);
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    EXPECT_EQ(noCurve.rawTemperature(600, -1.0f, -1.0f, -1, -1000.0f), -1000.0f);
    EXPECT_EQ(noCurve.pointTemperature(2, 1), -1000.0f);
    EXPECT_EQ(noCurve.frameTemperatures(temperatures.data(), -1.0f, -1.0f, -1, -1000.0f), FileResultOk);
    EXPECT_EQ(temperatures, std::vector<float>(12, -1000.0f));
    EXPECT_EQ(noCurve.mapToGray(gray.data(), &maxTemp, &minTemp, true), FileResultFailed);
}

} // namespace
} // namespace calorix::fileanalysis
