// The grid kind's recomputation of a stored temperature under new parameters.

#include "MeasureFixtures.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/GridMeasure.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/TemperatureRecompute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace calorix::thermo::gridmeasure {
namespace {

const char* chainModel()
{
    return catalogue::models(ModelList::GridChain)[0];
}

// Stored with emissivity 1.00, 2.0 m and 20.0 degrees.
MeasureParamBlock storedBlock()
{
    return testing::neutralBlock(
        {{BlockWord::Emissivity, 100}, {BlockWord::Distance, 20}, {BlockWord::Reflected, 200}});
}

// Atmospheric factor 0.9 (field 0 = 560), no transmission (field 1 = 1.0), window type 0 at 13.0
// degrees (10 above its reference) with slope 0.01 and constant 0.1, and a distance model that
// adds d / 10 degrees (l = 10, o = d).
RecomputeParamRecord chainRecord()
{
    RecomputeParamRecord record;
    record.storedHumidity = 560;
    record.storedEmissivity = 1.0f;
    record.storedReflected = 20.0f;
    record.windowTemperature = 13.0f;
    record.windowType = 0;
    record.windowConstant = 1000;
    record.windowSlope = 100;
    const int32_t coefficients[6] = {0, 0, 0, 10000000, 1000, 0};
    std::copy(std::begin(coefficients), std::end(coefficients), record.distanceCoefficients);
    return record;
}

std::unique_ptr<GridMeasure> gridMeasure(const char* model, const RecomputeParamRecord* record)
{
    auto measure = std::make_unique<GridMeasure>();
    measure->setModelName(model);
    measure->setParams(storedBlock());
    if (record != nullptr) {
        measure->setStillImageRecords(nullptr, nullptr, std::make_unique<RecomputeParamRecord>(*record), 0);
    }
    measure->refreshParams();
    return measure;
}

TEST(GridMeasure, ChainMatchesAHandComputedCase)
{
    const RecomputeParamRecord record = chainRecord();
    const auto measure = gridMeasure(chainModel(), &record);
    // 50.0 / 0.9 = 55.56; window inverse (1 + 55.56) / 0.9 = 62.84, cut to 62.8 by the stored
    // emissivity's blend; distance 2 m out (-0.2) and 5 m in (+0.5): 63.1; window forward
    // 0.9 * 63.1 - 1 = 55.79; times 0.9 = 50.21, cut to 50.2.
    EXPECT_FLOAT_EQ(measure->temperatureWithNewParams(50.0f, 1.0f, 5.0f, 70, 20.0f), 50.2f);
    // The humidity argument is not used.
    EXPECT_EQ(measure->temperatureWithNewParams(50.0f, 1.0f, 5.0f, 10, 20.0f),
              measure->temperatureWithNewParams(50.0f, 1.0f, 5.0f, 70, 20.0f));
    // A lower new emissivity raises the object temperature of the same radiation.
    EXPECT_GT(measure->temperatureWithNewParams(50.0f, 0.9f, 5.0f, 70, 20.0f), 50.2f);
}

TEST(GridMeasure, ListModelsFollowTheModuleRecomputation)
{
    // Stored with 1.00, 2.0 m and 20.0 degrees; field 4 chooses the distance model's coefficients.
    RecomputeParamRecord record = chainRecord();
    for (const char* model : catalogue::models(ModelList::GridRecompute)) {
        for (int32_t coefficientSet : {0, 1}) {
            record.windowType = coefficientSet;
            const auto measure = gridMeasure(model, &record);
            // Unchanged emissivity and distance: exactly the stored temperature, whatever Tr.
            EXPECT_EQ(measure->temperatureWithNewParams(47.3f, 1.0f, 2.0f, 70, 80.0f), 47.3f) << model;
            EXPECT_EQ(measure->temperatureWithNewParams(47.3f, 0.9f, 5.0f, 10, 80.0f),
                      moduleTemperatureForNewParams(47.3f, 1.0f, 0.9f, 2.0f, 5.0f, 20.0f, coefficientSet))
                << model;
        }
    }
    record.windowType = 1;
    const auto setOne = gridMeasure(catalogue::models(ModelList::GridRecompute)[0], &record);
    record.windowType = 0;
    const auto setTwo = gridMeasure(catalogue::models(ModelList::GridRecompute)[0], &record);
    EXPECT_NE(setOne->temperatureWithNewParams(47.3f, 1.0f, 5.0f, 70, 20.0f),
              setTwo->temperatureWithNewParams(47.3f, 1.0f, 5.0f, 70, 20.0f));
}

TEST(GridMeasure, KeepsTheTemperatureWithoutRecordOrListedModel)
{
    const RecomputeParamRecord record = chainRecord();
    EXPECT_EQ(gridMeasure(chainModel(), nullptr)->temperatureWithNewParams(50.0f, 0.5f, 9.0f, 70, 0.0f), 50.0f);
    for (const char* model : {"", "unknown", catalogue::familyRows(FamilyTable::Thermometry)[0].model})
        EXPECT_EQ(gridMeasure(model, &record)->temperatureWithNewParams(50.0f, 0.5f, 9.0f, 70, 0.0f), 50.0f) << model;
    // A stored value that is no number gives the failure value, never NaN.
    EXPECT_EQ(gridMeasure("unknown", nullptr)->temperatureWithNewParams(std::nanf(""), 0.5f, 9.0f, 70, 0.0f),
              kInvalidTemperature);
}

TEST(GridMeasure, UnsetRecordValuesGiveFiniteTemperatures)
{
    // A still image without transmittances: fields 0 and 1 hold the unset marker -1 (and -0.01).
    RecomputeParamRecord record;
    record.storedHumidity = -1;
    record.storedEmissivity = -0.01f;
    record.storedReflected = 20.0f;
    record.windowTemperature = -0.1f;
    const auto measure = gridMeasure(chainModel(), &record);
    for (float temperature : {-20.0f, 25.0f, 300.0f}) {
        const float recomputed = measure->temperatureWithNewParams(temperature, 1.0f, 2.0f, 70, 20.0f);
        EXPECT_NEAR(recomputed, temperature, 0.2f) << temperature;
    }
}

TEST(GridMeasure, ConvertsNoRawValues)
{
    const RecomputeParamRecord record = chainRecord();
    const auto measure = gridMeasure(chainModel(), &record);
    EXPECT_EQ(measure->y16ToTemperature(1000, 1.0f, 0.0f, 70, 20.0f), 0.0f);
    EXPECT_EQ(measure->y16ToCurveTemperature(1000, 1.0f, 0.0f, 70, 20.0f), 0.0f);
    EXPECT_EQ(measure->temperatureToY16Low(50.0f, 1.0f, 0.0f, 70, 20.0f), 0);
    EXPECT_EQ(measure->temperatureToY16High(50.0f, 1.0f, 0.0f, 70, 20.0f), 0);
}

} // namespace
} // namespace calorix::thermo::gridmeasure
