/*
 * Exercises the live-measurement functions of the API, which keep their contexts between calls:
 * one in a single slot and others in an indexed list. A start creates a context, refreshes replace
 * its frame, settings and optionally its curve, and queries read whatever the last accepted
 * refresh left. Results are compared with a separate family that the fixture builds from the same
 * parameters, so the expected values do not pass through the contexts under test. Return values
 * matter throughout: a temperature of -1 means there is no context, while -1000 means the context
 * exists but the value cannot be measured.
 */
#include "FileAnalysisApi.h"
#include "MeasureFamilyFactory.h"
#include "RecordFixtures.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/thermo/GrayMapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calorix::fileanalysis {
namespace {

// A rising curve with a flat stretch (entries 1000..1099 all 600), so that the searches from the
// low and from the high end of the curve find different raw values for the temperature there.
std::vector<int16_t> flatStretchCurve()
{
    // The pieces join without a jump: entry 999 is 599, the stretch is 600, and entry 1100 is 1100
    // - 500 = 600 again. The curve thus never falls, which keeps a search from either end
    // meaningful.
    std::vector<int16_t> curve(3000);
    for (int i = 0; i < 3000; ++i)
        curve[static_cast<size_t>(i)] = static_cast<int16_t>(i < 1000 ? -400 + i : i < 1100 ? 600 : i - 500);
    return curve;
}

class LiveMeasure : public ::testing::Test {
protected:
    void SetUp() override
    {
        setDebugSink([](const std::string&) {});
    }
    void TearDown() override
    {
        // The contexts outlive the fixture object, so one left by a test that stopped early would
        // make the next test's start fail. Both calls are harmless when nothing is running. They
        // come before the sink is reset so that their messages stay silent too.
        api::stopRealTimeMeasure();
        api::DisposeAllMultiRealTimeMeasure();
        setDebugSink({});
    }

    // The curve parameter hides the fixture's member of the same name; startListed has no such
    // parameter and uses the member.
    int start(const char* model, const std::vector<int16_t>& y16, const std::vector<int16_t>& curve)
    {
        return api::startRealTimeMeasure(model, y16.data(), static_cast<int>(y16.size()), curve.data(),
                                         static_cast<int>(curve.size()), &params);
    }
    int startListed(const char* model, const std::vector<int16_t>& y16)
    {
        return api::startMultiRealTimeMeasure(model, y16.data(), static_cast<int>(y16.size()), curve.data(),
                                              static_cast<int>(curve.size()), &params);
    }

    // What a family made for model measures with the parameters and the given curve.
    float expected(const char* model, const std::vector<int16_t>& withCurve, int16_t raw, float emissivity = 0.95f,
                   float distance = 2.0f, int humidity = 70, float reflected = -1000.0f)
    {
        // The family is bound to this local block, not given its own. The block is declared first
        // and so is destroyed after the family that refers to it.
        thermo::MeasureParamBlock block = buildFrameBlock(params);
        const auto family = createMeasureFamily(model);
        family->bindParams(&block);
        family->bindCurve(withCurve.data(), static_cast<int32_t>(withCurve.size()));
        family->refreshParams();
        // The default arguments repeat the settings stored in params, so a call with just a raw
        // value describes a query that uses the stored settings.
        return family->y16ToTemperature(raw, emissivity, distance, humidity, reflected);
    }

    const MeasureParamInfo params = testing::recordedFrame(4, 3).params;
    const std::vector<int16_t> curve = flatStretchCurve();
    // In a frame 4 wide, point (2, 1) is index 1 * 4 + 2 = 6. That is 542 in this frame and 582 in
    // the next, so the tests can tell which frame a context is using.
    const std::vector<int16_t> frame = testing::recordedFrame(4, 3).y16;         // 500, 507, ...
    const std::vector<int16_t> nextFrame = testing::recordedFrame(4, 3, 40).y16; // 540, 547, ...
};

// Each kind of query has its own answer for a missing context: a failure code for calls with a
// status, -1.0 for temperatures and -1 for raw values.
TEST_F(LiveMeasure, WithoutAContextEveryCallSaysSo)
{
    std::vector<uint8_t> gray(12);
    std::vector<float> temperatures(12);
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    EXPECT_EQ(api::refreshRealTimeMeasureParam(frame.data(), 12, curve.data(), 3000, &params), FileResultFailed);
    EXPECT_EQ(api::getRealTimeImageMapping(gray.data(), &maxTemp, &minTemp, 1), FileResultFailed);
    EXPECT_EQ(api::getRealTimeImageTemperature(temperatures.data()), FileResultFailed);
    EXPECT_EQ(api::getRealTimePointTemperature(1, 1), -1.0f);
    EXPECT_EQ(api::getRealTimeTemperatureWithY16(600), -1.0f);
    EXPECT_EQ(api::getRealTimePointTemperatureWithoutCorrection(1, 1), -1.0f);
    EXPECT_EQ(api::getRealTimeMinY16Value(20.0f), -1);
    EXPECT_EQ(api::getAdvancedRealTimeMaxY16Value(20.0f, 0.9f, 1.0f, 50, 20.0f), -1);
    EXPECT_EQ(api::stopRealTimeMeasure(), FileResultFailed);
    // With the list empty, a negative index, the first index and a later one must all be refused
    // without reaching into the list.
    for (int index : {-1, 0, 3}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(api::refreshMultiRealTimeMeasureParam(index, frame.data(), 12, curve.data(), 3000, &params),
                  FileResultFailed);
        EXPECT_EQ(api::getMultiRealTimeImageMapping(index, gray.data(), &maxTemp, &minTemp, 1), FileResultFailed);
        EXPECT_EQ(api::getMultiRealTimeImageTemperature(index, temperatures.data()), FileResultFailed);
        EXPECT_EQ(api::getMultiRealTimePointTemperature(index, 1, 1), -1.0f);
        EXPECT_EQ(api::getMultiAdvancedRealTimeTemperatureWithY16(index, 600, 0.9f, 1.0f, 50, 20.0f), -1.0f);
        EXPECT_EQ(api::getMultiRealTimePointTemperatureWithoutCorrection(index, 1, 1), -1.0f);
        EXPECT_EQ(api::getMultiRealTimeMaxY16Value(index, 20.0f), -1);
        EXPECT_EQ(api::stopMultiRealTimeMeasure(index), FileResultFailed);
    }
    // An empty list is reported as "not applicable", which differs from the failure code given for
    // stopping a single missing context.
    EXPECT_EQ(api::DisposeAllMultiRealTimeMeasure(), FileResultNotApplicable);
}

// Walks the single slot through start, queries, refresh and stop. The order matters, because later
// expectations depend on which frame and curve the earlier calls left behind.
TEST_F(LiveMeasure, TheContextStartsOnceAndMeasuresWhatEachRefreshBrings)
{
    ASSERT_EQ(start("QXa-01", frame, curve), 1);
    const float point = api::getRealTimePointTemperature(2, 1);
    EXPECT_EQ(point, expected("QXa-01", curve, frame[6]));
    // The refused start brings another model and another frame; the unchanged point shows that
    // neither was taken over.
    EXPECT_EQ(start("QXf-01", nextFrame, curve), -1) << "the context exists";
    EXPECT_EQ(api::getRealTimePointTemperature(2, 1), point) << "and keeps working";

    EXPECT_EQ(api::getAdvancedRealTimePointTemperature(2, 1, 0.5f, 3.0f, 40, 25.0f),
              expected("QXa-01", curve, frame[6], 0.5f, 3.0f, 40, 25.0f));
    // Settings out of range select the stored ones. For the reflected temperature -5000 does this
    // as well as -1000.
    EXPECT_EQ(api::getAdvancedRealTimePointTemperature(2, 1, -1.0f, -1.0f, -1, -5000.0f), point);
    EXPECT_EQ(api::getRealTimeTemperatureWithY16(frame[6]), point);
    // Without a check on x this would read index 1 * 4 + 4 = 8, a real pixel of the next row, and
    // return a believable but wrong temperature. Point (0, 3) below would be index 12, just past
    // the 12 values.
    EXPECT_EQ(api::getRealTimePointTemperature(4, 1), -1000.0f) << "x = width";
    EXPECT_EQ(api::getRealTimePointTemperature(0, 3), -1000.0f) << "y = height";
    std::vector<float> temperatures(12);
    ASSERT_EQ(api::getRealTimeImageTemperature(temperatures.data()), FileResultOk);
    EXPECT_EQ(temperatures[6], point);

    // The curve is searched from both ends for a temperature of its flat stretch.
    const float flat = api::getRealTimeTemperatureWithY16(static_cast<int16_t>(1050));
    const int16_t low = api::getRealTimeMinY16Value(flat);
    const int16_t high = api::getRealTimeMaxY16Value(flat);
    // Many raw values share the temperature of the flat stretch, so the two searches stop at
    // different ends. On a strictly rising curve they would meet and this check would say nothing.
    EXPECT_LT(low, high);
    // Built by hand because expected returns forward conversions, while the checks here need both
    // inverse searches.
    thermo::MeasureParamBlock block = buildFrameBlock(params);
    const auto family = createMeasureFamily("QXa-01");
    family->bindParams(&block);
    family->bindCurve(curve.data(), 3000);
    family->refreshParams();
    EXPECT_EQ(low, family->temperatureToY16Low(flat, 0.95f, 2.0f, 70, -1000.0f));
    EXPECT_EQ(high, family->temperatureToY16High(flat, 0.95f, 2.0f, 70, -1000.0f));
    EXPECT_EQ(api::getAdvancedRealTimeMinY16Value(flat, 0.5f, 3.0f, 40, 25.0f),
              family->temperatureToY16Low(flat, 0.5f, 3.0f, 40, 25.0f));

    // A refresh without a curve keeps the curve and changes the frame; one without a frame changes
    // nothing.
    ASSERT_EQ(api::refreshRealTimeMeasureParam(nextFrame.data(), 12, nullptr, 0, &params), FileResultOk);
    EXPECT_EQ(api::getRealTimePointTemperature(2, 1), expected("QXa-01", curve, nextFrame[6]));
    // A curve different from the bound one is offered with two calls that must fail, first for an
    // empty frame and then for missing parameters. The point afterwards still matches the old
    // curve and nextFrame, so a refusal happens before the curve or frame is replaced.
    const std::vector<int16_t> steeper = testing::longCurve();
    EXPECT_EQ(api::refreshRealTimeMeasureParam(frame.data(), 0, steeper.data(), 12000, &params), FileResultFailed);
    EXPECT_EQ(api::refreshRealTimeMeasureParam(frame.data(), 12, steeper.data(), 12000, nullptr), FileResultFailed);
    EXPECT_EQ(api::getRealTimePointTemperature(2, 1), expected("QXa-01", curve, nextFrame[6]));

    EXPECT_EQ(api::stopRealTimeMeasure(), FileResultOk);
    // The answer is -1 and not -1000: the context is gone, not merely unable to measure.
    EXPECT_EQ(api::getRealTimePointTemperature(2, 1), -1.0f);
    EXPECT_EQ(start("QXf-01", nextFrame, curve), 1) << "a stopped context makes room";
}

// The slot is taken even though the start reports failure, so a caller has two ways on: refresh
// the context with a proper frame, as here, or stop it before starting again.
TEST_F(LiveMeasure, AFailedStartKeepsTheContextUntilItIsStopped)
{
    EXPECT_EQ(api::startRealTimeMeasure("QXa-01", frame.data(), 0, curve.data(), 3000, &params), FileResultFailed);
    EXPECT_EQ(start("QXa-01", frame, curve), -1) << "the context stays in the slot";
    EXPECT_EQ(api::getRealTimePointTemperature(2, 1), -1000.0f);
    // -32768 marks a raw value that could not be computed, as distinct from the -1 given when
    // there is no context.
    EXPECT_EQ(api::getRealTimeMinY16Value(20.0f), -32768) << "nothing to convert with yet";
    ASSERT_EQ(api::refreshRealTimeMeasureParam(frame.data(), 12, curve.data(), 3000, &params), FileResultOk);
    EXPECT_EQ(api::getRealTimePointTemperature(2, 1), expected("QXa-01", curve, frame[6]));
    EXPECT_EQ(api::stopRealTimeMeasure(), FileResultOk) << "it had its family";
}

// Starting without a curve succeeds. Temperatures are then -1000, and the image call still returns
// success because it fills its whole output with that value; the mapping fails instead.
TEST_F(LiveMeasure, WithoutACurveNothingIsMeasurable)
{
    ASSERT_EQ(api::startRealTimeMeasure("QXa-01", frame.data(), 12, nullptr, 0, &params), FileResultOk);
    std::vector<float> temperatures(12, 0.0f);
    std::vector<uint8_t> gray(12);
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    EXPECT_EQ(api::getRealTimePointTemperature(2, 1), -1000.0f);
    EXPECT_EQ(api::getRealTimeTemperatureWithY16(600), -1000.0f);
    EXPECT_EQ(api::getRealTimeImageMapping(gray.data(), &maxTemp, &minTemp, 1), FileResultFailed);
    ASSERT_EQ(api::getRealTimeImageTemperature(temperatures.data()), FileResultOk);
    EXPECT_EQ(temperatures, std::vector<float>(12, -1000.0f));
}

// The last argument of the mapping call selects the range: with 0 the caller's limits are used and
// come back unchanged, with 1 the routine chooses them and writes their temperatures over the
// caller's.
TEST_F(LiveMeasure, MappingAlwaysCentresOnTheMeanAndGivesTheChosenRangeBack)
{
    // A model whose record frames and pictures would map by a cut of the tails.
    ASSERT_EQ(start("CXk-01", frame, curve), 1);
    std::vector<uint8_t> gray(12);
    float maxTemp = 80.0f;
    float minTemp = 10.0f;
    ASSERT_EQ(api::getRealTimeImageMapping(gray.data(), &maxTemp, &minTemp, 0), FileResultOk);
    EXPECT_EQ(maxTemp, 80.0f);
    EXPECT_EQ(minTemp, 10.0f);
    ASSERT_EQ(api::getRealTimeImageMapping(gray.data(), &maxTemp, &minTemp, 1), FileResultOk);
    std::vector<uint8_t> centred(12);
    int16_t high = 0;
    int16_t low = 0;
    thermo::MappingWorkArea work;
    // The routine reports the chosen range as raw values in high and low. Converted with the
    // stored settings, they must equal the temperatures returned by the API.
    thermo::grayMapMeanCentred(centred.data(), frame.data(), 4, 3, &high, &low, true, work);
    EXPECT_EQ(gray, centred);
    EXPECT_EQ(maxTemp, api::getRealTimeTemperatureWithY16(high));
    EXPECT_EQ(minTemp, api::getRealTimeTemperatureWithY16(low));
}

// A family L model separates the two conversions: the second one gives 0, the normal one does not.
// The bounds check still comes first, so x = 4 gives -1000 and not 0.
TEST_F(LiveMeasure, TheUncorrectedFormIsTheFamilysSecondConversion)
{
    ASSERT_EQ(start("QXl-01", frame, curve), 1);
    EXPECT_EQ(api::getRealTimePointTemperatureWithoutCorrection(2, 1), 0.0f) << "family L has none";
    EXPECT_EQ(api::getRealTimePointTemperature(2, 1), expected("QXl-01", curve, frame[6]));
    EXPECT_NE(api::getRealTimePointTemperature(2, 1), 0.0f);
    EXPECT_EQ(api::getRealTimePointTemperatureWithoutCorrection(4, 1), -1000.0f);
}

// An index is a caller's handle, so stopping one context must not shift the others. Stopping 0
// leaves a gap, index 1 keeps working, and the next start gets 2 instead of filling the gap.
TEST_F(LiveMeasure, ListedContextsKeepTheirIndexesUntilAllAreDisposed)
{
    // Unlike the single slot, the list does not keep a context whose start failed, and the next
    // start still receives index 0.
    EXPECT_EQ(api::startMultiRealTimeMeasure("QXa-01", frame.data(), 0, curve.data(), 3000, &params), FileResultFailed);
    ASSERT_EQ(startListed("QXa-01", frame), 0) << "a refused start does not take an index";
    ASSERT_EQ(startListed("QXf-01", nextFrame), 1);
    EXPECT_EQ(api::getMultiRealTimePointTemperature(0, 2, 1), expected("QXa-01", curve, frame[6]));
    EXPECT_EQ(api::getMultiRealTimePointTemperature(1, 2, 1), expected("QXf-01", curve, nextFrame[6]));
    EXPECT_EQ(api::getRealTimePointTemperature(2, 1), -1.0f) << "the slot is another context";

    EXPECT_EQ(api::stopMultiRealTimeMeasure(0), FileResultOk);
    EXPECT_EQ(api::stopMultiRealTimeMeasure(0), FileResultFailed);
    EXPECT_EQ(api::getMultiRealTimePointTemperature(0, 2, 1), -1.0f);
    EXPECT_EQ(api::getMultiRealTimePointTemperature(1, 2, 1), expected("QXf-01", curve, nextFrame[6]));
    // The list follows the same refresh rule as the slot: a null curve with count 0 changes the
    // frame and keeps the curve.
    ASSERT_EQ(api::refreshMultiRealTimeMeasureParam(1, frame.data(), 12, nullptr, 0, &params), FileResultOk);
    EXPECT_EQ(api::getMultiRealTimePointTemperature(1, 2, 1), expected("QXf-01", curve, frame[6]));
    EXPECT_EQ(startListed("QXa-01", frame), 2) << "indexes do not move";

    EXPECT_EQ(api::DisposeAllMultiRealTimeMeasure(), FileResultOk);
    EXPECT_EQ(api::getMultiRealTimePointTemperature(1, 2, 1), -1.0f);
    EXPECT_EQ(api::DisposeAllMultiRealTimeMeasure(), FileResultNotApplicable);
    // Disposing of the whole list is what restarts the numbering, so indexes kept from before then
    // refer to other contexts.
    EXPECT_EQ(startListed("QXa-01", frame), 0);
}

} // namespace
} // namespace calorix::fileanalysis
