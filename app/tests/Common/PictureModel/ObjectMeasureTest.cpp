/*
 * Measures objects laid on a picture and checks the temperatures, positions, stored tenths and
 * pixel lists that come back. The radiometric tests share a fixture with one open picture, and
 * their expected values come from asking the library directly with the same raw value and
 * parameters. The grid tests open a small picture with known temperatures and compare with
 * literals. An object has to be added to the picture before its statistics or pixels can be asked
 * for by id, and the stored tenths are read back only after a measurement, because measuring is
 * what writes them.
 */
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/StillFileGuard.h"
#include "Common/UnitFormat.h"

#include "InfraredImageTestAccess.h"
#include "MeasureTestSupport.h"
#include "RadiometricTestPicture.h"

#include "OvFileAnalysis.h"

#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;
using calorix::picturetest::addObject;
using calorix::picturetest::kNoValue;
using calorix::picturetest::makeObject;
using calorix::picturetest::openGridPicture;

// A 4 x 3 radiometric JPEG picture whose raw values rise by 40 from 600.
class RadiometricObjectTest : public testing::Test {
protected:
    void SetUp() override
    {
        calorix::picturetest::RadiometricPictureRecipe recipe;
        recipe.width = 4;
        recipe.height = 3;
        // Pixels run in raster order, so index 5 is column 1, row 1 with raw value 600 + 5 * 40 =
        // 800, and the last one, index 11, holds 1040.
        for (int pixel = 0; pixel < 12; ++pixel)
            recipe.y16.push_back(int16_t(600 + 40 * pixel));
        const QString path = calorix::picturetest::writeRadiometricPicture(m_dir, "IRI_objects.jpg", recipe);
        // A fatal failure in SetUp keeps the test body from running, so no test measures on a
        // picture that did not open.
        ASSERT_TRUE(calorix::picturetest::openRadiometricPicture(m_image, path));
    }

    // The library's temperature of raw under the given parameters (hundredths, tenths, percent).
    float libraryTemperature(qint16 raw, int emissivity, int distance, int humidity, int reflected)
    {
        // The library call below names no file and answers for the one it currently holds, so the
        // scope has to bring this picture's file back first.
        StillFileScope scope(m_image.getImageId());
        // EXPECT rather than ASSERT, since the fatal form can only be used in functions returning
        // void.
        EXPECT_TRUE(scope.holdsFile());
        // The record's integers become the library's units here: 80 gives 0.80, 50 gives 5.0 and
        // 300 gives 30.0, while humidity stays a whole percentage.
        return getAdvancedTemperatureWithY16(raw, float(emissivity) / 100.0f, float(distance) / 10.0f, humidity,
                                             float(reflected) / 10.0f);
    }

    // Declared before the picture so that it is destroyed after it: the folder outlives the
    // picture opened from it.
    calorix::testsupport::TempDir m_dir;
    InfraredImage m_image;
};

TEST_F(RadiometricObjectTest, ConversionsUseTheObjectsParametersOrThePicturesForZero)
{
    // All four parameters are non-zero, so none of the picture's own values may enter the result.
    Analyser_T own = makeObject(1, {{1, 1}});
    own.emissivityPercent = 80;
    own.distanceDecimetres = 50;
    own.humidityPercent = 40;
    own.reflectedTenths = 300;
    EXPECT_EQ(m_image.getY16Temperature(900, own), libraryTemperature(900, 80, 50, 40, 300));
    // Same conversion reached through a pixel index: pixel 5 holds raw value 800.
    EXPECT_EQ(m_image.getPointTemperatureWithParam(5, own), libraryTemperature(800, 80, 50, 40, 300));

    // Zeros are the picture's values, the reflected temperature among them.
    const Analyser_T zeros = makeObject(1, {{1, 1}});
    const IMAGE_MEASURE_PARAM measure = m_image.getMeasureParam();
    // With a reflected temperature of 0 in the picture, the next check could not tell "taken from
    // the picture" from "zero used as it stands".
    ASSERT_NE(measure.reflectedTenths, 0);
    EXPECT_EQ(m_image.getY16Temperature(900, zeros),
              libraryTemperature(900, measure.emissivityPercent, measure.distanceDecimetres, measure.humidityPercent,
                                 measure.reflectedTenths));
    // After the picture's emissivity changed, an object that leaves it 0 measures with the new one.
    IMAGE_MEASURE_PARAM changed = measure;
    changed.emissivityPercent = 70;
    ASSERT_TRUE(m_image.setMeasureParam(changed));
    EXPECT_EQ(
        m_image.getY16Temperature(900, zeros),
        libraryTemperature(900, 70, measure.distanceDecimetres, measure.humidityPercent, measure.reflectedTenths));
    EXPECT_EQ(m_image.getY16Temperature(900, own), libraryTemperature(900, 80, 50, 40, 300)) << "its own stays";

    // The nearest indices outside the 12 pixels, one on each side.
    for (int index : {-1, 12})
        EXPECT_TRUE(std::isnan(m_image.getPointTemperatureWithParam(index, own))) << index;
    m_image.closeImage();
    EXPECT_TRUE(std::isnan(m_image.getY16Temperature(900, own))) << "not open";
}

// The minimum, maximum and average are found among the raw values and only then converted, each
// with the object's emissivity and the picture's other three parameters. Measuring also writes the
// rounded tenths back into the picture's object.
TEST_F(RadiometricObjectTest, ObjectStatisticsConvertTheRawExtremesAndStoreTenths)
{
    // Both corners belong to the rectangle: 2 columns by 3 rows, six pixels.
    Analyser_T rectangle = makeObject(2, {{1, 0}, {2, 2}});
    rectangle.emissivityPercent = 70;
    const qint64 id = addObject(m_image, 5, rectangle);
    IMAGE_MEASURE_TEMP_PARAM result;
    // A marker value, to show that measuring leaves this field alone.
    result.centerTemperature = 12.5f;
    ASSERT_TRUE(m_image.getAnalyserTemperature(id, result));
    const IMAGE_MEASURE_PARAM measure = m_image.getMeasureParam();
    auto convert = [&](qint16 raw) {
        return libraryTemperature(raw, 70, measure.distanceDecimetres, measure.humidityPercent,
                                  measure.reflectedTenths);
    };
    // Raw values of columns 1..2, rows 0..2: 640, 680, 800, 840, 960, 1000; average 820.
    EXPECT_EQ(result.maxTemperature, convert(1000));
    EXPECT_EQ(result.maxPosition, QPoint(2, 2));
    EXPECT_EQ(result.minTemperature, convert(640));
    EXPECT_EQ(result.minPosition, QPoint(1, 0));
    // The raw mean is 4920 / 6 = 820 and is converted once. Averaging six converted temperatures
    // could give another value, because the conversion need not be linear.
    EXPECT_EQ(result.avgTemperature, convert(820));
    EXPECT_EQ(result.centerTemperature, 12.5f) << "the centre stays as the caller set it";

    const Analyser_T stored = m_image.getAnalysers().value(id);
    EXPECT_EQ(stored.maxTenths, int(roundToOneDecimal(result.maxTemperature) * 10.0f));
    EXPECT_EQ(stored.avgTenths, int(roundToOneDecimal(result.avgTemperature) * 10.0f));
    EXPECT_EQ(stored.minTenths, int(roundToOneDecimal(result.minTemperature) * 10.0f));

    std::vector<AnalysePointTemp> expected;
    for (int y = 0; y <= 2; ++y) {
        for (int x = 1; x <= 2; ++x)
            expected.push_back({QPoint(x, y), convert(qint16(600 + 40 * (y * 4 + x)))});
    }
    QList<AnalysePointTemp> pixels;
    ASSERT_TRUE(m_image.getAnalyserTempMatrix(id, pixels));
    EXPECT_EQ(std::vector<AnalysePointTemp>(pixels.begin(), pixels.end()), expected) << "raster order";
}

TEST(ObjectMeasure, GridTemperaturesAreTheFilesWhenNothingDiffers)
{
    const std::vector<float> temperatures = {20.0f, 21.0f, 22.0f, 23.349f, 24.0f, 25.0f};
    // The "equal" cases rely on these four values matching the parameters openGridPicture gives
    // the picture, so that states 1 and 2 find nothing to correct.
    const Analyser_T same = [] {
        Analyser_T analyser = makeObject(2, {{0, 0}, {2, 1}});
        analyser.emissivityPercent = 95;
        analyser.distanceDecimetres = 20;
        analyser.humidityPercent = 60;
        analyser.reflectedTenths = 250;
        return analyser;
    }();
    Analyser_T zeros = makeObject(2, {{0, 0}, {2, 1}});
    zeros.reflectedTenths = 250;
    Analyser_T differs = same;
    // Emissivity differs here, yet with state 0 the file's temperatures must still come back
    // unchanged.
    differs.emissivityPercent = 80;

    const struct {
        const char* name;
        int state;
        Analyser_T analyser;
    } cases[] = {
        {"equal, no secondary", 0, same},
        {"equal, state 1", 1, same},
        {"equal, state 2", 2, same},
        {"zeros are the picture's", 2, zeros},
        {"state 0 never corrects", 0, differs},
    };
    for (const auto& c : cases) {
        // A fresh picture for each case, since the state and the measured object are kept in it.
        InfraredImage image;
        openGridPicture(image, 3, 2, temperatures);
        Access::parameters(image).secondary.state = c.state;
        const qint64 id = addObject(image, 1, c.analyser);
        // Index 3 is the first pixel of the second row. Its value has three decimals, so any
        // rounding on the way would show.
        EXPECT_EQ(image.getPointTemperatureWithParam(3, c.analyser), 23.349f) << c.name;
        IMAGE_MEASURE_TEMP_PARAM result;
        ASSERT_TRUE(image.getAnalyserTemperature(id, result)) << c.name;
        EXPECT_EQ(result.maxTemperature, 25.0f) << c.name;
        EXPECT_EQ(result.minTemperature, 20.0f) << c.name;
        // The six values add up to 135.349. The tolerant comparison allows for rounding while they
        // are summed.
        EXPECT_FLOAT_EQ(result.avgTemperature, 135.349f / 6.0f) << c.name;
        EXPECT_TRUE(std::isnan(image.getY16Temperature(100, c.analyser))) << "the grid kind has no raw values";
        for (int index : {-1, 6})
            EXPECT_TRUE(std::isnan(image.getPointTemperatureWithParam(index, c.analyser))) << index;
    }
}

TEST(ObjectMeasure, StoredTenthsAreTheOneDecimalValueTruncated)
{
    InfraredImage image;
    openGridPicture(image, 2, 1, {23.349f, -7.06f});
    const qint64 id = addObject(image, 9, makeObject(2, {{0, 0}, {1, 0}}));
    IMAGE_MEASURE_TEMP_PARAM result;
    ASSERT_TRUE(image.getAnalyserTemperature(id, result));
    const Analyser_T stored = image.getAnalysers().value(id);
    EXPECT_EQ(stored.maxTenths, 233);
    EXPECT_EQ(stored.minTenths, -71);
    EXPECT_EQ(stored.avgTenths, 81) << "8.1445 rounds to 8.1";
}

TEST(ObjectMeasure, RefusedObjectsLeaveResultAndObjectUntouched)
{
    InfraredImage image;
    // The first row has values and the second has none, which object 3 below depends on, as it
    // covers just that second row.
    openGridPicture(image, 3, 2, {1.0f, 2.0f, 3.0f, kNoValue, kNoValue, kNoValue});
    addObject(image, 1, makeObject(8, {{0, 0}, {1, 1}}));
    addObject(image, 2, makeObject(2, {{10, 10}, {12, 12}}));
    addObject(image, 3, makeObject(2, {{0, 1}, {2, 1}}));
    IMAGE_MEASURE_TEMP_PARAM untouched;
    untouched.maxTemperature = 99.0f;
    untouched.maxPosition = QPoint(7, 7);
    QList<AnalysePointTemp> list{{QPoint(9, 9), 9.0f}};
    // hasPixels is the expected answer of getAnalyserTempMatrix, which differs from the
    // statistics: object 3 covers real pixels, so its list succeeds although there is nothing to
    // average.
    const struct {
        const char* name;
        qint64 id;
        bool hasPixels;
    } cases[] = {
        {"type 8 has no shape", 1, false},
        {"absent id", 42, false},
        {"shape outside the frame", 2, false},
        {"pixels without a value", 3, true},
    };
    for (const auto& c : cases) {
        // Each case starts from its own copy of the marker values, so a write by one call cannot
        // hide in the next.
        IMAGE_MEASURE_TEMP_PARAM result = untouched;
        EXPECT_FALSE(image.getAnalyserTemperature(c.id, result)) << c.name;
        EXPECT_EQ(result, untouched) << c.name;
        QList<AnalysePointTemp> pixels = list;
        EXPECT_EQ(image.getAnalyserTempMatrix(c.id, pixels), c.hasPixels) << c.name;
        if (!c.hasPixels) {
            EXPECT_EQ(pixels, list) << c.name;
        }
    }
    EXPECT_EQ(image.getAnalysers().value(3).maxTenths, 0) << "nothing stored without a value";
}

TEST(ObjectMeasure, GridPixelListTakesTheFileTemperatures)
{
    InfraredImage image;
    openGridPicture(image, 3, 2, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f});
    // The working temperatures differ from the file's; the list reads the file's.
    std::fill(Access::temperatures(image).data(), Access::temperatures(image).data() + 6, 50.0f);
    // The points are given from right to left, but the list is expected from (0, 0) on. At column
    // 1 the line lies half way between the rows, and the pixel of row 0 is the one taken.
    const qint64 id = addObject(image, 1, makeObject(4, {{2, 1}, {0, 0}}));
    QList<AnalysePointTemp> pixels;
    ASSERT_TRUE(image.getAnalyserTempMatrix(id, pixels));
    const QList<AnalysePointTemp> expected = {{QPoint(0, 0), 1.0f}, {QPoint(1, 0), 2.0f}, {QPoint(2, 1), 6.0f}};
    EXPECT_EQ(pixels, expected);
}

} // namespace
