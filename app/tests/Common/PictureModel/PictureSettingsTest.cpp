/*
 * Changes a picture's settings and checks what follows in its buffers: isotherm bands and palettes
 * in the display bytes, mapping in the gray bytes, measuring parameters in the temperatures and
 * their statistics. Most tests put known values straight into the buffers through the test access,
 * call one setter and read the buffers back. For radiometric pictures the expected values are
 * asked of the library itself, inside a scope that makes it hold the picture's file. Isotherms
 * need the temperature statistics calculated first, and rendering needs the palettes loaded.
 */
#include "Common/Palette/LoadPaletteData.h"
#include "Common/Palette/PictureIsotherm.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/StillFileGuard.h"

#include "InfraredImageTestAccess.h"
#include "MeasureTestSupport.h"
#include "RadiometricTestPicture.h"

#include "OvFileAnalysis.h"

#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;
using calorix::picturetest::kNoValue;
using calorix::picturetest::openGridPicture;

// The second colour has no green while the first has, so a pixel's green byte tells which band
// painted it. Display bytes run blue, green, red, so the first colour reads back as 153, 102, 51.
IMAGE_ISO_PARAM isotherm(int type, float lower, float upper)
{
    IMAGE_ISO_PARAM iso;
    iso.isoType = type;
    iso.lowerTemperature = lower;
    iso.upperTemperature = upper;
    iso.red = 51;
    iso.green = 102;
    iso.blue = 153;
    iso.secondRed = 255;
    iso.secondGreen = 0;
    iso.secondBlue = 5;
    return iso;
}

// A grid picture of six pixels at 10, 20, 30, 40, 50 degrees and one without a value; statistics
// 10..50 give the spread 5, the extended range 5..55 and the margin 5. Display bytes all 0x11.
class IsothermTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The pixel without a value comes last, at index 5, and must never be painted or counted.
        openGridPicture(m_image, 6, 1, {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, kNoValue});
        // The open ends of the bands come from these statistics: an upper band ends at 50 + 5 + 5
        // = 60 and a lower one starts at 10 - 5 - 5 = 0. Without this call setIsoParam would have
        // no such limits to work from.
        m_image.calcTemperatureStatistics();
        // Six pixels of four bytes each. The fill is a marker: a byte that still reads 0x11 was
        // not painted.
        std::fill(display(), display() + 24, uchar(0x11));
    }

    uchar* display() { return Access::display(m_image).data(); }
    // Blue, green, red, alpha of pixel i.
    std::vector<int> pixel(int index)
    {
        const uchar* bytes = display() + index * 4;
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }
    const std::vector<int> kUntouched{0x11, 0x11, 0x11, 0x11};

    InfraredImage m_image;
};

TEST_F(IsothermTest, BandsBrightenTowardTheirUpperLimit)
{
    // Type 1: [40, 55 + 5]; 40 is the lower limit (64/255), 50 half way.
    ASSERT_TRUE(m_image.setIsoParam(isotherm(1, 0.0f, 40.0f)));
    // This pixel is at 30 degrees, below the band's lower limit of 40.
    EXPECT_EQ(pixel(2), kUntouched);
    // The products are cut, not rounded: 153 * 64 / 255 = 38.4 gives 38, 102 gives 25.6 and so 25,
    // and 51 gives 12.8 and so 12.
    EXPECT_EQ(pixel(3), (std::vector<int>{38, 25, 12, 0x11})) << "64/255 of the colour, alpha untouched";
    // 50 lies at (50 - 40) / 20 = 0.5 of the band, so the factor is (95.5 + 64) / 255, about
    // 0.625, and the blue byte becomes 95.
    const float factor = ((50.0f - 40.0f) / 20.0f * 191.0f + 64.0f) / 255.0f;
    EXPECT_EQ(pixel(4), (std::vector<int>{int(153 * factor), int(102 * factor), int(51 * factor), 0x11}));
    EXPECT_EQ(pixel(5), kUntouched) << "no value, no band";
    // The mean of the two temperatures inside the band, 40 and 50.
    EXPECT_EQ(m_image.getIsoAvgValue1(), 45.0f);
}

// The calls build on each other: the display is not refilled between them and the averages of an
// earlier call can remain, so their order matters.
TEST_F(IsothermTest, TypesCountAndPaintTheirBands)
{
    // Type 3 with equal limits: only the pixel at exactly 30, at full colour.
    ASSERT_TRUE(m_image.setIsoParam(isotherm(3, 30.0f, 30.0f)));
    // With equal limits there is no span to grade the brightness over, so the colour is expected
    // undimmed.
    EXPECT_EQ(pixel(2), (std::vector<int>{153, 102, 51, 0x11}));
    EXPECT_EQ(pixel(1), kUntouched);
    EXPECT_EQ(pixel(3), kUntouched);
    EXPECT_EQ(m_image.getIsoAvgValue1(), 30.0f);

    // Type 4 sets both averages; the lower band [0, 20] has the second colour.
    ASSERT_TRUE(m_image.setIsoParam(isotherm(4, 20.0f, 40.0f)));
    // The upper band [40, 60] holds 40 and 50, the lower band [0, 20] holds 10 and 20, which gives
    // 45 and 15.
    EXPECT_EQ(m_image.getIsoAvgValue1(), 45.0f);
    EXPECT_EQ(m_image.getIsoAvgValue2(), 15.0f);
    EXPECT_EQ(pixel(1), (std::vector<int>{5, 0, 255, 0x11})) << "the lower band's upper limit: full second colour";

    // Type 1 after type 4 changes only the first average; an empty band averages no value.
    ASSERT_TRUE(m_image.setIsoParam(isotherm(1, 0.0f, 61.0f)));
    EXPECT_TRUE(std::isnan(m_image.getIsoAvgValue1())) << "above maximum plus spread plus margin";
    EXPECT_EQ(m_image.getIsoAvgValue2(), 15.0f);

    // Type 0 is stored and changes nothing else.
    const std::vector<int> before = pixel(3);
    ASSERT_TRUE(m_image.setIsoParam(isotherm(0, 0.0f, 10.0f)));
    EXPECT_EQ(m_image.getIsoParam().isoType, 0);
    // Still the NaN left by the empty band before: type 0 does not reset the averages.
    EXPECT_TRUE(std::isnan(m_image.getIsoAvgValue1()));
    EXPECT_EQ(pixel(3), before);
}

TEST_F(IsothermTest, OverlappingBandsTakeTheSecondColourAndBlackLeavesPixels)
{
    // Upper band [15, 60], lower band [0, 45]: 20, 30, 40 lie in both.
    ASSERT_TRUE(m_image.setIsoParam(isotherm(4, 45.0f, 15.0f)));
    // The second colour has no green; the first has.
    for (int index : {1, 2, 3}) {
        // Zero green proves the second colour, since both the first colour and the 0x11 fill would
        // leave green above zero.
        EXPECT_EQ(pixel(index)[1], 0) << index;
        EXPECT_GT(pixel(index)[2], 0) << index;
    }
    EXPECT_GT(pixel(4)[1], 0) << "50 lies in the upper band only";

    // The bands painted above would otherwise still be there and look like paint from the black
    // isotherm.
    std::fill(display(), display() + 24, uchar(0x11));
    // The band [10, 60] takes in all five pixels with a value, so their mean is 150 / 5 = 30 even
    // though nothing is painted.
    IMAGE_ISO_PARAM black = isotherm(1, 0.0f, 10.0f);
    black.red = black.green = black.blue = 0;
    ASSERT_TRUE(m_image.setIsoParam(black));
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(pixel(index), kUntouched) << index;
    EXPECT_EQ(m_image.getIsoAvgValue1(), 30.0f) << "counted all the same";
}

TEST(PictureSettings, PalettesRenderUnlessTheDisplayShowsAFusedPicture)
{
    // Has to come before any rendering, because both the picture and the expected values below
    // read their palettes from this one instance.
    LoadPaletteData::instance()->loadPalettes();
    InfraredImage image;
    openGridPicture(image, 4, 2, std::vector<float>(8, 20.0f));
    Access::setPaletteType(image, PaletteTypeFull);
    for (int pixel = 0; pixel < 8; ++pixel)
        Access::y8(image).data()[pixel] = uchar(pixel * 30);
    // Renders the same gray bytes with the palette loader directly, so the test compares the
    // picture with the loader and not with fixed colours.
    auto rendered = [&](int index) {
        std::vector<quint32> expected(8);
        LoadPaletteData::instance()->grayToPalette(expected.data(), Access::y8(image).data(), 4, 2, PaletteTypeFull,
                                                   index);
        return expected;
    };
    auto display = [&] {
        const quint32* pixels = reinterpret_cast<const quint32*>(Access::display(image).data());
        return std::vector<quint32>(pixels, pixels + 8);
    };

    ASSERT_TRUE(image.setPaletteIndex(5));
    EXPECT_EQ(image.getPaletteIndex(), 5);
    EXPECT_EQ(display(), rendered(5));
    // Guards the preview check below: if the two palettes gave the same colours here, a preview
    // that overwrote the display would go unnoticed.
    EXPECT_NE(rendered(5), rendered(6));

    const QImage preview = image.getIrImageWithPalette(6);
    EXPECT_EQ(display(), rendered(5)) << "a preview leaves the display";
    // Pixel (1, 0) has gray 30. The alpha bits are set on both sides so that only the colours are
    // compared.
    EXPECT_EQ(preview.pixel(1, 0) | 0xFF000000u, rendered(6)[1] | 0xFF000000u);

    PaletteInfo custom;
    // Two keys, each a gray value followed by red, green and blue: gray 0 is red and gray 255 is
    // blue.
    custom.info_list = {{0, 255, 0, 0}, {255, 0, 0, 255}};
    ASSERT_TRUE(image.setCustomPalette(custom));
    EXPECT_EQ(image.getPaletteIndex(), 5) << "the stored index stays";
    // The first pixel has gray 0, so it falls exactly on the first key and needs no blending.
    EXPECT_EQ(display()[0], 0xFFFF0000u) << "key colour 0 is red";
    EXPECT_EQ(image.getIrImageWithCustomPalette(custom).pixel(0, 0), 0xFFFF0000u);

    // While a fused picture is shown the setters still return true, but neither the stored index
    // nor the display may change. A caller cannot tell from the return value that nothing was
    // drawn.
    for (int fusionType : {2, 9}) {
        Access::parameters(image).mark.fusionType = fusionType;
        const std::vector<quint32> before = display();
        EXPECT_TRUE(image.setPaletteIndex(7));
        EXPECT_TRUE(image.setCustomPalette(PaletteInfo()));
        EXPECT_EQ(image.getPaletteIndex(), 5) << "fusion type " << fusionType;
        EXPECT_EQ(display(), before) << "fusion type " << fusionType;
    }

    // From here on the picture is closed: the setters must refuse, and a preview is a null image.
    image.closeImage();
    EXPECT_FALSE(image.setPaletteIndex(1));
    EXPECT_FALSE(image.setCustomPalette(custom));
    EXPECT_FALSE(image.setIsoParam(IMAGE_ISO_PARAM()));
    EXPECT_FALSE(image.setMeasureParam(IMAGE_MEASURE_PARAM()));
    EXPECT_TRUE(image.getIrImageWithPalette(1).isNull());
}

TEST(PictureSettings, GridMeasureParametersBecomeSecondaryWhenTheFileHasThem)
{
    InfraredImage image;
    openGridPicture(image, 2, 1, {20.0f, 30.0f}, 95, 20, 60, 250);
    IMAGE_MEASURE_PARAM changed = image.getMeasureParam();
    changed.emissivityPercent = 80;
    changed.ambientTenths = 123;

    // Without secondary parameters the record is only stored.
    std::fill(Access::temperatures(image).data(), Access::temperatures(image).data() + 2, 99.0f);
    // 99 is not a temperature of the file, so finding it afterwards proves that the working
    // temperatures were kept, while the statistics were taken anew from them.
    ASSERT_TRUE(image.setMeasureParam(changed));
    EXPECT_EQ(image.getMeasureParam(), changed);
    EXPECT_EQ(Access::temperatures(image).data()[0], 99.0f) << "not recalculated";
    EXPECT_EQ(image.getMeasureTempParam().maxTemperature, 99.0f) << "the statistics follow";

    // With them the record becomes the secondary parameters, compared with the primary ones.
    InfraredImage secondary;
    openGridPicture(secondary, 2, 1, {20.0f, 30.0f}, 95, 20, 60, 250);
    // A non-zero state marks the secondary parameters as present, which sends setMeasureParam down
    // its other path.
    Access::parameters(secondary).secondary.state = 2;
    IMAGE_MEASURE_PARAM equal = secondary.getMeasureParam();
    // The emissivity type does not count as a difference: the state drops from 2 to 1 although
    // this field changed, and the type itself is still stored.
    equal.emissivityType = 4;
    std::fill(Access::temperatures(secondary).data(), Access::temperatures(secondary).data() + 2, 99.0f);
    ASSERT_TRUE(secondary.setMeasureParam(equal));
    EXPECT_EQ(secondary.getImageParameters().secondary.state, 1);
    EXPECT_EQ(secondary.getImageParameters().secondary.emissivityType, 4);
    EXPECT_EQ(secondary.getMeasureParam().emissivityType, 0) << "the primary record stays";
    // The marker 99 is gone. As the parameters agree, recalculating ends at the file's own 30
    // degrees.
    EXPECT_EQ(Access::temperatures(secondary).data()[1], 30.0f) << "recalculated from the file";
    EXPECT_EQ(secondary.getMeasureTempParam().maxTemperature, 30.0f);

    // getMeasureParam still returns the primary record, so this copy differs from it in humidity
    // alone.
    IMAGE_MEASURE_PARAM humidity = secondary.getMeasureParam();
    humidity.humidityPercent = 10;
    ASSERT_TRUE(secondary.setMeasureParam(humidity));
    EXPECT_EQ(secondary.getImageParameters().secondary.state, 2) << "humidity alone differs";
    EXPECT_EQ(secondary.getImageParameters().secondary.humidityPercent, 10);
}

TEST(PictureSettings, RadiometricJpegMeasureParametersGoThroughTheLibrary)
{
    calorix::picturetest::RadiometricPictureRecipe recipe;
    recipe.width = 3;
    recipe.height = 2;
    // Values rise in raster order, which puts the highest at index 5, column 2 of row 1, where the
    // maximum is expected below.
    recipe.y16 = {500, 700, 900, 1100, 1300, 1500};
    calorix::testsupport::TempDir dir;
    const QString path = calorix::picturetest::writeRadiometricPicture(dir, "IRI_settings.jpg", recipe);
    InfraredImage image;
    ASSERT_TRUE(calorix::picturetest::openRadiometricPicture(image, path));

    IMAGE_MEASURE_PARAM measure = image.getMeasureParam();
    measure.emissivityPercent = 60;
    measure.distanceDecimetres = 35;
    measure.ambientTenths = 150;
    // Passes the parameters to the library, reads the temperatures again and renews the
    // statistics. The checks below follow these three results in turn.
    ASSERT_TRUE(image.setMeasureParam(measure));
    std::vector<float> expected(6);
    {
        // The block limits how long the test holds the library's file, so the scope has ended
        // before the picture is asked again.
        StillFileScope scope(image.getImageId());
        ASSERT_TRUE(scope.holdsFile());
        FileParamInfo info{};
        ASSERT_EQ(getFileParamInfo(&info), FileResultOk);
        // Read from the library, not from the picture's record, so this shows that the values
        // really arrived there.
        EXPECT_EQ(info.emissivity, 60);
        EXPECT_EQ(info.distance, 35);
        EXPECT_EQ(info.ambientTemperature, 150);
        for (int pixel = 0; pixel < 6; ++pixel)
            expected[size_t(pixel)] = getPointTemperature(pixel % 3, pixel / 3);
    }
    std::vector<float> temperatures(6);
    ASSERT_TRUE(image.getTemperatureMatrix(temperatures.data()));
    EXPECT_EQ(temperatures, expected);
    // Rules out a frame of one repeated value, which could agree with the library and still prove
    // little.
    EXPECT_NE(temperatures[0], temperatures[5]);
    EXPECT_EQ(image.getMeasureTempParam().maxTemperature, expected[5]) << "the statistics follow";
    EXPECT_EQ(image.getMeasureTempParam().maxPosition, QPoint(2, 1));
}

TEST(PictureSettings, RadiometricJpegMappingGoesThroughTheLibrary)
{
    calorix::picturetest::RadiometricPictureRecipe recipe;
    recipe.width = 3;
    recipe.height = 2;
    recipe.y16 = {500, 700, 900, 1100, 1300, 1500};
    calorix::testsupport::TempDir dir;
    const QString path = calorix::picturetest::writeRadiometricPicture(dir, "IRI_mapping.jpg", recipe);
    InfraredImage image;
    ASSERT_TRUE(calorix::picturetest::openRadiometricPicture(image, path));
    {
        // Another picture takes the slot meanwhile.
        StillFileScope other(QStringLiteral("{other}"));
        // The library no longer holds the picture's file after this, so setMappingParam has to
        // bring it back by itself before it maps.
        other.closeFile();
    }
    image.setMappingParam(IMAGE_MAPPING_PARAM());
    std::vector<uchar> expected(6);
    // The library takes both limits by pointer. What stands in them after the call is what the
    // picture's mapping record must hold too.
    float upper = std::numeric_limits<float>::max();
    float lower = std::numeric_limits<float>::min();
    {
        StillFileScope scope(image.getImageId());
        ASSERT_TRUE(scope.holdsFile());
        ASSERT_EQ(imageMapping(expected.data(), &upper, &lower, 1), FileResultOk);
    }
    EXPECT_EQ(std::vector<uchar>(Access::y8(image).data(), Access::y8(image).data() + 6), expected);
    EXPECT_EQ(image.getMappingParam().upperTemperature, upper);
    EXPECT_EQ(image.getMappingParam().lowerTemperature, lower);
}

// Manual limits mean what the colour bar says, whatever the kind: at or below the lower limit the
// palette's first entry, at or above the upper its last, the span between shared equally by the
// 256 entries. The libraries' own curves would centre the frame's mean instead.
TEST(PictureSettings, ManualMappingIsLinearBetweenItsLimitsForEveryKind)
{
    InfraredImage grid;
    // With limits 20 and 40, 25 gives 5 / 20 * 256 = 64 and 30 gives 128. 39.99 gives 255.87, cut
    // to 255, and 40 would give 256 and is held at 255. The pixel without a value gets 0.
    openGridPicture(grid, 7, 1, {10.0f, 20.0f, 25.0f, 30.0f, 39.99f, 40.0f, kNoValue});
    IMAGE_MAPPING_PARAM manual;
    manual.manual = true;
    manual.lowerTemperature = 20.0f;
    manual.upperTemperature = 40.0f;
    grid.setMappingParam(manual);
    EXPECT_EQ(std::vector<uchar>(Access::y8(grid).data(), Access::y8(grid).data() + 7),
              (std::vector<uchar>{0, 0, 64, 128, 255, 255, 0}));
    EXPECT_EQ(grid.getMappingParam(), manual) << "the limits stay as the user set them";

    calorix::picturetest::RadiometricPictureRecipe recipe;
    recipe.width = 3;
    recipe.height = 2;
    recipe.y16 = {500, 700, 900, 1100, 1300, 1500};
    calorix::testsupport::TempDir dir;
    InfraredImage jpeg;
    ASSERT_TRUE(calorix::picturetest::openRadiometricPicture(
        jpeg, calorix::picturetest::writeRadiometricPicture(dir, "IRI_manual.jpg", recipe)));
    // Setting the unchanged parameters makes the picture calculate its temperatures through the
    // library, so the limits below are chosen from those.
    ASSERT_TRUE(jpeg.setMeasureParam(jpeg.getMeasureParam())) << "the file's temperatures";
    InfraredImage module;
    Access::open(module, PictureFileKindProtobuf, 3, 2);
    // Raw values from 300 to 3300 in steps of 600, far enough apart to give clearly different
    // temperatures.
    for (int pixel = 0; pixel < 6; ++pixel)
        Access::y16(module).data()[pixel] = qint16(300 + 600 * pixel);
    calorix::picturetest::installModuleState(module, 4000);
    ASSERT_TRUE(module.setMeasureParam(module.getMeasureParam())) << "the module's temperatures";

    for (InfraredImage* picture : {&jpeg, &module}) {
        SCOPED_TRACE(picture->getFileType());
        std::vector<float> temperatures(6);
        ASSERT_TRUE(picture->getTemperatureMatrix(temperatures.data()));
        // The limits below are midpoints around pixels 1 and 4, so a frame without rising
        // temperatures would make them meaningless or swap them.
        ASSERT_LT(temperatures[1], temperatures[4]);
        // Pixel 0 below the lower limit, 5 above the upper, the others between.
        manual.lowerTemperature = (temperatures[0] + temperatures[1]) / 2;
        manual.upperTemperature = (temperatures[4] + temperatures[5]) / 2;
        picture->setMappingParam(manual);
        const uchar* gray = Access::y8(*picture).data();
        EXPECT_EQ(gray[0], 0);
        EXPECT_EQ(gray[5], 255);
        for (int pixel = 1; pixel < 5; ++pixel) {
            // The share is formed in double, as a small rounding error could push a value over the
            // edge of one of the 256 steps.
            const double share = (double(temperatures[size_t(pixel)]) - manual.lowerTemperature) /
                                 (double(manual.upperTemperature) - manual.lowerTemperature);
            // Pixels 1 to 4 lie strictly between the limits, so the share stays between 0 and 1
            // and no clamping is needed here.
            EXPECT_EQ(gray[pixel], int(std::floor(share * 256))) << pixel;
        }
        EXPECT_EQ(picture->getMappingParam(), manual);
    }
}

TEST(PictureSettings, IsothermOfThePureFunctionPaintsNothingWithoutADisplay)
{
    const float temperatures[] = {10.0f, 20.0f};
    // Type 2 has only a lower band, ending here at 15: 10 is counted and 20 is not, so the average
    // is 10. The null display means count without painting, and hasSecond stays false because only
    // one band exists.
    const IsothermAverages averages = paintIsotherm(isotherm(2, 15.0f, 0.0f), 20.0f, 10.0f, temperatures, 2, nullptr);
    EXPECT_EQ(averages.first, 10.0f);
    EXPECT_FALSE(averages.hasSecond);
    EXPECT_TRUE(std::isnan(paintIsotherm(isotherm(5, 0.0f, 0.0f), 20.0f, 10.0f, temperatures, 2, nullptr).first))
        << "another type counts nothing";
}

} // namespace
