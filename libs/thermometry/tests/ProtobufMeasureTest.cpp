/*
 * Checks the conversion between raw values and temperatures for protobuf pictures, which rests on
 * module records and curves. Most tests adjust a ModuleSetup, load it into a measure and compare
 * the results with the setup's own forward and inverse routines or with a direct curve lookup. The
 * model name decides the variant and the selector decides the gain. The remaining cases cover
 * absent or short input, clamping to 16 bits, and conversions that must not influence one another.
 */
#include "ModuleFixtures.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/FrameTemperatures.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/ProtobufMeasure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace calorix::thermo {
namespace {

using testing::ModuleSetup;

// The records are copied into objects the measure owns, so a setup can serve several measures, as
// in SelectorChoosesTheGain. refreshParams comes last, once name, block, records and curve are in
// place; a test that swaps the curve calls it again.
std::unique_ptr<ProtobufMeasure> loadedMeasure(const ModuleSetup& setup, const char* model, int32_t selector = 0)
{
    auto measure = std::make_unique<ProtobufMeasure>();
    measure->setModelName(model);
    measure->setParams(MeasureParamBlock::withDefaults());
    measure->setStillImageRecords(std::make_unique<ModuleDetectorRecord>(setup.detector),
                                  std::make_unique<ModuleCurveSetRecord>(setup.curveSet),
                                  std::make_unique<RecomputeParamRecord>(), selector);
    measure->setCurve(setup.curves.data(), static_cast<int32_t>(setup.curves.size()));
    measure->refreshParams();
    return measure;
}

TEST(ProtobufMeasure, VariantByModelList)
{
    const std::pair<ModelList, ModuleVariant> lists[] = {{ModelList::ProtobufA, ModuleVariant::Variant1},
                                                         {ModelList::ProtobufB, ModuleVariant::Variant2},
                                                         {ModelList::ProtobufC, ModuleVariant::Variant4},
                                                         {ModelList::ProtobufD, ModuleVariant::Variant3}};
    for (const auto& [list, variant] : lists) {
        // An empty list would let the loop below pass without checking anything.
        ASSERT_GT(catalogue::models(list).size(), 0u);
        for (const char* model : catalogue::models(list))
            EXPECT_EQ(ProtobufMeasure::variantFor(model), variant) << model;
    }
    // One extra character must break the match, so names are compared whole and not by prefix.
    // Unknown, empty and null names fall back to Variant2, the same variant that ProtobufB models
    // get. The cast gives the braced list a single element type.
    const std::string longer = std::string(catalogue::models(ModelList::ProtobufA)[0]) + "x";
    for (const char* model : {longer.c_str(), "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(ProtobufMeasure::variantFor(model), ModuleVariant::Variant2);
}

TEST(ProtobufMeasure, ConvertsWithTheModuleRoutinesOnly)
{
    ModuleSetup setup;
    const auto measure = loadedMeasure(setup, "");
    const float temperature = measure->y16ToTemperature(5000, 0.95f, 2.0f, 70, 21.5f);
    EXPECT_FLOAT_EQ(temperature, setup.forward(5000));
    // The emissivity, distance, humidity and reflected arguments take no part.
    EXPECT_EQ(measure->y16ToTemperature(5000, 0.5f, 9.0f, 10, -40.0f), temperature);
    // Both temperature-to-raw slots are inverse 2.
    const int16_t raw = measure->temperatureToY16High(temperature, 0.95f, 2.0f, 70, 21.5f);
    EXPECT_EQ(raw, setup.inverse(temperature));
    EXPECT_EQ(measure->temperatureToY16Low(temperature, 0.5f, 9.0f, 10, -40.0f), raw);
    // These two slots give 0.0 here even with records and curves loaded, so that result must not
    // be read as a temperature.
    EXPECT_EQ(measure->y16ToCurveTemperature(5000, 0.95f, 2.0f, 70, 21.5f), 0.0f);
    EXPECT_EQ(measure->temperatureWithNewParams(50.0f, 0.95f, 2.0f, 70, 21.5f), 0.0f);
}

// The shutter is 40 - 35 = 5 degrees off its original temperature. Selector 0 uses the low
// coefficient, 5 * 12 = 60 raw steps, and selector 7 the high one, 5 * 100 = 500.
TEST(ProtobufMeasure, SelectorChoosesTheGain)
{
    ModuleSetup setup;
    setup.detector.shutterCorrectionSwitch = 1;
    setup.detector.realTimeShutterTemperature = 40.0f;
    setup.detector.originalShutterTemperature = 35.0f;
    setup.detector.lowShutterCorrectionCoefficient = 12.0f;
    setup.detector.highShutterCorrectionCoefficient = 100.0f;
    const float low = loadedMeasure(setup, "", 0)->y16ToTemperature(5000, 1, 1, 1, 1);
    const float high = loadedMeasure(setup, "", 7)->y16ToTemperature(5000, 1, 1, 1, 1);
    EXPECT_FLOAT_EQ(low, testing::curveTemperature(2, 5000 + 60));
    EXPECT_FLOAT_EQ(high, testing::curveTemperature(2, 5000 + 500));
}

// Two failures with different answers: a measure without records and curves gives plain zeros,
// while one whose curve data is too short gives the invalid markers. Callers that test only for
// the markers miss the first case.
TEST(ProtobufMeasure, MissingRecordsOrCurves)
{
    ProtobufMeasure unloaded;
    unloaded.setParams(MeasureParamBlock::withDefaults());
    unloaded.refreshParams();
    EXPECT_EQ(unloaded.y16ToTemperature(5000, 1, 1, 1, 1), 0.0f);
    EXPECT_EQ(unloaded.temperatureToY16High(50.0f, 1, 1, 1, 1), 0);

    ModuleSetup setup;
    const auto measure = loadedMeasure(setup, "");
    const int16_t three[3] = {1, 2, 3};
    measure->setCurve(three, 3);
    measure->refreshParams();
    EXPECT_EQ(measure->y16ToTemperature(5000, 1, 1, 1, 1), kInvalidTemperature);
    EXPECT_EQ(measure->temperatureToY16Low(50.0f, 1, 1, 1, 1), kInvalidRaw);
}

TEST(ProtobufMeasure, InverseClampsTo16Bits)
{
    ModuleSetup setup;
    setup.detector.nearGain = 0.01f; // 16383 / 0.01 does not fit 16 bits
    const auto measure = loadedMeasure(setup, "");
    // Merely cutting 1638300 to 16 bits would give -100, a plausible but wrong raw value; clamping
    // keeps it at the top of the range.
    EXPECT_EQ(measure->temperatureToY16High(500.0f, 1, 1, 1, 1), 32767);
}

// The variant whose slope the forward used to change on every call: converting a frame in any
// order gives the same temperatures, and the lookup table agrees with value-by-value conversion.
TEST(ProtobufMeasure, ConversionsKeepNoState)
{
    ModuleSetup setup;
    setup.detector.lensCorrectionSwitch = 1;
    setup.detector.realTimeLensTemperature = 32.0f;
    setup.detector.currentLensTemperature = 31.0f;
    setup.detector.lastLensTemperature = 30.0f;
    setup.detector.lastShutterValue = 1000;
    setup.detector.currentShutterValue = 700;
    setup.detector.initialLowLensCorrection = -200.0f;
    setup.detector.nucShutterSwitch = 1;
    const auto measure = loadedMeasure(setup, catalogue::models(ModelList::ProtobufC)[0]);
    ASSERT_FALSE(measure->hasStatefulConversion());

    std::vector<int16_t> frame;
    // Steps of 37 give 244 values from 0 to 8991, and the last increment, to 9028, still fits
    // int16_t.
    for (int16_t raw = 0; raw < 9000; raw += 37)
        frame.push_back(raw);
    std::vector<float> forward;
    for (const int16_t raw : frame)
        forward.push_back(measure->y16ToTemperature(raw, 1, 1, 1, 1));
    // Runs backwards to catch any dependence on the previous call. The index is unsigned, so it is
    // tested before it is decremented and the loop ends after element 0.
    for (size_t i = frame.size(); i-- > 0;)
        EXPECT_EQ(measure->y16ToTemperature(frame[i], 1, 1, 1, 1), forward[i]) << frame[i];

    // Sized beforehand because convertFrame receives only a bare pointer to write through.
    std::vector<float> converted(frame.size());
    RawTemperatureTable table;
    convertFrame(*measure, frame.data(), frame.size(), {1, 1, 1, 1}, converted.data(), &table);
    EXPECT_EQ(converted, forward);
    // The smoothed slope (variant 4, switch on, not yet smoothed) took part once.
    ModuleConversion conversion{ModuleVariant::Variant4, ModuleGain::Low, 0.4f * -200.0f + 0.6f * -300.0f};
    // Element 100 is raw 3700. The expected slope is 0.4 * -200 + 0.6 * -300 = -260; smoothing a
    // second time would move it further towards -300 and change the temperature.
    EXPECT_EQ(forward[100], setup.forward(frame[100], conversion));
}

} // namespace
} // namespace calorix::thermo
