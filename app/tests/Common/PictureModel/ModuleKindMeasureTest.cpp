// The protobuf kind's measures through the module measurement library, on a module state installed
// directly: conversions, statistics, the temperature matrix, the mapping and the setters.
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"
#include "MeasureTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;
using calorix::picturetest::addObject;
using calorix::picturetest::makeObject;

// 48 pixels in all. The fixture fills them with raw values rising by 37 from 300 to 2039, so a
// pixel's number gives its raw value and the extremes lie at the first and last pixel.
constexpr int kModuleWidth = 8;
constexpr int kModuleHeight = 6;

// A module picture whose emissivity and shutter corrections are on, so that parameters and range
// both show in the results.
class ModuleKindTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The mapping test renders its expected colours through this same instance, so the
        // palettes must be loaded before a test runs.
        LoadPaletteData::instance()->loadPalettes();
        Access::open(m_image, PictureFileKindProtobuf, kModuleWidth, kModuleHeight);
        for (int pixel = 0; pixel < kModuleWidth * kModuleHeight; ++pixel)
            Access::y16(m_image).data()[pixel] = qint16(300 + 37 * pixel);
        calorix::picturetest::installModuleState(m_image, 4000);
        IMAGE_MEASURE_PARAM& measure = Access::parameters(m_image).measure;
        // Stored in whole units that the conversions scale: 95 becomes 0.95, 20 decimetres 2.0 and
        // 220 tenths 22.0. They are written straight into the measure part, without
        // setMeasureParam, so the module state keeps its own values until a test calls that.
        measure.emissivityPercent = 95;
        measure.distanceDecimetres = 20;
        measure.humidityPercent = 50;
        measure.reflectedTenths = 220;
    }

    // The library's temperature of raw with the module state, the emissivity, reflected temperature
    // and distance given.
    float libraryTemperature(quint16 raw, float emissivity, float reflected, float distance, bool high) const
    {
        // The cast is there because the accessor is used with a non-const image, while this helper
        // is const.
        PictureModuleState& state = Access::moduleState(const_cast<InfraredImage&>(m_image));
        ModuleParamConfig config{};
        // Calibration, transmittance and family come from the module state; emissivity and
        // reflected temperature are the caller's, so expected values can be computed for any
        // object.
        SetParaConfig_dll(&config, state.calibrationTemperatures, state.calibrationCount, state.farDistance,
                          state.nearDistance, state.tableStartTemperature, state.upperTemperature, emissivity,
                          reflected, state.transmittance, state.family);
        // A copy, so that setting the distance does not alter the state that the picture itself
        // converts with.
        ModuleEnvParams environment = state.environment;
        environment.fRealDistance = distance;
        const auto temperature = high ? GetHighTemperature_dll : GetLowTemperature_dll;
        return temperature(raw, state.curves.data(), state.segmentLength, state.curveCount, config, environment, config,
                           state.family);
    }
    // The same with the module state's own values.
    float ownTemperature(quint16 raw) const
    {
        const PictureModuleState& state = Access::moduleState(const_cast<InfraredImage&>(m_image));
        return libraryTemperature(raw, state.emissivity, state.reflectedTemperature, state.environment.fRealDistance,
                                  state.highRange != 0);
    }

    InfraredImage m_image;
};

TEST_F(ModuleKindTest, ConversionsPassTheObjectsParametersAndTheRangeFunction)
{
    Analyser_T own = makeObject(1, {{1, 1}});
    own.emissivityPercent = 70;
    own.distanceDecimetres = 45;
    own.reflectedTenths = 305;
    // Humidity has no place in the expected call below, so giving the object its own must leave
    // the result as it is.
    own.humidityPercent = 10;
    // Switching the flag in the installed state checks both range functions with the same raw
    // values and parameters.
    for (quint8 highRange : {quint8(0), quint8(1)}) {
        Access::moduleState(m_image).highRange = highRange;
        const bool high = highRange != 0;
        EXPECT_EQ(m_image.getY16Temperature(1200, own), libraryTemperature(1200, 0.7f, 30.5f, 4.5f, high));
        // Pixel 9 holds 300 + 37 * 9 = 633, so this also checks that the index leads to the right
        // raw value.
        EXPECT_EQ(m_image.getPointTemperatureWithParam(9, own),
                  libraryTemperature(300 + 37 * 9, 0.7f, 30.5f, 4.5f, high));
        // Zeros are the picture's measurement parameters (reflected 22.0), not the module's own values.
        EXPECT_EQ(m_image.getY16Temperature(1200, makeObject(1, {{1, 1}})),
                  libraryTemperature(1200, 0.95f, 22.0f, 2.0f, high));
    }
    // If the two ranges gave the same temperature, the comparisons above would pass even with the
    // wrong function chosen.
    EXPECT_NE(libraryTemperature(1200, 0.7f, 30.5f, 4.5f, true), libraryTemperature(1200, 0.7f, 30.5f, 4.5f, false))
        << "the fixture tells the ranges apart";
    EXPECT_NE(libraryTemperature(1200, 0.7f, 30.5f, 4.5f, true), libraryTemperature(1200, 0.9f, 30.5f, 4.5f, true))
        << "and the emissivities";
}

TEST_F(ModuleKindTest, ObjectStatisticsConvertTheRawExtremesUnderTheObjectsParameters)
{
    // The distance is left at 0, so the picture's 20 decimetres apply; hence the 2.0 in convert
    // next to the object's own 0.6 and 10.0.
    Analyser_T rectangle = makeObject(2, {{2, 1}, {4, 3}});
    rectangle.emissivityPercent = 60;
    rectangle.reflectedTenths = 100;
    const qint64 id = addObject(m_image, 3, rectangle);
    IMAGE_MEASURE_TEMP_PARAM result;
    ASSERT_TRUE(m_image.getAnalyserTemperature(id, result));
    auto convert = [&](int pixel) { return libraryTemperature(quint16(300 + 37 * pixel), 0.6f, 10.0f, 2.0f, false); };
    // Pixels (2..4, 1..3): the smallest is 10, the largest 28; the raw average of 9 pixels is that of 19.
    EXPECT_EQ(result.maxTemperature, convert(28));
    EXPECT_EQ(result.maxPosition, QPoint(4, 3));
    EXPECT_EQ(result.minTemperature, convert(10));
    EXPECT_EQ(result.minPosition, QPoint(2, 1));
    // The average is taken over raw values and converted once: 300 + 37 * 19 = 1003. Averaging the
    // nine converted temperatures could give another result, as the conversion need not be linear.
    EXPECT_EQ(result.avgTemperature, convert(19));
    // The indexes just before the first pixel and just past the last must give NaN.
    for (int index : {-1, kModuleWidth * kModuleHeight})
        EXPECT_TRUE(std::isnan(m_image.getPointTemperatureWithParam(index, rectangle))) << index;
}

TEST_F(ModuleKindTest, StatisticsAndMatrixUseTheModulesOwnValues)
{
    // The statistics before the module state follows the measure part.
    m_image.calcTemperatureStatistics();
    EXPECT_EQ(m_image.getMeasureTempParam().minTemperature, ownTemperature(300));
    // Kept before setMeasureParam, because ownTemperature reads the module state at the time of
    // the call.
    const float before = ownTemperature(300);

    // Starts from the stored parameters, so the fields not set here, such as humidity, stay as
    // they are.
    IMAGE_MEASURE_PARAM measure = m_image.getMeasureParam();
    measure.emissivityPercent = 80;
    measure.distanceDecimetres = 35;
    measure.reflectedTenths = 150;
    ASSERT_TRUE(m_image.setMeasureParam(measure));
    // setMeasureParam must carry the values on into the module state in the library's units: 80
    // becomes 0.8, 150 becomes 15.0 and 35 becomes 3.5. From here on ownTemperature uses them.
    EXPECT_EQ(Access::moduleState(m_image).emissivity, 0.8f);
    EXPECT_EQ(Access::moduleState(m_image).reflectedTemperature, 15.0f);
    EXPECT_EQ(Access::moduleState(m_image).environment.fRealDistance, 3.5f);
    // Shows that the change matters for this raw value; otherwise the checks below could not tell
    // old parameters from new.
    EXPECT_NE(ownTemperature(300), before);

    // The caller provides the buffer, which needs one float per pixel.
    std::vector<float> matrix(kModuleWidth * kModuleHeight);
    ASSERT_TRUE(m_image.getTemperatureMatrix(matrix.data()));
    for (int pixel = 0; pixel < kModuleWidth * kModuleHeight; ++pixel)
        EXPECT_EQ(matrix[size_t(pixel)], ownTemperature(quint16(300 + 37 * pixel))) << pixel;

    m_image.calcTemperatureStatistics();
    const IMAGE_MEASURE_TEMP_PARAM stats = m_image.getMeasureTempParam();
    const int last = kModuleWidth * kModuleHeight - 1;
    EXPECT_EQ(stats.maxTemperature, ownTemperature(quint16(300 + 37 * last)));
    EXPECT_EQ(stats.maxPosition, QPoint(kModuleWidth - 1, kModuleHeight - 1));
    EXPECT_EQ(stats.minTemperature, ownTemperature(300));
    // The raw average is cut to a whole number before conversion: 37 * 47 / 2 is 869 in integers,
    // giving 1169, where the exact mean is 1169.5.
    EXPECT_EQ(stats.avgTemperature, ownTemperature(quint16(300 + 37 * last / 2)));
    // The centre is column 4 of row 3, half of each dimension: pixel 28 with the raw value 1336.
    EXPECT_EQ(stats.centerTemperature, ownTemperature(quint16(300 + 37 * (3 * kModuleWidth + 4))));
}

TEST_F(ModuleKindTest, AutomaticMappingWritesItsLimitsAndRendersOverAFusedDisplay)
{
    Access::setPaletteType(m_image, PaletteTypeFull);
    Access::parameters(m_image).mark.fusionType = 9;
    const int count = kModuleWidth * kModuleHeight;
    // Fills the four bytes of each pixel with a known value, so colours left unwritten by the
    // mapping show in the comparison at the end.
    std::fill(Access::display(m_image).data(), Access::display(m_image).data() + count * 4, uchar(7));
    IMAGE_MAPPING_PARAM automatic;
    automatic.manual = false;
    m_image.setMappingParam(automatic);

    std::vector<uchar> expectedY8(count);
    // Both limits go in by address at the ends of the qint16 range and are read again after the
    // call, when they are converted for the comparison with the stored mapping.
    qint16 upper = 32767;
    qint16 lower = -32768;
    const PictureModuleState& state = Access::moduleState(m_image);
    // The expected grey picture comes from calling the library directly with the contrast and
    // brightness of the module state.
    Y16MappingAD_dll(Access::y16(m_image).data(), expectedY8.data(), state.contrast, state.brightness, kModuleWidth,
                     kModuleHeight, &upper, &lower, 1);
    EXPECT_EQ(std::vector<uchar>(Access::y8(m_image).data(), Access::y8(m_image).data() + count), expectedY8);
    const IMAGE_MAPPING_PARAM stored = m_image.getMappingParam();
    // The stored limits are temperatures, so the raw limits are converted with the module's own
    // values, not with those of the measure part.
    EXPECT_EQ(stored.upperTemperature, ownTemperature(quint16(upper)));
    EXPECT_EQ(stored.lowerTemperature, ownTemperature(quint16(lower)));
    std::vector<quint32> rendered(count);
    LoadPaletteData::instance()->grayToPalette(rendered.data(), expectedY8.data(), kModuleWidth, kModuleHeight,
                                               PaletteTypeFull, m_image.getPaletteIndex());
    EXPECT_EQ(std::memcmp(Access::display(m_image).data(), rendered.data(), size_t(count) * 4), 0)
        << "palette colours replace the fused display";
}

TEST_F(ModuleKindTest, ManualMappingKeepsItsTemperaturesAndAPointReadoutChangesNothing)
{
    IMAGE_MAPPING_PARAM manual;
    manual.manual = true;
    manual.upperTemperature = 60.0f;
    manual.lowerTemperature = 15.0f;
    m_image.setMappingParam(manual);
    // Manual limits must come back unchanged, unlike the automatic ones, which the mapping
    // replaces with its own.
    EXPECT_EQ(m_image.getMappingParam(), manual);
    const int count = kModuleWidth * kModuleHeight;
    // Copied out, since the next mapping writes into the same picture.
    const std::vector<uchar> first(Access::y8(m_image).data(), Access::y8(m_image).data() + count);

    // The mouse readout under another object's parameters leaves the module state alone.
    Analyser_T other = makeObject(1, {{0, 0}});
    other.emissivityPercent = 50;
    other.distanceDecimetres = 90;
    other.reflectedTenths = 400;
    // The returned temperature is of no interest. If the readout left its parameters in the module
    // state, the limits of 60 and 15 degrees would map to other raw values and the grey picture
    // could change.
    m_image.getPointTemperatureWithParam(3, other);
    m_image.setMappingParam(manual);
    EXPECT_EQ(std::vector<uchar>(Access::y8(m_image).data(), Access::y8(m_image).data() + count), first);
    IMAGE_MAPPING_PARAM automatic;
    m_image.setMappingParam(automatic);
    // The automatic limits are temperatures computed from the module state, so they too would move
    // if the second readout altered it.
    const IMAGE_MAPPING_PARAM limits = m_image.getMappingParam();
    m_image.getPointTemperatureWithParam(3, other);
    m_image.setMappingParam(automatic);
    EXPECT_EQ(m_image.getMappingParam(), limits);
}

TEST_F(ModuleKindTest, WithoutCurvesThereIsNoValue)
{
    // Takes away just the curves; the raw values and the rest of the module state stay, so the
    // checks below concern the missing curves alone.
    Access::moduleState(m_image).curves.release();
    EXPECT_TRUE(std::isnan(m_image.getY16Temperature(1200, makeObject(1, {{0, 0}}))));
    const qint64 id = addObject(m_image, 1, makeObject(2, {{0, 0}, {3, 3}}));
    IMAGE_MEASURE_TEMP_PARAM result;
    // A single conversion answers with NaN, but an object's statistics report the lack through
    // their return value.
    EXPECT_FALSE(m_image.getAnalyserTemperature(id, result));
    m_image.setMappingParam(IMAGE_MAPPING_PARAM());
    EXPECT_EQ(m_image.getMappingParam(), IMAGE_MAPPING_PARAM()) << "stored, though nothing maps";
}

} // namespace
