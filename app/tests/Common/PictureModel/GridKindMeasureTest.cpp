// The grid kind's corrections and mapping through the module measurement library.
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"
#include "MeasureTestSupport.h"

#include "calorix/common/ModelCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;
using calorix::picturetest::addObject;
using calorix::picturetest::makeObject;

// Row by row for a picture three wide: index 1 is the point (1, 0), index 3 is (0, 1), index 4 is
// (1, 1) with the highest value and index 5 is (2, 1) with the lowest. The positions and indexes
// checked below follow from this order.
const std::vector<float> kGridTemperatures = {18.0f, 24.5f, 31.0f, 45.25f, 60.0f, 12.0f};

// A 3 x 2 grid picture of a module that the library corrects with window, ambient and distance
// terms, so that even equal emissivity, distance and reflected temperature change a value.
class GridKindTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The last four arguments are emissivity in percent, distance in decimetres, humidity in
        // percent and reflected temperature in tenths of a degree. corrected() repeats three of
        // them as 0.95, 2.0 and 25.0, so a change here must be made there too.
        calorix::picturetest::openGridPicture(m_image, 3, 2, kGridTemperatures, 95, 20, 60, 250);
        IMAGE_PARAMETERS& parameters = Access::parameters(m_image);
        // The model name goes to the library with the correction and mapping calls, so it must be
        // set before a test measures.
        parameters.base.deviceTypeName =
            QString::fromUtf8(calorix::catalogue::models(calorix::ModelList::ModuleGroupB)[0]);
        IMAGE_MEASURE_PARAM& measure = parameters.measure;
        measure.atmosphericTransmittance = 80;
        measure.opticalTransmittance = 85;
        measure.windowTenths = 300;
        measure.ambientTenths = 180;
        measure.gears = 1;
        measure.b2 = 120;
        measure.k3 = 9800;
        measure.distanceA0 = 10;
        measure.distanceA1 = -20;
        measure.distanceA2 = 30;
        measure.distanceA3 = 1000000;
        measure.distanceA4 = 5;
        measure.distanceA5 = 2;
    }

    // The library's correction of t from the picture's values to the given ones.
    float corrected(float t, int emissivity, int distance, int reflected) const
    {
        // The accessor takes a picture that is not const, hence the cast; the parameters are only
        // read here.
        const IMAGE_MEASURE_PARAM& measure = Access::parameters(const_cast<InfraredImage&>(m_image)).measure;
        ModuleCorrectionParams params{};
        // Passed on as the stored percentage, 80, whereas the optical transmittance on the next
        // line becomes a fraction, 85 to 0.85.
        params.atmosphericTransmittance = measure.atmosphericTransmittance;
        params.windowTransmittance = float(measure.opticalTransmittance) / 100.0f;
        params.windowTemp = float(measure.windowTenths) / 10.0f;
        params.ambientTemp = float(measure.ambientTenths) / 10.0f;
        params.gear = measure.gears;
        params.ambientOffsetCoef = measure.b2;
        params.ambientGainCoef = measure.k3;
        // The order counts: element n has to be coefficient n of the library's array.
        const qint32 coefficients[] = {measure.distanceA0, measure.distanceA1, measure.distanceA2,
                                       measure.distanceA3, measure.distanceA4, measure.distanceA5};
        std::copy(std::begin(coefficients), std::end(coefficients), params.distanceCoefs);
        float out = t;
        const QByteArray model = m_image.getImageBaseParam().deviceTypeName.toUtf8();
        // Values come in pairs, the picture's own first and the wanted one second: emissivity 70
        // goes in as 0.95 to 0.70, distance 20 as 2.0 to 2.0. Humidity is no argument, so a change
        // of humidity alone gives the result for equal parameters.
        getNewTemperature_dll(model.constData(), &out, t, 0.95f, float(emissivity) / 100.0f, 2.0f,
                              float(distance) / 10.0f, 25.0f, float(reflected) / 10.0f, params);
        return out;
    }

    InfraredImage m_image;
};

TEST_F(GridKindTest, ObjectsThatDifferCorrectUnlessTheFileHasNoSecondaryParameters)
{
    // The rectangle from (0, 0) to (2, 1) covers the six pixels, so its extremes are those of the
    // matrix. Emissivity and distance stay 0 and are taken from the picture.
    Analyser_T humidityOnly = makeObject(2, {{0, 0}, {2, 1}});
    humidityOnly.reflectedTenths = 250;
    humidityOnly.humidityPercent = 30;
    Analyser_T emissivity = humidityOnly;
    emissivity.emissivityPercent = 70;
    emissivity.humidityPercent = 60;
    // Every parameter left 0: the values the picture measures with, its second set in state 2.
    const Analyser_T follows = makeObject(2, {{0, 0}, {2, 1}});
    // Without this the humidity cases would prove nothing, as a corrected value could not be told
    // from the file's.
    ASSERT_NE(corrected(24.5f, 95, 20, 250), 24.5f) << "the fixture's module corrects equal parameters too";

    const struct {
        const char* name;
        int state;
        // The second set's emissivity; its distance, humidity and reflected temperature are the
        // picture's own.
        int secondaryEmissivity;
        Analyser_T analyser;
        // The emissivity that corrected() is given for the expected value; it has no effect where
        // corrects is false.
        int emissivityPercent;
        bool corrects;
    } cases[] = {
        {"humidity only, state 1", 1, 95, humidityOnly, 95, true},
        {"humidity only, state 2", 2, 95, humidityOnly, 95, true},
        {"emissivity, state 2", 2, 95, emissivity, 70, true},
        {"state 0 never corrects", 0, 95, emissivity, 70, false},
        {"following the second set, state 2", 2, 80, follows, 80, true},
        {"following the picture, state 1", 1, 95, follows, 95, false},
    };
    for (const auto& c : cases) {
        SECONDARY_MEASURE_PARAM& secondary = Access::parameters(m_image).secondary;
        secondary.state = c.state;
        secondary.emissivityPercent = c.secondaryEmissivity;
        secondary.distanceDecimetres = 20;
        secondary.humidityPercent = 60;
        secondary.reflectedTenths = 250;
        // Objects of earlier cases stay in the picture, so the results are asked for by the id of
        // this one.
        const qint64 id = addObject(m_image, 1, c.analyser);
        auto expected = [&](float t) { return c.corrects ? corrected(t, c.emissivityPercent, 20, 250) : t; };
        EXPECT_EQ(m_image.getPointTemperatureWithParam(1, c.analyser), expected(24.5f)) << c.name;
        IMAGE_MEASURE_TEMP_PARAM result;
        ASSERT_TRUE(m_image.getAnalyserTemperature(id, result)) << c.name;
        EXPECT_EQ(result.maxTemperature, expected(60.0f)) << c.name;
        // Expecting the corrected 12.0 as minimum and the corrected 60.0 as maximum relies on this
        // correction keeping the order of the temperatures.
        EXPECT_EQ(result.minTemperature, expected(12.0f)) << c.name;
        EXPECT_EQ(result.maxPosition, QPoint(1, 1)) << "positions from the file's matrix";
        QList<AnalysePointTemp> pixels;
        ASSERT_TRUE(m_image.getAnalyserTempMatrix(id, pixels));
        EXPECT_EQ(pixels.at(3).temperature, expected(45.25f)) << c.name;
    }
}

TEST_F(GridKindTest, SecondaryParametersRecalculateTheWorkingTemperatures)
{
    Access::parameters(m_image).secondary.state = 1;
    IMAGE_MEASURE_PARAM changed = m_image.getMeasureParam();
    // Only the emissivity changes, 95 to 80, which is enough to make the second set differ and
    // move the state from 1 to 2.
    changed.emissivityPercent = 80;
    ASSERT_TRUE(m_image.setMeasureParam(changed));
    EXPECT_EQ(m_image.getImageParameters().secondary.state, 2);
    std::vector<float> working(6);
    ASSERT_TRUE(m_image.getTemperatureMatrix(working.data()));
    for (size_t pixel = 0; pixel < working.size(); ++pixel)
        EXPECT_EQ(working[pixel], corrected(kGridTemperatures[pixel], 80, 20, 250)) << pixel;
    EXPECT_EQ(m_image.getMeasureTempParam().maxTemperature, corrected(60.0f, 80, 20, 250));
    EXPECT_EQ(Access::fileTemperatures(m_image).data()[4], 60.0f) << "the file's matrix stays";

    // Back to the primary values: state 1 and the file's temperatures again.
    ASSERT_TRUE(m_image.setMeasureParam(m_image.getMeasureParam()));
    EXPECT_EQ(m_image.getImageParameters().secondary.state, 1);
    ASSERT_TRUE(m_image.getTemperatureMatrix(working.data()));
    // Compared exactly: the stored temperatures have to come back themselves, not a second
    // correction from 80 to 95 with its rounding.
    EXPECT_EQ(working, kGridTemperatures);
}

TEST_F(GridKindTest, AutomaticMappingWritesTheLimitsTheLibraryUsed)
{
    LoadPaletteData::instance()->loadPalettes();
    // Has to equal the 150.0f given to the library directly below, or the two mappings could
    // differ.
    Access::parameters(m_image).base.rangeMaximum = 150.0f;
    IMAGE_MAPPING_PARAM automatic;
    m_image.setMappingParam(automatic);
    std::vector<uchar> expected(6);
    // The limits go in as the unset markers and are overwritten through the pointers. Note that
    // min() of a float is the smallest positive normal number, not the most negative one.
    float upper = std::numeric_limits<float>::max();
    float lower = std::numeric_limits<float>::min();
    const QByteArray model = m_image.getImageBaseParam().deviceTypeName.toUtf8();
    imageMapping_dll(model.constData(), 150.0f, kGridTemperatures.data(), expected.data(), 3, 2, &upper, &lower, true);
    EXPECT_EQ(std::vector<uchar>(Access::y8(m_image).data(), Access::y8(m_image).data() + 6), expected);
    EXPECT_EQ(m_image.getMappingParam().upperTemperature, upper);
    EXPECT_EQ(m_image.getMappingParam().lowerTemperature, lower);
    EXPECT_FALSE(m_image.getMappingParam().manual);
}

} // namespace
