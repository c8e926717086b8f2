// The new families through the exports, as the still-image and video libraries reach them.

#include "RecordFixtures.h"

#include "OrvelThermometry.h"

#include "calorix/common/ModelCatalogue.h"

#include <gtest/gtest.h>

#include <vector>

namespace calorix::thermometry::familyexports {
namespace {

using testing::sampleStillImage;
using testing::setWord;
using testing::StillImage;

const char* modelOf(MeasureFamily family)
{
    for (const FamilyRow& row : catalogue::familyRows(FamilyTable::Thermometry)) {
        if (row.family == family)
            return row.model;
    }
    return "";
}

using Handle = testing::OpenHandle;

TEST(FamilyExports, FamilyJAnswersMinusOneForABadParameter)
{
    // The sample's modify factor (block word 54, extra word 127) is 0: every pixel fails.
    StillImage image = sampleStillImage();
    const Handle handle(modelOf(MeasureFamily::SeriesJ), ImageFormatExif);
    SetThermometryInfo(handle.get(), &image.param);
    std::vector<float> matrix(12);
    ASSERT_EQ(GetTemperatureMatrix(handle.get(), matrix.data()), ThermometryResultOk);
    for (size_t i = 0; i < matrix.size(); ++i)
        EXPECT_EQ(matrix[i], image.frame[i] == -32768 ? -1000.0f : -1.0f) << i;

    // A good load converts, with its own parameters.
    setWord(image.param.extra, 127, 100);
    SetThermometryInfo(handle.get(), &image.param);
    EXPECT_NE(GetTemperatureByPoint(handle.get(), 1, 0), -1.0f);
}

TEST(FamilyExports, GridRecomputesThroughTheImageRecord)
{
    const char* chainModel = catalogue::models(ModelList::GridChain)[0];
    const Handle handle(chainModel, ImageFormatGrid);
    // Before a still-image load there is nothing to recompute with.
    EXPECT_EQ(GetTemperatureWithTempValue(handle.get(), 50.0f, 0.9f, 5.0f, 70, 20.0f), 50.0f);

    // Stored with emissivity 1.00, 2.0 m and 20.0 degrees; the record of the chain's test case:
    // atmospheric factor 0.9, no transmission, window type 0 at 13.0 degrees with slope 0.01 and
    // constant 0.1, a distance model adding d / 10 degrees.
    StillImage image = sampleStillImage();
    image.param.measure.emissivityHundredths = 100;
    image.param.measure.distanceTenths = 20;
    image.param.measure.reflectedTenths = 200;
    image.param.measure.atmosphericTransmittance = 560;
    image.param.measure.opticalTransmittance = 100;
    image.param.measure.reservedTenths6 = 200;
    image.param.measure.reservedTenths10 = 130;
    image.param.extra.measureRange = 0;
    setWord(image.param.extra, 95, 1000);
    setWord(image.param.extra, 76, 100);
    setWord(image.param.extra, 100, 10000000);
    setWord(image.param.extra, 101, 1000);
    SetThermometryInfo(handle.get(), &image.param);
    EXPECT_FLOAT_EQ(GetTemperatureWithTempValue(handle.get(), 50.0f, 1.0f, 5.0f, 70, 20.0f), 50.2f);

    // The grid kind converts no raw values.
    std::vector<float> matrix(12, 5.0f);
    ASSERT_EQ(GetTemperatureMatrix(handle.get(), matrix.data()), ThermometryResultOk);
    EXPECT_EQ(matrix[0], 0.0f);

    // A module-list model compares the stored parameters in the callers' units: unchanged ones
    // keep the temperature exactly.
    const Handle module(catalogue::models(ModelList::GridRecompute)[0], ImageFormatGrid);
    image.param.measure.emissivityHundredths = 95;
    SetThermometryInfo(module.get(), &image.param);
    EXPECT_EQ(GetTemperatureWithTempValue(module.get(), 47.3f, 0.95f, 2.0f, 70, 30.0f), 47.3f);
    EXPECT_NE(GetTemperatureWithTempValue(module.get(), 47.3f, 0.85f, 2.0f, 70, 30.0f), 47.3f);

    // Another model keeps the stored temperature.
    const Handle other(modelOf(MeasureFamily::SeriesK), ImageFormatGrid);
    SetThermometryInfo(other.get(), &image.param);
    EXPECT_EQ(GetTemperatureWithTempValue(other.get(), 50.0f, 0.5f, 5.0f, 70, 20.0f), 50.0f);
    // The same model as an Exif image measures as its family, which recomputes nothing.
    const Handle exif(chainModel, ImageFormatExif);
    SetThermometryInfo(exif.get(), &image.param);
    EXPECT_EQ(GetTemperatureWithTempValue(exif.get(), 50.0f, 0.5f, 5.0f, 70, 20.0f), 0.0f);
}

} // namespace
} // namespace calorix::thermometry::familyexports
