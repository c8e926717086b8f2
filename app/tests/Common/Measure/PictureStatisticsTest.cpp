/*
 * Checks the maximum, minimum, average and centre temperature that InfraredImage computes for a
 * whole picture. The picture tests fill an image, set the device type name where the border
 * matters, call calcTemperatureStatistics and read the record back with getMeasureTempParam. The
 * scan area decides which pixels count: listed models leave out a border, and radiometric JPEGs
 * lose a further strip on the right and bottom. Grid pictures are scanned in degrees, while a
 * radiometric JPEG is expected to be scanned raw, with only the results converted. The centre
 * value has its own index and does not depend on the scan area.
 */
#include "Common/Measure/PictureStatistics.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/StillFileGuard.h"

#include "InfraredImageTestAccess.h"
#include "MeasureTestSupport.h"
#include "RadiometricTestPicture.h"

#include "OvFileAnalysis.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;
using calorix::picturetest::kNoValue;

// Takes the first model of the border list from the catalogue, so the border tests need no model
// name of their own. The list needs at least one entry, because element 0 is read.
QString borderModel()
{
    return QString::fromUtf8(calorix::catalogue::models(calorix::ModelList::StatisticsBorder)[0]);
}

TEST(PictureStatistics, ScanAreas)
{
    // With 640 x 480 and border 10 the last column is 640 - 1 - 10 = 629. A trim of 10 moves it to
    // 619 but leaves the top left corner at (10, 10).
    const struct {
        const char* name;
        int width, height, border, trim;
        QRect expected;
    } cases[] = {
        {"border list, grid and protobuf", 640, 480, 10, 0, QRect(QPoint(10, 10), QPoint(629, 469))},
        {"border list, radiometric JPEG", 640, 480, 10, 10, QRect(QPoint(10, 10), QPoint(619, 459))},
        {"no border", 640, 480, 0, 10, QRect(0, 0, 640, 480)},
        {"border as high as the frame", 640, 10, 10, 0, QRect(0, 0, 640, 10)},
        {"border as wide as the frame", 10, 480, 10, 0, QRect(0, 0, 10, 480)},
        {"nothing left inside", 15, 15, 10, 0, QRect()},
        {"nothing left after the trim", 25, 25, 10, 10, QRect()},
        {"no size", 0, 480, 0, 0, QRect()},
    };
    // A border that reaches the full width or height is ignored and the whole frame is scanned,
    // whereas 15 x 15 would run from 10 to 15 - 1 - 10 = 4 and is empty. Without a border the trim
    // has no effect.
    for (const auto& c : cases)
        EXPECT_EQ(statisticsScanArea(c.width, c.height, c.border, c.trim), c.expected) << c.name;
    EXPECT_EQ(statisticsCentreIndex(4, 3), 6) << "(H / 2) x W + W / 2: pixel (2, 1)";
}

TEST(PictureStatistics, GridScanFindsTrueExtremesFirstTiesAndTheCentre)
{
    // All negative, maximum -1.5 twice, one cell without a value.
    InfraredImage image;
    // -9 stands at (0, 0) and (1, 2), and -1.5 at (1, 1) and (3, 1), so the positions show that
    // the first in row order wins. With no value above zero, a maximum search starting at 0 would
    // fail here.
    calorix::picturetest::openGridPicture(image, 4, 3,
                                          {
                                              -9.0f, -8.0f, -7.0f, -6.0f,    //
                                              -5.0f, -1.5f, -4.0f, -1.5f,    //
                                              kNoValue, -9.0f, -2.0f, -3.0f, //
                                          });
    image.calcTemperatureStatistics();
    const IMAGE_MEASURE_TEMP_PARAM stats = image.getMeasureTempParam();
    EXPECT_EQ(stats.maxTemperature, -1.5f);
    EXPECT_EQ(stats.maxPosition, QPoint(1, 1));
    EXPECT_EQ(stats.minTemperature, -9.0f);
    EXPECT_EQ(stats.minPosition, QPoint(0, 0));
    EXPECT_FLOAT_EQ(stats.avgTemperature, -56.0f / 11.0f) << "the cell without a value is skipped";
    EXPECT_EQ(stats.centerTemperature, -4.0f) << "element 6, pixel (2, 1)";
}

TEST(PictureStatistics, BorderModelsLeaveTheEdgesOutOfTheGridScan)
{
    constexpr int kStatsWidth = 640;
    constexpr int kStatsHeight = 480;
    std::vector<float> temperatures(size_t(kStatsWidth * kStatsHeight), 20.0f);
    auto at = [&](int x, int y) -> float& { return temperatures[size_t(y * kStatsWidth + x)]; };
    // The values just outside the scan area are more extreme than those just inside, so an area
    // one pixel too large changes both results and positions.
    at(629, 469) = 50.0f; // last scanned pixel
    at(630, 470) = 90.0f; // just outside
    at(9, 9) = -90.0f;
    at(10, 10) = -50.0f; // first scanned pixel
    InfraredImage image;
    calorix::picturetest::openGridPicture(image, kStatsWidth, kStatsHeight, temperatures);
    Access::parameters(image).base.deviceTypeName = borderModel();
    image.calcTemperatureStatistics();
    IMAGE_MEASURE_TEMP_PARAM stats = image.getMeasureTempParam();
    EXPECT_EQ(stats.maxTemperature, 50.0f);
    EXPECT_EQ(stats.maxPosition, QPoint(629, 469));
    EXPECT_EQ(stats.minTemperature, -50.0f);
    EXPECT_EQ(stats.minPosition, QPoint(10, 10));

    Access::parameters(image).base.deviceTypeName = QStringLiteral("QXs-99");
    image.calcTemperatureStatistics();
    stats = image.getMeasureTempParam();
    EXPECT_EQ(stats.maxPosition, QPoint(630, 470)) << "another model scans the whole frame";
    EXPECT_EQ(stats.minPosition, QPoint(9, 9));
}

TEST(PictureStatistics, BorderModelsLeaveTheEdgesOutOfTheProtobufScan)
{
    constexpr int kStatsWidth = 640;
    constexpr int kStatsHeight = 480;
    InfraredImage image;
    Access::open(image, PictureFileKindProtobuf, kStatsWidth, kStatsHeight);
    calorix::picturetest::installModuleState(image, 4000);
    qint16* raw = Access::y16(image).data();
    std::fill(raw, raw + kStatsWidth * kStatsHeight, qint16(1000));
    raw[469 * kStatsWidth + 629] = 1500; // last scanned pixel
    raw[470 * kStatsWidth + 630] = 1900;
    raw[10 * kStatsWidth + 10] = 500;
    raw[9 * kStatsWidth + 9] = 100;
    Access::parameters(image).base.deviceTypeName = borderModel();
    image.calcTemperatureStatistics();
    const IMAGE_MEASURE_TEMP_PARAM stats = image.getMeasureTempParam();
    // The positions are checked exactly, while the converted temperatures need only be numbers in
    // the right order.
    EXPECT_EQ(stats.maxPosition, QPoint(629, 469));
    EXPECT_EQ(stats.minPosition, QPoint(10, 10));
    EXPECT_FALSE(std::isnan(stats.maxTemperature));
    EXPECT_GT(stats.maxTemperature, stats.minTemperature);
}

TEST(PictureStatistics, EmptyScanHasNoValueButKeepsItsCentre)
{
    std::vector<float> temperatures(15 * 15);
    // Each cell holds its own index, so the centre value names the cell it came from: 7 x 15 + 7 =
    // 112.
    for (size_t index = 0; index < temperatures.size(); ++index)
        temperatures[index] = float(index);
    InfraredImage image;
    calorix::picturetest::openGridPicture(image, 15, 15, temperatures);
    Access::parameters(image).base.deviceTypeName = borderModel();
    image.calcTemperatureStatistics();
    const IMAGE_MEASURE_TEMP_PARAM stats = image.getMeasureTempParam();
    EXPECT_TRUE(std::isnan(stats.maxTemperature));
    EXPECT_TRUE(std::isnan(stats.minTemperature));
    EXPECT_TRUE(std::isnan(stats.avgTemperature));
    EXPECT_EQ(stats.centerTemperature, float(7 * 15 + 7));
}

TEST(PictureStatistics, NoSizeOrNoBufferKeepsThePreviousRecord)
{
    InfraredImage image;
    calorix::picturetest::openGridPicture(image, 2, 2, {1.0f, 2.0f, 3.0f, 4.0f});
    // 77 occurs nowhere in the picture, so a recomputed record could not equal this one.
    IMAGE_MEASURE_TEMP_PARAM previous;
    previous.maxTemperature = 77.0f;
    Access::measureTempParam(image) = previous;
    Access::temperatures(image).release();
    image.calcTemperatureStatistics();
    EXPECT_EQ(image.getMeasureTempParam(), previous);
    Access::parameters(image).base.width = 0;
    image.calcTemperatureStatistics();
    EXPECT_EQ(image.getMeasureTempParam(), previous);
}

TEST(PictureStatistics, RawScanStartsFromTheRawExtremesAndTruncatesItsAverage)
{
    const qint16 frame[] = {
        5,  7, 7, 1,  //
        -3, 1, 0, 0,  //
        2,  2, 2, -4, //
    };
    // The twelve values add up to 20, which integer division turns into 1. The 7 occurs twice in
    // row 0, and its first column is reported.
    const RawScanStatistics stats = scanRawStatistics(frame, 4, 3, QRect(0, 0, 4, 3));
    EXPECT_EQ(stats.max, 7);
    EXPECT_EQ(stats.maxPosition, QPoint(1, 0));
    EXPECT_EQ(stats.min, -4);
    EXPECT_EQ(stats.minPosition, QPoint(3, 2));
    EXPECT_EQ(stats.average, 1) << "22 / 12 truncates";
    EXPECT_EQ(stats.centre, 0) << "element 6";
    EXPECT_EQ(stats.count, 12);

    // Rounding down would give -8, so this tells truncation from a floor division or a shift.
    const qint16 negative[] = {-7, -8};
    EXPECT_EQ(scanRawStatistics(negative, 2, 1, QRect(0, 0, 2, 1)).average, -7) << "-15 / 2 truncates toward zero";
    const RawScanStatistics empty = scanRawStatistics(frame, 4, 3, QRect());
    EXPECT_EQ(empty.count, 0);
    // An area without pixels leaves the starting values of the search in place, so count is what
    // tells such a result from a real one.
    EXPECT_EQ(empty.max, -32768);
    EXPECT_EQ(empty.min, 32767);
}

TEST(PictureStatistics, RadiometricJpegScanLeavesTenMorePixelsOutAndConvertsThroughTheLibrary)
{
    constexpr int kStatsWidth = 640;
    constexpr int kStatsHeight = 480;
    calorix::picturetest::RadiometricPictureRecipe recipe;
    recipe.width = kStatsWidth;
    recipe.height = kStatsHeight;
    recipe.y16.assign(size_t(kStatsWidth * kStatsHeight), 1000);
    auto at = [&](int x, int y) -> int16_t& { return recipe.y16[size_t(y * kStatsWidth + x)]; };
    at(619, 459) = 1500; // last scanned pixel
    // Both 1900s lie inside the border area, so they would win if the extra trim were missing.
    at(620, 460) = 1900; // outside: the extra ten pixels
    at(629, 469) = 1900;
    at(10, 10) = 500;
    at(9, 9) = 100;
    at(kStatsWidth / 2, kStatsHeight / 2) = 1234;
    calorix::testsupport::TempDir dir;
    const QString path = calorix::picturetest::writeRadiometricPicture(dir, "IRI_stats.jpg", recipe);
    InfraredImage image;
    ASSERT_TRUE(calorix::picturetest::openRadiometricPicture(image, path));
    Access::parameters(image).base.deviceTypeName = borderModel();
    image.calcTemperatureStatistics();
    const IMAGE_MEASURE_TEMP_PARAM stats = image.getMeasureTempParam();
    EXPECT_EQ(stats.maxPosition, QPoint(619, 459));
    EXPECT_EQ(stats.minPosition, QPoint(10, 10));

    // The scan's raw values through the library with the picture's parameters.
    StillFileScope scope(image.getImageId());
    ASSERT_TRUE(scope.holdsFile());
    const IMAGE_MEASURE_PARAM measure = image.getMeasureParam();
    // Turns the stored integers into the units of the call: percent to a fraction, decimetres to
    // metres, tenths to degrees. Humidity is passed as it is.
    auto convert = [&](qint16 raw) {
        return getAdvancedTemperatureWithY16(raw, float(measure.emissivityPercent) / 100.0f,
                                             float(measure.distanceDecimetres) / 10.0f, measure.humidityPercent,
                                             float(measure.reflectedTenths) / 10.0f);
    };
    // Columns 10 to 619 and rows 10 to 459 are scanned. Three of those pixels differ from 1000,
    // and the centre's 1234 is split into 1000 + 234, which is why the sum has scanned - 2
    // thousands. The quotient is 1000.
    const qint64 scanned = qint64(610) * 450;
    const qint16 average = qint16((1000 * (scanned - 2) + 1500 + 500 + 234) / scanned);
    EXPECT_EQ(stats.maxTemperature, convert(1500));
    EXPECT_EQ(stats.minTemperature, convert(500));
    // The average is formed from raw values and converted once, which need not equal the average
    // of converted temperatures.
    EXPECT_EQ(stats.avgTemperature, convert(average));
    EXPECT_EQ(stats.centerTemperature, convert(1234));
    EXPECT_NE(stats.maxTemperature, stats.minTemperature);
}

} // namespace
