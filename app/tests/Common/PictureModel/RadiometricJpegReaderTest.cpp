/*
 * Checks what InfraredImage reads from radiometric JPEGs that the tests build themselves. A recipe
 * describes the file, write() puts it in a temporary folder, and open() or openStatic() reads it
 * back with the full or the parameter-only reader before the values are compared. The analysis
 * library's functions name no picture and answer for the file it currently holds, so the tests
 * also cover who holds that file: it is released on closing and on failure, and taken back when
 * several pictures alternate. StillFileScope, given a picture's id, guards the direct library
 * calls.
 */
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/StillFileGuard.h"

#include "InfraredImageTestAccess.h"
#include "StillPictureTestSupport.h"

#include "OvFileAnalysis.h"

#include "calorix/common/ParamBlockWords.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;
using calorix::picturetest::libraryHoldsAFile;
using calorix::testsupport::analyserRecord;
using calorix::testsupport::RadiometricJpegRecipe;
using calorix::testsupport::radiometricJpegRecipe;

// Closing the library's file in TearDown keeps one test from seeing a file that an earlier one
// left open, for example after a fatal assertion.
class RadiometricJpegReaderTest : public testing::Test {
protected:
    void SetUp() override { LoadPaletteData::instance()->loadPalettes(); }
    void TearDown() override
    {
        // No test leaves the library holding a file.
        StillFileScope scope(QStringLiteral("{teardown}"));
        scope.closeFile();
    }

    // Returns the path of the written file. Loops write the same name again for the next case, so
    // a picture has to be opened after the write whose content it should show.
    QString write(const std::string& name, const RadiometricJpegRecipe& recipe)
    {
        return calorix::testsupport::writeRadiometricJpeg(m_folder, name, recipe);
    }
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failed
    // open the caller still receives a picture and the test runs on, so look at the first reported
    // failure.
    std::unique_ptr<InfraredImage> open(const QString& path)
    {
        auto image = std::make_unique<InfraredImage>();
        EXPECT_TRUE(image->setFilePath(path));
        EXPECT_TRUE(image->openImage()) << path.toStdString();
        return image;
    }
    // Like open(), but through the parameter-only reader, which leaves the picture not opened;
    // callers can read its parameters but not its frame.
    std::unique_ptr<InfraredImage> openStatic(const QString& path)
    {
        auto image = std::make_unique<InfraredImage>();
        EXPECT_TRUE(image->setFilePath(path));
        EXPECT_TRUE(image->openImageStaticParam()) << path.toStdString();
        return image;
    }

    // gtest makes a new fixture object for each test, so the same file names can be used in
    // different tests.
    calorix::testsupport::TempDir m_folder;
};

// Sets fields to values that differ from what a reader would report if it skipped them, so that a
// missed or swapped field shows in the comparison. Temperatures are whole tenths of a degree.
RadiometricJpegRecipe describedRecipe()
{
    RadiometricJpegRecipe recipe = radiometricJpegRecipe();
    FileImageFields& fields = recipe.image.fields;
    fields.isothermType = 4;
    // Tenths: 305 is read back as 30.5 and -12 as -1.2.
    fields.isothermUpper = 305;
    fields.isothermLower = -12;
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0x00FF8000 is read as
    // 255, 128, 0 and the second colour gives a blue of 255.
    fields.isothermColor = 0x00FF8000;
    fields.isothermSecondColor = 0x000000FF;
    fields.importance = 5;
    fields.manualRange = 1;
    fields.manualUpper = 335;
    fields.manualLower = 211;
    recipe.measure.words[calorix::BlockWord::EmissivityType] = 4;
    recipe.audio = {'v', 'o', 'i', 'c', 'e'};
    FileAnalyserInfo rectangle = analyserRecord("R1", 2, 3);
    rectangle.emissivity = 90;
    rectangle.distance = 35;
    rectangle.humidity = 45;
    rectangle.reflectedTemperature = 215;
    rectangle.markType = 2;
    rectangle.alarmType = 3;
    // The order is upper, average, lower. The reading test expects 500, 300 and 100 in those three
    // fields, so swapping two indices would fail there.
    rectangle.alarmLimits[0] = 500;
    rectangle.alarmLimits[1] = 300;
    rectangle.alarmLimits[2] = 100;
    recipe.analysers = {rectangle, analyserRecord("P1", 1, 0)};
    // Point lists are matched to the objects by position: the first, with two corners, belongs to
    // the rectangle R1 and the second to the point P1.
    recipe.analyserPoints = {{{0, 0}, {3, 2}}, {{1, 1}}};
    return recipe;
}

TEST_F(RadiometricJpegReaderTest, ReadsTheFileThroughTheLibrary)
{
    const RadiometricJpegRecipe recipe = describedRecipe();
    const auto image = open(write("IRI_0001.jpg", recipe));
    EXPECT_EQ(image->getFileType(), PictureFileKindRadiometricJpeg);
    const IMAGE_PARAMETERS parameters = image->getImageParameters();
    EXPECT_EQ(parameters.base.width, 4);
    EXPECT_EQ(parameters.base.height, 3);
    EXPECT_EQ(parameters.base.deviceTypeName, QStringLiteral("QXa-05"));
    EXPECT_EQ(parameters.measure.emissivityPercent, 95);
    EXPECT_EQ(parameters.measure.emissivityType, 4);
    EXPECT_EQ(parameters.measure.humidityPercent, 70);
    EXPECT_EQ(parameters.measure.distanceDecimetres, 20);
    EXPECT_EQ(parameters.measure.reflectedTenths, 200);
    EXPECT_EQ(parameters.measure.ambientTenths, 230);
    EXPECT_EQ(parameters.measure.atmosphericTransmittance, -1);
    EXPECT_EQ(parameters.measure.opticalTransmittance, -1);
    // Floats are compared exactly here and below, so a reader that rounds differently fails even
    // when the value looks the same in print.
    EXPECT_EQ(parameters.base.rangeMaximum, 50.0f);
    EXPECT_EQ(parameters.base.rangeMinimum, -20.0f);
    EXPECT_EQ((std::vector<int>{parameters.base.year, parameters.base.month, parameters.base.day, parameters.base.hour,
                                parameters.base.minute, parameters.base.second}),
              (std::vector<int>{2024, 3, 5, 6, 7, 8}));
    EXPECT_EQ(parameters.mark.paletteIndex, 3);
    EXPECT_EQ(parameters.mark.importantLevel, 5);
    EXPECT_EQ(parameters.mark.textNotes, QStringLiteral("roof, north side"));
    EXPECT_EQ(parameters.iso.isoType, 4);
    EXPECT_EQ(parameters.iso.upperTemperature, 30.5f);
    EXPECT_EQ(parameters.iso.lowerTemperature, -1.2f);
    EXPECT_EQ((std::vector<int>{parameters.iso.red, parameters.iso.green, parameters.iso.blue}),
              (std::vector<int>{255, 128, 0}));
    EXPECT_EQ(parameters.iso.secondBlue, 255);
    EXPECT_TRUE(parameters.mapping.manual);
    EXPECT_EQ(parameters.mapping.upperTemperature, 33.5f);
    EXPECT_EQ(parameters.mapping.lowerTemperature, 21.1f);
    EXPECT_EQ(parameters.base.audioPresent, 1);
    EXPECT_EQ(parameters.base.audioByteCount, 5);
    EXPECT_FALSE(parameters.base.gpsPresent);

    // The frame is 4 by 3, so each buffer passed to the picture needs room for 12 values; the
    // calls take a bare pointer and no length.
    std::vector<qint16> y16(12);
    ASSERT_TRUE(image->getY16Data(y16.data()));
    EXPECT_EQ(y16, std::vector<qint16>(recipe.y16.begin(), recipe.y16.end()));
    std::vector<float> temperatures(12);
    ASSERT_TRUE(image->getTemperatureMatrix(temperatures.data()));
    {
        StillFileScope scope(image->getImageId());
        EXPECT_TRUE(scope.holdsFile()) << "the picture holds the library's file";
        // getPointTemperature takes only coordinates and answers for the file the library holds,
        // which is why ownership is checked first. Column 1 in row 1 of a picture 4 wide is index
        // 1 * 4 + 1 = 5.
        EXPECT_EQ(temperatures[5], getPointTemperature(1, 1));
    }
    // Guards against a matrix filled with one constant value, which could still agree with the
    // single point above.
    EXPECT_LT(temperatures[0], temperatures[11]);

    const QList<Analyser_T> analysers = image->getAnalysers().values();
    // Fatal, because the lines below index the list.
    ASSERT_EQ(analysers.size(), 2);
    EXPECT_EQ(analysers[0].name, QStringLiteral("R1"));
    EXPECT_EQ(analysers[0].labelPosition, 3);
    EXPECT_EQ(analysers[0].emissivityPercent, 90);
    EXPECT_EQ(analysers[0].distanceDecimetres, 35);
    EXPECT_EQ(analysers[0].humidityPercent, 45);
    EXPECT_EQ(analysers[0].reflectedTenths, 215);
    EXPECT_EQ(analysers[0].markerType, 2);
    EXPECT_EQ(analysers[0].alarmType, 3);
    EXPECT_EQ((std::vector<int>{analysers[0].alarmUpperTenths, analysers[0].alarmAverageTenths,
                                analysers[0].alarmLowerTenths}),
              (std::vector<int>{500, 300, 100}));
    EXPECT_EQ(analysers[0].points, (QList<QPoint>{QPoint(0, 0), QPoint(3, 2)}));
    EXPECT_EQ(analysers[1].name, QStringLiteral("P1"));

    image->closeImage();
    EXPECT_FALSE(libraryHoldsAFile()) << "closing releases the library's file";
}

TEST_F(RadiometricJpegReaderTest, TheParameterOnlyReaderTakesItsFieldsAndClosesTheFile)
{
    const auto image = openStatic(write("IRI_0001.jpg", describedRecipe()));
    // The picture object is still alive here, so the file was released by the reader itself and
    // not by a destructor.
    EXPECT_FALSE(libraryHoldsAFile());
    EXPECT_FALSE(image->isOpened());
    const IMAGE_PARAMETERS parameters = image->getImageParameters();
    EXPECT_EQ(parameters.base.width, 4);
    EXPECT_EQ(parameters.measure.emissivityPercent, 95);
    EXPECT_EQ(parameters.measure.emissivityType, 4);
    EXPECT_EQ(parameters.base.deviceTypeName, QStringLiteral("QXa-05"));
    EXPECT_EQ(parameters.base.rangeMaximum, 50.0f);
    EXPECT_EQ(parameters.base.year, 2024);
    EXPECT_EQ(parameters.mark.importantLevel, 5);
    EXPECT_EQ(parameters.mark.textNotes, QStringLiteral("roof, north side"));
    // Only the full reader takes these.
    EXPECT_EQ(parameters.iso.isoType, 0);
    EXPECT_FALSE(parameters.mapping.manual);
    // The full reader reports palette 3 for this same recipe, so 2 is the value a picture has when
    // the file's palette was not taken.
    EXPECT_EQ(parameters.mark.paletteIndex, 2);
    EXPECT_TRUE(image->getAnalysers().isEmpty());
}

TEST_F(RadiometricJpegReaderTest, KeepsEveryObjectWithItsFallbacks)
{
    RadiometricJpegRecipe recipe = radiometricJpegRecipe();
    // All 31 start as points with a valid label; the first four then get label positions outside
    // the range and the fifth gets parameters of 0 or less.
    for (int index = 0; index < 31; ++index)
        recipe.analysers.push_back(analyserRecord("P", 1, 0));
    // The fallback depends on the object's type: the rectangle, point and contour are expected to
    // go back to label 1, the line to label 0.
    recipe.analysers[0] = analyserRecord("R7", 2, 7);
    recipe.analysers[1] = analyserRecord("L7", 4, 7);
    recipe.analysers[2] = analyserRecord("Pneg", 1, -1);
    recipe.analysers[3] = analyserRecord("O9", 7, 9);
    recipe.analysers[4].emissivity = 0;
    recipe.analysers[4].reflectedTemperature = 0;
    // A negative distance must end up like a missing one: -5 is read as 0, and measuring then uses
    // the picture's 20.
    recipe.analysers[4].distance = -5;
    recipe.analysers[4].humidity = 0;
    const auto image = open(write("IRI_0001.jpg", recipe));
    const QList<Analyser_T> analysers = image->getAnalysers().values();
    ASSERT_EQ(analysers.size(), 31);
    EXPECT_EQ(image->getMarkParam().analyserCount, 31);
    EXPECT_EQ(analysers[0].labelPosition, 1) << "label 7 on a rectangle";
    EXPECT_EQ(analysers[1].labelPosition, 0) << "label 7 on a line";
    EXPECT_EQ(analysers[2].labelPosition, 1) << "a negative label on a point";
    EXPECT_EQ(analysers[3].labelPosition, 1) << "label 9 on a contour";
    // 0 or less stays 0: the picture's value, whatever it is when the object measures.
    EXPECT_EQ(analysers[4].emissivityPercent, 0);
    EXPECT_EQ(analysers[4].distanceDecimetres, 0);
    EXPECT_EQ(analysers[4].humidityPercent, 0);
    EXPECT_EQ(analysers[4].reflectedTenths, 0);
    // The replacement happens in the returned copy when the object measures, while the stored
    // object keeps its zeros. An object without values of its own therefore follows later changes
    // to the picture's parameters.
    const Analyser_T measuredWith = image->withPictureParameters(analysers[4]);
    EXPECT_EQ(measuredWith.emissivityPercent, 95);
    EXPECT_EQ(measuredWith.distanceDecimetres, 20);
    EXPECT_EQ(measuredWith.humidityPercent, 70);
    EXPECT_EQ(measuredWith.reflectedTenths, 200);
}

TEST_F(RadiometricJpegReaderTest, ReadsTheGpsPositionWithBothReferences)
{
    // The first two rows mix upper and lower case, so the reference letters must be matched
    // without regard to case. South and west make the angle negative. The third row has valid
    // letters but a cleared flag, which alone must suppress the position.
    const struct {
        const char* latitudeReference;
        const char* longitudeReference;
        int hasGps;
        bool present;
        double latitude;
        double longitude;
    } cases[] = {
        {"s", "E", 1, true, -30.26, 8.5},
        {"N", "w", 1, true, 30.26, -8.5},
        {"N", "E", 0, false, 0.0, 0.0},
        {"", "E", 1, false, 0.0, 0.0},
    };
    for (const auto& entry : cases) {
        RadiometricJpegRecipe recipe = radiometricJpegRecipe();
        recipe.exif.hasGps = entry.hasGps;
        recipe.exif.gpsVersion = "2.2.0.0";
        recipe.exif.latitudeRef = entry.latitudeReference;
        recipe.exif.latitudeDegrees = 30;
        recipe.exif.latitudeMinutes = 15;
        // Degrees, minutes and seconds combine as 30 + 15/60 + 36/3600 = 30 + 0.25 + 0.01 = 30.26.
        // The longitude is 8 + 30/60 = 8.5.
        recipe.exif.latitudeSeconds = 36.0;
        recipe.exif.longitudeRef = entry.longitudeReference;
        recipe.exif.longitudeDegrees = 8;
        recipe.exif.longitudeMinutes = 30;
        recipe.exif.altitudeRef = 0;
        recipe.exif.altitude = 410.5;
        const auto image = open(write("IRI_0001.jpg", recipe));
        const IMAGE_BASE_PARAM base = image->getImageBaseParam();
        SCOPED_TRACE(entry.latitudeReference);
        EXPECT_EQ(base.gpsPresent, entry.present);
        // The tolerance allows for the rounding of the divisions by 60 and 3600, which have no
        // exact binary result.
        EXPECT_NEAR(base.latitude, entry.latitude, 1e-9);
        EXPECT_NEAR(base.longitude, entry.longitude, 1e-9);
        if (entry.present) {
            EXPECT_EQ(base.altitude, 410.5);
        }
    }
}

TEST_F(RadiometricJpegReaderTest, RefusesAFrameOfTheWrongSizeAndClosesTheFile)
{
    RadiometricJpegRecipe recipe = radiometricJpegRecipe();
    // A 4 by 3 frame needs 12 values, so 10 contradict the stated size. Accepting the file would
    // mean reading past the end of the frame.
    recipe.y16.resize(10);
    const QString path = write("IRI_0001.jpg", recipe);
    InfraredImage image;
    // The path is accepted, so the refusal below comes from the content of the file and not from
    // its name.
    ASSERT_TRUE(image.setFilePath(path));
    EXPECT_FALSE(image.openImage());
    EXPECT_FALSE(image.isOpened());
    EXPECT_FALSE(libraryHoldsAFile());
    // The parameter-only reader takes no frame, yet it must refuse the same file, and it too has
    // to release the library on its way out.
    EXPECT_FALSE(image.openImageStaticParam());
    EXPECT_FALSE(libraryHoldsAFile());
}

TEST_F(RadiometricJpegReaderTest, AManualRangeUpsideDownIsAutomatic)
{
    RadiometricJpegRecipe recipe = radiometricJpegRecipe();
    recipe.image.fields.manualRange = 1;
    // The upper limit of 20.0 lies one tenth below the lower limit of 20.1, the smallest way to be
    // upside down. The manual flag in the file is set, so the limits alone make the mapping
    // automatic.
    recipe.image.fields.manualUpper = 200;
    recipe.image.fields.manualLower = 201;
    const auto image = open(write("IRI_0001.jpg", recipe));
    const IMAGE_MAPPING_PARAM mapping = image->getMappingParam();
    EXPECT_FALSE(mapping.manual);
    // Automatic mapping keeps the range the library chose.
    StillFileScope scope(image->getImageId());
    std::vector<uint8_t> y8(12);
    // Both are passed by address, and the comparisons below use what imageMapping leaves in them
    // as the range it chose.
    float upper = 3.4028235e38f;
    float lower = 1.1754944e-38f;
    ASSERT_EQ(imageMapping(y8.data(), &upper, &lower, 1), FileResultOk);
    EXPECT_EQ(mapping.upperTemperature, upper);
    EXPECT_EQ(mapping.lowerTemperature, lower);
    std::vector<uchar> pictureY8(12);
    // Same bytes as well as same range: the picture's 8-bit image must be the one the library
    // makes with automatic mapping.
    ASSERT_TRUE(image->getY8Data(pictureY8.data()));
    EXPECT_EQ(pictureY8, y8);
}

TEST_F(RadiometricJpegReaderTest, FusionTypeNineShowsTheFirstVisibleMark)
{
    QImage mark(8, 6, QImage::Format_RGB32);
    // One flat colour in a lossless format: scaling the 8 by 6 mark to the 4 by 3 display cannot
    // change it, so the pixel below can be compared exactly.
    mark.fill(QColor(10, 200, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    mark.save(&buffer, "png");
    RadiometricJpegRecipe recipe = radiometricJpegRecipe();
    recipe.visibleMarks = {std::vector<uint8_t>(png.begin(), png.end())};
    // Type 0 is the counter-check: the file still contains the mark, but the display must not show
    // it.
    for (const int fusionType : {9, 0}) {
        recipe.image.fields.fusionType = fusionType;
        // The picture returned by open() lives until the end of this statement; the QImage is kept
        // by value and outlasts it.
        const QImage display = open(write("IRI_0001.jpg", recipe))->getIrImage();
        ASSERT_EQ(display.size(), QSize(4, 3));
        // Comparing two booleans covers both passes: the colour must match for type 9 and must
        // differ for type 0.
        EXPECT_EQ(display.pixelColor(2, 1) == QColor(10, 200, 30), fusionType == 9) << "fusion type " << fusionType;
    }
}

TEST_F(RadiometricJpegReaderTest, ReadsWhileAnotherPictureHoldsTheFile)
{
    RadiometricJpegRecipe other = radiometricJpegRecipe();
    // The emissivity tells the files apart: 95 in the first, 80 in the others.
    other.measure.words[calorix::BlockWord::Emissivity] = 80;
    const auto first = open(write("IRI_0001.jpg", radiometricJpegRecipe()));
    const auto second = open(write("IRI_0002.jpg", other));
    EXPECT_EQ(second->getMeasureParam().emissivityPercent, 80);
    // Opens a third file while two pictures are open, and lets go of it at once; the picture is a
    // temporary.
    EXPECT_EQ(openStatic(write("IRI_0003.jpg", other))->getMeasureParam().emissivityPercent, 80);
    // The first picture takes its own file back when it next uses the library.
    StillFileScope scope(first->getImageId());
    // Makes the library hold the first picture's file again. getFileParamInfo names no file, so
    // without this step it could not be expected to return 95 instead of the 80 of the files read
    // later.
    ASSERT_TRUE(Access::useStillFile(*first, scope));
    FileParamInfo info{};
    ASSERT_EQ(getFileParamInfo(&info), FileResultOk);
    EXPECT_EQ(info.emissivity, 95);
}

TEST_F(RadiometricJpegReaderTest, KeepsTheAppendedGridBlockOfKindThree)
{
    const QString path = write("IRI_0001.jpg", radiometricJpegRecipe());
    const qint64 jpegLength = QFileInfo(path).size();
    // The returned bytes are the whole appended block, including the 20-byte trailer at its end
    // that the rest of the test alters.
    const QByteArray appended = calorix::testsupport::appendGridBlock(path, calorix::testsupport::GridPictureRecipe{});
    const auto image = open(path);
    EXPECT_EQ(image->getFileType(), PictureFileKindRadiometricJpeg);
    EXPECT_TRUE(Access::hasAppendedBlock(*image));
    EXPECT_EQ(Access::appendedBlockSize(*image), appended.size());
    EXPECT_EQ(Access::appendedBlock(*image), appended);
    EXPECT_EQ(image->getImageParameters().base.width, 4) << "read from the JPEG's own data";
    EXPECT_EQ(QFileInfo(path).size(), jpegLength + appended.size());

    // An offset outside the file keeps nothing.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The trailer begins with the 4-byte offset of the block, so writing here changes the offset
    // and leaves the other 16 bytes alone.
    file.seek(file.size() - 20);
    // An offset equal to the file size is the first position outside the file, the tightest case a
    // range check must refuse.
    const qint32 pastTheEnd = qint32(file.size());
    file.write(reinterpret_cast<const char*>(&pastTheEnd), 4);
    file.close();
    // The same object is opened again on purpose: it already kept a block, so a size of 0 shows
    // that reopening also drops the old one.
    image->closeImage();
    ASSERT_TRUE(image->openImage());
    EXPECT_EQ(Access::appendedBlockSize(*image), 0);
}

TEST_F(RadiometricJpegReaderTest, PicturesMeasuredAlternatelyKeepTheirOwnTemperatures)
{
    RadiometricJpegRecipe other = radiometricJpegRecipe();
    other.measure.words[calorix::BlockWord::Emissivity] = 80;
    // Both the raw values and the emissivity differ from the first file, so that a temperature
    // computed with the wrong file cannot pass unnoticed.
    for (int16_t& raw : other.y16)
        raw = int16_t(raw + 900);
    // Nothing is set on this object, so both pictures get the same request and a difference in the
    // answers has to come from their own files.
    const Analyser_T pictureValues;
    const auto first = open(write("IRI_0001.jpg", radiometricJpegRecipe()));
    const float firstAlone = first->getPointTemperatureWithParam(5, pictureValues);
    const auto second = open(write("IRI_0002.jpg", other));
    const float secondAlone = second->getPointTemperatureWithParam(5, pictureValues);
    const QString third = write("IRI_0003.jpg", other);
    // The rest of the test means something only if the two temperatures are clearly apart.
    ASSERT_GT(std::fabs(firstAlone - secondAlone), 1.0f);

    // Exact equality is intended: going back to a picture must repeat its calculation with its own
    // frame and parameters, not come close to it.
    EXPECT_EQ(first->getPointTemperatureWithParam(5, pictureValues), firstAlone);
    EXPECT_EQ(second->getPointTemperatureWithParam(5, pictureValues), secondAlone);
    bool staticRead = false;
    // The worker reads a third file while both pictures stay open. It records its result in a flag
    // that is looked at after join(), so the two threads never touch it at the same time.
    std::thread worker([&] {
        InfraredImage parameters;
        staticRead = parameters.setFilePath(third) && parameters.openImageStaticParam() &&
                     parameters.getMeasureParam().emissivityPercent == 80;
    });
    worker.join();
    EXPECT_TRUE(staticRead);
    EXPECT_EQ(first->getPointTemperatureWithParam(5, pictureValues), firstAlone);
    EXPECT_EQ(second->getPointTemperatureWithParam(5, pictureValues), secondAlone);
}

TEST_F(RadiometricJpegReaderTest, ComputesTheWholePictureStatistics)
{
    const auto image = open(write("IRI_0001.jpg", radiometricJpegRecipe()));
    const IMAGE_MEASURE_TEMP_PARAM statistics = image->getMeasureTempParam();
    std::vector<float> matrix(12);
    ASSERT_TRUE(image->getTemperatureMatrix(matrix.data()));
    // Half a tenth of tolerance lets the statistics be rounded to tenths: 21.34 reported as 21.3
    // is off by 0.04.
    EXPECT_NEAR(statistics.maxTemperature, *std::max_element(matrix.begin(), matrix.end()), 0.05f);
    EXPECT_NEAR(statistics.minTemperature, *std::min_element(matrix.begin(), matrix.end()), 0.05f);
    EXPECT_LT(statistics.minTemperature, statistics.maxTemperature);
}

} // namespace
